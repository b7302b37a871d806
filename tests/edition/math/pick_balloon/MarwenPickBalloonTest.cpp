// Pick balloon on a template built here: the bunches spaced evenly along the flight curve in
// random order, the balloon colours from the start colour, a wrong bunch floating away in its
// travel direction (a mistake, the hint on a bunch still in play), the right one's jump to the
// trampoline with the rest floating off and completion 5.6 s after the tap, two right bunches,
// disposal, and a play field without the target count.

#include "edition/math/pick_balloon/MarwenPickBalloon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PickBalloon;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Both paths serve twice: Put files the objects under them in the pack, and Start hands them to
// the activity as its references. The two uses must stay equal, or the activity asks for something
// the pack does not hold.
constexpr const char* BalloonsPath = "Assets/AssetBundle/Marwen/Balloons/Balloons.prefab";
constexpr const char* BalloonSkyPath = "Assets/AssetBundle/Marwen/Balloons/Sky.prefab";

// Fixture whose tests call Start, which builds the template with Put, fills in an activity and
// runs it. Controller, Bunch, Tap and At read the running state, so they make sense after Start.
class MarwenPickBalloonTest : public TapActivityTest<MarwenPickBalloonActivityState> {
 protected:
  // Bunches of these balloon counts on a straight flight from `from` to `to`.
  void Put(const std::vector<int>& counts, Vector3 from = Vector3(0, 0, 0),
           Vector3 to = Vector3(8, 0, 0)) {
    const Ref<GameObject> root = CreateObject("Balloons");
    const auto hierarchy = root->AddComponent<MarwenPickBalloonHierarchy>();
    // One bunch per entry, so {2, 3, 4} gives three bunches. Repeated counts are allowed and give
    // several bunches that match the target.
    for (const int count : counts) {
      const Ref<GameObject> bunch = CreateObject("Bunch", root->Transform());
      const auto item = bunch->AddComponent<MarwenPibboOnBalloonHierarchy>();
      for (int j = 0; j < count; ++j) {
        const Ref<GameObject> balloon = CreateObject("Balloon", bunch->Transform());
        balloon->Transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        const auto part = balloon->AddComponent<MarwenBalloonHierarchy>();
        // The int parameter must be declared here for the colour test to read back what was set on
        // each balloon.
        part->BalloonAnimator = AnimatorWith(balloon, {"Color:Int"});
        item->Balloons.push_back(part);
      }
      const Ref<GameObject> pibbo = CreateObject("Pibbo", bunch->Transform());
      item->Pibbo = pibbo->AddComponent<MarwenHeroHierarchy>();
      // HeroTransform is the hero's own transform, a child of the bunch. The jump test reads its
      // world position, which can therefore end up away from the bunch.
      item->Pibbo->HeroTransform = pibbo->Transform();
      item->Pibbo->HeroAnimator =
          AnimatorWith(pibbo, {"Balloon:Bool", "Fall:Trigger", "Jump:Trigger"});
      // The button sits on the bunch object itself, and Tap clicks it there.
      item->Button = bunch->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      hierarchy->PibboOnBalloonItems.push_back(item);
    }
    hierarchy->FlightTrajectory = Line({from, to});
    // The curve is created on its own and then moved under the root, so that the whole template
    // hangs from the one object registered in the pack.
    hierarchy->FlightTrajectory->Transform()->SetParent(root->Transform());
    const Ref<GameObject> trampoline = CreateObject("Trampoline", root->Transform());
    hierarchy->Trampoline = trampoline->AddComponent<MarwenTrampolineHierarchy>();
    hierarchy->Trampoline->PointOnTrampoline =
        CreateObject("Point", trampoline->Transform())->Transform();
    // A point off the flight line, which runs along y = 0. A hero found at (1, -3) must have
    // jumped there rather than flown there.
    hierarchy->Trampoline->PointOnTrampoline->SetPosition(Vector3(1.0f, -3.0f, 0.0f));
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    commonPack->Put(BalloonsPath, root);
    commonPack->Put(BalloonSkyPath, CreateObject("Sky"));
  }
  void Start(const std::vector<int>& counts, int target = 3, Vector3 from = Vector3(0, 0, 0),
             Vector3 to = Vector3(8, 0, 0)) {
    Put(counts, from, to);
    const auto activity = Platform::Object::CreateAsset<MarwenPickBalloonActivity>();
    activity->Id = "balloon_1";
    activity->MaxMistakes = 2;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(BalloonSkyPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(BalloonsPath);
    activity->TargetNumber = target;
    Run(activity);
  }
  // Dereferences the running state's controller without a check, so a call must follow Start.
  MarwenPickBalloonController& Controller() { return *state->Controller(); }
  std::shared_ptr<MarwenPibboOnBalloonsController> Bunch(bool target) {
    // Takes the first match in AllItems order and gives null when there is none. With {2, 3, 4}
    // and target 3, asking for a wrong bunch may yield the 2 or the 4, so tests must hold for
    // either.
    for (const auto& bunch : Controller().AllItems())
      if (bunch->Target() == target) return bunch;
    return nullptr;
  }
  static void Tap(const std::shared_ptr<MarwenPibboOnBalloonsController>& bunch) {
    Click(bunch->Hierarchy()->Button);
  }
  // Measures the transform that the hint hand is attached to, which moves with the bunch.
  static Vector3 At(const std::shared_ptr<MarwenPibboOnBalloonsController>& bunch) {
    return bunch->HintTransform()->Position();
  }
};

TEST_F(MarwenPickBalloonTest, FourBunchesStartAQuarterOfTheCurveApartAndLoopInFifteenSeconds) {
  Start({1, 2, 3, 4});
  const auto& all = Controller().AllItems();
  ASSERT_EQ(all.size(), 4u);
  // The flight is 8 units long, so four bunches stand 8 / 4 = 2 apart, at x = 0, 2, 4 and 6.
  for (std::size_t i = 0; i < all.size(); ++i)
    EXPECT_NEAR(At(all[i]).x, 2.0f * static_cast<float>(i), 1e-2f) << "offset " << i << "/4";
  // A quarter of the 15 s loop moves each bunch 2 units on: 0 to 2, 2 to 4, 4 to 6. The last
  // reaches the end at 8 and must already read as 0, hence the modulo in the expected value.
  StepSeconds(3.75f);
  for (std::size_t i = 0; i < all.size(); ++i)
    EXPECT_NEAR(At(all[i]).x, 2.0f * static_cast<float>((i + 1) % 4), 0.05f)
        << "a quarter later, the last back at the start";
  EXPECT_FALSE(Controller().TutorialHand()) << "no hint before a mistake";
}

TEST_F(MarwenPickBalloonTest, BalloonColoursCountOnFromTheStartColourWrappingAfterFour) {
  // Scripted draws make the colours predictable. The expected list begins with 3, the second value
  // here, so a change in the number or order of random draws before the colours shifts the result.
  Platform::Random::Script({0, 3});
  Start({6}, 6);
  std::vector<int> colours;
  for (const auto& balloon : Controller().AllItems()[0]->Hierarchy()->Balloons)
    colours.push_back(balloon->BalloonAnimator->GetInteger("Color"));
  // Six balloons are needed to see the wrap and two colours after it. Colours run from 1 to 4, so
  // 4 is followed by 1 and not by 0.
  EXPECT_EQ(colours, (std::vector<int>{3, 4, 1, 2, 3, 4}));
  EXPECT_TRUE(Controller().AllItems()[0]->Hierarchy()->Pibbo->HeroAnimator->GetBool("Balloon"));
}

TEST_F(MarwenPickBalloonTest, AWrongBunchFloatsAwayInItsTravelDirectionAndTheHintFollowsAnother) {
  // Flying leftwards.
  Start({2, 3}, 3, Vector3(8, 0, 0), Vector3(0, 0, 0));
  // Lets the bunches travel a little, so that the drift is measured from a point in mid-flight.
  // 0.5 s of a 15 s loop over 8 units is about 0.27 units to the left.
  StepSeconds(0.5f);
  const auto wrong = Bunch(false);
  const Vector3 start = At(wrong);
  Tap(wrong);
  // The second tap on the same bunch must change nothing, which the single mistake below confirms.
  Tap(wrong);
  EXPECT_EQ(Controller().Mistakes, 1);
  // Items holds the bunches still in play, while AllItems also keeps the one tapped away. The hint
  // picks its bunch from those left.
  EXPECT_EQ(Controller().Items().size(), 1u);
  StepSeconds(5.05f);
  EXPECT_NEAR(At(wrong).x, start.x - 1.0f, 1e-2f) << "one unit left";
  EXPECT_NEAR(At(wrong).y, start.y + 10.0f, 1e-2f);
  // Brings the time since the tap to 6.05 s, when the hand must be out.
  StepSeconds(1.0f);
  ASSERT_TRUE(Controller().TutorialHand());
  ASSERT_TRUE(Controller().TutorialHand()->Hand());
  // The hand is a child of the right bunch's transform, so it travels along with the flight
  // instead of staying where it appeared.
  EXPECT_EQ(Controller().TutorialHand()->Hand()->Transform()->Parent(),
            Bunch(true)->HintTransform());
  EXPECT_TRUE(results.empty() && readies == 0);
}

TEST_F(MarwenPickBalloonTest,
       TheRightHeroJumpsToTheTrampolineAndTheActivityCompletesAfterFivePointSix) {
  Start({2, 3, 4});
  // Leaves one mistake to find in the final result, and one more wrong bunch still flying for the
  // finish to stop.
  Tap(Bunch(false));
  // Long enough for the hint to be out, so that its removal by the right tap can be seen.
  StepSeconds(6.5f);
  ASSERT_TRUE(Controller().TutorialHand());
  const auto right = Bunch(true);
  Tap(right);
  // Ready is signalled within the tap itself, before any time passes. Completion follows seconds
  // later.
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(Controller().TutorialHand());
  for (const auto& bunch : Controller().AllItems()) EXPECT_FALSE(bunch->Flying());
  StepSeconds(0.65f);
  const Vector3 landed = right->Hierarchy()->Pibbo->HeroTransform->Position();
  EXPECT_NEAR(landed.x, 1.0f, 1e-3f);
  EXPECT_NEAR(landed.y, -3.0f, 1e-3f);
  // 0.65 + 4.85 = 5.5 s since the right tap, just short of completion. The next step of 0.15 s
  // passes 5.6 s.
  StepSeconds(4.85f);
  EXPECT_TRUE(results.empty()) << "5.5 s";
  StepSeconds(0.15f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Mistakes, 1);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenPickBalloonTest, OfTwoBunchesWithTheTargetCountEitherIsRightAndTheOtherFloatsOff) {
  Start({3, 3});
  // Picks the second bunch as the right one, so the test does not pass merely because the first
  // match in the list is accepted.
  const auto first = Controller().AllItems()[1];
  const auto other = Controller().AllItems()[0];
  Tap(first);
  EXPECT_EQ(readies, 1);
  EXPECT_EQ(Controller().Mistakes, 0);
  // Read after the right tap, because the other bunch starts to float off from where its flight
  // was stopped.
  const float y = At(other).y;
  Tap(other);
  StepSeconds(3.05f);
  EXPECT_NEAR(At(other).y, y + 10.0f, 1e-2f);
  EXPECT_EQ(Controller().Mistakes, 0) << "no longer tappable";
}

TEST_F(MarwenPickBalloonTest, DisposalKillsTheFlightsAndTheJumpSoNothingCompletes) {
  // Counted before Start, so the flights that Start sets going must also be gone for the numbers
  // to match again.
  const int before = Platform::Tweens::TotalActiveTweens();
  Start({2, 3});
  Tap(Bunch(false));
  Tap(Bunch(true));
  context->StateMachine().Stop();
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), before);
  // Goes beyond the 5.6 s a completion would take, to show that no delayed call outlives the
  // state.
  StepSeconds(6.0f);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenPickBalloonTest, NoBunchOfTheTargetCountLogsAnErrorAndOffersThePassButton) {
  Start({1, 2}, 5);
  // The message gives the target first and then the number of bunches, not of balloons: 5 is
  // wanted, and the bunches of 1 and 2 make two.
  EXPECT_TRUE(Logged("No bunch of 5 balloons among 2"));
  EXPECT_EQ(readies, 1);
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
