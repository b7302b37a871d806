/*
 * Compares the two widths each frame and rewrites the layout when the answer changes, with _mode2
 * remembering which alignment was applied last. Between changes the rect is left alone.
 */
#include "framework/widgets/ui/AlignmentSwitcher.h"

#include "platform/engine/RectTransform.h"

namespace Velmoor::App::Components::UI {

using Quarn::Engine::RectTransformUtil;

void AlignmentSwitcher::Awake() {
  _rectTransform = Transform().As<Platform::RectTransform>();
  _parentTransform = Transform()->Parent().As<Platform::RectTransform>();
}

void AlignmentSwitcher::Update() {
  if (!_rectTransform || !_parentTransform) return;
  const bool wider = _parentTransform->Rect().Width() > _rectTransform->Rect().Width();
  // With a rect 800 wide, a parent of 1000 selects alignment 2 once; a parent of exactly 800
  // counts as not wider and returns to alignment 1.
  if (wider && !_mode2) {
    _mode2 = true;
    Apply(Pivot2, Anchor2, AnchorOffset2, AnchoredPosition2);
  } else if (!wider && _mode2) {
    _mode2 = false;
    Apply(Pivot1, Anchor1, {-AnchorOffset1.x, AnchorOffset1.y}, AnchoredPosition1);
  }
}

void AlignmentSwitcher::Apply(const Platform::Vector2& pivot, AnchorPresets anchor,
                              const Platform::Vector2& offset,
                              const Platform::Vector2& anchoredPosition) {
  _rectTransform->SetPivot(pivot);
  // The casts drop the fraction: 12.7 becomes 12 and -12.7 becomes -12.
  RectTransformUtil::SetAnchor(_rectTransform, anchor, static_cast<int>(offset.x),
                               static_cast<int>(offset.y));
  _rectTransform->SetAnchoredPosition(anchoredPosition);
}

}  // namespace Velmoor::App::Components::UI
