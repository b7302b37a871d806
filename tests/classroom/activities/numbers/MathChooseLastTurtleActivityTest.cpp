// The last turtle: the river counts up to the answer, any release fills the empty place, the
// mascot's hops count aloud through its animation events and fall where the answer is wrong, the
// two hints, the inactivity tutorial before the first mistake, and waits for mascot states that
// never come.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathChooseLastTurtleActivity.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Turtle = MathChooseLastTurtleActivity;
using ResultType = ClassroomActivityBase::ResultType;

// The mascot on three river turtles: "Jump" hops over them (each hop lands at 0.1 s of 0.3 s);
// "FailIndex" 3 falls after the third, 4 hops onto the placed turtle and falls from it, 0 hops
// onto it and celebrates, then rests in "Idle_End". Every rest takes "idle" back to
// "Idle_Start".
constexpr const char* kTurtleMascot = R"({
  "parameters": [{"name": "idle", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "FailIndex", "type": "Int"},
                 {"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}, {"name": "Nonono", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "Hop", "length": 0.3,
             "events": [{"time": 0.1, "function": "Relay", "string": "MosselOnTurtleAnimationCallback"}]},
            {"name": "Fall", "length": 0.3,
             "events": [{"time": 0.1, "function": "Relay",
                         "string": "MosselOnTurtleFallAnimationCallback"}]},
            {"name": "Happy", "length": 0.3,
             "events": [{"time": 0.1, "function": "Relay", "string": "MosselHappyCallback"}]},
            {"name": "Rest", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle_Start", "motion": "Idle", "transitions": [
      {"to": "Idle_Start", "conditions": [{"mode": "If", "parameter": "idle"}]},
      {"to": "Hop_1", "conditions": [{"mode": "If", "parameter": "Jump"}]}]},
    {"name": "Hop_1", "motion": "Hop", "transitions": [{"to": "Hop_2", "exitTime": 1}]},
    {"name": "Hop_2", "motion": "Hop", "transitions": [{"to": "Hop_3", "exitTime": 1}]},
    {"name": "Hop_3", "motion": "Hop", "transitions": [
      {"to": "Fall_3", "exitTime": 1,
       "conditions": [{"mode": "Equals", "parameter": "FailIndex", "threshold": 3}]},
      {"to": "Hop_Wrong", "exitTime": 1,
       "conditions": [{"mode": "Equals", "parameter": "FailIndex", "threshold": 4}]},
      {"to": "Hop_4", "exitTime": 1}]},
    {"name": "Hop_Wrong", "motion": "Hop", "transitions": [{"to": "Fall_4", "exitTime": 1}]},
    {"name": "Hop_4", "motion": "Hop", "transitions": [{"to": "Happy", "exitTime": 1}]},
    {"name": "Happy", "motion": "Happy", "transitions": [{"to": "Idle_End", "exitTime": 1}]},
    {"name": "Fall_3", "motion": "Fall", "transitions": [
      {"to": "Idle_Start", "conditions": [{"mode": "If", "parameter": "idle"}]}]},
    {"name": "Fall_4", "motion": "Fall", "transitions": [
      {"to": "Idle_Start", "conditions": [{"mode": "If", "parameter": "idle"}]}]},
    {"name": "Idle_End", "motion": "Rest", "transitions": [
      {"to": "Idle_Start", "conditions": [{"mode": "If", "parameter": "idle"}]}]}]}]})";

// A mascot that has "Idle_End" but never goes there.
constexpr const char* kTurtleStuckMascot = R"({
  "parameters": [{"name": "idle", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "FailIndex", "type": "Int"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle_Start", "motion": "Idle"}, {"name": "Idle_End", "motion": "Idle"},
    {"name": "Fall_3", "motion": "Idle"}, {"name": "Fall_4", "motion": "Idle"}]}]})";

// Sentences last 0.5 s and numbers 0.2 s. The mascot's hops take 0.3 s each, so one spoken number
// ends before the next landing and Listen can tell them apart.
constexpr float kTurtlePhraseSeconds = 0.5f;
constexpr float kTurtleNumberSeconds = 0.2f;
constexpr const char* kTurtleTask = "Turtle_Task";
constexpr const char* kTurtleCompleted = "Turtle_Completed";

// The end callback of an accept: it may come after the test step that waited for it.
class TurtleEnd {
 public:
  // The lambda holds its own share of the flag, so a late call still writes to live memory after
  // the TurtleEnd is gone.
  Base::Action<> Callback() const {
    return [done = done_] { *done = true; };
  }
  bool Done() const { return *done_; }

 private:
  // Copies share this flag, which is why tests can capture a TurtleEnd by value in a lambda and
  // still see it change.
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

std::string TurtleNumber(int n) { return "classroom_number_" + std::to_string(n); }

// Builds the lesson by hand: three river turtles, three loose ones, the place, the strip and the
// mascot. The root stays inactive until Show, so a test can first take parts away or change the
// animator and have the lesson start with them that way.
class TurtleTest : public ActivityTest {
 protected:
  Ref<Platform::GameObject> SpriteChild(const char* name, const Ref<Platform::Transform>& parent,
                                        bool active) {
    const auto child = CreateObject(name, parent);
    child->AddComponent<Platform::SpriteRenderer>();
    child->SetActive(active);
    return child;
  }

