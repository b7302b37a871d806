#pragma once
// A camera: how the world maps to the screen (or to a render texture) and what it draws.
//
// Spaces: screen points are pixels from the bottom-left of the screen (of the target texture when
// there is one); viewport points are 0..1 over the camera's own rectangle; the z of a screen or
// viewport point is the distance in world units in front of the camera, along its view direction.
// The camera looks along its transform's forward (+Z); its transform's scale is ignored.
//
// The aspect follows the pixel rectangle unless set (ResetAspect goes back to following it).
// Main() is the first enabled camera tagged "MainCamera"; AllCameras() lists the enabled cameras in
// the order they were enabled.
//
// Render() draws the camera now through the backend's render handler; without a backend (headless)
// it clears the target texture as the clear flags say, so that what is read back is defined.
//
// A replacement shader (SetReplacementShader) makes the camera draw only the objects whose shader
// carries the replacement tag (any value), each with the replacement shader in place of its own
// and its own material's values; with an empty tag it draws everything that way. A backend
// without shader programs draws those objects as they are.
//
// Image effects (IImageEffect components on the camera's object) post-process what a camera with
// a target texture drew: NotifyPreRender points the camera at a temporary texture, and
// NotifyPostRender puts the target back and runs the effects into it (ImageEffect.h).

#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class RenderTexture;
class Shader;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
 public:
  Camera();

  static Ref<Camera> Main();
  static std::vector<Ref<Camera>> AllCameras();
  static int AllCamerasCount();

  bool Orthographic() const noexcept { return orthographic_; }
  void SetOrthographic(bool value) noexcept { orthographic_ = value; }
  // Half the view's height in world units.
  float OrthographicSize() const noexcept { return orthographicSize_; }
  void SetOrthographicSize(float size) noexcept { orthographicSize_ = size; }
  // Vertical, in degrees.
  float FieldOfView() const noexcept { return fieldOfView_; }
  void SetFieldOfView(float degrees) noexcept { fieldOfView_ = degrees; }
  float NearClipPlane() const noexcept { return nearClipPlane_; }
  void SetNearClipPlane(float distance) noexcept { nearClipPlane_ = distance; }
  float FarClipPlane() const noexcept { return farClipPlane_; }
  void SetFarClipPlane(float distance) noexcept { farClipPlane_ = distance; }
  // Width / height.
  float Aspect() const;
  void SetAspect(float aspect) noexcept { aspect_ = aspect; }
  void ResetAspect() noexcept { aspect_ = 0.0f; }

  // The normalised viewport rectangle in the target; each edge is clamped to 0..1 when used.
  Platform::Rect Rect() const noexcept { return rect_; }
  void SetRect(const Platform::Rect& rect) noexcept { rect_ = rect; }
  // In whole pixels of the target.
  Platform::Rect PixelRect() const;
  void SetPixelRect(const Platform::Rect& pixels);
  int PixelWidth() const;
  int PixelHeight() const;

  // Lower draws first.
  float Depth() const noexcept { return depth_; }
  void SetDepth(float depth) noexcept { depth_ = depth; }
  int CullingMask() const noexcept { return cullingMask_.value; }
  void SetCullingMask(int mask) noexcept { cullingMask_.value = mask; }
  // The layers pointer events reach through this camera.
  int EventMask() const noexcept { return eventMask_; }
  void SetEventMask(int mask) noexcept { eventMask_ = mask; }
  CameraClearFlags ClearFlags() const noexcept { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) noexcept { clearFlags_ = flags; }
  Color BackgroundColor() const noexcept { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) noexcept { backgroundColor_ = color; }
  Ref<RenderTexture> TargetTexture() const noexcept { return targetTexture_; }
  void SetTargetTexture(Ref<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  void SetReplacementShader(Ref<Platform::Shader> shader, std::string replacementTag);
  void ResetReplacementShader();
  // None without one.
  Ref<Platform::Shader> ReplacementShader() const noexcept { return replacementShader_; }
  const std::string& ReplacementTag() const noexcept { return replacementTag_; }

  // World to camera space (camera looking down -Z), camera to world, and the projection.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& position) const;
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToScreenPoint(const Vector3& position) const;
  // From the near plane through the point (perspective: away from the camera's position).
  Ray ScreenPointToRay(const Vector3& position) const;
  Ray ViewportPointToRay(const Vector3& position) const;

  void Render();

  // ---- backend ----
  // Draws a camera (into its target texture, or the screen); none goes back to the headless clear.
  static void SetRenderHandler(std::function<void(Camera&)> handler);
  static bool HasRenderHandler();
  // Raised by Render around the drawing; the backend raises them for the cameras it draws each
  // frame through NotifyPreRender / NotifyPostRender.
  static Base::Event<Camera&>& OnPreRender();
  static Base::Event<Camera&>& OnPostRender();
  void NotifyPreRender();
  void NotifyPostRender();
  // The size Screen or the target texture gives.
  int TargetWidth() const;
  int TargetHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  // The point at viewport (x, y) and distance z in camera space (looking down -Z).
  Vector3 ViewportToCameraSpace(const Vector3& viewport) const;
  bool HasImageEffects() const;
  void RunImageEffects(Ref<RenderTexture> picture);

  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  Platform::Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  float depth_ = 0.0f;
  LayerMask cullingMask_{-1};
  int eventMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
  Ref<RenderTexture> targetTexture_;
  // While the camera draws for its image effects: the texture it draws into instead.
  Ref<RenderTexture> imageSource_;
  Ref<Platform::Shader> replacementShader_;
  std::string replacementTag_;
  float aspect_ = 0.0f;  // 0: from the pixel rectangle
};

}  // namespace Platform
