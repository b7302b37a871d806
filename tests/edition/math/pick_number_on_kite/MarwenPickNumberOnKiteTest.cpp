// Pick number on kite on a template built here: the target kites among the rest, the hint at the
// first unfound target kite every 6 s, a wrong kite's red shake and flight off the screen (a
// mistake, once per kite), the finish (the kites' gathering directions, Pibbo seated on the first
// kite, completion 6 s after the last tap), a late tap on a kite flying off, disposal, a missing
// template, and a play field that cannot hold the task.

#include "edition/math/pick_number_on_kite/MarwenPickNumberOnKite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PickNumberOnKite;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// The same paths register the objects in Put and are referenced in Activity. A test that wants a
// missing template changes the reference and not the pack.
constexpr const char* KitesPath = "Assets/AssetBundle/Marwen/Kites/Kites.prefab";
constexpr const char* KiteSkyPath = "Assets/AssetBundle/Marwen/Kites/Sky.prefab";

// Fixture in which Put builds and registers the template, Activity makes the task, and Start does
// both and runs it. Kites and Tap then act on the controller of the running state.
class MarwenPickNumberOnKiteTest : public TapActivityTest<MarwenPickNumberOnKiteActivityState> {
 protected:
  // A template of `kites` kites in a row 2 apart from x = -4, Pibbo, two final curves.
  void Put(int kites) {
    const Ref<GameObject> root = CreateObject("Kites");
    const auto hierarchy = root->AddComponent<MarwenPickNumberOnKiteHierarchy>();
    for (int i = 0; i < kites; ++i) {
      const Ref<GameObject> kite = CreateObject("Kite", root->Transform());
      // With three kites the x values are -4, -2 and 0, with six they go on to 6. The y of 1 keeps
      // them off the centre where found kites gather.
      kite->Transform()->SetPosition(Vector3(-4.0f + 2.0f * static_cast<float>(i), 1.0f, 0.0f));
      const auto item = kite->AddComponent<MarwenNumberOnKiteHierarchy>();
      item->Label = CreateWith<Platform::RichTextWorld>("Text", kite->Transform());
      item->KiteAnimator = AnimatorWith(kite, {"Color:Int", "Selection:Int"});
      // The button is on the kite object and answers to the pointer's release, which is what Tap
      // raises.
      item->Button = kite->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      // The seat is a child of the kite, so a hero parented to it is carried wherever the kite
      // flies.
      item->PibboAnchorTransform = CreateObject("Seat", kite->Transform())->Transform();
    }
    const Ref<GameObject> pibbo = CreateObject("Pibbo", root->Transform());
    hierarchy->Pibbo = pibbo->AddComponent<MarwenHeroHierarchy>();
    hierarchy->Pibbo->HeroTransform = pibbo->Transform();
    hierarchy->Pibbo->HeroAnimator =
        AnimatorWith(pibbo, {"OnKite:Trigger", "MouthOpened:Bool", "WrongAnswer_1:Trigger"});
    // The second curve starts at (3, 3), exactly where the first ends, so the two can be flown one
    // after the other without a jump.
    hierarchy->FinalPaths = {Line({Vector3(0, 0, 0), Vector3(3, 3, 0)}),
                             Line({Vector3(3, 3, 0), Vector3(9, 3, 0)})};
    // The curves are created outside the template and must be brought under its root, the object
    // that goes into the pack.
    for (const auto& path : hierarchy->FinalPaths) path->Transform()->SetParent(root->Transform());
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    // Goes over pointers to the five sound fields so that all of them get the same clip and none
    // stays unset.
    for (auto* sound :
         {&hierarchy->CorrectKiteSound, &hierarchy->IncorrectKiteSound, &hierarchy->FlyAwaySound,
          &hierarchy->FlyTogetherSound, &hierarchy->PibboFly})
      *sound = clip;
    commonPack->Put(KitesPath, root);
    commonPack->Put(KiteSkyPath, CreateObject("Sky"));
  }
  void Start(int kites, int targets, int target = 4, int maxNumber = 6) {
    Put(kites);
    Run(Activity(targets, target, maxNumber));
  }
  // Separate from Start so that a test can alter the activity before it runs.
  Ref<MarwenPickNumberOnKiteActivity> Activity(int targets, int target = 4, int maxNumber = 6) {
    const auto activity = Platform::Object::CreateAsset<MarwenPickNumberOnKiteActivity>();
    activity->Id = "kite_1";
    activity->MaxMistakes = 2;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(KiteSkyPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(KitesPath);
    activity->TargetNumber = target;
    activity->CountTargetNumbers = targets;
    activity->MaxNumber = maxNumber;
    return activity;
  }
  MarwenPickNumberOnKiteController& Controller() { return *state->Controller(); }
  // Builds a fresh list in Items order on each call. The pointers belong to the controller and
  // must not outlive it. Tapped kites stay in the list: after the first target is found,
  // Kites(true)[1] is still the second.
  std::vector<MarwenNumberOnKiteController*> Kites(bool target) {
    std::vector<MarwenNumberOnKiteController*> found;
    for (const auto& kite : Controller().Items())
      if (kite->Target() == target) found.push_back(kite.get());
    return found;
  }
  static void Tap(MarwenNumberOnKiteController* kite) { PointerUp(kite->Hierarchy()->Button); }
  // Compares each coordinate on its own, within 0.001, so a failure shows which axis is off.
  static void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
  }
};

