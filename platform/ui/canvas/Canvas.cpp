/*
 * Resolves a canvas's settings through its outermost enabled canvas and fits a screen-space root's
 * rect to the screen or to its camera's view. Setters write this canvas's own fields, while mode,
 * camera and scale are read from the root, so a value set on a nested canvas shows only once it is
 * a root itself. Setters that change how batches are formed or sorted move the structure counter,
 * which CanvasBatchBuilder compares to decide whether to walk the tree again. Enabling and
 * disabling keep the UiWorld canvas list current and announce the change to the hierarchy.
 */
#include "platform/ui/canvas/Canvas.h"

#include <cmath>

#include "platform/engine/ChangeCounters.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/detail/UiWorld.h"

namespace Platform {

// Climbs to the top of the hierarchy instead of stopping at the first match, so the last canvas
// found is the outermost. Disabled canvases are passed over: with A above a disabled B above C,
// the root of C is A. With no enabled canvas above, a canvas is its own root, even when it is
// disabled. The climb is repeated on every call, as nothing is cached.
const Canvas* Canvas::Root() const {
  const Canvas* root = this;
  for (Ref<Platform::Transform> t = Transform()->Parent(); t; t = t->Parent()) {
    for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>()) {
      if (canvas && canvas->IsActiveAndEnabled()) {
        root = canvas.Get();
        break;
      }
    }
  }
  return root;
}

bool Canvas::IsRootCanvas() const { return Root() == this; }

Ref<Canvas> Canvas::RootCanvas() const { return Ref<Canvas>(const_cast<Canvas*>(Root())); }

RenderMode Canvas::RenderMode() const { return Root()->renderMode_; }

void Canvas::SetRenderMode(Platform::RenderMode mode) {
  // Compares with this canvas's own field, not with RenderMode(), which would give the root's mode
  // on a nested canvas.
  if (renderMode_ == mode) return;
  renderMode_ = mode;
  ChangeCounters::StructureChanged();
  if (IsActiveAndEnabled()) UIBehaviour::BroadcastCanvasHierarchyChanged(*GameObject());
}

Ref<Camera> Canvas::WorldCamera() const { return Root()->worldCamera_; }

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  worldCamera_ = std::move(camera);
  ChangeCounters::StructureChanged();
}

void Canvas::SetPlaneDistance(float distance) { planeDistance_ = distance; }

namespace {
// Sorting facts come from the canvas that makes the batch: this one when it overrides sorting or
// is a root, else its root.
const Canvas* SortingCanvas(const Canvas* canvas, const Canvas* root) {
  return (canvas->OverrideSorting() || canvas == root) ? canvas : root;
}
}  // namespace

std::string Canvas::SortingLayerName() const {
  return SortingCanvas(this, Root())->sortingLayerName_;
}

void Canvas::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  ChangeCounters::StructureChanged();
}

int Canvas::SortingLayerID() const { return SortingLayer::NameToID(SortingLayerName()); }

void Canvas::SetSortingLayerID(int id) {
  // An id that no layer has falls back to "Default", so the stored name always comes from a known
  // layer or that default.
  sortingLayerName_ = SortingLayer::IsValid(id) ? SortingLayer::IDToName(id) : "Default";
  ChangeCounters::StructureChanged();
}

void Canvas::SetOverrideSorting(bool value) {
  overrideSorting_ = value;
  ChangeCounters::StructureChanged();
}

int Canvas::SortingOrder() const { return SortingCanvas(this, Root())->sortingOrder_; }

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  ChangeCounters::StructureChanged();
}

int Canvas::CachedSortingLayerValue() const {
  return SortingLayer::GetLayerValueFromName(SortingLayerName());
}

float Canvas::ScaleFactor() const { return Root()->scaleFactor_; }

void Canvas::SetScaleFactor(float scale) {
  // UpdateRootRect divides the screen size by this factor, so zero, negative, infinite and NaN
  // values are refused and the previous factor stays.
  if (!std::isfinite(scale) || scale <= 0.0f) {
    Debug::LogError("Canvas scale factor must be a positive number.", this);
    return;
  }
  scaleFactor_ = scale;
}

