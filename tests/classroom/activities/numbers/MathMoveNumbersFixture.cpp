/*
 * Supplies the animator controllers, scene builders and simulated input shared by the tests of
 * number-moving lessons. The controllers are JSON documents whose state names Follow knows, so it
 * can turn a running animation into a list of states next to the list of points touched. Phrases
 * registers the sounds a lesson will speak, Place and MakeBox build its objects, Drop acts as the
 * child's finger, and Follow then advances the frames. Landings, states and the highest point
 * accumulate in the fixture until a test clears them.
 */
#include "tests/classroom/activities/numbers/MathMoveNumbersFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;

// A jump goes Idle, Jump_move, Jump_end and back to Idle, 0.3 s plus 0.2 s. Fall is a Bool because
// its length is open: Fall_move loops until the flag is cleared and then leaves through Fall_end.
// Triggers such as Fun or Sad are declared without a transition, so setting them changes no state.
const char* const kStairsMascotController = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Win", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}, {"name": "Fall", "type": "Bool"},
                 {"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}, {"name": "Nonono", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Jump_move", "length": 0.3},
            {"name": "Jump_end", "length": 0.2}, {"name": "Fall_start", "length": 0.3},
            {"name": "Fall_move", "length": 0.4, "wrapMode": "Loop"},
            {"name": "Fall_end", "length": 0.3}, {"name": "Win_end", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Jump_move", "conditions": [{"mode": "If", "parameter": "Jump"}]},
      {"to": "Fall_start", "conditions": [{"mode": "If", "parameter": "Fall"}]},
      {"to": "Win_end", "conditions": [{"mode": "If", "parameter": "Win"}]}]},
    {"name": "Jump_move", "motion": "Jump_move", "transitions": [{"to": "Jump_end", "exitTime": 1}]},
    {"name": "Jump_end", "motion": "Jump_end", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Fall_start", "motion": "Fall_start", "transitions": [{"to": "Fall_move", "exitTime": 1}]},
    {"name": "Fall_move", "motion": "Fall_move", "transitions": [
      {"to": "Fall_end", "conditions": [{"mode": "IfNot", "parameter": "Fall"}]}]},
    {"name": "Fall_end", "motion": "Fall_end", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Win_end", "motion": "Win_end", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

namespace {

// Builds a chain of hops as JSON text: Jump_1 to Jump_6 up, Jump_down_5 to Jump_down_1 down, then
// Idle_End. One Jump trigger starts the run, and FailIndex decides where it breaks off: 0 to 4 on
// the way up, 5 to 9 on the way down. With another value it runs through, 11 hops of 0.3 s or
// about 3.3 s.
std::string MoveNumbersLaddersController() {
  std::string states;
  // Adds a comma before each entry but the first, since JSON allows no trailing comma. The
  // transitions text may be empty, which makes a state that does not leave by itself.
  const auto state = [&states](const std::string& name, const std::string& transitions) {
    if (!states.empty()) states += ",";
    states +=
        R"({"name": ")" + name + R"(", "motion": "Hop", "transitions": [)" + transitions + "]}";
  };
  // The transition comes due when the clip has played once. A negative failIndex leaves out the
  // condition, so the transition is taken regardless of FailIndex.
  const auto to = [](const std::string& target, int failIndex) {
    std::string t = R"({"to": ")" + target + R"(", "exitTime": 1)";
    if (failIndex >= 0) {
      t += R"(, "conditions": [{"mode": "Equals", "parameter": "FailIndex", "threshold": )" +
           std::to_string(failIndex) + "}]";
    }
    return t + "}";
  };
  states +=
      R"({"name": "Idle_Start", "motion": "Rest", "transitions": [{"to": "Jump_1", "conditions": [{"mode": "If", "parameter": "Jump"}]}]})";
  for (int k = 1; k <= 5; ++k) {
    // The conditional exit is listed ahead of the unconditional one; both come due at the same
    // moment, so the order lets a matching FailIndex win. For k = 3 the value 2 leads to Fall_3,
    // and others go on to Jump_4.
    state("Jump_" + std::to_string(k),
          to("Fall_" + std::to_string(k), k - 1) + "," +
              to(k < 5 ? "Jump_" + std::to_string(k + 1) : std::string("Jump_6"), -1));
    state("Fall_" + std::to_string(k), "");
  }
  state("Jump_6", to("Jump_down_5", -1));
  for (int d = 5; d >= 1; --d) {
    // The way down continues the numbering: d = 5 breaks off at FailIndex 5 and d = 1 at 9. The
    // Fall_Right states have no exit of their own and are left through the Reset transition, which
    // applies from any state.
    state("Jump_down_" + std::to_string(d),
          to("Fall_Right_" + std::to_string(d), 10 - d) + "," +
              to(d > 1 ? "Jump_down_" + std::to_string(d - 1) : std::string("Idle_End"), -1));
    state("Fall_Right_" + std::to_string(d), "");
  }
  state("Idle_End", "");
  return R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Fall", "type": "Trigger"},
                 {"name": "Reset", "type": "Trigger"}, {"name": "FailIndex", "type": "Int"},
                 {"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}, {"name": "Nonono", "type": "Trigger"}],
  "clips": [{"name": "Rest", "length": 1, "wrapMode": "Loop"}, {"name": "Hop", "length": 0.3}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle_Start", "states": [)" +
         states + R"(],
   "anyStateTransitions": [{"to": "Idle_Start", "canTransitionToSelf": true,
                            "conditions": [{"mode": "If", "parameter": "Reset"}]}]}]})";
}

// Owns the text that the pointer below refers to, so it has to live as long as that pointer and
// stay defined above it: within one source file such objects are initialised in order of
// definition.
const std::string kMoveNumbersLadders = MoveNumbersLaddersController();

}  // namespace

