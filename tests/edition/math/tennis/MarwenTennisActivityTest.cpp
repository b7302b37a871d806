// The tennis activity on a court built here and found through the level's asset look-up: the
// loaders' packs (the target first, distractors of other counts and distinct ball kinds), the
// shooting's tempo (Speed divides the shots, not the loading, the drive, the return or the 3 s
// completion), the numbers spoken one per shot, a wrong set and the loaders' return, a court
// outside the activity's support, and disposal.

#include "edition/math/tennis/MarwenTennisActivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "edition/core/MarwenSignals.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/edition/kit/KitFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::Tennis;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// One pack of the court: its ball kind and how many balls hang under it.
struct PackSpec {
  int kind;
  int balls;
};

// Builds a court, starts the activity through a level context and collects what it reports.
// Results and readies belong to the fixture and not to a run, so a test that calls Run several
// times has to empty them itself.
class MarwenTennisActivityTest : public KitTest {
 protected:
  static constexpr const char* CourtPath = "Assets/AssetBundle/Marwen/Tennis/Court.prefab";
  static constexpr const char* EnvironmentPath = "Assets/AssetBundle/Marwen/Tennis/Room.prefab";

  void SetUp() override {
    KitTest::SetUp();
    commonPack->Put(EnvironmentPath, CreateObject("Room"));
    // Subscribed on the provider and not on a context, so it goes on collecting while a test
    // replaces one context by the next.
    completions = provider->Signals().ActivityCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef&, const ActivityRef&,
               const MarwenActivityCompleteResult& result) { results.push_back(result); });
  }
  void TearDown() override {
    // The subscriptions go first, so that disposing the context cannot call back into the fixture.
    // Some tests have disposed the context already, hence the check, and the base is torn down
    // last because the context was built on its provider.
    completions.Dispose();
    ready.Dispose();
    if (context && !context->IsDisposed()) context->Dispose();
    context = nullptr;
    KitTest::TearDown();
  }
  // Splices the parameter list into a controller with a single state. No transition is declared
  // that could consume a trigger, so a test can read back what was written.
  Ref<Platform::Animator> MakeAnimator(const Ref<GameObject>& object, const char* parameters) {
    const auto animator = object->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
        nlohmann::json::parse(std::string(R"({"parameters": )") + parameters +
                              R"(, "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
        "Animator"));
    return animator;
  }
  Ref<GameObject> MakeCourt(const std::vector<float>& loadersX, const std::vector<PackSpec>& packs,
                            int targets = 3) {
    const Ref<GameObject> root = CreateObject("Court");
    const auto hierarchy = root->AddComponent<MarwenTennisHierarchy>();
    for (std::size_t i = 0; i < loadersX.size(); ++i) {
      const auto loader =
          CreateWith<MarwenTennisLoaderHierarchy>("Loader" + std::to_string(i), root->Transform());
      // The number of x values decides the number of loaders, and each value is where a loader
      // starts; the drive time of a set follows from its distance to x 0.
      loader->Transform()->SetPosition(Vector3(loadersX[i], -2.0f, 0.0f));
      loader->Animator = MakeAnimator(loader->GameObject(), R"([{"name": "Speed", "type": "Float"},
          {"name": "Loading", "type": "Trigger"}, {"name": "ShowGun", "type": "Trigger"},
          {"name": "ShootLeft", "type": "Trigger"}, {"name": "ShootRight", "type": "Trigger"},
          {"name": "ShootCenter", "type": "Trigger"}])");
      loader->PackCenter = CreateObject("PackCenter", loader->Transform())->Transform();
      // SetPosition works in world space, so the pack's centre ends at y 0, which is 2 above the
      // loader, although it is the loader's child.
      loader->PackCenter->SetPosition(Vector3(loadersX[i], 0.0f, 0.0f));
      loader->BallPosition = CreateObject("Mouth", loader->Transform())->Transform();
      loader->LoadButton =
          loader->GameObject()->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      hierarchy->Loaders.push_back(loader);
    }
    for (std::size_t i = 0; i < packs.size(); ++i) {
      const auto pack =
          CreateWith<MarwenTennisBallPackHierarchy>("Pack" + std::to_string(i), root->Transform());
      pack->BallTypeIndex = packs[i].kind;
      for (int b = 0; b < packs[i].balls; ++b) {
        const auto ball = CreateWith<Platform::SpriteRenderer>("Ball", pack->Transform());
        pack->Balls.push_back(ball->Transform());
      }
      hierarchy->Packs.push_back(pack);
    }
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    const Ref<GameObject> rocket = CreateObject("Rocket", root->Transform());
    rocket->Transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    hierarchy->RocketAnimator = MakeAnimator(rocket, R"([{"name": "Number", "type": "Int"},
        {"name": "Speed", "type": "Float"}, {"name": "Correct", "type": "Bool"},
        {"name": "ShootLeft", "type": "Trigger"}, {"name": "ShootRight", "type": "Trigger"}])");
    for (int t = 0; t < targets; ++t) {
      const auto target = CreateObject("Target", root->Transform())->Transform();
      // Targets stand at x -4, 0 and 4; a count below two makes a court the activity turns down.
      target->SetPosition(Vector3(-4.0f + 4.0f * static_cast<float>(t), 3.0f, 0.0f));
      hierarchy->BallTargets.push_back(target);
    }
    return root;
  }
  void Run(const Ref<GameObject>& court, float speed = 1.0f) {
    commonPack->Put(CourtPath, court);
    const auto activity = Platform::Object::CreateAsset<MarwenTennisActivity>();
    activity->Id = "tennis_1";
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(EnvironmentPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(CourtPath);
    activity->TargetNumber = 3;
    activity->Speed = speed;
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
    // Subscribed before the state is entered, because a court outside the support reports ready
    // during the start, and that signal would be missed.
    ready = context->Signals().ActivityReadyToComplete.Subscribe([this] { ++readies; });
    state = std::dynamic_pointer_cast<MarwenTennisActivityState>(
        context->MarwenActivityStateFactory().CreateState(activity));
    // A fatal gtest failure returns from Run but not from the calling test, which would go on with
    // a null state.
    ASSERT_TRUE(state);
    context->StateMachine().ChangeState(state);
  }
  // Two packs hold the target's 3 balls, of kinds 0 and 3. If kind 0 is the target, the pack {0,
  // 1} is ruled out and kinds 1 and 2 remain for the two distractors; if it is kind 3, kinds 0, 1
  // and 2 remain. Either way the three loaders can be served.
  Ref<GameObject> StandardCourt() {
    return MakeCourt({-5.0f, 0.0f, 5.0f}, {{0, 3}, {1, 2}, {1, 4}, {2, 5}, {0, 1}, {3, 3}});
  }
  MarwenTennisController& Controller() { return *state->Controller(); }
  MarwenTennisLoaderController& Loader(std::size_t i) { return *Controller().Loaders().at(i); }
  // Relies on the first loader in the list getting the target pack, which the first test checks.
  MarwenTennisLoaderController& Target() { return Loader(0); }
  // A tap is a PointerUp alone, with no press or drag before it.
  void Tap(MarwenTennisLoaderController& loader) {
    Platform::PointerEventData data({});
    loader.Hierarchy()->LoadButton->PointerUp.Raise(data);
  }

  std::shared_ptr<LevelMarwenStateContext> context;
  std::shared_ptr<MarwenTennisActivityState> state;
  std::vector<MarwenActivityCompleteResult> results;
  Base::Subscription completions, ready;
  int readies = 0;
};

