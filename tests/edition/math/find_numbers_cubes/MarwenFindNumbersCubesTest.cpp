// Find numbers cubes on a glass built here, with real 2D bodies: the cubes' numbers (targets
// first, distractors shuffled and repeated in order), the swings that pour the glass (sign
// changes counted over all drags, tested when a drag ends; the swing clamped to one unit), the
// automatic shake, the cubes floating to their slots, the taps (no mistakes ever, the tap hint
// only after a wrong tap, completion 3 s after the last target), disposal and bad templates.

#include "edition/math/find_numbers_cubes/MarwenFindNumbersCubes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/SetField.h"
#include "platform/tween/Tweens.h"
#include "shell/app/widgets/small/Followers.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::FindNumbersCubes;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Builds a small template in code, registers it in the base fixture's pack under these two paths,
// and lets the activity find it through asset references holding the same strings, so both sides
// must agree. Start puts the template and runs the activity; the tests then raise pointer events
// directly on the shake zone and the cube buttons and step the clock between checks. Several
// delays are bracketed by one step that ends just before the expected moment and one that ends
// just after it, so changing a delay means moving both steps.
constexpr const char* CubesPath = "Assets/AssetBundle/Marwen/Cubes/Cubes.prefab";
constexpr const char* RoomPath = "Assets/AssetBundle/Marwen/Cubes/Room.prefab";
// The zone is enabled 2 s after the start; the glass shakes by itself 10 s later.
constexpr float ZoneOn = 2.05f;

