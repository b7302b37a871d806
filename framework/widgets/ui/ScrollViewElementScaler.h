#pragma once
// ScrollViewElementScaler: scales every child of a scroll view's content (inactive ones too) by
// where its centre sits in the viewport on its own axis (0 the left or bottom edge, 1 the right
// or top edge, clamped): the scale curve at that point, on all three axes. It measures when
// created, when started and whenever the scroll view's position changes, and then has the layout
// group on its object or below lay out again on the scroll view's axes.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class LayoutGroup;
class ScrollRect;
}  // namespace Platform

namespace Quarn::Engine::UI {

class ScrollViewElementScaler : public Platform::MonoBehaviour {
 public:
  ScrollViewElementScaler() = default;

  void UpdateSizes();

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  Platform::AnimationCurve _scaleCurve;
  bool _isVertical = false;
  Platform::Ref<Platform::LayoutGroup> _layoutGroup;
  Platform::Ref<Platform::ScrollRect> _scrollRect;
};

}  // namespace Quarn::Engine::UI
