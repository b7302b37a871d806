// The egg-care mini-game: the dirt phase (taps, hints in array order, the cobweb's sound), the
// rope phase's split of the number over the rows and buckets, hanging toys during the drag, the
// completion 2 s after the last hang, and closing.

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/ui/ProgressBarVertical.h"
#include "games/dino/minigames/DinoCareEggMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/games/dino/minigames/MinigameFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::DraggableObject;

// The skins tell the kinds of dirt apart: the part with web_a is expected to sound like a cobweb
// and those with leaves_a like leaves.
constexpr const char* kDirtSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "dirt", "bone": "root", "attachment": "dirt"}],
  "skins": [{"name": "default", "attachments": {"dirt": {"dirt": {"width": 1, "height": 1}}}},
            {"name": "web_a", "attachments": {"dirt": {"dirt": {"width": 1, "height": 1}}}},
            {"name": "leaves_a", "attachments": {"dirt": {"dirt": {"width": 1, "height": 1}}}}],
  "animations": [{"name": "idle"}]})";

// Here "hint" is a Bool, so it stays set until it is cleared and the tests can read it back.
constexpr const char* kDirtController = R"({
  "parameters": [{"name": "tap", "type": "Trigger"}, {"name": "hint", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})";

class CareTest : public MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    auto object = CreateObject("Care");
    object->SetActive(false);
    care = object->AddComponent<DinoCareEggMinigame>();
    camera = CreateCamera(5.0f, {0.0f, 0.0f, -10.0f});
    care->_minigameCamera = camera;
    care->_minigameRoot = CreateObject("Root");
    care->_allBackRopes = Row("BackRopes", 2.0f);
    care->_allFrontRopes = Row("FrontRopes", 0.0f);
    care->_leftBucket = Bucket("LeftBucket", -6.0f);
    care->_rightBucket = Bucket("RightBucket", 6.0f);
    auto toy = CreateObject("ToyTemplate");
    // The template is parked far from the ropes, whose zones lie between about -5 and 5, so it
    // can't touch one.
    toy->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
    care->_dinoPrefabs = {toy->AddComponent<DraggableObject>()};
    care->_closeButton = CreateWith<Velmoor::Lib::Util::SimpleDraggableBehaviour>("Close");
    care->_helpHand = CreateObject("Hand")->Transform();
    care->_intTaskText = CreateWith<Platform::RichTextWorld>("Number");
    care->_intTaskMaskText = CreateWith<Platform::RichTextWorld>("NumberMask");
    care->_progressBarVertical = CreateWith<Quarn::Engine::UI::ProgressBarVertical>("Bar");
    care->_webClickSound = Clip("web");
    care->_leafClickSound = Clip("leaf");
    care->_congratulateSound = Clip("congratulate");

    skeleton = Platform::SkeletonDataAsset::FromJson(nlohmann::json::parse(kDirtSkeleton), "Dirt");
    controller =
        Platform::AnimatorController::FromJson(nlohmann::json::parse(kDirtController), "Dirt");
    // The order in this list is the order of the hints. The hand places at x -1, 0 and 1 show
    // which part the hand points to.
    care->_dirtParts = {Dirt("Web", {"web_a"}, -1.0f), Dirt("Leaves", {"leaves_a"}, 0.0f),
                        Dirt("Leaves2", {"leaves_a"}, 1.0f)};
    // Activated only after every reference is in place; Init with the host follows.
    object->SetActive(true);
    care->Init(host);
  }

  // Builds five ropes at x -4, -2, 0, 2 and 4, each with a hang zone one unit wide. The gaps
  // between the zones, and the two units between the rows, keep a dragged toy from reaching two
  // ropes at once.
  Ref<Platform::Transform> Row(const std::string& name, float y) {
    auto row = CreateObject(name);
    row->Transform()->SetPosition({0.0f, y, 0.0f});
    for (int i = 0; i < 5; ++i) {
      auto ropeObject = CreateObject(name + std::to_string(i), row->Transform());
      ropeObject->Transform()->SetLocalPosition({-4.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f});
      auto rope = ropeObject->AddComponent<DinoRope>();
      auto target = CreateZone("Target", ropeObject->Transform()->Position(), {1.0f, 1.0f},
                               ropeObject->Transform());
      rope->_target = target->GetComponent<Platform::Rigidbody2D>();
    }
    return row->Transform();
  }

  Ref<DinoBucket> Bucket(const std::string& name, float x) {
    auto bucket = CreateWith<DinoBucket>(name);
    bucket->Transform()->SetPosition({x, -3.0f, 0.0f});
    // Five spots are enough for each bucket, because the largest number, 10, is split into 5 and
    // 5.
    for (int i = 0; i < 5; ++i) {
      auto spot = CreateObject("Spot" + std::to_string(i), bucket->Transform());
      spot->Transform()->SetLocalPosition({0.3f * static_cast<float>(i), 0.0f, 0.0f});
      bucket->_dinoPositions.push_back(spot->Transform());
    }
    return bucket;
  }

  DirtParts Dirt(const std::string& name, std::vector<std::string> skins, float x) {
    DirtParts part;
    auto tappable = CreateObject(name);
    part._collider = tappable->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    part._handPosition = CreateObject(name + "Hand")->Transform();
    part._handPosition->SetPosition({x, 1.0f, 0.0f});
    auto animated = CreateObject(name + "Skeleton");
    animated->AddComponent<Platform::Animator>()->SetRuntimeAnimatorController(controller);
    part._mecanim = animated->AddComponent<Platform::SkeletonAnimator>();
    // The data has to be set before Initialize, which builds the skeleton from it.
    part._mecanim->SetSkeletonDataAsset(skeleton);
    part._mecanim->Initialize(true);
    part._skins = std::move(skins);
    return part;
  }

  void TapDirt(std::size_t index) {
    auto data = PointerAt(camera, {0.0f, 0.0f, 0.0f});
    // Dirt reacts to a click, while the close button reacts to a pointer release. The handler is
    // called on the part itself, so the position of the event does not choose the part.
    care->_dirtParts[index]._collider->OnPointerClick(*data);
  }
  // Shows a run with the number, then takes every dirt part away; `coin` gives an odd number's
  // extra toy to the back row (0) or the front row (1).
  void StartRopes(int number, int coin = 0) {
    care->Show();
    // Show has already drawn a number of its own, which this replaces. It must come before the
    // last dirt tap, because that tap starts the rope phase and deals out the toys.
    care->SetTargetNumber(number);
    // Scripted only after Show, which draws the number and a skin for each part and would
    // otherwise use up the coin.
    Platform::Random::Script({coin});
    for (std::size_t i = 0; i < care->_dirtParts.size(); ++i) TapDirt(i);
  }
  static std::vector<int> Shown(const std::vector<Ref<DinoRope>>& row) {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(row.size()); ++i)
      if (row[static_cast<std::size_t>(i)]->GameObject()->ActiveSelf()) shown.push_back(i);
    return shown;
  }
  static int ToysOn(const Ref<DinoBucket>& bucket) {
    int toys = 0;
    // A toy waiting in a bucket is a child of its spot, and the spots have no other children, so
    // counting children counts toys.
    for (const auto& spot : bucket->DinoPositions()) toys += spot->ChildCount();
    return toys;
  }
  // A drag of the toy that passes over the rope's hang zone, and the release.
  bool DragOnto(const Ref<DraggableObject>& toy, const Ref<DinoRope>& rope, bool release = true) {
    toy->BeginDrag().Raise(*toy);
    // Inside the zone but off its centre, so that a test can tell a toy that was moved to its
    // final place from one left where it was dragged.
    toy->Transform()->SetPosition(rope->Target()->Transform()->Position() +
                                  Vector3(0.2f, 0.1f, 0.0f));
    toy->Drag().Raise(*toy);
    // A toy is disabled as soon as it hangs, so this is read before the release: the result says
    // whether the drag alone was enough.
    const bool hung = !toy->Enabled();
    if (release) toy->EndDrag().Raise(*toy);
    return hung;
  }
  bool Playing(const std::string& clip) const {
    const auto clips = PlayingClips();
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }

  Ref<DinoCareEggMinigame> care;
  Ref<Platform::Camera> camera;
  Ref<Platform::SkeletonDataAsset> skeleton;
  Ref<Platform::AnimatorController> controller;
};

