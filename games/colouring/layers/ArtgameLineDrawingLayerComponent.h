#pragma once
// The drawing layer of a picture's open lines, each an open Bezier curve set in the editor
// (_lines). On top of the finger-drawing base:
//
//   coverage             one contour per curve, sampled at trunc(length) segments, built once
//   activation           per curve a wide "Outline" (order 1000) and a guide line (1002), both
//                        fading in over 1 s, and 3D capsule colliders along it; a stencil mask
//                        line ("Stencil Mask " + i) that stays for the picture's life
//   a stroke             the base's, under the layer with SubIndex 0; the colliders are 3D, so
//                        the hit test finds them with the camera ray through the pointer
//   deactivation         colliders go at once; outlines and guide lines fade out over 1 s and go;
//                        mask lines drop to S + 2 and are hidden when the layer is hidden
//   thumbnail            the stencil fill, the mask lines and the strokes when the layer has
//                        saved strokes; else the curves drawn as lines
//
// The outline width of a line is _width ÷ 2 + _areaOutlineWidth: the outline's, the capsules'
// radius and the mask line's (the latter also × the thumbnail scale).
//
// Main thread only; fades that outlive the component do nothing.

#include <optional>
#include <span>
#include <vector>

#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CapsuleCollider;
}

namespace Velmoor::App::Artgame {

namespace detail {
void RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module);
}

class ArtgameLineDrawingLayerComponent : public ArtgameDrawingLayerComponent {
 public:
  using LineRenderers = std::vector<Platform::Ref<Platform::LineRenderer>>;

  ArtgameLineDrawingLayerComponent() = default;
  ~ArtgameLineDrawingLayerComponent() override;

  void GenerateThumbnail(IArtgameDrawingLayerHost* drawingInformer,
                         const ArtgameLevelData& levelData, const LayerData* layerData,
                         const Platform::Vector2& bottomLeftCorner, float scale) override;

  const std::vector<Platform::Ref<Platform::BezierCurve>>& Curves() const noexcept {
    return _lines;
  }
  const Platform::Ref<Platform::Material>& AreaOutlineMaterial() const noexcept {
    return _areaOutlineMaterial;
  }
  // _width ÷ 2 + _areaOutlineWidth.
  float OutlineWidth() const noexcept { return Width() / 2.0f + AreaOutlineWidth(); }
  float ThumbnailScale() const noexcept { return _thumbnailScale; }
  const std::vector<Platform::Ref<Platform::CapsuleCollider>>& Colliders() const noexcept {
    return _colliders;
  }
  // None while they do not exist (before activation, and once their fade-out ended). A
  // thumbnail without strokes keeps its curve lines as the guide lines.
  const std::optional<LineRenderers>& DottedLineRenderers() const noexcept {
    return _dottedLineRenderers;
  }
  const std::optional<LineRenderers>& OutlineRenderers() const noexcept {
    return _outlineRenderers;
  }
  const std::optional<LineRenderers>& StencilMaskRenderers() const noexcept {
    return _stencilMaskRenderers;
  }
  const std::optional<LineRenderers>& StencilMaskRenderersTransition() const noexcept {
    return _stencilMaskRenderersTransition;
  }

 protected:
  void OnActivateDrawingMode(ArtgameDrawingLayerComponent* previousLayer, bool isUnhidden) override;
  void OnDeactivateDrawingMode(bool isHardExit) override;
  void StartMovingToCompletedLayer() override;
  void StartMovingToCompletedTweenerKilled() override;
  void StartMovingToDrawingLayer(bool isUnhidden) override;
  void OnMoveToDrawingLayerTweenerKilled() override;
  void CreateAdditionalGeometry() override;
  void CreateDrawingSiloutte() override;
  // Capsules along consecutive points (none for fewer than 2), added to _colliders.
  void GenerateColliders(std::span<const Platform::Vector3> points);

 private:
  friend void detail::RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module);

  // Open samples at GetLineSegments segments: the guide lines' and colliders' points.
  std::vector<Platform::Vector3> GuidePoints(Platform::BezierCurve& curve) const;
  void DestroyColliders();
  // Copies of the mask lines at D + 1001, unless they exist.
  void CreateMaskTransitions();
  void DestroyMaskTransitions();
  using RenderersMember = std::optional<LineRenderers> ArtgameLineDrawingLayerComponent::*;
  // A 1 s fade of the renderers' alphas from the first one's; `destroyWhenDone` drops them at its
  // end.
  Platform::Tween Fade(RenderersMember renderers, float to, bool destroyWhenDone);
  void KillFades();

  // Serialized.
  std::vector<Platform::Ref<Platform::BezierCurve>> _lines;
  Platform::Ref<Platform::Material> _areaOutlineMaterial;

  // Runtime.
  std::vector<Platform::Ref<Platform::CapsuleCollider>> _colliders;
  std::optional<LineRenderers> _dottedLineRenderers;
  std::optional<LineRenderers> _outlineRenderers;
  std::optional<LineRenderers> _stencilMaskRenderers;
  std::optional<LineRenderers> _stencilMaskRenderersTransition;
  Platform::Tween _outlineTweener;
  Platform::Tween _dottedLineTweener;
  float _thumbnailScale = 1.0f;
};

}  // namespace Velmoor::App::Artgame
