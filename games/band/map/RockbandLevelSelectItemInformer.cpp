/*
 * Keeps a map marker's state and plays the matching skeleton animations. Animation names are built
 * from state names, either one state or a "from -> to" pair, so the skeleton's data must use the
 * same spelling. State changes usually play the pair first and queue the resting animation behind
 * it. A missing animation is skipped, and the state changes regardless.
 */
#include "games/band/map/RockbandLevelSelectItemInformer.h"

#include "base/Format.h"

namespace Velmoor::App::Rockband {

namespace {

using IconState = MapLevelSelectItemIconState;

std::string NameOf(IconState state) { return Common::ToString(state); }

}  // namespace

// From Locked to Available this gives "Locked -> Available". Renaming a state changes the
// animation names looked up.
std::string RockbandLevelSelectItemInformer::Transition(IconState from, IconState to) {
  return Base::Format("{0} -> {1}", NameOf(from), NameOf(to));
}

void RockbandLevelSelectItemInformer::SetLocked() {
  _state = IconState::Locked;
  for (const Platform::Ref<Platform::SpriteRenderer>& sprite : _sprites)
    if (sprite) sprite->SetColor(_disabledColor);
  SetAnimation(NameOf(IconState::Locked), false);
}

void RockbandLevelSelectItemInformer::SetCompleted(bool completed) {
  const IconState target = completed ? IconState::Completed : IconState::Available;
  // An Unknown marker has no earlier state to move from, so it goes straight to the resting
  // animation.
  if (_state == IconState::Unknown) {
    SetAnimation(NameOf(target), false);
  } else if (_state != target) {
    SetAnimation(Transition(_state, target), false);
    AddAnimation(NameOf(target), false);
  }
  _onSceneAvailable.Invoke();
  if (completed) SetAnimation(NameOf(IconState::Completed), false);
  _state = target;
}

void RockbandLevelSelectItemInformer::SetNew(bool) {
  if (_state == IconState::Locked) {
    SetAnimation(Transition(IconState::Locked, IconState::New), false);
    AddAnimation(NameOf(IconState::New), false);
  } else {
    SetAnimation(NameOf(IconState::New), false);
  }
  _state = IconState::New;
}

// Changes just the state, which makes the map ignore taps; no animation is played.
void RockbandLevelSelectItemInformer::SetComingSoon(bool) { _state = IconState::ComingSoon; }

void RockbandLevelSelectItemInformer::PingAvailableFromLocked() {
  _onSceneAvailable.Invoke();
  _state = IconState::Available;
  SetAnimation(Transition(IconState::Locked, IconState::Available), false);
  AddAnimation(NameOf(IconState::Available), false);
}

// Draws attention to a marker that is already open by playing the transition from New.
void RockbandLevelSelectItemInformer::PingAvailableFromAvailable() {
  _onSceneAvailable.Invoke();
  _state = IconState::Available;
  SetAnimation(Transition(IconState::New, IconState::Available), false);
  AddAnimation(NameOf(IconState::Available), false);
}

void RockbandLevelSelectItemInformer::PingCompleted() {
  _state = IconState::Completed;
  SetAnimation(Transition(IconState::Available, IconState::Completed), false);
  AddAnimation(NameOf(IconState::Completed), false);
}

bool RockbandLevelSelectItemInformer::SetAnimation(const std::string& name, bool loop) {
  if (!_skeletonGraphic) return false;
  // The animation state may not exist yet on first use. The starting animation is set before
  // Initialize so that the graphic comes up with it.
  if (_skeletonGraphic->AnimationState() == nullptr) {
    _skeletonGraphic->SetStartingAnimation(name);
    _skeletonGraphic->Initialize(false);
  }
  if (!HasAnimation(name)) return false;
  _skeletonGraphic->AnimationState()->SetAnimation(0, name, loop);
  return true;
}

// Queues on track 0, the track SetAnimation uses, so the animation follows the one set there.
// Unlike SetAnimation, it does not initialize the graphic.
bool RockbandLevelSelectItemInformer::AddAnimation(const std::string& name, bool loop) {
  if (!HasAnimation(name)) return false;
  _skeletonGraphic->AnimationState()->AddAnimation(0, name, loop, QueueDelay);
  return true;
}

// Also serves as the null check for both callers, which use the animation state without testing it
// again.
bool RockbandLevelSelectItemInformer::HasAnimation(const std::string& name) const {
  if (!_skeletonGraphic || _skeletonGraphic->AnimationState() == nullptr) return false;
  const Platform::Skeleton* skeleton = _skeletonGraphic->Skeleton();
  return skeleton != nullptr && skeleton->Data().FindAnimation(name) != nullptr;
}

}  // namespace Velmoor::App::Rockband
