#pragma once
// Paint objects: copies of a target object and distractor objects stand at positions; coloured
// painters rain paint. The child drags a painter over an object: while the finger stays over the
// same object it rains, and at the first check more than 1 s after the finger came onto it the
// object takes the painter's colour. A drop on an object rains 0.5 s and paints it. A target is
// right, a distractor is a mistake (it flashes wrong and loses the colour). When every mandatory
// target is painted the painters fly off, the targets play "Finish" 0.4 s apart and the activity
// completes 2.5 s after the last. With AutoPaintCorrectGroup a painter that painted a mandatory
// target on a drop goes on by itself to the next unpainted one.
//
// What counts is the finger's world point (screen points at z 0 through the edition camera), not
// the painter's outline. A description whose placement cannot be built (MaxNotTargetSameItems
// below 1, distractor positions without a distractor template, no item templates) is logged and
// offers the pass button at once. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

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
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class Collider2D;
class ParticleSystem;
class SortingGroup;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::Marwen::Core::Activities::PaintObjects {

class MarwenPaintObjectsActivity : public MarwenActivityDescription {
 public:
  MarwenPaintObjectsActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  // One is chosen at random at each start.
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  std::int32_t TargetCount = 0;
  std::int32_t MaxNotTargetSameItems = 1;
};

class MarwenPaintObjectsItemHierarchy : public Platform::MonoBehaviour {
 public:
  MarwenPaintObjectsItemHierarchy() = default;

  // "Color" (int), "Right", "Wrong", "Finish" (triggers).
  Platform::Ref<Platform::Animator> Animator;
  // The centre of its bounds is the object's position.
  Platform::Ref<Platform::Collider2D> Collider;
  // The splash of a wrong paint.
  Platform::Ref<Platform::ParticleSystem> PS;
};

class MarwenPaintObjectsSecondaryItemHierarchy final : public MarwenPaintObjectsItemHierarchy {
 public:
  MarwenPaintObjectsSecondaryItemHierarchy() = default;

  // A target when it equals the description's TargetCount.
  std::int32_t Target = 0;
};

class MarwenObjectPainterHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenObjectPainterHierarchy() = default;

  std::int32_t ColorIndex = 0;
  Platform::Color Color = Platform::Color::White();
  Platform::Ref<Platform::ParticleSystem> Ps;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  Platform::Ref<Platform::AudioSource> RainAudioSource;
  Platform::Ref<Platform::AudioSource> TapAudioSource;
};

class MarwenPaintObjectsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaintObjectsHierarchy() = default;

  bool RandomizePositions = false;
  bool AutoPaintCorrectGroup = false;
  Platform::Ref<Platform::GameObject> TutorialHand;
  std::vector<Platform::Ref<Platform::Transform>> ItemPositions;
  // After a shuffle the first is the target template.
  std::vector<Platform::Ref<Platform::GameObject>> ItemPrefabs;
  Platform::InspectorEvent<> FinishAnimationStarted;
  bool IsSecondaryItemsMandatory = false;
  std::vector<Platform::Ref<MarwenPaintObjectsSecondaryItemHierarchy>> SecondaryItemHierarchies;
};

class MarwenObjectPainterController;

class MarwenPaintObjectsItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float ReactionSeconds = 0.5f;

  // A positioned object: the template made under the position (owned).
  MarwenPaintObjectsItemController(const Platform::Ref<Platform::GameObject>& objectTemplate,
                                   const Platform::Ref<Platform::Transform>& position,
                                   bool isTarget);
  // An object of the activity template itself (not owned).
  MarwenPaintObjectsItemController(Platform::Ref<MarwenPaintObjectsItemHierarchy> hierarchy,
                                   bool isTarget, bool isMandatory);
  ~MarwenPaintObjectsItemController() override;

  bool IsTarget() const noexcept { return isTarget_; }
  bool IsMandatory() const noexcept { return isMandatory_; }
  bool IsPainted() const noexcept { return isPainted_; }
  bool IsBusy() const noexcept { return isBusy_; }
  Platform::Vector3 Position() const;
  std::string Name() const;
  const Platform::Ref<MarwenPaintObjectsItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  Base::Event<MarwenPaintObjectsItemController&, MarwenObjectPainterController&> Painted;

  void Paint(MarwenObjectPainterController& painter);
  bool IsOver(const Platform::Vector3& point) const;
  void PlayFinishAnimation();

 private:
  void Stop();

  Platform::Ref<MarwenPaintObjectsItemHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _repaint;
  bool isTarget_;
  bool isMandatory_;
  bool isPainted_ = false;
  bool isBusy_ = false;
};

