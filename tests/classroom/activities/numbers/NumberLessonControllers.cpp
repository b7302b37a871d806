/*
 * Keeps the gates' and the mascot's controllers as JSON text and turns such a document into an
 * animator on a given object.
 */
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorController.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

// A const at namespace scope is private to its file by default; the extern declaration in the
// included header is what lets the fixtures link to it. The one state has no transitions, so
// triggers move nothing.
const char* const kNumberGatesController = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Right", "type": "Trigger"},
                 {"name": "Wrong", "type": "Trigger"}],
  "clips": [{"name": "Closed", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Closed", "motion": "Closed"}]}]})";

// Both reactions start from Idle alone and return there after their 0.5 s clip. The remaining four
// triggers can be set but lead to no state.
const char* const kNumberMascotController = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}, {"name": "Nonono", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Fun", "length": 0.5},
            {"name": "Sad", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Fun", "conditions": [{"mode": "If", "parameter": "Fun"}]},
      {"to": "Sad_no_cycle", "conditions": [{"mode": "If", "parameter": "Sad"}]}]},
    {"name": "Fun", "motion": "Fun", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Sad_no_cycle", "motion": "Sad", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// Parses the text anew at each call; malformed JSON throws before a controller is set.
Ref<Platform::Animator> Animated(const Ref<Platform::GameObject>& object, const char* document,
                                 const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

}  // namespace Velmoor::App::Classroom::Testing
