/*
 * Turns plain point lists into area and line layers whose fields are written by name, as if they
 * had been filled in an editor. SetUp makes the materials and an inactive contour line; the two
 * Add methods hang a new layer under the picture, build its curves and pass those shared objects
 * on. The layer comes back uninitialised, so a test can still change settings or subscribe before
 * Start initialises and activates it. The base SetUp has to run first, because it supplies the
 * picture and the view used here.
 */
#include "tests/games/colouring/layers/AreaLayerFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"

namespace Velmoor::App::Artgame::Testing {

using Platform::Ref;
using Platform::Vector2;
using Platform::Testing::SetField;

namespace {

// Makes a new material on each call, so fading one does not touch another. The different alphas
// (silhouette 0.8, outline 0.5, contour 1.0) let a test tell which material a fade ended on.
Ref<Platform::Material> MaterialWithAlpha(const char* shader, float alpha) {
  auto material = Platform::Material::Create(Platform::Shader::Find(shader));
  material->SetColor({1.0f, 1.0f, 1.0f, alpha});
  return material;
}

}  // namespace

// Gives an open list of four corners; AddAreaLayer closes it. Square({-2, 0}, 3) has h = 1.5 and
// runs from (-3.5, -1.5) to (-0.5, 1.5).
Polyline Square(Vector2 centre, float side) {
  const float h = side / 2.0f;
  return {{centre.x - h, centre.y - h},
          {centre.x + h, centre.y - h},
          {centre.x + h, centre.y + h},
          {centre.x - h, centre.y + h}};
}

float OwnAlpha(const Ref<Platform::Renderer>& renderer) { return renderer->Material()->Color().a; }

void ColouringLayerTest::SetUpTestSuite() { DrawingLayerTest::SetUpTestSuite(); }

void ColouringLayerTest::SetUp() {
  DrawingLayerTest::SetUp();
  silhouetteMaterial = MaterialWithAlpha("Stencil/Stroke", 0.8f);
  outlineMaterial = MaterialWithAlpha("Stencil/Stroke", 0.5f);
  auto contourObject = CreateObject("ContourLine", picture->Transform());
  contourTemplate = contourObject->AddComponent<Platform::LineRenderer>();
  // Points are read in the line's own space, so a line under a shifted region shifts with it.
  contourTemplate->SetUseWorldSpace(false);
  contourTemplate->SetSharedMaterial(MaterialWithAlpha("Stencil/Stroke", 1.0f));
  // An inactive object is not rendered, so the template itself adds no line to the picture.
  contourObject->SetActive(false);
  // These pictures are wider than the base tests' drawing box.
  view.bounds->SetSize({16, 10});
}

Ref<Platform::BezierCurve> ColouringLayerTest::AddCurve(const std::string& name,
                                                        const Ref<Platform::Transform>& parent,
                                                        const Polyline& points) {
  auto curve = CreateWith<Platform::BezierCurve>(name, parent);
  std::vector<Platform::BezierControlPoint> controls;
  // Empty handles keep the section between two neighbouring points straight, so tests can work out
  // lengths and sample positions by hand.
  for (const Vector2& p : points) controls.push_back({{p.x, p.y, 0}, {}, {}});
  curve->SetPoints(controls);
  return curve;
}

namespace {

// Serves both layer types, which hold these fields under the same names. The names are strings, so
// a renamed field is not caught by the compiler and the spelling must match exactly,
// "_countourLinePrefab" included.
template <class L>
void SetLayerFields(const Ref<L>& layer, float coef, float delay,
                    const Ref<Platform::Material>& point, const Ref<Platform::Material>& mask,
                    const Ref<Platform::Material>& erase,
                    const Ref<Platform::LineRenderer>& contour, int contourLayer, float width,
                    float outlineWidth) {
  SetField(layer, "_pointMaterial", point);
  SetField(layer, "_maskMaterial", mask);
  SetField(layer, "_eraseLineMaterial", erase);
  SetField(layer, "_width", width);
  SetField(layer, "_countourLinePrefab", contour);
  // The field holds a bit mask while contourLayer is an index: index 5 would become 32.
  SetField(layer, "_contourCollisionLayerMask", std::int32_t{1 << contourLayer});
  SetField(layer, "_delayAfterCompletion", delay);
  SetField(layer, "_areaOutlineWidth", outlineWidth);
  SetField(layer, "_drawingCompleteLengthCoef", coef);
}

}  // namespace

Ref<ArtgameAreaDrawingLayerComponent> ColouringLayerTest::AddAreaLayer(
    const std::string& name, const std::vector<AreaSpec>& areas, float coef, float delay) {
  auto layerObject = CreateObject(name, picture->Transform());
  auto layer = layerObject->AddComponent<ArtgameAreaDrawingLayerComponent>();
  std::vector<Ref<SubAreaLayerComponent>> regions;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const AreaSpec& spec = areas[i];
    auto areaObject = CreateObject("Area" + std::to_string(i), layerObject->Transform());
    // Corners and inner lines are in the region's space, so a point's world position is this
    // offset plus the point.
    areaObject->Transform()->SetLocalPosition({spec.offset.x, spec.offset.y, 0});
    auto area = areaObject->AddComponent<SubAreaLayerComponent>();
    Polyline closed = spec.corners;
    // Repeating the first corner makes a square five control points. The check keeps front() off
    // an empty list.
    if (!closed.empty()) closed.push_back(closed.front());
    SetField(area, "_outlineContour", AddCurve("Contour", areaObject->Transform(), closed));
    SetField(area, "_outlineContourMasks", spec.masks);
    std::vector<Ref<Platform::BezierCurve>> inner;
    for (std::size_t k = 0; k < spec.innerLines.size(); ++k)
      inner.push_back(
          AddCurve("Inner" + std::to_string(k), areaObject->Transform(), spec.innerLines[k]));
    SetField(area, "_additionalContours", inner);
    // This collider takes the bare corners, without the growth of a generated one, and must sit on
    // kContourLayer to match the layer's collision mask.
    if (spec.handMadeCollider) {
      auto colliderObject = CreateObject("Hand Collider", areaObject->Transform());
      colliderObject->SetLayer(kContourLayer);
      auto collider = colliderObject->AddComponent<Platform::PolygonCollider2D>();
      collider->SetPoints(spec.corners);
      SetField(area, "_areaCollider", collider);
    }
    // The position in this list is the region index that strokes carry as SubIndex.
    regions.push_back(area);
  }
  SetLayerFields(layer, coef, delay, pointMaterial, maskMaterial, eraseMaterial, contourTemplate,
                 kContourLayer, kWidth, kOutlineWidth);
  SetField(layer, "_areas", regions);
  SetField(layer, "_areaSilhouetteMaterial", silhouetteMaterial);
  SetField(layer, "_areaOutlineMaterial", outlineMaterial);
  return layer;
}

