// A tracing template read from its document, as the content writes it, then traced: every
// serialized field is found by its name and a drag along each stroke completes the letter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/games/alphabet/drawing/TracingFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

// Two layers (a slanted stroke, then a two-section stroke), the contour line kept switched off,
// the layers' after-completion order reversed, and the win effect.
constexpr const char* kTemplate = R"({
  "name": "ADrawing", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
  "children": [{
    "name": "Root", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
    "components": [{"type": "Velmoor.App.Alphabet.AlphabetDrawingInformer", "fields": {
      "_winTubesRoot": {"ref": "Root/Win"},
      "_pencilColors": [{"r": 0.92, "g": 0.34, "b": 0.34, "a": 1.0}],
      "_startDelay": 0.0,
      "_boundsCollider": {"ref": "Root/Bounds", "component": "Platform.BoxCollider2D"},
      "_layerOrder": [
        {"ref": "Root/Layers/Layer1", "component": "Velmoor.App.Alphabet.AlphabetDrawingLayerComponent"},
        {"ref": "Root/Layers/Layer0", "component": "Velmoor.App.Alphabet.AlphabetDrawingLayerComponent"}]}}],
    "children": [
      {"name": "Bounds", "transform": {"position": {"x": 0, "y": 0, "z": 2}},
       "components": [{"type": "Platform.BoxCollider2D", "fields": {"size": {"x": 8, "y": 7}}}]},
      {"name": "ContourLine", "active": false, "transform": {"position": {"x": 0, "y": 0, "z": 2}},
       "components": [{"type": "Platform.LineRenderer", "fields": {
         "widthMultiplier": 1.0, "startWidth": 0.25, "endWidth": 0.25, "useWorldSpace": false}}]},
      {"name": "Layers", "transform": {"position": {"x": 0, "y": 0, "z": 2}}, "children": [
        {"name": "Layer0", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
         "components": [{"type": "Velmoor.App.Alphabet.AlphabetDrawingLayerComponent", "fields": {
           "_width": 0.9, "_lineSegmentation": 0.25,
           "_contourLinePrefab": {"ref": "Root/ContourLine", "component": "Platform.LineRenderer"},
           "_contourCollisionLayerMask": 256, "_delayAfterCompletion": 0.5,
           "_areaOutlineWidth": 0.35, "_drawingCompleteLengthCoef": 0.6,
           "_drawingFingerWidth": 0.0, "_toDrawingDuration": 1.0,
           "_lines": [{"ref": "Root/Layers/Layer0/Stroke0", "component": "Platform.BezierCurve"}],
           "_additionalShapes": []}}],
         "children": [{"name": "Stroke0", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
           "components": [{"type": "Platform.BezierCurve", "fields": {"resolution": 30,
             "closed": false, "points": [
               {"position": {"x": -1.5, "y": -2, "z": 0}, "handle1": {"x": 0, "y": 0, "z": 0},
                "handle2": {"x": 0, "y": 0, "z": 0}},
               {"position": {"x": 0, "y": 2, "z": 0}, "handle1": {"x": 0, "y": 0, "z": 0},
                "handle2": {"x": 0, "y": 0, "z": 0}}]}}]}]},
        {"name": "Layer1", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
         "components": [{"type": "Velmoor.App.Alphabet.AlphabetDrawingLayerComponent", "fields": {
           "_width": 0.9, "_lineSegmentation": 0.25,
           "_contourLinePrefab": {"ref": "Root/ContourLine", "component": "Platform.LineRenderer"},
           "_contourCollisionLayerMask": 256, "_delayAfterCompletion": 0.5,
           "_areaOutlineWidth": 0.35, "_drawingCompleteLengthCoef": 0.6,
           "_lines": [{"ref": "Root/Layers/Layer1/Stroke0", "component": "Platform.BezierCurve"}]}}],
         "children": [{"name": "Stroke0", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
           "components": [{"type": "Platform.BezierCurve", "fields": {"points": [
               {"position": {"x": -1, "y": 0, "z": 0}, "handle1": {"x": 0, "y": 0, "z": 0},
                "handle2": {"x": 0, "y": 0, "z": 0}},
               {"position": {"x": 0.8, "y": 0, "z": 0}, "handle1": {"x": 0, "y": 0, "z": 0},
                "handle2": {"x": 0, "y": 0, "z": 0}},
               {"position": {"x": 0.8, "y": -2, "z": 0}, "handle1": {"x": 0, "y": 0, "z": 0},
                "handle2": {"x": 0, "y": 0, "z": 0}}]}}]}]}]},
      {"name": "Win", "active": false, "transform": {"position": {"x": 0, "y": 0, "z": 1}}}
    ]}]
})";