// The accessors reach through `state`, so they can be used only once Start has run the activity.
// Tests that loop over cases call TearDown and SetUp themselves, which gives each case its own
// glass and counters.
class MarwenFindNumbersCubesTest : public TapActivityTest<MarwenFindNumbersCubesActivityState> {
 protected:
  // A glass of three walls around the origin holding `cubes` cubes, `slots` slots in a row
  // above it and a face sprite per number 1 to 9.
  Ref<GameObject> Put(int cubes, int slots) {
    const Ref<GameObject> root = CreateObject("Cubes");
    const auto hierarchy = root->AddComponent<MarwenFindNumbersCubesHierarchy>();
    // One texture serves all nine faces. Number tells the faces apart by the sprite object and not
    // by its picture, so each number needs a sprite of its own, pushed in order from 1 to 9.
    const auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(4, 4);
    for (int n = 1; n <= 9; ++n) {
      hierarchy->Sprites.push_back(Platform::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
      hierarchy->Sprites.back()->SetName("Face" + std::to_string(n));
    }
    const Ref<GameObject> glass = CreateObject("Glass", root->Transform());
    // The animator is given just the three parameters that the tests read back: the swing as a
    // float, and the shake and the pour as triggers read with GetBool.
    hierarchy->GlassAnimator =
        AnimatorWith(glass, {"Position:Float", "Shake:Trigger", "Out:Trigger"});
    // Each pair is a wall's centre and its size. The side walls are 0.2 wide at x -1.6 and 1.6,
    // which leaves an opening from -1.5 to 1.5, and the top of the bottom wall lies at y -1.4.
    // There is no wall on top.
    const std::vector<std::pair<Vector2, Vector2>> walls{
        {{-1.6f, 0.0f}, {0.2f, 3.0f}}, {{1.6f, 0.0f}, {0.2f, 3.0f}}, {{0.0f, -1.5f}, {3.4f, 0.2f}}};
    for (const auto& [at, size] : walls) {
      // Each wall is made of two objects at the same place: a pose that is a child of the glass,
      // and a body that is a child of the root. The follower joins them, with the pose as its
      // target, so the physics body need not be a child of the animated glass.
      const Ref<GameObject> pose = CreateObject("Pose", glass->Transform());
      pose->Transform()->SetPosition(Vector3(at.x, at.y, 0.0f));
      const Ref<GameObject> wall = CreateObject("Wall", root->Transform());
      wall->Transform()->SetPosition(Vector3(at.x, at.y, 0.0f));
      const auto body = wall->AddComponent<Platform::Rigidbody2D>();
      // A kinematic body is not moved by gravity or by the cubes that land on it, so the walls
      // hold their place.
      body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
      wall->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
      const auto follower = wall->AddComponent<Velmoor::App::RigidBody2DFollower>();
      Platform::Testing::SetField(follower, "_target", pose->Transform());
      Platform::Testing::SetField(follower, "_follower", body);
      hierarchy->GlassFollowers.push_back(follower);
    }
    for (int i = 0; i < cubes; ++i) {
      const Ref<GameObject> cube = CreateObject("Cube" + std::to_string(i), root->Transform());
      // Rows of four, 0.6 apart, so the 0.5 boxes start with a gap of 0.1 and do not push each
      // other away. The integer division gives the row: cube 5 is in column 1 of row 1, at (-0.4,
      // -0.4).
      cube->Transform()->SetPosition(
          Vector3(-1.0f + 0.6f * static_cast<float>(i % 4), -1.0f + 0.6f * (i / 4), 0.0f));
      const auto item = cube->AddComponent<MarwenFindNumbersCubesItemHierarchy>();
      item->Central = cube->AddComponent<Platform::Rigidbody2D>();
      cube->AddComponent<Platform::BoxCollider2D>()->SetSize(Vector2(0.5f, 0.5f));
      item->Face = CreateWith<Platform::SpriteRenderer>("Face", cube->Transform());
      item->ButtonGameObject = CreateObject("Button", cube->Transform());
      item->Button =
          item->ButtonGameObject->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      item->GlowSpriteRenderer = CreateWith<Platform::SpriteRenderer>("Glow", cube->Transform());
      // The glow starts hidden, so finding it active after a tap proves that the tap switched it
      // on.
      item->GlowSpriteRenderer->GameObject()->SetActive(false);
      // The two colours differ in their red part, 0 against 1, which is how the wrong tap test
      // recognises the second one.
      item->CorrectGlowColor = Platform::Color(0, 1, 0, 1);
      item->NotCorrectGlowColor = Platform::Color(1, 0, 0, 1);
      hierarchy->Items.push_back(item);
    }
    for (int i = 0; i < slots; ++i) {
      const auto slot = CreateObject("Slot", root->Transform())->Transform();
      // Slots are 2 apart, so seven of them run from x -6 to 6. At y 3.5 they lie well above the
      // side walls, which end at y 1.5.
      slot->SetPosition(Vector3(-6.0f + 2.0f * static_cast<float>(i), 3.5f, 0.0f));
      hierarchy->Slots.push_back(slot);
    }
    const Ref<GameObject> zone = CreateObject("Zone", root->Transform());
    hierarchy->ShakeZone = zone->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    hierarchy->DragTutorialHand = CreateObject("DragHand", root->Transform());
    hierarchy->CubeSound = root->AddComponent<Platform::AudioSource>();
    hierarchy->CubeShortSounds = {clip};
    hierarchy->CubesDrop = hierarchy->CubeSpringSound = hierarchy->CubeClickSound = clip;
    commonPack->Put(CubesPath, root);
    commonPack->Put(RoomPath, CreateObject("Room"));
    return root;
  }
  // MaxMistakes is not set here. The wrong tap test relies on that when it expects success with a
  // limit of 0.
  Ref<MarwenFindNumbersCubesActivity> Activity(int target, int max, int count) {
    const auto activity = Platform::Object::CreateAsset<MarwenFindNumbersCubesActivity>();
    activity->Id = "cubes_1";
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(CubesPath);
    activity->TargetNumber = target;
    activity->MaxNumber = max;
    activity->TargetCount = count;
    return activity;
  }
  // With the defaults, two of the seven cubes show 3 and five distractors share the numbers 1, 2,
  // 4 and 5, so one number has to come twice. There is one slot for each cube.
  void Start(int cubes = 7, int target = 3, int max = 5, int count = 2, int slots = 7) {
    // The template must be in the pack before Run, because the activity looks it up by its path
    // while starting.
    const Ref<GameObject> root = Put(cubes, slots);
    Run(Activity(target, max, count));
    // The template's own bodies leave the physics world; the copy plays.
    root->SetActive(false);
  }
  MarwenFindNumbersCubesController& Controller() { return *state->Controller(); }
  GlassShakerController& Shaker() { return *Controller().Shaker(); }
  const Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& Zone() {
    return Controller().Hierarchy()->ShakeZone;
  }
  // The number on a cube's face.
  int Number(const MarwenFindNumbersCubesItemController& cube) {
    const auto& sprites = Controller().Hierarchy()->Sprites;
    // Looks for the very sprite on the face and turns its index into a number, so index 2 gives 3.
    // A face that shows none of the nine sprites gives 0, which no test expects.
    const auto found = std::find(sprites.begin(), sprites.end(), cube.Hierarchy()->Face->Sprite());
    return found == sprites.end() ? 0 : static_cast<int>(found - sprites.begin()) + 1;
  }
  // The pointer event at (x, 0): screen points are world points here.
  static void Send(Velmoor::Lib::Util::SimpleDraggableBehaviour::PointerEvent& event, float x) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition(Vector2(x, 0.0f));
    event.Raise(data);
  }
  // One drag from x 0 through the points (0.1 s at each), ending at the last.
  void Swing(const std::vector<float>& points) {
    // `points` must not be empty, since the drag ends at its last element. The press at x 0 has no
    // sign, so it adds no change to the counter.
    Send(Zone()->PointerDown, 0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
      Send(i == 0 ? Zone()->BeginDrag : Zone()->Drag, points[i]);
      StepSeconds(0.1f);
    }
    Send(Zone()->EndDrag, points.back());
  }
  static std::vector<float> Alternating(int points) {
    std::vector<float> made;
    // Starts at 1 and flips at each point, so n points hold n - 1 sign changes. An even n ends at
    // -1, and a second drag made the same way then adds one more change where the two meet.
    for (int i = 0; i < points; ++i) made.push_back(i % 2 == 0 ? 1.0f : -1.0f);
    return made;
  }
  // Through the automatic shake and the pour to the floating cubes.
  void Pour() {
    // The sum runs from the start of the activity and holds only if nobody touches the zone,
    // because a press stops the automatic timer. A call made later than the start simply ends that
    // much later.
    StepSeconds(ZoneOn + GlassShakerController::AutoShakeDelay +
                GlassShakerController::ShakeSeconds +
                MarwenFindNumbersCubesController::SpringDelay);
  }
  std::vector<std::shared_ptr<MarwenFindNumbersCubesItemController>> Cubes(bool target) {
    std::vector<std::shared_ptr<MarwenFindNumbersCubesItemController>> found;
    // Keeps the order of Items, so the first element of Cubes(true) is also the first cube of the
    // activity.
    for (const auto& cube : Controller().Items())
      if (cube->IsTarget() == target) found.push_back(cube);
    return found;
  }
  static void Tap(const std::shared_ptr<MarwenFindNumbersCubesItemController>& cube) {
    Click(cube->Hierarchy()->Button);
  }
};

