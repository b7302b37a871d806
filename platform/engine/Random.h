#pragma once
// The engine's shared random generator (xorshift128), per engine. Tests can script the next draws:
// Random::Script({2, 0.5f}) makes the next int draw return 2 and the next float draw 0.5 before
// the generator is used again; a scripted value that does not fit the draw throws
// InvalidOperationException.

#include <cstdint>
#include <initializer_list>
#include <variant>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

struct RandomState {
  std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  friend bool operator==(const RandomState&, const RandomState&) = default;
};

// One scripted draw: an int for int ranges, a float (or int) for float draws.
struct ScriptedRandomValue {
  ScriptedRandomValue(int value) : value(value) {}    // NOLINT: list of mixed values
  ScriptedRandomValue(float value) : value(value) {}  // NOLINT
  ScriptedRandomValue(double value) : value(static_cast<float>(value)) {}  // NOLINT
  std::variant<int, float> value;
};

namespace Random {

void InitState(int seed);
RandomState State();
void SetState(const RandomState& state);

// min <= result < maxExclusive; min when maxExclusive <= min.
int Range(int min, int maxExclusive);
// min <= result <= maxInclusive.
float Range(float min, float maxInclusive);
// 0..1, both included.
float Value();
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion RotationUniform();

void Script(std::initializer_list<ScriptedRandomValue> values);
void ClearScript();

}  // namespace Random
}  // namespace Platform
