/*
 * Builds the scene a number drum lesson needs, then plays the child and the level runner against
 * it frame by frame. The builders hang gates, mascot and drum under a lesson root, and the
 * header's MakeDrumLesson stores the drum's parts in the shared drum member. Swiping, settling and
 * the number readers all work on that member, so a lesson has to be made before they are called.
 * Waiting is capped by a frame count, so a glide or an accept that never ends fails the test
 * instead of hanging it.
 */
#include "tests/classroom/activities/numbers/NumberDrumFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

namespace number_drum_fixture {

// The single state has no transitions, so no state change can use up a trigger that a lesson sets
// on these gates.
constexpr const char* kGates = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Right", "type": "Trigger"},
                 {"name": "Wrong", "type": "Trigger"}],
  "clips": [{"name": "Closed", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Closed", "motion": "Closed"}]}]})";

// Fun and Sad are the two triggers that lead out of Idle; the other four exist as parameters
// without moving the mascot. The Sad trigger leads to a state with another name, Sad_no_cycle.
// Exit time 1 means the whole clip has played, so either state returns to Idle 0.5 s after it
// began.
constexpr const char* kMascot = R"({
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

// The document is parsed at each call, and malformed JSON throws here, before the animator has a
// controller.
Ref<Platform::Animator> Animated(const Ref<Platform::GameObject>& object, const char* document,
                                 const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

// The registry is global while SetUp runs before each test, so the lookup lets later calls return
// without adding the module a second time.
void RegisterNumberDrumTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Tests.ClassroomNumberDrum") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Tests.ClassroomNumberDrum", .references = {"Classroom_Game_Assembly"}});
  m.Class<CounterProbe>("Tests.ClassroomNumberDrum.CounterProbe")
      .Base<MathNumberGatesWithCounterActivity>()
      .DefaultConstructor();
}

// A child that is not found counts as not shown. ActiveSelf reads the child's own flag, so an
// inactive parent does not change the answer.
bool ActiveChild(const ClassroomActivityBase& lesson, const char* name) {
  const Ref<Platform::Transform> child = lesson.Transform()->Find(name);
  return child && child->GameObject()->ActiveSelf();
}

}  // namespace number_drum_fixture

void NumberDrumTest::SetUp() {
  ActivityTest::SetUp();
  number_drum_fixture::RegisterNumberDrumTestTypes();
  helpHand = CreateObject("HelpHand");
  helpHand->SetActive(false);
  movingHelpHand = CreateObject("MovingHelpHand");
  movingHelpHand->SetActive(false);
}

Ref<Platform::GameObject> NumberDrumTest::LessonRoot(const std::string& name) {
  auto root = CreateObject(name);
  root->SetActive(false);
  return root;
}

Ref<Platform::Animator> NumberDrumTest::Gates(const Ref<Platform::GameObject>& root) {
  return number_drum_fixture::Animated(CreateObject("Gates", root->Transform()),
                                       number_drum_fixture::kGates, "Gates");
}

Ref<Platform::Animator> NumberDrumTest::Mascot(const Ref<Platform::GameObject>& root) {
  return number_drum_fixture::Animated(CreateObject("Mossel", root->Transform()),
                                       number_drum_fixture::kMascot, "Mossel");
}

DrumParts NumberDrumTest::Drum(const Ref<Platform::GameObject>& root) {
  DrumParts parts;
  auto drumObject = CreateObject("Drum", root->Transform());
  parts.scroll = drumObject->AddComponent<Scroll2D>();
  parts.scroll->_horizontal = true;
  parts.scroll->_centering = true;
  auto stripObject = CreateObject("Strip", drumObject->Transform());
  parts.strip = stripObject->AddComponent<HorizontalLoopLayoutGroup2D>();
  parts.strip->_scroll = parts.scroll;
  // With step 1 and start -1 the three tiles stand at x = -1, 0 and 1. Dragged left by 0.6 they
  // would be at -1.6, -0.6 and 0.4: the first is now more than 1.5 from the centre and comes round
  // to the right end.
  parts.strip->_step = 1.0f;
  parts.strip->_maxDelta = 1.5f;
  parts.strip->_startX = -1.0f;
  // Scroller and strip refer to each other, so this half of the link has to wait until the strip
  // object exists.
  parts.scroll->_content = stripObject->Transform();
  // The template sits outside the strip, far from the drum, like a view template's prefab.
  parts.tileTemplate = CreateObject("Tile", root->Transform());
  parts.tileTemplate->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  auto text = parts.tileTemplate->AddComponent<Platform::RichTextWorld>();
  auto number = parts.tileTemplate->AddComponent<LightableTextNumber>();
  number->_text = text;
  return parts;
}

