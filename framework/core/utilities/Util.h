#pragma once
// Small helpers: edge detectors on a caller's own flags (activities, views and animator reactors
// use them), swaps, and by-name member access for the serialisers' object readers.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/reflection/ObjectRef.h"

namespace Quarn {

struct Util {
  enum class Switch : std::int32_t { Pass = 0, On = 1, Off = 2 };

  // The flag's value; the flag is cleared (true once after each time it was set).
  static bool Check(bool& flag) { return std::exchange(flag, false); }
  // A run-once guard: true (and the flag set) when the flag was clear, else false.
  static bool CheckFalse(bool& flag) {
    if (flag) return false;
    flag = true;
    return true;
  }
  // Pass while `check` equals the flag; otherwise the flag takes `check` and the result is On
  // when it became true and Off when it became false.
  static Switch CheckSwitch(bool check, bool& flag) {
    if (check == flag) return Switch::Pass;
    flag = check;
    return check ? Switch::On : Switch::Off;
  }

  template <class T>
  static void Swap(T& a, T& b) {
    using std::swap;
    swap(a, b);
  }
  // Two elements of an array; an index outside it is a Base::IndexOutOfRangeException.
  template <class T>
  static void Swap(std::vector<T>& array, std::int32_t indexA, std::int32_t indexB) {
    const auto size = static_cast<std::int64_t>(array.size());
    if (indexA < 0 || indexA >= size || indexB < 0 || indexB >= size) {
      throw Base::IndexOutOfRangeException();
    }
    using std::swap;
    swap(array[static_cast<std::size_t>(indexA)], array[static_cast<std::size_t>(indexB)]);
  }

  // The value of the public field (instance or static, inherited included) of that name on the
  // object's registered type. A null object is a Base::ArgumentNullException, a type without
  // such a field a Base::ArgumentException.
  static Base::Any GetField(Base::Reflection::ObjectRef obj, std::string_view name);
  // When obj's type has a public field of that name, obj's field takes copyFrom's value of it;
  // else when it has such a public property, the same for the property; else nothing. copyFrom
  // must be of a type that has the member (Base::ArgumentException otherwise); a null obj is a
  // Base::ArgumentNullException.
  static void CopyFieldOrProperty(Base::Reflection::ObjectRef obj,
                                  Base::Reflection::ObjectRef copyFrom, std::string_view name);
};

}  // namespace Quarn
