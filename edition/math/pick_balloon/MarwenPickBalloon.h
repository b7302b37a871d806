/*
 * Declares the layers of the activity: a description with the target number, scene components that
 * hold authored references, controllers that drive them, and the state that starts it all. Each
 * bunch controller owns its motion and its taps but judges nothing; it raises Selected with itself
 * as the argument. The activity controller decides and calls back into the bunch with FlyAway or
 * Jump. A bunch told to jump reports the end through JumpCompleted, which finishes the activity.
 */
#pragma once
// Pick balloon: copies of Pibbo drift along one flight curve, each hanging from a bunch of
// balloons, and the child taps the one whose bunch has the target count. A wrong bunch floats
// away (a mistake); the right Pibbo drops onto the trampoline while its balloons rise away, the
// other bunches float off, and the activity completes when the hero has bounced, 5.6 s after
// the tap. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IPointerClickController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/render/BezierCurve.h"

namespace Platform {
// Named here only inside Ref handles, so declarations are enough; a source that uses their members
// includes the full headers.
class Animator;
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core {
// A shared_ptr may hold an incomplete type, so the hint's header is needed only where a hint is
// made or used.
class MarwenClickTutorialHandController;
}

namespace Velmoor::Marwen::Core::Activities::PickBalloon {

class MarwenPickBalloonActivity final : public MarwenActivityDescription {
 public:
  MarwenPickBalloonActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  // Start loads this template, and the activity controller makes its own instance of it.
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // Compared with the size of each bunch's balloon list. Left at 0, it is matched by a bunch with
  // an empty list.
  std::int32_t TargetNumber = 0;
};

class MarwenBalloonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenBalloonHierarchy() = default;

  // The authored "Animator".
  Platform::Ref<Platform::Animator> BalloonAnimator;
  Platform::Ref<Platform::SpriteRenderer> Thread;
};

class MarwenTrampolineHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenTrampolineHierarchy() = default;

  // Where the hero lands. When it is unset, the jump aims at the bunch's own position.
  Platform::Ref<Platform::Transform> PointOnTrampoline;
};

class MarwenPibboOnBalloonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPibboOnBalloonHierarchy() = default;

  // Their count is the bunch's number.
  std::vector<Platform::Ref<MarwenBalloonHierarchy>> Balloons;
  // May be unset: the bunch then still flies and its jump still completes, with no hero to
  // animate.
  Platform::Ref<MarwenHeroHierarchy> Pibbo;
  // Source of the taps; a bunch without it flies but cannot be picked.
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Button;
  // The "SortingGroup".
  Platform::Ref<Platform::SortingGroup> BunchSortingGroup;
};

class MarwenPickBalloonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPickBalloonHierarchy() = default;

  // Null entries are skipped, and the authored order does not decide the starting places.
  std::vector<Platform::Ref<MarwenPibboOnBalloonHierarchy>> PibboOnBalloonItems;
  // Shared by all bunches. Without it they stay where they were authored but can still be tapped.
  Platform::Ref<Platform::BezierCurve> FlightTrajectory;
  Platform::Ref<MarwenTrampolineHierarchy> Trampoline;
  // When unset, no hint is shown after a mistake.
  Platform::Ref<Platform::GameObject> TutorialHand;
};

