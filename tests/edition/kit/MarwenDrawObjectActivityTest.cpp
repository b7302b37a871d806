// The trace-the-shape activity on a shape template built here and found through the level's
// asset look-up: the adaptive accuracy (broken strokes widen, finished lines narrow, 1 to 3, kept
// for the level's next tracing activity), a broken stroke's restart with the hint at once, a
// finished line's hint after 6 s, the finished shape's picture, ready-to-complete at once and the
// completion 8 s later (the pass button earlier; disposal cancels it), the particles per dot, and
// a template that cannot be traced.

#include "edition/kit/MarwenDrawObjectActivity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/edition/kit/TraceShapeFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::DrawObject;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

class MarwenDrawObjectActivityTest : public TraceShapeTest<MarwenDrawObjectActivityState> {
 protected:
  Ref<MarwenDrawObjectActivity> MakeActivity(const std::string& path = ShapePath) {
    return TraceShapeTest::MakeActivity<MarwenDrawObjectActivity>(path);
  }
  // A broken stroke makes the controller take a new checker, so this asks anew on each call. A
  // test that needs the old checker has to keep its shared pointer.
  DrawByContourController& Checker() { return CurrentChecker(); }
  // Gives an empty reference when there is no hint or the tutorial is of another type, so a test
  // can assert on the hand before it looks inside.
  Ref<GameObject> HintHand() {
    const auto hint =
        std::dynamic_pointer_cast<MarwenDrawPathTutorialController>(Controller().Tutorial());
    return hint ? hint->TutorialHand() : Ref<GameObject>();
  }
};

TEST_F(MarwenDrawObjectActivityTest, BrokenStrokesWidenTheZonesUpToThreeAndLinesNarrowThemToOne) {
  Run({MakeActivity()});
  EXPECT_EQ(CountLog("CurrentAccuracyCoefficient 1"), 1);
  // Each broken stroke multiplies the coefficient by 1.1: 1, 1.1, 1.21, 1.331. The log is cleared
  // before each stroke so that a line from an earlier one cannot satisfy the check.
  for (const char* expected : {"CurrentAccuracyCoefficient 1.1", "CurrentAccuracyCoefficient 1.21",
                               "CurrentAccuracyCoefficient 1.331"}) {
    ClearLog();
    BreakStroke();
    EXPECT_TRUE(ExpectLog(expected));
  }
  // The text 1.331 is also the beginning of 1.3310001, the way float rounding may print, so the
  // longer form is ruled out separately.
  EXPECT_EQ(CountLog("CurrentAccuracyCoefficient 1.3310001"), 0) << "as a float is read";
  EXPECT_EQ(Controller().Mistakes, 3);
  // The zone is stored squared, so the coefficient enters twice: 0.36 * 1.331 * 1.331 is about
  // 0.638.
  EXPECT_NEAR(Checker().Accuracy().DrawZoneSizeSqr, 0.36f * 1.331f * 1.331f, 1e-4f);
  // Unchecked, twenty more strokes would take 1.331 to about 8.95, so reading exactly 3 shows the
  // upper bound at work.
  for (int i = 0; i < 20; ++i) BreakStroke();
  EXPECT_FLOAT_EQ(context->CurrentAccuracyCoefficient(), 3.0f);

  // Just above the lower bound, so that one finished line's narrowing would pass 1 and has to be
  // held there.
  context->SetCurrentAccuracyCoefficient(1.05f);
  ClearLog();
  TraceLine(0);
  EXPECT_FLOAT_EQ(context->CurrentAccuracyCoefficient(), 1.0f);
  EXPECT_TRUE(ExpectLog("CurrentAccuracyCoefficient 1"));
}

TEST_F(MarwenDrawObjectActivityTest, TheNextTracingActivityOfTheLevelStartsWhereThisOneLeft) {
  const auto first = MakeActivity();
  const auto second = MakeActivity();
  Run({first, second});
  // The coefficient lives in the level's context and not in the activity, so it survives the
  // change of state. The second activity starts at 1.1, and its squared zone is 0.36 * 1.21, about
  // 0.436.
  BreakStroke();
  StartActivity(second);
  EXPECT_FLOAT_EQ(context->CurrentAccuracyCoefficient(), 1.1f);
  EXPECT_NEAR(Checker().Accuracy().DrawZoneSizeSqr, 0.36f * 1.21f, 1e-4f);
}

