/*
 * Implements the threshold checks behind the three change checkers. A refused integer check leaves
 * Value untouched, so small moves add up against the last accepted value: with Delta 5 and Value
 * 10, 14 is refused and 15 accepted. The scalar checker instead stores each step and restarts on
 * firing.
 */
#include "framework/math/IntegerChecker.h"

#include <vector>

#include "base/Text.h"
#include "framework/math/MathUtil.h"
#include "platform/engine/math/Mathf.h"

namespace Quarn {

bool IntegerChecker::Check(float value) { return Accept(Platform::Mathf::SaturateToInt(value)); }

bool IntegerChecker::Check(FInt value) { return Accept(static_cast<std::int32_t>(value)); }

bool IntegerChecker::Accept(std::int32_t v) {
  // Needed for a Delta of 0, where the distance test alone would accept an unchanged value.
  if (v == Value) return false;
  const std::int64_t distance = static_cast<std::int64_t>(v) - Value;
  if ((distance < 0 ? -distance : distance) < Delta) return false;
  Value = v;
  return true;
}

bool Integer64Checker::Check(std::int64_t value) {
  // Added as unsigned because signed overflow would be undefined.
  const auto threshold = static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) +
                                                   static_cast<std::uint64_t>(Delta));
  if (value < threshold) return false;
  Value = value;
  return true;
}

bool ScalarChecker::CheckElasped(FInt value) {
  Value += value;
  if (Value < Delta) return false;
  Value = FInt::Zero;
  return true;
}

std::string ScalarChecker::ToString() const { return Delta.ToString() + "|" + Value.ToString(); }

ScalarChecker ScalarChecker::Parse(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(text, MathUtil::ValueSplitter);
  ScalarChecker checker(FInt::Parse(parts[0]));
  if (parts.size() > 1) checker.Value = FInt::Parse(parts[1]);
  return checker;
}

}  // namespace Quarn
