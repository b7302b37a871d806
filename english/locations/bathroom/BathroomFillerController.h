#pragma once
// BathroomFillerController: every hand-held thing of the bathroom (sponge, towel, comb, paste,
// brush, cream, swab, scissors, spray, handkerchief). A press enlarges the tool and lifts it
// above the scene; a drag moves it with the finger and asks the owning activity, step by step,
// whether it works on something (Fill sets FillArgs::Used); the tool's animation asks at its
// action moments whether an action succeeded (Action sets SuccessAction); the release flies it
// home in min(distance, 0.5) s. How much is filled and when the work is done is the owner's.
//
// A press while the tool flies home turns that whole gesture into nothing (the return goes on).
// Checked set during a drag shows the check mark, and ends dragging, only once the tool is home.
// The sorting order is raised once per press and lowered once: on release for a tap or a
// non-draggable tool, on arrival home for a drag. Events come in this order on a tap of a
// draggable tool: PointerDown, Clicked, PointerUp; a non-draggable tool gives PointerDown,
// TryDragNotDraggable (once per drag attempt) and PointerUp.
//
// The scene objects belong to the activity's template; Dispose only kills the movement and the
// use sound's fade. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/bathroom/BathroomHierarchies.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Collider2D;
class GameObject;
class PointerEventData;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::Lib::Animation {
class AnimatorStateReactorHandler;
}

namespace Velmoor::App::Wordvale {

class BathroomHintController;
class BathroomLevelItemDescription;
class MainCamera;

class BathroomFillerController : public Base::IDisposable,
                                 public std::enable_shared_from_this<BathroomFillerController> {
 public:
  // One drag step's question to the owner.
  struct FillArgs {
    Platform::Vector2 Position;
    Platform::Color32 Color;
    bool Used = false;
    bool SuccessAction = false;
  };
  // How long the return home takes, at most (distance in world units taken as seconds).
  static constexpr float MaxReturnDuration = 0.5f;
  static constexpr int PressedSortingIncrement = 1000;

  // Make it with std::make_shared. `hintController` may be none: then a tap says nothing and the
  // tool leaves the inactivity hint alone.
  static std::shared_ptr<BathroomFillerController> Create(
      Platform::Ref<BathroomFillerHierarchy> hierarchy,
      std::shared_ptr<BathroomHintController> hintController);
  BathroomFillerController(Platform::Ref<BathroomFillerHierarchy> hierarchy,
                           std::shared_ptr<BathroomHintController> hintController);
  ~BathroomFillerController() override;
  BathroomFillerController(const BathroomFillerController&) = delete;
  BathroomFillerController& operator=(const BathroomFillerController&) = delete;

  Base::Event<> PointerDown, PointerUp, TryDragNotDraggable, Clicked, BeginDrag, EndDrag;
  Base::Event<FillArgs&> Fill, Action;

  bool Draggable() const noexcept { return _draggable; }
  void SetDraggable(bool value) noexcept { _draggable = value; }
  bool Checked() const noexcept { return _checked; }
  void SetChecked(bool value);
  // Shows the check mark exactly when Checked.
  void UpdateCheckMark();
  Platform::Vector2 Center() const;
  const Platform::Ref<BathroomFillerHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  // The pulse; -1 loops until the tool is touched. Ignored while the tool flies home (the
  // return's arrival must happen).
  void Highlight(int loops);
  void SetVisible(bool visible);
  void ModifySortingOrder(int increment);
  // True while the tool flies home.
  bool MovingBack() const noexcept { return _moveBack; }
  const Platform::Sequence& MoveSequence() const noexcept { return _moveSequence; }
  void Dispose() override;

 protected:
  // Subscribes the hierarchy's pointer and action moments; Create calls it once the object is
  // owned by a shared pointer.
  void Attach();

 private:
  void OnPointerDown(Platform::PointerEventData& data);
  void OnBeginDragEvent(Platform::PointerEventData& data);
  void OnDrag(Platform::PointerEventData& data);
  void OnEndDragEvent(Platform::PointerEventData& data);
  void OnPointerUp(Platform::PointerEventData& data);
  void OnActionMoment();
  void Arrive();
  void ResetScalePart(float scale);
  Platform::Vector3 ScreenToWorld(const Platform::Vector2& screen) const;

  Platform::Ref<BathroomFillerHierarchy> _hierarchy;
  std::shared_ptr<BathroomHintController> _hintController;
  Platform::Vector3 _savedFillCenterPosition;
  Platform::Vector3 _savedScaleCenterPosition;
  std::shared_ptr<MainCamera> _camera;
  float _maxVolume = 0.0f;
  bool _checked = false;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _spriteRenderers;
  Platform::Sequence _moveSequence;
  Platform::Tween _playUsedSoundTween;
  bool _feelBegin = false;
  bool _moveBack = false;
  bool _clickWhenMovingBack = false;
  std::optional<FillArgs> _lastFillArgs;
  Platform::Ref<Platform::Transform> _scaleCenterTransform;
  bool _draggable = true;
  std::vector<Base::Subscription> _subscriptions;
};

class BathroomMultiFillerController final : public BathroomFillerController {
 public:
  static std::shared_ptr<BathroomMultiFillerController> Create(
      Platform::Ref<BathroomMultiFillerHierarchy> hierarchy,
      std::shared_ptr<BathroomHintController> hintController);
  BathroomMultiFillerController(Platform::Ref<BathroomMultiFillerHierarchy> hierarchy,
                                std::shared_ptr<BathroomHintController> hintController);

  // The zone holds the tool point, else one of the secondary tip points (first hit wins).
  bool FillCenterInZone(const Platform::Ref<Platform::Collider2D>& zone) const;

 private:
  Platform::Ref<BathroomMultiFillerHierarchy> _multiHierarchy;
};

}  // namespace Velmoor::App::Wordvale
