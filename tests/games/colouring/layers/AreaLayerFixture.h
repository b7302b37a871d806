#pragma once
// Colouring layers built in code as a picture template holds them: a picture root with a drawing
// box, area layers of square-cornered regions (straight-section Bezier outlines, optional masks,
// inner lines and hand-made colliders) and line layers of straight open curves, over the fake
// picture view of the base layer's tests, an orthographic camera and a scripted finger that
// drags along world points.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/colouring/layers/ArtgameAreaDrawingLayerComponent.h"
#include "games/colouring/layers/ArtgameLineDrawingLayerComponent.h"
#include "games/colouring/layers/LineMask.h"
#include "games/colouring/layers/SubAreaLayerComponent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

namespace Platform {
class BoxCollider2D;
class Camera;
class LineRenderer;
class Material;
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

class ColouringLayerTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr int kContourLayer = 8;
  static constexpr float kWidth = 0.5f;
  static constexpr float kOutlineWidth = 0.25f;

  void SetUp() override;
  void TearDown() override;

  // A layer under the picture root, not yet initialised; its regions are its children
  // "Area<i>", each outline a BezierCurve on the region's child "Contour".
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

  Platform::Vector2 Screen(const Platform::Vector2& world) const;
  // Press at the first point, one frame per `step` world units along the polyline, release at
  // the last one (unless `release` is false).
  void Drag(const Polyline& points, float step = 0.2f, bool release = true);
  void Tap(const Platform::Vector2& world);
  void Release();

  FakeDrawingView host;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<Platform::Material> maskMaterial, inkMaterial, eraseMaterial, silhouetteMaterial,
      outlineMaterial;
  Platform::Ref<Platform::LineRenderer> contourTemplate;
};

}  // namespace Velmoor::App::Artgame::Testing
