// The chameleon's subtraction on a scene built like its view template: five flies in a ten frame
// with a highlight layer and a tap area each, the chameleon's animator, the drum, the equation.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/MathChooseNumberLeftAfterSubtractionWithCounterActivity.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/CountingLessonFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace chameleon_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Chameleon = MathChooseNumberLeftAfterSubtractionWithCounterActivity;

// Checks a lesson in which a chameleon eats flies until the given number is left and the child
// turns a drum to that number. The fixture builds the scene in code, with five flies, a tap area
// for each and a small animator controller, and activates it last. Showing the lesson or resetting
// it starts the meal, which runs over many frames, so most tests wait for IsMealRunning to turn
// false before acting. After a mistake FailureCounter picks the hint, and the hints open the tap
// areas one at a time so that the flies are counted in order.
constexpr int kFlies = 5;
constexpr const char* kFirst1 = "chameleon_mis1";
constexpr const char* kFirst2 = "chameleon_mis1_2";
constexpr const char* kSecond1 = "chameleon_mis2";
constexpr const char* kSecond2 = "chameleon_mis2_2";
constexpr const char* kTryYourself = "classroom_nowTryToSolveItYourself";

// Each catch lasts half a second and goes back to Idle; "FinalAnimation" leads nowhere, so the
// test sees it set.
constexpr const char* kChameleon = R"({
  "parameters": [{"name": "Tap", "type": "Trigger"}, {"name": "SetNumber", "type": "Trigger"},
                 {"name": "FinalAnimation", "type": "Trigger"}, {"name": "FlyNumber", "type": "Int"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Catch", "length": 0.5},
            {"name": "Tap", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Catch", "conditions": [{"mode": "If", "parameter": "SetNumber"}]},
      {"to": "Tapped", "conditions": [{"mode": "If", "parameter": "Tap"}]}]},
    {"name": "Catch", "tag": "Catch", "motion": "Catch", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Tapped", "motion": "Tap", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// No state carries the "Catch" tag.
constexpr const char* kNoCatch = R"({
  "parameters": [{"name": "Tap", "type": "Trigger"}, {"name": "SetNumber", "type": "Trigger"},
                 {"name": "FinalAnimation", "type": "Trigger"}, {"name": "FlyNumber", "type": "Int"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// The index is the number itself: SetUp fills the lesson's sounds from 0 to 10 in this order, so
// the sound at 3 is the one for three.
std::string Spoken(int i) { return "chameleon_number_" + std::to_string(i); }

class ChameleonTest : public CountingLessonTest {
 protected:
  void SetUp() override {
    CountingLessonTest::SetUp();
    auto root = CreateObject("Chameleon lesson");
    // The object stays inactive while its fields are filled. SetUp activates it at the end, when
    // the references the lesson needs are in place.
    root->SetActive(false);
    lesson = root->AddComponent<Chameleon>();
    lesson->_camera = camera;
    lesson->_gates = Gates(root->Transform());
    lesson->_mossel = Mascot(root->Transform());
    lesson->_helpHand = HelpHandTemplate(root->Transform());
    // Two hands are kept apart by name: "MovingHand" belongs to the tutorial, the other one points
    // at flies in the second hint.
    lesson->_movingHelpHand = HelpHandTemplate(root->Transform(), "MovingHand");
    drum = MakeDrum(root->Transform(), {0.0f, -3.0f, 0.0f});
    lesson->_numberTemplate = drum.tile;
    lesson->_numbersLayout = drum.layout;
    lesson->_numbersScroll = drum.scroll;
    lesson->_flies = MakeTenFrame(root->Transform(), "Flies", kFlies, 2.0f);
    lesson->_highlightFlies = MakeTenFrame(root->Transform(), "HighlightFlies", kFlies, 2.0f);
    for (int i = 0; i < kFlies; ++i) {
      auto fly = CreateObject("Fly " + std::to_string(i + 1), root->Transform());
      fly->Transform()->SetPosition(FlyAt(i + 1));
      auto collider = fly->AddComponent<Platform::BoxCollider2D>();
      collider->SetSize({0.9f, 0.9f});
      // All flies call the same handler without an argument, so the tap itself does not say which
      // fly was hit. What decides is which collider is enabled at that moment.
      fly->AddComponent<Button2D>()->_onButtonClick.AddPersistentCall(
          lesson, "FlyTapHandler", Platform::PersistentListenerMode::Void);
      // The order matters: the collider at index 0 belongs to fly 1, which TapAreas and Only rely
      // on.
      lesson->_flyColliders.push_back(collider);
    }
    auto chameleon = CreateObject("Chameleon", root->Transform());
    lesson->_chameleon = chameleon->AddComponent<Platform::Animator>();
    lesson->_chameleon->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(nlohmann::json::parse(kChameleon), "Chameleon"));
    for (const char* name : {"Eat1", "Eat2"}) lesson->_chameleonEatSounds.push_back(Sound(name));
    lesson->_chameleonTapSound = Sound("ChameleonTap");
    lesson->_subtraction = CreateWith<Platform::RichTextWorld>("Subtraction", root->Transform());
    lesson->_subtractionMaterial = Platform::Material::Create(Ref<Platform::Shader>{});
    lesson->_gatesHighlight = CreateObject("GatesHighlight", root->Transform());
    lesson->_gatesHighlight->SetActive(false);
    auto sounds = Platform::ScriptableObject::CreateInstance<NumberSounds>();
    // Zero is included, so there are eleven entries and no offset between a number and its index.
    for (int i = 0; i <= 10; ++i) sounds->_sounds.push_back(Spoken(i));
    lesson->_numberSounds = sounds;
    lesson->_firstFailExplanationPhrase1 = kFirst1;
    lesson->_firstFailExplanationPhrase2 = kFirst2;
    lesson->_secondFailExplanationPhrase1 = kSecond1;
    lesson->_secondFailExplanationPhrase2 = kSecond2;
    Phrases({kFirst1, kFirst2, kSecond1, kSecond2});
    for (int i = 0; i <= 10; ++i) Phrase(Spoken(i), kPhraseSeconds);
    lesson->WelcomingPhrase = "chameleon_hello";
    lesson->TaskExplanationPhrase = "chameleon_task";
    Phrases({lesson->WelcomingPhrase, lesson->TaskExplanationPhrase});
    root->SetActive(true);
  }

  // Fly 1 stands at x = 1.2 - 3.6 = -2.4, fly 3 at 0 and fly 5 at 2.4. The spacing of 1.2 is wider
  // than the 0.9 tap areas, so a tap on one fly cannot hit its neighbour.
  static Vector3 FlyAt(int fly) { return {static_cast<float>(fly) * 1.2f - 3.6f, 2.0f, 0.0f}; }
  // The clip carries the given name because Playing recognises a sound by its clip's name.
  static Ref<Quarn::Sound::AudioClipSound> Sound(const std::string& name) {
    auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
    sound->SetName(name);
    sound->Data.Clip = Platform::AudioClip::Create(name, 200, 1, 1000);
    return sound;
  }
  // Looks through the audio sources found in the scene, so a test need not know which one plays
  // the sound.
  static bool Playing(const std::string& clip) {
    for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>())
      if (source->Clip() && source->Clip()->Name() == clip && source->IsPlaying()) return true;
    return false;
  }
  void Show(int number, int max = 5) {
    lesson->Show(
        screen, {},
        DataWith({{"number", std::to_string(number)}, {"maxNumber", std::to_string(max)}}));
  }
  // Most answers and hints are tested after the meal, so it is given up to 10 s to end. A meal
  // that hangs fails here, before the test's own checks.
  void ShowAndWaitForTheMeal(int number, int max = 5) {
    Show(number, max);
    ASSERT_TRUE(RunUntil([&] { return !lesson->IsMealRunning(); }, 10.0f));
  }
  const std::vector<Ref<LightableTextNumber>>& Tiles() const { return lesson->Numbers(); }
  // Phrases are stopped first so that none of them delays the result. The return value tells
  // whether the lesson called back within 10 s, for a right answer or a wrong one.
  bool Accept() {
    bool done = false;
    ClassroomActivityBase::StopPlayingAllPhrases();
    lesson->UpdateResult([&done] { done = true; });
    RunUntil([&] { return done; }, 10.0f);
    return done;
  }
  // Accepting moves the failure counter, and the reset then starts the matching hint. The spoken
  // list is cleared between the two, so it holds just what is said from the hint on.
  void FailOnce() {
    ASSERT_TRUE(Accept());
    spoken.clear();
    lesson->ResetState(ResultType::Passed);
  }
  int Flies() const { return lesson->_flies->CurrentNumber(); }
  int Highlighted() const { return lesson->_highlightFlies->CurrentNumber(); }
  bool HighlightShown() const { return lesson->_gatesHighlight->ActiveSelf(); }
  std::vector<bool> TapAreas() const {
    std::vector<bool> on;
    for (const auto& collider : lesson->_flyColliders) on.push_back(collider->Enabled());
    return on;
  }
  // Flies are counted from 1 and the flags from 0: Only(3) sets the third flag, and Only(0) sets
  // none, which stands for no fly being tappable.
  static std::vector<bool> Only(int fly) {
    std::vector<bool> on(kFlies, false);
    if (fly > 0) on[static_cast<std::size_t>(fly - 1)] = true;
    return on;
  }

  Ref<Chameleon> lesson;
  DrumParts drum;
};

// With 2 to be left, flies 5, 4 and 3 are eaten in that order, one catch for each.
TEST_F(ChameleonTest, TheChameleonEatsTheFliesAboveTheNumberOneCatchAtATime) {
  Show(2);
  EXPECT_EQ(Flies(), kFlies);
  EXPECT_TRUE(lesson->IsMealRunning());
  std::vector<int> flies{Flies()};
  std::vector<int> flyNumbers;
  bool vanishedLate = true;
  // The condition doubles as a recorder: it is evaluated while the frames run, notes each change
  // of the fly count and the animator's number, and ends the run with the meal.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (flyNumbers.empty() || flyNumbers.back() != lesson->_chameleon->GetInteger("FlyNumber"))
          flyNumbers.push_back(lesson->_chameleon->GetInteger("FlyNumber"));
        if (Flies() != flies.back()) {
          flies.push_back(Flies());
          const auto state = lesson->_chameleon->GetCurrentAnimatorStateInfo(0);
          // The state is read in the frame in which a fly vanishes. At 0.7 of the half-second clip
          // the catch has run for 0.35 s.
          vanishedLate = vanishedLate && state.IsTag("Catch") && state.NormalizedTime() >= 0.7f;
          EXPECT_FALSE(lesson->_chameleon->GetBool("FinalAnimation"));
        }
        return !lesson->IsMealRunning();
      },
      10.0f));
  EXPECT_EQ(flies, (std::vector<int>{5, 4, 3, 2}));
  // The parameter is 0 until the first catch, which is why the list starts with 0 although no such
  // fly exists.
  EXPECT_EQ(flyNumbers, (std::vector<int>{0, 5, 4, 3}));
  EXPECT_TRUE(vanishedLate) << "each fly goes at 0.7 of its catch";
  EXPECT_TRUE(lesson->_chameleon->GetBool("FinalAnimation"));
  EXPECT_TRUE(ExpectNoErrors());
}

