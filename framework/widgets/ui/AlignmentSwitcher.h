#pragma once
// Layout fitters and switchers of the views (the app's UI component family): each adapts a
// rect to the screen's width by itself, every frame or in the layout passes.
//
// AlignmentSwitcher: once its parent is wider than its rect it takes alignment 2 (pivot,
// anchor preset with offset, anchored position); once the parent is no wider it returns to
// alignment 1 (whose offset x is negated). The first layout is the editor's.

#include "framework/engine/RectTransformUtil.h"
#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace Velmoor::App::Components::UI {

class AlignmentSwitcher : public Platform::UIBehaviour {
 public:
  using AnchorPresets = Quarn::Engine::RectTransformUtil::AnchorPresets;

  AlignmentSwitcher() = default;

  Platform::Vector2 Pivot1;
  Platform::Vector2 AnchorOffset1;
  Platform::Vector2 AnchoredPosition1;
  AnchorPresets Anchor1 = AnchorPresets::TopLeft;
  Platform::Vector2 Pivot2;
  Platform::Vector2 AnchorOffset2;
  Platform::Vector2 AnchoredPosition2;
  AnchorPresets Anchor2 = AnchorPresets::TopLeft;

  bool Mode2() const noexcept { return _mode2; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply(const Platform::Vector2& pivot, AnchorPresets anchor, const Platform::Vector2& offset,
             const Platform::Vector2& anchoredPosition);

  Platform::Ref<Platform::RectTransform> _rectTransform;
  Platform::Ref<Platform::RectTransform> _parentTransform;
  bool _mode2 = false;
};

}  // namespace Velmoor::App::Components::UI
