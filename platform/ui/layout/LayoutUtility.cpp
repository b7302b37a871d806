#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/engine/Behaviour.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace Platform {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property,
                                       float defaultValue, ILayoutElement** source) {
  if (source != nullptr) *source = nullptr;
  if (rect == nullptr) return 0.0f;
  float value = defaultValue;
  int maxPriority = INT_MIN;
  for (const Ref<ILayoutElement>& element : rect->GetComponents<ILayoutElement>()) {
    ILayoutElement* e = element.Get();
    if (e == nullptr) continue;
    if (auto* behaviour = dynamic_cast<Behaviour*>(e);
        behaviour != nullptr && !behaviour->IsActiveAndEnabled())
      continue;
    const int priority = e->LayoutPriority();
    if (priority < maxPriority) continue;
    const float prop = property(*e);
    if (prop < 0.0f) continue;
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
      if (source != nullptr) *source = e;
    } else if (prop > value) {
      value = prop;
      if (source != nullptr) *source = e;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
  return GetLayoutProperty(
      rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f);
}

float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
  return std::max(GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f),
                  GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
  return GetLayoutProperty(
      rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(const RectTransform* rect) {
  return GetLayoutProperty(
      rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
  return std::max(GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f),
                  GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
  return GetLayoutProperty(
      rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

}  // namespace Platform
