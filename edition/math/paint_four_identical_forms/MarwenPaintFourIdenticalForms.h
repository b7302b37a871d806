#pragma once
// Paint four identical forms: sand moulds stand in groups, one form a group; the group whose
// Target equals the description's TargetCount is the target group. The child drops a sand
// painter on a mould, which fills up in the painter's colour; a mould outside the target group
// is a mistake and empties again. When every target mould is full the moulds are lifted off.
//
// A painter paints only where it is dropped (the finger's world point over a mould's FillZone):
// it flies to the mould, pours, and the mould fills in 0.2 s + (1 - level) s. Filling is sprite
// overlays and a fill level. A template that cannot be played (no root, group or mould
// hierarchy, no group of TargetCount with moulds, fewer mould templates than groups, a painter
// colour without its sand) is logged and offers the pass button at once. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/math/paint_objects/MarwenPaintObjects.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class Collider2D;
class ParticleSystem;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::PaintFourIdenticalForms {

// Reads EnvironmentPrefab, ObjectPrefabs and TargetCount of its base.
class MarwenPaint4IdenticalForms final : public PaintObjects::MarwenPaintObjectsActivity {
 public:
  MarwenPaint4IdenticalForms() = default;
};

class MarwenPaint4IdenticalFormsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  // The sand of one painter colour.
  struct FormFillData {
    std::int32_t ColorIndex = 0;
    Platform::Ref<Platform::Sprite> FillingSprite;
    Platform::Ref<Platform::Sprite> FullFillSprite;
  };

  MarwenPaint4IdenticalFormsItemHierarchy() = default;

  Platform::Ref<Platform::Transform> Form;
  Platform::Ref<Platform::Transform> PainterPosition;
  Platform::Ref<Platform::Collider2D> FillZone;
  Platform::Ref<Platform::SpriteRenderer> FillingSpriteRenderer;
  Platform::Ref<Platform::SpriteRenderer> FullFillSpriteRenderer;
  // Indexed by the painter's ColorIndex.
  std::vector<FormFillData> FormFill;
  // Local y of the filling sprite at fill level 0 and 1.
  float MinY = 0.0f;
  float MaxY = 0.0f;
};

class MarwenPaint4IdenticalFormsGroupHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaint4IdenticalFormsGroupHierarchy() = default;

  std::int32_t Target = 0;
  std::vector<Platform::Ref<Platform::Transform>> ItemPositions;
};

class MarwenPaint4IdenticalFormsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaint4IdenticalFormsHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  std::vector<Platform::Ref<MarwenPaint4IdenticalFormsGroupHierarchy>> Groups;
  // After a shuffle entry i serves group i.
  std::vector<Platform::Ref<Platform::GameObject>> ItemPrefabs;
  Platform::Ref<Platform::AudioSource> MoldTake;
};

class MarwenFormPainterHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFormPainterHierarchy() = default;

  std::int32_t ColorIndex = 0;
  Platform::Color Color = Platform::Color::White();
  Platform::Ref<Platform::ParticleSystem> Ps;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  // "Color" (int), "Drag" (bool), "SandPourOut" (trigger).
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::AudioSource> TakeSound;
};

class MarwenFormPainterController;

class MarwenPaint4IdenticalFormsItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float ChangeSeconds = 0.2f;
  static constexpr float EmptySeconds = 1.0f;
  static constexpr float LiftHeight = 10.0f;
  static constexpr float LiftSeconds = 2.0f;

  // The template made at (x, y, 5 + 0.01 y) of the position (owned): lower moulds lie nearer.
  MarwenPaint4IdenticalFormsItemController(const Platform::Ref<Platform::GameObject>& itemTemplate,
                                           const Platform::Vector3& position, bool isTarget);
  ~MarwenPaint4IdenticalFormsItemController() override;

  bool IsTarget() const noexcept { return isTarget_; }
  bool IsPainted() const noexcept { return isPainted_; }
  float FillLevel() const noexcept { return _fillLevel; }
  Platform::Vector3 Position() const;
  Platform::Vector3 PainterPosition() const;
  std::string Name() const;
  const Platform::Ref<MarwenPaint4IdenticalFormsItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  // The mould is full.
  Base::Event<MarwenPaint4IdenticalFormsItemController&> Painted;

  void Paint(const MarwenFormPainterController& painter);
  bool IsOver(const Platform::Vector3& point) const;
  void UpdateFillLevel(float value);
  // A new overlay of the sprite over the object's renderers, faded in; the old ones cleared.
  Platform::Sequence DoChangeColor(const Platform::Ref<Platform::GameObject>& object,
                                   const Platform::Ref<Platform::Sprite>& sprite);
  // Lifts the form off after the delay.
  void Open(float delay, const Platform::Ref<Platform::AudioSource>& sound);

 private:
  Platform::Ref<MarwenPaint4IdenticalFormsItemHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _repaint;
  float _fillLevel = 0.0f;
  int _sortingOrder = 0;
  bool isTarget_;
  bool isPainted_ = false;
};

