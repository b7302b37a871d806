// The ten frame for a spoken number, on a scene built like its view template: four frames of ten
// dots (each dot with an "Outline" child) and a selection sprite, the number display, the sounds
// and the bubble point, beside the fixture's gates and mascot.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "classroom/activities/numbers/MathChooseTenFrameVoiceNumberActivity.h"
#include "classroom/activities/numbers/SelectableTenFrame.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/classroom/activities/numbers/NumberGatesFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace voice_number_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathChooseTenFrameVoiceNumberActivity;
using Numbers = std::vector<int>;

// Plays the lesson where a spoken number must be matched to one of four ten frames. ShowLesson
// deals the numbers at once, a tap chooses a frame, and AcceptFrame ends the round and restarts
// the lesson after a wrong answer, which is how the tests reach the first and second hints.
// Scripted random draws fix which slot is right and what the others show. The draws are used up in
// order, so a script must match every draw made up to the moment it is read.
constexpr const char* kDisplay = R"({
  "parameters": [{"name": "Number", "type": "Int"}, {"name": "SetNumber", "type": "Trigger"}],
  "clips": [{"name": "Shown", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Shown", "motion": "Shown"}]}]})";

constexpr const char* kListen = "Classroom_Math_Block1_Choose_TenFrame_VoiceNumber_Mis1";
constexpr const char* kCountTogether = "Classroom_Math_Block1_Choose_TenFrame_VoiceNumber_Mis2";
constexpr const char* kTryYourself = "classroom_nowTryToSolveItYourself";
constexpr const char* kTask = "VoiceNumberTask";

class VoiceNumberTest : public NumberGatesTest {
 protected:
  void SetUp() override {
    NumberGatesTest::SetUp();
    auto root = CreateObject("Voice number lesson");
    // Inactive until all fields are set, so the lesson never wakes up with frames or sounds still
    // to come.
    root->SetActive(false);
    lesson = root->AddComponent<Lesson>();
    lesson->_camera = camera;
    // The fixture's gates and mascot serve this lesson.
    lesson->_gates = gates->_gates;
    lesson->_mossel = gates->_mossel;
    lesson->TaskExplanationPhrase = kTask;
    for (int i = 0; i < Lesson::_tenFramesCount; ++i) lesson->_tenFrames.push_back(Frame(i, root));
    auto display = CreateObject("Numbers", root->Transform());
    lesson->_numbers = display->AddComponent<Platform::Animator>();
    lesson->_numbers->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(nlohmann::json::parse(kDisplay), "Numbers"));
    lesson->_tenFrameTapSound = ClipSound("TenFrameTap");
    lesson->_numberSound = ClipSound("NumberShown");
    lesson->_bubblePosition = CreateObject("BubblePoint", root->Transform())->Transform();
    root->SetActive(true);

    // The bubble belongs to the level's screen and not to the lesson's root. It starts hidden, so
    // a visible bubble is always the lesson's doing.
    auto bubble = CreateObject("Bubble", screenView->Transform());
    bubble->SetActive(false);
    screenView->_bubble = bubble->AddComponent<ClassroomLevelBubbleInformer>();
    screenView->_bubble->_text =
        CreateObject("Text", bubble->Transform())->AddComponent<Platform::RichTextUI>();

    Phrase(kTask, 1.0f);
    Phrase(kListen, 1.0f);
    Phrase(kCountTogether, 1.0f);
    Phrase(kTryYourself, 1.0f);
    // These lengths set the rhythm of the hints: with half a second per number, the bubble checks
    // below can tell when a number has been said.
    for (int n = 1; n <= 10; ++n) Phrase("classroom_number_" + std::to_string(n), 0.5f);
  }

  // Builds one frame with its selection sprite hidden and each outline off, the state before any
  // tap or count. The frames stand 5 units apart. The child name "Outline" matters, since
  // OutlinesShown looks it up by name.
  Ref<SelectableTenFrame> Frame(int index, const Ref<Platform::GameObject>& root) {
    auto object = CreateObject("TenFrame" + std::to_string(index), root->Transform());
    object->Transform()->SetPosition({static_cast<float>(index) * 5.0f, 0.0f, 0.0f});
    auto frame = object->AddComponent<SelectableTenFrame>();
    frame->_tenFrame =
        CreateObject("Frame", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    auto selected = CreateObject("Selected", object->Transform());
    frame->_selectedTenFrame = selected->AddComponent<Platform::SpriteRenderer>();
    selected->SetActive(false);
    for (int i = 0; i < 10; ++i) {
      auto dot = CreateObject("Crystal" + std::to_string(i), object->Transform());
      CreateObject("Outline", dot->Transform())->SetActive(false);
      frame->_crystals.push_back(dot->AddComponent<Platform::SpriteRenderer>());
    }
    return frame;
  }

  // No time passes here. The deal can be read as soon as this returns, and the tests count their
  // seconds from this call.
  void ShowLesson(int number, int maxNumber) {
    lesson->Show(
        screen, {},
        DataWith({{"number", std::to_string(number)}, {"maxNumber", std::to_string(maxNumber)}}));
  }
  // The numbers in slot order. Every slot is read, so the test with an emptied slot looks at the
  // frames one by one instead.
  Numbers Dealt() const {
    Numbers numbers;
    for (const auto& frame : lesson->_tenFrames) numbers.push_back(frame->CurrentNumber());
    return numbers;
  }
  // The first slot that shows the lesson's number, or -1 when no frame does, as with a number too
  // large for the dots.
  int RightSlot() const {
    for (int i = 0; i < Lesson::_tenFramesCount; ++i) {
      if (Dealt()[static_cast<std::size_t>(i)] == lesson->CurrentNumber()) return i;
    }
    return -1;
  }
  // Slot 0 unless that is the right one, then slot 1.
  int WrongSlot() const { return RightSlot() == 0 ? 1 : 0; }
  // Calls the click handler directly, so neither the camera nor the pointer plays a part in these
  // taps.
  void TapFrame(int index) {
    lesson->_tenFrames[static_cast<std::size_t>(index)]->ButtonClickHandler();
  }
  bool Selected(int index) const {
    return lesson->_tenFrames[static_cast<std::size_t>(index)]
        ->SelectedTenFrame()
        ->GameObject()
        ->ActiveSelf();
  }
  std::vector<bool> Selections() const {
    std::vector<bool> shown;
    for (int i = 0; i < Lesson::_tenFramesCount; ++i) shown.push_back(Selected(i));
    return shown;
  }
  int OutlinesShown(int frame) const {
    int shown = 0;
    for (const auto& dot : lesson->_tenFrames[static_cast<std::size_t>(frame)]->Crystals()) {
      if (dot->Transform()->Find("Outline")->GameObject()->ActiveSelf()) ++shown;
    }
    return shown;
  }
  // A dot counts as shown when its renderer is enabled. The outlines do not matter here.
  int DotsShown(int frame) const {
    const auto& dots = lesson->_tenFrames[static_cast<std::size_t>(frame)]->Crystals();
    return static_cast<int>(
        std::count_if(dots.begin(), dots.end(), [](const auto& dot) { return dot->Enabled(); }));
  }
  // Counts sources that are still playing the clip, so a sound that has ended is no longer seen.
  // Compare counts close together in time.
  static int PlayingCount(const std::string& clipName) {
    int count = 0;
    for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>()) {
      if (source->Clip() && source->Clip()->Name() == clipName && source->IsPlaying()) ++count;
    }
    return count;
  }
  bool BubbleShown() const { return screenView->_bubble->GameObject()->ActiveSelf(); }
  std::string BubbleText() const { return screenView->_bubble->_text->Text(); }
  // Accepts the frame at index; a wrong answer restarts the lesson as the level runner does.
  void AcceptFrame(int index) {
    TapFrame(index);
    // Read before the answer is accepted, while the tapped frame is still the selected one.
    const bool right = lesson->CheckResult() == ResultType::Completed;
    bool ended = false;
    lesson->UpdateResult([&] { ended = true; });
    StepSeconds(kMascotSeconds + 0.3f);
    // A failed assertion leaves only this helper, and the calling test goes on. That is why the
    // tests check FailureCounter after a wrong answer.
    ASSERT_TRUE(ended);
    if (!right) lesson->ResetState(ResultType::Passed);
  }
  // Steps until that phrase speaks (at most `seconds`); false when it never did.
  bool StepUntilSpeaking(const std::string& phrase, float seconds = 5.0f) {
    // Looks before it steps, so a phrase that is already speaking is found without any time
    // passing.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      if (Speaking() == phrase) return true;
      Step();
    }
    return Speaking() == phrase;
  }

  Ref<Lesson> lesson;
};

