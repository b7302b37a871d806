/*
 * Declares the parts of one sandbox round: authored data, scene components that only hold
 * references, controllers that hold the play state, and the state object that keeps the main
 * controller. Items and the scoop do not know the main controller; they raise events, and its
 * Handle methods take matching arguments. The main controller shares ownership of the items, while
 * the scoop and the drag parameters refer to them by raw pointer. Items therefore have to stay
 * alive as long as the scoop may still have them queued or current.
 */
#pragma once
// Find bucket in sandbox: sand mounds hide toy buckets and other objects. The child drags the
// scoop onto a mound or taps a mound (the scoop flies there by itself, mounds tapped meanwhile
// wait their turn); the scoop digs three times and what was buried comes out. A bucket jumps
// into the row of found buckets with its ordinal number above it (spoken), maybe setting an
// animal free; anything else fades away and is a mistake. The activity completes 3 s after the
// last bucket. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
#include "platform/engine/math/Vector3.h"

namespace Platform {
// Named here only as type arguments of Ref or event arguments, so forward declarations are enough
// for the header. A source that uses the members or registers the fields needs the full headers,
// as the registration source shows by including them.
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::FindBucketInSandbox {

// Authored data without behaviour. Prefabs are held as asset references, so a description names
// its prefabs without holding scene instances of them.
class MarwenFindBucketInSandboxActivity final : public MarwenActivityDescription {
 public:
  MarwenFindBucketInSandboxActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  // Entry k - 1 says k.
  std::vector<ClipReference> Numbers;
  std::int32_t Target = 0;
};

// References belonging to one buried object, with no logic of its own. The members are bound by
// the strings given at registration, not by their C++ names, so a member can be renamed as long as
// its registered string stays the same.
class MarwenFindBucketInSandboxItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindBucketInSandboxItemHierarchy() = default;

  Platform::Ref<Platform::Collider2D> Collider;
  Platform::Ref<Velmoor::Lib::Util::SimpleClickableBehaviour> ClickableBehaviour;
  Platform::Ref<Platform::Transform> Item;
  std::vector<Platform::Ref<Platform::Transform>> Sands;
  Platform::Ref<Platform::Transform> HintHand;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> SpriteRenderers;
  // The authored "Color": the number written above this bucket.
  Platform::Color NumberColor;
  Platform::Ref<Platform::Animator> LinkedAnimal;
};

class MarwenFindBucketInSandboxScoopHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindBucketInSandboxScoopHierarchy() = default;

  // The authored "Animator", "SimpleDraggableBehaviour".
  Platform::Ref<Platform::Animator> ScoopAnimator;
  Platform::Ref<Platform::ParticleSystem> Ps;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Draggable;
  Platform::Ref<Platform::Transform> HintHandPosition;
  Platform::Ref<Platform::AudioSource> TakeAudioSource;
};

// Root component of the activity's scene object; the mounds, the scoop, the hint hand and the
// sound sources are reached from here.
class MarwenFindBucketInSandboxHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindBucketInSandboxHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  std::vector<Platform::Ref<Platform::Transform>> PlacesInSandbox;
  Platform::Ref<MarwenFindBucketInSandboxScoopHierarchy> Scoop;
  // Buckets and Dummies have the same element type, so the component itself does not tell a right
  // answer from a wrong one. The item controller gets that as its target argument and reports it
  // through IsTarget.
  std::vector<Platform::Ref<MarwenFindBucketInSandboxItemHierarchy>> Buckets;
  std::vector<Platform::Ref<MarwenFindBucketInSandboxItemHierarchy>> Dummies;
  Platform::Ref<Platform::GameObject> NumberPrefab;
  std::vector<Platform::Ref<Platform::Transform>> AnimalPositions;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> BucketPlacedAudioClip;
};

// One mound: buried, queued, dug.
class MarwenFindBucketInSandboxItemController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::IPointerClickController {
 public:
  static constexpr float SandPerDig = 0.15f;
  static constexpr float BucketJumpSeconds = 0.5f;
  static constexpr float BucketTurnSeconds = 0.4f;
  static constexpr float FadeSeconds = 0.6f;

  // The end position comes in as a callback instead of a value, so it can be worked out late, when
  // it is known how many buckets were found before this one. GetFinalPlacePosition of the main
  // controller has the fitting signature.
  MarwenFindBucketInSandboxItemController(
      Platform::Ref<MarwenFindBucketInSandboxItemHierarchy> hierarchy,
      Platform::Ref<Platform::Transform> place, bool target,
      std::function<Platform::Vector3()> getFinalPlacePosition);
  ~MarwenFindBucketInSandboxItemController() override;

