#pragma once
// How an observable property treats each kind of value: equality, text, numeric reading and the
// conversions of the untyped and text setters. The kinds:
//   - value kinds: bool, integers, floats, enumerations, colours, vectors, date-times and other
//     copyable values with operator==;
//   - reference kinds, which may hold no value: std::shared_ptr<X> and Platform::Ref<X> (compared
//     by identity) and std::optional<std::string> (the text that may be absent).

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/Any.h"
#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace UIBinding::Base::detail {

template <class T>
inline constexpr bool kIsShared = ::Base::detail::kIsSharedPtr<T>;
template <class T>
inline constexpr bool kIsEngineRef = false;
template <class T>
inline constexpr bool kIsEngineRef<Platform::Ref<T>> = true;
template <class T>
inline constexpr bool kIsNullableText = std::is_same_v<T, std::optional<std::string>>;
template <class T>
inline constexpr bool kIsText = std::is_same_v<T, std::string> || kIsNullableText<T>;

template <class T>
inline constexpr bool kIsReference = kIsShared<T> || kIsEngineRef<T> || kIsNullableText<T>;

std::string TypeName(const ::Base::Reflection::Type* type);
template <class T>
std::string TypeName() {
  return TypeName(::Base::Reflection::TypeOf<T>());
}
[[noreturn]] void ThrowCast(const ::Base::Reflection::Type* from,
                            const ::Base::Reflection::Type* to);
[[noreturn]] void ThrowNullToValue(const ::Base::Reflection::Type* to);
// "Invalid cast from 'System.DateTime' to 'System.Single'.": a date-time has no number.
[[noreturn]] void ThrowNoNumber(const ::Base::Reflection::Type* from);
// The registered name of an object's run-time type.
std::string ObjectTypeName(const std::type_info& type);
std::optional<float> ParseNumber(std::string_view text);
bool SameFloat(float a, float b) noexcept;

template <class T>
bool HasValue(const T& value) {
  if constexpr (kIsShared<T>) {
    return value != nullptr;
  } else if constexpr (kIsEngineRef<T>) {
    return static_cast<bool>(value);
  } else if constexpr (kIsNullableText<T>) {
    return value.has_value();
  } else {
    return true;
  }
}

// A present reference's own equality: identity for objects, ordinal for texts.
template <class T>
bool SameReference(const T& a, const T& b) {
  if constexpr (kIsShared<T>) {
    return a.get() == b.get();
  } else if constexpr (kIsEngineRef<T>) {
    return a == b;
  } else {
    return *a == *b;
  }
}

// The equality of the typed setter: no event when it holds.
template <class T>
bool SameValue(const T& stored, const T& value) {
  if constexpr (kIsReference<T>) {
    const bool storedPresent = HasValue(stored);
    if (!HasValue(value)) return !storedPresent;
    return storedPresent && SameReference(stored, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return stored == value || (std::isnan(stored) && std::isnan(value));
  } else if constexpr (std::is_same_v<T, Platform::Color>) {
    return SameFloat(stored.r, value.r) && SameFloat(stored.g, value.g) &&
           SameFloat(stored.b, value.b) && SameFloat(stored.a, value.a);
  } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
    return stored.x == value.x && stored.y == value.y;  // a NaN component is never equal
  } else if constexpr (std::is_same_v<T, Platform::Vector3>) {
    return stored.x == value.x && stored.y == value.y && stored.z == value.z;
  } else if constexpr (std::is_same_v<T, ::Base::DateTime>) {
    return stored.Ticks() == value.Ticks();
  } else {
    return stored == value;
  }
}

// The equality of the untyped setter: the value's own Equals, under which NaN equals NaN in every
// float component.
template <class T>
bool EqualValue(const T& stored, const T& value) {
  if constexpr (std::is_same_v<T, Platform::Vector2>) {
    return SameFloat(stored.x, value.x) && SameFloat(stored.y, value.y);
  } else if constexpr (std::is_same_v<T, Platform::Vector3>) {
    return SameFloat(stored.x, value.x) && SameFloat(stored.y, value.y) &&
           SameFloat(stored.z, value.z);
  } else {
    return SameValue(stored, value);
  }
}

template <class X>
std::string ObjectText(const X& object) {
  if constexpr (::Base::detail::HasPlainToString<X>) {
    return object.ToString();
  } else if constexpr (std::is_base_of_v<Platform::Object, X>) {
    return object.Name() + " (" + ObjectTypeName(typeid(object)) + ")";
  } else if constexpr (std::is_polymorphic_v<X>) {
    return ObjectTypeName(typeid(object));
  } else {
    return ObjectTypeName(typeid(X));
  }
}