  void SetUp() override {
    ActivityTest::SetUp();
    root = CreateObject("Turtle lesson");
    root->SetActive(false);
    lesson = root->AddComponent<Turtle>();
    lesson->_camera = camera;
    lesson->TaskExplanationPhrase = kTurtleTask;
    lesson->CompletedPhrase = kTurtleCompleted;
    const auto mossel = CreateObject("Mossel", root->Transform());
    lesson->_mossel = Animated(mossel, kTurtleMascot, "Mossel");
    // The clips' events call Relay on the mascot's object, and this component passes them on to
    // the lesson. Without it the hops would be silent and no landing would reach the lesson.
    mossel->AddComponent<AnimationEventRelay>()->_target = lesson;
    // Both hands lie outside the lesson's root and start hidden.
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    // The names come from the lesson's fields and the shared config; the loop gives each of them a
    // clip so that Speaking() can report it.
    for (const std::string& phrase :
         {std::string(kTurtleTask), std::string(kTurtleCompleted),
          config->NowTryToSolveItYourselfAudioName(), lesson->_letsLookAtNumbersOnTurtlesAudioName,
          lesson->_whatNumberWillBeNextAudioName, lesson->_allNumbersGoInOrderAudioName,
          lesson->_nextNumberInThisOrderIsAudioName,
          lesson->_nowTryToPlaceCorrectTurtleAudioName}) {
      Phrase(phrase, kTurtlePhraseSeconds);
    }
    for (int n = 0; n <= 20; ++n) Phrase(TurtleNumber(n), kTurtleNumberSeconds);

    for (int i = 0; i < 3; ++i) {
      const auto turtle = CreateObject("River" + std::to_string(i), root->Transform());
      // The river turtles stand at x = 0, 2 and 4 with y = 2; the place at x = 6 continues the row
      // as its fourth spot.
      turtle->Transform()->SetPosition({2.0f * static_cast<float>(i), 2.0f, 0.0f});
      CreateWith<Platform::TextMesh>("Text", turtle->Transform());
      SpriteChild("Outline", turtle->Transform(), false);
      lesson->_turtlesInRiver.push_back(turtle);
    }
    for (int i = 0; i < 3; ++i) {
      const auto turtle = CreateObject("Loose" + std::to_string(i), root->Transform());
      // The loose turtles start at x = -3, 0 and 3 with y = -3, well away from the place, so a
      // turtle found there was moved there.
      turtle->Transform()->SetPosition({3.0f * static_cast<float>(i - 1), -3.0f, 0.0f});
      CreateWith<Platform::TextMesh>("Text", turtle->Transform());
      SpriteChild("Outline", turtle->Transform(), false);
      // The list holds the draggable component rather than the object, since the tests drive begin
      // and end of a drag through it.
      lesson->_turtles.push_back(turtle->AddComponent<Velmoor::Lib::Util::DraggableObject>());
    }
    lesson->_dropPoint = CreateObject("Place", root->Transform())->Transform();
    lesson->_dropPoint->SetPosition({6.0f, 2.0f, 0.0f});
    lesson->_turtleShadow = SpriteChild("Shadow", root->Transform(), true);
    // The glow starts active on purpose: the test that finds it hidden after Show then proves that
    // the lesson hid it.
    lesson->_shadowGlow = SpriteChild("ShadowGlow", root->Transform(), true)
                              ->GetComponent<Platform::SpriteRenderer>();

    const auto strip = CreateObject("Mathpath", root->Transform());
    lesson->_mathpath = strip->AddComponent<Mathpath>();
    for (int i = 0; i < 10; ++i) {
      const auto tile = CreateObject("Tile" + std::to_string(i), strip->Transform());
      // The label is the index plus one, so the number 6 is tile index 5. The strip checks in the
      // second hint use these indices.
      CreateWith<Platform::RichTextWorld>("Label", tile->Transform())
          ->SetText(std::to_string(i + 1));
      CreateWith<Platform::SpriteRenderer>("Back", tile->Transform());
      lesson->_mathpath->_numbers.push_back(tile);
    }
  }

