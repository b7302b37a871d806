/*
 * Drives the engine event proxy, the orientation service and the loading overlay through stepped
 * engine time, with checks placed shortly before and after the moment something is due. The three
 * fixtures differ in how much they start: one puts a proxy in a service layer of its own, one
 * loads the entry scene and takes the service from it, and one builds the overlay by hand. Since
 * each step adds to the same clock, the durations in a test have to be read as a running sum.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Quarn::Service::IService;

// Holds the proxy in a separate "Game" layer, so a test can dispose it without touching the
// permanent services.
class EventProxyTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    layer = Quarn::Service::ServiceContainer::GetLayerSafe("Game");
    // Added before Initialize, because an initialised layer refuses new services.
    proxy = layer->Add(std::make_shared<EngineEventProxy>());
    layer->Initialize();
  }
  void TearDown() override {
    // The base TearDown disposes the permanent layer alone, so this one has to be disposed here,
    // before the engine goes down.
    Quarn::Service::ServiceContainer::Dispose("Game");
    ShellAppTest::TearDown();
  }
  std::shared_ptr<Quarn::Service::ServiceContainerLayer> layer;
  std::shared_ptr<EngineEventProxy> proxy;
};

TEST_F(EventProxyTest, AnUpdaterCallsEveryPeriodOfRealTimeAlsoWhileTheGameIsPaused) {
  Platform::Time::SetTimeScale(0.0f);
  std::vector<int> calls;
  auto updater = proxy->CreatePeriodicalUpdater(2.0f, [&] {
    // Adding 0.5 before the cast rounds to the nearest second, so a call one frame late, say at
    // 2.02 s, is still recorded as 2.
    calls.push_back(static_cast<int>(Platform::Time::RealtimeSinceStartup() + 0.5f));
  });
  StepSeconds(6.1f);
  EXPECT_EQ(calls, (std::vector<int>{2, 4, 6}));
  updater->Dispose();
  // A second Dispose of the same updater must do nothing.
  updater->Dispose();
  // Four seconds would hold two more periods, so an updater still running would raise the count
  // above 3.
  StepSeconds(4.0f);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventProxyTest, DisposingTheProxyStopsItsUpdatersAndDestroysItsObject) {
  int calls = 0, disposing = 0;
  auto updater = proxy->CreatePeriodicalUpdater(1.0f, [&] { ++calls; });
  proxy->Disposing().Subscribe([&] { ++disposing; });
  EXPECT_EQ(proxy->Proxy()->GameObject()->Name(), "EngineEventProxy_Game");
  // Taken before the layer is disposed, to check afterwards that the reference has become empty
  // because its object was destroyed.
  const auto object = proxy->Proxy()->GameObject();
  StepSeconds(0.5f);
  // Happens halfway through the first one-second period, so an updater that outlived its proxy
  // would call back during the three seconds that follow. TearDown disposes the same layer id
  // again, which has to be harmless.
  Quarn::Service::ServiceContainer::Dispose("Game");
  StepSeconds(3.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(disposing, 1);
  EXPECT_FALSE(object);
  // The token outlives its proxy here, and disposing it late must not throw.
  EXPECT_NO_THROW(updater->Dispose());
}

TEST_F(EventProxyTest, ThePermanentProxyIsNamedAfterItsLayerAndRaisesFrameEvents) {
  // There are now two proxies, one in "Game" and one in the permanent layer. The object name shows
  // which of them the lookup returned.
  LoadEntry();
  const auto permanent = IService::Get<EngineEventProxy>();
  EXPECT_EQ(permanent->Proxy()->GameObject()->Name(), "EngineEventProxy_Permanent");
  int updates = 0, late = 0;
  permanent->Updated().Subscribe([&] { ++updates; });
  permanent->LateUpdated().Subscribe([&] { ++late; });
  Step(3);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(late, 3);
}

// Records each orientation change in order, so a test can check both how many switches happened
// and where they led.
class OrientationTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    service = IService::Get<UiOrientationService>();
    service->OrientationChanged().Subscribe(
        [this](UiOrientationService::Orientation o) { changes.push_back(o); });
  }
  std::shared_ptr<UiOrientationService> service;
  std::vector<UiOrientationService::Orientation> changes;
};

TEST_F(OrientationTest, TwoRequestsWithinATenthOfASecondMakeOneSwitchAfterTheSecond) {
  using O = UiOrientationService::Orientation;
  EXPECT_EQ(service->CurrentOrientation(), O::Landscape);
  service->SwitchOrientation(O::Portrait);
  StepSeconds(0.05f);
  service->SwitchOrientation(O::Portrait);
  // At 0.13 s the first request is more than a tenth old but the second only 0.08 s. Nothing has
  // changed yet, so the second request restarted the wait.
  StepSeconds(0.08f);
  EXPECT_TRUE(changes.empty());
  // Now 0.13 s after the second request. The list must hold exactly one Portrait, not one for each
  // request.
  StepSeconds(0.05f);
  EXPECT_EQ(changes, std::vector<O>{O::Portrait});
  EXPECT_EQ(Platform::Screen::Orientation(), Platform::ScreenOrientation::Portrait);
  EXPECT_TRUE(Platform::Screen::AutorotateToPortrait());
  EXPECT_FALSE(Platform::Screen::AutorotateToLandscapeLeft());
  const auto scaler = AppContext::UI()->CanvasScaler();
  EXPECT_EQ(scaler->ReferenceResolution(), Platform::Vector2(2048, 4435));
  EXPECT_TRUE(ExpectLog("[ScreenOrientation] - orientation changed: Portrait"));
}

TEST_F(OrientationTest, ARequestForTheCurrentOrientationLeavesAPendingSwitchPending) {
  using O = UiOrientationService::Orientation;
  service->SwitchOrientation(O::Portrait);
  // The orientation is still Landscape while the switch waits, so this asks for what is already
  // current. It does not cancel the earlier request, and the screen still ends up in Portrait.
  service->SwitchOrientation(O::Landscape);
  EXPECT_TRUE(service->IsSwitchPending());
  StepSeconds(0.2f);
  EXPECT_EQ(service->CurrentOrientation(), O::Portrait);
}

// A restart disposes the layer while a switch is pending: the switch must not reach the service.
TEST_F(OrientationTest, APendingSwitchEndsWithTheService) {
  using O = UiOrientationService::Orientation;
  const Platform::ScreenOrientation before = Platform::Screen::Orientation();
  service->SwitchOrientation(O::Portrait);
  ASSERT_TRUE(service->IsSwitchPending());
  service->Dispose();
  EXPECT_FALSE(service->IsSwitchPending());
  // Longer than the tenth of a second a switch waits, so a timer that survived Dispose would have
  // fired by now.
  StepSeconds(0.2f);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Platform::Screen::Orientation(), before);
}

TEST_F(OrientationTest, TheScalerMatchFollowsTheDeviceClass) {
  using O = UiOrientationService::Orientation;
  struct Case {
    int width, height;
    O orientation;
    float match;
  };
  // The rows pair a 4:3 screen (2048x1536) with a long one (2340x1080) in both orientations. The
  // 4:3 screen gets 0.7 and 0.3, the long one the extremes 0 and 1.
  for (const Case& c :
       {Case{2048, 1536, O::Portrait, 0.7f}, Case{2340, 1080, O::Portrait, 0.0f},
        Case{2048, 1536, O::Landscape, 0.3f}, Case{2340, 1080, O::Landscape, 1.0f}}) {
    Platform::Screen::SetResolution(c.width, c.height, true);
    // Puts the service in the opposite orientation first. A request for the current one starts no
    // switch, and the scaler would keep the match of the row before.
    service->SetCurrentOrientation(c.orientation == O::Portrait ? O::Landscape : O::Portrait);
    service->SwitchOrientation(c.orientation);
    // Just past the tenth of a second the switch waits.
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(AppContext::UI()->CanvasScaler()->MatchWidthOrHeight(), c.match);
  }
}

// Builds the overlay and its handler directly, without the entry scene, and sets a minimum display
// time of one second.
class FadingViewTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    auto overlay = CreateObject("Overlay", {}, true);
    canvas = overlay->AddComponent<Platform::CanvasGroup>();
    // Made inactive so that the handler wakes with its overlay set.
    auto host = CreateObject("Host");
    host->SetActive(false);
    handler = host->AddComponent<FadingViewHandler>();
    handler->LoadingCanvas = canvas;
    handler->MinLoadingScreenTime = 1.0f;
    host->SetActive(true);
  }
  Platform::Ref<Platform::CanvasGroup> canvas;
  Platform::Ref<FadingViewHandler> handler;
};

// The fade-out is requested at 0.2 s. At 1.15 s the overlay is still opaque, so the minimum second
// is not counted from the FadeInLoading call. Waiting 1.0 s from the request and fading for 0.5 s
// ends at 1.7 s, before the last check at 1.75 s.
TEST_F(FadingViewTest, TheOverlayStaysUpItsMinimumTimeForAFadeOutWithADuration) {
  EXPECT_FALSE(handler->IsShowed());
  handler->FadeInLoading({});
  StepSeconds(0.2f);
  bool out = false;
  handler->FadeOutLoading([&] { out = true; }, 0.5f);
  StepSeconds(0.95f);
  EXPECT_FLOAT_EQ(canvas->Alpha(), 1.0f) << "waits MinLoadingScreenTime";
  StepSeconds(0.6f);
  EXPECT_TRUE(out);
  EXPECT_FALSE(handler->IsShowed());
}

// Leaving out the duration also skips the minimum time: the overlay is gone 0.35 s after the
// request, although MinLoadingScreenTime is one second.
TEST_F(FadingViewTest, WithoutADurationTheFadeOutStartsAfterATenth) {
  handler->FadeInLoading({});
  StepSeconds(0.2f);
  handler->FadeOutLoading({});
  StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(canvas->Alpha(), 1.0f);
  StepSeconds(0.3f);
  EXPECT_FALSE(handler->IsShowed());
}

// No step separates the call from the checks, so the hiding, the callback and the return to the
// None state all happen inside FadeOutLoading, minimum time or not.
TEST_F(FadingViewTest, AZeroDurationHidesAndCallsBackDuringTheCall) {
  handler->FadeInLoading({});
  StepSeconds(0.3f);
  bool out = false;
  handler->FadeOutLoading([&] { out = true; }, 0.0f);
  EXPECT_TRUE(out);
  EXPECT_FALSE(handler->IsShowed());
  EXPECT_EQ(handler->State(), FadingViewHandler::FadeState::None);
}

TEST_F(FadingViewTest, FadeInCallbacksWaitForTheirFadeAndAnInterruptedOneComesFirstNextTime) {
  std::vector<std::string> calls;
  handler->FadeInLoading([&] { calls.push_back("first"); });
  StepSeconds(0.05f);
  // A fade-in during a fade-in calls the interrupted callback at once and keeps its own until its
  // fade has ended.
  handler->FadeInLoading([&] { calls.push_back("second"); });
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  StepSeconds(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // Hides the overlay within the call, so the second half starts from a hidden overlay without
  // waiting.
  handler->FadeOutLoading({}, 0.0f);
  calls.clear();
  handler->FadeInLoading([&] { calls.push_back("third"); });
  StepSeconds(0.05f);
  // A fade-out during a fade-in does not call the waiting callback. "third" is held back and
  // delivered by the next FadeInLoading before that fade begins.
  handler->FadeOutLoading({});
  StepSeconds(0.5f);
  EXPECT_TRUE(calls.empty()) << "cut short";
  handler->FadeInLoading([&] { calls.push_back("fourth"); });
  EXPECT_EQ(calls, std::vector<std::string>{"third"});
  StepSeconds(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "fourth"}));
}

}  // namespace
}  // namespace Velmoor::App::Testing
