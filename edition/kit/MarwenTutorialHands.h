#pragma once
// The edition's hint hands. An activity creates one when a hint is due, disposes it as soon as the
// child acts and creates a fresh one to hint again. Each owns every hand, object, sequence and
// clean-up it makes, so disposing it at any moment kills the running sequence without completing
// it (no pending re-show, restart or callback runs) and removes the hand from the scene.
//
//   click: Show loops [wait delay] → hand 1.5 s → gone; ShowOnce runs one such pass.
//   drag:  [wait delay] → 0.5 s (showing) → 2 s move → 0.5 s (hiding) → hidden → Restart.
//   rotate: the drag hint whose accompanying object turns after the hand as it moves.
//   trace: along the contours from a start contour, then hidden, then Restart.
//
// Restart is Show(repeatAfter). All timing is on the tween library's scaled update. Main thread.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::Marwen::Core {

class MarwenClickTutorialHandController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float ShowSeconds = 1.5f;

  explicit MarwenClickTutorialHandController(Platform::Ref<Platform::GameObject> prefab);
  ~MarwenClickTutorialHandController() override;

  void Show(const Platform::Vector3& position, float delay);
  // Each hand is placed at the target's position of that moment and follows it.
  void Show(Platform::Ref<Platform::Transform> target, float delay);
  void ShowOnce(const Platform::Vector3& position, float delay);

  // The hand showing now, if any.
  const Platform::Ref<Platform::GameObject>& Hand() const noexcept { return hand_; }

 private:
  void Run(Base::Func<Platform::Vector3> position, Platform::Ref<Platform::Transform> parent,
           float delay, bool loop);

  Platform::Ref<Platform::GameObject> _prefab;
  Platform::Ref<Platform::GameObject> hand_;
};

// An accompanying object (an underline, an arrow) made by the hint and animated with it.
using MarwenTutorialObjectFactory = Base::Func<Platform::Ref<Platform::GameObject>>;
using MarwenTutorialObjectStep = Base::Action<Platform::Ref<Platform::GameObject>, float>;

class MarwenDragTutorialController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float MoveSeconds = 2.0f;

  MarwenDragTutorialController(Platform::Ref<Platform::GameObject> prefab, float repeatAfter,
                               const Platform::Vector3& from, const Platform::Vector3& to);
  // The start is the transform's position, read again at every run.
  MarwenDragTutorialController(Platform::Ref<Platform::GameObject> prefab, float repeatAfter,
                               Platform::Ref<Platform::Transform> from,
                               const Platform::Vector3& to);
  // No start: Show is not used on such a hint.
  MarwenDragTutorialController(Platform::Ref<Platform::GameObject> prefab, float repeatAfter,
                               const Platform::Vector3& to);
  ~MarwenDragTutorialController() override;

  MarwenDragTutorialController& AppendUnderlineObject(MarwenTutorialObjectFactory factory,
                                                      MarwenTutorialObjectStep showing,
                                                      MarwenTutorialObjectStep hiding);
  void Show(float delay);
  void Restart() { Show(_repeatAfter); }

  const Platform::Ref<Platform::GameObject>& TutorialHand() const noexcept { return _tutorialHand; }
  const Platform::Ref<Platform::GameObject>& UnderlineObject() const noexcept {
    return _underlineGameObject;
  }

 private:
  float _repeatAfter;
  Platform::Ref<Platform::GameObject> _prefab;
  Base::Func<Platform::Vector3> _from;
  Platform::Vector3 _to;
  Platform::Ref<Platform::GameObject> _tutorialHand;
  Platform::Sequence _tutorialSequence;
  MarwenTutorialObjectFactory _getUnderlineObject;
  MarwenTutorialObjectStep _showing;
  MarwenTutorialObjectStep _hiding;
  Platform::Ref<Platform::GameObject> _underlineGameObject;
};

class MarwenRotateTutorialController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float MoveSeconds = 2.0f;

  MarwenRotateTutorialController(Platform::Ref<Platform::GameObject> prefab, float repeatAfter,
                                 const Platform::Vector3& from, const Platform::Vector3& to);
  ~MarwenRotateTutorialController() override;

  void AppendUnderlineObject(MarwenTutorialObjectFactory factory, MarwenTutorialObjectStep showing,
                             MarwenTutorialObjectStep hiding);
  void Show(float delay);
  // Turns the object by the signed angle the hand has swept around it since its run began.
  void RotateToHand();
  void Restart() { Show(_repeatAfter); }

  const Platform::Ref<Platform::GameObject>& TutorialHand() const noexcept { return _tutorialHand; }
  const Platform::Ref<Platform::GameObject>& UnderlineObject() const noexcept {
    return _underlineGameObject;
  }
  float StartAngle() const noexcept { return _startAngle; }

 private:
  float _repeatAfter;
  Platform::Ref<Platform::GameObject> _prefab;
  Base::Func<Platform::Vector3> _from;
  Platform::Vector3 _to;
  Platform::Ref<Platform::GameObject> _tutorialHand;
  Platform::Sequence _tutorialSequence;
  MarwenTutorialObjectFactory _getUnderlineObject;
  MarwenTutorialObjectStep _showing;
  MarwenTutorialObjectStep _hiding;
  Platform::Ref<Platform::GameObject> _underlineGameObject;
  Platform::Ref<Platform::Transform> _underlineGameObjectTransform;
  Platform::Vector3 _startPosition;
  float _startAngle = 0.0f;
};

class MarwenDrawPathTutorialController final : public Quarn::Disposable::DisposableBase {
 public:
  MarwenDrawPathTutorialController(std::vector<std::vector<Platform::Vector3>> contours,
                                   Platform::Ref<Platform::GameObject> tutorialHandPrefab,
                                   std::int32_t startFromContour, float repeatAfter);
  ~MarwenDrawPathTutorialController() override;

  void SetSpeed(float speed) { _speed = speed; }
  // A start contour that does not exist or has no point is logged and shows nothing.
  void Show(float delay);
  void Restart() { Show(_repeatAfter); }

  const Platform::Ref<Platform::GameObject>& TutorialHand() const noexcept { return _tutorialHand; }

 private:
  std::vector<std::vector<Platform::Vector3>> _contours;
  Platform::Ref<Platform::GameObject> _tutorialHandPrefab;
  float _repeatAfter;
  std::int32_t _startFromContour;
  Platform::Sequence _tutorialSequence;
  Platform::Ref<Platform::GameObject> _tutorialHand;
  float _speed = 0.1f;
};

}  // namespace Velmoor::Marwen::Core