TEST_F(MarwenDrawObjectActivityTest, ABrokenStrokeFadesAndRestartsAtLineZeroWithTheHintAtOnce) {
  Run({MakeActivity()});
  TraceLine(0);
  EXPECT_EQ(Checker().CompletedContours(), 1);
  const auto broken = Controller().Checker();
  const auto brokenPoints = broken->GetPoints();
  // The stroke begins properly at the start of the second line, at height 2, and is lifted far
  // away at height 9, which breaks it.
  broken->OnHandlePointerDown(WorldPoint(0, 2));
  broken->OnHandleEndDrag(WorldPoint(0.5f, 9));
  ASSERT_NE(Controller().Checker(), broken);
  EXPECT_EQ(Controller().Checker()->CompletedContours(), 0);
  EXPECT_FALSE(broken->IsDisposed()) << "fading";
  Step(2);
  ASSERT_TRUE(HintHand());
  EXPECT_TRUE(HintHand()->ActiveSelf());
  // The lines lie at heights 0 and 2, so the hand's y tells which line the hint starts from.
  EXPECT_NEAR(HintHand()->Transform()->Position().y, 0.0f, 1e-4f) << "from line 0";
  StepSeconds(0.6f);
  EXPECT_TRUE(broken->IsDisposed());
  EXPECT_FALSE(brokenPoints.empty());
}

TEST_F(MarwenDrawObjectActivityTest, AFinishedLineBringsTheHintBackAfterSixSeconds) {
  Run({MakeActivity()});
  Step();
  Checker().OnHandlePointerDown(WorldPoint(0, 0));
  EXPECT_FALSE(Controller().Tutorial()) << "a touch hides the hint";
  Checker().OnHandleDrag(WorldPoint(0.1f, 0));
  Checker().OnHandleDrag(WorldPoint(1.0f, 0));
  Checker().OnHandleEndDrag(WorldPoint(2.0f, 0));
  // The hint exists but stays hidden until its wait is over. The checks at 5.8 s and 6.2 s enclose
  // the 6 s and leave room for the size of a frame step.
  StepSeconds(5.8f);
  ASSERT_TRUE(HintHand());
  EXPECT_FALSE(HintHand()->ActiveSelf());
  StepSeconds(0.4f);
  EXPECT_TRUE(HintHand()->ActiveSelf());
  EXPECT_NEAR(HintHand()->Transform()->Position().y, 2.0f, 1e-4f) << "from the next line";
}

