// The crystal counter on a scene built like its view template: gates, mascot, a drum of three
// tiles under the gates, a row of crystals above it, the phrases as silent clips.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/Crystal.h"
#include "classroom/activities/numbers/MathChooseNumberByCrystalsCounterActivity.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/numbers/CountingLessonFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace crystals_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Crystals = MathChooseNumberByCrystalsCounterActivity;

// The first four names are handed to the lesson in SetUp, so their text is free. kNowChoose and
// kTryYourself are never assigned to it, so they have to match the names the lesson speaks by
// itself.
constexpr const char* kWelcome = "crystals_hello";
constexpr const char* kTask = "crystals_task";
constexpr const char* kTask2 = "crystals_task2";
constexpr const char* kLetsCount = "crystals_lets_count";
constexpr const char* kNowChoose = "Classroom_Math_Block1_Choose_Number_ByCrystals_Counter_Mis2";
constexpr const char* kTryYourself = "classroom_nowTryToSolveItYourself";

// Builds one lesson per test and drives it with taps, drum turns and simulated time. Tests read
// the outcome from the lesson's state, the spoken list, the hands and the log.
class CrystalsTest : public CountingLessonTest {
 protected:
  void SetUp() override {
    CountingLessonTest::SetUp();
    auto root = CreateObject("Crystals lesson");
    // The root stays inactive while parts are added and references filled in, and is switched on
    // as the last step of SetUp, so the lesson does not start half wired.
    root->SetActive(false);
    lesson = root->AddComponent<Crystals>();
    lesson->_camera = camera;
    lesson->_gates = Gates(root->Transform());
    lesson->_mossel = Mascot(root->Transform());
    lesson->_helpHand = HelpHandTemplate(root->Transform());
    drum = MakeDrum(root->Transform(), {0.0f, -3.0f, 0.0f});
    lesson->_numberTemplate = drum.tile;
    lesson->_numbersLayout = drum.layout;
    lesson->_numbersScroll = drum.scroll;
    lesson->_gatesHighlight = CreateObject("GatesHighlight", root->Transform());
    lesson->_gatesHighlight->SetActive(false);

    auto crystal = CreateObject("Crystal", root->Transform());
    // The template is parked far from the row at (0, 2), so a tap on a crystal in the row cannot
    // land on the template's own box.
    crystal->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
    crystal->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto part = crystal->AddComponent<Crystal>();
    part->_sprite = crystal->AddComponent<Platform::SpriteRenderer>();
    part->_crystal = Picture("Crystal");
    part->_crystalLight = Picture("CrystalLight");
    part->_button = crystal->AddComponent<Button2D>();
    // The click is bound to the handler by name, as in a saved view, so that copies of the
    // template carry the binding. Without it taps would reach the button but count nothing.
    part->_button->_onButtonClick.AddPersistentCall(part, "ButtonClickHandler",
                                                    Platform::PersistentListenerMode::Void);
    lesson->_crystalTemplate = crystal;
    auto row = CreateObject("Row", root->Transform());
    row->Transform()->SetPosition({0.0f, 2.0f, 0.0f});
    lesson->_crystalsLayout = row->AddComponent<HorizontalLayoutGroup2D>();
    // The smallest step, 1.2, is wider than the 1.0 box of a crystal, which keeps neighbours from
    // overlapping and a tap on a centre unambiguous.
    lesson->_crystalsLayout->_defaultStep = 1.5f;
    lesson->_crystalsLayout->_minStep = 1.2f;
    lesson->_crystalsLayout->_maxDelta = 12.0f;

    tapSound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
    tapSound->Data.Clip = Platform::AudioClip::Create("CrystalTap", 100, 1, 1000);
    lesson->_crystalTapSound = tapSound;

    lesson->WelcomingPhrase = kWelcome;
    lesson->TaskExplanationPhrase = kTask;
    lesson->_taskExplanationPhrase2 = kTask2;
    lesson->_letsCountCrystalsAudioName = kLetsCount;
    Phrases({kWelcome, kTask, kTask2, kLetsCount, kNowChoose});
    NumberPhrases(10);
    root->SetActive(true);
  }

