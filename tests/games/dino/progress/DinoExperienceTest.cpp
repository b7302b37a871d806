// The experience operation and the level awards of the pet world's controller, on a world built
// in code around a real DinoGameController started from an empty save.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/scene/DraggableCamera.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/DinoGameState.h"
#include "games/dino/elements/IDinoInteractiveElement.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/progress/DinoPlayer.h"
#include "games/dino/progress/PlayerInfoView.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino::ExperienceTesting {
namespace {

using Platform::Ref;
using Platform::Vector3;
using State = InteractiveElementActivationState;
using Award = DinoPlayerLevelAward;

// The world camera's drag control, with its lock in sight.
class WatchedDraggableCamera final : public Lib::Cameras::DraggableCamera {
 public:
  // Lets tests see whether an award is holding the camera, without sending any drag input.
  bool Locked() const { return _locked; }
};

// An element that only keeps its state and raises its events.
class StandInElement final : public Platform::MonoBehaviour, public IDinoInteractiveElement {
 public:
  // The defaults describe an element still waiting to be handed out; Element overwrites the award.
  Award award = Award::Ball;
  State state = State::Deactivated;

  Ref<Platform::Transform> BodyTransform() const override { return Transform(); }
  Base::Event<ElementRef, State>& ActivationStateChanged() override { return stateChanged; }
  Base::Event<ElementRef>& Activated() override { return activated; }
  Award GetAwardType() const override { return award; }
  State GetActivationState() const override { return state; }
  // The state is stored before the event goes out, so a handler that asks for it sees the new
  // value. The event is raised even when the value has not changed.
  void SetActivationState(State value) override {
    state = value;
    stateChanged.Raise(ElementRef(this), value);
  }
  GrowthTargetType GetGrowthTarget() const override { return GrowthTargetType::ToPlayWithBall; }
  bool IsFree() const override { return false; }
  // Takes over the state without raising the event, unlike SetActivationState.
  void Init(const Ref<DinoGameController>&, State value) override { state = value; }
  // Finishes at once, so nothing waits on an interaction with this element.
  Platform::Routine Interact(Ref<DinoController>) override { co_return; }
  Ref<Platform::GameObject> GetGameObject() const override { return GameObject(); }
  // The child switches it on.
  void SwitchOn() { activated.Raise(ElementRef(this)); }