TEST_F(MarwenDrawObjectActivityTest, TheFinishedShapeIsReadyAtOnceAndCompletesEightSecondsLater) {
  Run({MakeActivity()});
  const auto clone = Controller().Hierarchy;
  TraceLine(0);
  TraceLine(1);
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(clone->InactiveObject->ActiveSelf());
  EXPECT_TRUE(clone->ActiveGameObject->ActiveSelf());
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_TRUE(Controller().Contour()->IsDisposed());
  // At half speed, a wait on scaled time would have reached about 4.1 s after these 8.2 stepped
  // seconds. The completion still arrives between 7.8 and 8.2, so slow motion must not stretch it.
  Platform::Time::SetTimeScale(0.5f);
  StepSeconds(7.8f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.4f);
  // The time scale is global, so it is put back before the ASSERT, which would leave the test
  // early if it failed.
  Platform::Time::SetTimeScale(1.0f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenDrawObjectActivityTest, ThePassButtonCompletesAtOnceAndDisposalCancelsTheWait) {
  Run({MakeActivity()});
  TraceLine(0);
  TraceLine(1);
  context->Signals().InvokePassButtonClicked();
  EXPECT_EQ(results.size(), 1u);
  context->StateMachine().Stop();
  // Nine seconds go past the 8 s wait. The count staying at 1 shows that the timed completion does
  // not follow the one from the pass button.
  StepSeconds(9.0f);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(MarwenDrawObjectActivityTest,
       TheIntrosSecondClipPlaysWhenTheShapeIsDoneAndAnIntroOfOneNothing) {
  const std::string hello = "Assets/AssetBundle/Marwen/Voices/English/Hello_English.wav";
  const std::string praise = "Assets/AssetBundle/Marwen/Voices/English/Praise_English.wav";
  auto voices = std::make_shared<FakePack>(std::vector<std::string>{"marwen-common-loc-english"});
  voices->Put(hello, clip);
  voices->Put(praise, clip);
  auto packs = std::make_shared<LocalizationPacks>();
  packs->emplace_back("English", voices);
  const auto player = std::make_shared<MarwenConversationPlayer>(provider->SoundPlayer(), packs);
  provider->SetConversationPlayer(player);
  // With two intro clips the second is held back until the shape is done; with one there is
  // nothing left to play then. The fixture's clip lasts 0.1 s (4410 samples at 44100 per second),
  // so each step of 1 s outlasts it.
  for (const bool twoClips : {true, false}) {
    const auto activity = MakeActivity();
    activity->IntroConversation = {MarwenConversationPlayer::ClipReference(hello)};
    if (twoClips)
      activity->IntroConversation.push_back(MarwenConversationPlayer::ClipReference(praise));
    Run({activity});
    EXPECT_TRUE(player->PreviousConversation()) << "the intro plays";
    StepSeconds(1.0f);
    EXPECT_FALSE(player->PreviousConversation()) << "and ends";
    TraceLine(0);
    TraceLine(1);
    EXPECT_EQ(static_cast<bool>(player->PreviousConversation()), twoClips) << twoClips;
    StepSeconds(1.0f);
    context->StateMachine().Stop();
    context->Dispose();
  }
  player->Dispose();
}

TEST_F(MarwenDrawObjectActivityTest, ParticlesPerDotAreTheMaximumOverTheDotsFromOneToTen) {
  struct Case {
    std::size_t dots;
    std::int32_t per;
  };
  // The maximum is divided by the dots, rounded down and kept within 1 to 10: 1000 / 40 is 25 and
  // becomes 10, 1000 / 400 is 2, and 1000 / 2000 is 0 and becomes 1. No dots gives 0, with no
  // division by zero.
  for (const Case& c : {Case{40, 10}, Case{400, 2}, Case{2000, 1}, Case{4, 10}, Case{0, 0}})
    EXPECT_EQ(MarwenDrawObjectControllerBase::ParticlesPerDot(1000, c.dots), c.per) << c.dots;
  const auto effect = CreateWith<Platform::ParticleSystem>("Burst");
  effect->Main().maxParticles = 1000;
  MarwenDrawObjectControllerBase::Emit(effect, std::vector<Vector3>(400, WorldPoint(1, 1)));
  // 400 dots at 2 particles each make 800, which stays under the effect's maximum of 1000.
  EXPECT_EQ(effect->ParticleCount(), 800);
}

TEST_F(MarwenDrawObjectActivityTest, AShapeThatCannotBeTracedFailsItsStart) {
  const Ref<GameObject> noLines = MakeShape(0);
  commonPack->Put("Assets/AssetBundle/Marwen/Trace/Empty.prefab", noLines);
  // This shape does have a guide line, so the missing draw zone alone must make its start fail.
  const Ref<GameObject> noZone = MakeShape(1);
  noZone->GetComponent<MarwenDrawObjectHierarchy>()->DrawZone = {};
  commonPack->Put("Assets/AssetBundle/Marwen/Trace/NoZone.prefab", noZone);
  for (const char* path : {"Assets/AssetBundle/Marwen/Trace/Empty.prefab",
                           "Assets/AssetBundle/Marwen/Trace/NoZone.prefab"}) {
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({MakeActivity(path)}));
    const auto failing = context->MarwenActivityStateFactory().CreateState(
        context->LevelDescription()->Activities.front());
    // The state is started directly, without the state machine, so the exception comes straight to
    // this check. Disposing it afterwards must work although its start never finished.
    EXPECT_THROW(failing->Start(), Base::InvalidOperationException) << path;
    failing->Dispose();
    context->Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
