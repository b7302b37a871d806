#pragma once
// DrawingLevelPencilController: one pencil of the panel. A pointer-up on it selects it unless
// the pencil is locked or the pointer was dragging (a tap that ends a drag selects nothing);
// drags on it pass on to the panel, so that a drag starting on a pencil scrolls the panel. Move
// slides the selected pencil out (with a pulse and its select sound) and the others back.

#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/engine/scene/DrawingPencil.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class DrawingLevelPencilHierarchy;

class DrawingLevelPencilController final : public Base::IDisposable {
 public:
  static constexpr float MoveDuration = 0.4f;
  static constexpr float SelectedOffsetX = -0.4f;

  DrawingLevelPencilController(Platform::Ref<DrawingLevelPencilHierarchy> hierarchy,
                               Velmoor::Wordvale::Drawing::DrawingPencil pencil);
  ~DrawingLevelPencilController() override;

  Base::Event<DrawingLevelPencilController&>& ColorSelected() noexcept { return colorSelected_; }
  Base::Event<Platform::PointerEventData&>& BeginDrag() noexcept { return beginDrag_; }
  Base::Event<Platform::PointerEventData&>& Drag() noexcept { return drag_; }
  Base::Event<Platform::PointerEventData&>& EndDrag() noexcept { return endDrag_; }

  const Velmoor::Wordvale::Drawing::DrawingPencil& Pencil() const noexcept { return _pencil; }
  const Platform::Ref<DrawingLevelPencilHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // World position; saves the inner root's local position and scale as the resting ones.
  void SetPosition(const Platform::Vector3& position);
  float GetPositionY() const;
  void SetPositionY(float y);
  Platform::Sequence Move(bool enabled);
  void SetLocked(bool locked) noexcept { _locked = locked; }
  void HandleClicked(Platform::PointerEventData& eventData);
  void Dispose() override;

 private:
  Platform::Ref<DrawingLevelPencilHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Velmoor::Wordvale::Drawing::DrawingPencil _pencil;
  Platform::Ref<Platform::AudioClip> _selectClip;
  Platform::Vector3 _savedPosition;
  Platform::Vector3 _savedScale = Platform::Vector3::One();
  bool _locked = false;
  std::vector<Base::Subscription> subscriptions_;
  Base::Event<DrawingLevelPencilController&> colorSelected_;
  Base::Event<Platform::PointerEventData&> beginDrag_, drag_, endDrag_;
};

}  // namespace Velmoor::App::Wordvale
