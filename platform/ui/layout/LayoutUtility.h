#pragma once
// A rect's layout sizes from the enabled ILayoutElements on its object: of those reporting a
// value (not negative) the highest layoutPriority wins, the largest value among equal
// priorities; 0 when none reports one. A preferred size is at least the min size.

#include <memory>
#include <vector>

#include "platform/engine/RectTransform.h"

namespace Platform {

class RectTransform;
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

namespace detail {
// What layout asks of a rect's components, found once per change of its object's components
// (GameObject::ComponentsVersion, which enabling and disabling move): the enabled layout elements
// and controllers in component order (self controllers first), whether any layout group is
// there (enabled or not) and the layout ignorers (enabled or not).
struct LayoutFacts {
  std::vector<ILayoutElement*> elements;
  std::vector<ILayoutController*> controllers;
  std::vector<ILayoutIgnorer*> ignorers;
  bool anyGroup = false;
  bool enabledGroup = false;
};
// Held, the facts stay valid while callbacks change the hierarchy (they then describe it as it
// was).
std::shared_ptr<const LayoutFacts> LayoutFactsOf(const RectTransform& rect);
}  // namespace detail

struct LayoutUtility {
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect);
  static float GetPreferredWidth(const RectTransform* rect);
  static float GetFlexibleWidth(const RectTransform* rect);
  static float GetMinHeight(const RectTransform* rect);
  static float GetPreferredHeight(const RectTransform* rect);
  static float GetFlexibleHeight(const RectTransform* rect);
  static float GetMinSize(const Ref<RectTransform>& rect, int axis) {
    return GetMinSize(rect.Get(), axis);
  }
  static float GetPreferredSize(const Ref<RectTransform>& rect, int axis) {
    return GetPreferredSize(rect.Get(), axis);
  }
  static float GetFlexibleSize(const Ref<RectTransform>& rect, int axis) {
    return GetFlexibleSize(rect.Get(), axis);
  }
  static float GetMinWidth(const Ref<RectTransform>& rect) { return GetMinWidth(rect.Get()); }
  static float GetPreferredWidth(const Ref<RectTransform>& rect) {
    return GetPreferredWidth(rect.Get());
  }
  static float GetFlexibleWidth(const Ref<RectTransform>& rect) {
    return GetFlexibleWidth(rect.Get());
  }
  static float GetMinHeight(const Ref<RectTransform>& rect) { return GetMinHeight(rect.Get()); }
  static float GetPreferredHeight(const Ref<RectTransform>& rect) {
    return GetPreferredHeight(rect.Get());
  }
  static float GetFlexibleHeight(const Ref<RectTransform>& rect) {
    return GetFlexibleHeight(rect.Get());
  }

  // The three sizes along `axis` at once, as GetMinSize, GetPreferredSize and GetFlexibleSize give
  // them (what a layout group asks of each child).
  static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                       float& flexible);

  using Property = float (*)(const ILayoutElement&);
  // The winning value and, when given, the element it came from (nullptr when none).
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                 ILayoutElement** source = nullptr);
};

}  // namespace Platform