  // The row gets number + subtract crystals, and number is both the count left after the fall and
  // the right answer. Show(3, 2) gives five crystals, drops two and expects 3 on a drum running
  // from 1 to 5.
  void Show(int number, int subtract, int max = 5) {
    lesson->Show(screen, {},
                 DataWith({{"number", std::to_string(number)},
                           {"subtractNumber", std::to_string(subtract)},
                           {"maxNumber", std::to_string(max)}}));
  }
  // The welcome and the task are said, and the fall is over.
  void ShowAndListen(int number, int subtract, int max = 5) {
    Show(number, subtract, max);
    // The wait must outlast the largest surplus used here, four crystals in the case {1, 4}. Tests
    // that watch the fall or the opening tutorial call Show instead and run the time themselves.
    Run(2.5f);
  }
  // Indexes run from the left and include fallen crystals, which stay in the list as inactive
  // objects. After Show(3, 2), indexes 3 and 4 are still valid.
  Ref<Crystal> CrystalAt(int i) const { return lesson->Crystals()[static_cast<std::size_t>(i)]; }
  // Taps the place where the crystal is now instead of calling its handler, so the box and the
  // button binding are exercised too.
  void TapCrystal(int i) { TapAt(CrystalAt(i)->Transform()->Position()); }
  // Taps as many crystals as the answer, from the left, because a tap out of order is ignored.
  // With 3 + 2 crystals it taps indexes 0 to 2 and leaves the fallen ones alone.
  void CountAll() {
    for (int i = 0; i < lesson->CurrentNumber(); ++i) TapCrystal(i);
  }
  const std::vector<Ref<LightableTextNumber>>& Tiles() const { return lesson->Numbers(); }
  // Accepts as the level runner does; true once its callback came.
  bool Accept() {
    // Phrases are stopped before the result is asked for. The result arrives through a callback,
    // so time is run until it comes; false means that 5 seconds passed without it.
    bool done = false;
    StopPlayingAllPhrasesForAccept();
    lesson->UpdateResult([&done] { done = true; });
    RunUntil([&] { return done; }, 5.0f);
    return done;
  }
  static void StopPlayingAllPhrasesForAccept() { ClassroomActivityBase::StopPlayingAllPhrases(); }
  bool HighlightShown() const { return lesson->_gatesHighlight->ActiveSelf(); }

  Ref<Crystals> lesson;
  DrumParts drum;
  Ref<Quarn::Sound::AudioClipSound> tapSound;
};

TEST_F(CrystalsTest, TheRowHoldsNumberPlusSubtractNumberCrystalsAndOnlyTheFirstIsArmed) {
  struct Case {
    int number;
    int subtract;
    int left;
  };
  // The cases cover no surplus, a surplus smaller than what is left, and a surplus larger than
  // what is left: 1 + 4 makes five crystals, of which one stays.
  for (const Case c : {Case{3, 0, 3}, Case{3, 2, 3}, Case{1, 4, 1}}) {
    SCOPED_TRACE(c.subtract);
    ShowAndListen(c.number, c.subtract);
    ASSERT_EQ(lesson->Crystals().size(), static_cast<std::size_t>(c.number + c.subtract));
    EXPECT_EQ(lesson->ClickedCrystalsCount(), 0);
    int active = 0;
    // Adding the flag counts the active crystals, since true adds 1. The list size checked above
    // does not shrink when crystals fall.
    for (const auto& crystal : lesson->Crystals()) active += crystal->GameObject()->ActiveSelf();
    EXPECT_EQ(active, c.left) << "the surplus fell away";
    EXPECT_TRUE(CrystalAt(0)->IsInteractable());
    for (int i = 1; i < c.number + c.subtract; ++i) EXPECT_FALSE(CrystalAt(i)->IsInteractable());
  }
}

