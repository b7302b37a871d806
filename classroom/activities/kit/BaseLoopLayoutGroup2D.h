#pragma once
// BaseLoopLayoutGroup2D: an endless strip of children moved by a Scroll2D. Children never get
// created or destroyed while scrolling: on every scroll move a child that went further than
// _maxDelta from the scroll centre is moved by the strip's whole length (count x step) to the
// other end, and OnPositionChanged tells the owner (a number drum renumbers the tile there).
//
// Initialization (run at creation, or earlier by an activity) listens to the scroller's OnScroll
// and OnEndScroll; destruction stops listening. While the strip moves its moving sound plays; a
// checker waking every 0.1 s stops it once a whole interval passed without a move. The stop
// sound plays when a scroll comes to rest.
//
// The horizontal and vertical forms say where child i sits, how far a child is from the centre
// and where a wrapped child goes.

#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Scroll2D;

class BaseLoopLayoutGroup2D : public Platform::MonoBehaviour {
 public:
  float Step() const noexcept { return _step; }
  const std::vector<Platform::Ref<Platform::Transform>>& Children() const noexcept {
    return _children;
  }
  int ChildrenCount() const noexcept { return _childrenCount; }

  // Once; also run at creation.
  void Initialization();
  // An index below the count re-places that child and returns it; otherwise a copy of the
  // template is made under the strip (local placement kept), placed for `index` and appended.
  // Children are added in index order. None for a negative index or a missing template.
  Platform::Ref<Platform::GameObject> AddChild(int index,
                                               const Platform::Ref<Platform::GameObject>& prefab);
  // Destroys children `maxCount` and up.
  void RemoveChildren(int maxCount);
  // Stops the moving sound at once and every routine of the strip.
  void Stop();

  // (child index, wrappedForward: the child passed the positive end and went to the negative).
  Base::Event<int, bool> OnPositionChanged;

  float _step = 0.0f;
  float _maxDelta = 0.0f;
  Platform::Ref<Scroll2D> _scroll;
  Platform::Ref<Quarn::Sound::Sound> _scrollMoveSound;
  Platform::Ref<Quarn::Sound::Sound> _scrollStopSound;

 protected:
  BaseLoopLayoutGroup2D() = default;

  virtual Platform::Vector3 CalculateChildLocalPosition(int index) const = 0;
  // The child's offset from the scroll centre along the strip's axis.
  virtual float CalculateDelta(const Platform::Vector3& childLocalPosition) const = 0;
  // Moved by the strip's length against `sign`.
  virtual Platform::Vector3 CalculateNewChildLocalPosition(const Platform::Vector3& childLocalPosition,
                                                           int sign) const = 0;

  void Awake() override;
  void OnDestroy() override;

  // The strip's own transform, cached by Initialization.
  Platform::Ref<Platform::Transform> _transform;
  std::vector<Platform::Ref<Platform::Transform>> _children;
  int _childrenCount = 0;

 private:
  void OnScrollHandler();
  void OnEndScrollHandler(int selectedChild);
  Platform::Routine MovingSoundChecker();

  Quarn::Sound::AudioInfo _scrollMoveSoundInfo;
  bool _isScrollMoving = false;
  bool _isScrollMovingSoundPlaying = false;
  bool inited = false;
  Base::Delegate<void()> _scrollListener;
  Base::Delegate<void(int)> _endScrollListener;
};

}  // namespace Velmoor::App::Classroom
