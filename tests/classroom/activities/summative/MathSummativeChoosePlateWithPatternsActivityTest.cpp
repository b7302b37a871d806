// The summative patterns lesson: a pattern of the target number shown and hidden in turn, its
// form changing each time; the answer is the number on the plate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Any.h"
#include "classroom/activities/summative/AnimatedMixedNumber.h"
#include "classroom/activities/summative/MathSummativeChoosePlateWithPatternsActivity.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/summative/SummativeDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace summative_patterns_tests {

using Platform::Ref;
using Lesson = MathSummativeChoosePlateWithPatternsActivity;
using Type = MixedNumber::Type;
using ResultType = ClassroomActivityResult::ResultType;

// Checks the patterns lesson through time: which form is up, when it shows and hides, and what
// replaces it once an answer is accepted. MakePatterns builds a pattern of three forms, each with
// its own animator running this two-state controller, and Watch steps the lesson frame by frame
// and notes each change of form or visibility. Both transitions have zero duration, so the state
// name switches without a blend and the noted times follow the triggers closely.
const char* const kPatternFormController = R"({
  "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
  "clips": [{"name": "Still", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Hidden", "motion": "Still", "transitions": [
      {"to": "Shown", "duration": 0, "conditions": [{"mode": "If", "parameter": "Show"}]}]},
    {"name": "Shown", "motion": "Still", "transitions": [
      {"to": "Hidden", "duration": 0, "conditions": [{"mode": "If", "parameter": "Hide"}]}]}]}]})";

// One change seen by Watch; the time is in seconds from the start of that Watch call, not from
// when the lesson was shown.
struct Sighting {
  Type type;
  bool shown;
  float at;
};

class SummativePatternsTest : public SummativeDrumTest {
 protected:
  // The animator goes back through the reference so that the caller can store it in the pattern's
  // field for the same form; number and animator must belong together, since Watch judges
  // visibility by the current form's animator.
  Ref<NumberBase> Form(const Ref<Platform::GameObject>& pattern, const char* name,
                       Ref<Platform::Animator>& animator) {
    auto form = CreateObject(name, pattern->Transform());
    auto number = form->AddComponent<DoubleNumber>();
    number->_text = form->AddComponent<Platform::RichTextWorld>();
    animator = form->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
        nlohmann::json::parse(kPatternFormController), "PatternForm"));
    // Forms start switched off, so one is seen only after the pattern itself turns it on.
    form->SetActive(false);
    return number;
  }
  Ref<Lesson> MakePatterns() {
    return MakeLesson<Lesson>("Patterns lesson", [this](Lesson& l, const Ref<Platform::GameObject>& root) {
      auto patternObject = CreateObject("Pattern", root->Transform());
      auto pattern = patternObject->AddComponent<AnimatedMixedNumber>();
      pattern->_tenFrame = Form(patternObject, "TenFrame", pattern->_tenFrameAnimator);
      pattern->_hands = Form(patternObject, "Hands", pattern->_handsAnimator);
      pattern->_dice = Form(patternObject, "Dice", pattern->_diceAnimator);
      l._pattern = pattern;
      // Joy and Sad are not switched off here; the tests expect both to be off once the lesson is
      // shown.
      l._joy = CreateObject("Joy", root->Transform());
      l._sad = CreateObject("Sad", root->Transform());
    });
  }
  // What the pattern shows, frame by frame, for `seconds`: a line at every change.
  std::vector<Sighting> Watch(float seconds) {
    std::vector<Sighting> seen;
    const float dt = 1.0f / 60.0f;
    for (float t = 0.0f; t < seconds; t += dt) {
      Step(1, dt);
      const auto animator = lesson->_pattern->CurrentAnimator();
      // Shown needs all three: the pattern object active, a current animator, and that animator in
      // its Shown state. A missing animator therefore reads as hidden.
      const bool shown = lesson->_pattern->GameObject()->ActiveInHierarchy() && animator &&
                         animator->GetCurrentAnimatorStateInfo(0).IsName("Shown");
      const Type type = lesson->_pattern->CurrentType();
      // The first frame is stored unconditionally, so any watch longer than zero seconds returns
      // at least one entry, stamped 0.
      if (seen.empty() || seen.back().type != type || seen.back().shown != shown)
        seen.push_back({type, shown, t});
    }
    return seen;
  }

  Ref<Lesson> lesson;
};

