#pragma once
// Count berries in mixer: two bowls of berries (2D rigid bodies) stand above a mixer whose label
// shows the target number; one bowl holds that many berries, the other another number. The child
// presses a bowl (its berries come loose), may drag towards its pouring side (100 screen pixels
// tilt it fully; a mirrored bowl pours the other way) and lets go: every release pours the bowl
// fully, in what is left of 1 s, and locks all bowls. Each frame in which the count of its
// berries below y 1 changes gives one fall sound; once all are in, the mixer blends (2.6 s) and
// drains. The right bowl completes the activity (ready at the juice, completed after 3.3 s of
// draining); the other costs a mistake, both bowls rise out of sight, get new berries drawn
// anew and come back, and the child pours again.
//
// A missing template or scene component fails the state's Start with an error naming it, so the
// level counts the activity as unsuccessful; a play field without two bowls, two berry kinds, a
// layout of Target berries and one of another count is logged and offers the pass button at once.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenRandomTemplateActivityState.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
class RichTextWorld;
class Rigidbody2D;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::Marwen::Core::Activities::CountBerriesInMixer {

class MarwenCountBerriesInMixerActivity final : public MarwenActivityDescription {
 public:
  MarwenCountBerriesInMixerActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  // One is chosen at random at each start.
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  std::int32_t Target = 0;
};

class MarwenCountBerriesInMixerSetHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountBerriesInMixerSetHierarchy() = default;

  // One berry each, at the bowl's position plus the item's local position.
  std::vector<Platform::Ref<Platform::Transform>> Items;
};

class MarwenCountBerriesInMixerBerryHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountBerriesInMixerBerryHierarchy() = default;

  Platform::Ref<Platform::Rigidbody2D> Rigidbody2D;  // NOLINT: the authored name
  std::int32_t LiquidColorIndex = 0;
  Platform::Color Color = Platform::Color::White();  // NOLINT: the authored name
};

class MarwenCountBerriesInMixerBowlHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountBerriesInMixerBowlHierarchy() = default;

  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Button;
  // Float "Tilt": 0 upright, 1 fully poured.
  Platform::Ref<Platform::Animator> Animator;  // NOLINT: the authored name
  Platform::Ref<Platform::AudioSource> TakeAudioSource;
};

class MarwenCountBerriesInMixerMixerHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountBerriesInMixerMixerHierarchy() = default;

  // Bool "Hint", int "Liquid_color", floats "Liquid_level" and "Liquid_opacity", triggers
  // "BlendRight", "BlendWrong", "Mixed".
  Platform::Ref<Platform::Animator> Animator;  // NOLINT: the authored name
  // Not used by the activity.
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Button;
  Platform::Ref<Platform::RichTextWorld> HintLabel;
  Platform::Ref<Platform::ParticleSystem> DropsParticleSystem;
  Platform::Ref<Platform::AudioSource> AudioSource;  // NOLINT: the authored name
  Platform::Ref<Platform::AudioClip> BerriesFallAudioClip;
  Platform::Ref<Platform::AudioClip> RightAudioClip;
  Platform::Ref<Platform::AudioClip> WrongAudioClip;
  Platform::Ref<Platform::AudioSource> WorksAudioSource;
};

class MarwenCountBerriesInMixerHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountBerriesInMixerHierarchy() = default;

  Platform::Ref<MarwenCountBerriesInMixerMixerHierarchy> Mixer;
  std::vector<Platform::Ref<MarwenCountBerriesInMixerBowlHierarchy>> Bowls;
  std::vector<Platform::Ref<MarwenCountBerriesInMixerSetHierarchy>> Sets;
  // Berry templates, each with a MarwenCountBerriesInMixerBerryHierarchy on its root.
  std::vector<Platform::Ref<Platform::GameObject>> Berries;
  Platform::Ref<Platform::GameObject> TutorialHand;
};

class MarwenCountBerriesInMixerBowlController;

