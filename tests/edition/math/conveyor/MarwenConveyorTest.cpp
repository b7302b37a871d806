// Conveyor on a play field built here with real 2D bodies: a belt (surface effector) from x -7
// to 6 below y -0.6, a gate at x -4.2 on "Cargo", the zone before it and the machine's entrance
// at x -5. Judged by outcome: which bee serves a fruit, the colour and the fall, one fruit at a
// time through the gate, the counting, the missing numbers, right and wrong batches, the door
// at a restart, voices missing from Numbers, disposal and bad play fields. Most taps are raised
// on a fruit's tap area; one goes through the event system as the app's do.

#include "edition/math/conveyor/MarwenConveyor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/core/MarwenLocalizationPacks.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::Conveyor;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Put registers the play field and the room under the first two keys. The other two are voice
// clips that SetUp puts into the English pack.
constexpr const char* ConveyorFieldPath = "Assets/AssetBundle/Marwen/Conveyor/Conveyor.prefab";
constexpr const char* ConveyorRoomPath = "Assets/AssetBundle/Marwen/Conveyor/Room.prefab";
constexpr const char* IntroPath = "Assets/AssetBundle/Marwen/Voices/Intro.wav";
constexpr const char* WrongPath = "Assets/AssetBundle/Marwen/Voices/Wrong1.wav";
// The x that divides the tree between the bees: a fruit below it goes to bee 0, a fruit at it or
// beyond to bee 1.
constexpr float MiddleX = 1.0f;
// Grown (at most 1.5 s), then tapped fruits are coloured (0.5 s flight, 1 s paint).
constexpr float Grown = 1.55f;
// The two colours differ in red and blue only, so the tests compare just those two parts.
const Platform::Color LeftColour(1, 0, 0, 1), RightColour(0, 0, 1, 1);

// The voice pack, the common number list and Said all build their paths here, so what is logged on
// loading matches what a test counts.
std::string NumberPath(int n) {
  return "Assets/AssetBundle/Marwen/Voices/Number" + std::to_string(n);
}

// SetUp installs the voices, Put builds the play field as a prefab and Start runs an activity on
// it and waits until the fruits are ripe for tapping. Then Tap and PressStart play the game, while
// the physics carries the fruits from the tree over the belt to the machine. The controller's
// counts and the scene objects show the outcome.
class MarwenConveyorTest : public TapActivityTest<MarwenConveyorActivityState> {
 protected:
  void SetUp() override {
    TapActivityTest::SetUp();
    Quarn::Service::ServiceContainer::Add(MarwenLayerId,
                                          std::make_shared<Velmoor::App::EngineEventProxy>())
        ->Initialize();
    voices = std::make_shared<FakePack>(std::vector<std::string>{"marwen-common-loc-english"});
    for (const char* path : {IntroPath, WrongPath}) voices->Put(path, clip);
    // No voice for 4: the count goes on silently.
    for (int n = 0; n <= 3; ++n) {
      // Each clip is put under the same path that the common list refers to; the list alone would
      // not make it loadable.
      voices->Put(NumberPath(n), clip);
      description->Common.Numbers.emplace_back(NumberPath(n));
    }
    description->Common.Numbers.emplace_back("");
    description->Common.WrongAnswers = {MarwenConversationPlayer::ClipReference(WrongPath)};
    // Right and wrong answers share one clip, so the log cannot tell them apart. The tests judge a
    // batch by Mistakes, `readies` and `results` instead.
    description->Common.RightAnswers = {MarwenConversationPlayer::ClipReference(WrongPath)};
    auto packs = std::make_shared<LocalizationPacks>();
    packs->emplace_back("English", voices);
    player = std::make_shared<MarwenConversationPlayer>(provider->SoundPlayer(), packs);
    provider->SetConversationPlayer(player);
  }
  // The context goes first, while the voices it may be using still exist, then the player, then
  // the base. The checks are needed because a test may have ended either of them itself.
  void TearDown() override {
    if (context && !context->IsDisposed()) context->Dispose();
    if (player && !player->IsDisposed()) player->Dispose();
    TapActivityTest::TearDown();
  }

