#pragma once
// LiveHiddenObject: the animated hidden number of the placement test's search. Found(true) plays
// the tap animation (trigger "Tap", state "DigitsZoom" to its end), shows the found marker, then
// flies the object to EndPosition (the cell of the panel of found numbers the lesson sets just
// before) in 1.5 s while it shrinks to half in 1 s. Found(false) puts it back at once (start
// position, scale 1, marker hidden, trigger "Reset").
//
// The waits for the animation are bounded: without an animator, or when its controller has no
// state "DigitsZoom", or it never gets there, the wait ends, logged, and the number flies. A reset
// during the tap animation stops the pending flight. Main thread only.

#include "classroom/activities/placement/HiddenObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Platform {
class Animator;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class LiveHiddenObject : public HiddenObject {
 public:
  static constexpr float FlyDuration = 1.5f;
  static constexpr float ScaleDuration = 1.0f;
  static constexpr float FoundScale = 0.5f;
  // How long the tap animation may take to reach, or to play, its state.
  static constexpr float AnimationWaitLimit = 5.0f;

  LiveHiddenObject() = default;

  const Platform::Vector3& EndPosition() const noexcept { return _endPosition; }
  void SetEndPosition(const Platform::Vector3& position) { _endPosition = position; }
  // The text on the found marker (none when the marker has none).
  const Platform::Ref<Platform::RichTextLabel>& Text() const noexcept { return _text; }
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }

  // ---- the view template's fields ---------------------------------------------------------
  // World position the found number flies to; the lesson sets it at each find.
  Platform::Vector3 _endPosition;
  // Triggers "Tap" and "Reset"; the tap animation's state "DigitsZoom" on layer 0. May be absent
  // (logged at a find; the number flies at once).
  Platform::Ref<Platform::Animator> _animator;

 protected:
  void Awake() override;
  void Found(bool value) override;

 private:
  Platform::Routine FoundRoutine();

  Platform::Ref<Platform::Transform> _transform;
  Platform::Vector3 _startPosition;
  Platform::Tween _moveTween;
  Platform::Tween _scaleTween;
  Platform::Ref<Platform::RichTextLabel> _text;
  Platform::Coroutine _foundRoutine;
};

}  // namespace Velmoor::App::Classroom