// With 5 there is nothing to eat, which is a valid task. With 8 the number exceeds the five flies:
// an error is logged, and the meal still ends with all flies in place. The largest drum number is
// 10 here, so that 8 fits on the drum.
TEST_F(ChameleonTest, ANumberAtOrAboveTheFliesEatsNoneAndEndsTheMealAtOnce) {
  for (const int number : {kFlies, kFlies + 3}) {
    SCOPED_TRACE(number);
    // The log is cleared for each case so that the count below belongs to this number alone.
    ClearLog();
    Show(number, 10);
    EXPECT_EQ(CountLog("is not a count of flies left of 5", Platform::LogType::Error),
              number > kFlies ? 1 : 0);
    Run(2.0f / 60.0f);
    EXPECT_FALSE(lesson->IsMealRunning());
    EXPECT_EQ(Flies(), kFlies);
    EXPECT_TRUE(lesson->_chameleon->GetBool("FinalAnimation"));
    EXPECT_FALSE(lesson->_chameleon->GetBool("SetNumber"));
    // No transition uses up this trigger, so it would still be set in the next case and make its
    // check pass for nothing.
    lesson->_chameleon->ResetTrigger("FinalAnimation");
  }
}

// The drum starts on the largest number, 1 and 2, so 5, 1, 2 for a maximum of 5 and 3, 1, 2 for 3.
// When 1 is the answer it starts on 1, 2, 3 instead, which keeps the answer out of the centre.
TEST_F(ChameleonTest, TheDrumStartsOnMaxNumberOneTwoOrOnOneTwoThreeForTheAnswerOne) {
  struct Case {
    int number;
    int max;
    std::vector<int> reading;
  };
  for (const Case& c : {Case{3, 5, {5, 1, 2}}, Case{1, 5, {1, 2, 3}}, Case{2, 3, {3, 1, 2}}}) {
    SCOPED_TRACE(c.number);
    Show(c.number, c.max);
    EXPECT_EQ(DrumReading(Tiles()), c.reading);
    // A number in the centre is not yet an answer. The pick stays at -1 until the child moves the
    // drum or taps a tile.
    EXPECT_EQ(lesson->SelectedNumber(), -1) << "nothing picked";
  }
}