// Has no regions: the curves hang directly under the layer object and stay open, and no silhouette
// material is set.
Ref<ArtgameLineDrawingLayerComponent> ColouringLayerTest::AddLineLayer(
    const std::string& name, const std::vector<Polyline>& curves, float coef, float delay) {
  auto layerObject = CreateObject(name, picture->Transform());
  auto layer = layerObject->AddComponent<ArtgameLineDrawingLayerComponent>();
  std::vector<Ref<Platform::BezierCurve>> lines;
  for (std::size_t k = 0; k < curves.size(); ++k)
    lines.push_back(AddCurve("Curve" + std::to_string(k), layerObject->Transform(), curves[k]));
  SetLayerFields(layer, coef, delay, pointMaterial, maskMaterial, eraseMaterial, contourTemplate,
                 kContourLayer, kWidth, kOutlineWidth);
  SetField(layer, "_lines", lines);
  SetField(layer, "_areaOutlineMaterial", outlineMaterial);
  return layer;
}

void ColouringLayerTest::Start(ArtgameDrawingLayerComponent& layer, int layerIndex,
                               int completedIndex) {
  layer.Initialize(&view, layerIndex, completedIndex);
  layer.ActivateDrawingMode(nullptr);
}

}  // namespace Velmoor::App::Artgame::Testing