 private:
  Base::Event<ElementRef, State> stateChanged;
  Base::Event<ElementRef> activated;
};

// The world: an orthographic camera at (0, 0, -10) seeing 10 units either side on a 2:1
// screen, the display on a world-space canvas with its bar at (0, 3, 0), the egg at x -6, the
// hint hand, the hearts template (a sprite and sparks) and the elements under "Location".
class DinoExperienceTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  // Builds and wires the world but does not start it. That is left to Start, so a test can still
  // change the levels, the display or the canvas and add elements first.
  void SetUp() override {
    ShellAppTest::SetUp();
    // An orthographic size of 5 is half the height, and the 2:1 screen doubles it, which gives the
    // 10 units to either side.
    Platform::Screen::SetResolution(1000, 500, false);
    config = Platform::ScriptableObject::CreateInstance<DinoConfig>();
    storage = std::make_shared<DinoDataStorage>();
    // The save lies in the test's temporary folder, so nothing carries over from a real one.
    storage->Initialize((TempFolder() / "dino.json").string(),
                        std::make_shared<Quarn::Serialization::JsonSerializer>());
    state = std::make_shared<DinoGameState>();
    state->SetStorage(storage);

    world = CreateObject("PetWorld");
    Ref<Platform::GameObject> cameraObject = CreateObject("DinoCamera", world->Transform());
    cameraObject->Transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    draggable = cameraObject->AddComponent<WatchedDraggableCamera>();
    location = CreateObject("Location", world->Transform())->Transform();
    egg = CreateObject("Egg", world->Transform());
    egg->Transform()->SetPosition({-6, 0, 0});
    hand = CreateObject("LocationHelpHand", world->Transform());
    hand->SetActive(false);

    // The template stands outside the world object, so FlyingHearts, which looks among the world's
    // children, finds the clones and not this one.
    hearts = CreateObject("Hearts");
    hearts->AddComponent<Platform::SpriteRenderer>();
    CreateObject("Sparks", hearts->Transform())->AddComponent<Platform::ParticleSystem>();

    Ref<Platform::GameObject> screen = CreateObject("Screen", world->Transform(), true);
    // In world space the bar's position is already in world units; one test switches to an
    // overlay, where it is in pixels.
    screen->AddComponent<Platform::Canvas>()->SetRenderMode(Platform::RenderMode::WorldSpace);
    Ref<Platform::GameObject> panel = CreateObject("PlayerInfo", screen->Transform(), true);
    view = panel->AddComponent<PlayerInfoView>();
    view->PlayerLevelText =
        CreateObject("Level", panel->Transform(), true)->AddComponent<Platform::RichTextUI>();
    Ref<Platform::GameObject> bar = CreateObject("Bar", panel->Transform(), true);
    bar->Transform()->SetPosition({0, 3, 0});
    view->ProgressBarMask = bar->AddComponent<Platform::Image>();

    controller = world->AddComponent<DinoGameController>();
    controller->_dinoConfig = config;
    controller->_dinoCamera = camera;
    controller->_draggableCamera = draggable;
    controller->_locationRoot = location;
    controller->_dinoEgg = egg;
    controller->_dinoLocationHelpHand = hand;
    controller->_dinoGainExperiencePrefab = hearts;
    controller->_playerInfoView = view;
  }
  void TearDown() override {
    // The reference is static and would otherwise reach the next test.
    Brisola::Analytics::NewBrisolaAnalyticTracker::SetAppPauseCloseRef(std::nullopt);
    ShellAppTest::TearDown();
  }

  // Entry 0 holds what level 0 needs and the award for finishing it. The number of entries is also
  // the highest level: with two, a player stops at level 2.
  void Levels(std::vector<DinoPlayerLevel> levels) { config->_playerLevels = std::move(levels); }
  // Placed under the location root at height 1, which the hint hand's position is later checked
  // against. Tests call this before Start.
  Ref<StandInElement> Element(const std::string& name, Award award, float x) {
    Ref<StandInElement> element = CreateWith<StandInElement>(name, location);
    element->award = award;
    element->Transform()->SetPosition({x, 1, 0});
    return element;
  }
  // The world started from the save as it stands.
  void Start() {
    // Init reads the fields wired in SetUp, so changes to them belong before this call.
    controller->Init(*state);
    Step();
  }
  DinoPlayer& Player() { return controller->Player(); }
  // Loads again before reading, so the expectations are about what was stored and not about the
  // player in memory.
  std::shared_ptr<DinoData> Saved() {
    storage->LoadDataToCache();
    return storage->Data();
  }
  // The hearts flying now, in cloning order.
  std::vector<Ref<Platform::GameObject>> FlyingHearts() const {
    // Hearts that have landed are listed too, even when inactive, until they are destroyed. The
    // front is the oldest flight and the back the newest.
    std::vector<Ref<Platform::GameObject>> found;
    const Ref<Platform::Transform> root = world->Transform();
    for (int i = 0; i < root->ChildCount(); ++i)
      if (root->GetChild(i)->Name() == "Hearts") found.push_back(root->GetChild(i)->GameObject());
    return found;
  }

  Ref<DinoConfig> config;
  std::shared_ptr<DinoDataStorage> storage;
  std::shared_ptr<DinoGameState> state;
  Ref<Platform::GameObject> world, egg, hand, hearts;
  Ref<Platform::Camera> camera;
  Ref<WatchedDraggableCamera> draggable;
  Ref<Platform::Transform> location;
  Ref<PlayerInfoView> view;
  Ref<DinoGameController> controller;
};

