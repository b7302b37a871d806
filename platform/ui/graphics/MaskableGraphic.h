#pragma once
// A graphic that masks can reach: a Mask above it limits it to the mask graphic's shape through
// the stencil (its stencil depth is the number of active Masks above it, up to its canvas), and
// the nearest RectMask2D above it clips it to a rectangle and culls it (no drawing, no rebuild)
// when it lies wholly outside that rectangle.

#include "base/Event.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {

class RectMask2D;

// Gets the material a graphic draws with and may replace it (Mask sets the stencil this way).
class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  virtual Ref<Platform::Material> GetModifiedMaterial(
      const Ref<Platform::Material>& baseMaterial) = 0;
};

// What a RectMask2D clips.
class IClippable {
 public:
  virtual ~IClippable() = default;
  virtual void RecalculateClipping() = 0;
  // Clip rect in the root canvas's space; validRect false switches clipping off.
  virtual void SetClipRect(const Platform::Rect& clipRect, bool validRect) = 0;
  virtual void SetClipSoftness(const Vector2& softness) = 0;
  virtual void Cull(const Platform::Rect& clipRect, bool validRect) = 0;
};

// What a Mask affects.
class IMaskable {
 public:
  virtual ~IMaskable() = default;
  virtual void RecalculateMasking() = 0;
};

class MaskableGraphic : public Graphic,
                        public IClippable,
                        public IMaskable,
                        public IMaterialModifier {
 public:
  bool Maskable() const noexcept { return maskable_; }
  void SetMaskable(bool value);
  // Set on the graphic a Mask uses for its shape.
  bool IsMaskingGraphic() const noexcept { return isMaskingGraphic_; }
  void SetIsMaskingGraphic(bool value);

  // Raised with the new cull state.
  Base::Event<bool>& OnCullStateChanged() { return onCullStateChanged_; }

  // Stencil levels from the Masks above (recomputed on hierarchy and mask changes).
  int StencilDepth() const noexcept { return stencilValue_; }
  Ref<RectMask2D> ClipParent() const noexcept { return parentMask_; }

  Ref<Platform::Material> GetModifiedMaterial(const Ref<Platform::Material>& baseMaterial) override;
  void RecalculateClipping() override;
  void RecalculateMasking() override;
  void SetClipRect(const Platform::Rect& clipRect, bool validRect) override;
  void SetClipSoftness(const Vector2& softness) override;
  void Cull(const Platform::Rect& clipRect, bool validRect) override;

  // Its rect's corners in its root canvas's space.
  Platform::Rect RootCanvasRect() const;

 protected:
  MaskableGraphic() = default;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnCanvasHierarchyChanged() override;
  void UpdateMaterial() override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void UpdateClipParent();
  void UpdateCull(bool cull);

  bool maskable_ = true;
  bool isMaskingGraphic_ = false;
  int stencilValue_ = 0;
  Ref<RectMask2D> parentMask_;
  Base::Event<bool> onCullStateChanged_;
};

}  // namespace Platform
