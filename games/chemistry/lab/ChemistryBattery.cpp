/*
 * Turns the battery's Value into what the child sees: sparks on the wires, a trembling needle, two
 * lamps that brighten in turn and the element's own animators. TryInit prepares the parts for a
 * level, UpdatePosition passes a changed value to the spark lines, and Update redraws needle and
 * lamps each frame. VoltageAnimation runs its own Update from the voltage last given to it.
 */
#include "games/chemistry/lab/ChemistryBattery.h"

#include <algorithm>

#include "games/chemistry/ChemistryLevel.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry {

namespace {

// Matches name and type together, so UpdateAnimator leaves alone an animator that lacks the
// parameter or has it as another type.
bool HasFloat(const Platform::Animator& animator, const char* name) {
  for (const auto& parameter : animator.Parameters()) {
    if (parameter.name == name &&
        parameter.type == Platform::AnimatorControllerParameterType::Float)
      return true;
  }
  return false;
}

// Resets the tint to white as well as setting the alpha.
void SetAlpha(const Platform::Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  if (renderer) renderer->SetColor(Platform::Color(1, 1, 1, alpha));
}

}  // namespace

// ---- VoltageAnimation -------------------------------------------------------------------------

void VoltageAnimation::Start() { CollectLines(); }

// Searches once, inactive children included; later calls keep the first list.
void VoltageAnimation::CollectLines() {
  if (_collected) return;
  _collected = true;
  _lineRenderers = GetComponentsInChildren<Platform::LineRenderer>(true);
}

void VoltageAnimation::Update() {
  // Scrolls by a random step per frame and returns to 0 after reaching 1. At voltage 1 a step is
  // at most 0.25; at voltage 0 it is 0.
  if (_offset < 1.0f)
    _offset += Platform::Random::Range(0.0f, _voltage * 0.25f);
  else
    _offset = 0.0f;
  for (const auto& line : _lineRenderers) {
    if (!line) continue;
    if (_voltage > 0.0f) {
      line->SetEnabled(true);
      if (const auto material = line->Material())
        material->SetTextureOffset("_MainTex", Platform::Vector2(_offset, 0.0f));
      // Voltage 0.5 gives a width between 0.3 and 1.3, voltage 1 between 0.3 and 2.3, so stronger
      // current flickers more.
      line->SetWidthMultiplier(Platform::Random::Range(0.3f, 2.0f * _voltage + 0.3f));
    } else {
      line->SetEnabled(false);
    }
  }
}

// ---- ChemistryBattery -------------------------------------------------------------------------

bool ChemistryBattery::TryInit(const Platform::Ref<ChemistryRootInformer>& root,
                               const Platform::Ref<ChemistryLevel>& level, bool completed) {
  if (!completed) return false;
  LaboratoryInstrumentBase::TryInit(root, level, completed);
  if (!level || !level->LevelSettings.BatteryEnabled) return false;
  const auto element = CreateElementInInstrument(level->LevelSettings.ElementInBatteryReference);
  EnableLamp(!level->LevelSettings.BatteryLampDisabled);
  // The battery itself is inactive again after an earlier visit, so the search looks past it
  // and keeps the spark lines that are on.
  _voltageAnimation.clear();
  for (const auto& animation : GetComponentsInChildren<VoltageAnimation>(true)) {
    if (animation->GameObject()->ActiveSelf()) _voltageAnimation.push_back(animation);
  }
  // Brings the newly collected lines to the current value without waiting for a drag.
  SetVoltages();
  ElementAnimators = element ? element->GetComponentsInChildren<Platform::Animator>(true)
                             : std::vector<Platform::Ref<Platform::Animator>>();
  return true;
}

// Shows either the lamp or the wire that takes its place, never both.
void ChemistryBattery::EnableLamp(bool on) {
  if (_lampMain) _lampMain->GameObject()->SetActive(on);
  if (_lampReplacementWire) _lampReplacementWire->GameObject()->SetActive(!on);
}

void ChemistryBattery::OnEnable() {
  LaboratoryInstrumentBase::OnEnable();
  if (_arrowHand) _arrowHand->Show();
}

void ChemistryBattery::UpdatePosition(const Platform::Vector3& worldPoint) {
  LaboratoryInstrumentBase::UpdatePosition(worldPoint);
  // Follows the base call, so the lines get the value as it stands after the move.
  SetVoltages();
  if (_arrowHand && Value() > 0.0f) _arrowHand->Hide();
}

void ChemistryBattery::UpdateAnimator(const Platform::Ref<Platform::Animator>& animator) {
  if (animator && HasFloat(*animator, ElectricStrenghtParamName))
    animator->SetFloat(ElectricStrenghtParamName, Value());
}

void ChemistryBattery::Update() {
  LaboratoryInstrumentBase::Update();
  const float v = Value();
  // Shaking grows with the value and is full from 0.2 on: 0 gives none, 0.1 gives half.
  const float jitter = std::clamp(5.0f * v, 0.0f, 1.0f);
  // Before jitter, value 0 points to 90 degrees, 0.5 to 0 and 1 to -90. The clamp keeps the
  // shaking needle on its scale.
  const float angle =
      std::clamp(90.0f - 180.0f * v + Platform::Random::Range(-NeedleJitter, NeedleJitter) * jitter,
                 -90.0f, 90.0f);
  const Platform::Quaternion rotation = Platform::Quaternion::Euler(0.0f, 0.0f, angle);
  if (_batteryArrow) _batteryArrow->SetLocalRotation(rotation);
  if (_batteryArrowShadow) _batteryArrowShadow->SetLocalRotation(rotation);
  if (!_lampMain || !_lampMain->GameObject()->ActiveSelf() || _lamps.size() < 2) return;
  // The lamps share the range: the first is full at 0.5, where the second begins. At 0.75, before
  // jitter, their alphas are 1 and 0.5.
  SetAlpha(
      _lamps[0],
      std::clamp(2.0f * v + Platform::Random::Range(-LampJitter, LampJitter) * jitter, 0.0f, 1.0f));
  SetAlpha(_lamps[1],
           std::clamp(2.0f * (v - 0.5f) + Platform::Random::Range(-LampJitter, LampJitter) * jitter,
                      0.0f, 1.0f));
}

void ChemistryBattery::SetVoltages() {
  for (const auto& animation : _voltageAnimation) {
    if (animation) animation->SetVoltage(Value());
  }
}

}  // namespace Velmoor::App::Chemistry