TEST_F(MarwenTennisActivityTest, TheTargetPackAndDistractorsOfOtherCountsAndDistinctKinds) {
  for (int seed = 1; seed <= 12; ++seed) {
    // Seeded before Run, since the packs are dealt at the start. Twelve fixed seeds give varied
    // but repeatable deals.
    Platform::Random::InitState(seed);
    Run(StandardCourt());
    ASSERT_EQ(Controller().Loaders().size(), 3u);
    EXPECT_TRUE(Target().IsTarget());
    EXPECT_EQ(Target().BallsCount(), 3);
    const int targetKind = Target().Pack()->BallTypeIndex;
    std::set<int> kinds;
    for (std::size_t i = 1; i < 3; ++i) {
      EXPECT_FALSE(Loader(i).IsTarget());
      EXPECT_NE(Loader(i).BallsCount(), 3) << "seed " << seed;
      EXPECT_NE(Loader(i).Pack()->BallTypeIndex, targetKind) << "seed " << seed;
      kinds.insert(Loader(i).Pack()->BallTypeIndex);
      EXPECT_TRUE(Loader(i).Pack()->GameObject()->ActiveSelf());
    }
    EXPECT_EQ(kinds.size(), 2u) << "seed " << seed << ": two distractors of one kind";
    int shown = 0;
    // Counts over all six packs in the court, so three shown means that the other three are off.
    for (const auto& pack : Controller().Hierarchy()->Packs)
      shown += pack->GameObject()->ActiveSelf();
    EXPECT_EQ(shown, 3) << "the packs given to no loader stay off";
    EXPECT_EQ(Controller().Hierarchy()->RocketAnimator->GetInteger("Number"), 3);
    context->Dispose();
  }
}