TEST_F(CrystalsTest, TheSurplusFallsRightToLeftFromOneSecondAQuarterApart) {
  // speed, sideways offset per falling crystal, in draw order
  Platform::Random::Script({120.0f, 0.5f, 150.0f, -0.25f});
  Show(3, 2);
  // Resting places have to be read before any time runs, as they are the reference for the
  // movement, the end of the fall and the return.
  const Vector3 rest4 = CrystalAt(4)->Transform()->LocalPosition();
  const Vector3 rest3 = CrystalAt(3)->Transform()->LocalPosition();
  const auto moved = [](const Ref<Crystal>& crystal, const Vector3& rest) {
    return crystal->Transform()->LocalPosition() != rest;
  };
  // The checks sit close around the start times: at 0.98 s nothing has moved, at 1.08 s crystal 4
  // has, and at 1.2 s crystal 3 has as well.
  Run(0.98f);
  EXPECT_FALSE(moved(CrystalAt(4), rest4));
  EXPECT_FALSE(CrystalAt(4)->IsInteractable());
  Run(0.1f);  // 1.08 s
  EXPECT_TRUE(moved(CrystalAt(4), rest4)) << "the last crystal leaves at 1.0 s";
  EXPECT_FALSE(moved(CrystalAt(3), rest3));
  EXPECT_NE(CrystalAt(4)->Transform()->LocalEulerAngles().z, 0.0f) << "spinning";
  Run(0.12f);  // 1.2 s
  EXPECT_TRUE(moved(CrystalAt(3), rest3)) << "the one before it at 1.15 s";
  EXPECT_FALSE(moved(CrystalAt(2), CrystalAt(2)->Transform()->LocalPosition()));
  Run(1.2f);
  EXPECT_FALSE(CrystalAt(4)->GameObject()->ActiveSelf());
  EXPECT_FALSE(CrystalAt(3)->GameObject()->ActiveSelf());
  EXPECT_TRUE(CrystalAt(2)->GameObject()->ActiveSelf());
  // A fallen crystal keeps its last position while inactive, so the end can still be measured.
  // Crystal 4 falls first and takes the first scripted pair, hence +0.5 sideways; crystal 3 takes
  // the second, hence -0.25. The drop is 20 units.
  const Vector3 end4 = CrystalAt(4)->Transform()->LocalPosition();
  EXPECT_NEAR(end4.x, rest4.x + 0.5f, 1e-4f);
  EXPECT_NEAR(end4.y, rest4.y - 20.0f, 1e-4f);
  EXPECT_NEAR(CrystalAt(3)->Transform()->LocalPosition().x, rest3.x - 0.25f, 1e-4f);

  // The next attempt brings them back upright.
  lesson->ResetState(ResultType::Passed);
  // No time is run after the reset, so the surplus must be back in place at once, with position
  // and rotation restored exactly.
  EXPECT_TRUE(CrystalAt(4)->GameObject()->ActiveSelf());
  EXPECT_EQ(CrystalAt(4)->Transform()->LocalPosition(), rest4);
  EXPECT_EQ(CrystalAt(4)->Transform()->LocalEulerAngles().z, 0.0f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CrystalsTest, CrystalsAreCountedAloudStrictlyLeftToRight) {
  ShowAndListen(3, 2);
  // Drops the welcome and the task, so that the list below holds just what the taps cause.
  spoken.clear();
  TapCrystal(1);
  EXPECT_EQ(lesson->ClickedCrystalsCount(), 0) << "out of order";
  EXPECT_FALSE(CrystalAt(1)->IsLit());
  TapCrystal(0);
  EXPECT_EQ(lesson->ClickedCrystalsCount(), 1);
  EXPECT_TRUE(CrystalAt(0)->IsLit());
  TapCrystal(0);
  EXPECT_EQ(lesson->ClickedCrystalsCount(), 1) << "a lit crystal counts once";
  TapCrystal(1);
  TapCrystal(2);
  EXPECT_EQ(lesson->ClickedCrystalsCount(), 3);
  Run(2.0f);
  // The taps follow each other without any time between them, yet every number is still said, in
  // order. The early tap on crystal 1 adds nothing. The third valid tap completes the count and
  // brings the second task phrase and the total.
  EXPECT_EQ(spoken, (std::vector<std::string>{NumberPhrase(1), NumberPhrase(2), NumberPhrase(3),
                                              kTask2, NumberPhrase(3)}));
  EXPECT_FALSE(HighlightShown()) << "only after a mistake";
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CrystalsTest, TheDrumOnTheCountOpensTheGatesAndAnythingElseIsAMistake) {
  ShowAndListen(3, 2);
  CountAll();
  // Counting the crystals does not answer the task: the drum still shows 1, so checking at this
  // point gives a failure. CheckResult can be asked before accepting, and the lesson can still be
  // solved afterwards.
  EXPECT_EQ(lesson->SelectedNumber(), 1) << "the reset centres tile 1";
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  TurnDrumTo(Tiles(), drum.scroll, 3);
  EXPECT_EQ(lesson->SelectedNumber(), 3);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  ASSERT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(lesson->_gates->GetBool("Right"));
  EXPECT_FALSE(HighlightShown());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CrystalsTest, AnUntouchedDrumIsAWrongAnswer) {
  ShowAndListen(3, 0);
  CountAll();
  ASSERT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_EQ(lesson->FailureCounter, 1);
}

TEST_F(CrystalsTest, TheFirstMistakeSaysTheTaskAgainAndShowsTheHighlightAfterTheRecount) {
  ShowAndListen(3, 0);
  CountAll();
  ASSERT_TRUE(Accept());
  spoken.clear();
  // The reset starts the next attempt. The failure counter, now 1, decides its form: the task
  // phrase is repeated, and the highlight waits until the crystals are counted again.
  lesson->ResetState(ResultType::Passed);
  Run(1.5f);
  EXPECT_EQ(spoken, std::vector<std::string>{kTask}) << "no hint phrase, the task again";
  EXPECT_FALSE(HighlightShown());
  EXPECT_FALSE(ScreenLocked());
  CountAll();
  EXPECT_TRUE(HighlightShown());
  Run(2.0f);  // the tutorial turns the drum away once the count is said
  TurnDrumTo(Tiles(), drum.scroll, 3);
  EXPECT_EQ(lesson->SelectedNumber(), 3);
  ASSERT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_FALSE(HighlightShown());
}

TEST_F(CrystalsTest, TheSecondMistakeGuidesTheCountWithTheDrumFollowingAndRewinds) {
  ShowAndListen(3, 0);
  // Setting the counter directly stands for two wrong answers. The reset that follows reads it and
  // enters the guided mode, so the order of these lines matters.
  lesson->FailureCounter = 2;
  spoken.clear();
  lesson->ResetState(ResultType::Passed);
  EXPECT_TRUE(lesson->IsInTutorialHelpMode());
  Run(1.5f);
  EXPECT_EQ(spoken, std::vector<std::string>{kLetsCount}) << "no task phrase any more";
  ASSERT_TRUE(ShownHelpHand(lesson->Transform()));
  EXPECT_EQ(ShownHelpHand(lesson->Transform())->Transform()->Position(),
            CrystalAt(0)->Transform()->Position());
  // After tap k the drum glides to k and the hand moves to index k, the next crystal. After tap 1,
  // for example, the drum shows 1 and the hand is on index 1. The third tap has no next crystal,
  // so the hand is hidden after the loop.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    TapCrystal(k - 1);
    if (k < 3) {
      ASSERT_TRUE(ShownHelpHand(lesson->Transform()));
      EXPECT_EQ(ShownHelpHand(lesson->Transform())->Transform()->Position(),
                CrystalAt(k)->Transform()->Position())
          << "the hand follows the taps";
    }
    // The wait can end by timeout, so the centred number is checked again afterwards.
    RunUntil([&] { return !drum.scroll->IsGliding() && CentredNumber(Tiles(), drum.scroll) == k; },
             3.0f);
    EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), k) << "the drum follows the count";
  }
  EXPECT_FALSE(ShownHelpHand(lesson->Transform()));
  spoken.clear();
  Platform::Random::Script({5});  // the drum turns away from the answer to 5
  Run(3.0f);
  EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), 5);
  EXPECT_EQ(spoken, (std::vector<std::string>{kNowChoose, NumberPhrase(3)}));
  EXPECT_TRUE(HighlightShown());
  EXPECT_FALSE(ScreenLocked()) << "the child answers";
  spoken.clear();
  // No accept follows: in the guided mode, turning the drum to the answer is enough to finish. The
  // lesson then leaves the mistake mode and rewinds for an independent attempt.
  TurnDrumTo(Tiles(), drum.scroll, 3);
  Run(8.0f);
  ASSERT_FALSE(spoken.empty());
  EXPECT_EQ(spoken.front(), kTryYourself);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_FALSE(ScreenLocked());
  EXPECT_EQ(lesson->ClickedCrystalsCount(), 0) << "rewound";
  EXPECT_EQ(lesson->SelectedNumber(), 1);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CrystalsTest, AGuidedCountCutShortLeavesTheNextAttemptCountingAsUsual) {
  ShowAndListen(3, 0);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  Run(1.5f);
  // One tap of three stops the guided count midway, with the drum following at 1, so the accept
  // below is a wrong answer and raises the counter from 0 to 1.
  TapCrystal(0);
  ASSERT_TRUE(lesson->IsInTutorialHelpMode());
  lesson->FailureCounter = 0;  // the accept makes it the first mistake
  ASSERT_TRUE(Accept());
  lesson->ResetState(ResultType::Passed);
  EXPECT_FALSE(lesson->IsInTutorialHelpMode());
  Run(1.5f);
  spoken.clear();
  CountAll();
  Run(1.5f);
  // The usual sequence with the second task phrase, not the guided one, shows that nothing of the
  // interrupted count is left over. The highlight appears because this attempt follows a first
  // mistake.
  EXPECT_EQ(spoken, (std::vector<std::string>{NumberPhrase(1), NumberPhrase(2), NumberPhrase(3),
                                              kTask2, NumberPhrase(3)}));
  EXPECT_TRUE(HighlightShown());
}

