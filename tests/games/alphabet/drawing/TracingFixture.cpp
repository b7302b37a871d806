/*
 * Builds a complete tracing scene in code and plays a finger over it, one engine step per pointer
 * change. SetUp() provides the camera, pointer and materials, Build() creates the template from
 * layer specs, and Start() connects it to a controller and begins the game. After that, Drag(),
 * Tap() and Release() take world points, turn them into screen positions through the shared camera
 * and step the engine so the layers can react. Build() has to come before Start(), and the pointer
 * helpers need the camera that SetUp() made.
 */
#include "tests/games/alphabet/drawing/TracingFixture.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/Input.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Alphabet::Testing {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Testing::SetField;

void TracingTest::SetUp() {
  ::Velmoor::App::Testing::RegisterTestModules();
  EngineTest::SetUp();
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  auto cameraObject = CreateObject("LetterCamera");
  cameraObject->Transform()->SetPosition({0, 0, -10});
  camera = cameraObject->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  maskMaterial = Platform::Material::Create(Platform::Shader::Find("Stencil/Fill"));
  inkMaterial = Platform::Material::Create(Platform::Shader::Find("Stencil/Stroke"));
  config._lineMaterial = inkMaterial;
  // Equal to the `_lineSegmentation` set on each layer, so stamps and coverage samples share one
  // spacing: a path 6 long has 24 sections and 25 samples.
  config._meshPointStep = 0.25f;
}

void TracingTest::TearDown() {
  // Input holds its source beyond a single test, so the pointer is detached before the engine goes
  // down.
  Platform::Input::SetSource(nullptr);
  EngineTest::TearDown();
}

void TracingTest::Build(const std::vector<LayerSpec>& layers, std::vector<int> layerOrder,
                        float startDelay) {
  root = CreateObject("Drawing");
  // Stays inactive while components are added and their fields written, so that activation at the
  // end finds everything connected.
  root->SetActive(false);
  auto bounds = CreateObject("Bounds", root->Transform())->AddComponent<Platform::BoxCollider2D>();
  bounds->SetSize({8, 7});
  auto win = CreateObject("Win", root->Transform());
  auto contourObject = CreateObject("ContourLine", root->Transform());
  auto contour = contourObject->AddComponent<Platform::LineRenderer>();
  contour->SetStartWidth(1.0f);
  contour->SetEndWidth(1.0f);
  // Serves only as the template the layers receive as `_contourLinePrefab`, so it must not be
  // drawn itself.
  contourObject->SetActive(false);
  contourTemplate = contour;
  auto layersRoot = CreateObject("Layers", root->Transform());

  // A test may build more than once, and Layer(0) must then mean the newest template.
  layers_.clear();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    auto layerObject = CreateObject("Layer" + std::to_string(i), layersRoot->Transform());
    auto layer = layerObject->AddComponent<AlphabetDrawingLayerComponent>();
    std::vector<Ref<Platform::BezierCurve>> curves;
    for (std::size_t k = 0; k < layers[i].strokes.size(); ++k) {
      auto curve =
          CreateWith<Platform::BezierCurve>("Stroke" + std::to_string(k), layerObject->Transform());
      std::vector<Platform::BezierControlPoint> points;
      // The two empty members leave each section straight, so a stroke's length is simply the
      // distance between its points.
      for (const Vector2& p : layers[i].strokes[k]) points.push_back({{p.x, p.y, 0}, {}, {}});
      curve->SetPoints(points);
      curves.push_back(curve);
    }
    std::vector<Ref<Platform::PolygonCollider2D>> shapes;
    for (std::size_t k = 0; k < layers[i].shapes.size(); ++k) {
      auto shapeObject = CreateObject("Dot" + std::to_string(k), layerObject->Transform());
      // The layer's collision mask is 1 << 8 = 256, which selects this object layer alone. On
      // another one, the shape would not register a touch.
      shapeObject->SetLayer(kContourLayer);
      auto shape = shapeObject->AddComponent<Platform::PolygonCollider2D>();
      shape->SetPoints(layers[i].shapes[k]);
      shapes.push_back(shape);
    }
    SetField(layer, "_maskMaterial", maskMaterial);
    // Created anew for each layer, while the mask material is one asset shared by them all.
    SetField(layer, "_shapeMaterial",
             Platform::Material::Create(Platform::Shader::Find("Stencil/Stroke")));
    SetField(layer, "_width", 0.5f);
    SetField(layer, "_lineSegmentation", 0.25f);
    SetField(layer, "_contourLinePrefab", contour);
    SetField(layer, "_contourCollisionLayerMask", std::int32_t{1 << kContourLayer});
    SetField(layer, "_delayAfterCompletion", layers[i].delay);
    SetField(layer, "_areaOutlineWidth", 0.35f);
    SetField(layer, "_drawingCompleteLengthCoef", layers[i].coef);
    SetField(layer, "_lines", curves);
    SetField(layer, "_additionalShapes", shapes);
    layers_.push_back(layer);
  }
  std::vector<Ref<AlphabetDrawingLayerComponent>> order;
  // The list holds indices into `layers_`, so each must be below the number of specs. A layer left
  // out is still built but has no place in the order.
  for (int index : layerOrder) order.push_back(layers_[static_cast<std::size_t>(index)]);

  informer = root->AddComponent<AlphabetDrawingInformer>();
  SetField(informer, "_winTubesRoot", win);
  SetField(informer, "_pencilColors", pencils);
  SetField(informer, "_startDelay", startDelay);
  SetField(informer, "_boundsCollider", bounds);
  SetField(informer, "_layerOrder", order);
  root->SetActive(true);
}

// The camera is set before StartDrawing() because, without a start delay, the first layer becomes
// active during that call.
void TracingTest::Start() {
  controller = std::make_shared<AlphabetDrawingController>(config, informer, nullptr, "ALevel");
  informer->Initialize(controller);
  informer->SetCamera(camera);
  controller->StartDrawing();
}

Vector2 TracingTest::Screen(const Vector2& world) const {
  const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x, screen.y};
}

// Needs at least one point. With a single point it presses and releases in place, like Tap().
void TracingTest::Drag(const Polyline& points, float step, bool release) {
  pointer->Press(Screen(points.front()));
  Step();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 from = points[i - 1], to = points[i];
    // Rounding up keeps each move no longer than `step`: a segment of 6 at 0.2 takes 30 moves. The
    // minimum of 1 gives even a repeated point a frame of its own.
    const int moves = std::max(1, static_cast<int>(std::ceil((to - from).Magnitude() / step)));
    for (int m = 1; m <= moves; ++m) {
      // Each position is computed from the segment's start and not from the previous move, so
      // rounding does not add up and the last move lands on the corner.
      pointer->MoveTo(Screen(from + (to - from) * (static_cast<float>(m) / moves)));
      Step();
    }
  }
  if (release) Release();
}

// The layer notices the release only when a frame runs, so the step belongs to it.
void TracingTest::Release() {
  pointer->Release();
  Step();
}

void TracingTest::Tap(const Vector2& world) {
  pointer->Press(Screen(world));
  Step();
  Release();
}

}  // namespace Velmoor::App::Alphabet::Testing