TEST_F(CareTest, TheNumberIsSplitOverTheRopeRowsAndTheBuckets) {
  struct Case {
    int number;
    int coin;
    std::vector<int> back, front;
    int left, right;
  };
  // An odd number gives its extra toy to the row the coin names. A row fills from the middle: one
  // toy takes rope 2, two take 1 and 2, three take 1 to 3, four take 0 to 3. Up to five toys all
  // start in the left bucket; above that the left holds the back row's share and the right the
  // front row's, so 7 with coin 0 gives 4 and 3, with coin 1 it gives 3 and 4.
  const std::vector<Case> cases = {
      {1, 0, {2}, {}, 1, 0},
      {1, 1, {}, {2}, 1, 0},
      {2, 0, {2}, {2}, 2, 0},
      {4, 0, {1, 2}, {1, 2}, 4, 0},
      {5, 1, {1, 2}, {1, 2, 3}, 5, 0},
      {7, 0, {0, 1, 2, 3}, {1, 2, 3}, 4, 3},
      {7, 1, {1, 2, 3}, {0, 1, 2, 3}, 3, 4},
      {10, 0, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " coin " << c.coin);
    StartRopes(c.number, c.coin);
    EXPECT_FALSE(care->IsRopesHidden());
    EXPECT_EQ(Shown(care->BackRopes()), c.back);
    EXPECT_EQ(Shown(care->FrontRopes()), c.front);
    EXPECT_EQ(ToysOn(care->_leftBucket), c.left);
    EXPECT_EQ(ToysOn(care->_rightBucket), c.right);
    EXPECT_EQ(static_cast<int>(care->Dinos().size()), c.number);
    // All cases share one fixture, so the run is closed and a frame stepped before the next number
    // is dealt out.
    care->Close();
    Step();
  }
}

