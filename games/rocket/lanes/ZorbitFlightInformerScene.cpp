// The flight scene's steering, hit slow-down, camera shake, pick-up effects, win and stop.

#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitObjectFXComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Zorbit {

namespace {
// Moves the rocket between lanes with tweens and plays what follows a hit, a pick-up or the win.
// The lane index changes as soon as a move starts, while the rocket's x follows over time, and a
// new move kills the tweens of the last one. Win locks the steering, sends the rocket off and
// waits for its sound before it reports the end. StopEverything cuts that wait, so the win
// callback is not called after it.
constexpr float kBumpSeconds = 0.25f;
// A share of LinesDelta: with lanes 1 apart, a bump reaches 0.25 past the starting lane.
constexpr float kBumpLanes = 0.25f;
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeSettleSeconds = 0.3f;
constexpr float kFlyOffY = 10.0f;
constexpr float kFlyOffSeconds = 2.0f;

using Quarn::Engine::TweenUtil;
}  // namespace

// ---- steering ----

void ZorbitFlightInformer::MoveRocket(float x, bool moveRight, bool rotate) {
  if (_lockRocketMove || !RocketTransform) return;
  // Two live tweens would pull the rocket's x or tilt in different directions.
  StopRocket();
  // Measured from where the rocket is now, so the speed is the same for long and short moves. With
  // a delta of 1 and 0.5 seconds per lane, two lanes take 1 second, and a move turned back halfway
  // takes 0.25. A zero delta gives duration 0 instead of a division by zero.
  const float distance = std::fabs(RocketTransform->Position().x - x);
  const float duration = LinesDelta != 0.0f ? RocketChangeLineTime * distance / LinesDelta : 0.0f;
  _rocketMoveTween = Platform::Tweens::MoveX(RocketTransform, x, duration);
  if (!rotate) return;
  const float tilt = moveRight ? -RocketChangeLineAngle : RocketChangeLineAngle;
  // Each turn takes half the move, so the rocket is upright again as it reaches the lane.
  _rocketRotateTween =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Rotate(RocketTransform, {0.0f, tilt, 0.0f}, duration / 2.0f))
          .Append(Platform::Tweens::Rotate(RocketTransform, {0.0f, 0.0f, 0.0f}, duration / 2.0f))
          .SetTarget(RocketTransform);
}

// Nudges the rocket outward and brings it back. On the last of four lanes, at 1.5, a bump to the
// right goes to 1.75 and back to 1.5, a quarter of a second each way.
void ZorbitFlightInformer::WrongMoveRocket(bool moveRight) {
  if (_lockRocketMove || !RocketTransform || _linesXPositions.empty()) return;
  StopRocket();
  const float side = moveRight ? 1.0f : -1.0f;
  // Read before the index moves to the outer lane, because the nudge starts from the lane the
  // rocket was counted on.
  const float x0 = _linesXPositions[static_cast<std::size_t>(_currentRocketLineIndex)];
  // The bump ends on the outermost lane of its side; the rocket is counted on that lane too
  // (a held finger past the edge can ask for it from an inner lane).
  const int outer = moveRight ? static_cast<int>(_linesXPositions.size()) - 1 : 0;
  _currentRocketLineIndex = outer;
  _rocketMoveTween =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::MoveX(RocketTransform, x0 + side * kBumpLanes * LinesDelta,
                                          kBumpSeconds))
          .Append(Platform::Tweens::MoveX(
              RocketTransform, _linesXPositions[static_cast<std::size_t>(outer)], kBumpSeconds))
          .SetTarget(RocketTransform);
  _rocketRotateTween =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Rotate(
              RocketTransform, {0.0f, -side * RocketChangeLineAngle, 0.0f}, kBumpSeconds))
          .Append(Platform::Tweens::Rotate(RocketTransform, {0.0f, 0.0f, 0.0f}, kBumpSeconds))
          .SetTarget(RocketTransform);
}

void ZorbitFlightInformer::MoveRocketRight() {
  if (_linesXPositions.empty()) return;
  if (_currentRocketLineIndex >= static_cast<int>(_linesXPositions.size()) - 1) {
    WrongMoveRocket(true);
    return;
  }
  // Checked before the index changes; otherwise a locked rocket would be counted on a lane it
  // never moves to.
  if (_lockRocketMove) return;
  // Counted at once, so a second call during the move goes on from the target lane: two quick
  // calls from lane 0 end on lane 2.
  ++_currentRocketLineIndex;
  MoveRocket(_linesXPositions[static_cast<std::size_t>(_currentRocketLineIndex)], true, true);
}

