/*
 * Builds and manages the shapes of one sub-area: a filled silhouette, a wider mask and outline,
 * contour lines and a collider. GeneraterOutlinePointsFromCurve has to run first, since the meshes
 * and the generated collider are made from the point lists it fills. The owning layer supplies
 * sampling, materials and sorting orders, and most methods do nothing until an initialize call has
 * set it. Curve samples arrive in world space and are converted to local space for the meshes.
 * During a move between orders a copy of the mask holds one place while the original takes the
 * other.
 */
#include "games/colouring/layers/SubAreaLayerComponent.h"

#include <cmath>

#include "framework/engine/EngineUtil.h"
#include "framework/math/geometry/GeometryUtil.h"
#include "framework/math/geometry/Triangulator.h"
#include "games/colouring/layers/ArtgameAreaDrawingLayerComponent.h"
#include "games/colouring/layers/ArtgameLineThumbnail.h"
#include "games/colouring/layers/SubAreaOutline.h"
#include "games/common/strokes/StrokeGeometry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::App::Artgame {

using Common::StrokeGeometry;
using Quarn::Engine::EngineUtil;
using Quarn::Engine::GeometryUtil;

namespace {

// Keeps the order and count of the points, so triangle indices computed on the flat list also fit
// the 3D list it came from.
std::vector<Platform::Vector2> FlatXY(std::span<const Platform::Vector3> points) {
  std::vector<Platform::Vector2> flat;
  flat.reserve(points.size());
  for (const auto& p : points) flat.emplace_back(p.x, p.y);
  return flat;
}

std::vector<std::int32_t> TriangulateXY(std::span<const Platform::Vector3> points) {
  return Quarn::Engine::MeshGeneration::Triangulator(FlatXY(points)).Triangulate();
}

void SetOrderIfAlive(const Platform::Ref<Platform::MeshRenderer>& renderer, int order) {
  if (renderer) renderer->SetSortingOrder(order);
}

}  // namespace

// Hides a silhouette and disables a collider that are already assigned, so the sub-area starts out
// inactive. InitializeThumbnail leaves both as they are.
void SubAreaLayerComponent::Initialize(int index, ArtgameAreaDrawingLayerComponent* layer) {
  layer_ = layer;
  Index_ = index;
  if (_silhouetteRenderer) _silhouetteRenderer->GameObject()->SetActive(false);
  if (_areaCollider) _areaCollider->SetEnabled(false);
}

void SubAreaLayerComponent::InitializeThumbnail(int index,
                                                ArtgameAreaDrawingLayerComponent* layer) {
  layer_ = layer;
  Index_ = index;
}

// ---- points ------------------------------------------------------------------------------------

std::vector<Platform::Vector3> SubAreaLayerComponent::ToLocal(
    std::span<const Platform::Vector3> worldPoints) const {
  std::vector<Platform::Vector3> local;
  local.reserve(worldPoints.size());
  for (const auto& p : worldPoints) local.push_back(Transform()->InverseTransformPoint(p));
  return local;
}

std::vector<std::vector<Platform::Vector3>> SubAreaLayerComponent::VisibleOutlineParts(
    int segments, bool closedWhole) {
  // Without a contour there are no parts, and callers simply loop zero times. With masks the
  // result is the pieces between the gaps, and closedWhole has no effect; without masks it is a
  // single part that closedWhole may close.
  if (!_outlineContour) return {};
  if (!_outlineContourMasks.empty())
    return layer_->CreatePointsFromCurve(*_outlineContour, _outlineContourMasks, segments);
  return {layer_->CreatePointsFromCurve(*_outlineContour, segments, closedWhole)};
}

void SubAreaLayerComponent::GeneraterOutlinePointsFromCurve(bool isThumbnail) {
  if (layer_ == nullptr || !_outlineContour) return;
  const int segments = layer_->GetLineSegments(*_outlineContour);
  // Sampled closed and without the masks, because the silhouette and the grown shapes need the
  // full outline even where parts of it are not drawn.
  const std::vector<Platform::Vector3> samples =
      layer_->CreatePointsFromCurve(*_outlineContour, segments, true);
  if (!isThumbnail) {
    std::vector<Platform::Vector2> coverage;
    // Coverage holds only what is visible, so a gap in the outline adds no points to it. The
    // pieces are joined into one list, in world coordinates, while _contourPoints below is local.
    if (_outlineContourMasks.empty()) {
      coverage = FlatXY(samples);
    } else {
      for (const auto& part : VisibleOutlineParts(segments, true)) {
        const auto flat = FlatXY(part);
        coverage.insert(coverage.end(), flat.begin(), flat.end());
      }
    }
    layer_->SetAreaCoverage(Index_, std::move(coverage));
  }
  _contourPoints = ToLocal(samples);
  GenerateOutlineAndCollisionPoints(_contourPoints, isThumbnail);
}

