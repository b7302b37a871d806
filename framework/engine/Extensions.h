#pragma once
// General extensions on sequences, lists, texts and engine objects: arg-min and arg-max,
// uniqueness tests, recursive layer and sorting changes, an object's world bounds and hierarchy
// path, a grey fade of its renderers, event-trigger handlers, guarded animator setters, the loaded
// scenes, every position of a substring and a delayed inspector event. Main thread only.
//
// "The subtree with inactive objects" is the object and all its descendants, inactive ones
// included, in the engine's subtree order. Sequences are passed by reference and so cannot be
// none; a missing callback (an empty function) is the argument-null error naming it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventTrigger.h"

namespace Platform {
class Animator;
class Renderer;
}  // namespace Platform

namespace Velmoor::Lib::Extensions {

// How AllIndexesOf compares: culture forms compare as the invariant culture does, which for
// finding a substring is the ordinal match (with or without case).
enum class StringComparison {
  CurrentCulture = 0,
  CurrentCultureIgnoreCase = 1,
  InvariantCulture = 2,
  InvariantCultureIgnoreCase = 3,
  Ordinal = 4,
  OrdinalIgnoreCase = 5,
};

struct Extensions {
  // ---- sequences and lists --------------------------------------------------------------------

  // The element with the smallest key; of equal smallest keys the first. `comparer`(a, b) is
  // negative when a comes first (default: the key's own ordering). An empty source is a
  // Base::InvalidOperationException "Sequence contains no elements".
  template <class Range, class Selector, class Comparer = std::nullptr_t>
  static auto MinBy(const Range& source, Selector selector, Comparer comparer = nullptr) {
    return Best(source, std::move(selector), std::move(comparer), -1);
  }
  // The element with the largest key; of equal largest keys the first.
  template <class Range, class Selector, class Comparer = std::nullptr_t>
  static auto MaxBy(const Range& source, Selector selector, Comparer comparer = nullptr) {
    return Best(source, std::move(selector), std::move(comparer), 1);
  }
  // No two elements have equal keys (an empty collection has none). Compares every key with
  // every other one and stops at the first that occurs other than once.
  template <class Range, class Getter>
  static bool Unique(const Range& collection, Getter getter) {
    RequireCallable(getter, "getter");
    for (const auto& item : collection) {
      const auto key = getter(item);
      int count = 0;
      for (const auto& other : collection)
        if (getter(other) == key) ++count;
      if (count != 1) return false;
    }
    return true;
  }
  // action(key) once for every key held by more than one element, in the order of each key's
  // first appearance.
  template <class Range, class Getter, class Action>
  static void ForEachNonUnique(const Range& collection, Getter getter, Action action) {
    RequireCallable(getter, "getter");
    RequireCallable(action, "action");
    using Key = std::decay_t<decltype(getter(*std::begin(collection)))>;
    std::vector<std::pair<Key, int>> groups;
    for (const auto& item : collection) {
      Key key = getter(item);
      auto found = std::find_if(groups.begin(), groups.end(),
                                [&](const std::pair<Key, int>& g) { return g.first == key; });
      if (found == groups.end()) {
        groups.emplace_back(std::move(key), 1);
      } else {
        ++found->second;
      }
    }
    for (const auto& [key, count] : groups)
      if (count > 1) action(key);
  }
  // Adds the item unless it is none (a value of a value type is always added).
  template <class T, class U>
  static void AddIfNotNull(std::vector<T>& collection, U&& item) {
    if constexpr (requires { item == nullptr; }) {
      if (item == nullptr) return;
    }
    collection.push_back(std::forward<U>(item));
  }

  // ---- scenes and hierarchy -------------------------------------------------------------------

