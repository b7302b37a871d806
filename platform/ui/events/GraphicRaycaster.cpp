/*
 * Finds the graphics of one canvas under the pointer and appends them to the results, highest
 * depth first. Raycast gets a cached candidate list from Candidates, which collects graphics by
 * walking the hierarchy and gives each a bounding box where possible. Cheap rejections come first
 * (view, box, flags, culling), then the graphic's own test, and last the checks for facing and for
 * physics objects in front. The cache is kept between casts and refreshed according to global
 * change counters, so its raw pointers are only good while the structure counter stands still.
 */
#include "platform/ui/events/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/ChangeCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/3d/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {

Ref<Canvas> GraphicRaycaster::OwnCanvas() const { return GetComponent<Platform::Canvas>(); }

// The canvas's own order counts only in overlay mode; in the other modes, or without a canvas, the
// base class decides.
int GraphicRaycaster::SortOrderPriority() const {
  Ref<Platform::Canvas> canvas = OwnCanvas();
  if (canvas && canvas->RenderMode() == RenderMode::ScreenSpaceOverlay)
    return canvas->SortingOrder();
  return BaseRaycaster::SortOrderPriority();
}

int GraphicRaycaster::RenderOrderPriority() const {
  Ref<Platform::Canvas> canvas = OwnCanvas();
  if (canvas && canvas->RenderMode() == RenderMode::ScreenSpaceOverlay)
    if (Ref<Platform::Canvas> root = canvas->RootCanvas()) return root->RenderOrder();
  return BaseRaycaster::RenderOrderPriority();
}

// An empty result means the pointer position is used directly as screen coordinates: this is so
// for overlay, and for a screen-space camera canvas with no camera assigned. A canvas in another
// mode without a camera falls back to the main one.
Ref<Camera> GraphicRaycaster::EventCamera() const {
  Ref<Platform::Canvas> canvas = OwnCanvas();
  if (!canvas) return Camera::Main();
  const RenderMode mode = canvas->RenderMode();
  if (mode == RenderMode::ScreenSpaceOverlay ||
      (mode == RenderMode::ScreenSpaceCamera && !canvas->WorldCamera()))
    return {};
  if (Ref<Camera> camera = canvas->WorldCamera()) return camera;
  return Camera::Main();
}

void GraphicRaycaster::CollectGraphics(Platform::Canvas& canvas, std::vector<Graphic*>& out) {
  out.clear();
  // Depth first in sibling order; a nested enabled canvas owns what lies below it.
  std::vector<Platform::Transform*> stack{canvas.Transform().Get()};
  while (!stack.empty()) {
    Platform::Transform* t = stack.back();
    stack.pop_back();
    Platform::GameObject* object = t->GameObject().Get();
    // Skipping before the children are pushed drops the whole branch, not just this object.
    if (object == nullptr || !object->ActiveInHierarchy()) continue;
    // The starting object carries the canvas itself and must not be taken for a nested one, or
    // nothing would be collected.
    if (t != canvas.Transform().Get()) {
      Ref<Platform::Canvas> nested = object->GetComponent<Platform::Canvas>();
      if (nested && nested->Enabled()) continue;
    }
    for (const Ref<Graphic>& graphic : object->GetComponents<Graphic>())
      if (Graphic* g = graphic.Get(); g != nullptr && g->IsActiveAndEnabled()) out.push_back(g);
    // Pushed last to first because the stack reverses them: children A, B, C go on as C, B, A, so
    // A and all below it are visited before B.
    for (int i = t->ChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i).Get());
  }
}

// A different canvas or a changed structure rebuilds the list. If only placement changed, just the
// boxes whose transform has a new world version are recomputed; otherwise the list is returned as
// it stands.
std::vector<GraphicRaycaster::Candidate>& GraphicRaycaster::Candidates(Platform::Canvas& canvas) {
  const std::uint64_t structure = ChangeCounters::Structure();
  if (&canvas != candidatesCanvas_ || structure != candidatesStructure_) {
    CollectGraphics(canvas, graphics_);
    candidates_.clear();
    for (Graphic* graphic : graphics_) {
      Candidate candidate;
      candidate.graphic = graphic;
      candidate.transform = graphic->Transform().Get();
      UpdateBounds(candidate);
      candidates_.push_back(candidate);
    }
    candidatesCanvas_ = &canvas;
    candidatesStructure_ = structure;
    candidatesPlacement_ = ChangeCounters::Placement();
  } else if (const std::uint64_t placement = ChangeCounters::Placement();
             placement != candidatesPlacement_) {
    for (Candidate& candidate : candidates_) {
      if (candidate.transform->WorldVersion() != candidate.version) UpdateBounds(candidate);
    }
    candidatesPlacement_ = placement;
  }
  return candidates_;
}

