/*
 * Keeps the list of enabled cameras in the shared RenderWorld, converts points between world,
 * viewport and screen space, and runs one camera's render. The conversions all go through camera
 * space, where the view looks along negative z, and carry the distance in front of the camera as
 * z. A render is bracketed by two notifications: the first may redirect drawing into a temporary
 * texture, the second puts the real target back and sends the picture through the image effects.
 * They must come in pairs, since the swapped target is held in the camera between them.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

namespace {

// Keeps a perspective divide finite for points on the camera's plane.
float NonZero(float value) {
  // Keeps the sign, so a point just behind the plane stays on the mirrored side; exactly 0 counts
  // as in front.
  constexpr float kTiny = 1e-7f;
  if (std::fabs(value) >= kTiny) return value;
  return value < 0.0f ? -kTiny : kTiny;
}

}  // namespace

Camera::Camera() = default;

Ref<Camera> Camera::Main() {
  RenderWorld* world = RenderWorld::Existing();
  if (world == nullptr) return {};
  // The list is in the order of enabling, so of several tagged cameras the one enabled longest
  // wins.
  for (Camera* camera : world->cameras)
    if (camera->CompareTag("MainCamera")) return Ref<Camera>(camera);
  return {};
}

std::vector<Ref<Camera>> Camera::AllCameras() {
  // A copy of the list, so a caller may enable or disable cameras while walking it.
  std::vector<Ref<Camera>> cameras;
  if (RenderWorld* world = RenderWorld::Existing())
    for (Camera* camera : world->cameras) cameras.emplace_back(camera);
  return cameras;
}

int Camera::AllCamerasCount() {
  RenderWorld* world = RenderWorld::Existing();
  return world == nullptr ? 0 : static_cast<int>(world->cameras.size());
}

void Camera::OnEnable() {
  auto& cameras = RenderWorld::Current().cameras;
  // The list holds plain pointers, at most one per camera; OnDisable has to take the entry out
  // again.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
  if (RenderWorld* world = RenderWorld::Existing()) std::erase(world->cameras, this);
}

int Camera::TargetWidth() const {
  // While image effects redirect the render, this is the temporary texture, made in the same size,
  // so pixel sizes do not change in mid-render.
  return targetTexture_ ? targetTexture_->Width() : Screen::Width();
}

int Camera::TargetHeight() const {
  return targetTexture_ ? targetTexture_->Height() : Screen::Height();
}

Platform::Rect Camera::PixelRect() const {
  const float width = static_cast<float>(TargetWidth());
  const float height = static_cast<float>(TargetHeight());
  const float x0 = Mathf::Clamp01(rect_.XMin()), x1 = Mathf::Clamp01(rect_.XMax());
  const float y0 = Mathf::Clamp01(rect_.YMin()), y1 = Mathf::Clamp01(rect_.YMax());
  // Rounds the edges, not the size, so neighbouring views meet without a gap: a 100 pixel target
  // split at 1/3 gives widths 33 and 67. The max turns an inverted rect into an empty one.
  const float px0 = Mathf::Round(x0 * width), px1 = Mathf::Round(std::max(x0, x1) * width);
  const float py0 = Mathf::Round(y0 * height), py1 = Mathf::Round(std::max(y0, y1) * height);
  return {px0, py0, px1 - px0, py1 - py0};
}

void Camera::SetReplacementShader(Ref<Platform::Shader> shader, std::string replacementTag) {
  replacementShader_ = std::move(shader);
  replacementTag_ = std::move(replacementTag);
}

void Camera::ResetReplacementShader() {
  replacementShader_ = {};
  replacementTag_.clear();
}

void Camera::SetPixelRect(const Platform::Rect& pixels) {
  // At least 1, so an empty target does not divide by zero. The rect is kept as fractions: 50
  // pixels of 200 become 0.25 and scale with a later target size.
  const float width = static_cast<float>(std::max(1, TargetWidth()));
  const float height = static_cast<float>(std::max(1, TargetHeight()));
  rect_ = {pixels.X() / width, pixels.Y() / height, pixels.Width() / width,
           pixels.Height() / height};
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().Width()); }

int Camera::PixelHeight() const { return static_cast<int>(PixelRect().Height()); }

float Camera::Aspect() const {
  // A positive stored aspect overrides the one of the pixel rect; an empty rect gives 1.
  if (aspect_ > 0.0f) return aspect_;
  const Platform::Rect pixels = PixelRect();
  return pixels.Height() > 0.0f ? pixels.Width() / pixels.Height() : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Ref<Platform::Transform> t = Transform();
  // Applied right to left: move to the camera, undo its rotation, then flip z. The object's scale
  // is left out.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
         Matrix4x4::Rotate(Quaternion::Inverse(t->Rotation())) *
         Matrix4x4::Translate(-t->Position());
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
  const Ref<Platform::Transform> t = Transform();
  // The exact inverse of WorldToCameraMatrix, as the z flip undoes itself; change both together.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), {1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic_) {
    const float h = orthographicSize_, w = orthographicSize_ * aspect;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect, nearClipPlane_, farClipPlane_);
}

// Orthographic example with size 5 and aspect 2: camera space (5, 0, -3) gives nx = 5 / 10 = 0.5,
// so the result is (0.75, 0.5, 3). A point behind the camera has a negative z and, in perspective,
// mirrored x and y.
Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 v = WorldToCameraMatrix().MultiplyPoint3x4(position);
  const float depth = -v.z;
  const float aspect = Aspect();
  float nx = 0.0f, ny = 0.0f;
  if (orthographic_) {
    nx = v.x / (orthographicSize_ * aspect);
    ny = v.y / orthographicSize_;
  } else {
    const float t = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    const float d = NonZero(depth);
    nx = v.x / (d * t * aspect);
    ny = v.y / (d * t);
  }
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, depth};
}

// Undoes the second half of WorldToViewportPoint: (0.75, 0.5, 3) at size 5 and aspect 2 gives (5,
// 0, -3) again. In perspective x and y grow with the depth, so a z of 0 gives the camera's own
// position whatever x and y are.
Vector3 Camera::ViewportToCameraSpace(const Vector3& viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
  const float depth = viewport.z;
  const float aspect = Aspect();
  if (orthographic_) return {nx * orthographicSize_ * aspect, ny * orthographicSize_, -depth};
  const float t = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {nx * depth * t * aspect, ny * depth * t, -depth};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
  return CameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(position));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
  const Platform::Rect pixels = PixelRect();
  return {pixels.X() + position.x * pixels.Width(), pixels.Y() + position.y * pixels.Height(),
          position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
  const Platform::Rect pixels = PixelRect();
  // An empty rect divides by 1 instead of 0, so the result stays finite.
  const float w = pixels.Width() != 0.0f ? pixels.Width() : 1.0f;
  const float h = pixels.Height() != 0.0f ? pixels.Height() : 1.0f;
  return {(position.x - pixels.X()) / w, (position.y - pixels.Y()) / h, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
  // Rays start on the near plane, not at the camera. Perspective rays fan out from the camera's
  // position; orthographic ones all run along its forward axis.
  const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
  if (orthographic_) return Ray(origin, Transform()->Forward());
  return Ray(origin, origin - Transform()->Position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
  return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::Render() {
  RenderWorld& world = RenderWorld::Current();
  NotifyPreRender();
  // A handler replaces the whole drawing step. Without one, only a target texture with a clearing
  // flag is touched, by filling it with the clear color.
  if (world.renderHandler) {
    world.renderHandler(*this);
  } else if (targetTexture_ && (clearFlags_ == CameraClearFlags::Skybox ||
                                clearFlags_ == CameraClearFlags::SolidColor)) {
    targetTexture_->Fill(RenderSettings::ClearColor(*this));
  }
  NotifyPostRender();
}

void Camera::SetRenderHandler(std::function<void(Camera&)> handler) {
  // One handler serves all cameras; an empty function brings back the plain fill in Render.
  RenderWorld::Current().renderHandler = std::move(handler);
}

bool Camera::HasRenderHandler() {
  RenderWorld* world = RenderWorld::Existing();
  return world != nullptr && static_cast<bool>(world->renderHandler);
}

Base::Event<Camera&>& Camera::OnPreRender() { return RenderWorld::Current().preRender; }

Base::Event<Camera&>& Camera::OnPostRender() { return RenderWorld::Current().postRender; }

namespace {

// The enabled image effects on the camera's object, in component order.
std::vector<IImageEffect*> ImageEffectsOf(const Camera& camera) {
  std::vector<IImageEffect*> effects;
  for (const Ref<IImageEffect>& effect : camera.GetComponents<IImageEffect>()) {
    // An effect that is not a Behaviour has no enabled state and counts as enabled.
    const auto* behaviour = dynamic_cast<const Behaviour*>(effect.Get());
    if (behaviour == nullptr || behaviour->IsActiveAndEnabled()) effects.push_back(effect.Get());
  }
  return effects;
}

}  // namespace

bool Camera::HasImageEffects() const { return !ImageEffectsOf(*this).empty(); }

void Camera::NotifyPreRender() {
  // Raised before the checks, so a listener can still change the target or switch effects on for
  // this render.
  RenderWorld::Current().preRender.Raise(*this);
  // Effects need a target texture; a camera drawing to the screen skips them. A filled
  // imageSource_ means the target is already redirected and must not be swapped twice.
  if (!targetTexture_ || imageSource_ || !HasImageEffects()) return;
  imageSource_ = RenderTexture::GetTemporary(targetTexture_->Width(), targetTexture_->Height(),
                                             targetTexture_->Depth(), targetTexture_->Format());
  // From here until NotifyPostRender, targetTexture_ is the temporary picture and imageSource_
  // holds the real target.
  std::swap(targetTexture_, imageSource_);
}

void Camera::NotifyPostRender() {
  Ref<RenderTexture> picture;
  if (imageSource_) {
    picture = targetTexture_;
    // The real target is back before listeners run, and the emptied imageSource_ lets the next
    // render redirect again.
    targetTexture_ = std::exchange(imageSource_, {});
  }
  RenderWorld::Current().postRender.Raise(*this);
  if (picture) RunImageEffects(std::move(picture));
}

void Camera::RunImageEffects(Ref<RenderTexture> picture) {
  const std::vector<IImageEffect*> effects = ImageEffectsOf(*this);
  // Effects may have been switched off since NotifyPreRender; the picture must then still reach
  // the real target.
  if (effects.empty()) Graphics::Blit(picture, targetTexture_);
  Ref<RenderTexture> source = std::move(picture);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // Two effects run picture to temporary, then temporary to target. Each source is released once
    // read; the target only ever becomes the source after the last step, so it is not released.
    Ref<RenderTexture> destination =
        i + 1 == effects.size() ? targetTexture_
                                : RenderTexture::GetTemporary(source->Width(), source->Height(),
                                                              source->Depth(), source->Format());
    effects[i]->OnRenderImage(source, destination);
    RenderTexture::ReleaseTemporary(source);
    source = std::move(destination);
  }
  // The loop did not run in this case, so the picture is released here.
  if (effects.empty()) RenderTexture::ReleaseTemporary(source);
}

}  // namespace Platform
