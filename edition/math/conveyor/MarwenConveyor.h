#pragma once
// Conveyor: a jam machine. Fruits hang on a tree; the child taps them, a bee (the first for the
// left half of the tree, the second for the right) flies to each, colours it and the fruit drops
// onto the belt. The start button runs the belt: a gate lets one fruit at a time into the machine
// (the fruit let through moves from the physics layer "Cargo", which the gate holds back, to
// "Rails"), and the machine says each count, lighting green up to the target and red beyond.
// Fewer fruits than the target: the missing numbers are spoken one per second. The right count
// makes jam, a pot rides out and the activity completes; any other is one mistake, the fruit is
// thrown out and a new batch grows 4 s later. Fruits are real 2D bodies: the play field's geometry
// (entrance at x -5, belt below y -0.6) is part of the contract. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/IPointerClickController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class SurfaceEffector2D;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::Marwen::Core::Activities::Conveyor {

class MarwenConveyorActivity final : public MarwenActivityDescription {
 public:
  MarwenConveyorActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  std::int32_t Target = 0;
};

class MarwenConveyorItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenConveyorItemHierarchy() = default;

  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
  // Its transform is the fruit's centre.
  Platform::Ref<Platform::Rigidbody2D> Rigidbody2D;
};

// One fruit kind.
struct MarwenConveyorItemSet {
  Platform::Ref<MarwenConveyorItemHierarchy> Hierarchy;
  // The jar that rides out after a right batch.
  Platform::Ref<Platform::GameObject> Pot;
};

class MarwenConveyorBeeHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenConveyorBeeHierarchy() = default;

  // "Index" (int), "Paint" (bool).
  Platform::Ref<Platform::Animator> Animator;
  Platform::Color Color;
  Platform::Ref<Platform::AudioSource> FlyAudioSource;
  Platform::Ref<Platform::AudioSource> SprayAudioSource;
};

class MarwenConveyorHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenConveyorHierarchy() = default;

  // The machine: "Number" (int), "GateOpen", "Button", "Work" (bools), "Speed" (float),
  // "LampGreen", "LampRed" (triggers).
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Velmoor::Lib::Util::SimpleClickableBehaviour> StartButton;
  Platform::Ref<Platform::Transform> DoorTransform;
  Platform::Ref<Platform::SurfaceEffector2D> SurfaceEffector2D;
  // The first serves the left half of the tree, the second the right.
  std::vector<Platform::Ref<MarwenConveyorBeeHierarchy>> Bees;
  Platform::Ref<Platform::Transform> MiddleOfTree;
  std::vector<MarwenConveyorItemSet> Fruits;
  std::vector<Platform::Ref<Platform::Transform>> Positions;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::ParticleSystem> VomitedFx;
  // In front of the gate: a waiting fruit inside it may be let in.
  Platform::Ref<Platform::Collider2D> EnterZone;
  Platform::Ref<Platform::AudioSource> ConveyorWorksAudioSource;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> FruitFallAudioClip;
  Platform::Ref<Platform::AudioClip> MakeJamAudioClip;
  Platform::Ref<Platform::AudioClip> GarbageAudioClip;
  Platform::Ref<Platform::AudioClip> PressOnButtonAudioClip;
};

// The physics layers of the belt, from the project's layer table, whose collision matrix has the
// gate on "Cargo" hold back the fruits on "Cargo" and let one on "Rails" through (-1 without them).
struct MarwenConveyorLayers {
  static int Cargo();
  static int Rails();
};

// A fruit: grows in on its branch, takes one tap, hangs until coloured, then falls onto the belt
// and is watched every frame until it reaches the machine.
class MarwenConveyorItemController final : public Quarn::Disposable::DisposableBase,
                                           public Context::Activities::DraggableControllerBase {
 public:
  static constexpr float GrowSeconds = 0.5f;
  static constexpr float MaxGrowPause = 1.0f;
  static constexpr float PressedScale = 0.9f;
  static constexpr float ReleaseSeconds = 0.1f;
  static constexpr float HideSeconds = 0.1f;
  static constexpr float LandedBelowY = -0.6f;
  static constexpr float LandedVelocityY = -0.1f;
  static constexpr float MachineEntranceX = -5.0f;
  static constexpr const char* AllowedSuffix = "_AllowEnterInGate";

  MarwenConveyorItemController(Platform::Ref<Platform::GameObject> clone,
                               const Platform::Ref<Platform::Transform>& position);
  ~MarwenConveyorItemController() override;

  void Fill(const Platform::Color& colour);
  void Filled();
  void AllowEnterInGate();
  void Hide();
  void Lock();

  bool IsClicked = false;
  bool IsInMachine = false;
  bool IsGrown() const noexcept { return _grown; }
  bool IsDropped() const noexcept { return _dropped; }
  Platform::Vector3 Position() const;
  Platform::Ref<Platform::Transform> CenterTransform() const;
  const Platform::Ref<MarwenConveyorItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  Base::Event<MarwenConveyorItemController&> Clicked;
  Base::Event<MarwenConveyorItemController&> EnteredInMachine;
  Base::Event<> Dropped;

  // ---- IDraggableController (screen points) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  // Not used: a fruit takes taps only.
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void Listen();
  void CheckPosition();

  Platform::Ref<MarwenConveyorItemHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  std::shared_ptr<Velmoor::App::EngineEventProxy> _engineEvent;
  Quarn::Disposable::DisposableToken<> _positionChecker;
  Quarn::Disposable::DisposableToken<> _scale;
  Base::Subscription _down, _up;
  bool _grown = false;
  bool _dropped = false;
};