// Until the drum is touched there is no pick, so the answer fails. A right one shows the sum as
// flies, flies eaten and flies left: 5 - 3 = 2.
TEST_F(ChameleonTest, AnUntouchedDrumFailsAndTheRightNumberShowsTheBlinkingSubtraction) {
  ShowAndWaitForTheMeal(2);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "untouched";
  TurnDrumTo(Tiles(), drum.scroll, 2);
  ASSERT_EQ(lesson->CheckResult(), ResultType::Completed);
  bool done = false;
  lesson->UpdateResult([&done] { done = true; });
  Run(2.0f / 60.0f);
  EXPECT_EQ(lesson->_subtraction->Text(), "5-3=2");
  EXPECT_EQ(lesson->_subtraction->SharedMaterial(), lesson->_subtractionMaterial);
  bool dimmed = false;
  // Over 180 frames, which is 3 s, one frame below half opacity is enough to show that the text
  // blinks.
  for (int frame = 0; frame < 3 * 60; ++frame) {
    Run(1.0f / 60.0f);
    dimmed = dimmed || lesson->_subtraction->Alpha() < 0.5f;
  }
  EXPECT_TRUE(dimmed) << "blinks";
  EXPECT_FALSE(lesson->_gates->GetBool("Right"));
  // About 3 s have passed and the gates are still shut. Another 0.7 s reaches about 3.7 s, so the
  // opening at 3.5 s falls inside this window.
  ASSERT_TRUE(RunUntil([&] { return lesson->_gates->GetBool("Right"); }, 0.7f))
      << "the gates open 3.5 s after the answer";
  ASSERT_TRUE(RunUntil([&] { return done; }, 5.0f));

  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(lesson->_subtraction->Text(), "");
}