  void Show(std::vector<std::pair<std::string, std::string>> properties) {
    // The first Show wakes the lesson; in tests that show it again for each case this changes
    // nothing.
    root->SetActive(true);
    lesson->Show(screen, {}, DataWith(std::move(properties)));
  }
  void Drop(const Ref<Turtle::Draggable>& turtle) {
    // A failed ASSERT returns from this helper alone; the calling test carries on after it.
    ASSERT_TRUE(turtle);
    turtle->CallBeginDrag(Base::DateTime::Now());
    // Released far from everything, so a turtle that ends on the place got there because any
    // release counts, not because it was near.
    turtle->Transform()->SetPosition({-20.0f, 20.0f, 0.0f});
    turtle->CallEndDrag(Base::DateTime::Now());
  }
  // The first loose turtle that is not the one carrying `value`, or null when there is none, which
  // Drop then reports.
  Ref<Turtle::Draggable> TurtleWithout(int value) const {
    for (const auto& turtle : lesson->_turtles)
      if (turtle != lesson->TurtleWith(value)) return turtle;
    return nullptr;
  }
  static std::string TextOf(const Ref<Platform::GameObject>& object) {
    const auto text = object ? object->GetComponentInChildren<Platform::TextMesh>(true) : nullptr;
    // "-" stands for an object or a text that is not there, so a comparison fails with a readable
    // value instead of crashing.
    return text ? text->Text() : std::string("-");
  }
  static bool OutlineShown(const Ref<Platform::GameObject>& object) {
    // The object must have its Outline child; the result of Find is used unchecked.
    return object->Transform()->Find("Outline")->GameObject()->ActiveSelf();
  }
  std::string MosselState() const {
    // The animator can be asked about a name but not for one, so the known states are tried in
    // turn. "Hop_Wrong" is not in the list and reads as "?".
    for (const char* state : {"Idle_Start", "Hop_1", "Hop_2", "Hop_3", "Hop_4", "Happy", "Fall_3",
                              "Fall_4", "Idle_End"}) {
      if (lesson->_mossel->GetCurrentAnimatorStateInfo(0).IsName(state)) return state;
    }
    return "?";
  }
  // Steps frame by frame until `done` (or `limit` seconds), noting every phrase that starts.
  std::vector<std::string> Listen(float limit, const std::function<bool()>& done = {}) {
    std::vector<std::string> heard;
    std::string last;
    // Sixty frames to a second: a limit of 4 gives at most 240 steps.
    for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
      const std::string now = Speaking();
      // A phrase is noted when it differs from the previous frame, so one that already plays when
      // Listen is called counts too, and the same phrase counts again after a silence.
      if (!now.empty() && now != last) heard.push_back(now);
      last = now;
      // Tested after the phrase is noted, so the phrase that makes `done` true is still in the
      // result.
      if (done && done()) break;
      Step();
    }
    return heard;
  }
  // The runner's accept: phrases cut, the answer judged; after a wrong one, its restart.
  void AcceptAndRestart() {
    ClassroomActivityBase::StopPlayingAllPhrases();
    // Judged before UpdateResult, so the choice to restart below rests on the answer as the child
    // left it.
    const bool right = lesson->CheckResult() == ResultType::Completed;
    TurtleEnd ended;
    lesson->UpdateResult(ended.Callback());
    // Returns as soon as the callback has come; 6 s is the upper bound, well over the 2 s the
    // mascot spends in the water.
    Listen(6.0f, [ended] { return ended.Done(); });
    ASSERT_TRUE(ended.Done());
    // Only a wrong answer restarts the lesson, and that restart is what begins the hint for the
    // new failure count.
    if (!right) lesson->ResetState(ResultType::Passed);
  }
  void FailOnce() {
    Drop(TurtleWithout(lesson->CorrectAnswer()));
    // Gives the turtle time to reach the place, so that it is judged as a wrong turtle and not as
    // an empty place.
    StepSeconds(0.5f);
    AcceptAndRestart();
  }

  Ref<Platform::GameObject> root;
  Ref<Turtle> lesson;
};