// A bee: colours the fruits of its half of the tree one after another, then flies home.
class MarwenConveyorBeeController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float FlySeconds = 0.5f;
  static constexpr float PaintSeconds = 1.0f;
  static const int Paint;
  static const int Index;

  MarwenConveyorBeeController(Platform::Ref<MarwenConveyorBeeHierarchy> hierarchy, int index);
  ~MarwenConveyorBeeController() override;

  void AddTarget(MarwenConveyorItemController& fruit);
  void TryFill();
  // The batch is being thrown away: no fruit of it is touched any more.
  void Forget();

  std::size_t Waiting() const noexcept { return _items.size(); }
  const Platform::Ref<Platform::Transform>& BeeTransform() const noexcept { return _transform; }
  Platform::Vector3 Home() const noexcept { return _startPosition; }

 private:
  Platform::Ref<MarwenConveyorBeeHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Vector3 _startPosition;
  // The fruits waiting for colour, the one being coloured at the head. The controller owns them
  // and empties this before letting them go (Forget).
  std::deque<MarwenConveyorItemController*> _items;
  Quarn::Disposable::DisposableToken<> _move;
};

class MarwenConveyorController final : public MarwenActivityController<MarwenConveyorActivity>,
                                       public Context::Activities::IPointerClickController {
 public:
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float PollSeconds = 0.1f;
  static constexpr float CountSeconds = 1.0f;
  static constexpr float WorkSeconds = 2.0f;
  static constexpr float DoorRise = 2.0f;
  static constexpr float DoorSeconds = 0.2f;
  static constexpr float PotX = -5.0f;
  static constexpr float PotRide = 6.0f;
  static constexpr float PotSeconds = 4.0f;
  static constexpr float BackwardsSpeed = -0.4f;
  static constexpr float BeltSpeed = -2.0f;
  static constexpr float VomitDelay = 0.5f;
  static constexpr float RestartDelay = 4.0f;
  static const int Number;
  static const int GateOpen;
  static const int Button;
  static const int Speed;
  static const int Work;
  static const int LampGreen;
  static const int LampRed;

  explicit MarwenConveyorController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenConveyorController() override;

  void StartTutorial(float delay);
  void SetConveyorSpeed(float speed);

  const Platform::Ref<MarwenConveyorHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  const std::vector<std::shared_ptr<MarwenConveyorBeeController>>& Bees() const noexcept {
    return _bees;
  }
  const std::vector<std::shared_ptr<MarwenConveyorItemController>>& Items() const noexcept {
    return _items;
  }
  int ClickedItems() const noexcept { return _clickedItems; }
  int EnteredItems() const noexcept { return _enteredItems; }
  int SelectedFruitIndex() const noexcept { return _selectedFruitIndex; }
  const std::shared_ptr<MarwenClickTutorialHandController>& TutorialHand() const noexcept {
    return _tutorialHand;
  }

  // ---- IPointerClickController (the start button) ----
  bool IsClickDisabled() const override { return _isClickDisabled; }
  void SetIsClickDisabled(bool value) override { _isClickDisabled = value; }
  Base::Event<Platform::Vector3>& Click() override { return _click; }
  void OnHandlePointerClick(const Platform::Vector3& position) override;

 protected:
  void OnInit() override;

 private:
  // Why the play field cannot be played; empty when it can.
  std::string Unsupported() const;
  void CreateBees();
  void CreateItems();
  void HandleItemClicked(MarwenConveyorItemController& fruit);
  void HandleDropped();
  void HandleEnteredInMachine(MarwenConveyorItemController& fruit);
  void AllowNearest();
  void DoWork();
  void Restart();
  void SpeakNumber(int number);
  void PlayOneShot(const Platform::Ref<Platform::AudioClip>& clip) const;

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenConveyorHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenConveyorBeeController>> _bees;
  std::vector<std::shared_ptr<MarwenConveyorItemController>> _items;
  int _clickedItems = 0;
  int _enteredItems = 0;
  int _selectedFruitIndex = 0;
  std::shared_ptr<MarwenClickTutorialHandController> _tutorialHand;
  bool _busy = false;
  bool _isClickDisabled = false;
  Platform::Vector3 _doorDown;
  Base::Event<Platform::Vector3> _click;
  Base::Subscription _startButton;
  // The batch's fruits, their events and timers, thrown away together at a restart.
  std::shared_ptr<Quarn::Disposable::DisposableBase> _batch;
  Quarn::Disposable::DisposableToken<> _allowNearest;
  Quarn::Disposable::DisposableToken<> _door;
};

class MarwenConveyorActivityState final : public MarwenActivityStateBase<MarwenConveyorActivity> {
 public:
  static constexpr std::string_view Name = "MarwenConveyorActivityState";

  MarwenConveyorActivityState(Platform::Ref<MarwenConveyorActivity> description,
                              Core::LevelMarwenStateContext& levelContext);
  ~MarwenConveyorActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenConveyorController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenConveyorController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::Conveyor