TEST_F(MarwenPickNumberOnKiteTest, TheTargetKitesShowTheTargetAndTheOthersDistractorsInRange) {
  Start(6, 2);
  ASSERT_EQ(Controller().Items().size(), 6u);
  ASSERT_EQ(Kites(true).size(), 2u);
  for (const auto& kite : Controller().Items()) {
    const auto& item = kite->Hierarchy();
    EXPECT_EQ(item->Label->Text(),
              MarwenActivityHelper::ConvertIntToSpriteSequence(kite->Number()));
    // With target 4 and a highest number of 6, the distractors come from 0, 1, 2, 3, 5 and 6. The
    // numbers are random, so the test checks the range and not exact values.
    if (kite->Target())
      EXPECT_EQ(kite->Number(), 4);
    else
      EXPECT_TRUE(kite->Number() != 4 && kite->Number() >= 0 && kite->Number() <= 6);
    // Kite colours start at 1, so 0, the value an unset int parameter would show, counts as a
    // failure.
    const int colour = item->KiteAnimator->GetInteger("Color");
    EXPECT_TRUE(colour >= 1 && colour <= 6) << colour;
  }
}

TEST_F(MarwenPickNumberOnKiteTest, TheHintShowsAtTheFirstUnfoundTargetKiteEverySixSeconds) {
  Start(5, 2);
  const auto first = Kites(true)[0];
  // The hint object exists from the start, but its hand comes out at 6 s. 5.9 s and then 6.1 s
  // bracket that moment.
  StepSeconds(5.9f);
  ASSERT_TRUE(Controller().TutorialHand());
  EXPECT_FALSE(Controller().TutorialHand()->Hand());
  StepSeconds(0.2f);
  ASSERT_TRUE(Controller().TutorialHand()->Hand());
  ExpectNear(Controller().TutorialHand()->Hand()->Transform()->Position(), first->Position(),
             "at the first target");
  // Finding a kite takes the hand away and starts the wait anew, so the next hand is due 6 s after
  // this tap, and at the target that remains.
  Tap(first);
  EXPECT_FALSE(Controller().TutorialHand()->Hand()) << "restarted";
  StepSeconds(6.1f);
  ASSERT_TRUE(Controller().TutorialHand()->Hand());
  ExpectNear(Controller().TutorialHand()->Hand()->Transform()->Position(),
             Kites(true)[1]->Position(), "at the next target");
}

TEST_F(MarwenPickNumberOnKiteTest, AWrongKiteShakesRedThenFliesOffAndCountsOnce) {
  Start(3, 1);
  MarwenNumberOnKiteController* wrong = Kites(false)[0];
  // The flight off the screen ends at ten times the kite's x. At 0.5 that is 5, clearly visible,
  // while a kite at x = 0 would show no sideways movement at all.
  wrong->Hierarchy()->Transform()->SetPosition(Vector3(0.5f, 1.0f, 0.0f));
  Tap(wrong);
  // Repeats the tap while the kite is already on its way out; it must not add to the mistakes.
  Tap(wrong);
  EXPECT_EQ(Controller().Mistakes, 1);
  // The animator is told at once, before any time passes, while the label turns red over the
  // following second.
  EXPECT_EQ(wrong->Hierarchy()->KiteAnimator->GetInteger("Selection"),
            MarwenNumberOnKiteController::RedSelection);
  StepSeconds(1.1f);
  const auto label = wrong->Hierarchy()->Label->Color();
  EXPECT_NEAR(label.r, 1.0f, 1e-3f);
  EXPECT_NEAR(label.g, 0.0f, 1e-3f);
  // 1.1 + 1.2 = 2.3 s after the tap, the kite has finished its flight and shrunk to nothing.
  StepSeconds(1.2f);
  ExpectNear(wrong->Position(), Vector3(5.0f, 10.0f, 0.0f), "10 x its x, up at 10");
  EXPECT_NEAR(wrong->Hierarchy()->Transform()->LocalScale().x, 0.0f, 1e-3f);
  EXPECT_TRUE(readies == 0 && results.empty());
}

