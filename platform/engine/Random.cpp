/*
 * Draws random numbers and shapes from a generator state kept in the current world. Int and float
 * draws first take a value from the world's script queue and advance the generator only when that
 * queue is empty. The shape functions are built on the float draws, so scripted values steer them
 * too. A run seed is stored beside the state, so Reseed can restart the same sequence.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "platform/engine/Engine.h"
#include "platform/engine/detail/World.h"

namespace Platform::Random {

namespace {

RandomState& StateRef() { return detail::CurrentWorld().random; }

std::uint32_t Next() {
  RandomState& s = StateRef();
  std::uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  // s3 still holds its old value here, already copied to s2, so the shifts above must come first.
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

// Keeps 23 bits and divides by their largest value, so both 0 and 1 can come up.
float NextFloat() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

std::optional<ScriptedRandomValue> TakeScripted() {
  auto& script = detail::CurrentWorld().randomScript;
  if (script.empty()) return std::nullopt;
  ScriptedRandomValue value = script.front();
  // The value is used up even if the caller then rejects it as a mismatch.
  script.pop_front();
  return value;
}

[[noreturn]] void ScriptMismatch(const std::string& what) {
  throw Base::InvalidOperationException("Scripted random value " + what);
}

float DrawFloat(float min, float max) {
  if (auto scripted = TakeScripted()) {
    float v = std::holds_alternative<float>(scripted->value)
                  ? std::get<float>(scripted->value)
                  : static_cast<float>(std::get<int>(scripted->value));
    // Bounds may come in either order, as the interpolation below also allows.
    float lo = std::min(min, max), hi = std::max(min, max);
    // Written as a negated test so that NaN is rejected too.
    if (!(v >= lo && v <= hi))
      ScriptMismatch(std::to_string(v) + " is outside [" + std::to_string(lo) + ", " +
                     std::to_string(hi) + "].");
    return v;
  }
  float t = NextFloat();
  return min + (max - min) * t;
}

}  // namespace

void InitState(int seed) { detail::CurrentWorld().InitRandom(seed); }

RandomState State() { return StateRef(); }
void SetState(const RandomState& state) { StateRef() = state; }

void SetRunSeed(std::optional<int> seed) {
  detail::World& world = detail::CurrentWorld();
  world.runSeed = seed;
  // Passing no seed only turns Reseed off; the generator keeps its state.
  if (seed) world.InitRandom(*seed);
}

std::optional<int> RunSeed() { return detail::CurrentWorld().runSeed; }

void Reseed() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr || !engine->World().runSeed) return;
  engine->World().InitRandom(*engine->World().runSeed);
}

int Range(int min, int maxExclusive) {
  if (auto scripted = TakeScripted()) {
    if (!std::holds_alternative<int>(scripted->value))
      ScriptMismatch("is a float but an int range was drawn.");
    int v = std::get<int>(scripted->value);
    // An empty range accepts only min, the value an unscripted draw would return.
    bool fits = maxExclusive <= min ? v == min : (v >= min && v < maxExclusive);
    if (!fits)
      ScriptMismatch(std::to_string(v) + " is outside [" + std::to_string(min) + ", " +
                     std::to_string(maxExclusive) + ").");
    return v;
  }
  // Returns without advancing the generator.
  if (maxExclusive <= min) return min;
  // Subtracting in 64 bits keeps the widest int range from overflowing. For -5 to 5 the span is
  // 10, and a raw 27 gives -5 + 7 = 2.
  std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Range(float min, float maxInclusive) { return DrawFloat(min, maxInclusive); }
float Value() { return DrawFloat(0.0f, 1.0f); }

Vector2 InsideUnitCircle() {
  float angle = Value() * 2.0f * Mathf::PI;
  // Area grows with the radius squared, so the root keeps points from crowding the centre: a draw
  // of 0.25 gives radius 0.5.
  float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Value() * 2.0f * Mathf::PI;
  // Rounding could push the difference below zero, and the root would then be NaN.
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Quaternion RotationUniform() {
  // Shoemake's uniform rotation from three uniform numbers.
  float u1 = Value(), u2 = Value() * 2.0f * Mathf::PI, u3 = Value() * 2.0f * Mathf::PI;
  // The squares of a and b sum to 1, so normalizing only removes rounding error.
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return Quaternion::Normalize(
      Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

void Script(std::initializer_list<ScriptedRandomValue> values) {
  auto& script = detail::CurrentWorld().randomScript;
  // Appends, so values still queued from earlier calls are drawn first.
  script.insert(script.end(), values.begin(), values.end());
}

void ClearScript() { detail::CurrentWorld().randomScript.clear(); }

}  // namespace Platform::Random