struct BerriesFaultResult {
  bool Result = false;
  std::int32_t LiquidColorIndex = 0;
  Platform::Color DropsColor = Platform::Color::White();
  MarwenCountBerriesInMixerBowlController* Bowl = nullptr;
};

// One bowl: pressed, tilted by the drag, poured on release; its berries are tracked until all
// are in the mixer. Pointer positions are screen points.
class MarwenCountBerriesInMixerBowlController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::DraggableControllerBase {
 public:
  // Screen pixels of drag towards the pouring side that tilt the bowl fully.
  static constexpr float FullTiltPixels = 100.0f;
  static constexpr float PourSeconds = 1.0f;
  static constexpr float MoveSeconds = 2.0f;
  static constexpr float MoveDistance = 10.0f;
  // Berries at or below this height hide while the mixer blends.
  static constexpr float BottomY = -2.3f;
  static int Tilt();

  // One berry: the template's copy (owned), kinematic until the bowl is pressed.
  class BerryController final : public Quarn::Disposable::DisposableBase {
   public:
    // Below this world height a berry is in the mixer.
    static constexpr float MixerTopY = 1.0f;
    static constexpr float HideSeconds = 0.2f;

    BerryController(Platform::Ref<MarwenCountBerriesInMixerBerryHierarchy> hierarchy,
                    const Platform::Vector3& position);
    ~BerryController() override;

    bool InMixer() const;
    bool IsHiding() const noexcept { return _hideInProgress; }
    const Platform::Ref<MarwenCountBerriesInMixerBerryHierarchy>& Hierarchy() const noexcept {
      return _hierarchy;
    }
    const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }

    void AllowDrop();
    void Hide();

   private:
    Platform::Ref<MarwenCountBerriesInMixerBerryHierarchy> _hierarchy;
    Platform::Ref<Platform::Transform> _transform;
    bool _hideInProgress = false;
  };

  MarwenCountBerriesInMixerBowlController(
      Platform::Ref<MarwenCountBerriesInMixerBowlHierarchy> hierarchy,
      std::shared_ptr<Velmoor::App::EngineEventProxy> engineEvent);
  ~MarwenCountBerriesInMixerBowlController() override;

  Base::Event<bool> Tilted;
  Base::Event<> BerryFault;
  Base::Event<const BerriesFaultResult&> AllBerriesFault;

  // Assigns the bowl's handlers to its button (press, drag, release).
  void Subscribe();
  void AddBerries(const MarwenCountBerriesInMixerSetHierarchy& set,
                  const Platform::Ref<Platform::GameObject>& berryTemplate, bool isRight);
  // Clears every handler of the button: the bowl answers no pointer.
  void SetLocked();
  void StartTracking();
  Platform::Sequence MoveOut();
  Platform::Sequence MoveBack();
  void RemoveBerries();
  void HideBerriesNearBottom();
  void HideAllBerries();

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsTracking() const noexcept { return static_cast<bool>(_engineEventSubscription.Value()); }
  float TiltReached() const noexcept { return _tilt; }
  std::int32_t BerriesInMixer() const noexcept { return _berriesInMixer; }
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  Platform::Vector3 Position() const;
  const std::vector<std::shared_ptr<BerryController>>& Berries() const noexcept { return _berries; }
  const Platform::Ref<MarwenCountBerriesInMixerBowlHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  // ---- IDraggableController (screen points; begin drag and end drag come as drags) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void SetTilt(float value);
  void CheckBerries();
  // The bowl to `to` and each berry body by `shift`, in the physics step.
  Platform::Sequence Move(const Platform::Vector3& to, float shift);

  Platform::Ref<MarwenCountBerriesInMixerBowlHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Vector3 _startPosition;
  std::vector<std::shared_ptr<BerryController>> _berries;
  std::shared_ptr<Velmoor::App::EngineEventProxy> _engineEvent;
  Quarn::Disposable::DisposableToken<> _engineEventSubscription;
  Quarn::Disposable::DisposableToken<> _tiltTween;
  std::vector<Base::Subscription> _buttonHandlers;
  bool _isTarget = false;
  std::int32_t _liquidColorIndex = 0;
  Platform::Color _dropsColor = Platform::Color::White();
  float _dragX = 0.0f;
  float _tilt = 0.0f;
  bool _drag = false;
  std::int32_t _berriesInMixer = 0;
};