// During a catch the tap must leave both the trigger and the sound alone. A trigger set then would
// stay pending and play the tap animation after the catch.
TEST_F(ChameleonTest, ATapOnTheChameleonOnlyCountsWhileItStandsIdle) {
  Show(2);
  ASSERT_TRUE(RunUntil(
      [&] { return lesson->_chameleon->GetCurrentAnimatorStateInfo(0).IsTag("Catch"); }, 1.0f));
  lesson->ChameleonTapHandler();
  EXPECT_FALSE(lesson->_chameleon->GetBool("Tap"));
  EXPECT_FALSE(Playing("ChameleonTap"));
  ASSERT_TRUE(RunUntil([&] { return !lesson->IsMealRunning(); }, 10.0f));
  Run(0.1f);
  lesson->ChameleonTapHandler();
  EXPECT_TRUE(Playing("ChameleonTap"));
  // The trigger is acted on when the animator next updates, so the state is read two frames later.
  Run(2.0f / 60.0f);
  EXPECT_TRUE(lesson->_chameleon->GetCurrentAnimatorStateInfo(0).IsName("Tapped"));
}

// After one mistake the three flies left are tapped in order from 1 to 3, each tap lighting one
// more. The hint's first phrase is heard while the meal is running again; the tapping begins after
// the meal.
TEST_F(ChameleonTest, TheFirstHintLetsTheChildTapTheFliesLeftOneByOne) {
  ShowAndWaitForTheMeal(3);
  FailOnce();
  EXPECT_EQ(lesson->FailureCounter, 1);
  EXPECT_TRUE(lesson->IsMealRunning()) << "the meal starts again";
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(kFirst1) == 1; }, 3.0f));
  EXPECT_TRUE(RunUntil([&] { return !lesson->IsMealRunning(); }, 3.0f));
  Run(0.6f);
  EXPECT_EQ(TapAreas(), Only(1));
  // The hint expects fly 1, so the collider of fly 2 is off and the tap goes nowhere. This is what
  // keeps the count in order.
  TapAt(FlyAt(2));
  EXPECT_EQ(Highlighted(), 0) << "only the next fly reacts";
  for (int fly = 1; fly <= 3; ++fly) {
    SCOPED_TRACE(fly);
    EXPECT_EQ(TapAreas(), Only(fly));
    TapAt(FlyAt(fly));
    Run(2.0f / 60.0f);
    EXPECT_EQ(Highlighted(), fly);
  }
  // After the third tap no area is left on, and the highlighted gates lead the child back to the
  // drum.
  EXPECT_EQ(TapAreas(), Only(0));
  EXPECT_TRUE(HighlightShown());
  Run(0.6f);
  EXPECT_EQ(spoken, (std::vector<std::string>{kFirst1, kFirst2}));
  EXPECT_FALSE(ScreenLocked());
}

