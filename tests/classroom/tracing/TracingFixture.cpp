/*
 * Builds a tracing lesson in code and plays the child's finger on it. SetUp makes ten digit
 * templates, whose index is the digit they show, and wires them with a mascot and a help hand into
 * the activity; Show then starts the lesson for a number and runs a frame, after which LayerAt
 * gives the built digits by position. The finger helpers send everything through the layer's
 * TryDraw: Drag presses and moves, Lift ends the stroke, and TraceAll does both for each contour.
 * A test that replaces a template has to assign the list to the activity again before calling
 * Show.
 */
#include "tests/classroom/tracing/TracingFixture.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Sad and Fun are the triggers with a transition, and both start from Idle; the other three are
// declared but change no state. The state Sad_no_cycle plays the clip named Sad, so MascotIn has
// to be asked for the state's name. An exit time of 1 returns to Idle after one full pass of the
// clip.
constexpr const char* kMascot = R"({
  "parameters": [{"name": "Sad", "type": "Trigger"}, {"name": "Fun", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Fun", "length": 1},
            {"name": "Sad", "length": 1}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle",
     "transitions": [{"to": "Sad_no_cycle", "conditions": [{"mode": "If", "parameter": "Sad"}]},
                     {"to": "Fun", "conditions": [{"mode": "If", "parameter": "Fun"}]}]},
    {"name": "Fun", "motion": "Fun", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Sad_no_cycle", "motion": "Sad", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

}  // namespace

void TracingTest::SetUp() {
  // The base fixture comes first: the camera used below is its member.
  ActivityTest::SetUp();
  for (int d = 0; d < 10; ++d) {
    std::vector<Contour> contours{{{0.0f, 4.0f, 0.0f}, {0.0f, -4.0f, 0.0f}}};
    // The 4 has a second stroke across.
    if (d == 4) contours.push_back({{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}});
    templates.push_back(Digit("Digit" + std::to_string(d), contours));
  }
  auto root = CreateObject("Tracing");
  // The object stays off while the activity's fields are filled and is switched on as the last
  // step, so code that runs on activation finds the camera, templates and mascot in place.
  root->SetActive(false);
  root->Transform()->SetPosition({kActivityX, 0.0f, 0.0f});
  activity = root->AddComponent<MathDrawingNumberActivity>();
  activity->_camera = camera;
  activity->_numberDescriptors = templates;
  mossel = CreateObject("Mossel")->AddComponent<Platform::Animator>();
  mossel->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(kMascot), "Mossel"));
  activity->_mossel = mossel;
  auto hand = CreateObject("HelpHand");
  hand->SetActive(false);
  activity->_helpHand = hand;
  // One name for each number from 0 to 99, with the index equal to the number.
  for (int i = 0; i < 100; ++i) activity->_numberTids.push_back("number_" + std::to_string(i));
  root->SetActive(true);
}

Ref<MathDrawingNumberDescriptor> TracingTest::Digit(const std::string& name,
                                                    std::vector<Contour> contours,
                                                    float coefficient) {
  auto root = CreateObject(name);
  auto descriptor = root->AddComponent<MathDrawingNumberDescriptor>();
  auto layerObject = CreateObject("Layer", root->Transform());
  // The object's layer and the mask set below must agree: layer 8 is bit 1 << 8, or 256. If they
  // differ, the layer does not find its own collider and the finger is never on the digit.
  layerObject->SetLayer(kContourLayer);
  layerObject->AddComponent<Platform::BoxCollider2D>()->SetSize({20.0f, 20.0f});
  auto layer = layerObject->AddComponent<Layer>();
  layer->_width = 1.0f;
  layer->_lineSegmentation = 0.5f;
  layer->_drawingCompleteLengthCoef = coefficient;
  layer->_contourCollisionLayerMask.value = 1 << kContourLayer;
  layer->_filledSprite =
      CreateObject("Filled", layerObject->Transform())->AddComponent<Platform::SpriteRenderer>();
  // Curves are added in the order of the contours given, so a contour's index in a test is also
  // its index in ContourPoints.
  for (std::size_t i = 0; i < contours.size(); ++i) {
    auto curve = CreateObject("Line" + std::to_string(i), layerObject->Transform())
                     ->AddComponent<Platform::BezierCurve>();
    // The handles are left empty, which makes the curve a straight line between the two points.
    curve->SetPoints({{contours[i].from, {}, {}}, {contours[i].to, {}, {}}});
    layer->_lines.push_back(curve);
  }
  descriptor->_drawingLayer = layer;
  descriptor->_showAllMask = CreateObject("ShowAllMask", root->Transform());
  descriptor->_bubblePosition = CreateObject("Bubble", root->Transform())->Transform();
  return descriptor;
}

void TracingTest::Show(int number, std::vector<std::pair<std::string, std::string>> extra) {
  // The list is taken by value, so the number can be appended and the list moved on without
  // touching the caller's.
  extra.emplace_back("number", std::to_string(number));
  activity->Show(screen, {}, DataWith(std::move(extra)));
  Step(1);
}

Ref<Layer> TracingTest::LayerAt(std::size_t digit) const {
  // The index is the digit's place in the shown number, not its value: the 7 of lesson 7 is at 0.
  // Here at() throws for a place the number does not have.
  return activity->DrawingDescriptors().at(digit)->DrawingLayer();
}

Vector2 TracingTest::First(const Ref<Layer>& layer, std::size_t contour) {
  return layer->ContourPoints().at(contour).front();
}

Vector2 TracingTest::Last(const Ref<Layer>& layer, std::size_t contour) {
  return layer->ContourPoints().at(contour).back();
}

bool TracingTest::Drag(const Ref<Layer>& layer, Vector2 from, Vector2 to, float fraction,
                       float step) {
  bool drawn = layer->TryDraw(false, true, from, false);
  const Vector2 delta = to - from;
  // For 8 units, fraction 0.25 and step 0.1 this gives 20 steps. Equal end points give none, so
  // the division by the length in the loop is not reached.
  const int steps = static_cast<int>(std::ceil(delta.Magnitude() * fraction / step));
  for (int k = 1; k <= steps; ++k) {
    // Clips the last step when the step does not divide the distance: with a step of 0.45 over 8
    // units, the eighteenth would be at 8.1 and is put at 8.
    const float t = std::min(static_cast<float>(k) * step / delta.Magnitude(), fraction);
    // TryDraw stands before && on purpose: the layer gets every move even after one was refused,
    // while a single refusal still makes the result false.
    drawn = layer->TryDraw(false, false, from + delta * t, false) && drawn;
  }
  return drawn;
}

void TracingTest::Lift(const Ref<Layer>& layer, Vector2 at) {
  layer->TryDraw(true, false, at, false);
}

void TracingTest::TraceAll(const Ref<Layer>& layer) {
  // Works for contours whose start is free; one that already has a stroke refuses the press and
  // stays as it is.
  for (std::size_t c = 0; c < layer->ContourPoints().size(); ++c) {
    Drag(layer, First(layer, c), Last(layer, c));
    Lift(layer, Last(layer, c));
  }
}

bool TracingTest::MascotIn(const char* state) const {
  return mossel->GetCurrentAnimatorStateInfo(0).IsName(state);
}

}  // namespace Velmoor::App::Classroom::Testing
