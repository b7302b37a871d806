#pragma once
// The engine's shared random generator (xorshift128), per engine. Tests can script the next draws:
// Random::Script({2, 0.5f}) makes the next int draw return 2 and the next float draw 0.5 before
// the generator is used again; a scripted value that does not fit the draw throws
// InvalidOperationException.
//
// A run's seed (the app's --seed) makes a scripted run repeatable. SetRunSeed(seed) sets the
// generator to InitState(seed) at once, and Reseed() sets it to InitState(seed) again; the state
// machines call Reseed() whenever a state starts, so what a state draws depends on the seed alone,
// not on what ran before it (how long a download took, how many frames a screen showed). Without
// a run seed (the default) Reseed() leaves the generator alone. Scripted draws are kept either way.

#include <cstdint>
#include <initializer_list>
#include <optional>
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

void SetRunSeed(std::optional<int> seed);
std::optional<int> RunSeed();
// Nothing without a run seed or without an engine (state machines also run in plain tests).
void Reseed();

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
