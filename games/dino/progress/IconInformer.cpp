/*
 * Places, scales and points the wish bubble. Init and SetAnchorTransform say what to follow, and
 * ChangeGrowthTarget swaps the sprite and sets a visibility flag. UpdatePosition then turns
 * anchor, camera and flag into position, arrow and scale, moving the scale a little per call, so a
 * change shows only as calls continue.
 */
#include "games/dino/progress/IconInformer.h"

#include <algorithm>
#include <cmath>

#include "framework/math/geometry/CameraUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Dino {

namespace {

// Arrows that are not set are skipped. If the one to show is itself unset, the others are all
// hidden.
void ShowOnlyArrow(const Platform::Ref<Platform::Transform>& shown,
                   std::initializer_list<const Platform::Ref<Platform::Transform>*> arrows) {
  for (const Platform::Ref<Platform::Transform>* arrow : arrows) {
    if (*arrow) (*arrow)->GameObject()->SetActive(*arrow == shown);
  }
}

}  // namespace

void IconInformer::Init(const Platform::Ref<Platform::Transform>& anchorTransform,
                        const Platform::Ref<Platform::Camera>& camera) {
  _anchorTransform = anchorTransform;
  _camera = camera;
  // Only the flag is reset here; the root's scale shrinks from its present value over the
  // following updates.
  _visible = false;
  UpdatePosition();
}

void IconInformer::SetAnchorTransform(const Platform::Ref<Platform::Transform>& transform) {
  _anchorTransform = transform;
}

void IconInformer::ChangeGrowthTarget(Dino::GrowthTargetType growthTarget) {
  const auto found = std::find_if(GrowthTargetIcons.begin(), GrowthTargetIcons.end(),
                                  [growthTarget](const Dino::GrowthTargetIcons& entry) {
                                    return entry.GrowthTargetType == growthTarget;
                                  });
  // The old sprite stays in place, so the bubble still has its picture while it shrinks.
  if (found == GrowthTargetIcons.end()) {
    _visible = false;
    return;
  }
  if (Icon) Icon->SetSprite(found->Icon);
  _visible = true;
}

void IconInformer::UpdatePosition() {
  // Without its anchor, camera or root (a body being swapped) there is nothing to place.
  if (!_anchorTransform || !_camera || !Root) return;
  const Platform::Bounds bounds = Quarn::Engine::CameraUtil::GetOrthographicBounds(_camera);
  const float c = bounds.Center().x;
  const float e = bounds.Extents().x;
  const Platform::Vector3 anchor = _anchorTransform->Position();

  float bubbleX = anchor.x;
  // With the view centred on 0, a half-width of 10 and a margin of 1, an anchor at -12 lies below
  // -9, so the bubble is held at -9. This edge is tested first and wins if the margins overlap.
  if (anchor.x < c - e + HorizontalMargin) {
    bubbleX = c - e + HorizontalMargin;
    ShowOnlyArrow(ArrowRight, {&ArrowLeft, &ArrowRight, &Arrow});
    _scaleModifier = 0.75f;
  } else if (anchor.x > c + e - HorizontalMargin) {
    bubbleX = c + e - HorizontalMargin;
    ShowOnlyArrow(ArrowLeft, {&ArrowLeft, &ArrowRight, &Arrow});
    _scaleModifier = 0.75f;
  } else {
    ShowOnlyArrow(Arrow, {&ArrowLeft, &ArrowRight, &Arrow});
    _scaleModifier = 1.0f;
  }

  const float target = _visible ? _scaleModifier : 0.0f;
  float scale = Root->LocalScale().x;
  if (scale != target) {
    const float difference = target - scale;
    const float sign = difference > 0.0f ? 1.0f : -1.0f;
    // The step shrinks with the distance left, so the scale slows as it nears the target: at 0.02
    // s a frame, a gap of 1 moves 0.1 and a gap of 0.5 moves 0.05. The clamp below keeps a long
    // frame from leaving the range 0 to 1.
    scale += sign * std::min(std::abs(difference), 1.0f) * 5.0f * Platform::Time::DeltaTime();
    scale = std::clamp(scale, 0.0f, 1.0f);
    Root->SetLocalScale(Platform::Vector3(scale, scale, scale));
  }
  Root->SetPosition(Platform::Vector3(bubbleX, anchor.y, anchor.z));
  // World rotation is reset on each update, so a turned parent does not tilt the bubble.
  Root->SetRotation(Platform::Quaternion::Identity());
}

}  // namespace Velmoor::App::Dino