const char* const kLaddersMascotController = kMoveNumbersLadders.c_str();

// One state without transitions, but with the parameters that drive the other two controllers.
// Setting those works, while waiting for a named jump or fall state cannot succeed.
const char* const kBareMascotController = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Win", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}, {"name": "Fall", "type": "Bool"},
                 {"name": "Reset", "type": "Trigger"}, {"name": "FailIndex", "type": "Int"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// Phrases registers the numbers under these names and the tests compare Speaking() with them, so
// both go through this one function; 3 gives "classroom_number_3".
std::string MoveNumbersNumber(int n) { return "classroom_number_" + std::to_string(n); }

void MoveNumbersTest::SetUp() { ActivityTest::SetUp(); }

// The position is meant in world space, not as an offset from the parent: a stand point above a
// step at (2, 1) is passed as (2, 1.5).
Ref<Platform::Transform> MoveNumbersTest::Place(const std::string& name,
                                                const Ref<Platform::Transform>& parent,
                                                const Vector3& position) {
  const auto t = CreateObject(name, parent)->Transform();
  t->SetPosition(position);
  return t;
}

// Label and Mesh are children, not components of the box itself; LabelOf relies on that when it
// searches the children for the text.
Ref<MoveNumbersTest::Draggable> MoveNumbersTest::MakeBox(const std::string& name,
                                                         const Ref<Platform::Transform>& parent,
                                                         const Vector3& position) {
  const auto box = CreateObject(name, parent);
  box->Transform()->SetPosition(position);
  const auto draggable = box->AddComponent<Velmoor::Lib::Util::DraggableObject>();
  box->AddComponent<Platform::SpriteRenderer>();
  CreateWith<Platform::RichTextWorld>("Label", box->Transform());
  CreateWith<Platform::MeshRenderer>("Mesh", box->Transform());
  return draggable;
}

// Lets go at (30, 30), far from the steps, so the release point itself does not pick a step. The
// box must not be null, and the caller has to step frames afterwards if it wants to see the box
// arrive.
void MoveNumbersTest::Drop(const Ref<Draggable>& box) {
  box->CallBeginDrag(Base::DateTime::Now());
  box->Transform()->SetPosition({30.0f, 30.0f, 0.0f});
  box->CallEndDrag(Base::DateTime::Now());
}

// Replaces the controller the animator was created with. Malformed JSON throws from the parser, so
// a mistake in a document ends the test here.
void MoveNumbersTest::Recontrol(const Ref<Platform::Animator>& animator, const char* document) {
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), "Recontrolled"));
}

// Returns "-" for a null box or one without a label, which equals no number, so a comparison fails
// readably instead of crashing. The search includes inactive children.
std::string MoveNumbersTest::LabelOf(const Ref<Draggable>& box) {
  const auto label = box ? box->GetComponentInChildren<Platform::RichTextWorld>(true) : nullptr;
  return label ? label->Text() : std::string("-");
}

// Reads config, which therefore has to be set up before the call. The numbers 0 to 20 get their
// own duration, separate from that of sentences.
void MoveNumbersTest::Phrases(const std::vector<std::string>& names) {
  for (const std::string& name : names) Phrase(name, kMoveNumbersPhraseSeconds);
  Phrase(config->NowTryToSolveItYourselfAudioName(), kMoveNumbersPhraseSeconds);
  for (int n = 0; n <= 20; ++n) Phrase(MoveNumbersNumber(n), kMoveNumbersNumberSeconds);
}

// Checks done before each frame, so a climb that has already ended steps nothing, and returns
// false if time runs out first. Without a mascot it still advances frames but records nothing.
// Earlier records are kept, which lets a test call it one frame at a time.
bool MoveNumbersTest::Follow(const Ref<Platform::Animator>& mascot,
                             const std::vector<Vector3>& points, float seconds, const bool& done) {
  const int frames = static_cast<int>(seconds * 60.0f);
  for (int f = 0; f < frames && !done; ++f) {
    Step();
    if (!mascot) continue;
    const Vector3 at = mascot->Transform()->Position();
    highest = std::max(highest, at.y);
    for (std::size_t p = 0; p < points.size(); ++p) {
      // Standing on a point for many frames counts once, yet coming back to it after another point
      // counts again, so a fall can list 3 both on the way up and on the way down. Points have to
      // lie clearly more than 0.05 apart to be told apart.
      if (Vector3::Distance(at, points[p]) < 0.05f &&
          (landings.empty() || landings.back() != static_cast<int>(p))) {
        landings.push_back(static_cast<int>(p));
      }
    }
    const auto info = mascot->GetCurrentAnimatorStateInfo(0);
    std::string name;
    // The state info can only be asked whether it has a given name, so the known names are tried
    // in turn. Jump_6 is listed here because the numbered loop below stops at 5.
    for (const std::string& candidate :
         {std::string("Idle"), std::string("Idle_Start"), std::string("Idle_End"),
          std::string("Jump_move"), std::string("Jump_end"), std::string("Fall_start"),
          std::string("Fall_move"), std::string("Fall_end"), std::string("Win_end"),
          std::string("Jump_6")}) {
      if (info.IsName(candidate)) name = candidate;
    }
    for (int k = 1; k <= 5 && name.empty(); ++k) {
      for (const std::string prefix : {"Jump_", "Fall_", "Jump_down_", "Fall_Right_"})
        if (info.IsName(prefix + std::to_string(k))) name = prefix + std::to_string(k);
    }
    // A state with none of the known names leaves the text empty and is not recorded. A new
    // controller whose states should show up needs its names added above.
    if (!name.empty() && (states.empty() || states.back() != name)) states.push_back(name);
  }
  return done;
}

}  // namespace Velmoor::App::Classroom::Testing
