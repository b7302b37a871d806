#pragma once
// The argument of every change event: the old and the new value. It converts to the new value,
// so a handler that only wants the new value can use it where a T is expected.

#include <string>
#include <typeinfo>
#include <utility>

#include "base/Format.h"

namespace Quarn {

namespace detail {
// A readable C++ name of a type, for log texts.
std::string TypeDisplayName(const std::type_info& type);
}  // namespace detail

template <class T>
class ChangedEventArgument {
 public:
  T OldValue{};
  T NewValue{};

  ChangedEventArgument() = default;
  ChangedEventArgument(T oldValue, T newValue)
      : OldValue(std::move(oldValue)), NewValue(std::move(newValue)) {}

  operator T() const { return NewValue; }  // NOLINT: implicit, the event's value

  // "Quarn.ChangedEventArgument<int>OldValue:3 NewValue:5"; a none value prints as empty text.
  std::string ToString() const {
    return "Quarn.ChangedEventArgument<" + detail::TypeDisplayName(typeid(T)) +
           ">OldValue:" + Base::ToString(OldValue) + " NewValue:" + Base::ToString(NewValue);
  }
};

namespace EventArgumentUtil {

template <class T>
ChangedEventArgument<T> NewChange(T oldValue, T newValue) {
  return ChangedEventArgument<T>(std::move(oldValue), std::move(newValue));
}

}  // namespace EventArgumentUtil
}  // namespace Quarn
