// The dinosaur's moves: path walks, straight legs and physical turns stepped with the physics,
// the look, the one-shot actions and the ball game.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/elements/DinoBall.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/3d/Rigidbody.h"

namespace Velmoor::App::Dino {

namespace {

// Angles are kept in degrees throughout these moves; the factors convert only at atan2, sin, cos
// and the body's angular velocity.
constexpr float kDinoDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kDinoRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Flattens the forward vector onto the ground and measures its angle from +z, between -180 and
// 180: forward +x gives 90, -x gives -90. Looking straight up or down leaves no ground direction,
// so that case answers 0.
float DinoYawOf(const Platform::Quaternion& rotation) {
  const Platform::Vector3 forward = rotation * Platform::Vector3::Forward();
  if (std::abs(forward.x) < 1e-12f && std::abs(forward.z) < 1e-12f) return 0.0f;
  return std::atan2(forward.x, forward.z) * kDinoRadToDeg;
}

}  // namespace

// Height is left out, so a body slightly above or below its target can still count as arrived.
float DinoController::CalculateXZDistance(const Platform::Vector3& a, const Platform::Vector3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// Follows the same angle convention as DinoYawOf, so RotateToAngle can subtract one yaw from the
// other. From (1, 0, 1) to (3, 0, 1), dx is 2 and dz is 0, which gives 90.
float DinoController::YawTowards(const Platform::Vector3& from, const Platform::Vector3& to) {
  const float dx = to.x - from.x;
  const float dz = to.z - from.z;
  // The signed angle from +z of a zero vector is 0.
  if (dx * dx + dz * dz < 1e-15f) return 0.0f;
  return std::atan2(dx, dz) * kDinoRadToDeg;
}

float DinoController::GetDistance2Point(float x, float z) const {
  return CalculateXZDistance(Platform::Vector3(x, 0.0f, z), Transform()->Position());
}

// The physics body is asked first because it is what RotateToAngle turns; the transform stands in
// when there is no body.
float DinoController::RigidbodyYaw() const {
  return DinoYawOf(_dinoRigidbody ? _dinoRigidbody->Rotation() : Transform()->Rotation());
}

// True means at least one corner; on a false return the list is empty, whatever it held before.
bool DinoController::FindPathCorners(const Platform::Vector3& target,
                                     std::vector<Platform::Vector3>& corners) const {
  corners.clear();
  if (!_navMeshAgent) {
    Quarn::LogUtil::LogError(*this, GameObject()->Name() + " has no navigation agent");
    return false;
  }
  Platform::NavMeshPath path;
  if (!_navMeshAgent->CalculatePath(target, path)) return false;
  corners = path.Corners();
  return !corners.empty();
}

// Walks the path leg by leg, awaiting each before the next. Without a path it ends without waiting
// a frame, so a loop around it needs a wait of its own, as in PlayWithBall.
Platform::Routine DinoController::MovingTo(Platform::Vector3 target, float speed,
                                           bool animationControl) {
  std::vector<Platform::Vector3> corners;
  if (!FindPathCorners(target, corners)) co_return;
  // Corner 0 is where the path starts, so the walk begins with corner 1.
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Platform::Vector3 leg(corners[i].x, Transform()->Position().y, corners[i].z);
    Platform::Routine step = MovingTo2(leg, speed, animationControl);
    co_await std::move(step);
    // Has to be read before the next leg, which would clear the flag and walk on.
    if (_isLastMoveInterrupted) co_return;
  }
}

// Walks one straight leg: stop, turn on the spot, then drive the body by velocity until it is
// within LegArrivalDistance. Each leg clears the interruption flag at its start, so an
// interruption is visible only until another leg begins.
Platform::Routine DinoController::MovingTo2(Platform::Vector3 target, float speed,
                                            bool animationControl) {
  co_await Platform::WaitFixedUpdate{};
  _isLastMoveInterrupted = false;
  _collisionTimeInMoveState = 0.0f;
  target.y = Transform()->Position().y;
  const float yaw = YawTowards(Transform()->Position(), target);
  if (animationControl) SetAnimatorBool("Go", true);
  if (_dinoRigidbody) _dinoRigidbody->SetVelocity(Platform::Vector3::Zero());
  Platform::Routine turn = RotateToAngle(yaw);
  co_await std::move(turn);
  // The turn does not watch the flag, so a contact made during it takes effect here, before any
  // step forward.
  if (_isLastMoveInterrupted) {
    if (animationControl) SetAnimatorBool("Go", false);
    co_return;
  }
  if (!_dinoRigidbody) co_return;
  while (CalculateXZDistance(_dinoRigidbody->Position(), target) >= LegArrivalDistance) {
    co_await Platform::WaitFixedUpdate{};
    // The body may be gone after any wait, so it is tested again before each use.
    if (!_dinoRigidbody) co_return;
    const Platform::Vector3 offset = target - _dinoRigidbody->Position();
    const float distance = offset.Magnitude();
    const Platform::Vector3 direction =
        distance <= 0.00001f ? Platform::Vector3::Zero() : offset / distance;
    // The last step lands on the target instead of overshooting it.
    const float step = std::min(speed, distance / Platform::Time::FixedDeltaTime());
    // With 0.1 left and a fixed step of 0.02 s the cap is 0.1 / 0.02 = 5, so a speed of 6 is cut
    // to 5 and covers the rest in one step.
    _dinoRigidbody->SetVelocity(direction * step);
    if (_isLastMoveInterrupted) break;
  }
  if (!_dinoRigidbody) co_return;
  _dinoRigidbody->SetVelocity(Platform::Vector3::Zero());
  // Arrival removes the last small error; an interrupted walk stays where it stopped instead of
  // jumping to the target.
  if (!_isLastMoveInterrupted) _dinoRigidbody->SetPosition(target);
}

// Turns the body by angular velocity, then sets the exact yaw. Rotation about y is released only
// for the turn, since a frozen axis would not respond to the angular velocity.
Platform::Routine DinoController::RotateToAngle(float yaw) {
  if (!_dinoRigidbody) co_return;
  auto& body = *_dinoRigidbody;
  body.SetConstraints(body.Constraints() & ~Platform::RigidbodyConstraints::FreezeRotationY);
  float current = RigidbodyYaw();
  co_await Platform::WaitFixedUpdate{};
  const float maxSpeed = _lifeLineConfig ? _lifeLineConfig->AngularVelocity() : 0.0f;
  // Without a config maxSpeed is 0 and the loop is skipped, so the turn is just the final
  // SetRotation.
  while (std::abs(current - yaw) >= TurnTolerance && maxSpeed > 0.0f) {
    co_await Platform::WaitFixedUpdate{};
    if (!_dinoRigidbody) co_return;
    current = RigidbodyYaw();
    const float diff = yaw - current;
    // Both yaws lie between -180 and 180, so the difference can pass 180. From 170 to -170 it is
    // -340, which first picks -1; the flip makes it +1, a turn of 20 degrees across the seam.
    float direction = diff >= 0.0f ? 1.0f : -1.0f;
    if (std::abs(diff) > 180.0f) direction = -direction;  // the shorter way round
    // Capped so that one fixed step does not pass the target: 1 degree left at 0.02 s allows at
    // most 50 degrees per second.
    const float speed = std::min(maxSpeed, std::abs(diff) / Platform::Time::FixedDeltaTime());
    _dinoRigidbody->SetAngularVelocity(
        Platform::Vector3(0.0f, speed * direction * kDinoDegToRad, 0.0f));
  }
  if (!_dinoRigidbody) co_return;
  // Freezing y again and clearing the spin keep later collisions from turning the dinosaur; the
  // rotation set last also removes any tilt.
  _dinoRigidbody->SetConstraints(_dinoRigidbody->Constraints() |
                                 Platform::RigidbodyConstraints::FreezeRotationY);
  _dinoRigidbody->SetAngularVelocity(Platform::Vector3::Zero());
  _dinoRigidbody->SetRotation(Platform::Quaternion::Euler(0.0f, yaw, 0.0f));
}

// Turns on the spot with the "Go" animation and returns once the animator is idle. A point at the
// dinosaur's own x and z gives yaw 0, so it turns to +z.
Platform::Routine DinoController::LookAt(float x, float z) {
  const Platform::Vector3 own = Transform()->Position();
  const float yaw = YawTowards(own, Platform::Vector3(x, own.y, z));
  SetAnimatorBool("Go", true);
  if (_dinoRigidbody) _dinoRigidbody->SetVelocity(Platform::Vector3::Zero());
  co_await Platform::EndOfFrame{};
  Platform::Routine turn = RotateToAngle(yaw);
  co_await std::move(turn);
  SetAnimatorBool("Go", false);
  Platform::Routine idle = WaitUntilIdle();
  co_await std::move(idle);
  co_await Platform::NextFrame{};
}

// Ends the same way after an arrival, an interruption or a missing path, so returning does not
// prove that the point was reached.
Platform::Routine DinoController::DoMoveTo(float x, float z) {
  _collisionTimeInMoveState = 0.0f;
  _isLastMoveInterrupted = false;
  const float speed = (_lifeLineConfig ? _lifeLineConfig->Velocity() : 0.0f) * RunFactor * 2.0f;
  SetAnimatorFloat("Velocity", speed);
  SetAnimatorBool("Go", true);
  // Passes false because "Go" is held here for the whole path, not switched by the single legs.
  Platform::Routine walk =
      MovingTo(Platform::Vector3(x, Transform()->Position().y, z), speed, false);
  co_await std::move(walk);
  SetAnimatorBool("Go", false);
  Platform::Routine idle = WaitUntilIdle();
  co_await std::move(idle);
}

Platform::Routine DinoController::DoSimpleAction(std::string trigger) {
  if (_dinoRigidbody) {
    // Computed from the stored mass, not the body's present one, so two actions in a row give 5
    // times the stored mass, not 25.
    _dinoRigidbody->SetMass(_currentBodyMass * 5.0f);
    _dinoRigidbody->SetVelocity(Platform::Vector3::Zero());
  }
  Velmoor::Lib::Extensions::Extensions::TrySetTrigger(DinoAnimator(),
                                                      Platform::Animator::StringToHash(trigger));
  // The animator acts on a trigger only in a later update, so an immediate idle check could still
  // see the state from before the action.
  co_await Platform::WaitSeconds{1.0f};
  Platform::Routine idle = WaitUntilIdle();
  co_await std::move(idle);
}

// Two flags because they live differently: the first stops the running leg and is cleared by the
// next one, the second lasts until PlayWithBall starts its next kick.
void DinoController::Contact(const DinoBall& /*ball*/) {
  _isLastMoveInterrupted = true;
  _ballContact = true;
}

// Each round chases the ball until Contact reports a touch, then kicks it. The ball may be
// destroyed during any wait, which ends the game early.
Platform::Routine DinoController::PlayWithBall(Platform::Ref<DinoBall> ball) {
  const Platform::Bounds area = _dinoGameController ? _dinoGameController->GetAreaBounds() : _area;
  _dinoActivity = DinoActivity::PlayWithBall;
  SetAnimatorBool("Go", true);
  const float velocity = _lifeLineConfig ? _lifeLineConfig->Velocity() : 0.0f;
  int kicks = 0;
  while (kicks < KicksPerPlay && ball) {
    _ballContact = false;
    const float chaseSpeed = velocity * 3.0f * Platform::Random::Range(0.95f, 1.0f);
    SetAnimatorFloat("Velocity", chaseSpeed);
    int misses = 0;
    while (!_ballContact && ball) {
      // A ball out of reach of every path would let the chase spin within one frame.
      const int startFrame = Platform::Time::FrameCount();
      // The chase heads for where the ball is now and does not follow it; a ball that rolls on is
      // aimed at afresh in the next pass.
      const Platform::Vector3 ballPosition = ball->Transform()->Position();
      Platform::Routine chase =
          MovingTo(Platform::Vector3(ballPosition.x, Transform()->Position().y, ballPosition.z),
                   chaseSpeed, false);
      co_await std::move(chase);
      if (_ballContact) break;
      // After three chases without a touch the dinosaur strolls to a random point up to 3 away on
      // each axis, clipped to the area: at x 9 with an area edge at 10, x is drawn from 6 to 10.
      if (++misses >= 3) {
        const Platform::Vector3 own = Transform()->Position();
        const float x = Platform::Random::Range(std::max(area.Min().x, own.x - 3.0f),
                                                std::min(area.Max().x, own.x + 3.0f));
        const float z = Platform::Random::Range(std::max(area.Min().z, own.z - 3.0f),
                                                std::min(area.Max().z, own.z + 3.0f));
        Platform::Routine stroll = MovingTo(Platform::Vector3(x, own.y, z), chaseSpeed, false);
        co_await std::move(stroll);
        if (_ballContact) break;
        misses = 0;
      }
      if (Platform::Time::FrameCount() == startFrame) co_await Platform::NextFrame{};
    }
    if (!ball) break;
    // The kick goes up to 90 degrees either side of where the dinosaur faces, so never backwards.
    // Its speed is 4 along the ground and 3 upwards, 5 in total.
    const float yaw = (RigidbodyYaw() + Platform::Random::Range(-90.0f, 90.0f)) * kDinoDegToRad;
    ball->AddForce(Platform::Vector3(4.0f * std::sin(yaw), 3.0f, 4.0f * std::cos(yaw)),
                   Platform::ForceMode::VelocityChange);
    ++kicks;
  }
  SetAnimatorBool("Go", false);
  Platform::Routine idle = WaitUntilIdle();
  co_await std::move(idle);
  _dinoActivity = DinoActivity::Stay;
  co_await Platform::WaitSeconds{0.2f};
}

}  // namespace Velmoor::App::Dino
