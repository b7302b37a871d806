/*
 * Moves a present between its place in the scene and the reward display over the UI. SetUIMode
 * remembers the sorting and object layers, replaces them and makes the bodies kinematic;
 * LeaveUIMode puts the layers back when the flight home ends. _targetPosition is the home that
 * FlyToPosition heads for and that loading restores, so it has to be set before anything moves the
 * object.
 */
#include "games/safari/world/RewardObjectController.h"

#include "framework/engine/Extensions.h"
#include "games/safari/world/SafariLocationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/events/EventTrigger.h"

namespace Velmoor::App::Safari {

namespace {

constexpr float kFlightSpeed = 5.0f;

}  // namespace

void RewardObjectController::OnCreated() { _targetPosition = Transform()->Position(); }

void RewardObjectController::Trigger() {
  // The event goes out once; a repeated call just sets the state again.
  if (!_isTriggered) {
    _isTriggered = true;
    OnTriggered().Invoke();
  }
  _state = RewardState::Opened;
}

void RewardObjectController::SetUIMode() {
  // A second call would record the "UI" and "Drag" layers as the originals, and LeaveUIMode could
  // no longer restore the real ones.
  if (_isInUIMode) return;
  _isInUIMode = true;
  if (const auto trigger = GetComponent<Platform::EventTrigger>()) trigger->SetEnabled(false);
  for (const auto& sprite : GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
    _rewardItemSpiteLayers[sprite] = sprite->SortingLayerName();
    sprite->SetSortingLayerName("UI");
  }
  for (const auto& transform : GetComponentsInChildren<Platform::Transform>(true))
    _rewardItemLayers[transform] = transform->GameObject()->Layer();
  Lib::Extensions::Extensions::SetLayerRecursively(GameObject(),
                                                   Platform::LayerMask::NameToLayer("Drag"));
  for (const auto& body : GetComponentsInChildren<Platform::Rigidbody2D>(true))
    body->SetIsKinematic(true);
}

void RewardObjectController::LeaveUIMode() {
  if (const auto trigger = GetComponent<Platform::EventTrigger>()) trigger->SetEnabled(true);
  for (const auto& [sprite, layer] : _rewardItemSpiteLayers) {
    if (sprite) sprite->SetSortingLayerName(layer);
  }
  for (const auto& [transform, layer] : _rewardItemLayers) {
    if (transform) transform->GameObject()->SetLayer(layer);
  }
  for (const auto& body : GetComponentsInChildren<Platform::Rigidbody2D>(true))
    body->SetIsKinematic(false);
  _isInUIMode = false;
}

void RewardObjectController::OnRewardAnimComplete() {
  SetUIMode();
  GameObject()->SetActive(true);
  if (!SafariLocationController::IsInstantiated()) return;
  const auto camera = SafariLocationController::Current()->GameCamera();
  if (!camera) return;
  const Platform::Vector3 at = camera->Transform()->Position();
  // Takes the camera's x and y but depth 0, not the camera's own z.
  Transform()->SetPosition({at.x, at.y, 0.0f});
}

void RewardObjectController::FlyToPosition() {
  SetUIMode();
  GameObject()->SetActive(true);
  _state = RewardState::FlyingToPosition;
  const float distance = Platform::Vector3::Distance(Transform()->Position(), _targetPosition);
  const Platform::Ref<RewardObjectController> self(this);
  // A flight still running would pull the same transform, so it is stopped before the new one
  // starts.
  _flight.Kill();
  // The duration follows from the distance: 10 units at 5 per second take 2 seconds.
  _flight = Platform::Tweens::Move(Transform(), _targetPosition, distance / kFlightSpeed)
                .OnComplete([self] {
                  if (self) self->LeaveUIMode();
                });
}

std::shared_ptr<Rarerar::Data::DataBase> RewardObjectController::GetData() {
  auto data = std::make_shared<RewardObjectData>();
  FillTriggeredData(*data);
  data->State = static_cast<std::int32_t>(_state);
  return data;
}

void RewardObjectController::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  const auto record = std::dynamic_pointer_cast<SafariObjectData>(data);
  if (!record) return;
  // The home position is the scene's, not the saved one.
  _targetPosition = Transform()->Position();
  ApplyTriggeredData(*record);
  if (const auto* reward = dynamic_cast<const RewardObjectData*>(record.get())) {
    const std::int32_t state = reward->State;
    // Saved numbers outside the enum fall back to None: 0 to 4 are accepted, 7 is not.
    _state = state >= 0 && state <= static_cast<std::int32_t>(RewardState::Opened)
                 ? static_cast<RewardState>(state)
                 : RewardState::None;
  }
  // A triggered present counts as opened whatever state number was saved.
  if (_isTriggered) _state = RewardState::Opened;
  // From Animating on, the present belongs at home, so one saved in mid-flight loads there; None
  // keeps the placement from the record.
  if (_state == RewardState::None) return;
  Transform()->SetPosition(_targetPosition);
}

}  // namespace Velmoor::App::Safari