void ZorbitFlightInformer::MoveRocketLeft() {
  if (_linesXPositions.empty()) return;
  if (_currentRocketLineIndex <= 0) {
    WrongMoveRocket(false);
    return;
  }
  if (_lockRocketMove) return;
  --_currentRocketLineIndex;
  MoveRocket(_linesXPositions[static_cast<std::size_t>(_currentRocketLineIndex)], false, true);
}

// An index outside the lanes becomes a bump on the side it points to: -1 bumps left, and 4 with
// four lanes bumps right. Asking for the current lane does nothing, so a move already under way to
// it is not restarted.
void ZorbitFlightInformer::MoveRocketToLine(int lineIndex) {
  if (lineIndex == _currentRocketLineIndex) return;
  if (lineIndex < 0 || lineIndex >= static_cast<int>(_linesXPositions.size())) {
    WrongMoveRocket(lineIndex > _currentRocketLineIndex);
    return;
  }
  if (_lockRocketMove) return;
  const bool moveRight = lineIndex > _currentRocketLineIndex;
  _currentRocketLineIndex = lineIndex;
  MoveRocket(_linesXPositions[static_cast<std::size_t>(lineIndex)], moveRight, true);
}

void ZorbitFlightInformer::MoveToCurrentLine(int lineIndex) {
  if (lineIndex < 0 || lineIndex >= static_cast<int>(_linesXPositions.size())) return;
  _currentRocketLineIndex = lineIndex;
  MoveRocket(_linesXPositions[static_cast<std::size_t>(lineIndex)], true, false);
  // Comes after MoveRocket, which kills the running tilt; a live tilt tween would overwrite this
  // rotation on its next step.
  if (RocketTransform) RocketTransform->SetRotation(Platform::Quaternion::Identity());
}

void ZorbitFlightInformer::ClearRocketMovement() {
  TweenUtil::TryKill(_rocketMoveTween);
  TweenUtil::TryKill(_rocketRotateTween);
}

void ZorbitFlightInformer::StopRocket() {
  TweenUtil::KillAndClear(_rocketMoveTween);
  TweenUtil::KillAndClear(_rocketRotateTween);
}

// ---- hits ----

void ZorbitFlightInformer::PauseMoving(Base::Action<> onComplete) {
  // Without a mover there is nothing to slow down, but the caller still gets its callback, and the
  // paused flag is never raised.
  if (!CameraMover) {
    if (onComplete) onComplete();
    return;
  }
  _isFlightPausedByCollision = true;
  // The tween's functions share ownership of the speed, so they don't depend on the mover staying
  // alive.
  std::shared_ptr<Quarn::ModifiablePropertySingle> speed = CameraMover->Speed();
  auto get = [speed] { return speed->Value(); };
  auto set = [speed](float value) { speed->SetForce(value); };
  Platform::Ref<ZorbitFlightInformer> self(this);
  // With the default values the speed falls from its current value to 0 in 1 second, then climbs
  // to 3 in 0.3 seconds.
  Platform::Tweens::Sequence()
      .Append(Platform::Tweens::To(get, set, CameraReducedSpeed, CameraReduceSpeedDuration))
      .Append(Platform::Tweens::To(get, set, CameraSpeed, CameraRecoverSpeedDuration))
      .OnComplete([self, speed, onComplete = std::move(onComplete)] {
        // A boost still in force counts again.
        speed->RefreshModifiers(false);
        // Cleared before the callback, which therefore already sees the flight as running.
        if (self) self->_isFlightPausedByCollision = false;
        if (onComplete) onComplete();
      })
      .SetTarget(GameObject());
}

void ZorbitFlightInformer::ShakeCamera() {
  if (!GameCamera) return;
  // A second hit during a shake replaces it, so two shakes don't add up.
  TweenUtil::TryKill(_shakeCameraTweener);
  Platform::Ref<Platform::Transform> camera = GameCamera->Transform();
  Platform::Ref<ZorbitFlightInformer> self(this);
  _shakeCameraTweener =
      Platform::Tweens::ShakePosition(
          camera, kShakeSeconds,
          Platform::Vector3{CameraShakeStrength.x, CameraShakeStrength.y, 0.0f}, 10, 90.0f, false,
          true)
          .OnComplete([self, camera] {
            if (!self || !camera) return;
            // Eases local x and y back to 0 and keeps z, which also removes any offset left by a
            // shake that was cut short. The settling tween takes over the same field, so a new
            // shake or StopEverything can kill it as well.
            self->_shakeCameraTweener =
                Platform::Tweens::LocalMove(camera, {0.0f, 0.0f, camera->LocalPosition().z},
                                            kShakeSettleSeconds)
                    .OnComplete([self] {
                      if (self) self->_shakeCameraTweener = nullptr;
                    });
          });
}

