/*
 * Recomputes the panel widths from the current rects in every Update, with no cached state, so a
 * resized parent is followed without any notification. Both panels are left untouched when the
 * parent has no rect transform.
 */
#include "framework/widgets/ui/LeftPanelFillAreaFitter.h"

#include "platform/engine/RectTransform.h"

namespace Velmoor::App::Components::UI {

namespace {
void SetWidth(Platform::RectTransform& rect, float width) {
  rect.SetSizeDelta({width, rect.SizeDelta().y});
}
}  // namespace

void LeftPanelFillAreaFitter::Update() {
  Platform::RectTransform* rect = OwnRect();
  const Platform::Ref<Platform::RectTransform> parent =
      Transform()->Parent().As<Platform::RectTransform>();
  if (rect == nullptr || !parent) return;
  const float height = rect->Rect().Height();
  const float parentWidth = parent->Rect().Width();
  // With MinWidth 300 and a height of 600, a parent 1000 wide gives 600, and one 800 wide gives
  // 500. At exactly 900 both branches give 600, so the width does not jump.
  SetWidth(*rect, parentWidth > height + MinWidth ? height : parentWidth - MinWidth);
}

void RightPanelMinSizedFitter::Update() {
  Platform::RectTransform* rect = OwnRect();
  const Platform::Ref<Platform::RectTransform> parent =
      Transform()->Parent().As<Platform::RectTransform>();
  if (rect == nullptr || !parent) return;
  const float rest = parent->Rect().Width() - parent->Rect().Height();
  // For a parent 800 wide and 600 high the rest is 200, so a MinWidth of 300 wins.
  SetWidth(*rect, MinWidth < rest ? rest : MinWidth);
}

void MaxWidthFitter::Awake() { _rectTransform = Transform().As<Platform::RectTransform>(); }

}  // namespace Velmoor::App::Components::UI
