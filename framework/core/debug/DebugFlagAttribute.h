#pragma once
// Debug flags: static fields (booleans, enumerations, texts, floats) marked with
// DebugFlagAttribute that switch test behaviour, and parameterless static methods marked with
// DebugFlagButtonAttribute that a debug tool offers as buttons. Nothing here reads the
// attributes' values; they go with each discovered member to whatever shows the flags.

#include <cstdint>
#include <optional>
#include <string>

#include "base/reflection/Attribute.h"

namespace Quarn::DebugFlags {

// Where a flag is offered.
enum class DebugFlagUsage : std::int32_t { Editor = 1, Runtime = 2, EditorAndRuntime = 3 };

// A tri-state override held by a flag field.
enum class OverrideBoolOption : std::int32_t { Default = 0, Enabled = 1, Disabled = 2 };

class DebugFlagAttribute : public Base::Reflection::Attribute {
 public:
  explicit DebugFlagAttribute(std::optional<std::string> description = std::nullopt,
                              std::int32_t order = 0,
                              std::optional<std::string> category = std::nullopt,
                              DebugFlagUsage usage = DebugFlagUsage::Editor)
      : description_(std::move(description)),
        order_(order),
        category_(std::move(category)),
        usage_(usage) {}

  const std::optional<std::string>& Description() const noexcept { return description_; }
  std::int32_t Order() const noexcept { return order_; }
  const std::optional<std::string>& Category() const noexcept { return category_; }
  DebugFlagUsage Usage() const noexcept { return usage_; }

 private:
  std::optional<std::string> description_;
  std::int32_t order_;
  std::optional<std::string> category_;
  DebugFlagUsage usage_;
};

class DebugFlagButtonAttribute final : public DebugFlagAttribute {
 public:
  using DebugFlagAttribute::DebugFlagAttribute;
};

}  // namespace Quarn::DebugFlags
