/*
 * Declares the data, scene components and controllers of the activity, from authored description
 * down to single cube. The state holds the activity controller, which is built from an object
 * template and in turn holds the cubes and the glass through shared pointers. Signals travel
 * upwards as events: the glass raises ShakeFinished and a cube raises Selected with itself as
 * argument, and the activity controller has a handler of matching signature for both. Running
 * effects sit in DisposableToken members, and several public queries simply ask whether such a
 * token holds a value. Pointer handlers take screen points, so the glass also needs the camera.
 */
#pragma once
// Find numbers cubes: a glass full of number cubes (2D rigid bodies). The child swings the glass
// by dragging left and right over it; after more than ten swings (or by itself after 10 s
// untouched) the glass tips the cubes out, each floats to a slot of its own, and the child taps
// every cube showing the target number. Other cubes glow in the wrong colour when tapped but
// count no mistake; after the last target cube the others shrink away and the activity completes
// 3 s later. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/IPointerClickController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class RigidBody2DFollower;
}

namespace Velmoor::Marwen::Core::Activities::FindNumbersCubes {

// Plain authored data. The three numbers default to 0, and 0 is no playable target: number n is
// shown by sprite entry n - 1, so 5 reads entry 4 while 0 would ask for entry -1.
class MarwenFindNumbersCubesActivity final : public MarwenActivityDescription {
 public:
  MarwenFindNumbersCubesActivity() = default;

  ClipReference FindNumberConversation;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  std::int32_t TargetNumber = 0;
  std::int32_t MaxNumber = 0;
  std::int32_t TargetCount = 0;
};

// Carries the references wired up on one cube and has no logic of its own; the behaviour is in
// MarwenFindNumbersCubesItemController, which receives this component in its constructor.
class MarwenFindNumbersCubesItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindNumbersCubesItemHierarchy() = default;

  // The authored "SpriteRenderer": the cube's face.
  Platform::Ref<Platform::SpriteRenderer> Face;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Button;
  Platform::Ref<Platform::GameObject> ButtonGameObject;
  Platform::Ref<Platform::Rigidbody2D> Central;
  Platform::Ref<Platform::SpriteRenderer> GlowSpriteRenderer;
  // The two colours belong to the single cube, not to the activity, so a change of palette has to
  // be made on each cube's component.
  Platform::Color CorrectGlowColor;
  Platform::Color NotCorrectGlowColor;
};

// Scene-wide references for the glass, the cubes and the sounds. Like the cube component it is
// data only, and a reference left unassigned stays empty until some code checks it.
class MarwenFindNumbersCubesHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindNumbersCubesHierarchy() = default;

  // Entry n - 1 shows the number n.
  std::vector<Platform::Ref<Platform::Sprite>> Sprites;
  std::vector<Platform::Ref<MarwenFindNumbersCubesItemHierarchy>> Items;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::GameObject> DragTutorialHand;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> ShakeZone;
  Platform::Ref<Platform::Animator> GlassAnimator;
  std::vector<Platform::Ref<Velmoor::App::RigidBody2DFollower>> GlassFollowers;
  // A cube has a slot of its own, so this list must be at least as long as the number of cubes in
  // play: 8 cubes need 8 entries or more.
  std::vector<Platform::Ref<Platform::Transform>> Slots;
  Platform::Ref<Platform::AudioSource> CubeSound;
  std::vector<Platform::Ref<Platform::AudioClip>> CubeShortSounds;
  Platform::Ref<Platform::AudioClip> CubeSpringSound;
  Platform::Ref<Platform::AudioClip> CubesDrop;
  Platform::Ref<Platform::AudioClip> CubeClickSound;
};

// One cube: rattling in the glass, then pulled to its slot, tapped once.
class MarwenFindNumbersCubesItemController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::IPointerClickController {
 public:
  static constexpr float EnabledScale = 0.8f;
  static constexpr float ScaleSeconds = 0.5f;
  static constexpr float HideSeconds = 1.0f;
  static constexpr float GlowSeconds = 0.7f;

  // The target flag and the slot are settled here and have no public setter, so what a cube counts
  // as and where it goes must be known before it is built.
  MarwenFindNumbersCubesItemController(Platform::Ref<MarwenFindNumbersCubesItemHierarchy> hierarchy,
                                       Platform::Ref<Platform::Sprite> sprite, bool target,
                                       Platform::Vector2 slotPosition,
                                       Platform::Ref<Platform::AudioSource> cubeAudioSource,
                                       std::vector<Platform::Ref<Platform::AudioClip>> shortSounds);
  ~MarwenFindNumbersCubesItemController() override;