// The component fields get their values by serialized name, so a field renamed in the code but not
// in the document above changes what this test sees.
class TracingTemplateDocumentTest : public TracingTest {};

// Takes one letter from loading to its finish event: load, clone, start, one drag per layer, then
// the win effect. Later steps build on earlier ones, so the checks that guard them are ASSERTs and
// stop the test.
TEST_F(TracingTemplateDocumentTest, ATemplateFromItsDocumentIsTracedByDragsAlongItsStrokes) {
  // The transforms above both strokes sit at x = 0, y = 0 and the curve handles are zero, so the
  // strokes are straight and their points serve as drag positions unchanged. Layer1 leaves out
  // fields that Layer0 sets, such as _toDrawingDuration and the curve's resolution, so those keep
  // the values the components start with.
  const auto templ =
      Platform::DocumentLoader::LoadTemplate(kTemplate, "ADrawing.prefab.json", "ADrawing");
  ASSERT_TRUE(templ);
  // root and informer belong to the fixture and Start() takes no arguments, so both are set before
  // it is called.
  root = Platform::Object::Instantiate(templ);
  // The informer sits on the child Root, not on the cloned ADrawing itself, hence the search
  // through the children.
  informer = root->GetComponentInChildren<AlphabetDrawingInformer>(true);
  ASSERT_TRUE(informer);
  ASSERT_EQ(informer->DrawingLayers().size(), 2u);
  // The document switches Win off. Checked here, so that finding it on later proves the tracing
  // did it.
  EXPECT_FALSE(informer->WinTubesRoot()->ActiveSelf());
  Start();
  // Index 0 is Layer0 with the slanted stroke, as in the hierarchy, although _layerOrder names
  // Layer1 first.
  const auto first = informer->DrawingLayers()[0], second = informer->DrawingLayers()[1];
  // The sorting order follows the place in _layerOrder: Layer1 is listed first and gets -32000,
  // Layer0 is second and gets -31000.
  EXPECT_EQ(first->StartingSortingOrderAfterCompletion(), -31000);
  EXPECT_EQ(second->StartingSortingOrderAfterCompletion(), -32000);
  // The document lists a single pencil colour, so the result is the same however a colour is
  // picked.
  EXPECT_EQ(first->CurrentDrawColor(), (Platform::Color{0.92f, 0.34f, 0.34f, 1.0f}));
  int completed = 0;
  // Subscribed before the first drag, so a finish event that came too early would be counted as
  // well.
  controller->Complete().Subscribe([&completed](AlphabetDrawingController&) { ++completed; });

  Drag({{-1.5f, -2}, {0, 2}});
  // A traced layer waits its _delayAfterCompletion of 0.5 s; 0.6 s passes that with a little to
  // spare.
  StepSeconds(0.6f);
  ASSERT_TRUE(first->IsCompleted());
  // The handover needs no call from the test. The next drag relies on it, since it runs along the
  // second layer's stroke.
  ASSERT_TRUE(second->IsDrawingMode());
  // The middle point is the corner between the two sections. A straight drag from (-1, 0) to (0.8,
  // -2) would cut across and leave the stroke.
  Drag({{-1, 0}, {0.8f, 0}, {0.8f, -2}});
  StepSeconds(0.6f);
  EXPECT_TRUE(second->IsCompleted());
  EXPECT_TRUE(informer->WinTubesRoot()->ActiveSelf());
  // With the 0.6 s before it, this leaves 2.7 s after the last drag for the finish event to
  // arrive.
  StepSeconds(2.1f);
  // Two layers were completed but the count is one: the event stands for the whole letter.
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