TEST_F(MarwenPickNumberOnKiteTest, TheFoundKitesGatherFromDirectionsSpreadAroundTheCircle) {
  // Out is where the given kite must be half a second after the last tap, at its farthest check
  // before it comes in to the centre.
  struct Case {
    int targets;
    int kite;
    Vector3 out;
  };
  // The kites stand on a circle of radius 7, evenly spread from 90 degrees onwards. Two targets
  // lie at 90 and 270 degrees, hence (0, 7) and (0, -7). With three, kite 1 is at 90 + 120 = 210
  // degrees: 7 x cos 210 = -6.062 and 7 x sin 210 = -3.5.
  for (const Case& c : {Case{2, 0, Vector3(0, 7, 0)}, Case{2, 1, Vector3(0, -7, 0)},
                        Case{3, 1, Vector3(-6.062f, -3.5f, 0)}}) {
    SCOPED_TRACE(testing::Message() << c.targets << " targets, kite " << c.kite);
    Start(4, c.targets);
    const auto targets = Kites(true);
    // All targets are tapped with no time between, so the steps below count from the last tap for
    // every kite. The ready count of 1 shows that the earlier taps did not end the task.
    for (auto* kite : targets) Tap(kite);
    EXPECT_EQ(readies, 1);
    StepSeconds(0.5f);
    ExpectNear(Controller().RightItems()[static_cast<std::size_t>(c.kite)]->Position(), c.out,
               "after 0.5 s");
    StepSeconds(0.5f);
    ExpectNear(Controller().RightItems()[static_cast<std::size_t>(c.kite)]->Position(),
               Vector3::Zero(), "at the centre after 1 s");
    // Rebuilds the fixture by hand between cases, since the ready count is expected to be 1 again
    // in the next one. The SetUp after the last case leaves the test framework's own TearDown
    // something to take down.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenPickNumberOnKiteTest, PibboBoardsTheFirstKiteAndTheActivityCompletesSixSecondsLater) {
  Start(3, 2);
  const auto targets = Kites(true);
  // Taps the targets in reverse order, so that the first one picked differs from the first one in
  // the list. Pibbo must follow the order of picking.
  Tap(targets[1]);
  Tap(targets[0]);
  const auto pibbo = Controller().Hierarchy()->Pibbo;
  const auto seat = targets[1]->Hierarchy()->PibboAnchorTransform;
  // Together with the next 0.2 s this brackets the boarding, which falls between 2.4 and 2.6 s
  // after the last tap.
  StepSeconds(2.4f);
  EXPECT_NE(pibbo->HeroTransform->Parent(), seat);
  StepSeconds(0.2f);
  EXPECT_EQ(pibbo->HeroTransform->Parent(), seat) << "the first kite picked";
  // A local position of zero means that Pibbo sits exactly on the seat and moves with it.
  ExpectNear(pibbo->HeroTransform->LocalPosition(), Vector3::Zero(), "seated");
  // 2.4 + 0.2 + 3.2 = 5.8 s, still before completion. Another 0.3 s makes 6.1 s.
  StepSeconds(3.2f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.3f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenPickNumberOnKiteTest, ATapOnAKiteFlyingOffAtTheFinishCountsNoMistakeAndStartsNoHint) {
  Start(3, 1);
  // There is one target, so this single tap finishes the task and sends the two other kites off.
  Tap(Kites(true)[0]);
  EXPECT_FALSE(Controller().TutorialHand());
  // The kite still takes the tap and turns red, but the task is already won. The mistakes must
  // stay at 0, and no new hint may be started over the finish.
  Tap(Kites(false)[0]);
  EXPECT_EQ(Controller().Mistakes, 0);
  EXPECT_FALSE(Controller().TutorialHand());
  EXPECT_EQ(Kites(false)[0]->Hierarchy()->KiteAnimator->GetInteger("Selection"),
            MarwenNumberOnKiteController::RedSelection);
}

TEST_F(MarwenPickNumberOnKiteTest, DisposalMidFinishLeavesNoTweenHintOrCompletion) {
  // Taken before Start, so tweens started by the template or the task count as leftovers too.
  const int before = Platform::Tweens::TotalActiveTweens();
  Start(4, 2);
  for (auto* kite : Kites(true)) Tap(kite);
  // Proves that the finish really has tweens running. Without it, the equality after the stop
  // could hold for nothing.
  EXPECT_GT(Platform::Tweens::TotalActiveTweens(), before);
  context->StateMachine().Stop();
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), before);
  // More than the 6 s after which the finish would have completed.
  StepSeconds(7.0f);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenPickNumberOnKiteTest, MoreTargetsThanKitesLogsAnErrorAndOffersThePassButton) {
  // Three target kites are asked for and the template has two. The message below names the kites,
  // the targets wanted and the target number, in that order.
  Start(2, 3);
  EXPECT_TRUE(Logged("2 kites cannot show 3 of 4"));
  EXPECT_EQ(readies, 1);
  // No kite is set up at all, so there is nothing to tap, and ready comes without any input.
  EXPECT_TRUE(Controller().Items().empty());
}

TEST_F(MarwenPickNumberOnKiteTest, AMissingTemplateIsAnErrorNamingItsPath) {
  // The template is registered under its usual path and the sky can be found. The only thing wrong
  // is the reference changed below, so the error must be about that one.
  Put(3);
  const auto activity = Activity(1);
  activity->ObjectPrefab =
      Quarn::Engine::AssetReference<GameObject>("Assets/AssetBundle/Marwen/Kites/Gone.prefab");
  EXPECT_NE(StartError(activity).find("Kites/Gone.prefab"), std::string::npos);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
