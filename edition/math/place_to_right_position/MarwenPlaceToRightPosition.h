#pragma once
// Place to right position: items standing in slots each stand for a number; as many places show
// the numbers of one set drawn from the description's Sets. The child drags every item onto the
// place of its number. The drop is judged by the item's own position, against the open places in
// their order: a right place takes the item (it travels there and settles), a wrong one counts a
// mistake, plays the item's error animation and sends it home, no place sends it home without a
// mistake. When the last item has settled the activity praises the child and completes 6 s
// later. The hint drags a ghost of an item to an open place, from the second mistake on always
// its own place.
//
// The controller is a base: OnPlaceInitialized, OnPlaceCompleted and OnPlayFinishAnimation are
// its extension points (the flower variant overrides all three). Pointer positions are screen
// points (z 0) turned into world points by the edition camera. Main thread only.
//
// A description without sets, or a set that the template cannot hold (more numbers than slots or
// places, a number without an item, a number twice), cannot be played: the controller logs it
// and offers the pass button at once.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class Collider2D;
class RichTextWorld;
class SortingGroup;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::PlaceToRightPosition {

class MarwenPlaceToRightPositionActivity : public MarwenActivityDescription {
 public:
  // The numbers of one run: one item and one place each.
  struct Set {
    std::vector<std::int32_t> Targets;
    bool operator==(const Set&) const = default;
  };

  MarwenPlaceToRightPositionActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  std::vector<Set> Sets;
};

class MarwenPlaceToRightPositionItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceToRightPositionItemHierarchy() = default;

  std::int32_t Target = 0;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  std::vector<Platform::Ref<Platform::Animator>> Animators;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  // How long the error animation plays before the item goes home.
  float ErrorAnimationDuration = 3.7f;
};

class MarwenPlaceToRightPositionPlaceHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceToRightPositionPlaceHierarchy() = default;

  Platform::Ref<Platform::Collider2D> Zone;
  Platform::Ref<Platform::RichTextWorld> Text;
  // Optional idle animation.
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::Transform> AnchorTransform;
  Platform::InspectorEvent<> OnComplete;
};

class MarwenPlaceToRightPositionHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceToRightPositionHierarchy() = default;

  std::vector<Platform::Ref<Platform::Transform>> Positions;
  std::vector<Platform::Ref<MarwenPlaceToRightPositionItemHierarchy>> Items;
  std::vector<Platform::Ref<MarwenPlaceToRightPositionPlaceHierarchy>> Places;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> TakeAudioClip;
  Platform::Ref<Platform::AudioClip> CorrectPlaceAudioClip;
  // May be empty: then nothing plays.
  Platform::Ref<Platform::AudioClip> IncorrectPlaceAudioClip;
};

class MarwenPlaceToRightPositionPlaceController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float MaxIdleOffset = 5.0f;

  MarwenPlaceToRightPositionPlaceController(
      Platform::Ref<MarwenPlaceToRightPositionPlaceHierarchy> hierarchy, std::int32_t target);
  ~MarwenPlaceToRightPositionPlaceController() override;

  std::int32_t Target() const noexcept { return target_; }
  bool IsCompleted() const noexcept { return isCompleted_; }
  Platform::Ref<Platform::Transform> RootTransform() const;
  // The place's own transform when the template names no anchor.
  Platform::Ref<Platform::Transform> AnchorTransform() const;
  // Whether the zone holds the point's x and y.
  bool ContainsPoint(const Platform::Vector3& point) const;
  void SetCompleted();

  Platform::Ref<MarwenPlaceToRightPositionPlaceHierarchy> Hierarchy;

 private:
  std::int32_t target_;
  bool isCompleted_ = false;
};

// Its entry positions are screen points; begin-drag and end-drag reach it as drags.
class MarwenPlaceToRightPositionItemController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::DraggableControllerBase {
 public:
  static constexpr int HeldOrder = 10;
  static constexpr int CopyOrder = 100;
  static constexpr float TravelSpeed = 3.0f;
  static constexpr float BackSeconds = 1.5f;
  static constexpr float FinalStep = 0.2f;
  static constexpr float GhostAlpha = 0.3f;
  static constexpr float MaxIdleOffset = 5.0f;

  MarwenPlaceToRightPositionItemController(
      Platform::Ref<MarwenPlaceToRightPositionItemHierarchy> hierarchy,
      Platform::Ref<Platform::Transform> slot, Platform::Ref<Platform::Camera> camera);
  ~MarwenPlaceToRightPositionItemController() override;

