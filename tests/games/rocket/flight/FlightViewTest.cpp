// The flight window: the counter and its bar and pins, the hint hand's timing, the swipe
// thresholds and the held finger's lanes, the avatar's reactions. The window is built in code as
// its template lays it out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightSwipeComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit {
namespace {

using Platform::Ref;

// Feeds button clicks, pointer events and passing time into a flight window and checks what comes
// out. The view's parts are wired by hand, and the controller turns input into actions, which the
// fixture records as strings in one list, so their order can be checked too. Init must run before
// a test counts or swipes, because it brings the fragment and fact numbers and the lane positions.
// Sizes are round numbers chosen together: a 1000 x 800 screen, a bar 500 wide and lanes 100
// apart, from which the expected thresholds, pins and borders follow.
class FlightViewTest : public Platform::Testing::EngineTest {
 public:
  // Runs once for the suite, so the game's types are registered before any SetUp creates
  // components of them.
  static void SetUpTestSuite() { RegisterZorbitGameTypes(Base::Reflection::Registry::Global()); }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Platform::Screen::SetResolution(1000, 800, false);
    camera = CreateWith<Platform::Camera>("Camera");
    camera->GameObject()->SetTag("MainCamera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
    MakeView();
  }

  // Also called inside a test to start over with a fresh window; it replaces the view and the
  // controller and empties the recorded commands.
  void MakeView() {
    commands.clear();
    view = Ui<ZorbitFlightViewInformer>("FlightView", {});
    const auto root = view->Transform();
    view->SwipeComponent = CreateWith<ZorbitFlightSwipeComponent>("SwipeArea", root);
    view->Avatar = CreateWith<ZorbitFlightAvatarComponent>("Avatar", root);
    Ref<Platform::Transform> bar = CreateObject("Progress", root, true)->Transform();
    view->ProgressImage = Ui<Platform::Image>("Bar", bar);
    view->ProgressImage->RectTransform()->SetSizeDelta({500.0f, 40.0f});
    view->StartAnchor = CreateObject("Start", bar, true)->Transform().As<Platform::RectTransform>();
    // The anchors stand at the two ends of the 500 wide bar, so the distance between them equals
    // its full width.
    view->StartAnchor->SetAnchoredPosition({-250.0f, 0.0f});
    view->EndAnchor = CreateObject("End", bar, true)->Transform().As<Platform::RectTransform>();
    view->EndAnchor->SetAnchoredPosition({250.0f, 0.0f});
    Ref<Platform::Transform> pins = CreateObject("Pins", bar, true)->Transform();
    view->PinImagePrefab = Ui<Platform::Image>("Pin", pins);
    view->Text = Ui<Platform::RichTextUI>("Counter", root);
    view->TutorialHand = CreateObject("Hand", root);
    view->TutorialHand->SetActive(false);

    controller = ControllerFactory::Create<ZorbitFlightViewController>(view);
    controller->Initialize();
    // The actions are set before Init. A lane number is recorded as text, so that swipes, buttons
    // and a held finger share one list.
    controller->OnLeftAction = [this] { commands.push_back("left"); };
    controller->OnRightAction = [this] { commands.push_back("right"); };
    controller->OnWinAction = [this] { commands.push_back("win"); };
    controller->OnChangeLine = [this](int line) { commands.push_back(std::to_string(line)); };
  }

  template <class T>
  Ref<T> Ui(std::string name, Ref<Platform::Transform> parent) {
    return CreateObject(std::move(name), std::move(parent), true)->AddComponent<T>();
  }

  void TearDown() override {
    // The controller holds on to the view, so it is let go before the engine's objects are torn
    // down.
    controller.reset();
    EngineTest::TearDown();
  }

  // Four lanes 100 px apart, centred on the 1000 px screen.
  void Init(int fragments = 10, int facts = 2) {
    controller->Init(fragments, facts, "moon", {350.0f, 450.0f, 550.0f, 650.0f});
  }

  // The caller keeps the returned data for as long as the finger is down: moving its position is
  // how a test moves the finger, with no further event sent.
  std::shared_ptr<Platform::PointerEventData> Press(Platform::Vector2 at) {
    auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>());
    data->SetPosition(at);
    view->SwipeComponent->OnPointerDown(*data);
    return data;
  }
  void Release(Platform::PointerEventData& data, Platform::Vector2 at) {
    data.SetPosition(at);
    view->SwipeComponent->OnPointerUp(data);
  }
  void Swipe(Platform::Vector2 from, Platform::Vector2 to) {
    const auto data = Press(from);
    // Short enough to count as a swipe; a press that lasts 0.6 s is already treated as a held
    // finger.
    StepSeconds(0.1f);
    Release(*data, to);
  }

  Ref<Platform::Camera> camera;
  Ref<ZorbitFlightViewInformer> view;
  std::shared_ptr<ZorbitFlightViewController> controller;
  std::vector<std::string> commands;
};

