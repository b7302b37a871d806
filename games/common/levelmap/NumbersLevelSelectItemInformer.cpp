#include "games/common/levelmap/NumbersLevelSelectItemInformer.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Common {

namespace {

using State = MapLevelSelectItemIconState;

constexpr float kQueueDelay = 1.5f;

std::string Loading(const std::string& name) { return name + "Loading"; }
std::string Transition(const std::string& from, const std::string& to) {
  return from + " -> " + to;
}

}  // namespace

const char* ToString(MapLevelSelectItemIconState state) noexcept {
  switch (state) {
    case State::Unknown:
      return "Unknown";
    case State::Locked:
      return "Locked";
    case State::ComingSoon:
      return "ComingSoon";
    case State::New:
      return "New";
    case State::Available:
      return "Available";
    case State::Completed:
      return "Completed";
  }
  return "Unknown";
}

bool NumbersLevelSelectItemInformer::IsEnterable() const noexcept {
  return !_downloading && _state != State::Locked && _state != State::ComingSoon;
}

void NumbersLevelSelectItemInformer::SetCompleted(bool completed) {
  const State target = completed ? State::Completed : State::Available;
  if (target == State::Completed) ShowDownloadingIcon(false);
  const std::string name = GetAnimationName(target);
  if (_state != target) {
    if (_state == State::Unknown || _downloading) {
      SetAnimation(_downloading ? Loading(name) : name, false);
    } else {
      SetAnimation(Transition(GetAnimationName(_state), name), false);
      AddAnimation(name, false);
    }
  }
  _state = target;
}

void NumbersLevelSelectItemInformer::SetLocked(bool) {
  _state = State::Locked;
  const std::string name = GetAnimationName(State::Locked);
  SetAnimation(_downloading ? Loading(name) : name, false);
}

void NumbersLevelSelectItemInformer::SetComingSoon(bool) {
  SetAnimation(GetAnimationName(State::ComingSoon), false);
  _state = State::ComingSoon;
}

void NumbersLevelSelectItemInformer::SetNew(bool) {
  const std::string name = GetAnimationName(State::New);
  if (_state == State::Locked) {
    SetAnimation(Transition(GetAnimationName(State::Locked), name), false);
    AddAnimation(name, false);
  } else {
    SetAnimation(name, false);
  }
  _state = State::New;
}

void NumbersLevelSelectItemInformer::SetDownLoadFill(float progress) {
  if (!_downloadingIcon) return;
  _downloadingIcon->SetFillAmount(_state == State::ComingSoon ? 0.0f : 1.0f - progress);
}

void NumbersLevelSelectItemInformer::SetDownloading(bool isDownloading) {
  if (_state == State::ComingSoon) return;
  if (isDownloading == _downloading) {
    if (isDownloading) ShowDownloadingIcon(true);
    return;
  }
  Quarn::LogUtil::Log(*this,
                      Base::Format("DownloadingChanged {0}->{1}", _downloading, isDownloading));
  const std::string name = GetAnimationName(_state);
  if (!isDownloading) {
    if (!SetAnimation(Transition(Loading(name), name), false)) SetAnimation(name, false);
    // The icon stays: the tracking empties its fill when it ends.
    _downloading = false;
    return;
  }
  if (_state != State::Unknown) SetAnimation(Loading(name), false);
  _downloading = true;
  ShowDownloadingIcon(true);
}

std::string NumbersLevelSelectItemInformer::GetAnimationName(
    MapLevelSelectItemIconState state) const {
  return ToString(state);
}

bool NumbersLevelSelectItemInformer::SetAnimation(const std::string& animationName, bool loop) {
  if (!_skeletonGraphic) return false;
  if (_skeletonGraphic->AnimationState() == nullptr) {
    _skeletonGraphic->SetStartingAnimation(animationName);
    _skeletonGraphic->Initialize(false);
  }
  if (!HasAnimation(animationName)) return false;
  _skeletonGraphic->AnimationState()->SetAnimation(0, animationName, loop);
  return true;
}

bool NumbersLevelSelectItemInformer::AddAnimation(const std::string& animationName, bool loop) {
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