// When each step of a right set happens, in seconds after the tap.
struct Timeline {
  // -1 stands for a step that has not happened yet; left as it is, it fails the comparison below.
  float loaded = -1.0f;
  std::vector<float> numbers;
  float ready = -1.0f;
  float completed = -1.0f;
};

TEST_F(MarwenTennisActivityTest, SpeedDividesTheShotsButNotTheLoadingTheDriveOrTheDelays) {
  for (const float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    Run(StandardCourt(), speed);
    MarwenTennisLoaderController& target = Target();
    // The loader drives to x 0 at 5 units a second: 1 s from x -5 or 5, and no time from the
    // middle.
    const float driveSeconds = std::fabs(target.StartPosition().x) / 5.0f;
    Timeline timeline;
    float now = 0.0f;
    // The handler runs inside a step, before `now` is advanced, so it notes a time one step early.
    // That is 1/240 s and well within the tolerance of 0.03 s.
    auto loaded =
        target.Loaded().Subscribe([&](MarwenTennisLoaderController&) { timeline.loaded = now; });
    Tap(target);
    const float dt = 1.0f / 240.0f;
    // The limit ends the loop if no completion comes. The longest expected run, at speed 1 with a
    // drive of 1 s, takes 0.75 + 1 + 4.3 + 3, about 9.05 s.
    while (now < 12.0f && results.empty()) {
      Step(1, dt);
      now += dt;
      // Stamps each new number with the step it appeared in, so the times stay in line with
      // SpokenNumbers.
      while (timeline.numbers.size() < Controller().SpokenNumbers().size())
        timeline.numbers.push_back(now);
      if (readies > 0 && timeline.ready < 0.0f) timeline.ready = now;
    }
    timeline.completed = now;
    loaded.Dispose();
    // One shot takes 1.433 s at speed 1 and 0.7165 s at speed 2; its number comes 0.3 s, or 0.15
    // s, into it. With a drive of 1 s the numbers at speed 1 are due at 2.05, 3.48 and 4.92 s.
    const float shot = (0.3f + 0.4f + 0.4398f + 0.2932f) / speed;
    const float loadedAt = 3 * 0.25f + driveSeconds;
    EXPECT_NEAR(timeline.loaded, loadedAt, 0.03f);
    EXPECT_NEAR(timeline.ready, loadedAt, 0.03f) << "ready as the shooting starts";
    // Fatal on purpose: the loop below indexes three times, which would run past the end if fewer
    // numbers had been spoken.
    ASSERT_EQ(Controller().SpokenNumbers(), (std::vector<std::int32_t>{1, 2, 3}));
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(timeline.numbers[i], loadedAt + 0.3f / speed + static_cast<float>(i) * shot,
                  0.03f);
    EXPECT_NEAR(timeline.completed, loadedAt + 3.0f * shot + 3.0f, 0.04f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Mistakes, 0);
    EXPECT_TRUE(results[0].Successful);
    // A result left over would end the next round's loop before its first step, and an old ready
    // count would set its ready time at once.
    results.clear();
    readies = 0;
    context->Dispose();
  }
}