TEST_F(CareTest, TheNumberIsWrittenAsOneSpritePerDigit) {
  EXPECT_EQ(DinoCareEggMinigame::NumberText(7), "<sprite index=7>");
  EXPECT_EQ(DinoCareEggMinigame::NumberText(10), "<sprite index=1><sprite index=0>");
  // The number is the first value that Show draws, so the script sets it to 10. That is the
  // shortest way to a number of two digits.
  Platform::Random::Script({10});
  care->Show();
  EXPECT_EQ(care->TargetNumber(), 10);
  EXPECT_EQ(care->_intTaskText->Text(), "<sprite index=1><sprite index=0>");
  EXPECT_EQ(care->_intTaskMaskText->Text(), care->_intTaskText->Text());
}

TEST_F(CareTest, DirtPartsHintInArrayOrderAndACobwebSoundsLikeOne) {
  Platform::Random::Script({3, 0, 0, 0});  // the number, then each part's only skin
  care->Show();
  EXPECT_TRUE(care->IsRopesHidden()) << "the ropes are off-screen during the dirt phase";
  const auto hand = care->_helpHand;
  // The hint is due 9 s after the start: nothing at 8.9 s, the hand at 9.1 s.
  StepSeconds(5.0f + 3.9f);
  EXPECT_FALSE(hand->GameObject()->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(hand->GameObject()->ActiveSelf());
  EXPECT_EQ(hand->Position(), Vector3(-1.0f, 1.0f, 0.0f));
  EXPECT_TRUE(care->_dirtParts[0]._mecanim->GetComponent<Platform::Animator>()->GetBool("hint"));

  // Part 1 is tapped although the hint is on part 0. This hides the hand and starts the wait
  // again, but part 0 remains the next to be hinted.
  TapDirt(1);
  EXPECT_TRUE(Playing("leaf"));
  EXPECT_FALSE(hand->GameObject()->ActiveSelf());
  StepSeconds(9.1f);
  EXPECT_EQ(hand->Position(), Vector3(-1.0f, 1.0f, 0.0f)) << "the first remaining part";

  TapDirt(0);
  EXPECT_TRUE(Playing("web"));
  // Tapping the hinted part also ends its hint animation.
  EXPECT_FALSE(care->_dirtParts[0]._mecanim->GetComponent<Platform::Animator>()->GetBool("hint"));
  StepSeconds(9.1f);
  // Part 1 is already gone, so the hint passes over it to part 2 at x 1.
  EXPECT_EQ(hand->Position(), Vector3(1.0f, 1.0f, 0.0f));

  TapDirt(2);
  EXPECT_FALSE(care->IsRopesHidden()) << "the last part starts the rope phase";
  // Three toys, as the first scripted value set the number.
  EXPECT_EQ(care->Dinos().size(), 3u);
}

TEST_F(CareTest, AToyHangsAsSoonAsItEntersAFreeHangZoneAndIsCounted) {
  StartRopes(2);
  StepSeconds(2.1f);  // the rows are back
  const auto toys = care->Dinos();
  const auto rope = care->FrontRopes()[2];
  EXPECT_TRUE(DragOnto(toys[0], rope, false)) << "hung without a release";
  EXPECT_FALSE(rope->HangZone()->Enabled());
  EXPECT_EQ(care->HookedDinos(), 1);
  // One of two toys hangs, so the bar stands at 1 / 2. The voice says how many hang so far.
  EXPECT_FLOAT_EQ(care->_progressBarVertical->FillAmount, 0.5f);
  EXPECT_EQ(host->Voices(), std::vector<std::string>{"Number1"});
  // The late release must not send the hung toy back: after its short flight it belongs to the
  // rope's target and sits at its centre, at depth -10.
  toys[0]->EndDrag().Raise(*toys[0]);
  StepSeconds(0.6f);
  EXPECT_EQ(toys[0]->Transform()->Parent(), rope->Target()->Transform());
  EXPECT_EQ(toys[0]->Transform()->LocalPosition(), Vector3(0.0f, 0.0f, -10.0f));

  // A taken rope refuses the next toy, which flies back to its spot.
  const auto home = toys[1]->Transform()->Parent();
  EXPECT_FALSE(DragOnto(toys[1], rope));
  StepSeconds(0.6f);
  EXPECT_EQ(toys[1]->Transform()->Parent(), home);
  EXPECT_EQ(toys[1]->Transform()->LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(care->HookedDinos(), 1);
}

TEST_F(CareTest, TheCareCompletesTwoSecondsAfterTheLastHangUnlessClosedBefore) {
  int cared = 0;
  auto subscription = care->Cared().Subscribe([&] { ++cared; });
  // The early close runs first, while the counter must still be 0. The full run then raises it to
  // exactly 1, which also shows that a closed run leaves nothing behind that completes later.
  for (const bool closeEarly : {true, false}) {
    SCOPED_TRACE(closeEarly);
    StartRopes(1, 0);
    StepSeconds(2.1f);
    // With one toy and coin 0 the only rope shown is the middle one of the back row.
    ASSERT_TRUE(DragOnto(care->Dinos()[0], care->BackRopes()[2]));
    EXPECT_TRUE(Playing("congratulate"));
    StepSeconds(1.5f);
    if (closeEarly) {
      care->Close();
      // 1.5 s and 3.0 s make 4.5 s since the hang, well past the 2 s at which the care would have
      // completed.
      StepSeconds(3.0f);
      EXPECT_EQ(cared, 0);
      Step();
      for (const auto* row : {&care->BackRopes(), &care->FrontRopes()})
        for (const auto& rope : *row) EXPECT_TRUE(rope->HangZone()->Enabled()) << "all free again";
    } else {
      // 1.5 s and 0.6 s make 2.1 s, just past the completion.
      StepSeconds(0.6f);
      EXPECT_EQ(cared, 1);
      care->Close();
      Step();
    }
  }
  // The handler holds a reference to the local counter, while the mini-game outlives this
  // function. The subscription has to end here, before the counter is gone.
  subscription.Dispose();
}

TEST_F(CareTest, NumbersPastTheVoiceListAreNotSpokenAndTheCareStillCompletes) {
  // The host has voices for 1 and 2 only, so the third toy is counted without one.
  host->SetNumbers(2);
  int cared = 0;
  auto subscription = care->Cared().Subscribe([&] { ++cared; });
  StartRopes(3, 1);  // back 1 (rope 2), front 2 (ropes 1 and 2)
  StepSeconds(2.1f);
  const auto toys = care->Dinos();
  ASSERT_TRUE(DragOnto(toys[0], care->FrontRopes()[1]));
  ASSERT_TRUE(DragOnto(toys[1], care->FrontRopes()[2]));
  ASSERT_TRUE(DragOnto(toys[2], care->BackRopes()[2]));
  EXPECT_EQ(host->Voices(), (std::vector<std::string>{"Number1", "Number2"}));
  // The wait of 2 s starts with the last hang even though that number was not spoken.
  StepSeconds(2.1f);
  EXPECT_EQ(cared, 1);
  subscription.Dispose();
}

TEST_F(CareTest, TheCloseButtonAsksToCloseAndCloseClearsTheRun) {
  int closing = 0;
  auto subscription = care->Closing().Subscribe([&] { ++closing; });
  StartRopes(4);
  auto data = PointerAt(camera, {0.0f, 0.0f, 0.0f});
  care->_closeButton->OnPointerUp(*data);
  // The button only reports the wish to close. The run is still there afterwards, and its toys can
  // be listed until Close is called.
  EXPECT_EQ(closing, 1);
  // A copy of the list, because Close empties the one in the mini-game and the toys could not be
  // checked after it.
  const auto toys = care->Dinos();
  care->Close();
  EXPECT_TRUE(care->Dinos().empty());
  EXPECT_FALSE(care->_minigameRoot->ActiveSelf());
  EXPECT_FALSE(camera->GameObject()->ActiveSelf());
  // The toys are looked at after a frame has passed; a reference to a destroyed object then reads
  // as false.
  Step();
  for (const auto& toy : toys) EXPECT_FALSE(toy) << "spawned toys are destroyed";
  subscription.Dispose();
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