// The river shows the three numbers before the answer: for 6, turtle 0 carries 6 - 3 + 0 = 3 and
// turtle 2 carries 5. With no range given, the loose values stay within two of the answer: 4 to 8
// for 6, and 1 to 5 for 3.
TEST_F(TurtleTest, TheRiverCountsUpToTheAnswerAndALooseTurtleCarriesIt) {
  struct Case {
    int number;
    std::vector<std::string> river;
    int min, max;
  };
  const std::vector<Case> cases = {
      {6, {"3", "4", "5"}, 4, 8},
      {3, {"0", "1", "2"}, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Show({{"number", std::to_string(c.number)}});
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(TextOf(lesson->_turtlesInRiver[static_cast<std::size_t>(i)]),
                c.river[static_cast<std::size_t>(i)]);
      EXPECT_EQ(std::to_string(lesson->GetNumberForTurtleInRiver(i)),
                c.river[static_cast<std::size_t>(i)]);
    }
    const auto& values = lesson->Choice().ChoiceVariants;
    ASSERT_EQ(values.size(), 3u);
    // The answer must be on exactly one loose turtle, or TurtleWith could not name a single right
    // one.
    EXPECT_EQ(std::count(values.begin(), values.end(), c.number), 1);
    for (int v : values) EXPECT_TRUE(v >= c.min && v <= c.max) << v;
    EXPECT_EQ(TextOf(lesson->TurtleWith(c.number)->GameObject()), std::to_string(c.number));
    EXPECT_TRUE(lesson->_turtleShadow->ActiveSelf());
    EXPECT_FALSE(lesson->_shadowGlow->GameObject()->ActiveSelf());
    EXPECT_FALSE(lesson->_mathpath->GameObject()->ActiveSelf());
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the place is empty";
    // Lets the task phrase end before the next case shows the lesson again.
    StepSeconds(kTurtlePhraseSeconds);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

// One turtle holds the place at a time: a second one sends the first home, and lifting the last
// one empties the place and makes the answer fail again.
TEST_F(TurtleTest, AnyReleaseFillsThePlaceAndTheShadowFollowsIt) {
  Show({{"number", "6"}});
  const auto right = lesson->TurtleWith(6);
  const auto wrong = TurtleWithout(6);
  Drop(wrong);
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(wrong->Transform()->Position(), lesson->_dropPoint->Position()));
  // The shadow marks an empty place, so it is off while any turtle lies there, right or wrong.
  EXPECT_FALSE(lesson->_turtleShadow->ActiveSelf());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);

  Drop(right);
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(right->Transform()->Position(), lesson->_dropPoint->Position()));
  EXPECT_FALSE(NearPosition(wrong->Transform()->Position(), lesson->_dropPoint->Position()))
      << "the first turtle went back to its start";
  EXPECT_FALSE(lesson->_turtleShadow->ActiveSelf());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);

  // Lifted from the place, it shows the shadow at once and goes home on release.
  right->CallBeginDrag(Base::DateTime::Now());
  EXPECT_TRUE(lesson->_turtleShadow->ActiveSelf());
  right->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
  EXPECT_TRUE(lesson->_turtleShadow->ActiveSelf());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TurtleTest, ARightTurtleLetsTheMascotHopCountingToTheAnswerAndCelebrate) {
  Show({{"number", "6"}});
  StepSeconds(kTurtlePhraseSeconds + 0.1f);
  Drop(lesson->TurtleWith(6));
  StepSeconds(0.5f);
  // Silence first, so that the empty Speaking() below is the doing of PlayResultPhrase and not a
  // leftover of the task.
  ClassroomActivityBase::StopPlayingAllPhrases();
  // Called before UpdateResult; the phrase must be put off until the mascot's happy event, or it
  // would talk over the counting.
  lesson->PlayResultPhrase(ResultType::Completed);
  EXPECT_EQ(Speaking(), "") << "the success phrase waits for the celebration";
  TurtleEnd ended;
  lesson->UpdateResult(ended.Callback());
  const auto heard = Listen(4.0f, [ended] { return ended.Done(); });
  ASSERT_TRUE(ended.Done());
  // Three river landings, the landing on the placed turtle, then the phrase from the celebration
  // clip.
  EXPECT_EQ(heard, (std::vector<std::string>{TurtleNumber(3), TurtleNumber(4), TurtleNumber(5),
                                             TurtleNumber(6), kTurtleCompleted}));
  // One step per landing: the three river turtles and the placed one.
  EXPECT_EQ(lesson->SoundIndex(), 4);
  EXPECT_EQ(MosselState(), "Idle_End");
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  // 0 matches neither fall condition after the third hop, so the mascot takes the plain transition
  // to Hop_4.
  EXPECT_EQ(lesson->_mossel->GetInteger("FailIndex"), 0);
  EXPECT_TRUE(ExpectNoErrors());
}

// FailIndex tells the mascot where to fall: 3 straight after the last river turtle when the place
// is empty, 4 after one more hop onto the wrong turtle.
TEST_F(TurtleTest, AWrongAnswerFallsAfterTheRiverOrFromTheWrongTurtle) {
  struct Case {
    const char* name;
    bool placeWrong;
    int failIndex;
    const char* state;
  };
  for (const Case& c : std::vector<Case>{{"empty place", false, 3, "Fall_3"},
                                         {"wrong turtle", true, 4, "Fall_4"}}) {
    SCOPED_TRACE(c.name);
    Show({{"number", "6"}});
    StepSeconds(kTurtlePhraseSeconds + 0.1f);
    std::vector<std::string> hops = {TurtleNumber(3), TurtleNumber(4), TurtleNumber(5)};
    if (c.placeWrong) {
      Drop(TurtleWithout(6));
      // The hop onto the wrong turtle says its number, not the one that was wanted.
      hops.push_back(TurtleNumber(lesson->Choice().DropPoint1Value()));
    }
    StepSeconds(0.5f);
    ClassroomActivityBase::StopPlayingAllPhrases();
    screen->ShowBubble({0.5f, 0.5f, 0.0f}, 1.0f, "?");
    TurtleEnd ended;
    lesson->UpdateResult(ended.Callback());
    // Four hops of 0.3 s make 1.2 s, so 1.6 s is enough to reach either fall. Listening stops
    // there, and the comparison covers the hops alone.
    const auto heard = Listen(1.6f, [this, &c] { return MosselState() == c.state; });
    EXPECT_EQ(MosselState(), c.state);
    EXPECT_EQ(lesson->_mossel->GetInteger("FailIndex"), c.failIndex);
    EXPECT_EQ(heard, hops);
    // 1.9 s and then 0.2 s more enclose the 2 s wait, so both ending too early and ending too late
    // are caught.
    StepSeconds(1.9f);
    EXPECT_FALSE(ended.Done()) << "the mascot stays in the water for 2 s";
    StepSeconds(0.2f);
    EXPECT_TRUE(ended.Done());
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    lesson->ResetState(ResultType::Passed);
    // Two frames let the animator take the "idle" trigger back to Idle_Start.
    Step(2);
    EXPECT_EQ(lesson->_mossel->GetInteger("FailIndex"), 0) << "a reset puts the mascot back";
    EXPECT_EQ(MosselState(), "Idle_Start");
    // Ends whatever the reset has started, so it does not speak or glow into the next case.
    lesson->StopAllCoroutines();
    StepSeconds(kTurtlePhraseSeconds);
  }
}

