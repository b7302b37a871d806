#pragma once
// A rect's layout sizes from the enabled ILayoutElements on its object: of those reporting a
// value (not negative) the highest layoutPriority wins, the largest value among equal
// priorities; 0 when none reports one. A preferred size is at least the min size.

#include "platform/engine/RectTransform.h"

namespace Platform {

class RectTransform;
class ILayoutElement;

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

  using Property = float (*)(const ILayoutElement&);
  // The winning value and, when given, the element it came from (nullptr when none).
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                 ILayoutElement** source = nullptr);
};

}  // namespace Platform
