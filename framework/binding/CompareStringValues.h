#pragma once
// A configured text condition: the text equals one of the configured texts (case-sensitive),
// optionally inverted. No text is false, whatever the invert flag says; no configured texts give
// the invert flag.

#include <optional>
#include <string>
#include <vector>

#include "framework/binding/BindingTypes.h"

namespace UIBinding::Base {

class CompareStringValues {
 public:
  CompareStringValues() = default;
  explicit CompareStringValues(std::vector<std::string> values, bool invert = false)
      : values_(std::move(values)), invert_(invert) {}

  const std::vector<std::string>& Values() const noexcept { return values_; }
  bool Invert() const noexcept { return invert_; }

  bool Check(const std::optional<std::string>& text) const;

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  std::vector<std::string> values_;
  bool invert_ = false;
};

}  // namespace UIBinding::Base