// The mixer: the target on its label, the blending and draining of the juice.
class MarwenCountBerriesInMixerMixerController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float OpacitySeconds = 0.1f;
  static constexpr int BlendSteps = 5;
  static constexpr float StepSeconds = 0.5f;
  static constexpr float RightDrainSeconds = 3.0f;
  static constexpr float WrongDrainSeconds = 1.0f;
  static constexpr float RightFadeSeconds = 0.3f;
  static constexpr float WrongFadeSeconds = 0.2f;
  static int Hint();
  static int LiquidColor();
  static int LiquidLevel();
  static int LiquidOpacity();
  static int Mixed();

  explicit MarwenCountBerriesInMixerMixerController(
      Platform::Ref<MarwenCountBerriesInMixerMixerHierarchy> hierarchy);
  ~MarwenCountBerriesInMixerMixerController() override;

  Base::Event<> JuiceReady;
  Base::Event<> AnimationCompleted;

  void ShowHint(std::int32_t number);
  void HideHint();
  void Start(const BerriesFaultResult& result);
  void AfterMixed(const BerriesFaultResult& result);
  void ChangeLevel(float value);
  void PlayBerryFault();

  const Platform::Ref<MarwenCountBerriesInMixerMixerHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

 private:
  void SetFloat(int id, float value);
  void PlayOneShot(const Platform::Ref<Platform::AudioClip>& clip);
  Platform::Tween Run(int id, float from, float to, float seconds);

  Platform::Ref<MarwenCountBerriesInMixerMixerHierarchy> _hierarchy;
};

class MarwenCountBerriesInMixerController final
    : public MarwenActivityController<MarwenCountBerriesInMixerActivity> {
 public:
  static constexpr const char* Name = "MarwenCountBerriesInMixerController";
  static constexpr float TutorialDelay = 2.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenCountBerriesInMixerController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenCountBerriesInMixerController() override;

  void CreateBowls();
  void CreateBerrySets();
  void PlayTutorial(float delay);
  void HandleBowlTilted(bool isRight);
  void HandleBerryFault();
  void HandleAllBerriesFault(const BerriesFaultResult& result);
  void HandleJuiceReady();
  void HandleAnimationCompleted();
  void MoveBowlBack();

  bool IsCompleted() const noexcept { return _completed; }
  const std::vector<std::shared_ptr<MarwenCountBerriesInMixerBowlController>>& Bowls()
      const noexcept {
    return _bowls;
  }
  const std::shared_ptr<MarwenCountBerriesInMixerMixerController>& Mixer() const noexcept {
    return _mixer;
  }
  const Platform::Ref<MarwenCountBerriesInMixerHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The tap hint showing or waiting, if any.
  const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

 protected:
  void OnInit() override;

 private:
  // Why this play field cannot be played for the description; empty when it can.
  std::string Unsupported() const;
  void PlayPhrase(bool right);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenCountBerriesInMixerHierarchy> _hierarchy;
  std::shared_ptr<Velmoor::App::EngineEventProxy> _engineEvent;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::shared_ptr<MarwenCountBerriesInMixerMixerController> _mixer;
  std::vector<std::shared_ptr<MarwenCountBerriesInMixerBowlController>> _bowls;
  bool _completed = false;
};

class MarwenCountBerriesInMixerState final
    : public MarwenRandomTemplateActivityState<MarwenCountBerriesInMixerActivity,
                                               MarwenCountBerriesInMixerController> {
 public:
  MarwenCountBerriesInMixerState(Platform::Ref<MarwenCountBerriesInMixerActivity> description,
                                 Core::LevelMarwenStateContext& levelContext);
  ~MarwenCountBerriesInMixerState() override;
};

}  // namespace Velmoor::Marwen::Core::Activities::CountBerriesInMixer
