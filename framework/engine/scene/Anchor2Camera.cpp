#include "framework/engine/scene/Anchor2Camera.h"

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Velmoor::Lib::Cameras {

void Anchor2Camera::InvokeUpdate() {
  if (!camera_) return;
  const Platform::Vector3 centre = camera_->Transform()->Position();
  const float halfHeight = camera_->OrthographicSize();
  const float halfWidth = halfHeight * camera_->Aspect();
  const float anchorX = left_ ? centre.x - halfWidth : centre.x + halfWidth;
  const float anchorY = top_ ? centre.y + halfHeight : centre.y - halfHeight;
  Platform::Vector3 position = Transform()->Position();
  if (constraintHorizontal_) position.x = anchorX + offset_.x;
  if (constraintVertical_) position.y = anchorY + offset_.y;
  Transform()->SetPosition(position);
}

}  // namespace Velmoor::Lib::Cameras