void SubAreaLayerComponent::GenerateOutlineAndCollisionPoints(
    std::span<const Platform::Vector3> points, bool noCollision) {
  // The absolute value makes a negative outline width grow the shape just as a positive one does.
  const float outlineWidth = layer_ ? std::abs(layer_->AreaOutlineWidth()) : 0.0f;
  const auto outline = SubAreaOutline::Grow(points, outlineWidth);
  // When nothing could be grown both lists are emptied, so that no shape from an earlier call
  // lives on.
  if (outline.empty()) {
    _outlinePoints.clear();
    _collisionPoints.clear();
    return;
  }
  _outlinePoints.clear();
  _outlinePoints.reserve(outline.size());
  for (const auto& p : outline) _outlinePoints.emplace_back(p.x, p.y, 0.0f);
  if (noCollision) return;
  // The collision shape reaches half a stroke width beyond the outline. With a width of 40 and an
  // outline width of 5, the outline is grown by 5 and the collision shape by 25.
  const float stampHalf = layer_ ? layer_->Width() / 2.0f : 0.0f;
  _collisionPoints = SubAreaOutline::Grow(points, outlineWidth + stampHalf);
}

// ---- shapes ------------------------------------------------------------------------------------

void SubAreaLayerComponent::CreateMeshSiloutte(Platform::Ref<Platform::MeshRenderer>& target,
                                               const std::string& name,
                                               std::span<const std::int32_t> triangles,
                                               std::span<const Platform::Vector3> points,
                                               const Platform::Ref<Platform::Material>& material,
                                               int sortingOrder) {
  // Fills target when needed; the lines below use it without a check. The layer must be set, which
  // the callers test first.
  GeometryUtil::CreateMeshIfNeeded(target, triangles, points, material);
  auto object = target->GameObject();
  object->SetName(name);
  target->SetSortingOrder(sortingOrder);
  // Each caller sets the local position to zero after this call. That step is needed because the
  // points are already local to this sub-area, and an offset left on the object would shift the
  // mesh away from its contour.
  object->Transform()->SetPosition(layer_->Transform()->Position());
  object->Transform()->SetParent(Transform(), false);
}

void SubAreaLayerComponent::CreateAdditionalGeometry() {
  if (layer_ == nullptr) return;
  const bool drawing = layer_->IsDrawingMode();
  // Triangulated once and kept, so _contourPoints must be filled before the first call; points
  // changed later do not update these triangles.
  if (!_silhouetteTriangles) _silhouetteTriangles = TriangulateXY(_contourPoints);
  if (!_silhouetteRenderer) {
    CreateMeshSiloutte(_silhouetteRenderer, "Silhouette", *_silhouetteTriangles, _contourPoints,
                       layer_->AreaSilhouetteMaterial(), layer_->SilhouetteSortingOrder(drawing));
    _silhouetteRenderer->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // A layer that is already completed gets its fill at full alpha straight away, with no fade to
    // wait for.
    if (layer_->IsCompleted()) StrokeGeometry::SetAlpha(_silhouetteRenderer, 1.0f);
  }
  if (!_mainMaskRenderer) {
    // Made from the grown outline points, so the mask extends past the silhouette by the outline
    // width.
    const auto triangles = TriangulateXY(_outlinePoints);
    CreateMeshSiloutte(_mainMaskRenderer, "MainMask", triangles, _outlinePoints,
                       layer_->MaskMaterial(), layer_->MaskSortingOrderWhenCreated(drawing));
    _mainMaskRenderer->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    StrokeGeometry::SetStencilMaterial(_mainMaskRenderer, layer_->MaskMaterial(),
                                       StrokeGeometry::StencilPathValue);
  }
}

