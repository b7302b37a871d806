#pragma once
// Composite formatting: Format("{0,-8:0.00} {1}", x, name). Items are
// "{index[,alignment][:formatString]}"; "{{" and "}}" are literal braces. The invariant culture
// is the default; pass a culture first to format for one.
//
// A type takes part by one of (checked in this order):
//   - a specialisation of FormatTraits<T> with
//       static std::string ToString(const T&, std::string_view format, const CultureInfo&);
//   - a member  std::string ToString(std::string_view format, const CultureInfo&) const;
//   - a member  std::string ToString() const;
// Numbers, booleans, text, enums (by their registered names), pointers to such types
// (nullptr gives "") and std::optional of them are built in.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "base/CultureInfo.h"

namespace Base {

template <class T>
struct FormatTraits;  // specialise to make a type formattable

// A custom formatter consulted before a value's own formatting, as a composite format's format
// provider does: returning nullopt falls back to the value's own text.
class ICustomFormatter {
 public:
  virtual ~ICustomFormatter() = default;
  virtual std::optional<std::string> Format(std::string_view format, const void* value,
                                            std::type_index type, const CultureInfo& culture) const = 0;
};

// ---- numbers --------------------------------------------------------------------------------
// Standard formats: C, D, E, F, G, N, P, R, X (with precision digits, "F2", "X8") and custom
// patterns ("0.00", "#,##0", "####.##", "0%", "0.0e+0", sections "pos;neg;zero", quoted literals,
// "\" escapes). An empty format is "G" (shortest round-trip text for floating point).
std::string FormatNumber(std::int64_t value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::InvariantCulture());
// As above for a signed value of `bits` width (8, 16, 32 or 64): "X" shows a negative value as
// the two's complement of that width, so ToString(std::int32_t{-1}, "X") is "FFFFFFFF", not
// "FFFFFFFFFFFFFFFF". ToString passes each type's own width.
std::string FormatNumber(std::int64_t value, std::string_view format, const CultureInfo& culture,
                         int bits);
std::string FormatNumber(std::uint64_t value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::InvariantCulture());
std::string FormatNumber(double value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::InvariantCulture());
// Floats keep float precision: 0.1f is "0.1", not "0.10000000149011612".
std::string FormatNumber(float value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::InvariantCulture());
// "True" / "False".
std::string FormatBool(bool value);

// ---- enums ----------------------------------------------------------------------------------
// Formats an enum value by the names registered with the reflection core (flags enums as
// "A, B"); formats "G", "F", "D", "X". Unregistered enums give the number.
std::string FormatEnum(std::type_index type, std::int64_t value, std::string_view format = {});

namespace detail {

struct FormatArg {
  const void* value;
  std::type_index type;
  std::string (*format)(const void* value, std::string_view format, const CultureInfo& culture);
};

template <class T>
concept HasFormatTraits = requires(const T& v, std::string_view f, const CultureInfo& c) {
  { FormatTraits<T>::ToString(v, f, c) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFormattedToString = requires(const T& v, std::string_view f, const CultureInfo& c) {
  { v.ToString(f, c) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasPlainToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

template <class T>
std::string FormatValue(const T& v, std::string_view f, const CultureInfo& c);

template <class T>
std::string FormatErased(const void* p, std::string_view f, const CultureInfo& c) {
  return FormatValue(*static_cast<const T*>(p), f, c);
}

template <class T>
std::string FormatValue(const T& v, std::string_view f, const CultureInfo& c) {
  if constexpr (HasFormatTraits<T>) {
    return FormatTraits<T>::ToString(v, f, c);
  } else if constexpr (std::is_same_v<T, bool>) {
    return FormatBool(v);
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, v);
  } else if constexpr (std::is_enum_v<T>) {
    return FormatEnum(typeid(T), static_cast<std::int64_t>(v), f);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return FormatNumber(static_cast<std::int64_t>(v), f, c, static_cast<int>(sizeof(T) * 8));
  } else if constexpr (std::is_integral_v<T>) {
    return FormatNumber(static_cast<std::uint64_t>(v), f, c);
  } else if constexpr (std::is_same_v<T, float>) {
    return FormatNumber(v, f, c);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FormatNumber(static_cast<double>(v), f, c);
  } else if constexpr (TextLike<T>) {
    if constexpr (std::is_pointer_v<T>) {
      if (v == nullptr) return std::string();  // a null C string is "", not a crash
    }
    return std::string(std::string_view(v));
  } else if constexpr (HasFormattedToString<T>) {
    return v.ToString(f, c);
  } else if constexpr (HasPlainToString<T>) {
    return v.ToString();
  } else if constexpr (requires { v.has_value(); *v; }) {
    return v.has_value() ? FormatValue(*v, f, c) : std::string();
  } else if constexpr (requires { v == nullptr; *v; }) {
    return v == nullptr ? std::string() : FormatValue(*v, f, c);
  } else {
    static_assert(sizeof(T) == 0, "type is not formattable: give it ToString or FormatTraits");
  }
}

template <class T>
FormatArg MakeFormatArg(const T& v) {
  return FormatArg{&v, typeid(T), &FormatErased<T>};
}

std::string FormatComposite(const CultureInfo& culture, const ICustomFormatter* formatter,
                            std::string_view pattern, std::span<const FormatArg> args);

}  // namespace detail

// One value with a format string ("F2", "yyyy-MM-dd"), as the value's ToString(format) does.
template <class T>
std::string ToString(const T& value, std::string_view format = {},
                     const CultureInfo& culture = CultureInfo::InvariantCulture()) {
  return detail::FormatValue(value, format, culture);
}

namespace detail {
template <class... Args>
std::string FormatArgs(const CultureInfo& culture, const ICustomFormatter* formatter,
                       std::string_view pattern, const Args&... args) {
  // The trailing entry keeps the array non-empty when there are no arguments.
  const FormatArg list[] = {MakeFormatArg(args)..., {nullptr, typeid(void), nullptr}};
  return FormatComposite(culture, formatter, pattern,
                         std::span<const FormatArg>(list, sizeof...(Args)));
}
}  // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatArgs(CultureInfo::InvariantCulture(), nullptr, pattern, args...);
}

template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view pattern, const Args&... args) {
  return detail::FormatArgs(culture, nullptr, pattern, args...);
}

template <class... Args>
std::string Format(const ICustomFormatter& formatter, const CultureInfo& culture,
                   std::string_view pattern, const Args&... args) {
  return detail::FormatArgs(culture, &formatter, pattern, args...);
}

}  // namespace Base