class MarwenPibboOnBalloonsController final : public Quarn::Disposable::DisposableBase,
                                              public Context::Activities::IPointerClickController {
 public:
  static constexpr float FlightSeconds = 15.0f;
  // JumpSeconds and BounceSeconds run one after the other and together set the wait before
  // JumpCompleted. BalloonsRiseSeconds runs beside them and, at 4 s, ends first.
  static constexpr float JumpSeconds = 0.6f;
  static constexpr float BounceSeconds = 5.0f;
  static constexpr float BalloonsRiseSeconds = 4.0f;
  static const int PibboBalloon;
  static const int PibboFall;
  static const int PibboJump;

  MarwenPibboOnBalloonsController(Platform::Ref<MarwenPibboOnBalloonHierarchy> hierarchy,
                                  bool target);
  ~MarwenPibboOnBalloonsController() override;

  // The offset is a share of the curve, so 0.5 starts the bunch half a lap along.
  void MoveByTrajectory(Platform::Ref<Platform::BezierCurve> curve, float startOffset);
  void SetPositionOnTrajectory(const Platform::Ref<Platform::BezierCurve>& curve, float offset);
  void FlyAway(float duration);
  void Jump(const Platform::Ref<MarwenTrampolineHierarchy>& trampoline);
  // Called by Jump after it has stopped the flight; it moves the balloons one by one and leaves
  // the root alone.
  void MoveBalloons();

  bool Target() const noexcept { return _target; }
  const Platform::Ref<Platform::Transform>& HintTransform() const noexcept { return _transform; }
  const Platform::Ref<MarwenPibboOnBalloonHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // Still on the curve.
  bool Flying() const noexcept { return static_cast<bool>(_moveTweenerToken.Value()); }

  const int BalloonColorName;
  Base::Event<MarwenPibboOnBalloonsController&> Selected;
  // Raised by the sequence that Jump starts; a bunch sent off with FlyAway does not raise it.
  Base::Event<> JumpCompleted;

  // ---- IPointerClickController (screen points) ----
  bool IsClickDisabled() const override { return _isClickDisabled; }
  // Blocks taps only; the bunch keeps flying.
  void SetIsClickDisabled(bool value) override { _isClickDisabled = value; }
  Base::Event<Platform::Vector3>& Click() override { return _click; }
  void OnHandlePointerClick(const Platform::Vector3& position) override;

 private:
  // +1 when the bunch has not moved left since its previous flight step, else -1.
  float Direction() const;
  void ClearClickHandler();

  Platform::Ref<MarwenPibboOnBalloonHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  bool _target;
  bool _isClickDisabled = false;
  // Holds the endless flight tween; disposing its value is what takes the bunch off the curve.
  Quarn::Disposable::DisposableToken<> _moveTweenerToken;
  // Updated by flight steps and not by the departure tweens, so it keeps the heading the bunch had
  // on the curve.
  Platform::Vector3 _previousPosition;
  Base::Event<Platform::Vector3> _click;
  Base::Subscription _clickHandler;
};

class MarwenPickBalloonController final
    : public MarwenActivityController<MarwenPickBalloonActivity> {
 public:
  static constexpr float TutorialDelay = 6.0f;
  // The wrong bunch drifts off over 5 s while play goes on; at the finish the others leave in 3 s,
  // before the activity completes.
  static constexpr float WrongFlyAwaySeconds = 5.0f;
  static constexpr float FinishFlyAwaySeconds = 3.0f;

  explicit MarwenPickBalloonController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPickBalloonController() override;

  void StartTutorial();
  // Expects a bunch made by OnInit; one that is no longer in Items() is ignored.
  void HandlePibboSelected(MarwenPibboOnBalloonsController& bunch);

  // The bunches still in play.
  const std::vector<std::shared_ptr<MarwenPibboOnBalloonsController>>& Items() const noexcept {
    return _items;
  }
  // Every bunch, in the (random) order of their start offsets.
  const std::vector<std::shared_ptr<MarwenPibboOnBalloonsController>>& AllItems() const noexcept {
    return _all;
  }
  const std::shared_ptr<MarwenClickTutorialHandController>& TutorialHand() const noexcept {
    return _tutorialHand;
  }
  const Platform::Ref<MarwenPickBalloonHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

 protected:
  void OnInit() override;

 private:
  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenPickBalloonHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenPibboOnBalloonsController>> _items;
  std::vector<std::shared_ptr<MarwenPibboOnBalloonsController>> _all;
  // Null when no hint is pending or showing, since a hint that is disposed clears it.
  std::shared_ptr<MarwenClickTutorialHandController> _tutorialHand;
};

class MarwenPickBalloonActivityState final
    : public MarwenActivityStateBase<MarwenPickBalloonActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPickBalloonActivityState";

  MarwenPickBalloonActivityState(Platform::Ref<MarwenPickBalloonActivity> description,
                                 Core::LevelMarwenStateContext& levelContext);
  ~MarwenPickBalloonActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPickBalloonController>& Controller() const noexcept {
    return _controller;
  }

 private:
  // Null until Start has run.
  std::shared_ptr<MarwenPickBalloonController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PickBalloon
