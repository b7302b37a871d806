/*
 * Keeps a vector of live particles and steps it through time. Play, Stop, Pause and Simulate set
 * state_ and emitting_, and Advance acts on them: it ages and moves the particles, uses up the
 * start delay, lets EmitOver turn rate and bursts into Spawn calls, and calls Finish once emission
 * has ended and no particle is left. Spawn fills each particle from the modules or the caller's
 * parameters, with SampleShape giving its place and direction. Enabled systems are listed in
 * RenderWorld, so OnEnable and OnDisable must stay paired.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

namespace {

const Vector3 kGravity(0.0f, -9.81f, 0.0f);
constexpr float kFixedStep = 0.02f;

// Tells whether a random number is needed at all. Drawing one for a single-ended curve would shift
// the engine's random sequence for whatever draws next.
bool NeedsLerp(const MinMaxCurve& curve) {
  return curve.mode == ParticleSystemCurveMode::TwoConstants ||
         curve.mode == ParticleSystemCurveMode::TwoCurves;
}

bool NeedsLerp(const MinMaxGradient& gradient) {
  return gradient.mode == ParticleSystemGradientMode::TwoColors ||
         gradient.mode == ParticleSystemGradientMode::TwoGradients ||
         gradient.mode == ParticleSystemGradientMode::RandomColor;
}

// A value of the curve at `time`, drawing the random pick only when the curve has two ends.
float Pick(const MinMaxCurve& curve, float time) {
  return curve.Evaluate(time, NeedsLerp(curve) ? Random::Value() : 1.0f);
}

Color Pick(const MinMaxGradient& gradient, float time) {
  return gradient.Evaluate(time, NeedsLerp(gradient) ? Random::Value() : 1.0f);
}

// A fixed pick per particle for the over-lifetime modules, from its seed.
float SeedLerp(std::uint32_t seed, std::uint32_t salt) {
  std::uint32_t h = seed ^ (salt * 0x9E3779B9u);
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

}  // namespace

int ParticleSystemTextureSheetAnimationModule::FrameCount() const noexcept {
  if (mode == ParticleSystemAnimationMode::Sprites) return static_cast<int>(sprites.size());
  // At least one tile each way, so a grid never has zero frames; 4 by 2 tiles give 8. In Sprites
  // mode the count can be 0.
  return std::max(1, numTilesX) * std::max(1, numTilesY);
}

float Particle::NormalizedAge() const noexcept {
  // Avoids a division by zero; a particle without a lifetime counts as fully aged.
  if (startLifetime <= 0.0f) return 1.0f;
  // With a lifetime of 5 and 2 seconds remaining, the age is 1 - 2/5 = 0.6.
  return Mathf::Clamp01(1.0f - remainingLifetime / startLifetime);
}

Color32 Particle::GetCurrentColor(const ParticleSystem& system) const {
  Color color = startColor;
  const auto& module = system.ColorOverLifetime();
  if (module.enabled)
    color = color * module.color.Evaluate(NormalizedAge(), SeedLerp(randomSeed, 1));
  // The product is worked out in float colours and becomes a Color32 only on return.
  return color;
}

float Particle::GetCurrentSize(const ParticleSystem& system) const {
  const auto& module = system.SizeOverLifetime();
  if (!module.enabled) return startSize;
  return startSize * module.size.Evaluate(NormalizedAge(), SeedLerp(randomSeed, 2));
}

// ---- life cycle ----

void ParticleSystem::Awake() {
  if (!GetComponent<ParticleSystemRenderer>()) GameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
  auto& systems = RenderWorld::Current().particleSystems;
  // The search keeps a system from being listed twice, which matters if the list is used to step
  // each system once per frame.
  if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
  if (main_.playOnAwake && state_ == State::Stopped) PlaySelf();
}

void ParticleSystem::OnDisable() {
  // Existing() can give null, and then there is no list to leave.
  if (RenderWorld* world = RenderWorld::Existing()) std::erase(world->particleSystems, this);
  // Deactivated systems start over when they come back; no stop action for this.
  particles_.clear();
  state_ = State::Stopped;
  emitting_ = false;
}

// ---- control ----

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {Ref<ParticleSystem>(this)};
  return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Family(withChildren))
    if (system) system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
  // Resuming returns before the resets below, so loop time, carry and remaining delay go on where
  // they were. emitting_ is kept too: a system paused while its last particles lived out does not
  // start emitting again.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  // A system that is playing but no longer emitting passes this check and restarts its loop, and
  // its live particles stay.
  if (state_ == State::Playing && emitting_) return;
  state_ = State::Playing;
  emitting_ = true;
  time_ = 0.0f;
  totalTime_ = 0.0;
  emitCarry_ = 0.0f;
  // Drawn once per start and kept, so a rate between two ends holds one pick for the whole run
  // instead of jumping at each step.
  rateLerp_ = NeedsLerp(emission_.rateOverTime) ? Random::Value() : 1.0f;
  delayLeft_ = std::max(0.0f, Pick(main_.startDelay, 0.0f));
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  // A stop action may destroy systems of the family on the way.
  for (const Ref<ParticleSystem>& system : Family(withChildren))
    if (system) system->StopSelf(behavior);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  // Comes before the state check, so particles made by Emit on a stopped system are dropped too,
  // without running the stop action.
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
  if (state_ == State::Stopped) return;
  emitting_ = false;
  if (particles_.empty()) {
    Finish();
  } else {
    // This also wakes a paused system; left paused, its particles would never age and Finish would
    // never be reached.
    state_ = State::Playing;  // stopping: the particles live out
  }
}

void ParticleSystem::Finish() {
  // The state is set before the action runs, so a Stopped handler sees a stopped system and may
  // call Play on it. Callers do nothing more with the system after Finish, as the action may
  // disable or destroy its object.
  state_ = State::Stopped;
  emitting_ = false;
  switch (main_.stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      GameObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Object::Destroy(GameObject());
      break;
    case ParticleSystemStopAction::Callback:
      stopped_.Raise(*this);
      break;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Family(withChildren))
    if (system && system->state_ == State::Playing) system->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Family(withChildren))
    if (system) system->particles_.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count, nullptr); }

void ParticleSystem::Emit(const ParticleSystemEmitParams& params, int count) {
  Spawn(count, &params);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
  for (const Ref<ParticleSystem>& system : Family(withChildren)) {
    if (!system) continue;
    ParticleSystem& s = *system;
    // Going through Stopped makes PlaySelf below reset the clock, the carry and the delay. Without
    // restart, a paused system just goes on, and a stopped one is started.
    if (restart) {
      s.particles_.clear();
      s.state_ = State::Stopped;
    }
    if (s.state_ != State::Playing) {
      const bool wasPaused = s.state_ == State::Paused;
      s.state_ = State::Stopped;
      if (wasPaused) {
        s.state_ = State::Playing;
      } else {
        s.PlaySelf();
      }
    }
    // The speed is applied before cutting into steps, so the 0.02 s steps are system time: 1
    // second at speed 2 runs 2 seconds of steps.
    float left = std::max(0.0f, seconds) * s.main_.simulationSpeed;
    if (fixedTimeStep) {
      while (left > 0.0f) {
        // The last step takes what is left, so 0.05 is run as 0.02, 0.02 and about 0.01.
        const float step = std::min(kFixedStep, left);
        s.Advance(step);
        left -= step;
      }
    } else if (left > 0.0f) {
      s.Advance(left);
    }
    // A system that finished during the run stays Stopped rather than becoming Paused.
    if (s.state_ == State::Playing) s.state_ = State::Paused;
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem& s) {
    // Particles count in any state, so those made by Emit on a stopped system keep it alive. A
    // system still waiting out its start delay is alive too, as emitting_ is already set.
    return !s.particles_.empty() || (s.state_ != State::Stopped && s.emitting_);
  };
  if (!withChildren) return alive(*this);
  for (const Ref<ParticleSystem>& s : GetComponentsInChildren<ParticleSystem>(true))
    if (alive(*s)) return true;
  return false;
}

void ParticleSystem::SetTime(float seconds) {
  // Moves just the loop clock. Bursts jumped over do not fire, because EmitOver looks from time_
  // onwards; TotalTime and the live particles are unchanged.
  time_ = Mathf::Clamp(seconds, 0.0f, std::max(0.0f, main_.duration));
}

int ParticleSystem::GetParticles(std::span<Particle> particles) const {
  const std::size_t n = std::min(particles.size(), particles_.size());
  std::copy_n(particles_.begin(), n, particles.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
  // `size` and maxParticles limit how many entries are looked at, before expired ones are dropped:
  // a size of 3 with one expired entry leaves 2 particles.
  std::size_t n = size < 0 ? particles.size() : std::min(particles.size(), std::size_t(size));
  n = std::min(n, static_cast<std::size_t>(std::max(0, main_.maxParticles)));
  particles_.clear();
  for (std::size_t i = 0; i < n; ++i)
    if (particles[i].remainingLifetime > 0.0f) particles_.push_back(particles[i]);
}

// ---- simulation ----

void ParticleSystem::Advance(float deltaTime) {
  if (state_ == State::Paused || deltaTime <= 0.0f) return;
  UpdateParticles(deltaTime);
  // Particles of a stopped system have already moved above, which keeps those made by Emit going;
  // the clock, delay and emission need a playing system.
  if (state_ != State::Playing) return;
  totalTime_ += deltaTime;
  float step = deltaTime;
  if (delayLeft_ > 0.0f) {
    // Emission gets the part of the step after the delay ends: with 0.25 left to wait and a step
    // of 1, it runs over 0.75.
    const float wait = std::min(delayLeft_, step);
    delayLeft_ -= wait;
    step -= wait;
  }
  if (emitting_ && step > 0.0f) EmitOver(step);
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::UpdateParticles(float deltaTime) {
  Vector3 gravity = kGravity * main_.gravityModifier;
  // Local particles live in the object's space, so the world's pull is brought into it.
  if (main_.simulationSpace == ParticleSystemSimulationSpace::Local && gravity != Vector3::Zero())
    gravity = Transform()->InverseTransformVector(gravity);
  // Survivors are moved to the front in one pass, keeping their order, and resize then cuts off
  // the rest.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= deltaTime;
    if (p.remainingLifetime <= 0.0f) continue;
    // Velocity is updated before position, so the new velocity already counts in this step.
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    p.rotation += p.angularVelocity * deltaTime;
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

void ParticleSystem::EmitOver(float deltaTime) {
  // The floor prevents a division by zero below, and a looping system of duration 0 from taking
  // zero-length spans without end.
  const float duration = std::max(1e-4f, main_.duration);
  float left = deltaTime;
  while (left > 0.0f && emitting_) {
    const float t0 = time_;
    // Cuts the step at the end of the loop. With a duration of 5, a loop time of 4.5 and a step of
    // 1, the first pass covers 0.5, and the next covers the other 0.5 from time 0 if the system
    // loops.
    const float span = std::min(left, duration - t0);
    const float t1 = t0 + span;
    if (emission_.enabled) {
      const float rate = emission_.rateOverTime.Evaluate(t0 / duration, rateLerp_);
      // The fraction left over is carried, so low rates still emit at short steps. At rate 10 and
      // spans of 0.25, 2.5 makes 2 particles and carries 0.5, then 3.0 makes 3.
      emitCarry_ += std::max(0.0f, rate) * span;
      const int n = static_cast<int>(std::floor(emitCarry_));
      emitCarry_ -= static_cast<float>(n);
      if (n > 0) Spawn(n, nullptr);
      for (const ParticleSystemBurst& burst : emission_.bursts) {
        const float interval = std::max(1e-4f, burst.repeatInterval);
        const int cycles = burst.cycleCount <= 0 ? INT_MAX : burst.cycleCount;
        for (int k = 0; k < cycles; ++k) {
          const float at = burst.time + interval * static_cast<float>(k);
          // A burst fires in the span from t0 up to but not including t1, so neighbouring spans
          // never fire it twice. The times rise with k, so the loop can end at the first one past
          // the span, which is also what ends a burst with endless cycles.
          if (at >= t1) break;
          if (at < t0) continue;
          // Each cycle has its own chance, and no random number is drawn at probability 1.
          if (burst.probability < 1.0f && Random::Value() > burst.probability) continue;
          Spawn(static_cast<int>(std::lround(Pick(burst.count, t0 / duration))), nullptr);
        }
      }
    }
    time_ = t1;
    left -= span;
    if (time_ >= duration) {
      if (main_.loop) {
        time_ = 0.0f;
      } else {
        // The clock rests at the end, and clearing emitting_ ends the while loop even if part of
        // the step is left.
        time_ = duration;
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::SampleShape(Vector3& position, Vector3& direction) const {
  position = Vector3::Zero();
  direction = Vector3::Forward();
  if (!shape_.enabled) return;
  const float radius = shape_.radius;
  switch (shape_.shapeType) {
    case ParticleSystemShapeType::Sphere:
    case ParticleSystemShapeType::Hemisphere: {
      position = Random::InsideUnitSphere() * radius;
      if (shape_.shapeType == ParticleSystemShapeType::Hemisphere)
        position.z = std::fabs(position.z);
      // Particles fly outwards from the centre; one exactly at the centre has no such direction
      // and goes forward.
      direction = position.Normalized();
      if (direction == Vector3::Zero()) direction = Vector3::Forward();
      break;
    }
    case ParticleSystemShapeType::Cone: {
      const Vector2 disc = Random::InsideUnitCircle();
      position = Vector3(disc.x, disc.y, 0.0f) * radius;
      // The point on the disc also sets the tilt: at its edge the direction leans by the full
      // angle, at its centre it is straight ahead. The clamp stays below 90 degrees, where the
      // tangent has no finite value.
      const float spread = std::tan(Mathf::Clamp(shape_.angle, 0.0f, 89.9f) * Mathf::Deg2Rad);
      direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
      break;
    }
    case ParticleSystemShapeType::Box:
      // A unit box around the origin; shape_.scale below gives it its size, and radius plays no
      // part.
      position = {Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f),
                  Random::Range(-0.5f, 0.5f)};
      break;
    case ParticleSystemShapeType::Rectangle:
      position = {Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0.0f};
      break;
    case ParticleSystemShapeType::Circle: {
      const float angle =
          Random::Range(0.0f, Mathf::Clamp(shape_.arc, 0.0f, 360.0f)) * Mathf::Deg2Rad;
      // The square root spreads points evenly over the area. A random value of 0.25 gives half the
      // radius, and the disc within half the radius is a quarter of the whole.
      const float r = std::sqrt(Random::Value()) * radius;
      direction = {std::cos(angle), std::sin(angle), 0.0f};
      position = direction * r;
      break;
    }
    case ParticleSystemShapeType::SingleSidedEdge:
      position = {Random::Range(-radius, radius), 0.0f, 0.0f};
      direction = Vector3::Up();
      break;
    case ParticleSystemShapeType::Sprite:
    case ParticleSystemShapeType::SpriteRenderer: {
      Bounds area;
      const Platform::Transform* from = nullptr;
      if (shape_.shapeType == ParticleSystemShapeType::Sprite) {
        // Without a sprite, particles start at the origin going forward, and the shape's own
        // position, rotation and scale are not applied.
        if (!shape_.sprite) return;
        area = shape_.sprite->Bounds();
      } else {
        if (!shape_.spriteRenderer) return;
        area = shape_.spriteRenderer->LocalBounds();
        from = shape_.spriteRenderer->Transform().Get();
      }
      const Vector3 min = area.Min(), max = area.Max();
      position = {Random::Range(min.x, max.x), Random::Range(min.y, max.y), 0.0f};
      if (from != nullptr) {
        // The renderer's own placement, brought into this system's space below.
        const Vector3 world = from->TransformPoint(position);
        position = Transform()->InverseTransformPoint(world);
        direction = Transform()->InverseTransformDirection(from->Forward());
        return;
      }
      break;
    }
  }
  const Quaternion turn = Quaternion::Euler(shape_.rotation);
  // Scale comes first, then rotation, then offset, so the scale acts along the shape's own axes.
  // The direction is only rotated, which keeps its length.
  position = turn * Vector3::Scale(position, shape_.scale) + shape_.position;
  direction = turn * direction;
}

void ParticleSystem::Spawn(int count, const ParticleSystemEmitParams* params) {
  if (count <= 0) return;
  // Can be negative when maxParticles was lowered below the live count, and the second check then
  // stops. With a limit of 1000 and 990 alive, a request for 30 makes 10.
  const int room = std::max(0, main_.maxParticles) - static_cast<int>(particles_.size());
  count = std::min(count, room);
  if (count <= 0) return;
  const float duration = std::max(1e-4f, main_.duration);
  const float at = time_ / duration;
  const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
  const Ref<Platform::Transform> transform = Transform();
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.startLifetime =
        params && params->startLifetime ? *params->startLifetime : Pick(main_.startLifetime, at);
    p.remainingLifetime = p.startLifetime;
    const float speed = Pick(main_.startSpeed, at);
    p.startSize = params && params->startSize ? *params->startSize : Pick(main_.startSize, at);
    p.startColor =
        params && params->startColor ? *params->startColor : Color32(Pick(main_.startColor, at));
    // The module holds radians and the particle degrees, so only the module's value is converted.
    p.rotation = params && params->rotation ? *params->rotation
                                            : Pick(main_.startRotation, at) * Mathf::Rad2Deg;
    p.randomSeed = static_cast<std::uint32_t>(Random::Range(0, INT_MAX));
    Vector3 position, direction = Vector3::Forward();
    const bool given = params != nullptr && params->position.has_value();
    // Skipped for a given position without applyShapeToPosition: no shape randoms are drawn, and
    // the particle heads forward unless a velocity is given.
    if (!given || params->applyShapeToPosition) SampleShape(position, direction);
    if (world) direction = transform->TransformDirection(direction);
    if (!given) {
      p.position = world ? transform->TransformPoint(position) : position;
    } else {
      // The shape's point is an offset here, so world space uses TransformVector, which leaves out
      // the object's position; the given position already says where.
      const Vector3 offset = !params->applyShapeToPosition ? Vector3::Zero()
                             : world                       ? transform->TransformVector(position)
                                                           : position;
      p.position = *params->position + offset;
    }
    p.velocity = params && params->velocity ? *params->velocity : direction * speed;
    particles_.push_back(p);
  }
}

}  // namespace Platform
