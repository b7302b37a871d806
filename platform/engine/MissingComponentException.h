#pragma once
// The engine's error for a component a scene object was expected to carry, or a serialized
// reference left unset: its message names what is missing.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "base/Errors.h"

namespace Platform {

class MissingComponentException : public Base::Exception {
 public:
  explicit MissingComponentException(std::string message = DefaultMessage(),
                                     std::exception_ptr inner = {})
      : Base::Exception(std::move(message), std::move(inner)) {}
  std::string_view KindName() const noexcept override { return "MissingComponentException"; }
  static std::string DefaultMessage() { return "A required component is missing."; }
};

}  // namespace Platform
