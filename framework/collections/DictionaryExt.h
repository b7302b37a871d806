#pragma once
// DictionaryExt: getters with defaults over maps, getters that convert loosely typed values
// (a "loose map": any map from text to Base::Any, as a JSON reader fills it) to numbers,
// enumeration values and Integer2, a counter increment, map builders and an indented dump of
// nested maps for logs.
//
// Every conversion of text to a number reads the invariant culture ("." decimal point, ","
// groups), whatever the device's culture: these values are authored data, and "0.5" must never
// read as 5. A number's text form (GetLong, GetEnumOrDefault, the dump) is invariant too.
//
// Missing keys raise Base::KeyNotFoundException where a getter has no default; a value of the
// wrong kind Base::InvalidCastException; bad number text Base::FormatException or
// Base::OverflowException; a none value where text is needed Base::NullReferenceException.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/reflection/Enum.h"
#include "framework/collections/detail/Call.h"
#include "framework/collections/detail/Storage.h"
#include "framework/collections/detail/Text.h"
#include "framework/collections/detail/Traits.h"
#include "framework/core/utilities/Pointer.h"
#include "framework/math/Integer2.h"

namespace Quarn::Collections {

namespace detail {

template <class Map>
concept LooseMap = std::is_same_v<typename Map::mapped_type, Base::Any>;

// The number conversions of the loose getters: none 0, booleans 1 or 0, integers range-checked,
// floating point rounded half to even and range-checked, characters by code, text as invariant
// integer text; any other kind InvalidCastException.
std::int32_t LooseToInt32(const Base::Any& value);
std::int64_t LooseToInt64(const Base::Any& value);
// none 0, booleans 1 or 0, numbers to the nearest float, text in the invariant number format
// (sign, "," groups, "." decimals, exponent); any other kind InvalidCastException.
float LooseToSingle(const Base::Any& value);
// The text a loose value must hold (GetEnum, GetInteger2).
const std::string& LooseTextValue(const Base::Any& value, bool noneIsArgumentError);

[[noreturn]] void ThrowKeyNotFound(const std::string& key);

// The result type of a callable with one call signature (a lambda, a std::function).
template <class F>
struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...) const> {
  using Result = R;
};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...)> {
  using Result = R;
};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
  using Result = R;
};
template <class F>
using CallableResult = std::remove_cvref_t<typename CallableTraits<std::remove_cvref_t<F>>::Result>;

using DumpPredicate = std::function<bool(const Base::Any& key, const Base::Any& value)>;
void DumpEntries(const std::vector<std::pair<Base::Any, Base::Any>>& entries, std::string& text,
                 const DumpPredicate& predicate, std::int32_t space);

template <class Map>
const Base::Any& FindLoose(const Map& dict, const typename Map::key_type& key) {
  auto found = dict.find(key);
  if (found == dict.end()) ThrowKeyNotFound(StandardText(key));
  return found->second;
}

}  // namespace detail