// ---- effects ----

void ZorbitFlightInformer::PlayFx(FlightObjectType kind, const Platform::Vector3& position) {
  // The name is the pool's key: a clone is given it once, and later calls for the same kind find
  // the clone by it.
  const std::string name = std::string(FlightObjectTypeName(kind)) + "_fx";
  std::erase_if(_fxsPool, [](const auto& fx) { return !fx; });
  Platform::Ref<ZorbitObjectFXComponent> fx;
  const auto pooled = std::find_if(
      _fxsPool.begin(), _fxsPool.end(),
      [&name](const auto& candidate) { return candidate->GameObject()->Name() == name; });
  if (pooled != _fxsPool.end()) {
    fx = *pooled;
    _fxsPool.erase(pooled);
  } else {
    Platform::Ref<ZorbitObjectFXComponent> prefab;
    switch (kind) {
      case FlightObjectType::Meteor:
      case FlightObjectType::SmallRocks:
      case FlightObjectType::SatelliteParts:
        prefab = MeteorFXPrefab;
        break;
      case FlightObjectType::Fact:
        prefab = FactFXPrefab;
        break;
      default:
        // Shields and boosts have no effect here; the call ends before any list has changed.
        return;
    }
    if (!prefab) return;
    fx = Quarn::Engine::EngineUtil::Clone(prefab, Transform());
    if (!fx) return;
    fx->GameObject()->SetName(name);
  }
  // Listed before Play, because the callback takes it off this list again and might run at once.
  _currentFxs.push_back(fx);
  const float z = RocketTransform ? RocketTransform->Position().z : position.z;
  fx->Transform()->SetPosition({position.x, position.y, z - 1.0f});
  fx->GameObject()->SetActive(true);
  Platform::Ref<ZorbitFlightInformer> self(this);
  fx->Play([self](Platform::Ref<ZorbitObjectFXComponent> done) {
    if (!self || !done) return;
    std::erase(self->_currentFxs, done);
    self->_fxsPool.push_back(done);
    done->GameObject()->SetActive(false);
  });
}

// ---- the end ----

void ZorbitFlightInformer::Win(Base::Action<> onComplete) {
  _onCompleteEndGameSound = std::move(onComplete);
  _endAudioInfo = Quarn::Sound::SoundUtil::PlayInstance(WinSound);
  // The lock goes on before the tweens are killed, so no steering call can start a new move
  // against the fly-off.
  _lockRocketMove = true;
  StopRocket();
  // With the mover off the camera is no longer carried along, and the rocket can leave the view by
  // its own tween.
  if (CameraMover) CameraMover->SetEnabled(false);
  if (RocketTransform) Platform::Tweens::LocalMoveY(RocketTransform, kFlyOffY, kFlyOffSeconds);
  if (_endAudioInfo.Task()) {
    Platform::Ref<ZorbitFlightInformer> self(this);
    // Kept in a field so that StopEverything can drop it if the flight is cut off before the sound
    // ends.
    _endSoundSubscription =
        _endAudioInfo.Task()->End().Subscribe([self](Reo::ITask&, const Base::Any&, bool) {
          if (self) self->EndSoundOnEnd();
        });
    return;
  }
  // Without a win sound there is no end to wait for: the flight would never finish.
  Quarn::LogUtil::LogError(*this, "The win sound cannot play; the flight ends at once");
  EndSoundOnEnd();
}

void ZorbitFlightInformer::EndSoundOnEnd() {
  _endSoundSubscription.Dispose();
  // Called through a copy, as the callback may tear down the scene that holds the field.
  Base::Action<> onComplete = _onCompleteEndGameSound;
  if (onComplete) onComplete();
}

void ZorbitFlightInformer::StopEverything() {
  // Stop may run an effect's end callback, which erases from _currentFxs, so the loop goes over a
  // copy.
  for (const auto& fx : std::vector<Platform::Ref<ZorbitObjectFXComponent>>(_currentFxs))
    if (fx) fx->Stop();
  // Must come before the sound is stopped below; otherwise that stop could count as the sound's
  // end and report a win.
  _endSoundSubscription.Dispose();
  TweenUtil::TryKill(_shakeCameraTweener);
  OnUpdateDistanceAction = nullptr;
  if (CameraMover) CameraMover->Speed()->SetInitial(0.0f);
  _endAudioInfo.Stop();
}

}  // namespace Velmoor::App::Zorbit
