#pragma once
// The direction flags of a binding. Default means the component's own default mode.

#include <cstdint>

namespace UIBinding::Base {

enum class BindingMode : std::int32_t {
  Default = 0,
  FromSource = 1,  // property to widget
  ToSource = 2,    // widget to property
  TwoWay = 3,
  OneTime = 4,
  ReadOnly = 5,  // FromSource and OneTime
  All = 7,
};

constexpr BindingMode operator|(BindingMode a, BindingMode b) {
  return static_cast<BindingMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr BindingMode operator&(BindingMode a, BindingMode b) {
  return static_cast<BindingMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasMode(BindingMode set, BindingMode flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace UIBinding::Base