TEST_F(CrystalsTest, TheTutorialLightsTheRowThenPointsAtTheNextCrystalThenAtTheDrum) {
  Show(3, 0);
  ASSERT_TRUE(RunUntil([] { return Speaking() == kTask; }, 3.0f));
  // Times count from the start of the task phrase: the first crystal is lit by 0.52 s, the third
  // by 1.52 s, and the row is dark again by 2.12 s.
  Run(0.52f);
  EXPECT_TRUE(CrystalAt(0)->IsLit());
  EXPECT_FALSE(CrystalAt(1)->IsLit());
  Run(1.0f);
  EXPECT_TRUE(CrystalAt(2)->IsLit()) << "one by one, half a second apart";
  Run(0.6f);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(CrystalAt(i)->IsLit()) << i;

  EXPECT_FALSE(ShownHelpHand(lesson->Transform()));
  Run(5.1f);
  ASSERT_TRUE(ShownHelpHand(lesson->Transform())) << "no tap for five seconds";
  EXPECT_EQ(ShownHelpHand(lesson->Transform())->Transform()->Position(),
            CrystalAt(0)->Transform()->Position());
  TapCrystal(0);
  Run(0.1f);
  EXPECT_FALSE(ShownHelpHand(lesson->Transform()));

  TapCrystal(1);
  // The draw has to be scripted before the last tap, because completing the count is what leads
  // the tutorial to turn the drum.
  Platform::Random::Script({4});  // neither the answer 3 nor the drum's 1
  TapCrystal(2);
  ASSERT_TRUE(
      RunUntil([&] { return !drum.scroll->IsGliding() && lesson->SelectedNumber() == 4; }, 8.0f))
      << "the tutorial turns the drum away";
  Run(5.2f);
  ASSERT_TRUE(ShownHelpHand(lesson->Transform())) << "the drum waited untouched";
  EXPECT_EQ(ShownHelpHand(lesson->Transform())->Transform()->Position(),
            drum.scroll->Transform()->Position());
  TurnDrumTo(Tiles(), drum.scroll, 3);
  EXPECT_FALSE(ShownHelpHand(lesson->Transform()));
  EXPECT_FALSE(NextHandShown());
  Run(10.5f);
  EXPECT_TRUE(NextHandShown()) << "the accept-button hand after 10 s without a move";
}

