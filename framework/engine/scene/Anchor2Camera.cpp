/*
 * Places the object relative to the edges of an orthographic camera's view, computed anew on each
 * call so that it follows camera movement and size changes.
 */
#include "framework/engine/scene/Anchor2Camera.h"

#include "framework/engine/DeviceUtil.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Velmoor::Lib::Cameras {

void Anchor2Camera::Awake() {
  // The scale is applied only here, while the tablet offset is chosen on each update.
  if (useTabletSettings_ && Quarn::Engine::DeviceUtil::IsTablet()) {
    Transform()->SetLocalScale({tabletScale_.x, tabletScale_.y, 0.0f});
  }
}

void Anchor2Camera::InvokeUpdate() {
  if (!camera_) return;
  const Platform::Vector3 centre = camera_->Transform()->Position();
  // The orthographic size is half the view's height: size 5 and aspect 1.5 around (2, 1) put the
  // left edge at -5.5 and the top at 6.
  const float halfHeight = camera_->OrthographicSize();
  const float halfWidth = halfHeight * camera_->Aspect();
  const float anchorX = left_ ? centre.x - halfWidth : centre.x + halfWidth;
  const float anchorY = top_ ? centre.y + halfHeight : centre.y - halfHeight;
  Platform::Vector3 position = Transform()->Position();
  const Platform::Vector2 offset =
      useTabletSettings_ && Quarn::Engine::DeviceUtil::IsTablet() ? tabletOffset_ : offset_;
  if (constraintHorizontal_) position.x = anchorX + offset.x;
  if (constraintVertical_) position.y = anchorY + offset.y;
  Transform()->SetPosition(position);
}

}  // namespace Velmoor::Lib::Cameras