void SubAreaLayerComponent::CreateOutline() {
  if (layer_ == nullptr || _outlineRenderer) return;
  const auto triangles = TriangulateXY(_outlinePoints);
  CreateMeshSiloutte(_outlineRenderer, "Outline", triangles, _outlinePoints,
                     layer_->AreaOutlineMaterial(), layer_->OutlineSortingOrderWhenDrawing());
  _outlineRenderer->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Starts invisible and shows once SetOutlineAlpha raises it.
  StrokeGeometry::SetAlpha(_outlineRenderer, 0.0f);
}

// ---- contour lines and collider ----------------------------------------------------------------

Platform::Ref<Platform::LineRenderer> SubAreaLayerComponent::AddContourLine(
    std::span<const Platform::Vector3> points, float widthScale) {
  auto line = layer_->GenerateContour(Transform(), points, layer_->ContourSortingOrderWhenDrawing(),
                                      widthScale);
  // The line list must already have a value here: the optional is dereferenced without a test, so
  // both callers emplace it first. A line that could not be made is not stored.
  if (line) _contourLineRenderers->push_back(line);
  return line;
}

void SubAreaLayerComponent::OnActivateDrawingMode() {
  if (layer_ == nullptr) return;
  // Lines left from an earlier turn, perhaps still fading, are reused; only the collider has to
  // come back.
  if (_contourLineRenderers) {
    GenerateColliders();
    return;
  }
  _contourLineRenderers.emplace();
  GenerateColliders();
  if (_outlineContour) {
    const int segments = layer_->GetLineSegments(*_outlineContour);
    for (const auto& part : VisibleOutlineParts(segments, true)) {
      auto line = AddContourLine(ToLocal(part), 1.0f);
      if (!line) continue;
      line->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      // A whole outline is closed into a ring. With masks each part stays open, since looping it
      // would draw a straight line across the gap.
      if (_outlineContourMasks.empty()) line->SetLoop(true);
    }
  }
  for (const auto& curve : _additionalContours) {
    if (!curve) continue;
    // Additional contours are sampled open, and the masks do not apply to them.
    const auto points =
        layer_->CreatePointsFromCurve(*curve, layer_->GetLineSegments(*curve), false);
    auto line = AddContourLine(ToLocal(points), 1.0f);
    if (line) line->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
}

void SubAreaLayerComponent::GenerateColliders() {
  // An assigned collider takes precedence; a polygon is generated only when there is none.
  if (_areaCollider) {
    _areaCollider->SetEnabled(true);
    return;
  }
  // A second activation without a deactivation between them must not stack colliders.
  if (_generatedPolygonCollider) EngineUtil::DestroyWithGameObject(_generatedPolygonCollider);
  auto object = Platform::GameObject::Create("Generated Collider");
  if (layer_ != nullptr) object->SetLayer(layer_->ContourCollisionLayer());
  object->Transform()->SetParent(Transform(), false);
  object->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  object->Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  _generatedPolygonCollider = object->AddComponent<Platform::PolygonCollider2D>();
  // These points are local to the sub-area, which is why the new object sits at zero offset and
  // unit scale under it.
  _generatedPolygonCollider->SetPoints(_collisionPoints);
}

void SubAreaLayerComponent::OnDeactivateDrawingMode() {
  if (_areaCollider) _areaCollider->SetEnabled(true);
  if (_generatedPolygonCollider) EngineUtil::DestroyWithGameObject(_generatedPolygonCollider);
  _generatedPolygonCollider = nullptr;
}

void SubAreaLayerComponent::GenerateThumbnail(float scale) {
  if (layer_ == nullptr) return;
  // Drops lines from an earlier call, so that repeated generation does not pile them up.
  DestroyContourLines();
  _contourLineRenderers.emplace();
  // One material copy serves all the lines of this thumbnail. When there is none, the lines keep
  // the material they were created with.
  const auto material = ArtgameLineThumbnail::MaterialFor(layer_->ContourLinePrefab(), scale);
  const auto add = [&](std::span<const Platform::Vector3> points) {
    // The copy replaces the transparent one: a thumbnail's lines show at once.
    auto line = AddContourLine(points, scale);
    if (line && material) line->SetSharedMaterial(material);
  };
  if (_outlineContour) {
    for (const auto& part : VisibleOutlineParts(_outlineContour->Resolution(), false)) add(part);
  }
  for (const auto& curve : _additionalContours) {
    if (!curve) continue;
    add(layer_->CreatePointsFromCurve(*curve, layer_->GetLineSegments(*curve), false));
  }
}

// ---- moving between orders ---------------------------------------------------------------------

void SubAreaLayerComponent::DestroyMainMaskTransition() {
  if (_mainMaskTransition) EngineUtil::DestroyWithGameObject(_mainMaskTransition);
  _mainMaskTransition = nullptr;
}

// With a starting order s of 200, the outline and mask go to 201 and the silhouette to 202, above
// both. The mask's copy stays at the drawing base plus 1001 until the move ends. A copy from an
// interrupted move is destroyed before the new one is made, or its only reference would be lost.
void SubAreaLayerComponent::StartMovingToCompletedLayer() {
  if (layer_ == nullptr) return;
  const int s = layer_->StartingSortingOrderAfterCompletion();
  SetOrderIfAlive(_outlineRenderer, s + 1);
  DestroyMainMaskTransition();
  if (_mainMaskRenderer) {
    _mainMaskTransition = EngineUtil::Clone(_mainMaskRenderer, Transform(), false);
    _mainMaskTransition->GameObject()->SetName(_mainMaskRenderer->GameObject()->Name() +
                                               " transition");
    _mainMaskTransition->SetSortingOrder(layer_->DrawingBase() + 1001);
  }
  SetOrderIfAlive(_mainMaskRenderer, s + 1);
  SetOrderIfAlive(_silhouetteRenderer, s + 2);
}

void SubAreaLayerComponent::StartMovingToCompletedTweenerKilled() { DestroyMainMaskTransition(); }

// The reverse of the move to completed: here the copy holds the completed place at s + 1 while the
// original goes up to the drawing base plus 1001. The silhouette keeps its order during the move
// and changes it only in OnMoveToDrawingLayerTweenerKilled.
void SubAreaLayerComponent::StartMovingToDrawingLayer() {
  if (layer_ == nullptr) return;
  const int s = layer_->StartingSortingOrderAfterCompletion();
  DestroyMainMaskTransition();
  if (_mainMaskRenderer) {
    _mainMaskTransition = EngineUtil::Clone(_mainMaskRenderer, Transform(), false);
    _mainMaskTransition->GameObject()->SetName(_mainMaskRenderer->GameObject()->Name() +
                                               " transition");
    _mainMaskTransition->SetSortingOrder(s + 1);
  }
  SetOrderIfAlive(_mainMaskRenderer, layer_->DrawingBase() + 1001);
  SetOrderIfAlive(_outlineRenderer, s);
}

void SubAreaLayerComponent::OnMoveToDrawingLayerTweenerKilled() {
  if (layer_ != nullptr)
    SetOrderIfAlive(_silhouetteRenderer, layer_->SilhouetteSortingOrderWhenDrawing());
  DestroyMainMaskTransition();
}

// ---- fades -------------------------------------------------------------------------------------

void SubAreaLayerComponent::SetSilhouetteAlpha(float alpha) {
  StrokeGeometry::SetAlpha(_silhouetteRenderer, alpha);
}

void SubAreaLayerComponent::SetOutlineAlpha(float alpha) {
  StrokeGeometry::SetAlpha(_outlineRenderer, alpha);
}

void SubAreaLayerComponent::SetContourAlpha(float alpha) {
  // Contour lines may be gone already, so a late fade step finds no list and does nothing.
  if (!_contourLineRenderers) return;
  for (const auto& line : *_contourLineRenderers) StrokeGeometry::SetAlpha(line, alpha);
}

void SubAreaLayerComponent::DestroyOutline() {
  if (_outlineRenderer) EngineUtil::DestroyWithGameObject(_outlineRenderer);
  // Clearing the reference lets CreateOutline build a new outline on the next turn, as it returns
  // early while one is set.
  _outlineRenderer = nullptr;
}

void SubAreaLayerComponent::DestroyContourLines() {
  if (!_contourLineRenderers) return;
  for (const auto& line : *_contourLineRenderers)
    if (line) EngineUtil::DestroyWithGameObject(line);
  // Without the reset OnActivateDrawingMode would find a list of destroyed lines, take them as
  // present and draw none.
  _contourLineRenderers.reset();
}

}  // namespace Velmoor::App::Artgame
