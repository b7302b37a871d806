#pragma once
// A particle system: spawns particles (by rate over time, by bursts, or by Emit), moves them
// (velocity, gravity) and drops them when their lifetime ends. The modules are plain records read
// and written in place (`ps->Main().startColor = ...`). A ParticleSystemRenderer on the same object
// draws the particles; one is added when the system wakes without one.
//
// Time: the system advances once per frame, after LateUpdate, by the game's delta time (the
// unscaled one with main.useUnscaledTime) times main.simulationSpeed. Within a step the live
// particles age and move first; then the step's new particles are born (at age 0). A loop lasts
// main.duration; bursts fire when the loop time passes their time (once per cycle, cycleCount
// cycles repeatInterval apart; 0 cycles repeat for ever). A system that does not loop stops
// emitting at the end of its duration.
//
// States: Play starts (or resumes after Pause) and, from a stopped system, restarts the loop;
// Stop(StopEmitting) stops emitting while the particles live out (the system still plays until
// the last is gone), Stop(StopEmittingAndClear) also drops them. A system that goes from playing
// to stopped runs main.stopAction (disable or destroy its object, or raise Stopped). Emit works
// in any state; the particles it makes move unless the system is paused. With playOnAwake the
// system plays when it becomes active; when its object is deactivated it stops and clears.
//
// Random choices (two constants, two curves, two colours, random gradient picks, shape positions)
// come from the engine random, only when a module needs one.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/MinMaxCurve.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Sprite;
class SpriteRenderer;
class ParticleSystem;

namespace detail {
class RenderWorld;
}

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemShapeType {
  Sphere = 0,
  Hemisphere = 2,
  Cone = 4,
  Box = 5,
  Circle = 10,
  SingleSidedEdge = 12,
  Rectangle = 18,
  Sprite = 19,
  SpriteRenderer = 20
};
enum class ParticleSystemAnimationMode { Grid = 0, Sprites = 1 };

struct ParticleSystemBurst {
  float time = 0.0f;
  MinMaxCurve count = 30.0f;
  int cycleCount = 1;  // 0: for ever
  float repeatInterval = 0.01f;
  float probability = 1.0f;
};

struct ParticleSystemMainModule {
  float duration = 5.0f;
  bool loop = true;
  MinMaxCurve startDelay = 0.0f;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  MinMaxCurve startRotation = 0.0f;  // radians
  MinMaxGradient startColor = Color::White();
  float gravityModifier = 0.0f;  // times (0, -9.81, 0)
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  bool playOnAwake = true;
  int maxParticles = 1000;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleSystemEmissionModule {
  bool enabled = true;
  MinMaxCurve rateOverTime = 10.0f;  // per second, over the loop (0..1)
  std::vector<ParticleSystemBurst> bursts;

  float RateOverTimeMultiplier() const noexcept { return rateOverTime.Multiplier(); }
  void SetRateOverTimeMultiplier(float value) { rateOverTime.SetMultiplier(value); }
  int BurstCount() const noexcept { return static_cast<int>(bursts.size()); }
};

struct ParticleSystemShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1.0f;
  float angle = 25.0f;  // cone, degrees
  float arc = 360.0f;   // circle, degrees
  Vector3 position;
  Vector3 rotation;  // degrees
  Vector3 scale = Vector3::One();
  Ref<Platform::Sprite> sprite;
  Ref<Platform::SpriteRenderer> spriteRenderer;
};

struct ParticleSystemColorOverLifetimeModule {
  bool enabled = false;
  MinMaxGradient color;
};

struct ParticleSystemSizeOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve size = 1.0f;
};

// Kept for the backend; particle trails are not simulated here.
struct ParticleSystemTrailModule {
  bool enabled = false;
  float ratio = 1.0f;
  MinMaxCurve lifetime = 1.0f;
  MinMaxGradient colorOverLifetime;
  MinMaxGradient colorOverTrail;
  MinMaxCurve widthOverTrail = 1.0f;
};

// Frames as fractions of the sheet (0..1): frame = startFrame + frameOverTime(age), wrapped.
struct ParticleSystemTextureSheetAnimationModule {
  bool enabled = false;
  ParticleSystemAnimationMode mode = ParticleSystemAnimationMode::Grid;
  int numTilesX = 1;
  int numTilesY = 1;
  MinMaxCurve frameOverTime{1.0f, {{0.0f, 0.0f}, {1.0f, 1.0f}}};
  MinMaxCurve startFrame = 0.0f;
  int cycleCount = 1;
  std::vector<Ref<Platform::Sprite>> sprites;

  // Grid: tiles; Sprites: the sprites.
  int FrameCount() const noexcept;
  int SpriteCount() const noexcept { return static_cast<int>(sprites.size()); }
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  float startSize = 1.0f;
  float rotation = 0.0f;  // degrees
  float angularVelocity = 0.0f;
  Color32 startColor{255, 255, 255, 255};
  std::uint32_t randomSeed = 0;