TEST_F(CrystalsTest, TheTutorialGoesStraightToTheAcceptHandWhenTheDrumShowsTheCount) {
  ShowAndListen(3, 0);
  // The drum is set before counting, so it already shows 3 when the count ends and there is no
  // reason to turn it away.
  TurnDrumTo(Tiles(), drum.scroll, 3);
  CountAll();
  Run(9.0f);
  EXPECT_FALSE(NextHandShown());
  EXPECT_EQ(lesson->SelectedNumber(), 3) << "the tutorial leaves the drum alone";
  // Together with the 9 seconds above, this places the hand between 9 and 12 seconds after the
  // count.
  EXPECT_TRUE(RunUntil([&] { return NextHandShown(); }, 3.0f));
}

TEST_F(CrystalsTest, TheTutorialGivesUpTurningTheDrumWhenNoOtherNumberIsLeft) {
  // The drum shows 1 and 2 only: neither the answer 2 nor the drum's 1 leaves a third.
  ShowAndListen(2, 0, 2);
  CountAll();
  // The turn excludes both the answer and the number shown. With a drum of 1 and 2 nothing
  // remains, so an error is logged and the drum stays where it is.
  ASSERT_TRUE(RunUntil(
      [&] { return CountLog("No number from 1 to 2 is left", Platform::LogType::Error) > 0; },
      3.0f));
  EXPECT_EQ(lesson->SelectedNumber(), 1) << "the drum stays";
  EXPECT_TRUE(RunUntil([&] { return NextHandShown(); }, 12.0f)) << "the tutorial goes on";
}

