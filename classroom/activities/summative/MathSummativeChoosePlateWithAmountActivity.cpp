/*
 * Runs a second drag-and-drop, for lights to count, beside the number drum of the base class.
 * Creation wires the lights to the house once; each reset only switches light objects on or off to
 * suit the current target.
 */
#include "classroom/activities/summative/MathSummativeChoosePlateWithAmountActivity.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;

void MathSummativeChoosePlateWithAmountActivity::OnCreated() {
  MathSummativeBlock1Activity::OnCreated();
  for (std::size_t i = 0; i < _lights.size(); ++i) {
    if (!_lights[i]) {
      Quarn::LogUtil::LogError(*this, Base::Format("Light {0} is missing.", i));
    }
  }
  std::vector<Ref<Platform::Collider2D>> house;
  if (_house) {
    house.push_back(_house);
  } else {
    Quarn::LogUtil::LogError(*this, "The lights lesson has no house; every light goes back.");
  }
  _lightsDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  const Ref<MathSummativeChoosePlateWithAmountActivity> self(this);
  _lightsDragAndDropLogic->Initialization(
      _lights, std::move(house), false,
      [self](int) {
        if (self) PlaySound(self->_lightTakeSound);
      },
      nullptr,
      [self](int, int) {
        if (self) PlaySound(self->_lightPutSound);
      },
      [self](int) {
        if (self) PlaySound(self->_lightPutSound);
      },
      false);
}

void MathSummativeChoosePlateWithAmountActivity::ResetStateInternal() {
  MathSummativeBlock1Activity::ResetStateInternal();
  // A negative target is raised to 0 before the cast, which would otherwise wrap to a huge size
  // and show every light. With 5 lights, a target of 3 leaves lights 0..2 on, and a target of 7 is
  // cut to 5.
  const std::size_t shown =
      std::min(static_cast<std::size_t>(std::max(_currentNumber, 0)), _lights.size());
  for (std::size_t i = 0; i < _lights.size(); ++i) {
    if (_lights[i]) _lights[i]->GameObject()->SetActive(i < shown);
  }
}

}  // namespace Velmoor::App::Classroom
