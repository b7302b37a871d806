/*
 * Keeps a fixed set of children circling under a scroller by moving those that stray too far to
 * the other end. Each scroll event drives OnScrollHandler, which wraps children, reports them and
 * starts the moving sound; a routine then watches a shared flag to decide when that sound ends.
 * Derived classes supply the geometry, so this code only compares distances and passes a
 * direction.
 */
#include "classroom/activities/kit/BaseLoopLayoutGroup2D.h"

#include <cmath>

#include "classroom/activities/kit/Scroll2D.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

namespace {
constexpr float kMovingSoundCheckInterval = 0.1f;
}

void BaseLoopLayoutGroup2D::Awake() { Initialization(); }

void BaseLoopLayoutGroup2D::Initialization() {
  // Both an activity and Awake may call this; without the guard the listeners would be added twice
  // and each wrap handled twice.
  if (inited) return;
  inited = true;
  _transform = Transform();
  if (!_scroll) return;
  // The scroller may outlive the strip: the listeners check that it is still there.
  const Platform::Ref<BaseLoopLayoutGroup2D> self(this);
  _scrollListener = [self] {
    if (auto* live = self.Get()) live->OnScrollHandler();
  };
  _endScrollListener = [self](int selectedChild) {
    if (auto* live = self.Get()) live->OnEndScrollHandler(selectedChild);
  };
  // The delegates are kept in members because OnDestroy must hand the same ones to RemoveListener.
  _scroll->OnScroll.AddListener(_scrollListener);
  _scroll->OnEndScroll.AddListener(_endScrollListener);
}

void BaseLoopLayoutGroup2D::OnDestroy() {
  if (_scroll) {
    if (_scrollListener) _scroll->OnScroll.RemoveListener(_scrollListener);
    if (_endScrollListener) _scroll->OnEndScroll.RemoveListener(_endScrollListener);
  }
  _scrollListener = nullptr;
  _endScrollListener = nullptr;
}

Platform::Ref<Platform::GameObject> BaseLoopLayoutGroup2D::AddChild(
    int index, const Platform::Ref<Platform::GameObject>& prefab) {
  if (index < 0) {
    Quarn::LogUtil::LogError(*this, "AddChild: negative index " + std::to_string(index));
    return {};
  }
  if (index < _childrenCount) {
    const Platform::Ref<Platform::Transform>& child = _children[static_cast<std::size_t>(index)];
    if (!child) return {};
    child->SetLocalPosition(CalculateChildLocalPosition(index));
    return child->GameObject();
  }
  if (!prefab) {
    Quarn::LogUtil::LogError(*this, "AddChild: no template");
    return {};
  }
  auto copy = Platform::Object::Instantiate(prefab, Transform(), false);
  copy->Transform()->SetLocalPosition(CalculateChildLocalPosition(index));
  // The slot is the old count, whatever the index: with 3 children, index 3 lands in slot 3, which
  // is why callers add in index order.
  _children.push_back(copy->Transform());
  ++_childrenCount;
  return copy;
}

void BaseLoopLayoutGroup2D::RemoveChildren(int maxCount) {
  if (maxCount < 0) maxCount = 0;
  if (maxCount >= _childrenCount) return;
  for (int i = maxCount; i < _childrenCount; ++i) {
    const auto& child = _children[static_cast<std::size_t>(i)];
    if (child) Quarn::Engine::EngineUtil::DestroyObject(child->GameObject());
  }
  _children.resize(static_cast<std::size_t>(maxCount));
  _childrenCount = maxCount;
}

void BaseLoopLayoutGroup2D::Stop() {
  if (_isScrollMovingSoundPlaying) {
    _scrollMoveSoundInfo.Stop();
    _isScrollMovingSoundPlaying = false;
  }
  // StopAllCoroutines also ends the checker that would have silenced the sound, so the sound and
  // both flags are settled here.
  _isScrollMoving = false;
  StopAllCoroutines();
}

void BaseLoopLayoutGroup2D::OnScrollHandler() {
  for (int i = 0; i < _childrenCount; ++i) {
    const Platform::Ref<Platform::Transform>& child = _children[static_cast<std::size_t>(i)];
    if (!child) continue;
    const Platform::Vector3 position = child->LocalPosition();
    const float delta = CalculateDelta(position);
    // A child moves at most one strip length per scroll event, and one exactly at _maxDelta stays.
    if (std::fabs(delta) <= _maxDelta) continue;
    const bool forward = delta >= 0.0f;
    child->SetLocalPosition(CalculateNewChildLocalPosition(position, forward ? 1 : -1));
    // Only the position changes; the child keeps its index in _children, so the owner can use i to
    // find it.
    OnPositionChanged.Raise(i, forward);
  }

  // Set on every move, even while the sound plays, because the checker clears it at each look.
  _isScrollMoving = true;
  if (_isScrollMovingSoundPlaying || !_scrollMoveSound) return;
  // Routines run only on an active strip; a hidden one scrolls silently.
  if (!GameObject()->ActiveInHierarchy()) return;
  _scrollMoveSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_scrollMoveSound);
  _isScrollMovingSoundPlaying = true;
  StartCoroutine(MovingSoundChecker());
}

Platform::Routine BaseLoopLayoutGroup2D::MovingSoundChecker() {
  while (true) {
    co_await Platform::WaitSeconds{kMovingSoundCheckInterval};
    // If the last move comes 0.05 s after the start, the look at 0.1 s clears the flag and the one
    // at 0.2 s stops the sound.
    if (!_isScrollMoving) break;
    _isScrollMoving = false;
  }
  _scrollMoveSoundInfo.Stop();
  _isScrollMovingSoundPlaying = false;
}

void BaseLoopLayoutGroup2D::OnEndScrollHandler(int) {
  if (_scrollStopSound) Quarn::Sound::SoundUtil::PlayInstance(_scrollStopSound);
}

}  // namespace Velmoor::App::Classroom
