/*
 * Drives one rigid body in two ways: ChangeDirection gives it a velocity and lets physics carry
 * it, while MoveToPosition stores a target that HandleUpdated steps toward by setting the
 * position. A new direction drops the target. HandleUpdated runs on the fixed update event, where
 * it also sets the sound volume and raises the position change. The last start index belongs to
 * the file and not to an object, so all instances share it.
 */
#include "english/locations/labyrinth/LabyrinthPlayerController.h"

#include <algorithm>

#include "english/awards/UfoController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

namespace {
// Kept across games within one run of the app.
int lastPlayerPositionIndex = -1;
}  // namespace

Platform::Vector2Int LabyrinthPlayerController::GetRandomPlayerPosition(Platform::Vector2Int size) {
  int index;
  do {
    // With -1 stored no draw is rejected, so the first one stands.
    index = Platform::Random::Range(0, 5);
  } while (index == lastPlayerPositionIndex);
  lastPlayerPositionIndex = index;
  const int w = size.x;
  const int h = size.y;
  // On a 9 by 7 grid the five cells are (4, 3), (0, 0), (7, 0), (5, 5) and (0, 5). The width must
  // be at least 4 and the height at least 2, or a coordinate goes negative.
  switch (index) {
    case 0:
      return {(w - 1) / 2, (h - 1) / 2};
    case 1:
      return {0, 0};
    case 2:
      return {w - 2, 0};
    // The top-right corner two cells left, clear of the sealed room.
    case 3:
      return {w - 4, h - 2};
    default:
      return {0, h - 2};
  }
}

int LabyrinthPlayerController::LastPlayerPositionIndex() { return lastPlayerPositionIndex; }
void LabyrinthPlayerController::ResetLastPlayerPositionIndex() { lastPlayerPositionIndex = -1; }

LabyrinthPlayerController::LabyrinthPlayerController(const LabyrinthLocationControllerArgs& args,
                                                     Platform::Vector3 worldPosition)
    : _args(args), _eventProxy(Quarn::Service::IService::Get<EngineEventProxy>()) {
  _fixedUpdated =
      _eventProxy->FixedUpdated().Subscribe(this, &LabyrinthPlayerController::HandleUpdated);
  const auto playerTemplate = _args.GameDescription
                                  ? Quarn::Engine::AssetProvider::Get(_args.GameDescription->Player)
                                  : nullptr;
  const auto player =
      playerTemplate && _args.Root
          ? Platform::Object::Instantiate(playerTemplate, _args.Root->Transform(), false)
          : Platform::Ref<Platform::GameObject>();
  _rigidBody = player ? player->GetComponentInChildren<Platform::Rigidbody2D>(true) : nullptr;
  if (!_rigidBody) {
    Quarn::LogUtil::LogError(
        "[Labyrinth] The Player template \"" +
        (_args.GameDescription ? _args.GameDescription->Player.Path() : std::string()) +
        "\" has no 2D rigid body");
    // The fixed update subscription stays active after this return; HandleUpdated then leaves at
    // its null check.
    return;
  }
  _rigidBody->SetPosition({worldPosition.x, worldPosition.y});
  _rigidBody->Transform()->SetLocalScale(_args.PlayerScale);
  if (_args.Ufo && _args.Ufo->Hierarchy()) {
    const auto ufo = _args.Ufo->Hierarchy()->Transform();
    // As a child of the body the saucer follows it, and its own scale multiplies the PlayerScale
    // set above.
    ufo->SetParent(_rigidBody->Transform(), false);
    ufo->SetLocalPosition({0, SaucerOffsetY, 0});
    ufo->SetLocalScale({SaucerScale, SaucerScale, SaucerScale});
    _args.Ufo->SetFlySoundVolume(0.3f);
  }
}

LabyrinthPlayerController::~LabyrinthPlayerController() { Dispose(); }

void LabyrinthPlayerController::ChangeDirection(Platform::Vector2 direction) {
  // Drops repeats, since a drag reports the same direction many times. The limit is on the squared
  // distance, so directions closer than 0.00001 count as equal.
  if ((direction - _lastDirection).SqrMagnitude() < 1e-10f) return;
  _targetPosition.reset();
  if (_rigidBody) _rigidBody->SetVelocity(direction * Speed);
  _lastDirection = direction;
}

void LabyrinthPlayerController::Stop() {
  if (_rigidBody) _rigidBody->SetVelocity({0, 0});
  // Clearing the direction lets the next ChangeDirection pass its repeat test even when it resumes
  // the same way.
  _lastDirection = {0, 0};
}

void LabyrinthPlayerController::SetHighlight(float highlight) {
  if (_args.Ufo) _args.Ufo->SetHighlight(highlight);
}

Platform::Vector2 LabyrinthPlayerController::Position() const {
  return _rigidBody ? _rigidBody->Position() : Platform::Vector2{};
}

void LabyrinthPlayerController::MoveToPosition(Platform::Vector2 point) {
  _targetPosition = point;
  if (_rigidBody) _rigidBody->SetVelocity({0, 0});
}

void LabyrinthPlayerController::Dispose() { _fixedUpdated.Dispose(); }

void LabyrinthPlayerController::HandleUpdated() {
  if (!_rigidBody) return;
  // The volume is 0.3 at rest, 0.65 at the steering speed of 2 (0.5 * 0.7 + 0.3) and reaches its
  // top of 1 at speed 4.
  if (_args.Ufo)
    _args.Ufo->SetFlySoundVolume(std::min(_rigidBody->Velocity().Magnitude() * 0.25f, 1.0f) * 0.7f +
                                 0.3f);
  const Platform::Vector2 position = _rigidBody->Position();
  // The previous position changes only when a move is reported, so slow drift adds up: steps of
  // 0.004 are reported on the third, at 0.012.
  if ((position - _previousPosition).SqrMagnitude() > 0.0001f) {
    const Platform::Vector2 delta = position - _previousPosition;
    _previousPosition = position;
    _positionChanged.Raise(Platform::Vector3{delta.x, delta.y, 0});
  }
  if (_targetPosition) {
    // The walk sets the position itself, so any velocity left would add to it. It covers one unit
    // a second, half of Speed, and the target stays set on arrival until ChangeDirection clears
    // it.
    _rigidBody->SetVelocity({0, 0});
    Platform::Vector2 toward = *_targetPosition - position;
    const float length = toward.Magnitude();
    toward = length > 0.00001f ? toward / length : Platform::Vector2{};
    _rigidBody->SetPosition(position + toward * Platform::Time::FixedDeltaTime());
  }
}

}  // namespace Velmoor::App::Wordvale
