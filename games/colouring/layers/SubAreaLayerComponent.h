#pragma once
// One closed region of an area layer, a direct child of the layer. Its outline is a closed Bezier
// curve set in the editor, with optional gaps in the drawn contour (masks) and open inner lines
// (additional contours). From them it builds, in its own local space:
//
//   _contourPoints    the outline's samples
//   _outlinePoints    grown by the layer's outline width (the "Outline" and "MainMask" shapes)
//   _collisionPoints  grown by the outline width plus half the stamp width (the collider)
//   "Silhouette"      the filled region, triangulated once; stays for the picture's life
//   "MainMask"        the stencil shape (value 0) that keeps paint inside; stays too
//   "Outline"         made on activation, faded out and destroyed after deactivation
//   contour lines     the lines the child sees while colouring; same life as "Outline"
//   collider          the hand-made 2D polygon collider switched on, or a "Generated Collider"
//                     over _collisionPoints while the layer is active
//
// Its world outline samples (the visible parts between the masks) are the layer's coverage
// points at this region's Index. Strokes drawn in the region sit under it with its Index as
// their SubIndex.
//
// Main thread only. Clean-up tolerates objects that were destroyed already.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/colouring/layers/LineMask.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class BezierCurve;
class LineRenderer;
class Material;
class MeshRenderer;
class PolygonCollider2D;
}  // namespace Platform

namespace Velmoor::App::Artgame {

class ArtgameAreaDrawingLayerComponent;

namespace detail {
void RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module);
}

class SubAreaLayerComponent final : public Platform::MonoBehaviour {
 public:
  SubAreaLayerComponent() = default;

  // Keeps the layer and index, hides the silhouette, switches the hand-made collider off.
  void Initialize(int index, ArtgameAreaDrawingLayerComponent* layer);
  // Keeps the layer and index only.
  void InitializeThumbnail(int index, ArtgameAreaDrawingLayerComponent* layer);

  // Samples the outline as a closed curve into _contourPoints (local) and grows the outline and,
  // unless for a thumbnail, the collision points. Not for a thumbnail, the world samples of the
  // visible parts become the layer's coverage points at Index.
  void GeneraterOutlinePointsFromCurve(bool isThumbnail);
  // _outlinePoints and, unless noCollision, _collisionPoints grown from `points`; both empty
  // when the offset yields no polygon.
  void GenerateOutlineAndCollisionPoints(std::span<const Platform::Vector3> points,
                                         bool noCollision);
  // "Silhouette" and "MainMask", when missing.
  void CreateAdditionalGeometry();
  // "Outline", when missing, fully transparent.
  void CreateOutline();
  // Contour lines (once, until deactivation drops them) and the collider.
  void OnActivateDrawingMode();
  void GenerateColliders();
  // Hand-made collider on, generated one destroyed.
  void OnDeactivateDrawingMode();
  // The contour lines alone, at a thumbnail's scale, from the curves' own points.
  void GenerateThumbnail(float scale);

  void StartMovingToCompletedLayer();
  void StartMovingToCompletedTweenerKilled();
  void StartMovingToDrawingLayer();
  void OnMoveToDrawingLayerTweenerKilled();

  // The fades of the layer write these.
  void SetSilhouetteAlpha(float alpha);
  void SetOutlineAlpha(float alpha);
  void SetContourAlpha(float alpha);
  void DestroyOutline();
  // Destroys the contour lines and drops their list.
  void DestroyContourLines();

  int Index() const noexcept { return Index_; }
  ArtgameAreaDrawingLayerComponent* Layer() const noexcept { return layer_; }
  const Platform::Ref<Platform::BezierCurve>& OutlineContour() const noexcept {
    return _outlineContour;
  }
  const std::vector<LineMask>& OutlineContourMasks() const noexcept { return _outlineContourMasks; }
  const std::string& SkeletonBone() const noexcept { return _skeletonBone; }
  const std::vector<Platform::Vector3>& ContourPoints() const noexcept { return _contourPoints; }
  const std::vector<Platform::Vector3>& OutlinePoints() const noexcept { return _outlinePoints; }
  const std::vector<Platform::Vector2>& CollisionPoints() const noexcept {
    return _collisionPoints;
  }
  const Platform::Ref<Platform::MeshRenderer>& SilhouetteRenderer() const noexcept {
    return _silhouetteRenderer;
  }
  const Platform::Ref<Platform::MeshRenderer>& OutlineRenderer() const noexcept {
    return _outlineRenderer;
  }
  const Platform::Ref<Platform::MeshRenderer>& MainMaskRenderer() const noexcept {
    return _mainMaskRenderer;
  }
  const Platform::Ref<Platform::MeshRenderer>& MainMaskTransition() const noexcept {
    return _mainMaskTransition;
  }
  // None until activation (or a thumbnail) makes them, and again once they are destroyed.
  const std::optional<std::vector<Platform::Ref<Platform::LineRenderer>>>& ContourLineRenderers()
      const noexcept {
    return _contourLineRenderers;
  }
  const Platform::Ref<Platform::PolygonCollider2D>& AreaCollider() const noexcept {
    return _areaCollider;
  }
  const Platform::Ref<Platform::PolygonCollider2D>& GeneratedPolygonCollider() const noexcept {
    return _generatedPolygonCollider;
  }

 private:
  friend void detail::RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module);

  // The mesh object `target` (made when empty) with these vertices and triangles, named, at the
  // drawing order, under this region at local position zero.
  void CreateMeshSiloutte(Platform::Ref<Platform::MeshRenderer>& target, const std::string& name,
                          std::span<const std::int32_t> triangles,
                          std::span<const Platform::Vector3> points,
                          const Platform::Ref<Platform::Material>& material, int sortingOrder);
  // The visible parts between the masks, or the whole closed outline without masks (world).
  std::vector<std::vector<Platform::Vector3>> VisibleOutlineParts(int segments, bool closedWhole);
  std::vector<Platform::Vector3> ToLocal(std::span<const Platform::Vector3> worldPoints) const;
  Platform::Ref<Platform::LineRenderer> AddContourLine(std::span<const Platform::Vector3> points,
                                                       float widthScale);
  void DestroyMainMaskTransition();

  // Serialized.
  Platform::Ref<Platform::BezierCurve> _outlineContour;
  std::vector<LineMask> _outlineContourMasks;
  std::vector<Platform::Ref<Platform::BezierCurve>> _additionalContours;
  Platform::Ref<Platform::PolygonCollider2D> _areaCollider;
  std::string _skeletonBone;

  // Runtime.
  int Index_ = 0;
  ArtgameAreaDrawingLayerComponent* layer_ = nullptr;
  std::vector<Platform::Vector3> _contourPoints;
  std::vector<Platform::Vector3> _outlinePoints;
  std::vector<Platform::Vector2> _collisionPoints;
  std::optional<std::vector<std::int32_t>> _silhouetteTriangles;
  Platform::Ref<Platform::MeshRenderer> _silhouetteRenderer;
  Platform::Ref<Platform::MeshRenderer> _outlineRenderer;
  Platform::Ref<Platform::MeshRenderer> _mainMaskRenderer;
  Platform::Ref<Platform::MeshRenderer> _mainMaskTransition;
  std::optional<std::vector<Platform::Ref<Platform::LineRenderer>>> _contourLineRenderers;
  Platform::Ref<Platform::PolygonCollider2D> _generatedPolygonCollider;
};

}  // namespace Velmoor::App::Artgame