// The text of a value; none for an absent reference.
template <class T>
std::optional<std::string> Text(const T& value) {
  const ::Base::CultureInfo& culture = ::Base::CultureInfo::CurrentCulture();
  if constexpr (kIsNullableText<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (kIsShared<T> || kIsEngineRef<T>) {
    if (!HasValue(value)) return std::nullopt;
    return ObjectText(*value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ::Base::FormatBool(value);
  } else if constexpr (std::is_enum_v<T>) {
    return ::Base::FormatEnum(typeid(T), static_cast<std::int64_t>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return ::Base::ToString(value, {}, culture);
  } else if constexpr (::Base::detail::HasPlainToString<T>) {
    return value.ToString();
  } else {
    return ObjectText(value);
  }
}

template <class T>
inline constexpr bool kFormattable =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || kIsText<T> ||
    ::Base::detail::HasFormatTraits<T> || ::Base::detail::HasFormattedToString<T> ||
    ::Base::detail::HasPlainToString<T>;

// The value as the only argument of a composite format.
template <class T>
std::string FormatText(const T& value, std::string_view format) {
  const ::Base::CultureInfo& culture = ::Base::CultureInfo::CurrentCulture();
  if constexpr (kFormattable<T>) {
    return ::Base::Format(culture, format, value);
  } else {
    return ::Base::Format(culture, format, Text(value));
  }
}

// The numeric reading; throws for a value whose conversion to a number fails (date-times).
template <class T>
std::optional<float> Number(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? 1.0f : 0.0f;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<float>(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    return static_cast<float>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ParseNumber(value);
  } else if constexpr (kIsNullableText<T>) {
    if (!value) return 0.0f;
    return ParseNumber(*value);
  } else if constexpr (kIsReference<T>) {
    return HasValue(value) ? 1.0f : 0.0f;
  } else if constexpr (std::is_same_v<T, ::Base::DateTime>) {
    ThrowNoNumber(::Base::Reflection::TypeOf<T>());
  } else {
    return std::nullopt;
  }
}

// The text converted to T in the current culture, as the text setter does it.
template <class T>
T FromText(const std::optional<std::string>& text) {
  const ::Base::CultureInfo& culture = ::Base::CultureInfo::CurrentCulture();
  const ::Base::Reflection::Type* textType = ::Base::Reflection::TypeOf<std::string>();
  if (!text) {
    if constexpr (kIsReference<T>) {
      return T{};
    } else {
      ThrowNullToValue(::Base::Reflection::TypeOf<T>());
    }
  }
  if constexpr (std::is_same_v<T, bool>) {
    return ::Base::ParseBool(*text);
  } else if constexpr (std::is_enum_v<T>) {
    ThrowCast(textType, ::Base::Reflection::TypeOf<T>());
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return ::Base::ParseInt32(*text, culture);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return ::Base::ParseInt64(*text, culture);
  } else if constexpr (std::is_same_v<T, float>) {
    return ::Base::ParseFloat(*text, culture);
  } else if constexpr (std::is_same_v<T, double>) {
    return ::Base::ParseDouble(*text, culture);
  } else if constexpr (std::is_same_v<T, ::Base::DateTime>) {
    return ::Base::DateTime::Parse(*text, culture);
  } else {
    ThrowCast(textType, ::Base::Reflection::TypeOf<T>());
  }
}

// An untyped value converted to T: the same type (an enumeration and a 32-bit integer count as
// one), or no value for a reference kind; anything else is an InvalidCastException.
template <class T>
T FromAny(const ::Base::Any& value) {
  const ::Base::Reflection::Type* to = ::Base::Reflection::TypeOf<T>();
  if (!value.HasValue()) {
    if constexpr (kIsReference<T>) {
      return T{};
    } else {
      ThrowNullToValue(to);
    }
  }
  if constexpr (kIsNullableText<T>) {
    if (const std::string* text = value.TryGet<std::string>()) return *text;
  } else if constexpr (kIsShared<T>) {
    using X = typename T::element_type;
    if (value.Is<X>()) return value.Cast<T>();
  } else if constexpr (std::is_enum_v<T>) {
    if (const T* same = value.TryGet<T>()) return *same;
    if (const std::int32_t* number = value.TryGet<std::int32_t>()) return static_cast<T>(*number);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (const T* same = value.TryGet<T>()) return *same;
    const ::Base::detail::ValueOps* ops = value.Ops();
    if (ops->shape == ::Base::detail::ValueShape::Enum &&
        ops->code == ::Base::detail::PrimitiveCode::Int32) {
      return static_cast<T>(value.Ops()->toInteger(value.Data()));
    }
  } else {
    if (const T* same = value.TryGet<T>()) return *same;
  }
  ThrowCast(value.Type(), to);
}

}  // namespace UIBinding::Base::detail