class MarwenObjectPainterController final : public Quarn::Disposable::DisposableBase,
                                            public Context::Activities::DraggableControllerBase {
 public:
  using Item = MarwenPaintObjectsItemController;

  // One gesture: every event of one drag carries the same record.
  struct MovedArgs {
    MarwenObjectPainterController* Painter = nullptr;
    Platform::Vector3 Position;
    Item* CurrentItem = nullptr;
    Item* PreviousItem = nullptr;
    // Game time when the point came onto CurrentItem.
    float Time = 0.0f;
    std::vector<Item*> PaintedItems;
    bool Dropped = false;
  };

  static constexpr float DragScaleFactor = 1.1f;
  static constexpr float HoverSeconds = 1.0f;
  static constexpr float DropRainSeconds = 0.5f;
  static constexpr float ReturnSeconds = 0.5f;
  static constexpr float TravelSeconds = 1.0f;
  static constexpr float FlySeconds = 0.7f;
  static constexpr float FlyDistance = 8.0f;
  static constexpr int HeldOrder = 10;
  static constexpr int DroppedOrder = 5;
  static constexpr int CopyOrder = 95;

  MarwenObjectPainterController(Platform::Ref<MarwenObjectPainterHierarchy> hierarchy,
                                Platform::Ref<Platform::Camera> camera,
                                std::shared_ptr<Velmoor::App::EngineEventProxy> engineEvent);
  ~MarwenObjectPainterController() override;

  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  Platform::Color Color() const;
  std::int32_t ColorIndex() const { return _hierarchy->ColorIndex; }
  bool IsLocked() const noexcept { return _locked; }
  bool IsRaining() const;
  const std::shared_ptr<MovedArgs>& Gesture() const noexcept { return _movedArgs; }
  const Platform::Ref<MarwenObjectPainterHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  Base::Event<> Pressed, Returned;
  Base::Event<MovedArgs&> Moved, Dropped, Flowed;

  void StartRain();
  void StopRain();
  void TryMove2AndPaint(Item& item);
  void LockAndFlyAway();
  // A half-transparent ghost for the hint, without rain.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  static void DoFade(const Platform::Ref<Platform::GameObject>& copy, float value);

  // ---- IDraggableController ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void MoveTo(const Platform::Vector3& screen, bool isDragEnd);
  void CheckMove(bool isDragEnd);
  void EmitAfterDrop();
  void SetSortingOrder(int order);
  void StopTracking();
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const;
  // Back home with the start scale; the painter is free again at its end.
  Platform::Sequence Return(Platform::Sequence sequence);

  Platform::Ref<MarwenObjectPainterHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Platform::Camera> _camera;
  std::shared_ptr<Velmoor::App::EngineEventProxy> _engineEvent;
  Platform::Vector3 _startPosition;
  Platform::Vector3 _startScale;
  Base::Subscription _trackingSubscribe;
  Quarn::Disposable::DisposableToken<> _moveBack;
  Platform::Vector3 _lastPointerPosition;
  Platform::Vector3 _lastWordPosition;
  std::shared_ptr<MovedArgs> _movedArgs;
  bool _locked = false;
};

class MarwenPaintObjectsController : public MarwenActivityController<MarwenPaintObjectsActivity> {
 public:
  using Item = MarwenPaintObjectsItemController;
  using Painter = MarwenObjectPainterController;

  static constexpr float TutorialDelay = 6.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float FinishStep = 0.4f;
  static constexpr float CompleteDelay = 2.5f;

  explicit MarwenPaintObjectsController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPaintObjectsController() override;

  bool IsAllTargetObjectsPainted() const;
  void StartTutorial(float delay);

  const Platform::Ref<MarwenPaintObjectsHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The positioned objects in position order, then the secondary ones.
  const std::vector<std::shared_ptr<Item>>& Items() const noexcept { return _items; }
  const std::vector<std::shared_ptr<Painter>>& Painters() const noexcept { return _painters; }
  // The hint showing or waiting; none without one.
  const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

 protected:
  void OnInit() override;

 private:
  // False (logged) when the description cannot place the objects on this template.
  bool Playable() const;
  void CreateItems();
  void CreateSecondaryItems();
  void CreatePainters();
  void AddItem(std::shared_ptr<Item> item);
  Item* FindItem(const Platform::Vector3& point) const;
  void SendOn(Painter& painter);
  void HandleItemPainted(Item& item, Painter& painter);
  void HandlePainterDropped(Painter::MovedArgs& args);
  void PlayFinishAnimation();

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenPaintObjectsHierarchy> _hierarchy;
  std::vector<std::shared_ptr<Item>> _items;
  std::vector<std::shared_ptr<Painter>> _painters;
  Quarn::Disposable::DisposableToken<> _tutorial;
  bool finished_ = false;
};

class MarwenPaintObjectsActivityState final
    : public MarwenActivityStateBase<MarwenPaintObjectsActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPaintObjectsActivityState";

  MarwenPaintObjectsActivityState(Platform::Ref<MarwenPaintObjectsActivity> description,
                                  Core::LevelMarwenStateContext& levelContext);
  ~MarwenPaintObjectsActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPaintObjectsController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPaintObjectsController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PaintObjects