  void SetEnabled();
  void EnableGlow();
  void Hide();

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsActive() const noexcept { return _isActive; }
  // Hands out the Transform, not a point: a caller that keeps it sees the cube move.
  // SlotPosition() is the fixed destination as plain coordinates.
  Platform::Ref<Platform::Transform> Position() const;
  Platform::Vector2 SlotPosition() const noexcept { return _slotPosition; }
  // The reference points into this controller and is valid only as long as the controller lives;
  // copy the Ref to keep it longer.
  const Platform::Ref<MarwenFindNumbersCubesItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The contact check still runs (the cube is in the glass).
  bool IsRattling() const noexcept { return static_cast<bool>(_collisions.Value()); }

  // Passes the cube itself, so a single handler can serve the whole set and still tell which one
  // was tapped.
  Base::Event<MarwenFindNumbersCubesItemController&> Selected;

  // ---- IPointerClickController (screen points) ----
  bool IsClickDisabled() const override { return _isClickDisabled; }
  // Only stores the flag. Nothing is raised or unsubscribed, so whoever delivers clicks has to ask
  // IsClickDisabled() at that moment.
  void SetIsClickDisabled(bool value) override { _isClickDisabled = value; }
  Base::Event<Platform::Vector3>& Click() override { return _click; }
  void OnHandlePointerClick(const Platform::Vector3& position) override;

 private:
  void CheckContacts();

  Platform::Ref<MarwenFindNumbersCubesItemHierarchy> _hierarchy;
  bool _isTarget;
  bool _isActive = false;
  bool _isClickDisabled = false;
  Platform::Vector2 _slotPosition;
  Quarn::Disposable::DisposableToken<> _scaleTween;
  // IsRattling() is true exactly while this token holds a value, so clearing it also changes what
  // callers are told about the cube being in the glass.
  Quarn::Disposable::DisposableToken<> _collisions;
  Platform::Ref<Platform::AudioSource> _cubeAudioSource;
  std::vector<Platform::Ref<Platform::AudioClip>> _cubeShortSounds;
  int _contacts = 0;
  Base::Event<Platform::Vector3> _click;
  // Members are destroyed in reverse order of declaration, so this subscription goes before _click
  // does. Keep it below the event when adding fields.
  Base::Subscription _clickHandler;
};

// The glass and its touch area: swings follow the pointer, enough of them pour the cubes out.
class GlassShakerController final : public Quarn::Disposable::DisposableBase,
                                    public Context::Activities::DraggableControllerBase,
                                    public Context::Activities::IPointerClickController {
 public:
  static constexpr float SwingSeconds = 0.05f;
  static constexpr float AutoShakeDelay = 10.0f;
  static constexpr float ShakeSeconds = 2.0f;
  static constexpr int PourAfterSignChanges = 10;
  static constexpr float AnimatorStep = 0.001f;
  static constexpr float HintRepeatDelay = 0.5f;
  // Unlike the constants above, these three have no value here: each needs one definition in a
  // source file, and code that sees only this header can't use them as case labels or other
  // constant expressions.
  static const int Position;
  static const int Shake;
  static const int Out;

  // The camera is passed in because the pointer handlers receive screen points, while the glass
  // and its followers live in the world.
  GlassShakerController(
      Platform::Ref<Platform::Animator> glassAnimator,
      Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> shakerZone,
      Platform::Ref<Platform::GameObject> dragTutorialHandPrefab,
      std::vector<Platform::Ref<Velmoor::App::RigidBody2DFollower>> glassFollowers,
      Platform::Ref<Platform::AudioSource> audioSource,
      std::vector<Platform::Ref<Platform::AudioClip>> shortSounds,
      Platform::Ref<Platform::Camera> camera);
  ~GlassShakerController() override;

  void StartTutorial(float delay);
  void ScheduleAutoShake(float delay);

  float SwingPosition() const noexcept { return _position; }
  int Counter() const noexcept { return _counter; }
  bool IsPoured() const noexcept { return _poured; }
  // Like IsAutoShakePending() below, this reads the token directly; there is no separate flag that
  // could drift away from the real state.
  bool HasTutorial() const noexcept { return static_cast<bool>(_tutorial.Value()); }
  bool IsAutoShakePending() const noexcept { return static_cast<bool>(_autoShake.Value()); }

  // Carries no arguments; a listener that needs details can read IsPoured() or Counter() from the
  // controller.
  Base::Event<> ShakeFinished;

  // ---- IDraggableController (screen points) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  // Not supported: both phases of a drag come through OnHandleDrag.
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

  // ---- IPointerClickController ----
  bool IsClickDisabled() const override { return _isClickDisabled; }
  void SetIsClickDisabled(bool value) override { _isClickDisabled = value; }
  Base::Event<Platform::Vector3>& Click() override { return _click; }
  void OnHandlePointerClick(const Platform::Vector3& position) override;

 private:
  // Needs _camera, so the camera has to outlast any pointer handling that converts points.
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const;
  void Swing(const Platform::Vector3& screen);
  void StartMoveTo(float target);
  void HandleUpdatePosition(float value);
  void StartAutoShake();
  void FinishShake();
  void PlayShortSound();

  Platform::Ref<Platform::Animator> _glassAnimator;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _shakerZone;
  Platform::Ref<Platform::GameObject> _dragTutorialHandPrefab;
  std::vector<Platform::Ref<Velmoor::App::RigidBody2DFollower>> _glassFollowers;
  Platform::Ref<Platform::AudioSource> _audioSource;
  std::vector<Platform::Ref<Platform::AudioClip>> _shortSounds;
  Platform::Ref<Platform::Camera> _camera;
  float _position = 0.0f;
  int _counter = 0;
  Platform::Vector3 _pointerDownPosition;
  // Starts at 1 instead of 0, so there is a direction to compare with even before the first swing.
  float _lastSign = 1.0f;
  bool _poured = false;
  bool _isClickDisabled = false;
  // The three tokens are separate so that the running swing, the hint and the pending automatic
  // shake can be ended independently of one another.
  Quarn::Disposable::DisposableToken<> _positionChanger;
  Quarn::Disposable::DisposableToken<> _tutorial;
  Quarn::Disposable::DisposableToken<> _autoShake;
  Base::Event<Platform::Vector3> _click;
};

