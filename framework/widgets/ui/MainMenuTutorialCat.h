#pragma once
// MainMenuTutorialCat: the scene kit of the main menu's drag tutorial, driven by whatever runs
// the tutorial: a draggable cat, a hand that shows the drag toward a target again and again (the
// first time with an arrow drawn from the cat to the target), a clicking hand, a sound source
// and a skip button whose clicks raise SkipTutorialClicked.
//
// The hand loop: the hand starts at the cat, "Shown" is set, (the first time: the arrow grows
// from 0.2 to the whole way over 2 s with "Wavy" set), the hand moves to the target in 2 s
// (in-out quadratic), "Shown" is cleared, a second's pause, and the loop starts again.

#include <vector>

#include "base/Event.h"
#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider2D;
class LineRenderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class ConstantMovement;
class SimpleDraggableBehaviour;
}  // namespace Velmoor::Lib::Util

namespace Velmoor::App::Components::UI {

class MainMenuTutorialCat : public Platform::MonoBehaviour {
 public:
  MainMenuTutorialCat() = default;

  int CurrentTutorialStep = 0;
  Base::Event<>& SkipTutorialClicked() noexcept { return skipTutorialClicked_; }

  Platform::Ref<Platform::GameObject> MouseCatcher() const noexcept { return _mouseCatcher; }
  Platform::Ref<Platform::AudioSource> AudioSource() const noexcept { return _audioSource; }
  Platform::Ref<Lib::Util::SimpleDraggableBehaviour> DraggableCat() const noexcept {
    return _draggableCat;
  }
  Platform::Ref<Platform::Collider2D> DraggableCatCollider2D() const noexcept {
    return _draggableCatCollider2D;
  }
  Platform::Ref<Platform::Animator> DraggableCatAnimator() const noexcept {
    return _draggableCatAnimator;
  }

  // The hand switched on and looping with the arrow the first time.
  void ShowAndMoveFinger(const Platform::Vector3& target);
  // The hand's mesh shown and looping without the arrow.
  void ShowFinger(const Platform::Vector3& target);
  // The arrow and the hand switched off, the loop stopped.
  void StopMoveFinger();
  // The hand's mesh hidden and the loop stopped (the hand object stays on).
  void HideFinger();
  void ShowClickHand(const Platform::Vector3& position);
  void HideClickHand();
  void PlayTutorialSound(const Platform::Ref<Platform::AudioClip>& clip);
  void FadeLastSound();
  void SetEnabled(bool value);
  void SetSkipTutorialEnabled(bool value);
  void SetCamera(const Platform::Ref<Platform::Camera>& camera);
  void SetEnableMovements(bool value);
  // The arrow from the cat toward the target drawn at progress t (0..1).
  void RedrawArrow(const Platform::Vector3& target, float t);

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void StartMove(const Platform::Vector3& target, bool firstTime);
  void SetHandFlags(bool shown, bool wavy);

  Platform::Ref<Platform::GameObject> _mouseCatcher;
  Platform::Ref<Platform::AudioSource> _audioSource;
  Platform::Ref<Lib::Util::SimpleDraggableBehaviour> _draggableCat;
  Platform::Ref<Platform::Collider2D> _draggableCatCollider2D;
  Platform::Ref<Platform::Animator> _draggableCatAnimator;
  std::vector<Platform::Ref<Lib::Util::ConstantMovement>> _constantMovements;
  Platform::Ref<Platform::GameObject> _tutorialHand;
  Platform::Ref<Platform::Animator> _tutorialHandAnimator;
  Platform::Ref<Platform::GameObject> _clickHand;
  float _arrowHeadLenght = 0.0f;
  Platform::Ref<Platform::LineRenderer> _arrowLineRenderer;
  Platform::Ref<Platform::GameObject> _arrow;
  Platform::Ref<Platform::Transform> _arrowEnd;
  Platform::Ref<Platform::GameObject> _mainPanel;
  Platform::Ref<Lib::Util::SimpleDraggableBehaviour> _skipTutorialButton;
  Platform::Sequence _tutorialHandSequence;
  Base::Event<> skipTutorialClicked_;
};

}  // namespace Velmoor::App::Components::UI