TEST_F(CrystalsTest, BadParametersAreLoggedAndTheLessonStillShows) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> properties;
    const char* logged;
    std::size_t crystals;
  };
  // A null text means that the wording is not checked. A subtractNumber of -2 counts as no
  // surplus, so three crystals remain rather than one, and a maxNumber below the number does not
  // shorten the row.
  const std::vector<Case> cases = {
      {{{"number", "0"}, {"maxNumber", "5"}}, "leaves no crystal to count", 0},
      {{{"number", "3"}, {"maxNumber", "5"}, {"subtractNumber", "-2"}}, "subtractNumber -2", 3},
      {{{"number", "3"}, {"maxNumber", "1"}}, nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crystals);
    // Cleared for each case, so that an error from the previous one cannot satisfy the checks.
    ClearLog();
    lesson->Show(screen, {}, DataWith(c.properties));
    Run(2.5f);
    if (c.logged != nullptr) {
      EXPECT_TRUE(ExpectLog(c.logged, Platform::LogType::Error));
    }
    EXPECT_GT(CountLog("", Platform::LogType::Error), 0);
    EXPECT_EQ(lesson->Crystals().size(), c.crystals);
    EXPECT_EQ(lesson->ClickedCrystalsCount(), 0);
  }
}

TEST_F(CrystalsTest, AShowingWithFewerCrystalsLeavesNoSurplusInTheRow) {
  ShowAndListen(4, 2);
  // The same lesson is shown twice. Six crystals were made the first time, and both the row and
  // the list must come down to two.
  ShowAndListen(2, 0);
  EXPECT_EQ(lesson->_crystalsLayout->ChildrenCount(), 2);
  EXPECT_EQ(lesson->Crystals().size(), 2u);
}

