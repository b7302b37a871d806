/*
 * Advances timers and step counters by a caller's amount or by the engine's frame or fixed step
 * time. The repeating forms carry the overshoot into the next period and report at most one period
 * per call. The WillChange queries only predict the coming change and leave Value alone.
 */
#include "framework/math/FloatElapsed.h"

#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"

namespace Quarn {

namespace {
std::int32_t Truncate(float value) { return Platform::Mathf::SaturateToInt(value); }
}  // namespace

bool FloatElapsed::CheckElapsed(float delta) {
  Value += delta;
  // With Target 1, Value 0.9 and delta 0.3 this leaves about 0.2. After a delta of 2.5 from zero,
  // 1.5 remains and the next call reports again.
  if (Value < Target) return false;
  Value -= Target;
  return true;
}

bool FloatElapsed::CheckElapsed() { return CheckElapsed(Platform::Time::DeltaTime()); }

bool FloatElapsed::CheckElaspedFixed() { return CheckElapsed(Platform::Time::FixedDeltaTime()); }

bool FloatElapsed::CheckElapsedNonResetting(float delta) {
  Value += delta;
  // Keeps returning true on later calls until Value is reset or lowered.
  return Target <= Value;
}

bool FloatElapsed::CheckElaspedNonResettingFixed() {
  return CheckElapsedNonResetting(Platform::Time::FixedDeltaTime());
}

bool FloatElapsed::CheckRemaining(float delta) {
  Value -= delta;
  // The negated test makes NaN return false. With Target 2, Value 0.1 and delta 0.3, the reload
  // gives about 1.8.
  if (!(Value <= 0.0f)) return false;
  Value += Target;
  return true;
}

bool FloatElapsed::CheckRemaining() { return CheckRemaining(Platform::Time::DeltaTime()); }

bool FloatElapsed::WillChangeElapsedInt() const {
  // Ask before this frame's time is added to Value; 0.95 with a 0.1 frame goes from 0 to 1.
  return Truncate(Value) != Truncate(Value + Platform::Time::DeltaTime());
}

bool FloatElapsed::WillChangeRemainingInt() const {
  return Truncate(Value) != Truncate(Value - Platform::Time::DeltaTime());
}

FloatElapsed::operator std::int32_t() const { return Truncate(Value); }

bool IntElapsed::CheckElapsed(std::int32_t delta) {
  // The count is a float, so whole steps stay exact only up to 2^24.
  Value += static_cast<float>(delta);
  if (!(Target <= Value)) return false;
  Value -= Target;
  return true;
}

IntElapsed::operator std::int32_t() const { return Truncate(Value); }

bool LongElapsed::CheckElapsed(std::int64_t delta) {
  // Unsigned arithmetic makes overflow wrap, where signed overflow would be undefined.
  Value = static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) +
                                    static_cast<std::uint64_t>(delta));
  if (!(Target <= Value)) return false;
  Value = static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) -
                                    static_cast<std::uint64_t>(Target));
  return true;
}

bool FloatRemaining::CheckRemaining(float delta) {
  Value -= delta;
  // Value goes on below zero, so later calls stay true.
  return Value <= 0.0f;
}

bool FloatRemaining::CheckRemaining() { return CheckRemaining(Platform::Time::DeltaTime()); }

bool FloatRemaining::CheckRemainingFixed() {
  return CheckRemaining(Platform::Time::FixedDeltaTime());
}

bool FloatRemaining::WillChangeRemainingInt() const {
  // Truncation goes toward zero, so 3.05 to 2.95 counts as a change but 0.05 to -0.05 does not.
  return Truncate(Value) != Truncate(Value - Platform::Time::DeltaTime());
}

FloatRemaining::operator std::int32_t() const { return Truncate(Value); }

}  // namespace Quarn