TEST_F(VoiceNumberTest, DealsTheSpokenNumberOnOneFrameAndDrawsTheOthers) {
  struct Case {
    int number;
    int maxNumber;
    // In the second case, 3 of 3, the first 3 picks slot 3. The next 3 is the number itself and is
    // rejected, 1 and 1 are taken, the third 1 is rejected and 2 fills the last frame: 1, 1, 2, 3.
    std::vector<int> draws;  // the right slot, then the draws of the wrong frames
    Numbers dealt;
  };
  const std::vector<Case> cases = {
      // A repeat is taken once when maxNumber is 3.
      {2, 3, {1, 1, 3, 1}, {1, 2, 3, 1}},
      // The number itself and a third use are drawn again.
      {3, 3, {3, 3, 1, 1, 1, 2}, {1, 1, 2, 3}},
      // Above 3 every repeat is drawn again.
      {2, 5, {0, 2, 1, 1, 3, 3, 5}, {2, 1, 3, 5}},
      {7, 10, {2, 10, 10, 7, 4, 1}, {10, 4, 7, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.number << " of " << c.maxNumber);
    // Draws left over from one case would otherwise decide the deal of the next.
    Platform::Random::ClearScript();
    for (int value : c.draws) Platform::Random::Script({value});
    ShowLesson(c.number, c.maxNumber);
    EXPECT_EQ(Dealt(), c.dealt);
    for (int i = 0; i < Lesson::_tenFramesCount; ++i) {
      EXPECT_EQ(DotsShown(i), c.dealt[static_cast<std::size_t>(i)]) << "frame " << i;
      EXPECT_FALSE(Selected(i));
    }
    // A new deal clears the choice, and -1 stands for no frame tapped.
    EXPECT_EQ(lesson->SelectedNumber(), -1);
    EXPECT_FALSE(lesson->_numbers->GameObject()->ActiveSelf());
    EXPECT_TRUE(ExpectNoErrors());
  }
}

TEST_F(VoiceNumberTest, WithMaxNumberThreeAndTwoTheWrongFramesShowOneAndThreeOneOfThemTwice) {
  // Real draws from many seeds check the rule itself, where the scripted cases check single
  // sequences.
  for (int seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    Platform::Random::InitState(seed);
    ShowLesson(2, 3);
    Numbers wrong;
    for (int value : Dealt()) {
      if (value != 2) wrong.push_back(value);
    }
    // With the 2 taken, only 1 and 3 remain for three frames. One of them has to appear twice, and
    // never three times.
    ASSERT_EQ(wrong.size(), 3u);
    const auto ones = std::count(wrong.begin(), wrong.end(), 1);
    const auto threes = std::count(wrong.begin(), wrong.end(), 3);
    EXPECT_EQ(ones + threes, 3);
    EXPECT_TRUE((ones == 2 && threes == 1) || (ones == 1 && threes == 2));
  }
}

TEST_F(VoiceNumberTest, WithMaxNumberFourOrMoreTheFourNumbersDiffer) {
  for (int maxNumber : {4, 6, 10}) {
    for (int seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(::testing::Message() << "max " << maxNumber << " seed " << seed);
      Platform::Random::InitState(seed);
      // At a maximum of 4 the three wrong frames must use up 1, 2 and 4, the tightest deal that
      // needs no repeat.
      ShowLesson(3, maxNumber);
      Numbers dealt = Dealt();
      std::sort(dealt.begin(), dealt.end());
      // In sorted order equal numbers would be neighbours, so finding no such pair means that all
      // four differ.
      EXPECT_EQ(std::adjacent_find(dealt.begin(), dealt.end()), dealt.end());
      EXPECT_EQ(std::count(dealt.begin(), dealt.end(), 3), 1);
      EXPECT_TRUE(
          std::all_of(dealt.begin(), dealt.end(), [&](int v) { return v >= 1 && v <= maxNumber; }));
    }
  }
}

TEST_F(VoiceNumberTest, ParametersThatLeaveNoWrongNumberAreLoggedAndStillDeal) {
  struct Case {
    int number;
    int maxNumber;
    Numbers wrong;  // the wrong frames' numbers, sorted
    std::vector<const char*> logged;
  };
  // For 2 of 2 only 1 is left, so it is repeated on all three frames. For 1 of 1 nothing is left
  // and the frames show 0. For 0 of 0 a 0 would be the right answer, so they show 1. A maximum of
  // 14 is cut to the ten dots.
  const std::vector<Case> cases = {
      {2,
       2,
       {1, 1, 1},
       {"maxNumber 2 is below 3: the wrong frames cannot be dealt by the rule.",
        "No unused wrong number from 1 to 2 for 2; 1 is repeated."}},
      {1,
       1,
       {0, 0, 0},
       {"maxNumber 1 is below 3: the wrong frames cannot be dealt by the rule.",
        "No wrong number from 1 to 1 for 1; the frame shows 0."}},
      {0,
       0,
       {1, 1, 1},
       {"maxNumber 0 is below 3: the wrong frames cannot be dealt by the rule.",
        "No wrong number from 1 to 0 for 0; the frame shows 1."}},
      {2, 14, {}, {"maxNumber 14 is above the dots of a ten frame; the frame's dots are used."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.number << " of " << c.maxNumber);
    ClearLog();
    ShowLesson(c.number, c.maxNumber);
    Numbers wrong;
    for (int value : Dealt()) {
      if (value != c.number) wrong.push_back(value);
    }
    std::sort(wrong.begin(), wrong.end());
    ASSERT_EQ(wrong.size(), 3u);
    // An empty list marks a case whose wrong numbers are drawn freely. Only their count and range
    // are checked there.
    if (!c.wrong.empty()) {
      EXPECT_EQ(wrong, c.wrong);
    }
    EXPECT_TRUE(std::all_of(wrong.begin(), wrong.end(), [](int v) { return v >= 0 && v <= 10; }));
    for (const char* line : c.logged) EXPECT_TRUE(ExpectLog(line)) << line;
  }
}

TEST_F(VoiceNumberTest, ANumberAboveTheDotsIsLoggedAndTheLessonGoesOn) {
  // Makes slot 0 the right one, so the number that does not fit is given to a known frame.
  Platform::Random::Script({0});
  ShowLesson(12, 3);
  EXPECT_TRUE(ExpectLog("The number 12 does not fit ten frame 0 of 10 dots."));
  // The frame refuses 12 on its ten dots and stays undealt at -1, so tapping it is a wrong answer.
  EXPECT_EQ(lesson->_tenFrames[0]->CurrentNumber(), -1);
  AcceptFrame(0);
  EXPECT_EQ(lesson->FailureCounter, 1);
  StepSeconds(5.0f);
  AcceptFrame(1);
  // Long enough for the whole second hint, which must come to its end without a frame to count.
  StepSeconds(20.0f);  // the second hint finds no frame to count
  EXPECT_TRUE(ExpectLog("No ten frame shows the number to count."));
  EXPECT_EQ(lesson->FailureCounter, 2);
}

TEST_F(VoiceNumberTest, AViewWithoutAFrameOrItsExtrasStillPlays) {
  lesson->_tenFrames[3] = {};
  lesson->_numbers = {};
  lesson->_tenFrameTapSound = {};
  lesson->_numberSound = {};
  lesson->_bubblePosition = {};
  // Slot 3 is drawn but has no frame, so the number 2 moves to frame 0. The draws 1 and 3 then
  // fill the two frames that are left.
  Platform::Random::Script({3, 1, 3});  // the right slot is the missing frame's
  ShowLesson(2, 5);
  EXPECT_TRUE(ExpectLog("Ten frame 3 is missing."));
  EXPECT_EQ(lesson->_tenFrames[0]->CurrentNumber(), 2);
  EXPECT_EQ(lesson->_tenFrames[1]->CurrentNumber(), 1);
  EXPECT_EQ(lesson->_tenFrames[2]->CurrentNumber(), 3);
  // The same deal again for the restart inside AcceptFrame, so that frame 1 shows the wrong number
  // 1 next time too.
  Platform::Random::Script({3, 1, 3});
  AcceptFrame(1);
  ASSERT_EQ(lesson->FailureCounter, 1);
  StepSeconds(4.0f);
  Platform::Random::Script({1, 3, 1, 3});  // the mascot's thinking, then the deal
  AcceptFrame(1);
  ASSERT_EQ(lesson->FailureCounter, 2);
  StepSeconds(12.0f);  // the second hint, without a bubble
  EXPECT_TRUE(ExpectLog("The number bubble has no point, camera or screen."));
  // The hint must end even though it cannot show its bubble, or the lesson would stay locked in
  // the explanation.
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  int right = 0;
  // Searches only the three frames that exist. The assertion after the loop catches the case where
  // none of them shows 2.
  while (right < 3 && lesson->_tenFrames[static_cast<std::size_t>(right)]->CurrentNumber() != 2) {
    ++right;
  }
  ASSERT_LT(right, 3);
  TapFrame(right);
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  StepSeconds(kMascotSeconds + 0.3f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

TEST_F(VoiceNumberTest, ATapChoosesTheFrameAndTappingItAgainChangesNothing) {
  // Slot 2 gets the number 2, and the draws 1, 3 and 4 fill slots 0, 1 and 3 in order.
  Platform::Random::Script({2, 1, 3, 4});
  ShowLesson(2, 5);
  ASSERT_EQ(Dealt(), (Numbers{1, 3, 2, 4}));
  TapFrame(1);
  EXPECT_EQ(lesson->SelectedNumber(), 3);
  EXPECT_EQ(lesson->SelectedSelectableTenFrame(), lesson->_tenFrames[1]);
  EXPECT_EQ(Selections(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(PlayingCount("TenFrameTap"), 1);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);

  // A frame passes between the taps, so the second one is a separate tap and not a repeat within
  // the same frame.
  Step();
  TapFrame(1);
  // Tapping the chosen frame again neither plays the sound nor clears the choice.
  EXPECT_EQ(PlayingCount("TenFrameTap"), 1);
  EXPECT_EQ(Selections(), (std::vector<bool>{false, true, false, false}));

  TapFrame(2);
  EXPECT_EQ(lesson->SelectedNumber(), 2);
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, true, false}));
  // The first tap's sound is still playing beside the second.
  EXPECT_EQ(PlayingCount("TenFrameTap"), 2);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(VoiceNumberTest, ARightAnswerShowsTheTappedNumberOnTheDisplay) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    ShowLesson(4, 6);
    const int slot = right ? RightSlot() : WrongSlot();
    const int tapped = Dealt()[static_cast<std::size_t>(slot)];
    TapFrame(slot);
    // Taken before the answer because the sound of the earlier round may still be playing. Only
    // the difference belongs to this answer.
    const int playing = PlayingCount("NumberShown");
    bool ended = false;
    lesson->UpdateResult([&] { ended = true; });
    EXPECT_EQ(lesson->Result().Result, right ? ResultType::Completed : ResultType::Failed);
    EXPECT_EQ(lesson->_numbers->GameObject()->ActiveSelf(), right);
    EXPECT_EQ(PlayingCount("NumberShown") - playing, right ? 1 : 0);
    if (right) {
      EXPECT_EQ(lesson->_numbers->GetInteger("Number"), tapped);
      // The display's controller has no transition that would use up the trigger, so it can still
      // be read as set.
      EXPECT_TRUE(lesson->_numbers->GetBool("SetNumber"));
    }
    StepSeconds(kMascotSeconds + 0.3f);
    EXPECT_TRUE(ended);
  }
}

TEST_F(VoiceNumberTest, TheFirstMistakeRepeatsTheNumberInABubbleAndTheBlinkComesBack) {
  // Slot 1 is right and the frames show 1, 2, 3, 4, which makes slot 0 a wrong answer.
  Platform::Random::Script({1, 1, 3, 4});
  ShowLesson(2, 5);
  StepSeconds(1.5f);  // the task explanation
  AcceptFrame(0);
  ASSERT_EQ(lesson->FailureCounter, 1);
  ASSERT_TRUE(StepUntilSpeaking(kListen, 1.0f));
  EXPECT_FALSE(BubbleShown());
  // The listening phrase lasts one second, so after one and a half the number itself is being
  // spoken with the bubble up.
  StepSeconds(1.5f);
  EXPECT_TRUE(BubbleShown());
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, false, false}));  // no blink meanwhile
  EXPECT_EQ(BubbleText(), "2");
  EXPECT_EQ(Speaking(), "classroom_number_2");
  // The number is spoken for half a second, and the bubble goes away with it.
  StepSeconds(0.6f);
  EXPECT_FALSE(BubbleShown());
  // Frames blink again once the hint is over.
  StepSeconds(0.2f);
  EXPECT_EQ(Selections(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(VoiceNumberTest, TheSecondMistakeCountsTheDotsOfTheRightFrameAndKeepsTheFrames) {
  // Slot 2 gets the 3. Of the other draws 1 is taken, 3 is rejected as the number itself, and 4
  // and 5 follow: 1, 4, 3, 5.
  Platform::Random::Script({2, 1, 3, 4, 5});
  ShowLesson(3, 5);
  ASSERT_EQ(Dealt(), (Numbers{1, 4, 3, 5}));
  Platform::Random::Script({1, 1, 2, 4});  // the restart's deal
  AcceptFrame(0);
  ASSERT_EQ(Dealt(), (Numbers{1, 3, 2, 4}));
  Platform::Random::Script({1, 3, 1, 2, 4});  // the mascot's thinking, then the deal
  StepSeconds(4.0f);                          // the first hint
  AcceptFrame(0);
  ASSERT_EQ(lesson->FailureCounter, 2);
  // Kept to show at the end that the hint did not deal again. The right frame is now slot 3, and
  // the outline checks below rely on that.
  const Numbers dealt = Dealt();
  ASSERT_EQ(dealt, (Numbers{1, 2, 4, 3}));

  ASSERT_TRUE(StepUntilSpeaking(kListen, 1.0f));
  ASSERT_TRUE(StepUntilSpeaking("classroom_number_3"));
  EXPECT_TRUE(BubbleShown());
  ASSERT_TRUE(StepUntilSpeaking(kCountTogether));
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(StepUntilSpeaking("classroom_number_" + std::to_string(n))) << n;
    // The outline comes on together with its number, so n outlines are already there when n starts
    // to speak.
    EXPECT_EQ(OutlinesShown(3), n);
  }
  // The wrong frames are not counted at all.
  EXPECT_EQ(OutlinesShown(0) + OutlinesShown(1) + OutlinesShown(2), 0);
  ASSERT_TRUE(StepUntilSpeaking(kTryYourself));
  EXPECT_FALSE(BubbleShown());
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(lesson->SelectedNumber(), -1);  // marked, not chosen
  // The closing phrase takes 1 second and the rest reaches into the rewind, where the outlines go
  // out one after another. Some are already off here, and a second later all are.
  StepSeconds(1.0f + 0.4f + 0.45f);
  EXPECT_LT(OutlinesShown(3), 3);
  StepSeconds(1.0f);
  EXPECT_EQ(OutlinesShown(3), 0);
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(Dealt(), dealt);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(VoiceNumberTest, TheTutorialBlinksTheFramesUntilTheFirstTapThenPointsAtAccept) {
  Platform::Random::Script({0, 1, 3, 4});
  ShowLesson(2, 5);
  const std::vector<bool> none{false, false, false, false};
  const std::vector<bool> all{true, true, true, true};
  // The task phrase lasts 1 second, so at 0.9 it is still speaking and nothing may blink.
  StepSeconds(0.9f);
  EXPECT_EQ(Selections(), none);  // the explanation first
  StepSeconds(0.2f);
  EXPECT_EQ(Selections(), all);
  StepSeconds(2.5f);  // glow, then fade out
  EXPECT_EQ(Selections(), none);
  // This is 0.9 + 0.2 + 2.5 + 4.5 = 8.1 seconds after the deal. The first blink began at about 1
  // second and the next is due at about 8.
  StepSeconds(4.5f);  // every 7 s
  EXPECT_EQ(Selections(), all);
  StepSeconds(1.0f);
  // The tap comes in the middle of a blink, the hard case: three frames must drop their glow while
  // the fourth keeps its mark.
  TapFrame(2);
  Step(2);
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, true, false}));
  // The blink fades the same sprite that marks the choice. A tap must bring it back to full
  // strength, or the chosen frame would stay half faded.
  EXPECT_EQ(lesson->_tenFrames[2]->SelectedTenFrame()->Color().a, 1.0f);
  StepSeconds(7.5f);
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, true, false}));  // no blink after it
  EXPECT_FALSE(NextHandShown());
  StepSeconds(3.0f);  // 0.3 s, then the accept-button hand after 10 s without taps
  EXPECT_TRUE(NextHandShown());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(VoiceNumberTest, AcceptingDuringTheBlinkLeavesOnlyTheChosenFrameMarked) {
  Platform::Random::Script({0, 1, 3, 4});
  ShowLesson(2, 5);
  // Two seconds in, the first blink is under way and all four selection sprites are on.
  StepSeconds(2.0f);
  ASSERT_EQ(Selections(), (std::vector<bool>{true, true, true, true}));
  lesson->UpdateResult({});  // nothing chosen: the tutorial stops with its blink
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, false, false}));
  // Gives a blink that was only paused time to come back.
  StepSeconds(3.0f);
  EXPECT_EQ(Selections(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(VoiceNumberTest, AClonedViewKeepsItsFramesDisplayAndPhrases) {
  // Values unlike the defaults, so a clone that lost them could not pass by chance.
  lesson->_letsListenWhantNumberAudioName = "Listen";
  lesson->_letsCountThemTogetherAudioName = "Together";
  const auto original = lesson->GameObject();
  original->SetActive(false);
  const auto clone = Platform::Object::Instantiate(original);
  const auto copy = clone->GetComponent<Lesson>();
  ASSERT_TRUE(copy);
  // Tells whether a part hangs under the clone's own root. An empty part counts as outside, so a
  // lost reference fails too.
  const auto inClone = [&](const Ref<Platform::Transform>& part) {
    return part && part->Root() == clone->Transform();
  };
  ASSERT_EQ(copy->_tenFrames.size(), 4u);
  for (const auto& frame : copy->_tenFrames) {
    ASSERT_TRUE(frame);
    EXPECT_TRUE(inClone(frame->Transform()));
    EXPECT_TRUE(inClone(frame->SelectedTenFrame()->Transform()));
    EXPECT_TRUE(inClone(frame->_tenFrame->Transform()));
    // The lists of dots must point at the clone's dots as well, or counting on a copy would light
    // the original's frames.
    ASSERT_EQ(frame->Crystals().size(), 10u);
    for (const auto& dot : frame->Crystals()) EXPECT_TRUE(inClone(dot->Transform()));
  }
  EXPECT_TRUE(inClone(copy->_numbers->Transform()));
  EXPECT_TRUE(inClone(copy->_bubblePosition));
  // Sounds are assets and not scene parts, so both lessons share the same ones.
  EXPECT_EQ(copy->_tenFrameTapSound, lesson->_tenFrameTapSound);
  EXPECT_EQ(copy->_numberSound, lesson->_numberSound);
  EXPECT_EQ(copy->_letsListenWhantNumberAudioName, "Listen");
  EXPECT_EQ(copy->_letsCountThemTogetherAudioName, "Together");
  // The gates come from the fixture and lie outside the cloned root, so the copy goes on pointing
  // at the same object.
  EXPECT_EQ(copy->_gates, lesson->_gates);
}

}  // namespace voice_number_tests
}  // namespace Velmoor::App::Classroom::Testing
