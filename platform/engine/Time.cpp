/*
 * Serves the clocks kept in the current world's time state; nothing here advances them. DeltaTime,
 * Time and TimeAsDouble switch to the fixed-step values while inFixedStep is set, but the unscaled
 * values do not. The setters log an error and keep the old value when given a bad one.
 */
#include "platform/engine/Time.h"

#include <cmath>

#include "platform/engine/detail/World.h"

namespace Platform::Time {

namespace {
detail::TimeState& State() { return detail::CurrentWorld().time; }
}  // namespace

float DeltaTime() {
  auto& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float SmoothDeltaTime() { return State().smoothDeltaTime; }
float Time() { return static_cast<float>(TimeAsDouble()); }
// Prefer this for long runs: from 131072 seconds on, a float moves in steps of 1/64 second or
// more.
double TimeAsDouble() {
  auto& t = State();
  return t.inFixedStep ? t.fixedTime : t.time;
}
float UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float RealtimeSinceStartup() {
  detail::World& world = detail::CurrentWorld();
  // Asks the clock on each call, so the result can move within a frame.
  return static_cast<float>(world.realtimeClock());
}
int FrameCount() { return State().frameCount; }

float TimeScale() { return State().timeScale; }
void SetTimeScale(float scale) {
  // The test is negated so that NaN, which fails both comparisons, is rejected too.
  if (!(scale >= 0.0f && scale <= 100.0f)) {
    Debug::LogError("Time.timeScale is out of range. Needs to be between 0 and 100.");
    return;
  }
  State().timeScale = scale;
}
float MaximumDeltaTime() { return State().maximumDeltaTime; }
void SetMaximumDeltaTime(float seconds) {
  // Infinity passes the comparison, hence the second test.
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
    Debug::LogError("Time.maximumDeltaTime must be a positive number of seconds.");
    return;
  }
  State().maximumDeltaTime = seconds;
}

float FixedDeltaTime() { return State().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) {
  // A zero or negative step would never end the fixed-step loop.
  if (!(seconds >= 0.0001f) || !std::isfinite(seconds)) {
    Debug::LogError("Time.fixedDeltaTime must be at least 0.0001 seconds.");
    return;
  }
  State().fixedDeltaTime = seconds;
}
float FixedTime() { return static_cast<float>(State().fixedTime); }
bool InFixedTimeStep() { return State().inFixedStep; }

}  // namespace Platform::Time