  bool IsCompleted() const noexcept { return isCompleted_; }
  bool IsDragging() const noexcept { return isDragging_; }
  std::int32_t Target() const { return _hierarchy->Target; }
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }
  const Platform::Ref<Platform::Transform>& Slot() const noexcept { return _slot; }
  Platform::Vector3 Position() const;
  int InitialSortingOrder() const noexcept { return initialOrder_; }
  const Platform::Ref<MarwenPlaceToRightPositionItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // Whether its pointer callbacks are set (the item can be grabbed).
  bool IsGrabbable() const noexcept { return grabbable_; }

  Base::Event<MarwenPlaceToRightPositionItemController&> Taken;
  Base::Event<MarwenPlaceToRightPositionItemController&, Platform::Vector3> Dropped;
  Base::Event<MarwenPlaceToRightPositionItemController&> Completed;

  void AssignToPlace(MarwenPlaceToRightPositionPlaceController& place, Base::Action<> callback);
  void ShowErrorAndMoveBack();
  // At 3 units a second when `time` is (about) 0.
  void DoMoveBack(float time);
  void PlayFinishAnimation(float delay);
  // A ghost of the item for the hint: no collider, drawn above the item.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  static void Fade(const Platform::Ref<Platform::GameObject>& object, float value);

  // ---- IDraggableController ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  // Throws Base::NotImplementedException.
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  // Throws Base::NotImplementedException.
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void SetPointerCallbacks();
  void ClearPointerCallbacks();
  void SetSortingOrder(int order);
  void SetMoving(bool moving);
  void Trigger(int id);
  void SettleIn(const Platform::Ref<Platform::Transform>& parent);
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const;
  // Position and rotation towards the target as it is at each update.
  Platform::Sequence MoveToTransform(Platform::Ref<Platform::Transform> target, float time);

  Platform::Ref<MarwenPlaceToRightPositionItemHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _slot;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Platform::Camera> _camera;
  int initialOrder_ = 0;
  Quarn::Disposable::DisposableToken<> _move;
  bool isDragging_ = false;
  bool isCompleted_ = false;
  bool grabbable_ = false;
  Platform::Vector3 lastPointer_;
};

class MarwenPlaceToRightPositionController
    : public MarwenActivityController<MarwenPlaceToRightPositionActivity> {
 public:
  using ItemController = MarwenPlaceToRightPositionItemController;
  using PlaceController = MarwenPlaceToRightPositionPlaceController;

  static constexpr float TutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 9.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float CompleteDelay = 6.0f;
  // From this many mistakes on the hint shows only an item's own place.
  static constexpr std::int32_t StrictHintMistakes = 2;

  explicit MarwenPlaceToRightPositionController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPlaceToRightPositionController() override;

  bool IsAllPlacesCompleted() const;
  void PlayTutorial(float delay);

  const Platform::Ref<MarwenPlaceToRightPositionHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::vector<std::shared_ptr<ItemController>>& Items() const noexcept { return _items; }
  // In creation order.
  const std::vector<std::shared_ptr<PlaceController>>& Places() const noexcept { return _places; }
  // The numbers of the run; empty when it could not start.
  const std::vector<std::int32_t>& Targets() const noexcept { return _targets; }
  // The hint showing now (none while a delay runs or without a hint).
  std::shared_ptr<MarwenDragTutorialController> Tutorial() const;
  // The item and the place the hint shows; none without a hint.
  const ItemController* HintedItem() const noexcept { return Tutorial() ? hintedItem_ : nullptr; }
  const PlaceController* HintedPlace() const noexcept {
    return Tutorial() ? hintedPlace_ : nullptr;
  }

 protected:
  void OnInit() override;
  virtual void OnPlaceInitialized(PlaceController& place) { (void)place; }
  virtual void OnPlaceCompleted(PlaceController& place) { (void)place; }
  // The items' "Final", 0.2 s apart in creation order.
  virtual void OnPlayFinishAnimation();

 private:
  // False (logged) when the set cannot be played on the template.
  bool Playable(const std::vector<std::int32_t>& targets);
  void CreateItems(const std::vector<std::int32_t>& targets);
  void CreatePlaces(const std::vector<std::int32_t>& targets);
  void HandleTaken(ItemController& item);
  void HandleDropped(ItemController& item);
  void HandleCompleted(ItemController& item);
  void PlayPhrase(bool right);

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenPlaceToRightPositionHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<ItemController>> _items;
  std::vector<std::shared_ptr<PlaceController>> _places;
  std::vector<std::int32_t> _targets;
  const ItemController* hintedItem_ = nullptr;
  const PlaceController* hintedPlace_ = nullptr;
};

class MarwenPlaceToRightPositionActivityState final
    : public MarwenActivityStateBase<MarwenPlaceToRightPositionActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPlaceToRightPositionActivityState";

  MarwenPlaceToRightPositionActivityState(
      Platform::Ref<MarwenPlaceToRightPositionActivity> description,
      Core::LevelMarwenStateContext& levelContext);
  ~MarwenPlaceToRightPositionActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPlaceToRightPositionController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPlaceToRightPositionController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PlaceToRightPosition