TEST_F(TurtleTest, TheFirstHintNamesTheRiverAndNoTutorialFollows) {
  // A short highlight lets the whole hint, three turtles and two sentences, fit in the 4 s
  // listened to below.
  Show({{"number", "6"}, {"turtleHighlightDuration", "0.5"}});
  StepSeconds(kTurtlePhraseSeconds + 0.1f);
  FailOnce();
  ASSERT_EQ(lesson->FailureCounter, 1);
  // The turtles glow at different moments, so each frame adds to this record instead of the
  // outlines being checked once at the end.
  std::vector<bool> riverGlowed(3, false);
  const auto heard = Listen(4.0f, [this, &riverGlowed] {
    for (std::size_t i = 0; i < 3; ++i)
      if (OutlineShown(lesson->_turtlesInRiver[i])) riverGlowed[i] = true;
    // Returning false keeps watching for the full time, even after the last phrase.
    return false;
  });
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_letsLookAtNumbersOnTurtlesAudioName,
                                             TurtleNumber(3), TurtleNumber(4), TurtleNumber(5),
                                             lesson->_whatNumberWillBeNextAudioName}));
  EXPECT_EQ(riverGlowed, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(ScreenLocked()) << "the first hint lets the child act";

  // Before the first mistake the tutorial glows the loose turtles after 5 s; after it, never.
  bool looseGlowed = false;
  // 8 s is longer than the 5 s the tutorial waits before it glows, so a tutorial still running
  // would be seen.
  Listen(8.0f, [this, &looseGlowed] {
    for (const auto& turtle : lesson->_turtles)
      if (OutlineShown(turtle->GameObject())) looseGlowed = true;
    return false;
  });
  EXPECT_FALSE(looseGlowed);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TurtleTest, TheSecondHintCountsAlongTheStripAndWaitsForTheRightTurtle) {
  Show({{"number", "6"}});
  StepSeconds(kTurtlePhraseSeconds + 0.1f);
  FailOnce();
  // Lets the first hint run out, so that its phrases do not mix with those of the second.
  Listen(8.0f);
  FailOnce();
  ASSERT_EQ(lesson->FailureCounter, 2);

  const Turtle& l = *lesson;
  std::vector<std::string> heard;
  bool placedWrong = false;
  bool answered = false;
  // The predicate also plays the child. It checks the strip while the next number is announced,
  // drops a wrong turtle once the screen is free, drops the right one when it is quiet again, and
  // ends on the closing phrase.
  heard = Listen(30.0f, [&, this] {
    if (Speaking() == l._nextNumberInThisOrderIsAudioName) {
      EXPECT_TRUE(lesson->_mathpath->GameObject()->ActiveSelf());
      EXPECT_TRUE(lesson->_mathpath->IsHighlighted(1)) << "the strip is lit from its start";
      EXPECT_TRUE(lesson->_mathpath->IsHighlighted(4));
      // Index 4 is the tile labelled 5, the last river number before the answer 6.
      EXPECT_TRUE(lesson->_mathpath->IsSelected(4)) << "the last river number is marked";
    }
    // The phrase can start while the screen is still locked, so the drop waits for the lock to go;
    // placedWrong keeps it to one drop.
    if (Speaking() == l._nowTryToPlaceCorrectTurtleAudioName && !ScreenLocked() && !placedWrong) {
      EXPECT_TRUE(lesson->_mathpath->IsSelected(5));
      EXPECT_TRUE(OutlineShown(lesson->TurtleWith(6)->GameObject())) << "the right one glows";
      // The mascot's controller has no transition that uses up this trigger, so an earlier one
      // would still be set. Clearing it ties the check below to this wrong drop.
      lesson->_mossel->ResetTrigger("Nonono");
      Drop(TurtleWithout(6));
      placedWrong = true;
      EXPECT_TRUE(lesson->_mossel->GetBool("Nonono")) << "the mascot shakes its head";
      return false;
    }
    // Waiting for silence shows that the hint has not moved on to its closing phrase after the
    // wrong turtle.
    if (placedWrong && !answered && Speaking().empty()) {
      EXPECT_FALSE(ScreenLocked()) << "the hint still waits for the right turtle";
      Drop(lesson->TurtleWith(6));
      answered = true;
      return false;
    }
    // The closing phrase has already been noted when this turns true, so it is the last entry in
    // `heard`.
    return answered && Speaking() == config->NowTryToSolveItYourselfAudioName();
  });
  ASSERT_TRUE(answered);
  // The hint names 6 itself before it asks for the turtle, and the wrong drop adds no phrase.
  EXPECT_EQ(
      heard,
      (std::vector<std::string>{
          l._letsLookAtNumbersOnTurtlesAudioName, l._allNumbersGoInOrderAudioName, TurtleNumber(3),
          TurtleNumber(4), TurtleNumber(5), l._nextNumberInThisOrderIsAudioName, TurtleNumber(6),
          l._nowTryToPlaceCorrectTurtleAudioName, config->NowTryToSolveItYourselfAudioName()}));
  EXPECT_FALSE(OutlineShown(lesson->TurtleWith(6)->GameObject()));
  // The rewind clears and hides the strip and deals anew.
  StepSeconds(4.0f);
  EXPECT_FALSE(lesson->_mathpath->GameObject()->ActiveSelf());
  EXPECT_FALSE(lesson->_mathpath->IsSelected(5));
  EXPECT_TRUE(lesson->_turtleShadow->ActiveSelf());
  // The right turtle was placed during the hint, not as the answer, so after the rewind the place
  // is empty and must be judged as failed.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  EXPECT_TRUE(ExpectNoErrors());
}

