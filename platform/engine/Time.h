#pragma once
// The engine's clocks, read from the current engine. Game time advances by the clamped frame time
// (at most MaximumDeltaTime) times TimeScale; unscaled time by the frame time; real time comes
// from the engine's real clock. Inside a fixed step, DeltaTime and Time report the fixed step.

namespace Platform::Time {

float DeltaTime();
float UnscaledDeltaTime();
float SmoothDeltaTime();
float Time();
double TimeAsDouble();
float UnscaledTime();
float RealtimeSinceStartup();
int FrameCount();

float TimeScale();
// 0..100; other values log an error and keep the scale.
void SetTimeScale(float scale);
float MaximumDeltaTime();
void SetMaximumDeltaTime(float seconds);

float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float FixedTime();
bool InFixedTimeStep();

}  // namespace Platform::Time
