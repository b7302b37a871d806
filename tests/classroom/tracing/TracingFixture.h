#pragma once
// The tracing tests' fixture: the activity fixture plus a tracing lesson whose ten digit
// templates are built in code. A digit is a root with the descriptor, a show-all mask and a bubble
// point, and a drawing layer on the contour physics layer with a 20 × 20 box collider, a filled
// sprite and straight contour curves (by default one vertical stroke 8 units long, from the top).
// The lesson sits at (100, 0): copies of the templates (kept at the origin) are found there.
// The mascot has a controller with Idle, Fun and Sad_no_cycle (1 s each, back to Idle).

#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/tracing/MathDrawingNumberActivity.h"
#include "classroom/activities/tracing/MathDrawingNumberDescriptor.h"
#include "classroom/activities/tracing/MathDrawingNumberLayerComponent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {

using Layer = MathDrawingNumberLayerComponent;

struct Contour {
  Platform::Vector3 from;
  Platform::Vector3 to;
};

class TracingTest : public ActivityTest {
 protected:
  static constexpr int kContourLayer = 8;
  static constexpr float kActivityX = 100.0f;

  void SetUp() override;

  // A digit template with these contours (local to the digit), finger width 1, segmentation 0.5.
  Platform::Ref<MathDrawingNumberDescriptor> Digit(const std::string& name,
                                                   std::vector<Contour> contours,
                                                   float coefficient = 0.8f);
  void Show(int number, std::vector<std::pair<std::string, std::string>> extra = {});
  Platform::Ref<Layer> LayerAt(std::size_t digit) const;
  // World points of a built contour.
  static Platform::Vector2 First(const Platform::Ref<Layer>& layer, std::size_t contour);
  static Platform::Vector2 Last(const Platform::Ref<Layer>& layer, std::size_t contour);
  // A press at `from`, the finger moving in steps of `step` towards `to` (without lifting), as
  // far as `fraction` of the way; true while the stroke was drawn at every step.
  static constexpr float kDragStep = 0.1f;
  static bool Drag(const Platform::Ref<Layer>& layer, Platform::Vector2 from, Platform::Vector2 to,
                   float fraction = 1.0f, float step = kDragStep);
  static void Lift(const Platform::Ref<Layer>& layer, Platform::Vector2 at);
  // Traces every contour of the layer from its start to its end and lifts after each.
  static void TraceAll(const Platform::Ref<Layer>& layer);
  bool MascotIn(const char* state) const;

  Platform::Ref<MathDrawingNumberActivity> activity;
  Platform::Ref<Platform::Animator> mossel;
  std::vector<Platform::Ref<MathDrawingNumberDescriptor>> templates;
};

}  // namespace Velmoor::App::Classroom::Testing
