#pragma once
// What a stored setting needs to know about its value type T: its JSON text, its "none", the
// setter's equality, the name its error lines use, and the snapshot a background save works on.
//
// Kinds: values (bool, integers, enums, floats, Base::DateTime, std::string, records by value);
// std::optional (nullopt is none); std::shared_ptr of a record or of a container (nullptr is
// none); containers by value (std::vector is the plain array). A container held by pointer is
// the list or dictionary that callers change in place: it is written as the container and
// compared by identity.

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Json.h"
#include "base/reflection/Type.h"
#include "framework/core/utilities/ValueEquality.h"

namespace Quarn::Engine::Settings::detail {

using Base::detail::kIsMap;
using Base::detail::kIsOptional;
using Base::detail::kIsVector;
template <class T>
inline constexpr bool kIsShared = Base::detail::kIsSharedPtr<T>;

template <class T>
inline constexpr bool kIsContainer = kIsVector<T> || kIsMap<T>;
// A list or dictionary held by pointer.
template <class T>
inline constexpr bool kIsSharedContainer = false;
template <class X>
inline constexpr bool kIsSharedContainer<std::shared_ptr<X>> = kIsContainer<X>;

template <class X>
concept Cloneable = requires(const X& x) {
  { x.Clone() } -> std::convertible_to<std::shared_ptr<X>>;
};

template <class T>
bool IsNone(const T& value) {
  if constexpr (kIsShared<T>) {
    return value == nullptr;
  } else if constexpr (kIsOptional<T>) {
    return !value.has_value();
  } else {
    return false;
  }
}

// Compact JSON text, each record's members in their declared order (a colour's r, g, b, a).
std::string SettingText(const nlohmann::ordered_json& json);

template <class T>
std::string ToText(const T& value) {
  if constexpr (kIsSharedContainer<T>) {
    return SettingText(Base::Json::ToJson(*value));
  } else {
    return SettingText(Base::Json::ToJson(value));
  }
}

template <class T>
T FromText(std::string_view text) {
  const nlohmann::json json = Base::Json::Parse(text);
  if constexpr (kIsSharedContainer<T>) {
    using C = typename T::element_type;
    if (json.is_null()) return nullptr;
    return std::make_shared<C>(Base::Json::FromJson<C>(json));
  } else {
    return Base::Json::FromJson<T>(json);
  }
}

// The setter's test: containers held by pointer by identity, everything else as ValueEquals.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (kIsSharedContainer<T>) {
    return a == b;
  } else if constexpr (kIsShared<T> || std::equality_comparable<T>) {
    return ValueEquals(a, b);
  } else {
    return false;
  }
}

// "Int32", "Boolean", "DateTime", a record's or enumeration's own name, "Nullable`1", "List`1",
// "Dictionary`2", "String[]".
template <class T>
std::string SimpleTypeName() {
  if constexpr (kIsOptional<T>) {
    return "Nullable`1";
  } else if constexpr (kIsMap<T>) {
    return "Dictionary`2";
  } else if constexpr (kIsVector<T>) {
    return SimpleTypeName<typename T::value_type>() + "[]";
  } else if constexpr (kIsSharedContainer<T>) {
    return kIsVector<typename T::element_type> ? "List`1"
                                               : SimpleTypeName<typename T::element_type>();
  } else if constexpr (kIsShared<T>) {
    return SimpleTypeName<typename T::element_type>();
  } else {
    return Base::Reflection::TypeOf<T>()->Name();
  }
}

// A copy that shares no element with the live value, for the background save to read while the
// owner goes on changing that value. Elements held by pointer are cloned (Clone(), else the copy
// constructor of a class that is not polymorphic, which cannot slice).
template <class T>
inline constexpr bool kDeepCopyable = std::is_copy_constructible_v<T>;
template <class X>
inline constexpr bool kDeepCopyable<std::shared_ptr<X>> = Cloneable<X> ||
                                                          (kIsContainer<X> && kDeepCopyable<X>) ||
                                                          (std::is_copy_constructible_v<X> &&
                                                           !std::is_polymorphic_v<X> &&
                                                           !std::is_abstract_v<X>);
template <class E, class A>
inline constexpr bool kDeepCopyable<std::vector<E, A>> = kDeepCopyable<E>;
template <class K, class V, class C, class A>
inline constexpr bool kDeepCopyable<std::map<K, V, C, A>> = kDeepCopyable<V>;
template <class K, class V, class H, class E, class A>
inline constexpr bool kDeepCopyable<std::unordered_map<K, V, H, E, A>> = kDeepCopyable<V>;
template <class E>
inline constexpr bool kDeepCopyable<std::optional<E>> = kDeepCopyable<E>;

template <class T>
T DeepCopy(const T& value) {
  if constexpr (kIsShared<T>) {
    using X = typename T::element_type;
    if (value == nullptr) return nullptr;
    if constexpr (Cloneable<X>) {
      return value->Clone();
    } else if constexpr (kIsContainer<X>) {
      return std::make_shared<X>(DeepCopy(*value));
    } else {
      return std::make_shared<X>(*value);
    }
  } else if constexpr (kIsVector<T>) {
    T copy;
    copy.reserve(value.size());
    for (const auto& element : value) copy.push_back(DeepCopy(element));
    return copy;
  } else if constexpr (kIsMap<T>) {
    T copy;
    for (const auto& [key, element] : value) copy.emplace(key, DeepCopy(element));
    return copy;
  } else if constexpr (kIsOptional<T>) {
    if (!value) return std::nullopt;
    return T(DeepCopy(*value));
  } else {
    return value;
  }
}

// Texts, collections and records that clone themselves can be saved in the background; value
// kinds and other records cannot.
template <class T>
constexpr bool CanSaveInBackground() {
  if constexpr (std::is_same_v<T, std::string>) {
    return true;
  } else if constexpr (kIsContainer<T> || kIsSharedContainer<T>) {
    return kDeepCopyable<T>;
  } else if constexpr (kIsShared<T>) {
    return Cloneable<typename T::element_type>;
  } else {
    return false;
  }
}

}  // namespace Quarn::Engine::Settings::detail
