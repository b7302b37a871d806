// The hangar's pieces on their own: the rocket part's animations and collider, the swipe areas'
// fling and tap, the Go button, and the launch and landing screens.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "games/rocket/hangar/ZorbitLandingController.h"
#include "games/rocket/hangar/ZorbitLandingInformer.h"
#include "games/rocket/hangar/ZorbitLandingViewController.h"
#include "games/rocket/hangar/ZorbitLandingViewInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingController.h"
#include "games/rocket/hangar/ZorbitLaunchingInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingViewController.h"
#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"
#include "games/rocket/hangar/ZorbitScrollController.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/games/rocket/hangar/HangarFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Vector3;

// ---- the rocket part ----------------------------------------------------------------------------

using ZorbitRocketItemTest = HangarFixture;

// Each test gets its own clone, so what it does to the part leaves the shared template alone. The
// clone is made active before Init and carries option index 0.
Ref<ZorbitRocketItem> LivePart(const Ref<ZorbitRocketItem>& partTemplate) {
  const auto part = Platform::Object::Instantiate(partTemplate);
  part->GameObject()->SetActive(true);
  part->Init(0, {}, Platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
  return part;
}

// A part 0.4 high has its box centred at 0.2 above the root, so with the root at y = 2 the world
// centre is 2.2. The box takes its height from the part and is a trigger.
TEST_F(ZorbitRocketItemTest, ColliderSpansTheJointsAndCenterIsHalfWayUp) {
  const auto part = LivePart(PartTemplate("Tank", 0.4f));
  part->Transform()->SetPosition({1, 2, 0});
  part->CreateColliderTrigger();
  const auto box = part->GetComponent<Platform::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_NEAR(box->Center().y, 0.2f, 1e-5f);
  EXPECT_NEAR(box->Size().x, 0.1f, 1e-5f);
  EXPECT_NEAR(box->Size().y, 0.4f, 1e-5f);
  // The box's centre is local to the part, while the part's own Center() is in world space: 2 +
  // 0.2 = 2.2.
  EXPECT_NEAR(part->Center().y, 2.2f, 1e-5f);
  EXPECT_FLOAT_EQ(part->Radius(), 0.1f);
}

// The arguments of Show are start scale, end scale, delay, duration and whether to spin. Here the
// growth ends after 0.01 + 0.3 = 0.31 s, so a wait of 0.4 s leaves a small margin.
TEST_F(ZorbitRocketItemTest, ShowGrowsThenSpinsOrParksAndHideShrinksAnInactivePart) {
  const auto part = LivePart(PartTemplate("Part", 0.3f));
  std::vector<Ref<ZorbitRocketItem>> shown;
  part->Show(Vector3::One() * 0.01f, Vector3::One() * 0.8f, 0.01f, 0.3f, true,
             [&shown](const Ref<ZorbitRocketItem>& p) { shown.push_back(p); });
  // The start scale applies at once, before the delay has passed, so the part cannot flash at its
  // full size.
  EXPECT_NEAR(part->Transform()->LocalScale().x, 0.01f, 1e-6f);
  StepSeconds(0.4f);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(part->Transform()->LocalScale().x, 0.8f, 1e-4f);
  // The spin turns the visual, not the root, 180 degrees in 3 s and on beyond.
  const float start = part->Visual()->LocalEulerAngles().y;
  // 180 degrees in 3 s is 60 degrees a second, so 1.5 s gives 90. The tolerance of one degree
  // covers the rounding of time to whole steps.
  StepSeconds(1.5f);
  EXPECT_NEAR(part->Visual()->LocalEulerAngles().y, start + 90.0f, 1.0f);
  EXPECT_NEAR(part->Transform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  // Now 4.5 s have passed since the start angle was read: 270 degrees. A spin that stopped after
  // its 180 would fail here.
  StepSeconds(3.0f);
  EXPECT_NEAR(part->Visual()->LocalEulerAngles().y, start + 270.0f, 1.0f);

  // Hide starts from an inactive part on purpose: it has to switch the part on for the shrinking
  // and off again at the end.
  part->GameObject()->SetActive(false);
  int hidden = 0;
  part->Hide(0.01f, 0.3f, [&hidden](const Ref<ZorbitRocketItem>&) { ++hidden; });
  EXPECT_TRUE(part->GameObject()->ActiveSelf()) << "it shrinks visibly first";
  StepSeconds(0.4f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(part->GameObject()->ActiveSelf());
  EXPECT_NEAR(part->Transform()->LocalScale().x, 0.01f, 1e-4f);
}

// The first Show is still in its 1 s delay when the second one arrives. Its callback must run
// anyway, and before the second's, so a caller that waits for it is not left hanging.
TEST_F(ZorbitRocketItemTest, ASecondShowCompletesTheWaitingOneAtOnce) {
  const auto part = LivePart(PartTemplate("Part", 0.3f));
  std::vector<int> order;
  part->Show(Vector3::One() * 0.01f, Vector3::One(), 1.0f, 0.3f, false,
             [&order](const Ref<ZorbitRocketItem>&) { order.push_back(1); });
  Step();
  part->Show(Vector3::One() * 0.5f, Vector3::One() * 0.5f, 0.01f, 0.1f, false,
             [&order](const Ref<ZorbitRocketItem>&) { order.push_back(2); });
  // 0.3 s covers the second Show (0.01 + 0.1 s) but not the first one's delay, so the 1 in the
  // list can come from nothing but the early completion.
  StepSeconds(0.3f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ZorbitRocketItemTest, ParkTurnsTheVisualBackToItsRestPose) {
  const auto part = LivePart(PartTemplate("Part", 0.3f));
  part->StartInfiniteRotation();
  StepSeconds(1.0f);
  part->Park();
  // The visual eases back over time, so the angle is read after 0.35 s and not right after Park.
  StepSeconds(0.35f);
  EXPECT_NEAR(part->Visual()->LocalEulerAngles().y, 0.0f, 1e-2f);
}

// ---- the swipe areas ----------------------------------------------------------------------------

class ScrollReceiver final : public Platform::MonoBehaviour, public IZorbitScrollController {
 public:
  void ScrollingStarted(ActionType) override { ++started; }
  void Scrolling(ActionType, float delta) override {
    // Counts the calls and sums their deltas separately, so a test can check the distance whatever
    // number of steps the drag was cut into.
    ++moves;
    total += delta;
  }
  void ScrollingEnded(ActionType) override { ++ended; }
  void Click(Platform::PointerEventData&) override { ++clicks; }
  // These counts run on across swipes. A test that repeats a swipe either resets them or expects
  // the sum.
  int started = 0, moves = 0, ended = 0, clicks = 0;
  float total = 0;
};

// Sends pointer events straight to a swipe area and records what it passes to its Target. No event
// system takes part, so the order of the calls is the test's own responsibility.
class ZorbitScrollControllerTest : public HangarFixture {
 protected:
  void SetUp() override {
    HangarFixture::SetUp();
    Platform::Screen::SetDpi(160.0f);  // dp are pixels
    receiver = CreateWith<ScrollReceiver>("Receiver");
    area = CreateWith<ZorbitScrollController>("Area");
    area->Target = receiver->GameObject();
    area->Action = ZorbitScrollController::ActionType::PartsChange;
    // Gives the new components a frame before the first event reaches them.
    Step();
  }
  // The caller owns the event and has to keep it alive during the call, which takes it by
  // reference.
  std::unique_ptr<Platform::PointerEventData> At(float x, float y, float dx = 0) {
    auto data = std::make_unique<Platform::PointerEventData>(nullptr);
    data->SetPosition({x, y});
    data->SetDelta({dx, 0});
    return data;
  }
  // Down, drag of `pixels` to the right in `seconds`, release.
  void Swipe(float pixels, float seconds, int steps = 6) {
    auto down = At(0, 0);
    area->OnPointerDown(*down);
    area->OnBeginDrag(*down);
    // The distance and the time are split evenly: 400 pixels in 0.3 s become six moves of about 67
    // pixels, 0.05 s apart.
    for (int i = 1; i <= steps; ++i) {
      StepSeconds(seconds / static_cast<float>(steps));
      auto move = At(pixels * static_cast<float>(i) / static_cast<float>(steps), 0,
                     pixels / static_cast<float>(steps));
      area->OnDrag(*move);
    }
    // The release is at the last move's position with no delta of its own, so it adds nothing to
    // the distance. The drag ends before the pointer goes up.
    auto up = At(pixels, 0);
    area->OnEndDrag(*up);
    area->OnPointerUp(*up);
  }

  Ref<ScrollReceiver> receiver;
  Ref<ZorbitScrollController> area;
};

// The speed is the distance × 0.01 divided by the time. 400 dp in 0.3 s gives 4 / 0.3 = 13.33; 600
// dp in 0.2 s would give 30 and is held at 15.
TEST_F(ZorbitScrollControllerTest, QuickSwipesFlingUpToTheCap) {
  struct Case {
    float pixels, seconds, speed;
  };
  for (const Case c : {Case{400, 0.3f, 13.333f}, Case{600, 0.2f, 15.0f}}) {
    SCOPED_TRACE(c.pixels);
    Swipe(c.pixels, c.seconds);
    ASSERT_TRUE(area->IsFlinging());
    EXPECT_NEAR(area->FlingVelocity().x, c.speed, 0.3f);
    EXPECT_EQ(receiver->ended, 0) << "the fling ends the scroll";
    // A fling lasts no longer than 1.1 s, and its end is reported exactly once.
    StepSeconds(1.1f);
    EXPECT_FALSE(area->IsFlinging());
    EXPECT_EQ(receiver->ended, 1);
    // The next case again expects no end at release, so the count has to start from zero.
    receiver->ended = 0;
  }
  EXPECT_EQ(receiver->clicks, 0);
}

// Both swipes are fast enough: 8 / 0.6 is about 13.3 and 1.5 / 0.1 is 15. The first is refused for
// its duration and the second for its distance, so speed alone does not decide.
TEST_F(ZorbitScrollControllerTest, SlowOrShortSwipesEndAtRelease) {
  Swipe(800, 0.6f);  // long in time
  EXPECT_FALSE(area->IsFlinging());
  EXPECT_EQ(receiver->ended, 1);
  EXPECT_NEAR(receiver->total, 8.0f, 1e-3f) << "dp × 0.01";
  Swipe(150, 0.1f);  // d = 1.5, not beyond 2
  EXPECT_FALSE(area->IsFlinging());
  EXPECT_EQ(receiver->ended, 2);
}

// A tap may drift a little but must be short: 0.1 s with 15 dp of drift clicks, 0.25 s without any
// drift does not.
TEST_F(ZorbitScrollControllerTest, TapClicksButStopsAFlingInstead) {
  auto tap = At(10, 10);
  area->OnPointerDown(*tap);
  StepSeconds(0.1f);
  auto release = At(25, 10);  // 15 dp: still a tap
  area->OnPointerUp(*release);
  EXPECT_EQ(receiver->clicks, 1);

  area->OnPointerDown(*tap);
  StepSeconds(0.25f);  // held too long
  area->OnPointerUp(*tap);
  EXPECT_EQ(receiver->clicks, 1);

  Swipe(400, 0.3f);
  ASSERT_TRUE(area->IsFlinging());
  // Pressing during a fling uses the touch up to stop it. The scroll still gets its one end, and
  // the quick release that follows is not counted as a click.
  area->OnPointerDown(*tap);
  Step();
  area->OnPointerUp(*tap);
  EXPECT_FALSE(area->IsFlinging());
  EXPECT_EQ(receiver->ended, 1);
  EXPECT_EQ(receiver->clicks, 1);
}

// ---- the Go button
// --------------------------------------------------------------------------------

using ZorbitHangarViewTest = HangarFixture;

// The button starts at 0.01 and has reached 4 after 0.32 s. Hiding keeps it active at 0.05 s and
// has switched it off at 0.12 s, so it is seen shrinking.
TEST_F(ZorbitHangarViewTest, GoGrowsToFourInAThirdOfASecondAndHidesInATenth) {
  view->ShowGoBtn();
  EXPECT_TRUE(goButton->ActiveSelf());
  EXPECT_NEAR(goButton->Transform()->LocalScale().x, 0.01f, 1e-6f);
  StepSeconds(0.32f);
  EXPECT_NEAR(goButton->Transform()->LocalScale().x, 4.0f, 1e-3f);
  view->HideGoBtn();
  StepSeconds(0.05f);
  EXPECT_TRUE(goButton->ActiveSelf());
  StepSeconds(0.07f);
  EXPECT_FALSE(goButton->ActiveSelf());
}

// ---- launching and landing ----------------------------------------------------------------------

class ZorbitLaunchingTest : public HangarFixture {
 protected:
  void SetUp() override {
    HangarFixture::SetUp();
    pad = CreateWith<ZorbitLaunchingInformer>("Pad");
    countdown = CreateWith<ZorbitLaunchingViewInformer>("Countdown");
    countdown->text = CreateWith<Platform::RichTextUI>("Label", countdown->Transform());
    launching = ControllerFactory::Create<ZorbitLaunchingController>(pad);
    launching->Initialize();
    // Both ways out of the screen arrive here: the end of the launch animation and the skip
    // button.
    launching->OnCloseClickedAction = [this] { ++closes; };
  }
  Ref<ZorbitLaunchingInformer> pad;
  Ref<ZorbitLaunchingViewInformer> countdown;
  std::shared_ptr<ZorbitLaunchingController> launching;
  int closes = 0;
};

TEST_F(ZorbitLaunchingTest, CountsThreeTwoOneThenLaunches) {
  int completed = 0;
  // InitView starts the count, and the handler is set before the next frame, so it cannot miss the
  // end.
  launching->InitView({}, countdown);
  launching->ViewController()->OnCompleteCountingAction = [&completed] { ++completed; };
  std::vector<std::string> shown;
  for (int i = 0; i < 7 * 60; ++i) {
    Step();
    const std::string text = countdown->text->Text();
    // The label is read after every step and stored when it changes, which reduces hundreds of
    // frames to the sequence shown. A stray empty text or a "0" would appear as an extra entry.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(countdown->text->Transform()->LocalScale().x, 0.001f, 1e-6f);
  EXPECT_EQ(closes, 0) << "the launch animation's end closes the screen";
  // The test calls this itself in place of the animation. The end of the count alone must not
  // close the screen.
  pad->EndLaunching();
  EXPECT_EQ(closes, 1);
}

TEST_F(ZorbitLaunchingTest, SkipGoesOnAndClosingStopsTheCount) {
  launching->InitView({}, countdown);
  StepSeconds(1.0f);
  countdown->OnNextButtonClicked();
  EXPECT_EQ(closes, 1);
  const auto window = launching->ViewController();
  int completed = 0;
  // The handler is put in before Destroy, so a count that outlived the screen would be caught
  // during the wait.
  window->OnCompleteCountingAction = [&completed] { ++completed; };
  launching->Destroy();
  StepSeconds(6.0f);
  EXPECT_EQ(completed, 0);
}

class ZorbitLandingTest : public HangarFixture {
 protected:
  void SetUp() override {
    HangarFixture::SetUp();
    scene = CreateWith<ZorbitLandingInformer>("Landing");
    scene->RewardBox = CreateObject("RewardBox", scene->Transform());
    // The box starts hidden, so finding it active later proves that the landing code showed it.
    // The holder is its child and appears with it.
    scene->RewardBox->SetActive(false);
    scene->RewardHolder = CreateObject("Holder", scene->RewardBox->Transform());
    window = CreateWith<ZorbitLandingViewInformer>("LandingView");
    window->CloseBtn = CreateObject("Close", window->Transform());
    window->CloseBtn->SetActive(false);
    landing = ControllerFactory::Create<ZorbitLandingController>(scene);
    landing->Initialize();
  }
  Ref<ZorbitLandingInformer> scene;
  Ref<ZorbitLandingViewInformer> window;
  std::shared_ptr<ZorbitLandingController> landing;
};

// With no mission there is no reward, so the box stays hidden. The checks at 0.9 s and 1.1 s
// enclose the one-second wait.
TEST_F(ZorbitLandingTest, WithoutItsLineTheCloseButtonStillComesAfterASecond) {
  landing->Init(level);  // the level has no missions and no landing line
  landing->InitView({}, window);
  scene->PlayLandingSound();
  StepSeconds(0.9f);
  EXPECT_FALSE(window->IsCloseBtnShown());
  StepSeconds(0.2f);
  EXPECT_TRUE(window->IsCloseBtnShown());
  EXPECT_FALSE(scene->RewardBox->ActiveSelf());
}

TEST_F(ZorbitLandingTest, ARewardSpinsInItsBoxAndTheCloseButtonWaitsTwoSeconds) {
  ZorbitSelectableLevel::Mission mission;
  mission.Reward = config->Engines()[2];
  // The mission is put into the level before Init receives it. Its reward is one of the configured
  // engines, which is why the part shown can be recognised by the name "Engine2".
  level->_missions = {mission};
  landing->Init(level);
  landing->InitView({}, window);
  int closes = 0;
  landing->OnCloseClickedAction = [&closes] { ++closes; };
  scene->PlayLandingSound();
  EXPECT_TRUE(scene->RewardBox->ActiveSelf());
  ASSERT_TRUE(scene->RewardPart());
  EXPECT_EQ(scene->RewardPart()->GameObject()->Name(), "Engine2");
  // 1.5 s is past the one-second wait of a landing without a reward, so a button still hidden here
  // shows the longer wait; 2.1 s is then past that one too.
  StepSeconds(1.5f);
  EXPECT_FALSE(window->IsCloseBtnShown());
  EXPECT_GT(scene->RewardPart()->Visual()->LocalEulerAngles().y, 1.0f) << "spinning";
  StepSeconds(0.6f);
  EXPECT_TRUE(window->IsCloseBtnShown());
  window->OnCloseButtonClicked();
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
