#pragma once
// Area and line layers built in code as a picture template holds them, on the base layer tests'
// picture, fake view, camera and scripted finger: area layers of square-cornered regions
// (straight-section Bezier outlines, optional masks, inner lines and hand-made colliders) and
// line layers of straight open curves, with a contour-line template.

#include <string>
#include <vector>

#include "games/colouring/layers/ArtgameAreaDrawingLayerComponent.h"
#include "games/colouring/layers/ArtgameLineDrawingLayerComponent.h"
#include "games/colouring/layers/LineMask.h"
#include "games/colouring/layers/SubAreaLayerComponent.h"
#include "platform/engine/math/Vector2.h"
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

namespace Platform {
class BezierCurve;
class LineRenderer;
class Material;
class Renderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Artgame::Testing {

// One region: a closed outline through the corners (the first corner repeated at the end).
struct AreaSpec {
  Polyline corners;
  std::vector<LineMask> masks = {};
  std::vector<Polyline> innerLines = {};
  // Where the region's object stands (its outline is given in its own space).
  Platform::Vector2 offset = {};
  // A hand-made collider over the corners instead of the generated one.
  bool handMadeCollider = false;
};

// A square of side `side` about `centre`, counter-clockwise from its bottom-left corner.
Polyline Square(Platform::Vector2 centre, float side);
// The alpha of the renderer's own material.
float OwnAlpha(const Platform::Ref<Platform::Renderer>& renderer);
// World distances the sampled curves may be off by.
inline constexpr float kCurveNear = 0.02f;

class ColouringLayerTest : public DrawingLayerTest {
 protected:
  static constexpr float kWidth = 0.5f;
  static constexpr float kOutlineWidth = 0.25f;

  static void SetUpTestSuite();
  void SetUp() override;

  // A layer under the picture, not yet initialised; its regions are its children "Area<i>",
  // each outline a BezierCurve on the region's child "Contour".
  Platform::Ref<ArtgameAreaDrawingLayerComponent> AddAreaLayer(const std::string& name,
                                                               const std::vector<AreaSpec>& areas,
                                                               float coef = 0.6f,
                                                               float delay = 0.5f);
  Platform::Ref<ArtgameLineDrawingLayerComponent> AddLineLayer(const std::string& name,
                                                               const std::vector<Polyline>& curves,
                                                               float coef = 0.6f,
                                                               float delay = 0.5f);
  // A straight-section curve through the points on a new object under `parent`.
  Platform::Ref<Platform::BezierCurve> AddCurve(const std::string& name,
                                                const Platform::Ref<Platform::Transform>& parent,
                                                const Polyline& points);

  // Initialize with the fake view (layer index, index in the completed order), then activate.
  void Start(ArtgameDrawingLayerComponent& layer, int layerIndex = 0, int completedIndex = 0);

  Platform::Ref<Platform::Material> silhouetteMaterial, outlineMaterial;
  Platform::Ref<Platform::LineRenderer> contourTemplate;
};

}  // namespace Velmoor::App::Artgame::Testing