TEST_F(FlightViewTest, CounterStartsEmptyWithOnePinHalfWayAndShowsTheCollectedNumberInYellow) {
  Init(10, 2);
  EXPECT_EQ(view->Text->Text(), "<color=#FEFE00>0</color>/20");
  ASSERT_EQ(view->Pins().size(), 1u);
  // Pins are measured from the bar's start: 500 / 2 facts x 1 = 250. The end of the bar gets no
  // pin.
  EXPECT_FLOAT_EQ(view->Pins()[0]->RectTransform()->AnchoredPosition().x, 250.0f);
  // The template pin itself must be hidden, or it would show as an extra mark on the bar.
  EXPECT_FALSE(view->PinImagePrefab->GameObject()->ActiveSelf());

  controller->UpdateCount(12, 20);
  EXPECT_EQ(view->Text->Text(), "<color=#FEFE00>12</color>/20");
  // 12 / 20 = 0.6, and 0.6 x 500 = 300. Only the width follows the share, while the height keeps
  // its 40.
  EXPECT_FLOAT_EQ(view->CurrentPercent(), 0.6f);
  EXPECT_FLOAT_EQ(view->ProgressImage->RectTransform()->SizeDelta().x, 300.0f);
  EXPECT_FLOAT_EQ(view->ProgressImage->RectTransform()->SizeDelta().y, 40.0f);
}

TEST_F(FlightViewTest, PinsSplitTheBarBetweenFacts) {
  struct Case {
    int facts;
    std::vector<float> xs;
  };
  // Four facts part the bar every 500 / 4 = 125, with three pins between them. One fact needs no
  // divider, and zero must give none either instead of failing.
  for (const Case& c : {Case{0, {}}, Case{1, {}}, Case{4, {125.0f, 250.0f, 375.0f}}}) {
    SCOPED_TRACE(c.facts);
    // A new window for each case, so pins of the case before can't be counted.
    MakeView();
    Init(5, c.facts);
    std::vector<float> xs;
    for (const auto& pin : view->Pins()) xs.push_back(pin->RectTransform()->AnchoredPosition().x);
    EXPECT_EQ(xs, c.xs);
  }
}

TEST_F(FlightViewTest, HandSwingsAfterThreeIdleSecondsUntilTheFirstSwipe) {
  Init();
  StepSeconds(2.9f);
  EXPECT_FALSE(view->TutorialHand->ActiveSelf());
  // Brings the idle time to 3.1 s, just past the limit that 2.9 s stayed under.
  StepSeconds(0.2f);
  ASSERT_TRUE(view->TutorialHand->ActiveSelf());
  EXPECT_TRUE(view->TutorialHandTween().IsActive());
  const float x0 = view->TutorialHand->Transform()->Position().x;
  StepSeconds(0.5f);
  EXPECT_GT(view->TutorialHand->Transform()->Position().x, x0);
  StepSeconds(5.0f);
  EXPECT_TRUE(view->TutorialHand->ActiveSelf());  // it swings on without end

  Swipe({500.0f, 100.0f}, {560.0f, 100.0f});
  Step(2);
  EXPECT_TRUE(view->HasInput());
  EXPECT_FALSE(view->TutorialHand->ActiveSelf());
  // Longer than the three idle seconds that brought the hand up the first time, so a restarted
  // wait would show here.
  StepSeconds(5.0f);
  EXPECT_FALSE(view->TutorialHand->ActiveSelf());  // the hint is over for good
}

TEST_F(FlightViewTest, HandIsHeldBackWhilePausedAndEndsPastNinetyPercent) {
  Init();
  view->PauseShowingHand(true);
  StepSeconds(5.0f);
  EXPECT_FALSE(view->TutorialHand->ActiveSelf());
  view->PauseShowingHand(false);
  // The five paused seconds did not use up the hint; once released, the hand still comes.
  StepSeconds(3.2f);
  EXPECT_TRUE(view->TutorialHand->ActiveSelf());

  // 19 / 20 = 0.95 is past the limit, so the hand goes although nobody has swiped.
  controller->UpdateCount(19, 20);
  Step(2);
  EXPECT_FALSE(view->TutorialHand->ActiveSelf());
  StepSeconds(5.0f);
  EXPECT_FALSE(view->TutorialHand->ActiveSelf());
}