  void RemoveSand();
  void DigUp();
  // No more taps.
  void SetLocked();

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  const Platform::Vector3& FinalPlacePosition() const noexcept { return _finalPlacePosition; }
  std::string Name() const;
  Platform::Vector3 Position() const;
  Platform::Vector3 HintHandPosition() const;
  // Reads through _hierarchy without a null check, so the controller has to be built with an
  // existing component. The returned reference points into that component and is valid no longer
  // than it.
  const Platform::Color& Color() const noexcept { return _hierarchy->NumberColor; }
  const Platform::Ref<MarwenFindBucketInSandboxItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  // Both item events pass the controller itself, so a subscriber can ask for IsTarget, Color or
  // FinalPlacePosition directly and needs no search through the item list.
  Base::Event<MarwenFindBucketInSandboxItemController&> Clicked;
  Base::Event<MarwenFindBucketInSandboxItemController&> Completed;
  Base::Event<Platform::Vector3, Platform::Ref<Platform::Animator>> LinkedAnimalActivated;

  // ---- IPointerClickController (screen points) ----
  bool IsClickDisabled() const override { return _isClickDisabled; }
  // Stores the flag and nothing more: the click subscription is left in place, so clicks can be
  // switched on again by passing false.
  void SetIsClickDisabled(bool value) override { _isClickDisabled = value; }
  Base::Event<Platform::Vector3>& Click() override { return _click; }
  void OnHandlePointerClick(const Platform::Vector3& position) override;

 private:
  Platform::Ref<MarwenFindBucketInSandboxItemHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _place;
  bool _isTarget;
  bool _isCompleted = false;
  bool _isClickDisabled = false;
  std::function<Platform::Vector3()> _getFinalPlacePosition;
  // Kept as a member because the callback's answer may change when further buckets are found; the
  // accessor returns this stored value and does not ask again.
  Platform::Vector3 _finalPlacePosition;
  Base::Event<Platform::Vector3> _click;
  // Declared last, so it is destroyed first, before the event and the references that a click
  // handler may use.
  Base::Subscription _clickHandler;
};

// Travels through Dragging by mutable reference, so a subscriber such as HandleDrag can write its
// answer into UnderlineItem while the scoop supplies the pointer position. Null, the default,
// stands for no mound under the pointer.
struct MarwenFindBucketInSandboxScoopDragParams {
  Platform::Vector3 PointerPosition;
  MarwenFindBucketInSandboxItemController* UnderlineItem = nullptr;
};

// The scoop: dragged onto a mound or sent to tapped mounds, one after another.
class MarwenFindBucketInSandboxScoopController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::DraggableControllerBase {
 public:
  static constexpr float Speed = 0.5f;
  // Three digs with this pause each take 3 * 0.335 = 1.005 s, so a change to Digs or DigPause also
  // changes how long tapped mounds wait in the queue.
  static constexpr float DigPause = 0.335f;
  static constexpr int Digs = 3;
  // Unlike the constants above it has no value here: the definition belongs in a source file, so
  // it cannot be used in constant expressions.
  static const int Action;

  MarwenFindBucketInSandboxScoopController(
      Platform::Ref<MarwenFindBucketInSandboxScoopHierarchy> hierarchy,
      Platform::Ref<Platform::Camera> camera);
  ~MarwenFindBucketInSandboxScoopController() override;

  // Takes a reference, so there is no null case, but the queue stores the address: a temporary or
  // short-lived item must not be passed.
  void AddTarget(MarwenFindBucketInSandboxItemController& item);
  // Clears the queue; the scoop takes no more pointer input.
  void SetLocked();

  bool IsBusy() const noexcept { return _isBusy; }
  std::size_t Queued() const noexcept { return _targets.size(); }
  MarwenFindBucketInSandboxItemController* CurrentItem() const noexcept { return _currentItem; }
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  const Platform::Vector3& HintHandPosition() const noexcept { return _hintHandPosition; }
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }

  Base::Event<MarwenFindBucketInSandboxScoopDragParams&> Dragging;
  Base::Event<> Return;

  // ---- IDraggableController (world points) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  // Not supported: the begin of a drag is a move.
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  // Drag handlers of the scoop expect world points, whereas OnHandlePointerClick of an item
  // expects screen points. Raw pointer data must be converted here before it reaches the drag
  // handlers, and the two kinds of point must not be mixed.
  Platform::Vector3 ToWorld(const Platform::PointerEventData& data) const;
  void TryProcessTarget();
  void OnMoveCompleted();
  void SetAction(bool digging);

  Platform::Ref<MarwenFindBucketInSandboxScoopHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Vector3 _startPosition;
  Platform::Vector3 _hintHandPosition;
  // Not owned: the items live in _items of the main controller. Taking from the front and adding
  // at the back serves the mounds in the order in which they were tapped.
  std::deque<MarwenFindBucketInSandboxItemController*> _targets;
  MarwenFindBucketInSandboxItemController* _currentItem = nullptr;
  bool _isBusy = false;
  // A token instead of a plain entry in the disposables, so what it holds can be ended by itself
  // while the controller lives on.
  Quarn::Disposable::DisposableToken<> _moveBack;
  // Optional, because a default set of parameters, with no item, would look the same as a real
  // drag over empty sand.
  std::optional<MarwenFindBucketInSandboxScoopDragParams> _dragParams;
};