TEST_F(SummativePatternsTest, AFreshLessonShowsHandsDiceAndTenFrameTwoSecondsEachWithGaps) {
  lesson = MakePatterns();
  ShowLesson(*lesson, {{"number", "4"}});
  const std::vector<Sighting> seen = Watch(8.0f);
  // Each form shows for 2 s and hides for 0.6 s, so a new one starts every 2.6 s: 0, 2.6, 5.2,
  // 7.8. The type changes when the next form appears, not when the old one hides. Eight seconds is
  // just enough to see Hands come round again.
  const std::vector<Sighting> expected = {
      {Type::Hands, true, 0.0f},     {Type::Hands, false, 2.0f},  {Type::Dice, true, 2.6f},
      {Type::Dice, false, 4.6f},     {Type::TenFrame, true, 5.2f}, {Type::TenFrame, false, 7.2f},
      {Type::Hands, true, 7.8f}};
  // The sizes must match before the loop, which uses one index for both lists.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].type, expected[i].type);
    EXPECT_EQ(seen[i].shown, expected[i].shown);
    // The tolerance is a little over three frames of 1/60 s.
    EXPECT_NEAR(seen[i].at, expected[i].at, 0.06f);
  }
  EXPECT_EQ(lesson->_pattern->CurrentNumber(), 4) << "the target in every form";
}

TEST_F(SummativePatternsTest, ARightAnswerShowsJoyInPlaceOfThePatternBeforeTheMascotEnds) {
  lesson = MakePatterns();
  ShowLesson(*lesson, {{"number", "3"}});
  EXPECT_FALSE(lesson->_joy->ActiveSelf());
  EXPECT_FALSE(lesson->_sad->ActiveSelf());
  DropOnPlate(1);
  bool ended = false;
  // UpdateResult is called directly, not through Accept, so that the scene can be examined between
  // the answer and the end callback.
  lesson->UpdateResult([&] { ended = true; });
  EXPECT_FALSE(ended) << "the mascot's animation runs first";
  EXPECT_TRUE(lesson->_joy->ActiveSelf());
  EXPECT_FALSE(lesson->_sad->ActiveSelf());
  EXPECT_FALSE(lesson->_pattern->GameObject()->ActiveSelf());
  EXPECT_FALSE(lesson->IsPatternCycleRunning());
  // The step limit turns a callback that never comes into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 600 && !ended; ++i) Step();
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_EQ(*lesson->Result().Details->at("3").TryGet<bool>(), true);
}

TEST_F(SummativePatternsTest, AWrongAnswerShowsSadAndTheNextLessonGoesOnWithTheCycle) {
  lesson = MakePatterns();
  ShowLesson(*lesson, {{"number", "5"}});
  // Dice is up from 2.6 s to 4.6 s, so 3 s lands inside its showing and the cycle has already left
  // its first form.
  StepSeconds(3.0f);
  ASSERT_EQ(lesson->ShownType(), Type::Dice);
  DropOnPlate(2);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_EQ(*lesson->Result().Details->at("5").TryGet<bool>(), false);
  EXPECT_TRUE(lesson->_sad->ActiveSelf());
  EXPECT_FALSE(lesson->_joy->ActiveSelf());
  EXPECT_TRUE(lesson->CanBeFailedComplete());
  // Read after the answer, so the later check starts from whichever form was really last and does
  // not assume Dice.
  const Type last = lesson->ShownType();

  // The next lesson of the level on the same scene object.
  lesson->Hide({});
  StepSeconds(1.0f);
  ShowLesson(*lesson, {{"number", "6"}});
  EXPECT_FALSE(lesson->_sad->ActiveSelf());
  EXPECT_TRUE(lesson->_pattern->GameObject()->ActiveSelf());
  // Half a second is shorter than one showing, and the first entry is the form the new lesson
  // opened with. After Dice that would be TenFrame, which shows that the cycle carries on across
  // lessons and does not restart at Hands.
  const std::vector<Sighting> seen = Watch(0.5f);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().type, Lesson::NextType(last));
  EXPECT_TRUE(seen.front().shown);
  EXPECT_EQ(lesson->_pattern->CurrentNumber(), 6);
}

TEST_F(SummativePatternsTest, AMissingPatternIsLoggedAndTheLessonStillPlays) {
  // No setup function is passed, so pattern, joy and sad all stay unset, and Watch, which
  // dereferences the pattern, cannot be used here.
  lesson = MakeLesson<Lesson>("Patterns lesson");
  ShowLesson(*lesson, {{"number", "2"}});
  EXPECT_TRUE(ExpectLog("no pattern"));
  // Longer than the 2.6 s of one showing and its gap, so a cycle with no pattern has time to reach
  // its next turn.
  StepSeconds(3.0f);
  DropOnPlate(2);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

}  // namespace summative_patterns_tests
}  // namespace Velmoor::App::Classroom::Testing