void GraphicRaycaster::UpdateBounds(Candidate& candidate) {
  const Platform::Transform* transform = candidate.transform;
  // Stored before the early returns, so a graphic that gets no box is not examined again until it
  // moves.
  candidate.version = transform->WorldVersion();
  candidate.padding = candidate.graphic->RaycastPadding();
  const auto* rect = detail::KindCast<const Platform::RectTransform>(transform);
  candidate.bounded = false;
  if (rect == nullptr) return;
  // Only a graphic that faces the screen: then the depth along the ray does not move the point
  // within the rect, and the box is exact up to rounding.
  const Matrix4x4& toWorld = rect->LocalToWorldMatrix();
  // These are the x and y parts of the rect's local z axis in world space. A rect turned 30
  // degrees about y, at unit scale, has an m02 of 0.5 in size and gets no box, so it always goes
  // to the exact test.
  if (std::abs(toWorld.m02) > 1e-6f || std::abs(toWorld.m12) > 1e-6f) return;
  candidate.bounded = true;
  const Platform::Rect r = rect->Rect();
  const Vector4& p = candidate.padding;
  // Padding shrinks the rect from each side and negative values widen it: x from -50 to 50 with
  // p.x = 10 and p.z = 5 becomes -40 to 45.
  const float xs[2] = {r.XMin() + p.x, r.XMax() - p.z};
  const float ys[2] = {r.YMin() + p.y, r.YMax() - p.w};
  float xMin = std::numeric_limits<float>::max(), yMin = xMin;
  float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
  // All four corners are needed, since a rotation about z or a negative scale can make any of them
  // the extreme one.
  for (float x : xs) {
    for (float y : ys) {
      const Vector3 corner = toWorld.MultiplyPoint3x4({x, y, 0.0f});
      xMin = std::min(xMin, corner.x);
      xMax = std::max(xMax, corner.x);
      yMin = std::min(yMin, corner.y);
      yMax = std::max(yMax, corner.y);
    }
  }
  // A margin for rounding: the exact test inverts the matrix instead.
  const float margin =
      0.01f + 1e-5f * std::max({std::abs(xMin), std::abs(xMax), std::abs(yMin), std::abs(yMax)});
  // The box grows by a fixed part plus one relative to the largest coordinate: at 2000 the margin
  // is 0.01 + 0.02 = 0.03. Too large a box only costs an exact test; too small a one would lose
  // hits.
  candidate.xMin = xMin - margin;
  candidate.xMax = xMax + margin;
  candidate.yMin = yMin - margin;
  candidate.yMax = yMax + margin;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Ref<Platform::Canvas> canvasRef = OwnCanvas();
  Platform::Canvas* canvas = canvasRef.Get();
  if (canvas == nullptr) return;
  std::vector<Candidate>& candidates = Candidates(*canvas);
  if (candidates.empty()) return;

  Ref<Camera> camera = EventCamera();
  const bool overlay = canvas->RenderMode() == RenderMode::ScreenSpaceOverlay;
  const Vector2 eventPosition = eventData.Position();

  // Outside the camera's (or the screen's) view nothing is hit.
  Vector2 viewport;
  if (!camera) {
    viewport = Vector2(eventPosition.x / static_cast<float>(Screen::Width()),
                       eventPosition.y / static_cast<float>(Screen::Height()));
  } else {
    const Vector3 v = camera->ScreenToViewportPoint(Vector3(eventPosition.x, eventPosition.y, 0));
    viewport = Vector2(v.x, v.y);
  }
  // Both edges count as inside: on a 1920 wide screen, x = 0 and x = 1920 pass and 1921 does not.
  if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;

  // The largest float stands for "nothing in front", so without a physics hit the distance check
  // at the end lets ordinary distances through.
  float hitDistance = std::numeric_limits<float>::max();
  Ray ray;
  if (camera) ray = camera->ScreenPointToRay(Vector3(eventPosition.x, eventPosition.y, 0));

  if (!overlay && blockingObjects_ != BlockingObjects::None) {
    float distanceToClipPlane = 100.0f;
    if (camera) {
      const float projection = ray.direction.z;
      // Turns the clip depth into a length along the ray: a depth of 100 with direction.z = 0.5
      // needs 200. A ray with no z part would divide by zero and gets an unlimited length instead.
      distanceToClipPlane =
          Mathf::Approximately(0.0f, projection)
              ? Mathf::Infinity
              : std::abs((camera->FarClipPlane() - camera->NearClipPlane()) / projection);
    }
    if (blockingObjects_ == BlockingObjects::ThreeD || blockingObjects_ == BlockingObjects::All) {
      std::vector<RaycastHit> hits =
          Physics::RaycastAll(ray, distanceToClipPlane, blockingMask_.value);
      if (!hits.empty()) hitDistance = hits.front().Distance();
    }
    if (blockingObjects_ == BlockingObjects::TwoD || blockingObjects_ == BlockingObjects::All) {
      std::vector<RaycastHit2D> hits =
          Physics2D::GetRayIntersectionAll(ray, distanceToClipPlane, blockingMask_.value);
      if (!hits.empty()) hitDistance = hits.front().Distance();
    }
  }

  hits_.clear();
  auto outside = [&eventPosition](const Candidate& c) {
    return c.bounded && (eventPosition.x < c.xMin || eventPosition.x > c.xMax ||
                         eventPosition.y < c.yMin || eventPosition.y > c.yMax);
  };
  for (Candidate& candidate : candidates) {
    // Without a camera the point is where the ray meets the graphic's plane: outside the box
    // around its corners it cannot hit (unless the padding changed since the box was made).
    if (!camera && outside(candidate)) {
      const Vector4 padding = candidate.graphic->RaycastPadding();
      const Vector4& known = candidate.padding;
      if (padding.x == known.x && padding.y == known.y && padding.z == known.z &&
          padding.w == known.w)
        continue;
      // Padding can change without a new world version, so a stale box is rebuilt and tried once
      // more before the graphic is rejected.
      UpdateBounds(candidate);
      if (outside(candidate)) continue;
    }
    Graphic* graphic = candidate.graphic;
    // -1: the canvas did not draw it.
    if (!graphic->RaycastTarget() || graphic->Depth() == -1) continue;
    if (Ref<CanvasRenderer> renderer = graphic->CanvasRenderer(); renderer && renderer->Cull())
      continue;
    if (camera &&
        camera->WorldToScreenPoint(graphic->Transform()->Position()).z > camera->FarClipPlane())
      continue;
    if (graphic->Raycast(eventPosition, camera)) hits_.push_back(graphic);
  }
  // Stable, so graphics of equal depth keep the order of the hierarchy walk.
  std::stable_sort(hits_.begin(), hits_.end(),
                   [](Graphic* a, Graphic* b) { return a->Depth() > b->Depth(); });

  for (Graphic* graphic : hits_) {
    Ref<Platform::Transform> trans = graphic->Transform();
    const Vector3 forward = trans->Forward();
    if (ignoreReversedGraphics_) {
      bool facing = true;
      if (!camera) {
        // Without a camera the view looks along +z.
        facing = Vector3::Dot(Vector3::Forward(), forward) > 0.0f;
      } else {
        Ref<Platform::Transform> cameraTransform = camera->Transform();
        const Vector3 cameraForward = cameraTransform->Forward() * camera->NearClipPlane();
        // Measured from the camera moved forward by its near clip distance. A graphic is kept when
        // its forward points away from that point or is at right angles to the line to it.
        facing = Vector3::Dot(trans->Position() - cameraTransform->Position() - cameraForward,
                              forward) >= 0.0f;
      }
      if (!facing) continue;
    }

    // Stays 0 for an overlay canvas or without a camera, where depth along a ray has no meaning.
    float distance = 0;
    if (camera && !overlay) {
      // Where the ray meets the graphic's plane.
      distance = Vector3::Dot(forward, trans->Position() - ray.origin) /
                 Vector3::Dot(forward, ray.direction);
      if (distance < 0) continue;  // behind the camera
    }
    // A graphic at exactly the blocker's distance counts as hidden.
    if (distance >= hitDistance) continue;

    RaycastResult result;
    result.gameObject = graphic->GameObject();
    result.module = Ref<BaseRaycaster>(this);
    result.distance = distance;
    result.screenPosition = eventPosition;
    // Position in the shared list, counted before the append: if two results are already there,
    // this one gets index 2.
    result.index = static_cast<float>(results.size());
    result.depth = graphic->Depth();
    result.sortingLayer = canvas->SortingLayerID();
    result.sortingOrder = canvas->SortingOrder();
    result.worldPosition = ray.origin + ray.direction * distance;
    result.worldNormal = -forward;
    results.push_back(result);
  }
}

}  // namespace Platform