// The cases build on one another, so their order matters. 55 passes the 20 of level 0 and leaves
// 35; although 35 exceeds the next 30, a second level has to wait for another award. One more
// makes 36, which finishes level 1 and leaves 6. Level 2 is the highest, so the last 5 are
// dropped.
TEST_F(DinoExperienceTest, ExperienceFinishesOneLevelPerAwardAndCarriesTheRest) {
  Levels({{20, Award::None}, {30, Award::None}});
  Start();
  struct Case {
    std::int32_t amount;
    std::int32_t level, experience;
    const char* pauseReference;
  };
  const std::vector<Case> cases = {
      {55, 1, 35, "dino_game_level_2"},  // the rest stays even past the next threshold
      {1, 2, 6, "dino_game_level_3"},
      {5, 2, 6, "dino_game_level_3"},  // the highest level: nothing is added
  };
  for (const Case& c : cases) {
    controller->AddExpirience(c.amount, {0, 3, 0});
    EXPECT_EQ(Player().Level, c.level) << c.amount;
    EXPECT_EQ(Player().Expirience, c.experience) << c.amount;
    // The reference names the level one above the stored one, so level 1 gives
    // "dino_game_level_2".
    EXPECT_EQ(Brisola::Analytics::NewBrisolaAnalyticTracker::AppPauseCloseRef(),
              std::optional<std::string>(c.pauseReference));
    EXPECT_EQ(Saved()->PlayerLevel, c.level) << "stored at once";
    EXPECT_EQ(Saved()->PlayerExpirience, c.experience);
  }
  // Logged by the last case alone; reaching the highest level does not log it.
  EXPECT_EQ(CountLog("Max level reached"), 1);
}

// The bar stands at x 0, so x is the distance: 30 units take 3 s, and −12 takes 1.2 s because the
// direction does not count. At 1 and 0.5 units the tenth per unit gives 0.1 s and 0.05 s, and both
// are raised to 0.2 s.
TEST_F(DinoExperienceTest, HeartsFlyATenthOfASecondPerUnitAcrossAndAtLeastAFifth) {
  Levels({{100, Award::None}});
  Start();
  struct Case {
    float x;
    float seconds;
  };
  for (const Case c : {Case{1.0f, 0.2f}, Case{0.5f, 0.2f}, Case{30.0f, 3.0f}, Case{-12, 1.2f}}) {
    controller->AddExpirience(1, {c.x, 3, 0});
    // The newest clone belongs to this case; hearts from earlier cases may still be among the
    // world's children.
    const Ref<Platform::GameObject> flying = FlyingHearts().back();
    // The sparks last as long as the flight, so their duration gives its time without stepping
    // through it.
    EXPECT_FLOAT_EQ(flying->GetComponentInChildren<Platform::ParticleSystem>(true)->Main().duration,
                    c.seconds)
        << c.x;
  }
}

// Follows one award through its stages: 20 units make a flight of 2 s, then the bar fills within a
// second, then the hearts go.
TEST_F(DinoExperienceTest, TheHeartsReachTheBarAndThenTheDisplayFills) {
  Levels({{20, Award::None}});
  Start();
  controller->AddExpirience(10, {20, 3, 0});
  const Ref<Platform::GameObject> flying = FlyingHearts().front();
  StepSeconds(1.0f);
  EXPECT_NEAR(flying->Transform()->Position().x, 10.0f, 0.5f) << "half-way after half the time";
  // The player already has the experience at this point; the display holds back until the hearts
  // land.
  EXPECT_EQ(view->DisplayedExpirience(), 0);
  StepSeconds(1.05f);
  EXPECT_NEAR(flying->Transform()->Position().x, 0.0f, 1e-3f);
  EXPECT_GT(view->DisplayedExpirience(), 0) << "the display plays the award once they arrive";
  StepSeconds(1.0f);
  // The display counts in ten-thousandths of a unit, so 10 units read as 100000.
  EXPECT_EQ(view->DisplayedExpirience(), 10 * 10000);
  StepSeconds(1.6f);
  EXPECT_FALSE(flying) << "gone a second after fading";
}

