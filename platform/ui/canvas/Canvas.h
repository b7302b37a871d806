#pragma once
// The root of a UI: graphics below a canvas draw with it. A root canvas in a screen-space mode
// drives its RectTransform to cover the screen (size = screen / ScaleFactor, scale =
// ScaleFactor; in ScreenSpaceCamera mode it stands PlaneDistance in front of its camera, scaled
// to fill the camera's view there; without a camera it behaves as overlay). A nested canvas
// follows its root canvas (mode, camera, scale factor) and draws as part of it, unless it
// overrides sorting: then it draws as a batch of its own with its own sorting layer and order.
//
// Every frame, in the engine's layout phase, canvases update: scalers apply, root rects follow
// the screen, the WillRenderCanvases event is raised and the UI rebuilds what is dirty (layout
// first, then graphics; see CanvasUpdateRegistry.h).

#include <string>

#include "base/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Rect.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Camera;
class Material;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Behaviour {
 public:
  Canvas() = default;

  // A nested canvas reports its root canvas's mode and camera.
  Platform::RenderMode RenderMode() const;
  void SetRenderMode(Platform::RenderMode mode);
  Ref<Camera> WorldCamera() const;
  void SetWorldCamera(Ref<Camera> camera);
  float PlaneDistance() const noexcept { return planeDistance_; }
  void SetPlaneDistance(float distance);

  // Sorting applies to root canvases and to nested ones that override sorting; a nested canvas
  // without the override reports its root's values.
  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string name);
  int SortingLayerID() const;
  void SetSortingLayerID(int id);
  int SortingOrder() const;
  void SetSortingOrder(int order);
  bool OverrideSorting() const noexcept { return overrideSorting_; }
  void SetOverrideSorting(bool value);
  // The sorting layer's place (for ordering batches).
  int CachedSortingLayerValue() const;

  bool IsRootCanvas() const;
  // The outermost enabled canvas above (this one when it is a root).
  Ref<Canvas> RootCanvas() const;
  // Set by the CanvasScaler (or code) on a root canvas; a nested canvas reports its root's.
  float ScaleFactor() const;
  void SetScaleFactor(float scale);
  float ReferencePixelsPerUnit() const;
  void SetReferencePixelsPerUnit(float value);
  // A nested canvas reports its root's.
  bool PixelPerfect() const;
  void SetPixelPerfect(bool value) { pixelPerfect_ = value; }
  // The position of this canvas's batch in the last draw order (-1 before the first).
  int RenderOrder() const noexcept { return renderOrder_; }
  // The canvas rectangle in screen pixels (the whole screen for screen-space roots).
  Platform::Rect PixelRect() const;

  // Rebuilds every dirty layout and graphic now (and the canvas batches, which set graphics'
  // depths).
  static void ForceUpdateCanvases();
  // Raised before the canvases rebuild each frame (and by ForceUpdateCanvases); the UI's own
  // rebuild listens first.
  static Base::Event<>& WillRenderCanvases();
  // The "UI/Default" material every graphic uses unless given one.
  static Ref<Material> GetDefaultCanvasMaterial();

  // Applies the scaler and drives a root screen-space canvas's rect to the screen (engine use:
  // the layout phase does it for every canvas).
  void UpdateRootRect();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  friend class CanvasBatchBuilder;
  const Canvas* Root() const;

  Platform::RenderMode renderMode_ = Platform::RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  int renderOrder_ = -1;
};

}  // namespace Platform
