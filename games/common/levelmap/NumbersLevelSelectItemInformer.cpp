/*
 * Turns a level's state and download changes into skeleton animations, whose names are put
 * together from the state's text. Two fields steer it: _state, set by the game's setters, and
 * _downloading, set by SetDownloading; together they decide between a plain, a "Loading" and a
 * transition animation. Playing goes through SetAnimation and AddAnimation, which skip names the
 * skeleton doesn't have.
 */
#include "games/common/levelmap/NumbersLevelSelectItemInformer.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Common {

namespace {

using IconState = MapLevelSelectItemIconState;

constexpr float kQueueDelay = 1.5f;

std::string Loading(const std::string& name) { return name + "Loading"; }
std::string Transition(const std::string& from, const std::string& to) {
  return from + " -> " + to;
}

}  // namespace

const char* ToString(MapLevelSelectItemIconState state) noexcept {
  switch (state) {
    case IconState::Unknown:
      return "Unknown";
    case IconState::Locked:
      return "Locked";
    case IconState::ComingSoon:
      return "ComingSoon";
    case IconState::New:
      return "New";
    case IconState::Available:
      return "Available";
    case IconState::Completed:
      return "Completed";
  }
  return "Unknown";
}

// Unknown passes the test, so an item whose state was never set is enterable unless it is
// downloading.
bool NumbersLevelSelectItemInformer::IsEnterable() const noexcept {
  return !_downloading && _state != IconState::Locked && _state != IconState::ComingSoon;
}

void NumbersLevelSelectItemInformer::SetCompleted(bool completed) {
  const IconState target = completed ? IconState::Completed : IconState::Available;
  // Runs even when the target repeats, so a completed level's icon is hidden on every such call.
  if (target == IconState::Completed) ShowDownloadingIcon(false);
  const std::string name = GetAnimationName(target);
  if (_state != target) {
    // From Unknown there is no look to leave, and a download has its own looks, so neither plays a
    // transition. Otherwise New to Completed plays "New -> Completed" and queues "Completed",
    // which is queued even if the transition is missing.
    if (_state == IconState::Unknown || _downloading) {
      SetAnimation(_downloading ? Loading(name) : name, false);
    } else {
      SetAnimation(Transition(GetAnimationName(_state), name), false);
      AddAnimation(name, false);
    }
  }
  // Written last, because the transition's name needs the old state.
  _state = target;
}

void NumbersLevelSelectItemInformer::SetLocked(bool) {
  _state = IconState::Locked;
  const std::string name = GetAnimationName(IconState::Locked);
  SetAnimation(_downloading ? Loading(name) : name, false);
}

void NumbersLevelSelectItemInformer::SetComingSoon(bool) {
  SetAnimation(GetAnimationName(IconState::ComingSoon), false);
  _state = IconState::ComingSoon;
}

void NumbersLevelSelectItemInformer::SetNew(bool) {
  const std::string name = GetAnimationName(IconState::New);
  if (_state == IconState::Locked) {
    SetAnimation(Transition(GetAnimationName(IconState::Locked), name), false);
    AddAnimation(name, false);
  } else {
    SetAnimation(name, false);
  }
  _state = IconState::New;
}

void NumbersLevelSelectItemInformer::SetDownLoadFill(float progress) {
  if (!_downloadingIcon) return;
  // A progress of 0.25 gives a fill of 0.75, and 1 empties the icon.
  _downloadingIcon->SetFillAmount(_state == IconState::ComingSoon ? 0.0f : 1.0f - progress);
}

void NumbersLevelSelectItemInformer::SetDownloading(bool isDownloading) {
  if (_state == IconState::ComingSoon) return;
  // A repeated true only brings the icon back, for instance after SetCompleted(true) hid it,
  // without restarting the animation.
  if (isDownloading == _downloading) {
    if (isDownloading) ShowDownloadingIcon(true);
    return;
  }
  Quarn::LogUtil::Log(*this,
                      Base::Format("DownloadingChanged {0}->{1}", _downloading, isDownloading));
  const std::string name = GetAnimationName(_state);
  if (!isDownloading) {
    // From Available this tries "AvailableLoading -> Available" and falls back to "Available" when
    // the skeleton has no such transition.
    if (!SetAnimation(Transition(Loading(name), name), false)) SetAnimation(name, false);
    // The icon stays: the tracking empties its fill when it ends.
    _downloading = false;
    return;
  }
  // With no state yet nothing plays here; the flag set below makes a following SetCompleted or
  // SetLocked choose the "Loading" form.
  if (_state != IconState::Unknown) SetAnimation(Loading(name), false);
  _downloading = true;
  ShowDownloadingIcon(true);
}

std::string NumbersLevelSelectItemInformer::GetAnimationName(
    MapLevelSelectItemIconState state) const {
  return ToString(state);
}

bool NumbersLevelSelectItemInformer::SetAnimation(const std::string& animationName, bool loop) {
  if (!_skeletonGraphic) return false;
  // A graphic without an animation state is initialised here with this animation as its start.
  // HasAnimation then looks at the state again and ends the call if there still is none.
  if (_skeletonGraphic->AnimationState() == nullptr) {
    _skeletonGraphic->SetStartingAnimation(animationName);
    _skeletonGraphic->Initialize(false);
  }
  if (!HasAnimation(animationName)) return false;
  _skeletonGraphic->AnimationState()->SetAnimation(0, animationName, loop);
  return true;
}

bool NumbersLevelSelectItemInformer::AddAnimation(const std::string& animationName, bool loop) {
  // Also covers a missing graphic or animation state, so the next line can dereference both.
  if (!HasAnimation(animationName)) return false;
  _skeletonGraphic->AnimationState()->AddAnimation(0, animationName, loop, kQueueDelay);
  return true;
}

bool NumbersLevelSelectItemInformer::HasAnimation(const std::string& animationName) const {
  if (!_skeletonGraphic || _skeletonGraphic->AnimationState() == nullptr) return false;
  const Platform::Skeleton* skeleton = _skeletonGraphic->Skeleton();
  return skeleton != nullptr && skeleton->Data().FindAnimation(animationName) != nullptr;
}

void NumbersLevelSelectItemInformer::ShowDownloadingIcon(bool show) {
  if (_downloadingIcon) _downloadingIcon->GameObject()->SetActive(show);
}

}  // namespace Velmoor::App::Common
