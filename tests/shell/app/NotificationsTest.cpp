/*
 * Checks the two kinds of notification of the entry scene's UI by stepping time past their
 * deadlines. Toasts wait in a queue and follow one another, while the top bar is a single object
 * that a new notification takes over, with a disposable token standing for each use. Both begin
 * showing inside the call that creates them, so the first checks need no step.
 */
#include <gtest/gtest.h>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

class NotificationsTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    service = Quarn::Service::IService::Get<UiNotificationService>();
  }
  // The text of the toast on screen, "" for none.
  std::string Shown() const {
    // The current toast is empty between uses, so it is tested before its text is read.
    const auto& toast = service->CurrentToast();
    return toast ? toast->Hierarchy()->Text->Text() : "";
  }
  Platform::Ref<TopNotificationHierarchy> Bar() const {
    return service->Window()->Informer()->TopNotification;
  }

  std::shared_ptr<UiNotificationService> service;
};

// Each toast takes 2 + 0.3 s, so the changes fall at 2.3, 4.6 and 6.9 s. The checks at 2.25, 2.35,
// 4.65 and 6.95 s sit close to those moments.
TEST_F(NotificationsTest, ToastsShowOneAfterAnotherEachForItsDurationAndAThirdOfASecond) {
  service->ScheduleToastNotification("one", 2.0f);
  service->ScheduleToastNotification("two", 2.0f);
  service->ScheduleToastNotification("three", 2.0f);
  EXPECT_EQ(Shown(), "one");
  EXPECT_EQ(service->QueuedToasts(), 2u);
  StepSeconds(2.25f);
  EXPECT_EQ(Shown(), "one");
  StepSeconds(0.1f);
  EXPECT_EQ(Shown(), "two") << "2 + 0.3 s on screen";
  StepSeconds(2.3f);
  EXPECT_EQ(Shown(), "three");
  StepSeconds(2.3f);
  EXPECT_EQ(Shown(), "");
}

TEST_F(NotificationsTest, AToastUnderEightTenthsOfASecondDoesNotWait) {
  service->ScheduleToastNotification("short", 0.2f);
  StepSeconds(1.05f);
  EXPECT_EQ(Shown(), "short") << "0.3 + 0.3 + 0.5 s of fades";
  StepSeconds(0.1f);
  EXPECT_EQ(Shown(), "");
}

TEST_F(NotificationsTest, ANewTopBarReplacesTheOldOneWithItsOwnTimerAndStyle) {
  auto first = service->CreateNotification("First", true);
  int firstGone = 0;
  first->Disposed().Subscribe([&](Quarn::Disposable::IObservableDisposable&) { ++firstGone; });
  EXPECT_TRUE(Bar()->GameObject()->ActiveSelf());
  EXPECT_EQ(Bar()->BackImage->Color(), Bar()->ErrorStyle.BackColor);
  StepSeconds(3.0f);
  auto second = service->CreateNotification("Second", false);
  EXPECT_EQ(firstGone, 1);
  EXPECT_EQ(Bar()->BackImage->Color(), Bar()->MessageStyle.BackColor);
  // At 7 s in total the first bar's five seconds, over at 5 s, must not have hidden the second,
  // which was created at 3 s and lasts until 8 s.
  StepSeconds(4.0f);
  EXPECT_TRUE(Bar()->GameObject()->ActiveSelf()) << "its own 5 s";
  StepSeconds(1.1f);
  EXPECT_FALSE(Bar()->GameObject()->ActiveSelf());
}

TEST_F(NotificationsTest, DisposingTheTokenHidesTheBarAtOnce) {
  auto token = service->CreateNotification("Tid", false);
  StepSeconds(1.0f);
  token->Dispose();
  EXPECT_FALSE(Bar()->GameObject()->ActiveSelf());
  // Runs past the disposed notification's own five seconds, so a leftover timer would act now. The
  // close button must then cope with having nothing to close.
  StepSeconds(5.0f);
  EXPECT_FALSE(Bar()->GameObject()->ActiveSelf());
  EXPECT_NO_THROW(Bar()->CloseButton->OnClick().Invoke());
}

TEST_F(NotificationsTest, RotatingToPortraitOnAPhoneAppliesThePhonesPortraitPlacement) {
  Platform::Screen::SetResolution(1080, 2340, true);
  const auto orientation = Quarn::Service::IService::Get<UiOrientationService>();
  orientation->SwitchOrientation(UiOrientationService::Orientation::Portrait);
  // The switch waits a tenth of a second after the request, so the placement is read after that.
  StepSeconds(0.2f);
  const auto rect = Bar()->Transform().As<Platform::RectTransform>();
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, Bar()->PortraitPhoneVisualParameters.Width);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, Bar()->PortraitPhoneVisualParameters.Scale.x);
}

}  // namespace
}  // namespace Velmoor::App::Testing