// The middle pixel of the 1000 by 500 screen is where the camera looks, so the flight must end at
// x 0, y 0 in the world. A flight to the raw pixel position would end far outside the view.
TEST_F(DinoExperienceTest, ABarOnTheScreenIsReachedWhereTheWorldCameraSeesIt) {
  Levels({{20, Award::None}});
  world->Transform()->Find("Screen")->GameObject()->GetComponent<Platform::Canvas>()->SetRenderMode(
      Platform::RenderMode::ScreenSpaceOverlay);
  view->ProgressBarMask->Transform()->SetPosition({500, 250, 0});  // the screen's middle
  Start();
  controller->AddExpirience(10, {5, 0, 2});
  const Ref<Platform::GameObject> flying = FlyingHearts().front();
  // 5 units take 0.5 s; the rest is slack.
  StepSeconds(0.55f);
  const Vector3 arrived = flying->Transform()->Position();
  EXPECT_NEAR(arrived.x, 0.0f, 1e-3f);
  EXPECT_NEAR(arrived.y, 0.0f, 1e-3f);
  EXPECT_NEAR(arrived.z, 2.0f, 1e-3f) << "at the depth the hearts started from";
}

// The first flight would last 3 s and is five frames old when the second award arrives. Its share
// must reach the display then, not be lost or come after the second.
TEST_F(DinoExperienceTest, ANewAwardLandsThePreviousHeartsAtOnce) {
  Levels({{20, Award::None}});
  Start();
  controller->AddExpirience(5, {30, 3, 0});
  Step(5);
  controller->AddExpirience(3, {1, 3, 0});
  EXPECT_EQ(view->QueuedActions(), 1u) << "the first award reached the display at once";
  // The interrupted hearts are hidden at once but still listed, so the front is theirs.
  EXPECT_FALSE(FlyingHearts().front()->ActiveSelf());
  StepSeconds(2.5f);
  // Both awards are shown, 5 + 3 = 8 units.
  EXPECT_EQ(view->DisplayedExpirience(), 8 * 10000);
}

// Exactly 20 finishes level 0. The player's level changes in the call itself, while the element
// waits for the display: 0.2 s of flight and 1 s of filling, then the level-up. At 1.9 s that is
// still playing, and by 2.4 s it is over.
TEST_F(DinoExperienceTest, TheAwardIsHandedOutWhenTheDisplaysLevelUpHasEnded) {
  Levels({{20, Award::Ball}, {30, Award::None}});
  const Ref<StandInElement> ball = Element("Ball", Award::Ball, 4);
  Start();
  controller->AddExpirience(20, {0.5f, 3, 0});
  EXPECT_EQ(Player().Level, 1);
  StepSeconds(1.9f);
  EXPECT_EQ(ball->state, State::Deactivated) << "hearts, the bar's second, then the level-up";
  EXPECT_EQ(view->DisplayedLevel(), 0);
  StepSeconds(0.5f);
  EXPECT_EQ(view->DisplayedLevel(), 1);
  EXPECT_EQ(ball->state, State::InBox);
  EXPECT_TRUE(ExpectLog("Активирую Ball"));
}

TEST_F(DinoExperienceTest, WithoutADisplayTheAwardComesWithTheHeartsLastStep) {
  Levels({{20, Award::Ball}, {30, Award::None}});
  const Ref<StandInElement> ball = Element("Ball", Award::Ball, 4);
  // Removed before Start, so the controller runs without a display from the beginning.
  controller->_playerInfoView = nullptr;
  Start();
  controller->AddExpirience(20, {0.5f, 3, 0});
  // The flight takes 0.2 s. With a display the element would still be waiting at this time.
  StepSeconds(0.75f);
  EXPECT_EQ(ball->state, State::InBox) << "the award is not lost with the display";
}