// Child order need not match the order on screen once tiles have wrapped, hence the sort by world
// x. It works on a local copy and leaves the strip's own order alone. Each child must carry a
// LightableTextNumber, as the component is used without a check.
std::vector<std::int32_t> NumberDrumTest::Reading() const {
  std::vector<Ref<Platform::Transform>> children = drum.strip->Children();
  std::sort(children.begin(), children.end(),
            [](const auto& a, const auto& b) { return a->Position().x < b->Position().x; });
  std::vector<std::int32_t> numbers;
  for (const auto& child : children)
    numbers.push_back(child->GameObject()->GetComponent<LightableTextNumber>()->CurrentNumber());
  return numbers;
}

std::int32_t NumberDrumTest::CentreNumber() const {
  Ref<Platform::Transform> nearest;
  for (const auto& child : drum.strip->Children()) {
    if (!nearest || std::fabs(child->Position().x) < std::fabs(nearest->Position().x))
      nearest = child;
  }
  return nearest ? nearest->GameObject()->GetComponent<LightableTextNumber>()->CurrentNumber() : -1;
}

Ref<LightableTextNumber> NumberDrumTest::TileShowing(std::int32_t number) const {
  for (const auto& child : drum.strip->Children()) {
    auto tile = child->GameObject()->GetComponent<LightableTextNumber>();
    if (tile->CurrentNumber() == number) return tile;
  }
  return {};
}

// Splits the drag into equal moves of at most 0.25 with a frame after each, so the strip can wrap
// tiles along the way instead of meeting one big jump. A dx of -0.6 gives ceil(2.4) = 3 moves of
// -0.2; a dx of 0 still makes one empty move. Negative dx drags to the left.
void NumberDrumTest::Swipe(float dx) {
  Platform::PointerEventData data{Ref<Platform::EventSystem>()};
  drum.scroll->OnBeginDrag(data);
  const int moves = std::max(1, static_cast<int>(std::ceil(std::fabs(dx) / 0.25f)));
  for (int i = 0; i < moves; ++i) {
    drum.scroll->MoveImmediate({dx / static_cast<float>(moves), 0.0f, 0.0f});
    Step();
  }
  drum.scroll->OnEndDrag(data);
  Settle();
}

// Returns at once when nothing glides. ASSERT_FALSE leaves just this helper, so after a failure
// the calling test carries on.
void NumberDrumTest::Settle() {
  for (int i = 0; i < 600 && drum.scroll->IsGliding(); ++i) Step();
  ASSERT_FALSE(drum.scroll->IsGliding());
}

void NumberDrumTest::Accept(ClassroomActivityBase& lesson) {
  bool ended = false;
  ClassroomActivityBase::StopPlayingAllPhrases();
  lesson.UpdateResult([&] { ended = true; });
  // The flag is tested before the first step, so a callback that already came inside UpdateResult
  // costs no frame.
  for (int i = 0; i < 600 && !ended; ++i) Step();
  ASSERT_TRUE(ended);
}

bool NumberDrumTest::MovingHandShown(const ClassroomActivityBase& lesson) const {
  return number_drum_fixture::ActiveChild(lesson, "MovingHelpHand");
}

bool NumberDrumTest::HelpHandShown(const ClassroomActivityBase& lesson) const {
  return number_drum_fixture::ActiveChild(lesson, "HelpHand");
}

}  // namespace Velmoor::App::Classroom::Testing