float Canvas::ReferencePixelsPerUnit() const { return Root()->referencePixelsPerUnit_; }

void Canvas::SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

bool Canvas::PixelPerfect() const { return Root()->pixelPerfect_; }

Rect Canvas::PixelRect() const {
  const Canvas* root = Root();
  // A camera-mode root without a camera, like an overlay or world-space root, reports the whole
  // screen.
  if (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera_)
    return root->worldCamera_->PixelRect();
  return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::ForceUpdateCanvases() { detail::UiWorld::Current().UpdateCanvases(); }

Base::Event<>& Canvas::WillRenderCanvases() {
  return detail::UiWorld::Current().willRenderCanvases;
}

Ref<Material> Canvas::GetDefaultCanvasMaterial() {
  detail::UiWorld& world = detail::UiWorld::Current();
  if (!world.defaultMaterial) world.defaultMaterial = Material::Create(Shader::Find("UI/Default"));
  return world.defaultMaterial;
}

void Canvas::OnEnable() {
  detail::UiWorld::Add(detail::UiWorld::Current().canvases, this);
  UpdateRootRect();
  UIBehaviour::BroadcastCanvasHierarchyChanged(*GameObject());
}

void Canvas::OnDisable() {
  // There may be no world left to leave, so this asks for an existing one; the broadcast goes out
  // either way.
  if (auto* world = detail::UiWorld::Existing()) detail::UiWorld::Remove(world->canvases, this);
  UIBehaviour::BroadcastCanvasHierarchyChanged(*GameObject());
}

void Canvas::UpdateRootRect() {
  if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
  // The scaler must run first because it may set the scale factor read below. It runs for
  // world-space roots too, since their exit comes after it.
  if (Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
      scaler && scaler->IsActiveAndEnabled())
    scaler->Handle();
  auto* rect = detail::KindCast<RectTransform>(Transform().Get());
  if (rect == nullptr || renderMode_ == RenderMode::WorldSpace) return;

  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  const float scale = scaleFactor_;
  // With both anchors on the same point, the size delta is the full size. A 1920x1080 screen at
  // scale 2 gives a 960x540 rect, which the local scale of 2 stretches back over the screen.
  rect->SetAnchorMin(Vector2::Zero());
  rect->SetAnchorMax(Vector2::Zero());
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({width / scale, height / scale});

  Camera* camera = worldCamera_.Get();
  if (renderMode_ == RenderMode::ScreenSpaceCamera && camera != nullptr &&
      camera->PixelHeight() > 0) {
    Ref<Platform::Transform> eye = camera->Transform();
    // Height of the camera's view in world units; for a perspective camera it is taken at the
    // plane distance. A 60 degree field of view at distance 100 gives 2 * 100 * tan(30°), about
    // 115.5 units, so at 1080 pixels one pixel is about 0.107 units.
    const float viewHeight =
        camera->Orthographic()
            ? 2.0f * camera->OrthographicSize()
            : 2.0f * planeDistance_ * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float pixels = static_cast<float>(camera->PixelHeight());
    const float unitsPerPixel = viewHeight / pixels;
    rect->SetRotation(eye->Rotation());
    rect->SetPosition(eye->Position() + eye->Forward() * planeDistance_);
    // One canvas unit spans `scale` pixels, hence the product. The scale is written only when it
    // differs.
    const float s = unitsPerPixel * scale;
    if (rect->LocalScale() != Vector3(s, s, s)) rect->SetLocalScale({s, s, s});
    return;
  }
  // Overlay roots, and camera-mode roots without a usable camera, get here. Their space is screen
  // pixels, and with the pivot in the middle the rect sits at half the screen size: (960, 540, 0)
  // for 1920x1080.
  if (rect->LocalRotation() != Quaternion::Identity())
    rect->SetLocalRotation(Quaternion::Identity());
  if (rect->LocalScale() != Vector3(scale, scale, scale))
    rect->SetLocalScale({scale, scale, scale});
  const Vector3 centre{width * 0.5f, height * 0.5f, 0.0f};
  if (rect->LocalPosition() != centre) rect->SetLocalPosition(centre);
}

}  // namespace Platform