  // `at` is the centre of the box, so its edges lie half of `size` away: the belt at x -0.5 and 13
  // wide runs from -7 to 6.
  Ref<GameObject> Box(const char* name, const Ref<GameObject>& root, Vector2 at, Vector2 size) {
    const Ref<GameObject> object = CreateObject(name, root->Transform());
    object->Transform()->SetPosition(Vector3(at.x, at.y, 0.0f));
    object->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
    return object;
  }
  // Fruits hang at y 1 at these x; two bees at y 3.
  Ref<GameObject> Put(const std::vector<float>& xs) {
    MarwenConveyorLayers::Rails();
    const Ref<GameObject> root = CreateObject("Conveyor");
    const auto field = root->AddComponent<MarwenConveyorHierarchy>();
    // Each parameter is declared with its type because the tests read them back by name, such as
    // GateOpen as a bool and Number as an integer.
    field->Animator = AnimatorWith(root, {"Number:Int", "GateOpen:Bool", "Button:Bool", "Work:Bool",
                                          "Speed:Float", "LampGreen:Trigger", "LampRed:Trigger"});
    const Ref<GameObject> belt = Box("Belt", root, {-0.5f, -2.0f}, {13.0f, 0.4f});
    // A surface effector works only through colliders that carry this flag. Without it the fruits
    // would lie still on the belt.
    belt->GetComponent<Platform::BoxCollider2D>()->SetUsedByEffector(true);
    field->SurfaceEffector2D = belt->AddComponent<Platform::SurfaceEffector2D>();
    field->SurfaceEffector2D->SetForceScale(1.0f);
    // Reaches from the belt's top at y -1.8 up to -0.6, just before the door. It stands on the
    // layer the fallen fruits have, so it holds them back until one is moved to the rails layer.
    Box("Gate", root, {-4.2f, -1.2f}, {0.2f, 1.2f})->SetLayer(MarwenConveyorLayers::Cargo());
    const Ref<GameObject> zone = Box("Zone", root, {-3.3f, -1.4f}, {1.6f, 1.0f});
    // As a trigger the zone notices the fruits arriving at the gate without stopping them. It
    // covers x -4.1 to -2.5, right up to the gate's near side.
    zone->GetComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
    field->EnterZone = zone->GetComponent<Platform::BoxCollider2D>();
    const Ref<GameObject> button = CreateObject("Button", root->Transform());
    field->StartButton = button->AddComponent<Velmoor::Lib::Util::SimpleClickableBehaviour>();
    field->DoorTransform = CreateObject("Door", root->Transform())->Transform();
    // This height is the closed position: the tests expect y 1 when the door is up and -1 again
    // after a restart.
    field->DoorTransform->SetPosition(Vector3(-4.5f, -1.0f, 0.0f));
    field->MiddleOfTree = CreateObject("Middle", root->Transform())->Transform();
    field->MiddleOfTree->SetPosition(Vector3(MiddleX, 2.0f, 0.0f));
    // The order matters: the left bee is index 0 and the right one index 1, and the tests address
    // them by index.
    for (const auto& [x, colour] : {std::pair{-2.0f, LeftColour}, std::pair{3.0f, RightColour}}) {
      const Ref<GameObject> object = CreateObject("Bee", root->Transform());
      object->Transform()->SetPosition(Vector3(x, 3.0f, 0.0f));
      const auto bee = object->AddComponent<MarwenConveyorBeeHierarchy>();
      bee->Animator = AnimatorWith(object, {"Index:Int", "Paint:Bool"});
      bee->Color = colour;
      field->Bees.push_back(bee);
    }
    const Ref<GameObject> fruit = CreateObject("Apple", root->Transform());
    const auto item = fruit->AddComponent<MarwenConveyorItemHierarchy>();
    item->Rigidbody2D = fruit->AddComponent<Platform::Rigidbody2D>();
    fruit->AddComponent<Platform::CircleCollider2D>()->SetRadius(0.3f);
    item->SpriteRenderer = fruit->AddComponent<Platform::SpriteRenderer>();
    // As the content has it: the hanging fruit's body is not simulated and takes no tap, so the
    // taps land on a kinematic tap area of its own.
    const Ref<GameObject> tap = CreateObject("Tap", fruit->Transform());
    // A collider belongs to the nearest body above it. Without a body of its own the tap area
    // would join the fruit's body, which is not simulated while hanging, and would drop out of the
    // physics world with it.
    tap->AddComponent<Platform::Rigidbody2D>()->SetIsKinematic(true);
    const auto area = tap->AddComponent<Platform::CircleCollider2D>();
    area->SetRadius(0.45f);
    // The area is wider than the fruit, 0.45 against 0.3. As a solid collider it would hold fruits
    // apart and keep them off the belt.
    area->SetIsTrigger(true);
    item->SimpleDraggableBehaviour =
        tap->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    const Ref<GameObject> pot = CreateObject("Pot", root->Transform());
    // The pot waits out at the left end of the belt, and the finish test expects it to have ridden
    // 8 units to x 1.
    pot->Transform()->SetPosition(Vector3(-7.0f, -1.4f, 0.0f));
    field->Fruits.push_back({item, pot});
    // Each x is one hanging place, so the length of `xs` also limits how many fruits a batch can
    // have.
    for (const float x : xs) {
      const auto position = CreateObject("Position", root->Transform())->Transform();
      position->SetPosition(Vector3(x, 1.0f, 0.0f));
      field->Positions.push_back(position);
    }
    field->TutorialHand = CreateObject("Hand", root->Transform());
    field->VomitedFx = CreateWith<Platform::ParticleSystem>("Vomit", root->Transform());
    field->AudioSource = root->AddComponent<Platform::AudioSource>();
    field->ConveyorWorksAudioSource = CreateWith<Platform::AudioSource>("Works", root->Transform());
    // 441 samples at 44100 per second make a clip of a hundredth of a second.
    field->FruitFallAudioClip = Platform::AudioClip::Create("Fall", 441, 1, 44100, false);
    field->MakeJamAudioClip = field->GarbageAudioClip = field->PressOnButtonAudioClip = clip;
    commonPack->Put(ConveyorFieldPath, root);
    commonPack->Put(ConveyorRoomPath, CreateObject("Room"));
    return root;
  }
  // `target` is the number of fruits the machine asks for. It may be fewer than the positions on
  // the tree, but more positions than there are is an error that the last test provokes.
  Ref<MarwenConveyorActivity> Activity(int target) {
    const auto activity = Platform::Object::CreateAsset<MarwenConveyorActivity>();
    activity->Id = "conveyor_1";
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(ConveyorRoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(ConveyorFieldPath);
    activity->IntroConversation = {MarwenConversationPlayer::ClipReference(IntroPath)};
    activity->Target = target;
    return activity;
  }
  // The default row puts two fruits on each side of the middle: -1 and 0.2 for bee 0, 2 and 3.2
  // for bee 1. On return 1.55 s of the batch have already passed, which tests that time the hint
  // must subtract.
  void Start(int target, const std::vector<float>& xs = {-1.0f, 0.2f, 2.0f, 3.2f}) {
    const Ref<GameObject> root = Put(xs);
    Run(Activity(target));
    // The template's own bodies leave the physics world; the copy plays.
    root->SetActive(false);
    StepSeconds(Grown);
  }
  MarwenConveyorController& Controller() { return *state->Controller(); }
  const Ref<MarwenConveyorHierarchy>& Field() { return Controller().Hierarchy(); }
  MarwenConveyorItemController& Fruit(std::size_t i) { return *Controller().Items().at(i); }
  // Raises press and release straight on the tap area, so neither a camera nor an event system is
  // needed.
  void Tap(std::size_t i) {
    const auto& button = Fruit(i).Hierarchy()->SimpleDraggableBehaviour;
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    button->PointerDown.Raise(data);
    button->PointerUp.Raise(data);
  }
  void PressStart() {
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    Field()->StartButton->PointerClicked.Raise(data);
  }
  // Counts how often the voice for `n` was loaded, which stands for how often it was spoken.
  int Said(int n) const { return CountLog("Loaded at path " + NumberPath(n)); }
  // Steps until every tapped fruit is in the machine (at most `seconds`).
  void UntilEntered(int count, float seconds = 20.0f) {
    for (float t = 0.0f; t < seconds && Controller().EnteredItems() < count; t += 0.1f)
      StepSeconds(0.1f);
  }

  std::shared_ptr<FakePack> voices;
  std::shared_ptr<MarwenConversationPlayer> player;
};

TEST_F(MarwenConveyorTest, AFruitGoesToTheBeeOfItsHalfOfTheTreeAtTheMiddleTheSecond) {
  struct Case {
    float x;
    std::size_t bee;
  };
  // The x values are 0.99, 1 and 3, so the middle is tested just below, exactly on it and well
  // beyond.
  for (const Case c : {Case{MiddleX - 0.01f, 0}, Case{MiddleX, 1}, Case{MiddleX + 2.0f, 1}}) {
    SCOPED_TRACE(c.x);
    Start(1, {c.x});
    Tap(0);
    EXPECT_EQ(Controller().Bees()[c.bee]->Waiting(), 1u);
    EXPECT_EQ(Controller().Bees()[1 - c.bee]->Waiting(), 0u);
    // Flight and paint take 0.5 + 1 = 1.5 s, so the fruit is still in work at 1.45 s and let go at
    // 1.55 s.
    StepSeconds(1.45f);
    EXPECT_FALSE(Fruit(0).IsDropped()) << "still coloured";
    StepSeconds(0.1f);
    const auto colour = Fruit(0).Hierarchy()->SpriteRenderer->Color();
    const auto expected = c.bee == 0 ? LeftColour : RightColour;
    EXPECT_NEAR(colour.r, expected.r, 1e-3f);
    EXPECT_NEAR(colour.b, expected.b, 1e-3f);
    // The fruit's body joins the physics world only now. Until then it hangs without falling.
    EXPECT_TRUE(Fruit(0).Hierarchy()->Rigidbody2D->Simulated()) << "it falls";
    EXPECT_EQ(Fruit(0).Hierarchy()->Rigidbody2D->GameObject()->Layer(),
              MarwenConveyorLayers::Cargo());
    StepSeconds(0.6f);
    const auto bee = Controller().Bees()[c.bee]->BeeTransform()->Position();
    EXPECT_NEAR(bee.x, Controller().Bees()[c.bee]->Home().x, 1e-3f) << "the bee is home";
    StepSeconds(1.5f);
    EXPECT_TRUE(Fruit(0).IsDropped()) << "landed on the belt";
    // Lying on the belt its centre is near -1.8 + 0.3 = -1.5, well below the limit.
    EXPECT_LT(Fruit(0).CenterTransform()->Position().y, -0.6f);
    // Each case needs a fresh fixture, so it is rebuilt by hand. The framework's own TearDown at
    // the end then matches the last SetUp.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenConveyorTest, OneBeeColoursItsFruitsOneAfterAnotherAndATappedFruitTakesNoMoreTaps) {
  Start(2, {-1.0f, 0.2f});
  int clicks = 0;
  const auto counted = Fruit(0).Clicked.Subscribe([&clicks](auto&) { ++clicks; });
  Tap(0);
  Tap(1);
  // The second tap on fruit 0 must raise no click and not put it in the bee's queue again, or the
  // bee would have three fruits waiting.
  Tap(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Controller().ClickedItems(), 2);
  EXPECT_EQ(Controller().Bees()[0]->Waiting(), 2u);
  // The first fruit is finished 1.5 s after its tap, while the second still hangs.
  StepSeconds(1.55f);
  EXPECT_EQ(Controller().Bees()[0]->Waiting(), 1u) << "the first is done";
  EXPECT_FALSE(Fruit(1).Hierarchy()->Rigidbody2D->Simulated());
  // 3.05 s after the taps both are done, which is 2 * 1.5 s. A trip home between the two fruits
  // would make the bee late.
  StepSeconds(1.5f);
  EXPECT_EQ(Controller().Bees()[0]->Waiting(), 0u) << "straight on to the second";
  EXPECT_TRUE(Fruit(1).Hierarchy()->Rigidbody2D->Simulated());
}

TEST_F(MarwenConveyorTest, AHangingFruitTakesATapThroughTheEventSystemOnItsTapArea) {
  // Pointer, event system and the camera's 2D raycaster, as the app has them.
  auto pointer = std::make_shared<Platform::ScriptedPointerInput>();
  // The input source is shared by the whole process, so the last line of this test takes it away
  // again. Otherwise the next test would read from this pointer.
  Platform::Input::SetSource(pointer);
  const Ref<GameObject> events = CreateObject("EventSystem");
  events->AddComponent<Platform::EventSystem>();
  events->AddComponent<Platform::StandaloneInputModule>();
  const Ref<Platform::Camera> camera = CreateWith<Platform::Camera>("Camera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->Transform()->SetPosition(Vector3(0, 0, -10));
  camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  // The app's screens are left as the fixture makes them (its fade over everything): here only
  // the world's camera takes the pointer.
  for (const auto& ui : Platform::Object::FindObjectsOfType<Platform::GraphicRaycaster>())
    ui->SetEnabled(false);
  Start(2);
  const Vector3 at = Fruit(0).Position();
  EXPECT_FALSE(Fruit(0).Hierarchy()->Rigidbody2D->Simulated()) << "it hangs";
  // Asks the physics world itself what lies under the point before the tap is made, so a failure
  // shows whether the scene or the event path is at fault.
  const Ref<Platform::Collider2D> under = Platform::Physics2D::OverlapPoint({at.x, at.y});
  ASSERT_TRUE(under);
  EXPECT_EQ(under->GameObject()->Name(), "Tap") << "the hanging body itself is out of the world";
  const Vector3 screen = camera->WorldToScreenPoint(at);
  pointer->Tap({screen.x, screen.y});
  // Gives the scripted tap a few frames, so that its press and its release are both handled.
  Step(4);
  EXPECT_EQ(Controller().ClickedItems(), 1);
  Platform::Input::SetSource(nullptr);
}

TEST_F(MarwenConveyorTest, TheRightCountMakesJamAndCompletesWhenThePotHasRiddenOut) {
  Start(2);
  // Fruits 0 and 3 belong to different bees, so both are coloured at the same time and 4 s are
  // enough for them to land.
  Tap(0);
  Tap(3);
  EXPECT_FALSE(Controller().TutorialHand()->Hand()) << "6 s before the hint";
  StepSeconds(4.0f);
  PressStart();
  EXPECT_TRUE(Field()->Animator->GetBool("GateOpen"));
  // A negative speed carries the fruits to the left, towards the gate and the machine.
  EXPECT_FLOAT_EQ(Field()->SurfaceEffector2D->Speed(), -2.0f);
  StepSeconds(0.3f);
  EXPECT_NEAR(Field()->DoorTransform->Position().y, 1.0f, 1e-3f) << "the door is up";
  int railsAtOnce = 0;
  // Steps of 0.05 s, finer than those of UntilEntered, so that two fruits passing together for a
  // moment are not missed.
  for (float t = 0.0f; t < 20.0f && Controller().EnteredItems() < 2; t += 0.05f) {
    StepSeconds(0.05f);
    int rails = 0;
    // Counts the fruits that were let through the gate but have not reached the machine.
    for (const auto& fruit : Controller().Items())
      if (!fruit->IsInMachine &&
          fruit->Hierarchy()->Rigidbody2D->GameObject()->Layer() == MarwenConveyorLayers::Rails())
        ++rails;
    railsAtOnce = std::max(railsAtOnce, rails);
  }
  ASSERT_EQ(Controller().EnteredItems(), 2) << "both fruits reached the machine";
  // Exactly 1, not at most 1: a value of 0 would mean that the loop never saw a fruit pass.
  EXPECT_EQ(railsAtOnce, 1) << "one fruit at a time through the gate";
  EXPECT_EQ(Said(1), 1);
  EXPECT_EQ(Said(2), 1);
  StepSeconds(1.05f);
  EXPECT_TRUE(Field()->Animator->GetBool("Work")) << "1 s after the last count";
  EXPECT_EQ(readies, 0);
  // The work takes 2 s. Then the result is ready and the belt turns to a positive speed, which
  // brings the pot in from the left.
  StepSeconds(2.0f);
  EXPECT_EQ(readies, 1);
  EXPECT_FLOAT_EQ(Field()->SurfaceEffector2D->Speed(), 0.8f) << "the belt runs backwards";
  // The pot rides for 4 s, and completion must wait for it: nothing at 3.9 s, one result at 4.1 s.
  StepSeconds(3.9f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_NEAR(Field()->Fruits[0].Pot->Transform()->Position().x, 1.0f, 1e-3f);
  EXPECT_EQ(Controller().Mistakes, 0);
}

TEST_F(MarwenConveyorTest,
       FewerFruitsSpeakTheMissingNumbersOnePerSecondThenOneMistakeAndANewBatch) {
  Start(3);
  // One fruit for a target of 3, so the numbers 2 and 3 are missing.
  Tap(2);
  StepSeconds(3.0f);
  PressStart();
  UntilEntered(1);
  ASSERT_EQ(Controller().EnteredItems(), 1);
  EXPECT_EQ(Said(1), 1);
  // After the count of 1 come 2, 3 and then the work, each a second later, so the work begins 3 s
  // after the last fruit.
  StepSeconds(1.05f);
  EXPECT_EQ(Said(2), 1) << "1 s after the count";
  EXPECT_EQ(Said(3), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(Said(3), 1);
  EXPECT_FALSE(Field()->Animator->GetBool("Work"));
  StepSeconds(1.0f);
  EXPECT_TRUE(Field()->Animator->GetBool("Work"));
  EXPECT_EQ(Controller().Mistakes, 1);
  // By the fruit's scene object: a new batch's controller may reuse the old one's memory.
  const Platform::Ref<MarwenConveyorItemHierarchy> first = Fruit(0).Hierarchy();
  // The work began within the last step of the count (0.1 s).
  StepSeconds(2.0f + 3.8f);
  EXPECT_EQ(Fruit(0).Hierarchy(), first);
  StepSeconds(0.3f);
  EXPECT_NE(Fruit(0).Hierarchy(), first) << "a new batch 4 s after the work";
  EXPECT_EQ(Controller().ClickedItems(), 0);
  EXPECT_EQ(Controller().EnteredItems(), 0);
  // A new batch puts back what the press changed: the gate is shut, the counts are at zero and the
  // display shows the target of 3 again.
  EXPECT_FALSE(Field()->Animator->GetBool("GateOpen"));
  EXPECT_EQ(Field()->Animator->GetInteger("Number"), 3);
  StepSeconds(0.3f);
  EXPECT_NEAR(Field()->DoorTransform->Position().y, -1.0f, 1e-3f) << "the door is down again";
  EXPECT_EQ(Controller().Mistakes, 1) << "one mistake per wrong batch";
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenConveyorTest, TooManyFruitsLightRedCountSilentlyWithoutAVoiceAndAreOneMistake) {
  Start(3);
  // Two fruits for each bee, so the last is coloured after 3 s and the 4 s below leave time for
  // its fall.
  for (std::size_t i = 0; i < 4; ++i) Tap(i);
  StepSeconds(4.0f);
  PressStart();
  UntilEntered(4, 30.0f);
  ASSERT_EQ(Controller().EnteredItems(), 4);
  EXPECT_TRUE(Logged("No voice for the number 4"));
  // There is no missing number to speak after too many fruits, so the work follows 1 s after the
  // last count.
  StepSeconds(1.05f);
  EXPECT_TRUE(Field()->Animator->GetBool("Work"));
  EXPECT_EQ(Controller().Mistakes, 1);
  StepSeconds(2.0f + 4.1f);
  EXPECT_EQ(Controller().ClickedItems(), 0) << "a new batch";
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenConveyorTest, TheHintPointsAtAnUntappedFruitThenAtTheStartButtonAndLeavesOnThePress) {
  Start(1);
  ASSERT_TRUE(Controller().TutorialHand());
  // 6 s after the batch began (Start waited for the fruits to grow).
  StepSeconds(6.05f - Grown);
  ASSERT_TRUE(Controller().TutorialHand()->Hand());
  // With a target of 1 this tap makes the batch full, so the next hint has to point at the start
  // button and not at another fruit. It also starts the 6 s wait again.
  Tap(1);
  StepSeconds(5.9f);
  EXPECT_FALSE(Controller().TutorialHand()->Hand()) << "6 s after the tap";
  StepSeconds(0.2f);
  ASSERT_TRUE(Controller().TutorialHand()->Hand());
  const Vector3 hand = Controller().TutorialHand()->Hand()->Transform()->Position();
  const Vector3 button = Field()->StartButton->Transform()->Position();
  EXPECT_NEAR(hand.x, button.x, 1e-3f);
  EXPECT_NEAR(hand.y, button.y, 1e-3f);
  PressStart();
  // Here the hint itself is gone, not just its hand, so it cannot come back while the machine
  // runs.
  EXPECT_FALSE(Controller().TutorialHand());
}

TEST_F(MarwenConveyorTest, DisposalLeavesNoTweenDelayedCallOrObject) {
  const int before = Platform::Tweens::TotalActiveTweens();
  Start(2);
  Tap(0);
  Tap(3);
  StepSeconds(3.0f);
  PressStart();
  // The stop comes while the machine is running, when door, belt and fruits are all in motion.
  StepSeconds(1.0f);
  // Refs read as false once their object is destroyed, so these two show whether the copy and its
  // fruits are really gone.
  const Ref<GameObject> copy = Field()->GameObject();
  const Ref<GameObject> fruit = Fruit(0).Hierarchy()->GameObject();
  context->StateMachine().Stop();
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), before);
  // Destroyed objects disappear at the end of the frame, so one step is needed before the check.
  Step();
  EXPECT_FALSE(copy);
  EXPECT_FALSE(fruit);
  // Long enough for a delayed call from the counting, the work or the pot's ride to show itself.
  StepSeconds(20.0f);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenConveyorTest, BadPlayFieldsAreLoggedErrorsOrOfferThePassAtOnce) {
  Put({0.0f, 2.0f});
  const auto gone = Activity(2);
  gone->ObjectPrefab =
      Quarn::Engine::AssetReference<GameObject>("Assets/AssetBundle/Marwen/Conveyor/Gone.prefab");
  // A prefab that cannot be loaded stops the start with an error naming its path. The cases below
  // do start, but offer the pass button.
  EXPECT_NE(StartError(gone).find("Conveyor/Gone.prefab"), std::string::npos);
  EXPECT_TRUE(results.empty());
  TearDown();
  SetUp();
  // The message to expect and the change that provokes it. Without a change the field stays whole
  // and the target is raised instead.
  struct Case {
    const char* logged;
    void (*breakIt)(MarwenConveyorHierarchy&);
  };
  const std::vector<Case> cases{
      {"1 bees", [](MarwenConveyorHierarchy& f) { f.Bees.pop_back(); }},
      {"2 positions for 3 fruits", nullptr},
      {"fruit set 0 without a MarwenConveyorItemHierarchy",
       [](MarwenConveyorHierarchy& f) { f.Fruits[0].Hierarchy = nullptr; }},
      {"no EnterZone", [](MarwenConveyorHierarchy& f) { f.EnterZone = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Every case begins from a good field with two positions, so the one change made to it is the
    // only cause of the message.
    const Ref<GameObject> root = Put({0.0f, 2.0f});
    if (c.breakIt) c.breakIt(*root->GetComponent<MarwenConveyorHierarchy>());
    // A target of 3 on two positions is the case without a change; the others ask for 2, which the
    // field could serve.
    Run(Activity(c.breakIt ? 2 : 3));
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(readies, 1) << "the pass button at once";
    // No batch may be hung on a field that cannot be played.
    EXPECT_TRUE(Controller().Items().empty());
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