class MarwenFindBucketInSandboxController final
    : public MarwenActivityController<MarwenFindBucketInSandboxActivity> {
 public:
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float CompleteDelay = 3.0f;
  // Distance between neighbours in the row of found buckets: four buckets span three gaps, 3 *
  // 1.15 = 3.45 units.
  static constexpr float RowSpacing = 1.15f;
  static constexpr float RowY = -0.21f;
  static constexpr float NumberAbove = 2.0f;
  static constexpr float NumberFadeSeconds = 0.5f;
  static constexpr float AnimalFlightSeconds = 5.0f;
  static constexpr float AnimalGrowSeconds = 2.0f;
  static const int Fly;

  explicit MarwenFindBucketInSandboxController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenFindBucketInSandboxController() override;

  void PlayTutorial(float delay);
  // Takes no arguments, so the answer rests on the controller's own state. It has to be asked at
  // the moment a bucket needs its place, as an answer taken earlier may belong to another bucket.
  Platform::Vector3 GetFinalPlacePosition() const;
  bool IsAllCompleted() const;

  const std::vector<std::shared_ptr<MarwenFindBucketInSandboxItemController>>& Items()
      const noexcept {
    return _items;
  }
  const std::shared_ptr<MarwenFindBucketInSandboxScoopController>& Scoop() const noexcept {
    return _scoop;
  }
  const Platform::Ref<MarwenFindBucketInSandboxHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& Tutorial() const noexcept {
    return _tutorial.Value();
  }
  // The number labels shown, in order.
  const std::vector<Platform::Ref<Platform::GameObject>>& Numbers() const noexcept {
    return _numbers;
  }

 protected:
  void OnInit() override;

 private:
  std::string Unsupported() const;
  void CreateItems();
  void HandleDrag(MarwenFindBucketInSandboxScoopDragParams& params);
  void HandleItemCompleted(MarwenFindBucketInSandboxItemController& item);
  void HandleLinkedAnimalActivated(const Platform::Vector3& point,
                                   const Platform::Ref<Platform::Animator>& animal);
  // The ordinal counts from 1, while the clips in the description start at entry 0; n = 3
  // therefore matches entry 2.
  void ShowNumber(const MarwenFindBucketInSandboxItemController& item, int n);
  int DugBuckets() const;

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenFindBucketInSandboxHierarchy> _hierarchy;
  std::shared_ptr<MarwenFindBucketInSandboxScoopController> _scoop;
  // This ownership keeps the raw item pointers in the scoop's queue and in the drag parameters
  // valid, so items must not be removed from the list in the middle of play.
  std::vector<std::shared_ptr<MarwenFindBucketInSandboxItemController>> _items;
  std::vector<Platform::Ref<Platform::GameObject>> _numbers;
  Quarn::Disposable::DisposableToken<> _tutorial;
  int _activatedLinkedAnimals = 0;
};

class MarwenFindBucketInSandboxState final
    : public MarwenActivityStateBase<MarwenFindBucketInSandboxActivity> {
 public:
  // The registration source uses the same word with the full namespace in front of it, so a rename
  // has to be made in both places.
  static constexpr std::string_view Name = "MarwenFindBucketInSandboxState";

  MarwenFindBucketInSandboxState(Platform::Ref<MarwenFindBucketInSandboxActivity> description,
                                 Core::LevelMarwenStateContext& levelContext);
  ~MarwenFindBucketInSandboxState() override;

  void Start() override;

  const std::shared_ptr<MarwenFindBucketInSandboxController>& Controller() const noexcept {
    return _controller;
  }

 private:
  // Starts out empty, so Controller() can return a null pointer as long as no controller has been
  // made.
  std::shared_ptr<MarwenFindBucketInSandboxController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::FindBucketInSandbox