TEST_F(MarwenFindNumbersCubesTest, SevenCubesShowTheTargetTwiceAndEveryOtherNumberOnceThenARepeat) {
  Start(7, 3, 5, 2);
  const auto& cubes = Controller().Items();
  ASSERT_EQ(cubes.size(), 7u);
  std::vector<int> others;
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    EXPECT_EQ(cubes[i]->IsTarget(), i < 2);
    if (i < 2)
      EXPECT_EQ(Number(*cubes[i]), 3);
    else
      others.push_back(Number(*cubes[i]));
  }
  // Five distractors draw on four numbers. The order is shuffled, so the repeat can be checked
  // only against the first distractor, and the first four must be sorted before they are compared
  // with 1, 2, 4 and 5.
  EXPECT_EQ(others[4], others[0]) << "the fifth distractor repeats the first";
  std::vector<int> distinct(others.begin(), others.begin() + 4);
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(distinct, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_FALSE(Zone()->GameObject()->ActiveSelf());
  StepSeconds(ZoneOn);
  EXPECT_TRUE(Zone()->GameObject()->ActiveSelf());
  EXPECT_TRUE(Shaker().HasTutorial()) << "the shake hint at once";
  EXPECT_TRUE(Shaker().IsAutoShakePending());
}

TEST_F(MarwenFindNumbersCubesTest, TheGlassPoursOnlyAfterMoreThanTenSignChangesWhenADragEnds) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> drags;
    int changes;
    bool poured;
  };
  // The second and third cases stand on both sides of the limit: ten changes leave the glass
  // standing and eleven pour it. The last case gets 5 changes from each drag and 1 between them,
  // from -1 to 1, which makes 11 and shows that the counter survives the end of a drag.
  const std::vector<Case> cases{
      {"right then left", {{1.0f, -1.0f}}, 1, false},
      {"ten in one drag", {Alternating(11)}, 10, false},
      {"eleven in one drag", {Alternating(12)}, 11, true},
      {"five, then six more from the left", {Alternating(6), Alternating(6)}, 11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    StepSeconds(ZoneOn);
    int poured = 0;
    const auto subscription = Shaker().ShakeFinished.Subscribe([&poured] { ++poured; });
    // The events are sent one by one instead of through Swing, because the checks belong between
    // the press, the last move and the end of the drag.
    for (const auto& drag : c.drags) {
      Send(Zone()->PointerDown, 0.0f);
      // A press takes away the hint and the automatic timer together, also on a second drag, after
      // the first one brought the hint back.
      EXPECT_FALSE(Shaker().HasTutorial() || Shaker().IsAutoShakePending());
      for (const float x : drag) {
        Send(Zone()->Drag, x);
        StepSeconds(0.1f);
      }
      EXPECT_EQ(poured, 0) << "not before the drag ends";
      Send(Zone()->EndDrag, drag.back());
    }
    EXPECT_EQ(Shaker().Counter(), c.changes);
    EXPECT_EQ(poured, c.poured ? 1 : 0);
    EXPECT_EQ(Shaker().HasTutorial(), !c.poured) << "the hint again when the glass stays";
    EXPECT_EQ(Zone()->GameObject()->ActiveSelf(), !c.poured);
    EXPECT_EQ(Controller().Hierarchy()->GlassAnimator->GetBool("Out"), c.poured);
    // A poured glass cannot be used again, so the next case needs a fresh fixture and not just a
    // new drag.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenFindNumbersCubesTest, TheSwingFollowsThePointerClampedToOneUnitAndStaysWhenReleased) {
  Start();
  StepSeconds(ZoneOn);
  const auto& glass = Controller().Hierarchy()->GlassAnimator;
  Swing({3.0f});
  // This time passes after the drag has ended, so the value read next also shows that the glass
  // does not swing back.
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(Shaker().SwingPosition(), 1.0f);
  EXPECT_FLOAT_EQ(glass->GetFloat("Position"), 1.0f) << "3 units right";
  Swing({-0.5f});
  StepSeconds(0.1f);
  // The swing from -1 to 1 is mapped to a parameter from 0 to 1: -0.5 gives 0.25 and 1 gives 1.
  // Going from the right to the left is the single sign change counted below.
  EXPECT_FLOAT_EQ(glass->GetFloat("Position"), 0.25f);
  EXPECT_EQ(Shaker().Counter(), 1);
}

TEST_F(MarwenFindNumbersCubesTest, UntouchedTheGlassShakesAfterTenSecondsAndPoursTwoSecondsLater) {
  Start();
  StepSeconds(ZoneOn + 5.0f);
  // A tap on the zone stops the hint and the timer, then starts both again.
  Send(Zone()->PointerDown, 0.0f);
  Send(Zone()->PointerClick, 0.0f);
  EXPECT_TRUE(Shaker().HasTutorial());
  // The first timer had already run for 5 s. Had the press not stopped it, it would fire within
  // this step and the glass would be shaking too early.
  StepSeconds(9.9f);
  const auto& glass = Controller().Hierarchy()->GlassAnimator;
  EXPECT_FALSE(glass->GetBool("Shake")) << "10 s from the tap, not from the zone";
  EXPECT_TRUE(Zone()->GameObject()->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(glass->GetBool("Shake"));
  EXPECT_FALSE(Zone()->GameObject()->ActiveSelf());
  EXPECT_FALSE(Shaker().HasTutorial());
  // The shake began about 0.1 s ago, so this step ends 1.9 s into it and the next one 2.1 s into
  // it, on both sides of the 2 s pour.
  StepSeconds(1.8f);
  EXPECT_FALSE(Shaker().IsPoured());
  StepSeconds(0.2f);
  EXPECT_TRUE(Shaker().IsPoured());
  EXPECT_TRUE(glass->GetBool("Out"));
  for (const auto& cube : Controller().Items()) EXPECT_FALSE(cube->IsActive());
  StepSeconds(2.0f);
  for (const auto& cube : Controller().Items()) EXPECT_TRUE(cube->IsActive()) << "2 s later";
}

TEST_F(MarwenFindNumbersCubesTest, PouredCubesFloatToTheirSlotsShrunkAndOnTheClickableLayer) {
  Start();
  StepSeconds(1.0f);
  const auto& cubes = Controller().Items();
  // Cube 0 starts at y -1 and its box reaches 0.25 below its centre. The glass bottom is at -1.4,
  // so the cube comes to rest near -1.15.
  const float fallen = cubes[0]->Position()->Position().y;
  EXPECT_LT(fallen, -0.9f) << "the cubes fall into the glass under gravity";
  EXPECT_GT(fallen, -1.5f) << "and rest on its bottom";
  for (const auto& cube : cubes) EXPECT_TRUE(cube->IsRattling());
  Pour();
  StepSeconds(6.0f);
  const int layer = Platform::LayerMask::NameToLayer("ClickableOnly");
  // The layer has to exist before it is compared, or a missing layer could look like a match
  // below.
  ASSERT_GE(layer, 0);
  for (const auto& cube : cubes) {
    EXPECT_FALSE(cube->IsRattling());
    const Ref<Platform::Rigidbody2D> body = cube->Hierarchy()->Central;
    // Position and rotation get wide tolerances because a simulated body settles near its slot,
    // while the scale and the gravity are set values and are compared closely.
    EXPECT_NEAR(body->Position().x, cube->SlotPosition().x, 0.1f);
    EXPECT_NEAR(body->Position().y, cube->SlotPosition().y, 0.1f);
    EXPECT_NEAR(body->Rotation(), 0.0f, 2.0f) << "upright";
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.0f);
    EXPECT_NEAR(cube->Position()->LocalScale().x, 0.8f, 1e-4f);
    EXPECT_EQ(body->GameObject()->Layer(), layer);
    EXPECT_TRUE(cube->Hierarchy()->ButtonGameObject->ActiveSelf());
  }
}

TEST_F(MarwenFindNumbersCubesTest,
       AWrongTapCountsNoMistakeAndHintsTheLastTargetFinishesThreeSLater) {
  Start();
  Pour();
  const auto targets = Cubes(true);
  const auto others = Cubes(false);
  Tap(others[0]);
  // The second tap on the same cube must change nothing, since its button is gone after the first.
  Tap(others[0]);
  EXPECT_FALSE(others[0]->IsActive());
  EXPECT_FALSE(others[0]->Hierarchy()->ButtonGameObject->ActiveSelf()) << "tapped once";
  EXPECT_TRUE(others[0]->Hierarchy()->GlowSpriteRenderer->GameObject()->ActiveSelf());
  EXPECT_EQ(others[0]->Hierarchy()->GlowSpriteRenderer->Color().r, 1.0f) << "the wrong colour";
  EXPECT_EQ(Controller().Mistakes, 0);
  ASSERT_TRUE(Controller().Tutorial()) << "the tap hint at once";
  Tap(targets[0]);
  EXPECT_TRUE(Controller().Tutorial()) << "a target that is not the last leaves the hint";
  EXPECT_EQ(readies, 0);
  Tap(targets[1]);
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(Controller().Tutorial());
  Tap(others[1]);
  EXPECT_TRUE(others[1]->IsActive()) << "no taps once the last target is found";
  // From here the clock counts from the last target: the distractors are hidden by 1.05 s, there
  // is no result yet at 2.9 s, and the result is there at 3.05 s.
  StepSeconds(1.05f);
  for (const auto& cube : others) EXPECT_FALSE(cube->Hierarchy()->GameObject()->ActiveSelf());
  for (const auto& cube : targets) EXPECT_TRUE(cube->Hierarchy()->GameObject()->ActiveSelf());
  StepSeconds(1.85f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.15f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Mistakes, 0);
  EXPECT_TRUE(results[0].Successful) << "MaxMistakes 0, wrong taps not counted";
}

TEST_F(MarwenFindNumbersCubesTest, TappingOnlyTargetsNeverShowsTheTapHint) {
  Start();
  Pour();
  for (const auto& cube : Cubes(true)) {
    Tap(cube);
    // Checked after each target, because the hint would be wrong after the first one as well as
    // after the last.
    EXPECT_FALSE(Controller().Tutorial());
  }
  EXPECT_EQ(readies, 1);
  StepSeconds(3.05f);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(MarwenFindNumbersCubesTest, DisposalLeavesNoTweenDelayedCallPlaybackOrObject) {
  // Taken before the start, so tweens that belong to the fixture itself are not held against the
  // activity.
  const int before = Platform::Tweens::TotalActiveTweens();
  Start();
  Pour();
  // One wrong and one right tap bring up the hint and both glow colours, so there is work in
  // progress when the activity stops.
  Tap(Cubes(false)[0]);
  Tap(Cubes(true)[0]);
  const Ref<GameObject> copy = Controller().Hierarchy()->GameObject();
  const auto& player = provider->ConversationPlayer();
  EXPECT_GT(Platform::Tweens::TotalActiveTweens(), before);
  context->StateMachine().Stop();
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), before);
  // The tweens must be gone at once, but the object is given one frame, because destruction takes
  // effect at the end of a frame.
  Step();
  EXPECT_FALSE(copy) << "the activity's object is destroyed";
  if (player && player->PreviousConversation()) {
    EXPECT_TRUE(player->PreviousConversation()->IsDisposed());
  }
  StepSeconds(4.0f);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenFindNumbersCubesTest, BadTemplatesAreLoggedErrors) {
  Put(7, 7);
  const auto gone = Activity(3, 5, 2);
  gone->ObjectPrefab =
      Quarn::Engine::AssetReference<GameObject>("Assets/AssetBundle/Marwen/Cubes/Gone.prefab");
  EXPECT_NE(StartError(gone).find("Cubes/Gone.prefab"), std::string::npos);
  TearDown();
  SetUp();
  const Ref<GameObject> root = Put(7, 7);
  // The pack holds a reference to this same root, so spoiling it after Put still reaches the
  // activity. The index in the message counts from 0 and names the fifth cube.
  root->GetComponent<MarwenFindNumbersCubesHierarchy>()->Items[4]->Central = nullptr;
  EXPECT_NE(StartError(Activity(3, 5, 2)).find("cube 4 lacks its body"), std::string::npos);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenFindNumbersCubesTest, AGlassOutsideTheSupportLogsAndOffersThePassAtOnce) {
  struct Case {
    int slots, target, max;
    const char* logged;
  };
  // Each case breaks one limit and keeps the others: too few slots, a maximum above the nine
  // faces, or a range that holds only the target itself.
  for (const Case& c :
       {Case{6, 3, 5, "6 slots for 7 cubes"}, Case{7, 3, 12, "9 faces for numbers up to 12"},
        Case{7, 1, 1, "no distractor number up to 1"}}) {
    SCOPED_TRACE(c.logged);
    Start(7, c.target, c.max, 2, c.slots);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(readies, 1);
    // No cube is set up in such a glass, so there is nothing to tap, and the ready signal is the
    // only way on.
    EXPECT_TRUE(Controller().Items().empty());
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