class MarwenFindNumbersCubesController final
    : public MarwenActivityController<MarwenFindNumbersCubesActivity> {
 public:
  static constexpr float ShakerDelay = 2.0f;
  static constexpr float SpringDelay = 2.0f;
  static constexpr float CompleteDelay = 3.0f;

  // The description is not a parameter, so work that depends on TargetNumber or the other authored
  // values has no place here; OnInit() is the hook for it.
  explicit MarwenFindNumbersCubesController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenFindNumbersCubesController() override;

  void StartTutorial(float delay);

  // The const protects the list, not the cubes: a caller can't add or remove entries but can still
  // call changing methods such as Hide() through the pointers.
  const std::vector<std::shared_ptr<MarwenFindNumbersCubesItemController>>& Items() const noexcept {
    return _items;
  }
  const std::shared_ptr<GlassShakerController>& Shaker() const noexcept {
    return _shakerController;
  }
  const Platform::Ref<MarwenFindNumbersCubesHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The tap hint showing or waiting, if any.
  const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

 protected:
  void OnInit() override;

 private:
  // Why the description and template cannot be played; empty when they can.
  std::string Unsupported() const;
  void EnableDragZone();
  void HandleShakeFinished();
  void HandleSelected(MarwenFindNumbersCubesItemController& cube);
  void HideNotTargetAndActive();
  void PlayFinishAndComplete();
  void PlayOneShot(const Platform::Ref<Platform::AudioClip>& clip) const;

  // Declared before the other members, so on destruction this reference is released last, after
  // the shaker, the hint and the cubes.
  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenFindNumbersCubesHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenFindNumbersCubesItemController>> _items;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::shared_ptr<GlassShakerController> _shakerController;
};

class MarwenFindNumbersCubesActivityState final
    : public MarwenActivityStateBase<MarwenFindNumbersCubesActivity> {
 public:
  // The same text ends the full name under which MarwenFindNumbersCubesTypes.cpp registers this
  // state; keep the two in step when renaming.
  static constexpr std::string_view Name = "MarwenFindNumbersCubesActivityState";

  MarwenFindNumbersCubesActivityState(Platform::Ref<MarwenFindNumbersCubesActivity> description,
                                      Core::LevelMarwenStateContext& levelContext);
  ~MarwenFindNumbersCubesActivityState() override;

  void Start() override;

  // May be null: the shared pointer starts out empty and this accessor doesn't check it.
  const std::shared_ptr<MarwenFindNumbersCubesController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenFindNumbersCubesController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::FindNumbersCubes