// One world serves all three cases in turn, and the order decides the outcome: the harp gets no
// hint because two elements came before it.
TEST_F(DinoExperienceTest, TheFirstTwoElementsKeepTheCameraAndGetAHintHand) {
  Levels({{20, Award::None}});
  const Ref<StandInElement> ball = Element("Ball", Award::Ball, 4);
  const Ref<StandInElement> plant = Element("Plant", Award::Plant, -3);
  const Ref<StandInElement> harp = Element("Harp", Award::Harp, 7);
  Start();
  struct Case {
    Ref<StandInElement> element;
    bool hinted;
  };
  for (const Case& c : {Case{ball, true}, Case{plant, true}, Case{harp, false}}) {
    const float x = c.element->Transform()->Position().x;
    // Called directly, so no hearts or level-up delay the times below.
    controller->RunAward(c.element->award);
    EXPECT_EQ(c.element->state, State::InBox);
    EXPECT_TRUE(draggable->Locked());
    StepSeconds(1.05f);
    EXPECT_NEAR(camera->Transform()->Position().x, x, 1e-3f) << "the camera glides to it";
    // The glide is over in both cases; a hinted element keeps the camera locked until it is
    // switched on.
    EXPECT_EQ(draggable->Locked(), c.hinted) << x;
    StepSeconds(4.0f);
    // 1.05 s and 4 s make 5.05 s since the award, just past the hand's delay.
    EXPECT_EQ(hand->ActiveSelf(), c.hinted) << "5 s after the award" << x;
    if (!c.hinted) continue;
    EXPECT_NEAR(hand->Transform()->Position().x, x, 1e-3f);
    EXPECT_NEAR(hand->Transform()->Position().y, 1.0f, 1e-3f);

    // Opening the box hides the hand, which comes back 5 s later to show the tap that
    // switches the element on; switching it on lets the camera go.
    c.element->SetActivationState(State::Activated);
    EXPECT_FALSE(hand->ActiveSelf());
    StepSeconds(5.05f);
    EXPECT_TRUE(hand->ActiveSelf());
    // The element's Activated event, not its state, is what ends the hint and frees the camera.
    c.element->SwitchOn();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(draggable->Locked());
    // Longer than the 5 s delay, so a hand still due to return would be seen.
    StepSeconds(6.0f);
    EXPECT_FALSE(hand->ActiveSelf());
  }
}

// The one element offers Ball, so nothing matches WaterPool. The award must not fall to another
// element instead.
TEST_F(DinoExperienceTest, AnAwardWithoutAFreeElementOnlyLogs) {
  Levels({{20, Award::Plant}});
  const Ref<StandInElement> ball = Element("Ball", Award::Ball, 4);
  Start();
  controller->RunAward(Award::WaterPool);
  EXPECT_TRUE(ExpectLog("Доступный для активации элемент не найден", Platform::LogType::Error));
  EXPECT_EQ(ball->state, State::Deactivated);
}

TEST_F(DinoExperienceTest, ALevelWithoutAnAwardHandsOutNothingAndLogsNoError) {
  Levels({{20, Award::None}, {30, Award::Ball}});
  const Ref<StandInElement> ball = Element("Ball", Award::Ball, 4);
  Start();
  controller->RunAward(Award::None);
  // The text has to match the message in the test above, or a count of zero proves nothing.
  EXPECT_EQ(CountLog("Доступный для активации элемент не найден"), 0);
  EXPECT_EQ(ball->state, State::Deactivated);
}

TEST_F(DinoExperienceTest, ANewEggIsShownAndTheCameraGlidesToIt) {
  Levels({{20, Award::Dino}});
  // Equal ends make the drawn wait certain, so the stored value can be compared with 30.
  config->_eggCareInterval = {30, 30};
  Start();
  // Hidden after Start, so the check below shows that the award itself brings the egg out.
  egg->SetActive(false);
  controller->RunAward(Award::Dino);
  EXPECT_TRUE(egg->ActiveSelf());
  EXPECT_EQ(Saved()->NextCareOrBirthTime, 30) << "the next care wait is drawn and stored";
  EXPECT_TRUE(draggable->Locked());
  StepSeconds(1.05f);
  EXPECT_NEAR(camera->Transform()->Position().x, -6.0f, 1e-3f);
  // The egg gets no hint hand, so the camera is freed as soon as the glide to x −6 ends.
  EXPECT_FALSE(draggable->Locked());
}

}  // namespace
}  // namespace Velmoor::App::Dino::ExperienceTesting
