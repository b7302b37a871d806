#pragma once
// PencilPanelSlider: the drawing page's vertical pencil panel. Each pencil set is a column of
// pencils 1.05 world units apart centred on y = 0, each set one view height H below the last;
// the panel snaps to H × set index. The slide buttons step the index; a drag whose squared
// length passes 0.05 × H steps it by one in the drag's direction (up, or none, shows the next
// set), a shorter one snaps back. The panel wraps endlessly: a pencil that leaves the sets' span
// re-enters at the other end. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/engine/scene/DrawingPencil.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Wordvale {

class DrawingLevelPencilController;
class DrawingPencilPanelHierarchy;
class MainCamera;

class PencilPanelSlider final : public Base::IDisposable {
 public:
  static constexpr float PencilSpacing = 1.05f;
  static constexpr float MoveSpeed = 10.0f;
  static constexpr float DragThresholdRatio = 0.05f;
  using PencilSets =
      std::vector<Platform::Ref<Velmoor::Wordvale::Drawing::DrawingPencilSetDescription>>;

  PencilPanelSlider(const PencilSets& pencilSets,
                    Platform::Ref<DrawingPencilPanelHierarchy> hierarchy,
                    std::shared_ptr<MainCamera> mainCamera);
  ~PencilPanelSlider() override;

  Base::Event<DrawingLevelPencilController&>& ColorSelected() noexcept { return colorSelected_; }
  const std::vector<std::shared_ptr<DrawingLevelPencilController>>& Pencils() const noexcept {
    return _pencils;
  }
  std::int32_t SetIndex() const noexcept { return _setIndex; }

  void BeginDrag(Platform::PointerEventData& eventData);
  void Drag(Platform::PointerEventData& eventData);
  void EndDrag(Platform::PointerEventData& eventData);
  void HandleSlideUpButtonPointerUp();
  void HandleSlideDownButtonPointerUp();
  void ArrangePencils();
  void DoMoveToPosition();
  void Dispose() override;

 private:
  void CreatePencils(const PencilSets& pencilSets);
  Platform::Vector3 WorldPoint(const Platform::Vector2& screen) const;
  float ViewHeight() const;

  std::vector<std::shared_ptr<DrawingLevelPencilController>> _pencils;
  std::shared_ptr<MainCamera> _mainCamera;
  Platform::Ref<DrawingPencilPanelHierarchy> _hierarchy;
  int _setCount = 0;
  Platform::Vector3 _beginDragOffset;
  std::int32_t _setIndex = 0;
  Platform::Tween _moveTween;
  std::vector<Base::Subscription> subscriptions_;
  Base::Event<DrawingLevelPencilController&> colorSelected_;
};

}  // namespace Velmoor::App::Wordvale