// Measured from Show: nothing at 4.9 s, the loose turtles glow at 5.1 s, the place glows by 7.4 s
// and has faded by 10.5 s.
TEST_F(TurtleTest, TheTutorialGlowsTheLooseTurtlesThenThePlace) {
  Show({{"number", "6"}});
  StepSeconds(4.9f);
  EXPECT_FALSE(OutlineShown(lesson->_turtles[0]->GameObject()));
  StepSeconds(0.2f);
  for (const auto& turtle : lesson->_turtles) EXPECT_TRUE(OutlineShown(turtle->GameObject()));
  EXPECT_FALSE(lesson->_shadowGlow->GameObject()->ActiveSelf());
  StepSeconds(2.3f);
  EXPECT_TRUE(lesson->_shadowGlow->GameObject()->ActiveSelf());
  StepSeconds(3.1f);
  // The fade ends at zero alpha, so the glow is judged by its colour here and not by its active
  // switch.
  EXPECT_FLOAT_EQ(lesson->_shadowGlow->Color().a, 0.0f);

  // It explains again 5 s after it began; stopped while the place glows, it hides every outline
  // and the glow.
  StepSeconds(2.3f);
  ASSERT_TRUE(OutlineShown(lesson->_turtles[0]->GameObject())) << "it explains again";
  ASSERT_TRUE(lesson->_shadowGlow->GameObject()->ActiveSelf());
  // Returns true because a tutorial was running and has been stopped.
  EXPECT_TRUE(lesson->StopTutorialCoroutine());
  for (const auto& turtle : lesson->_turtles) EXPECT_FALSE(OutlineShown(turtle->GameObject()));
  // Longer than the tutorial's 5 s, so a new round would show up in the checks below.
  StepSeconds(6.0f);
  EXPECT_FLOAT_EQ(lesson->_shadowGlow->Color().a, 0.0f);
  for (const auto& turtle : lesson->_turtles) EXPECT_FALSE(OutlineShown(turtle->GameObject()));
  EXPECT_TRUE(ExpectNoErrors());
}

// The first mascot lacks Idle_End altogether, so the lesson must not wait at all. The second has
// the state but no way into it, so the lesson gives up after its own limit; the extra 0.2 s is
// slack for the frames around it.
TEST_F(TurtleTest, AMascotWithoutTheAwaitedStateDoesNotStopTheLesson) {
  struct Case {
    const char* name;
    const char* controller;
    float endsWithin;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"no such state", kNumberMascotController, 0.1f, "has no state Idle_End"},
      {"never reached", kTurtleStuckMascot, Turtle::MosselStateWaitLimit + 0.2f,
       "did not reach its state Idle_End"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The controller is taken from another object, so the lesson keeps its own animator and relay
    // and just its states change.
    lesson->_mossel->SetRuntimeAnimatorController(
        Animated(CreateObject(std::string("Other mascot ") + c.name), c.controller, "Other")
            ->RuntimeAnimatorController());
    Show({{"number", "6"}});
    StepSeconds(kTurtlePhraseSeconds + 0.1f);
    Drop(lesson->TurtleWith(6));
    StepSeconds(0.5f);
    TurtleEnd ended;
    lesson->UpdateResult(ended.Callback());
    // Stepping exactly this long makes the case fail if the lesson ends later than it may.
    StepSeconds(c.endsWithin);
    EXPECT_TRUE(ended.Done());
    EXPECT_TRUE(ExpectLog(c.log));
  }
}