// The second hint counts with the child: a hand points at the next fly, a tap speaks its number
// and the drum follows. It then turns the drum off the answer and waits for the child to set it.
TEST_F(ChameleonTest, TheSecondHintCountsWithAHandAndTheDrumThenRewindsWithoutAMeal) {
  ShowAndWaitForTheMeal(3);
  // Setting the counter leads straight to the second hint, without two wrong answers and the first
  // hint in between. The reset below reads it.
  lesson->FailureCounter = 2;
  spoken.clear();
  lesson->ResetState(ResultType::Passed);
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(kSecond1) == 1; }, 3.0f));
  // The flies become tappable after the repeated meal, and the screen must be unlocked too, or the
  // taps below would not arrive.
  ASSERT_TRUE(RunUntil([&] { return !lesson->IsMealRunning() && !ScreenLocked(); }, 5.0f));
  for (int fly = 1; fly <= 3; ++fly) {
    SCOPED_TRACE(fly);
    ASSERT_TRUE(RunUntil([&] { return TapAreas() == Only(fly); }, 2.0f));
    ASSERT_TRUE(ShownHelpHand(lesson->Transform()));
    EXPECT_EQ(ShownHelpHand(lesson->Transform())->Transform()->Position(), FlyAt(fly));
    // The number is scripted just before the last tap, so that the draw for the turn away gets it.
    // 4 is on the drum and is not the answer, 3.
    if (fly == 3) Platform::Random::Script({4});  // the drum then turns away to 4
    TapAt(FlyAt(fly));
    ASSERT_TRUE(RunUntil([&] { return SpokenCount(Spoken(fly)) == 1; }, 2.0f));
    // The third fly is left out because the drum does not stay on 3: it turns away so that the
    // answer is not given to the child.
    if (fly < 3) {
      RunUntil([&] { return !drum.scroll->IsGliding(); }, 2.0f);
      EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), fly) << "the drum follows the count";
    }
  }
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(kSecond2) == 1; }, 2.0f));
  EXPECT_FALSE(ShownHelpHand(lesson->Transform()));
  EXPECT_TRUE(HighlightShown());
  RunUntil([&] { return !drum.scroll->IsGliding(); }, 2.0f);
  EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), 4);
  Run(1.0f);
  EXPECT_TRUE(lesson->IsWorkingOnMistakes) << "waits for the child's drum";
  EXPECT_FALSE(ScreenLocked());

  // Setting the drum to 3 is what ends the wait; the hint then rewinds the scene for an attempt
  // without help.
  TurnDrumTo(Tiles(), drum.scroll, 3);
  ASSERT_TRUE(RunUntil([] { return Speaking() == kTryYourself; }, 2.0f));
  Run(3.0f);
  EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), 1) << "the rewind turns the drum to 1";
  ASSERT_TRUE(RunUntil([&] { return !lesson->IsWorkingOnMistakes; }, 8.0f));
  // The rewind resets the lesson too, but with the meal held back: three flies are left already,
  // and the chameleon would otherwise start again from five.
  EXPECT_FALSE(lesson->IsMealRunning()) << "the rewind's reset leaves the flies as they are";
  EXPECT_EQ(Flies(), 3);
  EXPECT_EQ(Highlighted(), 0);
  EXPECT_EQ(TapAreas(), Only(0));
  EXPECT_TRUE(ExpectNoErrors());

  // Holding back the meal applies to the rewind's own reset alone. The next one must start it
  // again.
  lesson->ResetState(ResultType::Passed);
  EXPECT_TRUE(lesson->IsMealRunning()) << "a later reset serves the meal again";
}

