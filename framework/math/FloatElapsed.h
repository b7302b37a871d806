#pragma once
// Counters that games keep as fields: FloatElapsed counts time up to a target and restarts by
// itself keeping the overshoot (a repeating timer never drifts), IntElapsed and LongElapsed
// count steps, FloatRemaining counts down once. They are plain values: the caller mutates the
// field it owns. The forms without a time argument read the engine's frame time (or its fixed
// step time) and run on the main thread.

#include <cstdint>

namespace Quarn {

class FloatElapsed {
 public:
  float Target = 0.0f;
  float Value = 0.0f;

  FloatElapsed() = default;
  FloatElapsed(float value) : Target(value) {}  // NOLINT: implicit from float or int

  void Reset() { Value = 0.0f; }
  float Normalized() const { return Value / Target; }
  bool IsElapsed() const { return Target <= Value; }
  bool IsEnabled() const { return Target > 0.0f; }

  // Value += delta; when Value reaches Target (or either is NaN): Value -= Target and true.
  bool CheckElapsed(float delta);
  bool CheckElapsed();
  bool CheckElaspedFixed();
  // Value += delta; true when Target ≤ Value; nothing is subtracted.
  bool CheckElapsedNonResetting(float delta);
  bool Step(float delta) { return CheckElapsedNonResetting(delta); }
  bool CheckElaspedNonResettingFixed();
  bool StepFixed() { return CheckElaspedNonResettingFixed(); }
  // Counting down: Value -= delta; when Value ≤ 0: Value += Target and true.
  bool CheckRemaining(float delta);
  bool CheckRemaining();
  // Whether a whole second passes this frame: Value and Value ± the frame time truncate to
  // different integers.
  bool WillChangeElapsedInt() const;
  bool WillChangeRemainingInt() const;

  // Value truncated toward zero (NaN 0, saturating).
  explicit operator std::int32_t() const;
  explicit operator float() const { return Value; }
};

class IntElapsed {
 public:
  float Target = 0.0f;
  float Value = 0.0f;

  IntElapsed() = default;
  IntElapsed(std::int32_t value) : Target(static_cast<float>(value)) {}  // NOLINT: implicit

  void Reset() { Value = 0.0f; }
  // Value += delta; when Target ≤ Value: Value -= Target and true.
  bool CheckElapsed(std::int32_t delta);
  bool CheckElapsed() { return CheckElapsed(1); }

  explicit operator std::int32_t() const;
};

class LongElapsed {
 public:
  std::int64_t Target = 0;
  std::int64_t Value = 0;

  LongElapsed() = default;
  LongElapsed(std::int64_t value) : Target(value) {}  // NOLINT: implicit from long

  void Reset() { Value = 0; }
  std::int64_t ValueToWait() const { return Target - Value; }
  bool CheckElapsed(std::int64_t delta);
  bool CheckElapsed() { return CheckElapsed(1); }

  // Value truncated to 32 bits.
  explicit operator std::int32_t() const { return static_cast<std::int32_t>(Value); }
};

class FloatRemaining {
 public:
  float Value = 0.0f;
  float Initial = 0.0f;

  FloatRemaining() = default;
  FloatRemaining(float value) : Value(value), Initial(value) {}  // NOLINT: implicit

  // Value = 0: the countdown counts as elapsed.
  void Reset() { Value = 0.0f; }
  bool IsElapsed() const { return Value <= 0.0f; }
  // The part already used: (Initial - Value) / Initial.
  float Normalized() const { return (Initial - Value) / Initial; }
  // Value -= delta; true when Value ≤ 0; there is no reload.
  bool CheckRemaining(float delta);
  bool CheckRemaining();
  bool CheckRemainingFixed();
  bool WillChangeRemainingInt() const;

  explicit operator std::int32_t() const;
  explicit operator float() const { return Value; }
};

}  // namespace Quarn