TEST_F(TurtleTest, AViewWithoutTurtlesOrPlaceIsLoggedAndStillJudged) {
  // Emptied before Show, while the root is still inactive, so the lesson starts up without these
  // parts.
  lesson->_turtles.clear();
  lesson->_dropPoint = nullptr;
  lesson->_mathpath = nullptr;
  Show({{"number", "6"}});
  EXPECT_TRUE(ExpectLog("No loose turtles"));
  EXPECT_TRUE(ExpectLog("no drop point"));
  // The river does not depend on what was removed, so it still counts up to the answer.
  EXPECT_EQ(TextOf(lesson->_turtlesInRiver[0]), "3");
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  StepSeconds(kTurtlePhraseSeconds + 0.1f);
  // FailOnce would need a turtle to drop; here the empty place itself fails the answer. The second
  // failure starts the locked hint.
  AcceptAndRestart();
  AcceptAndRestart();
  EXPECT_EQ(lesson->FailureCounter, 2);
  // Nothing can carry the answer: the locked hint does not wait for it and rewinds.
  StepSeconds(12.0f);
  EXPECT_TRUE(ExpectLog("No number strip"));
  EXPECT_TRUE(ExpectLog("No loose turtle carries 6"));
  EXPECT_FALSE(ScreenLocked());
  // Both flags must be cleared, or the child would be left with a locked screen.
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

TEST_F(TurtleTest, ATurtleWithoutItsOutlineIsLoggedAndTheHintGoesOn) {
  // Destroyed at once and before Show, so the lesson never sees this outline.
  Platform::Object::DestroyImmediate(
      lesson->_turtlesInRiver[1]->Transform()->Find("Outline")->GameObject());
  Show({{"number", "6"}, {"turtleHighlightDuration", "0.5"}});
  StepSeconds(kTurtlePhraseSeconds + 0.1f);
  FailOnce();
  const auto heard = Listen(4.0f);
  // The phrases are the same as with all outlines: 4 is still named, though its turtle cannot
  // glow.
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_letsLookAtNumbersOnTurtlesAudioName,
                                             TurtleNumber(3), TurtleNumber(4), TurtleNumber(5),
                                             lesson->_whatNumberWillBeNextAudioName}));
  EXPECT_TRUE(ExpectLog("has no \"Outline\" sprite"));
}

// The view template as the content ships it: two river turtles, two loose ones, the mascot with
// its relay.
constexpr const char* kTurtleTemplate = R"({
  "name": "Turtles",
  "components": [{"type": "Velmoor.App.Classroom.MathChooseLastTurtleActivity", "fields": {
    "_dropPoint": {"ref": "Place", "component": "Platform.Transform"},
    "_mossel": {"ref": "Mossel", "component": "Platform.Animator"},
    "_turtles": [{"ref": "Loose0", "component": "Velmoor.Lib.Util.DraggableObject"},
                 {"ref": "Loose1", "component": "Velmoor.Lib.Util.DraggableObject"}],
    "_turtlesInRiver": [{"ref": "River0"}, {"ref": "River1"}],
    "_turtleShadow": {"ref": "Shadow"},
    "_mathpath": {"ref": "Strip", "component": "Velmoor.App.Classroom.Mathpath"},
    "_shadowGlow": {"ref": "Glow", "component": "Platform.SpriteRenderer"},
    "_letsLookAtNumbersOnTurtlesAudioName": "Look",
    "_whatNumberWillBeNextAudioName": "Next",
    "_allNumbersGoInOrderAudioName": "Order",
    "_nextNumberInThisOrderIsAudioName": "NextIs",
    "_nowTryToPlaceCorrectTurtleAudioName": "Place it"}}],
  "children": [
    {"name": "Place", "transform": {"position": [4, 2, 0]}},
    {"name": "Mossel", "components": [{"type": "Platform.Animator"},
      {"type": "Velmoor.App.Classroom.AnimationEventRelay", "fields": {
        "_target": {"ref": "", "component": "Velmoor.App.Classroom.MathChooseLastTurtleActivity"}}}]},
    {"name": "Loose0", "transform": {"position": [-1, -3, 0]},
     "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}],
     "children": [{"name": "Text", "components": [{"type": "Platform.TextMesh"}]},
                  {"name": "Outline", "active": false,
                   "components": [{"type": "Platform.SpriteRenderer"}]}]},
    {"name": "Loose1", "transform": {"position": [1, -3, 0]},
     "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}],
     "children": [{"name": "Text", "components": [{"type": "Platform.TextMesh"}]},
                  {"name": "Outline", "active": false,
                   "components": [{"type": "Platform.SpriteRenderer"}]}]},
    {"name": "River0", "children": [{"name": "Text", "components": [{"type": "Platform.TextMesh"}]}]},
    {"name": "River1", "children": [{"name": "Text", "components": [{"type": "Platform.TextMesh"}]}]},
    {"name": "Shadow", "components": [{"type": "Platform.SpriteRenderer"}]},
    {"name": "Glow", "components": [{"type": "Platform.SpriteRenderer"}]},
    {"name": "Strip", "components": [{"type": "Velmoor.App.Classroom.Mathpath"}]}
  ]
})";