// Tile 5 is in view from the start, as the drum reads 5, 1, 2. The tap hides the moving hand and
// also picks a wrong number, so the answer that follows counts as the first mistake.
TEST_F(ChameleonTest, TheTutorialRunsOnlyBeforeTheFirstMistake) {
  Show(3);
  ASSERT_TRUE(
      RunUntil([&] { return bool(ShownHelpHand(lesson->Transform(), "MovingHand")); }, 8.0f));
  TapTile(Tiles(), 5);
  Run(0.2f);
  EXPECT_FALSE(ShownHelpHand(lesson->Transform(), "MovingHand"));
  FailOnce();
  // The first hand came within 8 s, so 12 s without one shows that the tutorial has not started
  // again.
  Run(12.0f);
  EXPECT_FALSE(ShownHelpHand(lesson->Transform(), "MovingHand"));
  EXPECT_FALSE(NextHandShown());
}

// The fly count must come out right even when the animation cannot drive it, or the child would
// face a wrong task. First the animator has no state tagged "Catch", then there is no animator at
// all.
TEST_F(ChameleonTest, AMissingOrCatchlessChameleonIsLoggedAndTheFliesStillGo) {
  lesson->_chameleon->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(kNoCatch), "NoCatch"));
  Show(4);
  // One fly is to be eaten, 5 - 4. The wait for its catch has to give up by itself, log the
  // problem and take the fly away.
  ASSERT_TRUE(RunUntil([&] { return !lesson->IsMealRunning(); }, 5.0f));
  EXPECT_EQ(Flies(), 4);
  EXPECT_TRUE(ExpectLog("never reached a \"Catch\" state", Platform::LogType::Error));

  lesson->_chameleon = {};
  Show(2);
  // Without an animator there is nothing to wait for, so the three flies go and the meal ends
  // within a tenth of a second.
  Run(0.1f);
  EXPECT_FALSE(lesson->IsMealRunning());
  EXPECT_EQ(Flies(), 2);
  EXPECT_TRUE(ExpectLog("The chameleon's animator is missing", Platform::LogType::Error));
}

TEST_F(ChameleonTest, TheSecondHintGoesOnWhenTheDrumHasNoOtherNumber) {
  // "maxNumber" 1: the only number is the answer, so the turn away has nowhere to go.
  ShowAndWaitForTheMeal(1, 1);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  ASSERT_TRUE(RunUntil([&] { return TapAreas() == Only(1); }, 8.0f));
  // Four flies were eaten and one is left, so a single tap completes the count. The turn away then
  // finds no number and must not keep the second phrase from being spoken.
  TapAt(FlyAt(1));
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(kSecond2) == 1; }, 4.0f)) << "no freeze";
  EXPECT_TRUE(ExpectLog("No number from 1 to 1 is left", Platform::LogType::Error));
}

// A copy must be wired to its own parts. The button's listener is the critical one: if it still
// named the original, taps on the copy's flies would be counted by the wrong lesson.
TEST_F(ChameleonTest, AClonedViewServesItsOwnMealAndHearsItsOwnFlies) {
  const auto original = lesson;
  const auto clone = Platform::Object::Instantiate(original->GameObject());
  // The original stands in the same place as the copy, so it is switched off to keep its tap areas
  // and drum out of the way.
  original->GameObject()->SetActive(false);
  lesson = clone->GetComponent<Chameleon>();
  ASSERT_TRUE(lesson);
  EXPECT_EQ(lesson->FliesCount(), kFlies);
  ASSERT_EQ(lesson->_flyColliders.size(), static_cast<std::size_t>(kFlies));
  const auto button = lesson->_flyColliders[0]->GetComponent<Button2D>();
  EXPECT_EQ(button->_onButtonClick.GetPersistentTarget(0), lesson) << "taps reach the copy";
  EXPECT_EQ(lesson->_chameleon->Transform()->Root(), clone->Transform());
  EXPECT_EQ(lesson->_chameleonEatSounds.size(), 2u);
  EXPECT_EQ(lesson->_secondFailExplanationPhrase2, kSecond2);
  // The helpers turn the drum held by the fixture, so it has to be pointed at the copy's parts
  // before the drum is used below.
  drum = {lesson->_numbersScroll, lesson->_numbersLayout, lesson->_numberTemplate};
  ShowAndWaitForTheMeal(3);
  EXPECT_EQ(Flies(), 3);
  // The original was not shown in this test, so its frame still reports -1. Any other number would
  // mean that the copy's meal had reached it.
  EXPECT_EQ(original->_flies->CurrentNumber(), -1) << "the template's flies are untouched";
  TurnDrumTo(Tiles(), drum.scroll, 3);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

}  // namespace chameleon_tests
}  // namespace Velmoor::App::Classroom::Testing
