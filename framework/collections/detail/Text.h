#pragma once
// The standard text of an element in log strings and dumps: empty for none, "True"/"False",
// numbers in decimal, enumerations by member name, text unchanged, other values their own text
// form. Numbers use the invariant culture so log lines read the same on every device and a
// number's text reads back as the same number.

#include <string>
#include <type_traits>

#include "base/Any.h"
#include "base/Format.h"

namespace Quarn::Collections::detail {

// A boxed value's text; an object of a type without a known text form gives its type's full
// name, as the runtime's default text does.
std::string LooseText(const Base::Any& value);

template <class T>
std::string StandardText(const T& value) {
  if constexpr (std::is_same_v<T, Base::Any>) {
    return LooseText(value);
  } else {
    return Base::ToString(value);
  }
}

// Whether StandardText can print a T (Base::ToString would stop the build otherwise).
template <class T>
constexpr bool IsPrintable() {
  if constexpr (std::is_same_v<T, Base::Any> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                Base::detail::TextLike<T> || Base::detail::HasFormatTraits<T> ||
                Base::detail::HasFormattedToString<T> || Base::detail::HasPlainToString<T>) {
    return true;
  } else if constexpr (requires(const T& v) {
                         v.has_value();
                         *v;
                       }) {
    return IsPrintable<std::remove_cvref_t<decltype(*std::declval<const T&>())>>();
  } else if constexpr (requires(const T& v) {
                         v == nullptr;
                         *v;
                       }) {
    return IsPrintable<std::remove_cvref_t<decltype(*std::declval<const T&>())>>();
  } else {
    return false;
  }
}

// The runtime's message for a key added twice to a map.
template <class K>
std::string DuplicateKeyMessage(const K& key) {
  std::string message = "An item with the same key has already been added.";
  if constexpr (IsPrintable<K>()) message += " Key: " + StandardText(key);
  return message;
}

}  // namespace Quarn::Collections::detail