TEST_F(FlightViewTest, SwipesPastOneHundredthOfTheScreenChangeLane) {
  Init();
  struct Case {
    Platform::Vector2 to;
    std::vector<std::string> commands;
  };
  // From (500, 400) on a 1000 x 800 screen: the thresholds are 10 px across and 8 px up.
  const Case cases[] = {
      {{509.0f, 400.0f}, {}},         // 9 px: below the threshold
      {{510.0f, 400.0f}, {"right"}},  // 10 px
      {{490.0f, 400.0f}, {"left"}},   // 10 px the other way
      {{530.0f, 440.0f}, {}},         // mostly vertical
      {{500.0f, 400.0f}, {}},         // no move
  };
  // In the mostly vertical case both moves pass their thresholds, 30 px across and 40 px up. The
  // larger one decides the direction, and a vertical swipe sends no command.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to.x);
    commands.clear();
    Swipe({500.0f, 400.0f}, c.to);
    EXPECT_EQ(commands, c.commands);
  }
  EXPECT_EQ(view->Swiper()->LastDirection(), SwipeDirection::None);
}

TEST_F(FlightViewTest, HeldFingerFollowsTheLanesWithoutCountingAsInput) {
  Init();
  // 620 lies between the borders 600 and 700, which is lane 3 counted from 0.
  const auto data = Press({620.0f, 100.0f});
  StepSeconds(0.45f);
  EXPECT_TRUE(commands.empty());  // still a swipe candidate
  // The press has now lasted 0.6 s and becomes a held finger, which sends the lane below it
  // without waiting for the release.
  StepSeconds(0.15f);
  EXPECT_EQ(commands, (std::vector<std::string>{"3"}));
  Step(3);
  EXPECT_EQ(commands.size(), 1u);  // the same lane is not sent again
  // 960 is right of the last border, 700, and gives 4, one past the last lane. 100 is left of the
  // first border, 300, and gives -1. Both are passed on as they are, so whoever receives the lane
  // has to expect numbers outside 0 to 3.
  data->SetPosition({960.0f, 100.0f});
  Step();
  data->SetPosition({100.0f, 100.0f});
  Step();
  EXPECT_EQ(commands, (std::vector<std::string>{"3", "4", "-1"}));
  Release(*data, {100.0f, 100.0f});
  EXPECT_EQ(commands.size(), 3u);  // a long press sends no swipe
  EXPECT_FALSE(view->HasInput());
}

TEST_F(FlightViewTest, LaneBordersLieHalfASpacingOutsideEachLane) {
  // Lanes 100 apart give borders 50 to each side: 350 - 50 = 300 up to 650 + 50 = 700. Four lanes
  // have five borders.
  const std::vector<float> borders = ZorbitFlightSwipeComponent::BordersOf({350, 450, 550, 650});
  EXPECT_EQ(borders, (std::vector<float>{300, 400, 500, 600, 700}));
  struct Case {
    float x;
    int line;
  };
  // A border belongs to the lane on its right: 300 is lane 0 and 500 is lane 2, while 499.5 is
  // still lane 1. From 700 on, the point is past the last lane.
  for (const Case& c :
       {Case{299, -1}, Case{300, 0}, Case{499.5f, 1}, Case{500, 2}, Case{699, 3}, Case{700, 4}})
    EXPECT_EQ(ZorbitFlightSwipeComponent::LineAt(borders, c.x), c.line) << c.x;
}

TEST_F(FlightViewTest, ButtonsCountAsInputAndWinWinsAtOnce) {
  Init();
  // Buttons raise their actions directly, without the swipe's distance or time limits.
  view->OnLeftButtonClicked();
  view->OnRightButtonClicked();
  view->OnWinButtonClicked();
  EXPECT_EQ(commands, (std::vector<std::string>{"left", "right", "win"}));
  EXPECT_TRUE(view->HasInput());
}

TEST_F(FlightViewTest, CloseStopsTheHandRaisesCloseAndClosesTheWindow) {
  Init();
  // The hand has to be swinging before the close, otherwise the check that its tween stops would
  // prove nothing.
  StepSeconds(3.2f);
  ASSERT_TRUE(view->TutorialHandTween().IsActive());
  int closed = 0;
  controller->OnCloseClickedAction = [&closed] { ++closed; };
  view->OnCloseButtonClicked();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(controller->IsClosed());
  EXPECT_FALSE(view->TutorialHandTween().IsActive());
}

TEST_F(FlightViewTest, AvatarDropsReactionsWhileOnePlaysOrWhileItTalks) {
  const auto avatar = view->Avatar;
  avatar->Init();
  avatar->Positive();
  EXPECT_FALSE(avatar->IsAnimationFinished());
  // A dropped reaction is not kept for later: once the first has ended, the avatar is idle and
  // doesn't go on to this one.
  avatar->Negative();  // dropped: the first still plays
  avatar->AnimationEnded();
  EXPECT_TRUE(avatar->IsAnimationFinished());
  avatar->Talk(true);
  avatar->Negative();  // dropped: it talks
  EXPECT_TRUE(avatar->IsAnimationFinished());
  // The end of the talk starts nothing by itself; only the next request plays.
  avatar->Talk(false);
  avatar->Negative();
  EXPECT_FALSE(avatar->IsAnimationFinished());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit
