#pragma once
// One letter tile of the choose-letter activity: it shows its letter as sprite text, follows the
// finger that pressed it (keeping the offset at which it was grabbed) and tells its activity what
// happened: Taken on a press, Dropped on a release after a drag, Clicked on a release without
// one, Attached when an Attach flight has landed. It also carries the activity's motions: back to
// its start place (0.5 s), onto a spot (Attach: 0.7 of the time there while growing to 1.5, then
// back to 1), falling away for good after a wrong choice (MoveOut, 3 s), fading out (Hide) and a
// ghost copy for the drag hint (GetCopy, faded by DoFade).
//
// Draw order, over the order the tile had when its controller was made: +10 while held, +5 from
// the release until a move back or an attach ends, 0 at rest, -10 while falling away, +20 for a
// ghost. A press during a move back stops the tile where it is. SetLocked blocks new presses only:
// a drag under way goes on to its release. After MoveOut the tile takes no pointer at all.
// Pointer positions: the tile's PointerDown and Drag events carry world points (screen points
// through the camera at z 0; without a camera the screen point is used as it is), its PointerUp
// the screen point. Disposing the controller stops every motion. Main thread only.

#include <memory>
#include <string>

#include "base/Event.h"
#include "edition/kit/IDraggableController.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Camera;
class PointerEventData;
class RichTextWorld;
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::ChooseLetter {

// What a tile's template sets.
class MarwenDraggableLetterHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenDraggableLetterHierarchy() = default;

  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  Platform::Ref<Platform::RichTextWorld> Title;
  Platform::Ref<Platform::SpriteRenderer> Background;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
};

class MarwenDraggableLetterController final : public Quarn::Disposable::DisposableBase,
                                              public Context::Activities::DraggableControllerBase {
 public:
  static constexpr int HeldOrder = 10;
  static constexpr int ReleasedOrder = 5;
  static constexpr int FallingOrder = -10;
  static constexpr int CopyOrder = 20;
  static constexpr float MoveBackSeconds = 0.5f;
  static constexpr float HideSeconds = 0.5f;
  static constexpr float AttachScale = 1.5f;
  static constexpr float AttachFlightShare = 0.7f;
  static constexpr float ShakeSeconds = 1.0f;
  static constexpr float FallSeconds = 2.0f;
  static constexpr float FallDistance = 5.0f;

  // The hierarchy must carry all four of its parts (the activity checks them first).
  MarwenDraggableLetterController(Platform::Ref<MarwenDraggableLetterHierarchy> hierarchy,
                                  const std::string& letter, bool isTarget,
                                  Platform::Ref<Platform::Camera> camera);
  ~MarwenDraggableLetterController() override;

  Base::Event<MarwenDraggableLetterController&> Taken;
  Base::Event<MarwenDraggableLetterController&> Dropped;
  Base::Event<MarwenDraggableLetterController&> Clicked;
  Base::Event<MarwenDraggableLetterController&> Attached;

  bool IsTarget() const noexcept { return _isTarget; }
  const std::string& Letter() const noexcept { return _letter; }
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  // The x and y of the tile's world position now.
  Platform::Vector2 Position() const;
  const Platform::Ref<MarwenDraggableLetterHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  int SortingOrderBase() const noexcept { return _sortingOrderBase; }
  bool Locked() const noexcept { return _locked; }

  void SetLocked(bool locked) { _locked = locked; }
  void Hide();
  void MoveBack();
  // Lands on `position` `duration` seconds later, then raises Attached.
  void Attach(const Platform::Vector3& position, float duration);
  void MoveOut();
  // A clone of the tile without its pointer component; the caller owns it.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  // Background and title of a tile (or a copy) at alpha × 0.5.
  static void DoFade(const Platform::Ref<Platform::GameObject>& tile, float alpha);

  void HandlePointerDown(Platform::PointerEventData& data);
  void HandleDrag(Platform::PointerEventData& data);
  void HandlePointerUp(Platform::PointerEventData& data);
  void Subscribe();
  void UnSubscribe();

  // ---- IDraggableController ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  Platform::Vector3 ToWorld(const Platform::PointerEventData& data) const;
  void SetSortingOrder(int offset);

  Platform::Ref<MarwenDraggableLetterHierarchy> _hierarchy;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Ref<Platform::Transform> _transform;
  Quarn::Disposable::DisposableToken<> _moveBack;
  std::string _letter;
  bool _isTarget;
  Platform::Vector3 _startPosition;
  int _sortingOrderBase = 0;
  Platform::Vector3 _lastPointerPosition;
  bool _dragging = false;
  bool _locked = false;
};

}  // namespace Velmoor::Marwen::Core::Activities::ChooseLetter
