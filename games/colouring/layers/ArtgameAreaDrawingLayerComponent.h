#pragma once
// The drawing layer of a picture's closed regions: one SubAreaLayerComponent child per region
// (_areas, in index order). On top of the finger-drawing base:
//
//   Initialize           the regions bound and their outline points built; the layer's coverage
//                        points are the regions' world outline points, one contour per region
//   activation           silhouettes and masks (once), outlines, contour lines and colliders;
//                        silhouettes fade to _drawingModeBackTransparency, outlines to the
//                        outline material's alpha, contour lines to 1 (_toDrawingDuration)
//   a stroke             starts only in a region (the hit collider's parent) and sits under it
//                        with the region's Index as SubIndex; sliding into the next region ends
//                        it and starts another there
//   deactivation         colliders go at once; outlines and contour lines fade out and go; the
//                        silhouettes fade to the silhouette material's alpha (to 0 when hidden)
//   saved strokes        come back under the region of their SubIndex (the last one when it is
//                        beyond)
//   thumbnail            silhouettes, masks and strokes when the picture is finished or the
//                        layer has strokes; else only the regions' contour lines
//
// Main thread only; fades that outlive the component do nothing.

#include <span>
#include <vector>

#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Artgame {

class SubAreaLayerComponent;

namespace detail {
void RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module);
}

class ArtgameAreaDrawingLayerComponent : public ArtgameDrawingLayerComponent {
 public:
  ArtgameAreaDrawingLayerComponent() = default;
  ~ArtgameAreaDrawingLayerComponent() override;

  void Initialize(IArtgameDrawingLayerHost* drawingInformer, int layerIndex,
                  int indexAfterCompletion) override;
  void InitializeThumbnail(IArtgameDrawingLayerHost* drawingInformer, int layerIndex,
                           int indexAfterCompletion) override;
  void GenerateThumbnail(IArtgameDrawingLayerHost* drawingInformer,
                         const ArtgameLevelData& levelData, const LayerData* layerData,
                         const Platform::Vector2& bottomLeftCorner, float scale) override;
  void StartAppearing() override;

  const std::vector<Platform::Ref<SubAreaLayerComponent>>& Areas() const noexcept { return _areas; }
  const Platform::Ref<Platform::Material>& AreaSilhouetteMaterial() const noexcept {
    return _areaSilhouetteMaterial;
  }
  const Platform::Ref<Platform::Material>& AreaOutlineMaterial() const noexcept {
    return _areaOutlineMaterial;
  }
  // The current alphas of the three kinds of region shapes (the start of their next fade).
  float SilhouetteAlpha() const noexcept { return _meshRendererSilhouetteColorAlpha; }
  float OutlineAlpha() const noexcept { return _meshRendererOutlineColorAlpha; }
  float ContourAlpha() const noexcept { return _contourAlpha; }
  // The region of the stroke being drawn (or last drawn).
  const Platform::Ref<SubAreaLayerComponent>& CurrentSubArea() const noexcept {
    return _currentSubArea;
  }

  // ---- what the regions use -------------------------------------------------------------------

  using ArtgameDrawingLayerComponent::CreatePointsFromCurve;
  using ArtgameDrawingLayerComponent::GenerateContour;
  using ArtgameDrawingLayerComponent::GetLineSegments;
  // D = 1000 × LayerIndex.
  int DrawingBase() const noexcept { return Orders().Base(); }
  // 1001 while active, else S + 2.
  int SilhouetteSortingOrder(bool drawing) const { return Orders().Silhouette(drawing); }
  // D + 1002 while active, else S + 2.
  int MaskSortingOrderWhenCreated(bool drawing) const { return Orders().MaskCreated(drawing); }
  // The object layer of the contour colliders.
  int ContourCollisionLayer() const;
  // The region's world outline points become the coverage contour at `index`, unpainted. The
  // arrays get one entry per region on first use; the total counts each region once, also when
  // a region's points are built again.
  void SetAreaCoverage(int index, std::vector<Platform::Vector2> points);

 protected:
  void OnLineDrawingContinue(const Platform::Ref<Platform::GameObject>& hit,
                             const Platform::Vector2& point) override;
  void OnLineDrawingStart(const Platform::Ref<Platform::GameObject>& hit, bool isEraseMode,
                          bool isFirstPress, const Platform::Vector2& point) override;
  void OnActivateDrawingMode(ArtgameDrawingLayerComponent* previousLayer, bool isUnhidden) override;
  void OnDeactivateDrawingMode(bool isHardExit) override;
  void StartMovingToCompletedLayer() override;
  void StartMovingToCompletedTweenerKilled() override;
  void StartMovingToDrawingLayer(bool isUnhidden) override;
  void OnMoveToDrawingLayerTweenerKilled() override;
  void CreateAdditionalGeometry() override;
  void CreateDrawingSiloutte() override;
  void LoadLine(const LineData& lineData, int index, int erasingLayer) override;
  void LoadThumbnailLine(const ArtgameLevelData& levelData, const LineData& lineData, int index,
                         int erasingLayer, float scale) override;

 private:
  friend void detail::RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module);

  // The first region whose transform is the object's parent; none otherwise.
  Platform::Ref<SubAreaLayerComponent> SubAreaOf(
      const Platform::Ref<Platform::GameObject>& hit) const;
  // The region a saved SubIndex names: the last one past the end, the first one below 0.
  Platform::Ref<SubAreaLayerComponent> SubAreaAt(int subIndex) const;
  // A saved stroke rebuilt under `parent` and appended: its points (÷ 100, less `origin`) placed
  // at offset + point × scale, in the completed order.
  void LoadLineUnder(const Platform::Ref<Platform::Transform>& parent, const LineData& lineData,
                     int index, int erasingLayer, int subIndex, const Platform::Vector2& origin,
                     const Platform::Vector2& offset, float scale);
  void KillFades();
  // A tween of the regions' alphas of one kind from `from` to `to`; `onComplete` when it ends.
  Platform::Tween Fade(float from, float to, float duration, float& current,
                       void (SubAreaLayerComponent::*setAlpha)(float),
                       void (SubAreaLayerComponent::*onComplete)());

  // Serialized.
  std::vector<Platform::Ref<SubAreaLayerComponent>> _areas;
  Platform::Ref<Platform::Material> _areaSilhouetteMaterial;
  Platform::Ref<Platform::Material> _areaOutlineMaterial;
  float _drawingModeBackTransparency = 1.0f;

  // Runtime.
  float _meshRendererSilhouetteColorAlpha = 0.0f;
  float _meshRendererOutlineColorAlpha = 0.0f;
  float _contourAlpha = 0.0f;
  Platform::Tween _silhouetteTweener;
  Platform::Tween _outlineTweener;
  Platform::Tween _contourTweener;
  Platform::Ref<SubAreaLayerComponent> _currentSubArea;
};

}  // namespace Velmoor::App::Artgame
