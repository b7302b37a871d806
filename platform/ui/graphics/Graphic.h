#pragma once
// The base of everything drawn on a canvas. A graphic keeps dirty flags for its layout, its
// vertices and its material; a setter that changes what it draws marks the flag and queues the
// graphic (CanvasUpdateRegistry), and the canvas update rebuilds it once: the mesh from
// OnPopulateMesh, edited by every IMeshModifier on the object, into its CanvasRenderer. The
// base draws one quad over its rect in its colour.
//
// Raycast answers whether a screen point hits it: inside its rect (shrunk by raycastPadding:
// left, bottom, right, top), then every ICanvasRaycastFilter from its object up to its canvas
// (canvas groups per their blocksRaycasts, the image alpha test, masks) must agree.

#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/canvas/CanvasUpdateRegistry.h"
#include "platform/ui/graphics/VertexHelper.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;
class Texture2D;

class Graphic : public UIBehaviour, public ICanvasElement {
 public:
  Platform::Color Color() const noexcept { return color_; }
  void SetColor(const Platform::Color& color);
  bool RaycastTarget() const noexcept { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  Vector4 RaycastPadding() const noexcept { return raycastPadding_; }
  void SetRaycastPadding(const Vector4& padding) { raycastPadding_ = padding; }

  // The material set on it, or DefaultMaterial() when none is.
  Ref<Platform::Material> Material() const;
  void SetMaterial(Ref<Platform::Material> material);
  virtual Ref<Platform::Material> DefaultMaterial() const;
  // The material after the IMaterialModifiers on its object (what the canvas draws with).
  virtual Ref<Platform::Material> MaterialForRendering() const;
  // What it samples: the base has the material's main texture or the UI's white texture.
  virtual Ref<Platform::Texture> MainTexture() const;
  // A 4x4 opaque white texture shared by the UI.
  static Ref<Texture2D> WhiteTexture();

  // The nearest enabled canvas on its object or above (none when there is none).
  Ref<Platform::Canvas> Canvas() const;
  Ref<Platform::CanvasRenderer> CanvasRenderer() const;
  Ref<Platform::RectTransform> RectTransform() const;
  // Its place in its canvas's draw order at the last batch build (-1 when not drawn).
  int Depth() const;

  virtual void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  bool VerticesDirty() const noexcept { return vertsDirty_; }
  bool MaterialDirty() const noexcept { return materialDirty_; }
  // Raised after the matching Set*Dirty call.
  Base::Event<>& DirtyLayoutCallback() { return onDirtyLayout_; }
  Base::Event<>& DirtyVerticesCallback() { return onDirtyVertices_; }
  Base::Event<>& DirtyMaterialCallback() { return onDirtyMaterial_; }

  // ICanvasElement: PreRender rebuilds the mesh and/or the material when dirty (not when the
  // canvas renderer culls it).
  void Rebuild(CanvasUpdate update) override;
  Ref<Platform::Transform> ElementTransform() const override;
  void LayoutComplete() override {}
  void GraphicUpdateComplete() override {}
  bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }

  // Fills the helper with its mesh; the rebuild calls it.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Rebuilds the mesh now (rebuilds normally wait for the canvas update).
  void UpdateGeometryNow() { UpdateGeometry(); }

  virtual bool Raycast(const Vector2& screenPoint, const Ref<Camera>& eventCamera);
  // Its rect, snapped to whole screen pixels when its canvas is pixel perfect (not in world
  // space).
  Platform::Rect GetPixelAdjustedRect() const;
  Vector2 PixelAdjustPoint(const Vector2& point) const;

  // Fades the canvas renderer's colour to `targetColor` over `duration` seconds (game time, or
  // unscaled time with ignoreTimeScale); useAlpha / useRGB choose the channels. A new fade
  // replaces a running one; on an inactive object, or with duration 0, it applies at once.
  void CrossFadeColor(const Platform::Color& targetColor, float duration, bool ignoreTimeScale,
                      bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // Sets the rect's size to the content's natural size (the base does nothing).
  virtual void SetNativeSize() {}

  struct Fade;  // a running cross-fade

 protected:
  Graphic();
  ~Graphic() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;
  void OnCanvasHierarchyChanged() override;
  void OnDidApplyAnimationProperties() override;

  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  // The canvas renderer's cull flag changed.
  virtual void OnCullingChanged();

  Platform::Color color_ = Platform::Color::White();
  Ref<Platform::Material> material_;
  bool raycastTarget_ = true;
  Vector4 raycastPadding_;

 private:
  // The nearest enabled canvas above, as last found, and the hierarchy count it was found at.
  mutable Ref<Platform::Canvas> canvas_;
  mutable std::uint64_t canvasStructure_ = 0;
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);

  bool vertsDirty_ = false;
  bool materialDirty_ = false;
  Base::Event<> onDirtyLayout_;
  Base::Event<> onDirtyVertices_;
  Base::Event<> onDirtyMaterial_;
  std::shared_ptr<Fade> fade_;
  Coroutine fadeRoutine_;
};

}  // namespace Platform
