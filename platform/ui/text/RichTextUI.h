#pragma once
// The rich-text label on a canvas: a maskable graphic whose mesh is the laid-out glyphs (the
// font asset's atlas texture) with inline sprites as sub-meshes, and a layout element whose
// preferred sizes come from the text (min 0, flexible -1, priority 0).

#include <vector>

#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/text/RichTextLabel.h"
#include "platform/ui/detail/AtlasUser.h"

namespace Platform {

class RichTextUI final : public MaskableGraphic,
                         public RichTextLabel,
                         public ILayoutElement,
                         private detail::IAtlasUser {
 public:
  RichTextUI() = default;

  Platform::Color Color() const override { return Graphic::Color(); }
  void SetColor(const Platform::Color& color) override { Graphic::SetColor(color); }

  Ref<Platform::Texture> MainTexture() const override;
  void OnPopulateMesh(VertexHelper& vh) override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override { return 0; }

 protected:
  Vector2 LabelRectSize() const override;
  Vector2 LabelPivot() const override;
  float RasterScale() const override;
  void OnLabelChanged() override;
  void OnForceMeshUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void UpdateGeometry() override;

 private:
  bool CheckAtlas() override;
  std::vector<CanvasSubMesh> sprites_;
};

}  // namespace Platform
