#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace Platform {

namespace {
template <class T>
bool Enabled(T* component) {
  auto* behaviour = dynamic_cast<Behaviour*>(component);
  return behaviour == nullptr || behaviour->IsActiveAndEnabled();
}
}  // namespace

std::shared_ptr<const detail::LayoutFacts> detail::LayoutFactsOf(const RectTransform& rect) {
  // Process-wide: the pointers in an entry stay valid while the hierarchy count holds, since
  // destroying anything moves it.
  static std::unordered_map<const RectTransform*, std::shared_ptr<const LayoutFacts>> known;
  static std::uint64_t structure = 0;
  if (structure != ChangeCounters::Structure()) {
    known.clear();
    structure = ChangeCounters::Structure();
  }
  std::shared_ptr<const LayoutFacts>& entry = known[&rect];
  if (entry) return entry;
  auto f = std::make_shared<LayoutFacts>();
  std::vector<ILayoutController*> others;
  for (const Ref<Component>& component : rect.GetComponents<Component>()) {
    Component* c = component.Get();
    if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c)) f->ignorers.push_back(ignorer);
    if (dynamic_cast<ILayoutGroup*>(c) != nullptr) {
      f->anyGroup = true;
      f->enabledGroup = f->enabledGroup || Enabled(c);
    }
    if (!Enabled(c)) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(c)) f->elements.push_back(element);
    if (auto* controller = dynamic_cast<ILayoutController*>(c)) {
      if (dynamic_cast<ILayoutSelfController*>(c) != nullptr)
        f->controllers.push_back(controller);
      else
        others.push_back(controller);
    }
  }
  f->controllers.insert(f->controllers.end(), others.begin(), others.end());
  entry = std::move(f);
  return entry;
}

namespace {
float PropertyOf(const detail::LayoutFacts& facts, LayoutUtility::Property property,
                 float defaultValue, ILayoutElement** source) {
  float value = defaultValue;
  int maxPriority = INT_MIN;
  for (ILayoutElement* e : facts.elements) {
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
}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property,
                                       float defaultValue, ILayoutElement** source) {
  if (source != nullptr) *source = nullptr;
  if (rect == nullptr) return 0.0f;
  return PropertyOf(*detail::LayoutFactsOf(*rect), property, defaultValue, source);
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
  min = preferred = flexible = 0.0f;
  if (rect == nullptr) return;
  const std::shared_ptr<const detail::LayoutFacts> facts = detail::LayoutFactsOf(*rect);
  if (axis == 0) {
    min = PropertyOf(
        *facts, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f, nullptr);
    preferred = std::max(
        min,
        PropertyOf(
            *facts, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f, nullptr));
    flexible = PropertyOf(
        *facts, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f, nullptr);
  } else {
    min = PropertyOf(
        *facts, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f, nullptr);
    preferred = std::max(
        min,
        PropertyOf(
            *facts, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f, nullptr));
    flexible = PropertyOf(
        *facts, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f, nullptr);
  }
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