  // In each root object in the engine's order, the first T of its subtree with inactive objects;
  // the first found, or none.
  template <class T>
  static Platform::Ref<T> TryFindInScene(const Platform::Scene& scene) {
    for (const auto& root : scene.GetRootGameObjects()) {
      if (auto found = root->template GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
  }
  // Every loaded scene in the engine's scene order.
  static std::vector<Platform::Scene> GetLoadedScnes();
  // "/Root/Child": "/" + name of each ancestor from the root down, then of the object.
  static std::string GetFullName(const Platform::Ref<Platform::GameObject>& object);
  // Every object of the subtree with inactive objects; none does nothing.
  static void SetLayerRecursively(const Platform::Ref<Platform::GameObject>& go, int layerIndex);

  // ---- animators ------------------------------------------------------------------------------

  static bool ContainsParam(const Platform::Ref<Platform::Animator>& animator,
                            std::string_view paramName);
  static bool ContainsParam(const Platform::Ref<Platform::Animator>& animator, int paramNameHash);
  // When the animator is active and enabled and has the parameter: sets it, true; else false.
  static bool TrySetFloat(const Platform::Ref<Platform::Animator>& animator,
                          std::string_view paramName, float value);
  static bool TrySetFloat(const Platform::Ref<Platform::Animator>& animator, int paramNameHash,
                          float value);
  static bool TrySetTrigger(const Platform::Ref<Platform::Animator>& animator, int paramNameHash);
  static bool TrySetBool(const Platform::Ref<Platform::Animator>& animator, int paramNameHash,
                         bool value);
  // Layer 0 plays `stateName` and its normalised time is at most the limit.
  static bool IsPlayingStateLessThan(const Platform::Ref<Platform::Animator>& animator,
                                     std::string_view stateName, float maxNormalizedTime);
  // Every animator of the subtree with inactive objects that has the parameter (no active test).
  static void SetAnimatorParameterInChildren(const Platform::Ref<Platform::GameObject>& go,
                                             std::string_view parameterName, bool value);
  static void SetAnimatorTriggerInChildren(const Platform::Ref<Platform::GameObject>& go,
                                           std::string_view triggerName);

  // ---- renderers ------------------------------------------------------------------------------

  // Every renderer of the subtree with inactive objects; none does nothing.
  static void SetSortingLayerRecursively(const Platform::Ref<Platform::GameObject>& go,
                                         int sortingLayerNumber);
  static void SetSortingOrderRecursively(const Platform::Ref<Platform::GameObject>& go,
                                         int sortingLayerNumber, int sortingOrder);
  // Every renderer moved to the named layer, its order re-based so that the lowest becomes
  // baseSortingOrder; the old orders by renderer, to restore them. None for none; an object
  // without renderers changes nothing and gives an empty map.
  static std::optional<std::unordered_map<Platform::Ref<Platform::Renderer>, int>>
  SetSortingOrderRecursivelyWithOffset(const Platform::Ref<Platform::GameObject>& go,
                                       std::string_view sortingLayerName, int baseSortingOrder);
  // The world bounds of the subtree's renderers (inactive ones only with includeInactive; without
  // particle renderers unless includeParticleRenderers; without those whose object has the tag).
  // None is Base::ArgumentNullException "go"; no renderer left is Base::NotSupportedException.
  static Platform::Bounds GetBounds(const Platform::Ref<Platform::GameObject>& go,
                                    bool includeInactive, bool includeParticleRenderers = true,
                                    std::optional<std::string_view> notIncludeWithTag = {});
  // In parallel, one tween per renderer of the active subtree from `from` to `to` over `time`,
  // painting its own material's "_Color" (v, v, v, 1); none when there is no renderer.
  static Platform::Sequence DoFadeRenderer(const Platform::Ref<Platform::GameObject>& go,
                                           float from, float to, float time);

  // ---- events, texts and values ---------------------------------------------------------------

  // A new entry of that kind whose listener hands the event data, as a T, to the handler; the
  // entry is appended and returned (valid until the trigger's list changes). None for a
  // destroyed trigger. Event data that is not a T is a Base::InvalidCastException.
  template <class T>
  static Platform::EventTrigger::Entry* AssignEventHandler(
      const Platform::Ref<Platform::EventTrigger>& eventTrigger, Platform::EventTriggerType type,
      Base::Action<std::shared_ptr<T>> handler) {
    if (!eventTrigger) return nullptr;
    auto& triggers = eventTrigger->Triggers();
    triggers.push_back({type, {}});
    triggers.back().callback.AddListener(Listener<T>(std::move(handler)));
    return &triggers.back();
  }
  // The same listener added to the first entry of that kind (made when missing).
  template <class T>
  static void JoinEventHandler(const Platform::Ref<Platform::EventTrigger>& eventTrigger,
                               Platform::EventTriggerType type,
                               Base::Action<std::shared_ptr<T>> handler) {
    if (!eventTrigger) return;
    auto& triggers = eventTrigger->Triggers();
    auto entry = std::find_if(triggers.begin(), triggers.end(),
                              [type](const auto& e) { return e.eventID == type; });
    if (entry == triggers.end()) {
      triggers.push_back({type, {}});
      entry = std::prev(triggers.end());
    }
    entry->callback.AddListener(Listener<T>(std::move(handler)));
  }
  // After `delay` seconds of real time, invokes the event, then callBack. The event belongs to
  // `owner` when one is given: destroying the owner first cancels the call, so a destroyed
  // component's event is never reached. None is Base::ArgumentNullException "engineEvent".
  static void DelayedInvoke(Platform::InspectorEvent<>* engineEvent, float delay,
                            Base::Action<> callBack = {},
                            Platform::Ref<Platform::Object> owner = {});
  // Every index (in the runtime's UTF-16 units) where `value` starts, overlapping ones included.
  // An empty value is Base::ArgumentException "The string to find should not be empty." for
  // "value".
  static std::vector<int> AllIndexesOf(std::string_view source, std::string_view value,
                                       StringComparison comparisonType);
  static Platform::Vector3 ToVector3(float value) { return {value, value, value}; }

 private:
  template <class F>
  static void RequireCallable(const F& f, const char* name) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
      if (!static_cast<bool>(f)) throw Base::ArgumentNullException(name);
    }
  }

  template <class Range, class Selector, class Comparer>
  static auto Best(const Range& source, Selector selector, Comparer comparer, int sign) {
    RequireCallable(selector, "selector");
    auto it = std::begin(source);
    const auto end = std::end(source);
    if (it == end) throw Base::InvalidOperationException("Sequence contains no elements");
    auto best = *it;
    auto bestKey = selector(best);
    for (++it; it != end; ++it) {
      auto key = selector(*it);
      if (Compare(comparer, key, bestKey) * sign > 0) {
        best = *it;
        bestKey = std::move(key);
      }
    }
    return best;
  }

  template <class Comparer, class Key>
  static int Compare(const Comparer& comparer, const Key& a, const Key& b) {
    if constexpr (std::is_same_v<Comparer, std::nullptr_t>) {
      return a < b ? -1 : (b < a ? 1 : 0);
    } else {
      if constexpr (std::is_constructible_v<bool, const Comparer&>) {
        if (!static_cast<bool>(comparer)) return a < b ? -1 : (b < a ? 1 : 0);
      }
      const int c = comparer(a, b);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
  }

  template <class T>
  static Platform::EventTrigger::TriggerEvent::Listener Listener(
      Base::Action<std::shared_ptr<T>> handler) {
    return [handler = std::move(handler)](std::shared_ptr<Platform::BaseEventData> data) {
      std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(data);
      if (data && !typed) {
        throw Base::InvalidCastException("The event data is not of the handler's kind.");
      }
      if (handler) handler(std::move(typed));
    };
  }
};

}  // namespace Velmoor::Lib::Extensions
