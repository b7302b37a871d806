/*
 * Independent behaviours without calls between them: the movement ones rewrite their own transform
 * each frame, scaling speeds by the frame time, and ToggleActive acts only when called.
 */
#include "framework/engine/scene/ConstantMovement.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

using Platform::Vector3;

// LateUpdate comes after the frame's Update calls, so this overrides a rotation set there.
void FixedRotation::LateUpdate() { Transform()->SetRotation(Platform::Quaternion::Euler(_eulers)); }

void Rotor3d::Update() { Transform()->Rotate(Speed * Platform::Time::DeltaTime()); }

namespace Quarn::Components {

void LookAtCamera::Update() {
  const Platform::Ref<Platform::Camera> main = Platform::Camera::Main();
  if (!main) return;
  // Takes the camera's direction, not the line to its position, so objects with this behaviour
  // stay parallel to each other wherever they stand.
  Transform()->SetRotation(Platform::Quaternion::LookRotation(main->Transform()->Forward()));
}

void LockRotationGlobal::Update() {
  Vector3 angles = Transform()->EulerAngles();
  if (lockX) angles.x = lockedAngleX;
  if (lockY) angles.y = lockedAngleY;
  if (lockZ) angles.z = lockedAngleZ;
  Transform()->SetEulerAngles(angles);
}

}  // namespace Quarn::Components

namespace Velmoor::Lib::Util {

std::array<Vector3, 4> EndlessVerticalMoveArea::_cache;

void ConstantMovement::Update() {
  Transform()->SetPosition(Transform()->Position() + Speed * Platform::Time::DeltaTime());
}

void EndlessVerticalMoveArea::Update() {
  // Refilled before each read, so the shared array carries nothing between instances. The extremes
  // are searched by y because a rotated area has no fixed lowest corner.
  _cache = Area->GetWorldCorners();
  const auto [lowest, highest] = std::minmax_element(
      _cache.begin(), _cache.end(), [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
  const float low = lowest->y, high = highest->y;
  Vector3 position = Transform()->Position();
  if (position.y > high) {
    // With low 0 and high 10, y 10.5 becomes 0.5 and −0.5 becomes 9.5.
    position.y = low + (position.y - high);
  } else if (position.y < low) {
    position.y = high - (low - position.y);
  } else {
    return;
  }
  Transform()->SetPosition(position);
}

void ToggleActive::ToggleState() { GameObject()->SetActive(!GameObject()->ActiveSelf()); }

}  // namespace Velmoor::Lib::Util