TEST_F(CrystalsTest, TheGuidedCountGoesOnWhenNoOtherDrumNumberIsLeft) {
  // One number on the drum: the hint's turn away from the answer has nowhere to go.
  ShowAndListen(1, 0, 1);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  Run(1.5f);
  // A single tap completes this count, and the answer is also the sole number on the drum.
  TapCrystal(0);
  Run(3.5f);
  EXPECT_TRUE(HighlightShown()) << "the hint went on";
  EXPECT_TRUE(ExpectLog("No number from 1 to 1 is left", Platform::LogType::Error));
  // The drum already stands on 1, yet choosing it still has to finish the guided attempt.
  TurnDrumTo(Tiles(), drum.scroll, 1);
  Run(8.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

TEST_F(CrystalsTest, ClosingKillsTheFall) {
  Show(3, 2);
  // At 1.1 s crystal 4 is in the air and crystal 3 is about to leave, so closing must stop both a
  // running fall and a waiting one. Anything still moving a destroyed crystal during the next 2
  // seconds should show up as an error.
  Run(1.1f);
  lesson->CloseAndDestroy();
  Run(2.0f);
  EXPECT_FALSE(lesson);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CrystalsTest, AClonedViewCountsItsOwnCrystals) {
  // The level runner clones the view template.
  const auto original = lesson;
  const auto clone = Platform::Object::Instantiate(original->GameObject());
  // The original stands in the same place as its clone, so it is switched off to keep it from
  // taking the taps.
  original->GameObject()->SetActive(false);
  lesson = clone->GetComponent<Crystals>();
  ASSERT_TRUE(lesson);
  for (const Ref<Platform::Transform>& part :
       {lesson->_crystalTemplate->Transform(), lesson->_crystalsLayout->Transform(),
        lesson->_numberTemplate->Transform(), lesson->_numbersScroll->Transform()}) {
    // References to parts inside the view must lead to the clone's own parts. One still pointing
    // into the original would have a different root.
    EXPECT_EQ(part->Root(), clone->Transform());
  }
  EXPECT_EQ(lesson->_taskExplanationPhrase2, kTask2);
  EXPECT_EQ(lesson->_letsCountCrystalsAudioName, kLetsCount);
  // The tap sound is an asset outside the view, so the clone shares it instead of getting a copy.
  EXPECT_EQ(lesson->_crystalTapSound, tapSound);
  // The drum helpers work through this field, which would otherwise go on turning the original's
  // drum.
  drum = {lesson->_numbersScroll, lesson->_numbersLayout, lesson->_numberTemplate};
  lesson->WelcomingPhrase = kWelcome;
  lesson->TaskExplanationPhrase = kTask;
  ShowAndListen(3, 2);
  CountAll();
  EXPECT_EQ(lesson->ClickedCrystalsCount(), 3) << "the copied crystals' buttons count";
  // Lets the tutorial finish turning the drum away after the count; otherwise it could move the
  // drum off the chosen 3.
  Run(2.0f);
  TurnDrumTo(Tiles(), drum.scroll, 3);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_EQ(original->_crystalsLayout->ChildrenCount(), 0) << "the template's row is untouched";
}

}  // namespace crystals_tests
}  // namespace Velmoor::App::Classroom::Testing