TEST_F(MarwenTennisActivityTest, AfterAWrongSetOnlyTheLoadersNotChosenComeBackAndAreTappable) {
  Run(StandardCourt());
  MarwenTennisLoaderController& wrong = Loader(1);
  MarwenTennisLoaderController& other = Loader(2);
  Tap(wrong);
  EXPECT_FALSE(wrong.IsArmed()) << "tapped once";
  EXPECT_FALSE(other.IsArmed());
  EXPECT_FALSE(Controller().Tutorial());
  StepSeconds(0.8f);
  EXPECT_NEAR(std::fabs(other.Position().x - other.StartPosition().x), 15.0f, 1e-3f);
  // The deal is random, so the number of balls and the whole timing are worked out from the loader
  // that was tapped.
  const int balls = wrong.BallsCount();
  // Loading, drive and shots in turn: 2 balls from x 5 give 0.5 + 1 + 2.87, about 4.37 s. The 0.8
  // s already stepped is taken off below, and 0.05 s is added to land just past the end.
  const float setEnd = 0.25f * static_cast<float>(balls) +
                       std::fabs(wrong.StartPosition().x) / 5.0f +
                       1.433f * static_cast<float>(balls);
  StepSeconds(setEnd - 0.8f + 0.05f);
  std::vector<std::int32_t> expected;
  for (int n = 1; n <= balls; ++n) expected.push_back(n);
  EXPECT_EQ(Controller().SpokenNumbers(), expected) << "one number per shot, 1 to n";
  StepSeconds(0.8f);
  EXPECT_NEAR(other.Position().x, other.StartPosition().x, 1e-3f);
  EXPECT_TRUE(other.IsArmed());
  EXPECT_TRUE(Target().IsArmed());
  EXPECT_FALSE(wrong.IsArmed());
  // The loader started at y -2, so 3 units down is y -5; it stays there while the others return.
  EXPECT_NEAR(wrong.Position().y, -5.0f, 1e-3f) << "hidden 3 units down";
  EXPECT_EQ(readies, 0);
  ASSERT_TRUE(Controller().HintedLoader());
  EXPECT_NE(Controller().HintedLoader(), &wrong);
  EXPECT_FALSE(Controller().Tutorial()->Hand()) << "after 6 s";
  // With the 0.05 s and 0.8 s before it, this makes 6.15 s since the set ended, just past the 6 s
  // after which the hand appears.
  StepSeconds(5.3f);
  EXPECT_TRUE(Controller().Tutorial()->Hand());
  // A wrong set leaves the mistake count at 0.
  EXPECT_EQ(Controller().Mistakes, 0);
}

TEST_F(MarwenTennisActivityTest, ACourtOutsideTheSupportLogsAndOffersThePassAtOnce) {
  struct Case {
    const char* name;
    std::vector<PackSpec> packs;
    int targets;
    const char* logged;
  };
  // Each court fails one condition: no pack with 3 balls, two distractor packs of one kind where
  // two kinds are needed, and a single ball target.
  for (const Case& c :
       {Case{"no target pack", {{0, 2}, {1, 4}, {2, 5}}, 3, "no pack of 3 balls"},
        Case{"one distractor kind", {{0, 3}, {1, 4}, {1, 5}}, 3, "too few distractor packs"},
        Case{"one ball target", {{0, 3}, {1, 4}, {2, 5}}, 1, "fewer than two ball targets"}}) {
    SCOPED_TRACE(c.name);
    // Without this, an error logged by an earlier case could satisfy the check of a later one.
    ClearLog();
    Run(MakeCourt({-5.0f, 0.0f, 5.0f}, c.packs, c.targets));
    EXPECT_TRUE(ExpectLog(c.logged, Platform::LogType::Error));
    // No time is stepped after Run, so the pass has to be offered during the start itself.
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(Controller().Tutorial());
    readies = 0;
    context->Dispose();
  }
}

TEST_F(MarwenTennisActivityTest, ASpeedOfZeroIsLoggedAndPlaysAtOne) {
  Run(StandardCourt(), 0.0f);
  EXPECT_TRUE(ExpectLog("Speed 0", Platform::LogType::Error));
  Tap(Target());
  // Sums loading, the longest drive of 1 s, three shots at speed 1 and the 3 s delay, with 0.1 s
  // to spare. A target that starts in the middle is done 1 s sooner.
  StepSeconds(3 * 0.25f + 1.0f + 3 * 1.433f + 3.1f);
  ASSERT_EQ(results.size(), 1u);
}

TEST_F(MarwenTennisActivityTest, DisposalMidShootingLeavesNothingBehind) {
  Run(StandardCourt());
  // Kept from before the disposal, as the controller should not be asked afterwards; the reference
  // turns false once its object is destroyed.
  const auto clone = Controller().Hierarchy()->GameObject();
  Tap(Target());
  // The first number comes at 1.05 s or 2.05 s, depending on the drive, and the shots last until
  // at least 5.05 s, so 2.5 s falls among them.
  StepSeconds(2.5f);
  ASSERT_FALSE(Controller().SpokenNumbers().empty());
  state->Dispose();
  // Gives the engine a frame in which to carry out the destruction before the reference is
  // checked.
  Step();
  EXPECT_FALSE(clone);
  // The set would have completed within about 6.55 s from here, so 8 s is long enough to show that
  // no delayed call is left.
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