  // 0 at birth, 1 at the end of its life.
  float NormalizedAge() const noexcept;
  Color32 GetCurrentColor(const ParticleSystem& system) const;
  float GetCurrentSize(const ParticleSystem& system) const;
};

// What Emit(params, count) sets instead of the modules' values; position and velocity are in the
// simulation space.
struct ParticleSystemEmitParams {
  std::optional<Vector3> position;
  std::optional<Vector3> velocity;
  std::optional<float> startLifetime;
  std::optional<float> startSize;
  std::optional<Color32> startColor;
  std::optional<float> rotation;  // degrees
  // With a position: add the shape's spawn point to it.
  bool applyShapeToPosition = false;
};

class ParticleSystem final : public Component {
 public:
  ParticleSystem() = default;

  ParticleSystemMainModule& Main() noexcept { return main_; }
  const ParticleSystemMainModule& Main() const noexcept { return main_; }
  ParticleSystemEmissionModule& Emission() noexcept { return emission_; }
  const ParticleSystemEmissionModule& Emission() const noexcept { return emission_; }
  ParticleSystemShapeModule& Shape() noexcept { return shape_; }
  const ParticleSystemShapeModule& Shape() const noexcept { return shape_; }
  ParticleSystemColorOverLifetimeModule& ColorOverLifetime() noexcept { return colorOverLifetime_; }
  const ParticleSystemColorOverLifetimeModule& ColorOverLifetime() const noexcept {
    return colorOverLifetime_;
  }
  ParticleSystemSizeOverLifetimeModule& SizeOverLifetime() noexcept { return sizeOverLifetime_; }
  const ParticleSystemSizeOverLifetimeModule& SizeOverLifetime() const noexcept {
    return sizeOverLifetime_;
  }
  ParticleSystemTrailModule& Trails() noexcept { return trails_; }
  const ParticleSystemTrailModule& Trails() const noexcept { return trails_; }
  ParticleSystemTextureSheetAnimationModule& TextureSheetAnimation() noexcept {
    return textureSheetAnimation_;
  }
  const ParticleSystemTextureSheetAnimationModule& TextureSheetAnimation() const noexcept {
    return textureSheetAnimation_;
  }

  // withChildren: also every particle system below this one.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Negative counts do nothing; particles past main.maxParticles are not made.
  void Emit(int count);
  void Emit(const ParticleSystemEmitParams& params, int count);
  // Runs `seconds` of simulation now (from the start when restart), in 0.02 s steps when
  // fixedTimeStep, then pauses the system.
  void Simulate(float seconds, bool withChildren = true, bool restart = true,
                bool fixedTimeStep = true);

  bool IsPlaying() const noexcept { return state_ == State::Playing; }
  bool IsStopped() const noexcept { return state_ == State::Stopped; }
  bool IsPaused() const noexcept { return state_ == State::Paused; }
  bool IsEmitting() const noexcept { return state_ == State::Playing && emitting_; }
  // Has live particles or will make more.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const noexcept { return static_cast<int>(particles_.size()); }
  // Seconds into the current loop.
  float Time() const noexcept { return time_; }
  void SetTime(float seconds);
  // Seconds played since the last start.
  float TotalTime() const noexcept { return static_cast<float>(totalTime_); }

  // Copies min(size, ParticleCount()) particles; returns how many.
  int GetParticles(std::span<Particle> particles) const;
  std::vector<Particle> GetParticles() const { return particles_; }
  // Replaces the particles by the first `size` given (all when size < 0), at most maxParticles;
  // particles whose remaining lifetime is not positive are dropped.
  void SetParticles(std::span<const Particle> particles, int size = -1);
  const std::vector<Particle>& Particles() const noexcept { return particles_; }

  // Raised when the system stops with the Callback stop action.
  Base::Event<ParticleSystem&>& Stopped() noexcept { return stopped_; }

  // Advances by `deltaTime` seconds of system time now (what the frame does).
  void Advance(float deltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::RenderWorld;
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  enum class State { Stopped, Playing, Paused };

  std::vector<Ref<ParticleSystem>> Family(bool withChildren);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Finish();
  void UpdateParticles(float deltaTime);
  void EmitOver(float deltaTime);
  void Spawn(int count, const ParticleSystemEmitParams* params);
  void SampleShape(Vector3& position, Vector3& direction) const;

  // Serialized.
  ParticleSystemMainModule main_;
  ParticleSystemEmissionModule emission_;
  ParticleSystemShapeModule shape_;
  ParticleSystemColorOverLifetimeModule colorOverLifetime_;
  ParticleSystemSizeOverLifetimeModule sizeOverLifetime_;
  ParticleSystemTrailModule trails_;
  ParticleSystemTextureSheetAnimationModule textureSheetAnimation_;

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0.0f;
  double totalTime_ = 0.0;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  float rateLerp_ = 1.0f;
  std::vector<Particle> particles_;
  Base::Event<ParticleSystem&> stopped_;
};

}  // namespace Platform
