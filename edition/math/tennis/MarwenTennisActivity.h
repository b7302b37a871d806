#pragma once
// The tennis activity: a row of ball loaders, each with a pack of balls; the child taps the one
// whose pack holds the target number. The chosen loader takes its balls in, drives to x 0 and
// shoots them one by one while each ball's number is spoken; the rocket meets every ball. The
// right loader's balls fly on to the origin and the activity completes 3 s after its set (ready
// to complete as the shooting starts); after a wrong set the other loaders come back and the
// child chooses again. No mistakes are counted. Shooting times are divided by Speed; the loading
// jumps, the drive to x 0, the rocket's return and the 3 s and 5 s delays are not.
//
// A template without a pack of the target count, without enough distractor packs of distinct
// ball types for its loaders or with fewer than two ball targets cannot be played: the
// controller logs it and offers the pass button at once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Marwen::Core::Activities::Tennis {

class MarwenTennisActivity final : public MarwenActivityDescription {
 public:
  MarwenTennisActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  std::int32_t TargetNumber = 0;
  float Speed = 1.0f;
};

class MarwenTennisBallPackHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenTennisBallPackHierarchy() = default;

  std::int32_t Target() const noexcept { return static_cast<std::int32_t>(Balls.size()); }

  std::int32_t BallTypeIndex = 0;
  std::vector<Platform::Ref<Platform::Transform>> Balls;
};

class MarwenTennisLoaderHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenTennisLoaderHierarchy() = default;

  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::Transform> PackCenter;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> LoadButton;
  Platform::Ref<Platform::Transform> BallPosition;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> CorrectAudioClip;
  Platform::Ref<Platform::AudioClip> WrongAudioClip;
  Platform::Ref<Platform::AudioClip> LoadBallAudioClip;
  Platform::Ref<Platform::AudioClip> ShotAudioClip;
};

class MarwenTennisHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenTennisHierarchy() = default;

  std::vector<Platform::Ref<MarwenTennisBallPackHierarchy>> Packs;
  std::vector<Platform::Ref<MarwenTennisLoaderHierarchy>> Loaders;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::Animator> RocketAnimator;
  std::vector<Platform::Ref<Platform::Transform>> BallTargets;
};

class MarwenTennisLoaderController final : public Quarn::Disposable::DisposableBase,
                                           public Context::Activities::DraggableControllerBase {
 public:
  static constexpr float MoveSeconds = 0.7f;
  static constexpr float MoveOutDistance = 15.0f;
  static constexpr float HideSeconds = 0.5f;
  static constexpr float HideDistance = 3.0f;
  static constexpr float JumpSeconds = 0.25f;
  static constexpr float JumpPower = 3.0f;
  static constexpr float LoadingTriggerAt = 0.1f;
  static constexpr float DriveSpeed = 5.0f;

  MarwenTennisLoaderController(Platform::Ref<MarwenTennisLoaderHierarchy> hierarchy,
                               Platform::Ref<MarwenTennisBallPackHierarchy> pack, bool isTarget,
                               float speed);
  ~MarwenTennisLoaderController() override;

  bool IsTarget() const noexcept { return isTarget_; }
  bool IsCompleted() const noexcept { return isCompleted_; }
  Platform::Vector3 Position() const { return _transform->Position(); }
  Platform::Vector3 StartPosition() const noexcept { return _startPosition; }
  std::int32_t BallsCount() const { return _pack->Target(); }
  Platform::Ref<Platform::Transform> TutorialHand() const { return _hierarchy->PackCenter; }
  const Platform::Ref<MarwenTennisLoaderHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const Platform::Ref<MarwenTennisBallPackHierarchy>& Pack() const noexcept { return _pack; }
  // Whether a pointer-up on the load button reaches the loader.
  bool IsArmed() const noexcept { return armed_.IsActive(); }
  Base::Event<MarwenTennisLoaderController&>& Selected() { return selected_; }
  Base::Event<MarwenTennisLoaderController&>& Loaded() { return loaded_; }

  void MoveOut(const Platform::Vector3& from);
  void MoveBack();
  void Hide();
  void LoadBalls();
  void ShowCannon();
  void LaunchBall(std::int32_t ballIndex, const Platform::Vector3& target, bool correct);

  // ---- IDraggableController: only the pointer-up of the load button ----
  // Not supported by a loader: they throw Base::NotImplementedException.
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void Arm();
  void Disarm();
  void MoveTo(const Platform::Vector3& target, float seconds, bool armAtEnd);

  Platform::Ref<MarwenTennisLoaderHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<MarwenTennisBallPackHierarchy> _pack;
  Platform::Vector3 _startPosition;
  float _speed;
  bool isTarget_;
  bool isCompleted_ = false;
  Base::Subscription armed_;
  Quarn::Disposable::DisposableToken<> _move;
  Base::Event<MarwenTennisLoaderController&> selected_, loaded_;
};

class MarwenTennisController final : public MarwenActivityController<MarwenTennisActivity> {
 public:
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float CompleteDelay = 3.0f;
  static constexpr float IdleDelay = 5.0f;
  static constexpr float RocketReturnSeconds = 0.5f;

  explicit MarwenTennisController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenTennisController() override;

  void StartTutorial(float delay);
  void HandleSelected(MarwenTennisLoaderController& loader);
  void HandleLoaded(MarwenTennisLoaderController& loader);

  const Platform::Ref<MarwenTennisHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  // In their shuffled order; the first is the target.
  const std::vector<std::shared_ptr<MarwenTennisLoaderController>>& Loaders() const noexcept {
    return _loaders;
  }
  const std::shared_ptr<MarwenClickTutorialHandController>& Tutorial() const noexcept {
    return _tutorial.Value();
  }
  // The loader the current hint points at; none without a hint.
  MarwenTennisLoaderController* HintedLoader() const noexcept {
    return _tutorial.Value() ? hinted_ : nullptr;
  }
  // Every number spoken for a shot, in order.
  const std::vector<std::int32_t>& SpokenNumbers() const noexcept { return spoken_; }

 protected:
  void OnInit() override;

 private:
  // False (logged) when the template cannot be played.
  bool BuildLoaders();
  void EndSet(MarwenTennisLoaderController& loader);
  void PlayPhrase(const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases);
  void SpeakNumber(std::int32_t number);
  // The description's Speed, or 1 (logged) when it is not above 0.
  float Tempo() const;

  Platform::Ref<Platform::GameObject> clone_;
  Platform::Ref<MarwenTennisHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenTennisLoaderController>> _loaders;
  Quarn::Disposable::DisposableToken<MarwenClickTutorialHandController> _tutorial;
  MarwenTennisLoaderController* hinted_ = nullptr;
  std::vector<std::int32_t> spoken_;
  float tempo_ = 1.0f;
};

class MarwenTennisActivityState final : public MarwenActivityStateBase<MarwenTennisActivity> {
 public:
  static constexpr std::string_view Name = "MarwenTennisActivityState";

  MarwenTennisActivityState(Platform::Ref<MarwenTennisActivity> description,
                            Core::LevelMarwenStateContext& levelContext);
  ~MarwenTennisActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenTennisController>& Controller() const noexcept { return _controller; }

 private:
  std::shared_ptr<MarwenTennisController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::Tennis