namespace DictionaryExt {

// The stored count for key (0 when absent) plus value, stored under key; wraps at 32 bits.
template <class Map>
void AddValue(Map& dictionary, const typename Map::key_type& key, std::int32_t value) {
  auto found = dictionary.find(key);
  const std::int32_t stored = found == dictionary.end() ? 0 : found->second;
  dictionary.insert_or_assign(key, detail::WrapAdd(stored, value));
}

// The stored value when the key is present and the value is not none, else the default value
// (or defaultValue).
template <class Map>
auto GetValueOrDefault(const Map& dict, const typename Map::key_type& key) ->
    typename Map::mapped_type {
  auto found = dict.find(key);
  if (found == dict.end() || detail::IsNone(found->second)) return {};
  return found->second;
}
template <class Map>
auto GetValueOrDefault(const Map& dict, const typename Map::key_type& key,
                       const std::type_identity_t<typename Map::mapped_type>& defaultValue) ->
    typename Map::mapped_type {
  auto found = dict.find(key);
  if (found == dict.end() || detail::IsNone(found->second)) return defaultValue;
  return found->second;
}
// Loose maps: converter(stored value), also for a none value; a missing key gives the
// converter's default value without calling it.
template <detail::LooseMap Map, class F>
requires(
    std::invocable<F&, const Base::Any&> &&
    !std::convertible_to<F, Base::Any>) auto GetValueOrDefault(const Map& dict,
                                                               const typename Map::key_type& key,
                                                               F&& converter)
    -> std::remove_cvref_t<std::invoke_result_t<F&, const Base::Any&>> {
  auto found = dict.find(key);
  if (found == dict.end()) return {};
  return detail::Call(converter, found->second);
}

// The stored value as an R (Get<std::string>(json, "name")): another kind raises
// InvalidCastException; a none value is none for references and NullReferenceException for
// values. A missing key raises KeyNotFoundException.
template <class R, detail::LooseMap Map>
R Get(const Map& dict, const typename Map::key_type& key) {
  return detail::Unbox<R>(detail::FindLoose(dict, key));
}
template <detail::LooseMap Map, class F>
requires std::invocable<F&, const Base::Any&>
auto Get(const Map& dict, const typename Map::key_type& key, F&& converter)
    -> std::remove_cvref_t<std::invoke_result_t<F&, const Base::Any&>> {
  return detail::Call(converter, detail::FindLoose(dict, key));
}

// The stored text as a value of the enumeration T: a declared name (case-sensitive), names
// joined by "," (their union), or a number (kept even when no value has it). Another kind
// raises InvalidCastException, a none value or an unknown name ArgumentException.
template <class T, detail::LooseMap Map>
T GetEnum(const Map& dict, const typename Map::key_type& key) {
  static_assert(std::is_enum_v<T>);
  return Base::ParseEnum<T>(detail::LooseTextValue(detail::FindLoose(dict, key), true));
}
// The stored value's text form parsed as for GetEnum; a missing key gives 0, a none value
// raises NullReferenceException.
template <class T, detail::LooseMap Map>
T GetEnumOrDefault(const Map& dict, const typename Map::key_type& key) {
  static_assert(std::is_enum_v<T>);
  auto found = dict.find(key);
  if (found == dict.end()) return T{};
  if (!found->second.HasValue()) throw Base::NullReferenceException();
  return Base::ParseEnum<T>(detail::LooseText(found->second));
}

// Integer2::Parse of the stored text ("3|-2"); another kind raises InvalidCastException, a
// none value NullReferenceException, a missing key KeyNotFoundException.
template <detail::LooseMap Map>
Integer2 GetInteger2(const Map& dict, const typename Map::key_type& key) {
  return Integer2::Parse(detail::LooseTextValue(detail::FindLoose(dict, key), false));
}

template <detail::LooseMap Map>
std::int32_t GetNumeric(const Map& dict, const typename Map::key_type& key) {
  return detail::LooseToInt32(detail::FindLoose(dict, key));
}
template <detail::LooseMap Map>
std::int32_t GetNumericOrDefault(const Map& dict, const typename Map::key_type& key) {
  auto found = dict.find(key);
  return found == dict.end() ? 0 : detail::LooseToInt32(found->second);
}
// The stored value's text form read as a 64-bit integer; missing: 0; none:
// NullReferenceException.
template <detail::LooseMap Map>
std::int64_t GetLong(const Map& dict, const typename Map::key_type& key) {
  auto found = dict.find(key);
  if (found == dict.end()) return 0;
  if (!found->second.HasValue()) throw Base::NullReferenceException();
  return detail::LooseToInt64(Base::Any::From(detail::LooseText(found->second)));
}
// A stored 64-bit integer unchanged, anything else converted; missing: 0.
template <detail::LooseMap Map>
std::int64_t GetOrDefaultTime(const Map& dict, const typename Map::key_type& key) {
  auto found = dict.find(key);
  if (found == dict.end()) return 0;
  if (const std::int64_t* stored = found->second.template TryGet<std::int64_t>()) return *stored;
  return detail::LooseToInt64(found->second);
}
template <detail::LooseMap Map>
float GetScalar(const Map& dict, const typename Map::key_type& key) {
  auto found = dict.find(key);
  return found == dict.end() ? 0.0f : detail::LooseToSingle(found->second);
}
template <detail::LooseMap Map>
float GetScalarOrDefault(const Map& dict, const typename Map::key_type& key, float defaultValue) {
  auto found = dict.find(key);
  return found == dict.end() ? defaultValue : detail::LooseToSingle(found->second);
}

// ---- building maps ---------------------------------------------------------------------------

// A new map of converter(element) pairs (anything with .first and .second), in order; a
// repeated key raises ArgumentException and no map is returned. A map source gives its pairs.
template <class S, class F>
requires(detail::Enumerable<S>&& std::invocable<F&, const detail::ElementOf<S>&>) auto ToDictionary(
    const S& input, F&& converter) {
  using P = std::remove_cvref_t<std::invoke_result_t<F&, const detail::ElementOf<S>&>>;
  using K = std::remove_cvref_t<decltype(std::declval<P&>().first)>;
  using V = std::remove_cvref_t<decltype(std::declval<P&>().second)>;
  std::unordered_map<K, V> map;
  for (const auto& element : input) {
    P pair = detail::Call(converter, element);
    if (map.contains(pair.first)) {
      throw Base::ArgumentException(detail::DuplicateKeyMessage(pair.first));
    }
    map.emplace(std::move(pair.first), std::move(pair.second));
  }
  return map;
}
// Folds elements by key: for each element in order, key = keyCallback(element), then
// valueCallback(element, (key, the value stored so far, or the default)) is stored under key.
// Repeated keys never fail. The value type is the value callback's result type (give it as
// ToDictionary<V>(...) when the callback is a generic lambda).
template <class V = void, class S, class KeyF, class ValueF>
requires(detail::Enumerable<S>&& std::invocable<
         KeyF&, const detail::ElementOf<S>&>) auto ToDictionary(const S& input, KeyF&& keyCallback,
                                                                ValueF&& valueCallback) {
  using E = detail::ElementOf<S>;
  using K = std::remove_cvref_t<std::invoke_result_t<KeyF&, const E&>>;
  using Value = std::conditional_t<std::is_void_v<V>, detail::CallableResult<ValueF>, V>;
  std::unordered_map<K, Value> map;
  for (const auto& element : input) {
    K key = detail::Call(keyCallback, element);
    auto found = map.find(key);
    std::pair<K, Value> existing(key, found == map.end() ? Value{} : found->second);
    Value value = detail::Call(valueCallback, element, existing);
    map.insert_or_assign(std::move(key), std::move(value));
  }
  return map;
}

// ---- log dump --------------------------------------------------------------------------------

// Appends an indented dump of the map, one line per entry ("key:value", "key:" and the nested
// map one blank deeper, or "key:", "[", one line per element, "]" for an array). The dump of a
// map stops at the first entry predicate(key, value) rejects; an enclosing map goes on. Keys
// and values are passed to the predicate boxed. A negative space raises
// ArgumentOutOfRangeException before anything is appended.
template <class Map, class P>
requires std::invocable<P&, const Base::Any&, const Base::Any&>
void ToLogString(const Map& dictionary, std::string& stringBuilder, P&& predicate,
                 std::int32_t space) {
  if (space < 0) throw Base::ArgumentOutOfRangeException("count");
  std::vector<std::pair<Base::Any, Base::Any>> entries;
  for (const auto& [key, value] : dictionary) {
    entries.emplace_back(Base::Any::From(key), Base::Any::From(value));
  }
  detail::DumpPredicate check;
  if constexpr (detail::IsNullableCallable<std::remove_cvref_t<P>>::value) {
    if (predicate) check = predicate;
  } else {
    check = predicate;
  }
  detail::DumpEntries(entries, stringBuilder, check, space);
}
template <class Map, class P>
requires std::invocable<P&, const Base::Any&, const Base::Any&> std::string ToLogString(
    const Map& dictionary, P&& predicate, std::int32_t space) {
  std::string text;
  ToLogString(dictionary, text, std::forward<P>(predicate), space);
  return text;
}

}  // namespace DictionaryExt
}  // namespace Quarn::Collections
