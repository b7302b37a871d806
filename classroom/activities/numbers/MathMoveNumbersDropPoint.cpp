/*
 * Writes the step's number on its label and lays out a row of crystals when the step wakes. Both
 * come from _value, but a later InstantiateCrystals call changes only the crystals.
 */
#include "classroom/activities/numbers/MathMoveNumbersDropPoint.h"

#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;

void MathMoveNumbersDropPoint::Awake() {
  if (Number) Number->SetText(std::to_string(_value));
  InstantiateCrystals(_value);
}

void MathMoveNumbersDropPoint::InstantiateCrystals(std::int32_t count) {
  if (!CrystalsLayout) return;
  for (const Ref<Platform::Transform>& crystal : Crystals)
    if (crystal) Platform::Object::Destroy(crystal->GameObject());
  // Cleared before the early returns, so the list never keeps destroyed crystals, even for a count
  // of 0 or an absent template.
  Crystals.clear();
  if (count <= 0) return;
  if (!_crystalTemplate) {
    Quarn::LogUtil::LogError(*this, "The step has a crystal layout but no crystal template.");
    return;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    const Ref<Platform::GameObject> crystal =
        Quarn::Engine::EngineUtil::Clone(_crystalTemplate, CrystalsLayout);
    crystal->SetActive(true);
    // With a _crystalStep of 0.5, three crystals stand at x 0, 0.5 and 1.
    crystal->Transform()->SetLocalPosition({static_cast<float>(i) * _crystalStep, 0.0f, 0.0f});
    Crystals.push_back(crystal->Transform());
  }
}

}  // namespace Velmoor::App::Classroom
