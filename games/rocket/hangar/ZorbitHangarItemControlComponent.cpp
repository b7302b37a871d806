/*
 * Shows or hides two badge animations through their own active flags, with no separate record of
 * the state, and on each update sets the badge's local rotation from the place its part hangs in.
 */
#include "games/rocket/hangar/ZorbitHangarItemControlComponent.h"

#include "platform/engine/Transform.h"

namespace Velmoor::App::Zorbit {

void ZorbitHangarItemControlComponent::Init(const Platform::Ref<Platform::Transform>& target) {
  _target = target;
  SetLocked(false);
  SetNew(false);
}

void ZorbitHangarItemControlComponent::SetLocked(bool val) {
  if (LockedAnimation) LockedAnimation->SetActive(val);
}

void ZorbitHangarItemControlComponent::SetNew(bool val) {
  if (NewAnimation) NewAnimation->SetActive(val);
}

bool ZorbitHangarItemControlComponent::IsLockedShown() const {
  return LockedAnimation && LockedAnimation->ActiveSelf();
}

bool ZorbitHangarItemControlComponent::IsNewShown() const {
  return NewAnimation && NewAnimation->ActiveSelf();
}

void ZorbitHangarItemControlComponent::Update() {
  const auto part = Transform()->Parent();
  const auto holder = part ? part->Parent() : Platform::Ref<Platform::Transform>{};
  // The `_target` test stops an unset target from matching a missing grandparent. With the holder
  // at (0, 30, 0) the badge gets (0, -30, 0), which cancels the turn.
  if (_target && holder == _target)
    Transform()->SetLocalEulerAngles(-_target->LocalEulerAngles());
  else
    Transform()->SetLocalEulerAngles(Platform::Vector3{});
}

}  // namespace Velmoor::App::Zorbit