// Two hops over the river and one onto the placed turtle, each landing relayed to the lesson.
constexpr const char* kTurtleTemplateMascot = R"({
  "parameters": [{"name": "idle", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "FailIndex", "type": "Int"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "Hop", "length": 0.3,
             "events": [{"time": 0.1, "function": "Relay", "string": "MosselOnTurtleAnimationCallback"}]}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle_Start", "motion": "Idle", "transitions": [
      {"to": "Idle_Start", "conditions": [{"mode": "If", "parameter": "idle"}]},
      {"to": "Hop_1", "conditions": [{"mode": "If", "parameter": "Jump"}]}]},
    {"name": "Hop_1", "motion": "Hop", "transitions": [{"to": "Hop_2", "exitTime": 1}]},
    {"name": "Hop_2", "motion": "Hop", "transitions": [{"to": "Hop_3", "exitTime": 1}]},
    {"name": "Hop_3", "motion": "Hop", "transitions": [{"to": "Idle_End", "exitTime": 1}]},
    {"name": "Idle_End", "motion": "Idle"}]}]})";

// Here the scene comes from a loaded template instead of being built field by field, so this class
// adds just its two helpers.
class TurtleTemplateTest : public ActivityTest {
 protected:
  static std::string TextOf(const Ref<Platform::GameObject>& object) {
    const auto text = object ? object->GetComponentInChildren<Platform::TextMesh>(true) : nullptr;
    return text ? text->Text() : std::string("-");
  }
  std::vector<std::string> Listen(float limit, const std::function<bool()>& done) {
    std::vector<std::string> heard;
    std::string last;
    // `done` is tested before the phrase is noted, so a phrase that starts on the very frame
    // `done` turns true is left out.
    for (int frame = 0; frame < static_cast<int>(limit * 60.0f) && !done(); ++frame) {
      const std::string now = Speaking();
      if (!now.empty() && now != last) heard.push_back(now);
      last = now;
      Step();
    }
    return heard;
  }
};

TEST_F(TurtleTemplateTest, TheTemplateSetsTheTurtlesAndTheMascotsHopsReachTheLesson) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kTurtleTemplate, "Turtles.prefab.json", "Turtles");
  ASSERT_TRUE(holder);
  // The lesson is tested on a copy, so its references must lead to the copy's own children for the
  // drop and the hops to work.
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<Turtle>();
  ASSERT_TRUE(lesson);
  // The template has no camera field, so the test's camera is set by hand.
  lesson->_camera = camera;
  ASSERT_EQ(lesson->_turtles.size(), 2u);
  ASSERT_EQ(lesson->_turtlesInRiver.size(), 2u);
  EXPECT_EQ(lesson->_turtlesInRiver[1]->Name(), "River1");
  EXPECT_TRUE(lesson->_turtleShadow && lesson->_mathpath && lesson->_shadowGlow);
  // The template leaves the glow and the strip active, so it is the lesson that hides them.
  EXPECT_FALSE(lesson->_shadowGlow->GameObject()->ActiveSelf()) << "hidden at creation";
  EXPECT_FALSE(lesson->_mathpath->GameObject()->ActiveSelf());
  // The phrase names in the template all differ, so a value loaded into the wrong field would
  // show.
  EXPECT_EQ(lesson->_nowTryToPlaceCorrectTurtleAudioName, "Place it");
  EXPECT_EQ(lesson->_allNumbersGoInOrderAudioName, "Order");
  // The template's animator comes without a controller. This one makes three hops, to match two
  // river turtles and the placed one.
  lesson->_mossel->SetRuntimeAnimatorController(
      Animated(CreateObject("Template mascot"), kTurtleTemplateMascot, "Mossel")
          ->RuntimeAnimatorController());
  // Just the numbers get clips here, so they are what Listen can hear.
  for (int n = 0; n <= 9; ++n) Phrase(TurtleNumber(n), kTurtleNumberSeconds);

  lesson->Show(screen, {}, DataWith({{"number", "5"}, {"minNumber", "4"}, {"maxNumber", "6"}}));
  // The river starts as many below the answer as it has turtles: 5 - 2 = 3, then 4.
  EXPECT_EQ(TextOf(lesson->_turtlesInRiver[0]), "3");
  EXPECT_EQ(TextOf(lesson->_turtlesInRiver[1]), "4");
  const auto right = lesson->TurtleWith(5);
  ASSERT_TRUE(right);
  right->CallBeginDrag(Base::DateTime::Now());
  // Released without having moved, and it still goes to the place, which the template puts at (4,
  // 2, 0).
  right->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(right->Transform()->Position(), Vector3{4.0f, 2.0f, 0.0f}));
  ASSERT_EQ(lesson->CheckResult(), ResultType::Completed);
  TurtleEnd ended;
  lesson->UpdateResult(ended.Callback());
  const auto heard = Listen(2.0f, [ended] { return ended.Done(); });
  EXPECT_TRUE(ended.Done());
  // Each landing event went through the relay loaded from the template; a relay with the wrong
  // target would leave this list empty.
  EXPECT_EQ(heard, (std::vector<std::string>{TurtleNumber(3), TurtleNumber(4), TurtleNumber(5)}));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
