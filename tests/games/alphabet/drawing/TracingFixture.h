#pragma once
// A tracing template built in code, as the content authors it: an informer with a bounds box and
// a win effect, layers of straight-segment curves (optionally an extra polygon area), an
// orthographic camera looking at them, and a scripted pointer that drags along world points.

#include <memory>
#include <string>
#include <vector>

#include "games/alphabet/AlphabetGeneralConfig.h"
#include "games/alphabet/drawing/AlphabetDrawingController.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Platform {
class Camera;
class LineRenderer;
}  // namespace Platform

namespace Velmoor::App::Alphabet::Testing {

using Polyline = std::vector<Platform::Vector2>;

struct LayerSpec {
  // Each stroke is a polyline of straight Bezier sections.
  std::vector<Polyline> strokes;
  // Polygons (world points, the layer at the origin) that must be touched.
  std::vector<Polyline> shapes;
  float coef = 0.6f;
  float delay = 0.5f;
};

inline LayerSpec Spec(std::vector<Polyline> strokes, std::vector<Polyline> shapes = {},
                      float coef = 0.6f, float delay = 0.5f) {
  return {std::move(strokes), std::move(shapes), coef, delay};
}

// Two strokes 2 apart, each 6 long: 25 samples at 0.25.
inline const Polyline kTop{{-3, 1}, {3, 1}};
inline const Polyline kBottom{{-3, -1}, {3, -1}};

class TracingTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr int kContourLayer = 8;

  void SetUp() override;
  void TearDown() override;

  // The template under construction stays inactive until Build.
  void Build(const std::vector<LayerSpec>& layers, std::vector<int> layerOrder = {},
             float startDelay = 0.0f);
  void Start();

  Platform::Vector2 Screen(const Platform::Vector2& world) const;
  // Press at the first point, one frame per `step` world units along the polyline, release at the
  // last one (unless `release` is false).
  void Drag(const Polyline& points, float step = 0.2f, bool release = true);
  void Tap(const Platform::Vector2& world);
  void Release();

  Platform::Ref<AlphabetDrawingLayerComponent> Layer(int index) const { return layers_[index]; }

  AlphabetGeneralConfig config;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<AlphabetDrawingInformer> informer;
  std::shared_ptr<AlphabetDrawingController> controller;
  std::vector<Platform::Color> pencils{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  Platform::Ref<Platform::Material> maskMaterial, inkMaterial;
  Platform::Ref<Platform::LineRenderer> contourTemplate;

 private:
  std::vector<Platform::Ref<AlphabetDrawingLayerComponent>> layers_;
};

}  // namespace Velmoor::App::Alphabet::Testing