class MarwenFormPainterController final : public Quarn::Disposable::DisposableBase,
                                          public Context::Activities::IDraggableController {
 public:
  using Item = MarwenPaint4IdenticalFormsItemController;

  // One gesture.
  struct FormPaintArgs {
    MarwenFormPainterController* Painter = nullptr;
    // The mould under the drop point; none over no mould.
    MarwenPaint4IdenticalFormsItemController* Item = nullptr;
    Platform::Vector3 Position;
  };

  static constexpr float DragScaleFactor = 1.1f;
  static constexpr float PourScaleFactor = 1.1f;
  static constexpr float FlySeconds = 0.3f;
  static constexpr float PourSeconds = 1.0f;
  static constexpr float ReturnSeconds = 0.5f;
  static constexpr int HeldOrder = 50;
  static constexpr int DroppedOrder = 10;
  static constexpr int CopyOrder = 100;

  // The animator's parameter ids.
  static const int Color1;
  static const int DragName;
  static const int SandPourOut;

  MarwenFormPainterController(Platform::Ref<MarwenFormPainterHierarchy> hierarchy,
                              Platform::Ref<Platform::Camera> camera);
  ~MarwenFormPainterController() override;

  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  Platform::Color Color() const { return _hierarchy->Color; }
  std::int32_t ColorIndex() const { return _hierarchy->ColorIndex; }
  bool IsLocked() const noexcept { return _locked; }
  const std::shared_ptr<FormPaintArgs>& Gesture() const noexcept { return _formPaintArgs; }
  const Platform::Ref<MarwenFormPainterHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

  Base::Event<FormPaintArgs&> Dropped, Flowed;

  // The painter can no longer be pressed or dragged.
  void Disable();
  // A ghost for the hint, held pose, without sand.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  static void DoFade(const Platform::Ref<Platform::GameObject>& copy, float value);

  // ---- IDraggableController ----
  bool IsDragDisabled() const override { return isDragDisabled_; }
  void SetIsDragDisabled(bool value) override { isDragDisabled_ = value; }
  Base::Event<Platform::Vector3>& PointerDown() override { return pointerDown_; }
  Base::Event<Platform::Vector3>& BeginDrag() override { return beginDrag_; }
  Base::Event<Platform::Vector3>& Drag() override { return drag_; }
  Base::Event<Platform::Vector3>& EndDrag() override { return endDrag_; }
  Base::Event<Platform::Vector3, bool>& PointerUp() override { return pointerUp_; }
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void MoveTo(const Platform::Vector3& screen);
  void CheckMove();
  void EmitAfterDrop();
  void SetSortingOrder(int order);
  void ClearHandlers();
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const;
  // Back home with the start scale; the painter is free again at its end.
  Platform::Sequence Return(Platform::Sequence sequence);

  Platform::Ref<MarwenFormPainterHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Vector3 _startPosition;
  Platform::Vector3 _startScale;
  Quarn::Disposable::DisposableToken<> _moveBack;
  Platform::Vector3 _lastPointerPosition;
  Platform::Vector3 _lastWordPosition;
  std::shared_ptr<FormPaintArgs> _formPaintArgs;
  bool _locked = false;
  bool isDragDisabled_ = false;
  Base::Event<Platform::Vector3> pointerDown_, beginDrag_, drag_, endDrag_;
  Base::Event<Platform::Vector3, bool> pointerUp_;
};

class MarwenPaint4IdenticalFormsController
    : public MarwenActivityController<MarwenPaint4IdenticalForms> {
 public:
  using Item = MarwenPaint4IdenticalFormsItemController;
  using Painter = MarwenFormPainterController;

  static constexpr const char* Name = "MarwenPaint4IdenticalFormsController";
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float MistakeTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float FirstOpen = 1.5f;
  static constexpr float OpenStep = 0.5f;
  static constexpr float CompleteDelay = 6.0f;

  // The activity object the state made (the state owns it).
  explicit MarwenPaint4IdenticalFormsController(Platform::Ref<Platform::GameObject> object);
  ~MarwenPaint4IdenticalFormsController() override;

  void StartTutorial(float delay);

  const Platform::Ref<MarwenPaint4IdenticalFormsHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // Group by group, within a group in position order.
  const std::vector<std::shared_ptr<Item>>& Items() const noexcept { return _items; }
  const std::vector<std::shared_ptr<Painter>>& Painters() const noexcept { return _painters; }
  // The hint showing or waiting; none without one.
  const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

 protected:
  void OnInit() override;

 private:
  // False (logged) when the template cannot be played.
  bool Playable() const;
  void CreateItems();
  void CreatePainters();
  Item* FindItem(const Platform::Vector3& point) const;
  void HandleItemPainted(Item& item);
  void PlayPhrase(bool right);
  void StartFinishAnimation();

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenPaint4IdenticalFormsHierarchy> _hierarchy;
  std::vector<std::shared_ptr<Item>> _items;
  std::vector<std::shared_ptr<Painter>> _painters;
  Quarn::Disposable::DisposableToken<> _tutorial;
  bool finished_ = false;
};

class MarwenPaint4IdenticalFormsActivityState final
    : public MarwenActivityStateBase<MarwenPaint4IdenticalForms> {
 public:
  MarwenPaint4IdenticalFormsActivityState(Platform::Ref<MarwenPaint4IdenticalForms> description,
                                          Core::LevelMarwenStateContext& levelContext);
  ~MarwenPaint4IdenticalFormsActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPaint4IdenticalFormsController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPaint4IdenticalFormsController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PaintFourIdenticalForms
