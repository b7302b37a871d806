/*
 * Answers what sizes a rect asks for, and caches which of its components take part in layout.
 * LayoutFactsOf scans the components once per components version and sorts them into lists that
 * the groups and the rebuilder also use. PropertyOf then picks one value from the elements by
 * priority, and the public getters are thin wrappers around it. The values themselves are not
 * cached: each query asks the elements again.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace Platform {

namespace {
template <class T>
bool Enabled(T* component) {
  // A component that is not a Behaviour has no enabled state, so it counts as enabled.
  auto* behaviour = detail::KindCast<Behaviour>(component);
  return behaviour == nullptr || behaviour->IsActiveAndEnabled();
}
}  // namespace

std::shared_ptr<const detail::LayoutFacts> detail::LayoutFactsOf(const RectTransform& rect) {
  // Kept on the rect: the pointers in the facts stay valid while its object's components version
  // holds, since adding, removing, enabling or disabling any of them moves it.
  RectTransform::LayoutFactsSlot& slot = rect.LayoutFactsCache();
  const std::uint64_t version = rect.GameObject()->ComponentsVersion();
  // The version check is what keeps the raw pointers usable: after any component change the lists
  // are rebuilt before being handed out.
  if (slot.facts && slot.componentsVersion == version) return slot.facts;
  auto f = std::make_shared<LayoutFacts>();
  std::vector<ILayoutController*> others;
  for (const Ref<Component>& component : rect.GetComponents<Component>()) {
    Component* c = component.Get();
    // Ignorers and groups are recorded before the enabled check below, so disabled ones still show
    // up in ignorers and anyGroup.
    if (auto* ignorer = detail::KindCast<ILayoutIgnorer>(c)) f->ignorers.push_back(ignorer);
    if (detail::KindCast<ILayoutGroup>(c) != nullptr) {
      f->anyGroup = true;
      f->enabledGroup = f->enabledGroup || Enabled(c);
    }
    if (!Enabled(c)) continue;
    if (auto* element = detail::KindCast<ILayoutElement>(c)) f->elements.push_back(element);
    if (auto* controller = detail::KindCast<ILayoutController>(c)) {
      if (detail::KindCast<ILayoutSelfController>(c) != nullptr)
        f->controllers.push_back(controller);
      else
        others.push_back(controller);
    }
  }
  // Self controllers must come first so that a rect has its own size before a group on it divides
  // that size among children.
  f->controllers.insert(f->controllers.end(), others.begin(), others.end());
  // Replaces the cached object instead of editing it, so a caller still iterating over the older
  // facts keeps its lists intact.
  slot.facts = std::move(f);
  slot.componentsVersion = version;
  return slot.facts;
}

namespace {
// Elements with (priority, value) of (0, 80), (1, -1) and (0, 100) give 100: the first sets 80,
// the second is unset and skipped, the third ties on priority and is larger. A further (1, 20)
// would win with 20.
float PropertyOf(const detail::LayoutFacts& facts, LayoutUtility::Property property,
                 float defaultValue, ILayoutElement** source) {
  float value = defaultValue;
  int maxPriority = INT_MIN;
  for (ILayoutElement* e : facts.elements) {
    const int priority = e->LayoutPriority();
    if (priority < maxPriority) continue;
    const float prop = property(*e);
    // Skipped before maxPriority is raised, so an unset value at high priority does not block a
    // set one below it.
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
  // Cleared first, so the caller sees nullptr when the rect is null or no element reports a value.
  if (source != nullptr) *source = nullptr;
  // A null rect yields 0 whatever defaultValue is; the default applies only to an existing rect.
  if (rect == nullptr) return 0.0f;
  return PropertyOf(*detail::LayoutFactsOf(*rect), property, defaultValue, source);
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
  min = preferred = flexible = 0.0f;
  if (rect == nullptr) return;
  // One facts lookup serves all three sizes, where the separate getters would each do their own.
  const std::shared_ptr<const detail::LayoutFacts> facts = detail::LayoutFactsOf(*rect);
  if (axis == 0) {
    min = PropertyOf(
        *facts, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f, nullptr);
    // Min and preferred are picked independently and may come from different elements, so a min of
    // 50 with a preferred of 30 must be raised to 50.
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
  // Axis 0 is horizontal; any other value is treated as vertical.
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
  // Applies the same floor as GetSizes; the two must stay in step, since callers may use either
  // for the same child.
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
  // An element reporting 0 still takes part in the priority contest, so a high-priority 0 switches
  // off flexibility that a lower one asks for.
  return GetLayoutProperty(
      rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

}  // namespace Platform
