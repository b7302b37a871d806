/*
 * Exercises the modal, loading and logo windows with the content's entry scene loaded. The tests
 * open a window, drive it through its buttons, commands or stepped time, and read back its texts,
 * flags and event counts. Closing a window and ending the logo happen once: later taps or commands
 * must not raise the same event again.
 */
#include <gtest/gtest.h>

#include "framework/storage/localization/Localizator.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/ui/windows/LogoPresenter.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

class WindowsTest : public ShellAppTest {
 protected:
  // The scene is loaded before each test body, since the tests use AppContext::UI() and the
  // windows at once.
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
  }
  // Opens a window with Confirm and Cancel and returns its controller. The callback writes to a
  // local by reference, so this relies on BeginShowModal calling it before returning; were the
  // call put off, the result would be null. The parameters may be null, and a message id of
  // nullopt means no message.
  std::shared_ptr<ConfirmWindowController> Modal(std::optional<std::string> messageTid,
                                                 const MessageParams* parameters = nullptr,
                                                 WindowIconType icon = WindowIconType::None) {
    std::shared_ptr<ConfirmWindowController> window;
    const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Confirm,
                                                   ConfirmWindowButton::Cancel};
    AppContext::UI()->BeginShowModal(
        "", std::move(messageTid), &buttons, [&](auto controller) { window = controller; },
        std::nullopt, icon, parameters);
    return window;
  }
};

TEST_F(WindowsTest, NamedParametersAreReplacedEverywhereAndUnknownOnesChangeNothing) {
  struct Case {
    const char* message;
    MessageParams parameters;
    const char* shown;
  };
  // In the third case a is replaced first, giving {b}{b}, and then b, giving xx: a value put in is
  // itself searched for later names.
  for (const Case& c : {Case{"{name} and {name}", {{"name", "Ann"}}, "Ann and Ann"},
                        Case{"Hello {name}", {{"other", "Bob"}}, "Hello {name}"},
                        Case{"{a}{b}", {{"a", "{b}"}, {"b", "x"}}, "xx"}, Case{"none", {}, "none"}})
    EXPECT_EQ(ConfirmWindowInformer::FillParameters(c.message, c.parameters), c.shown) << c.message;
}

TEST_F(WindowsTest, AMessageKeyOfNoneGivesAnEmptyMessageEvenWithParameters) {
  const MessageParams parameters{{"name", "Ann"}};
  auto window = Modal(std::nullopt, &parameters);
  EXPECT_EQ(window->Informer()->MessageText()->Text(), "");
}

TEST_F(WindowsTest, TheCheckConnectionTextsComeFromTheTextTable) {
  using Quarn::Engine::Localization::Localizator;
  Localizator::Initialize("English");
  // The language is loaded before the window is made, so that its texts can be looked up.
  Localizator::LoadLanguage(Localizator::CurrentLanguage());
  auto window = AppContext::UI()->ShowCheckConnection({}, {});
  EXPECT_EQ(window->Informer()->CaptionText()->Text(), "No connection");
  EXPECT_EQ(window->Informer()->MessageText()->Text(), "Please check your internet connection");
  EXPECT_TRUE(window->Informer()->IconPanel()->ActiveSelf());
}

TEST_F(WindowsTest, AnIconWithoutAnEntryHidesThePanel) {
  // Wifi has no entry in this window and acts like None; Speaker has one, which shows that the
  // panel can appear at all.
  EXPECT_FALSE(Modal("x", nullptr, WindowIconType::Wifi)->Informer()->IconPanel()->ActiveSelf());
  EXPECT_FALSE(Modal("x", nullptr, WindowIconType::None)->Informer()->IconPanel()->ActiveSelf());
  EXPECT_TRUE(Modal("x", nullptr, WindowIconType::Speaker)->Informer()->IconPanel()->ActiveSelf());
}

TEST_F(WindowsTest, TheCloseButtonHasNoTextToSet) {
  auto window = Modal("x");
  // Drops what opening the window may have logged, so the counts below belong to the three calls.
  ClearLog();
  window->CommandSetButtonText(ConfirmWindowButton::Close, "Any");
  EXPECT_EQ(CountLog("Не найден текстовый компонент для кнопки Close", Platform::LogType::Error),
            1);
  window->CommandSetButtonText(ConfirmWindowButton::Cancel, "Any");
  EXPECT_EQ(CountLog("Не найден текстовый компонент для кнопки Cancel", Platform::LogType::Error),
            1)
      << "the cancel button's label is not localised";
  window->CommandSetButtonText(ConfirmWindowButton::Confirm, "Any");
  // The text without a button name matches both earlier errors; still two means that setting the
  // Confirm label logged nothing.
  EXPECT_EQ(CountLog("Не найден текстовый компонент"), 2);
}

TEST_F(WindowsTest, ConfirmAndCancelOnlyRaiseEventsAndCloseDropsTheirHandlers) {
  auto window = Modal("x");
  int confirmed = 0, cancelled = 0, message = 0;
  window->Confirmed().Subscribe([&](ConfirmWindowController&) { ++confirmed; });
  window->Cancelled().Subscribe([&](ConfirmWindowController&) { ++cancelled; });
  window->MessageClicked().Subscribe([&](ConfirmWindowController&) { ++message; });
  window->Informer()->OnConfirmButtonClicked();
  window->Informer()->OnCancelButtonClicked();
  EXPECT_FALSE(window->IsClosed()) << "no handler closes it";
  window->Informer()->OnCloseButtonClicked();
  EXPECT_TRUE(window->IsClosed());
  // After the close, Confirmed and Cancelled have no handlers left, so their counts stay at one.
  // MessageClicked was not raised before, so its one comes from here.
  window->CommandConfirm();
  window->CommandCancel();
  window->CommandMessageClick();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(message, 1) << "its handlers stay";
}

TEST_F(WindowsTest, ShowLoadingViewMakesTheWindowOnceAndKeepsItsCloseableFlag) {
  std::shared_ptr<StandardLoadingViewController> kept;
  StandardLoadingViewController::ShowLoadingView(kept, true);
  ASSERT_TRUE(kept);
  const auto first = kept;
  kept->Hide();
  // The hidden window is shown again and the false is ignored: the flag is taken only when a
  // window is made.
  StandardLoadingViewController::ShowLoadingView(kept, false);
  EXPECT_EQ(kept, first);
  EXPECT_TRUE(kept->Informer()->IsCloseable);
  EXPECT_TRUE(kept->Informer()->GameObject()->ActiveSelf());
  kept->Informer()->OnCloseButtonClicked();
  StandardLoadingViewController::ShowLoadingView(kept, false);
  EXPECT_NE(kept, first) << "made again once closed";
  EXPECT_FALSE(kept->Informer()->IsCloseable);
}

TEST_F(WindowsTest, ATapEndsTheLogoOnceAndExitedComesBeforeIsExited) {
  LogoPresenter logo("UI/Logo/LogoLandscape", 2.0f);
  std::vector<bool> seen;
  logo.Exited().Subscribe([&] { seen.push_back(logo.IsExited()); });
  logo.Show();
  ASSERT_TRUE(logo.Logo());
  auto trigger = logo.Logo()->GetComponentInChildren<Platform::EventTrigger>();
  ASSERT_TRUE(trigger);
  auto data = std::make_shared<Platform::PointerEventData>(nullptr);
  trigger->OnPointerClick(*data);
  trigger->OnPointerClick(*data);
  // One element means the second tap raised nothing; its value false means IsExited was still
  // unset while the handler ran.
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_TRUE(logo.IsExited());
  Step();
  EXPECT_FALSE(logo.Logo());
}

TEST_F(WindowsTest, TheLogoEndsLogoDurationAfterItsAnimationAndATapCutsTheWait) {
  for (const bool tap : {false, true}) {
    LogoPresenter logo("UI/Logo/LogoLandscape", 2.0f);
    int exited = 0;
    logo.Exited().Subscribe([&] { ++exited; });
    logo.Show();
    // The content's logo animates to its end; stopped, it never gets there.
    if (auto animator = logo.Logo()->GetComponent<Platform::Animator>())
      animator->SetEnabled(false);
    StepSeconds(5.0f);
    EXPECT_EQ(exited, 0) << "without its end state the logo waits for a tap";
    logo.OnLogoEnded();
    StepSeconds(1.0f);
    if (tap) logo.WantToExit();
    // Without a tap the wait ends at 2.0 of the 2.5 seconds stepped. With one it ends at 1.0, and
    // the remaining 1.5 run past the normal end to show that no second event follows.
    StepSeconds(1.5f);
    EXPECT_EQ(exited, 1);
  }
}

TEST_F(WindowsTest, TheContentLogoEndsAfterItsOneSecondAnimationAndLogoDuration) {
  LogoPresenter logo("UI/Logo/LogoLandscape", 2.0f);
  int exited = 0;
  logo.Exited().Subscribe([&] { ++exited; });
  logo.Show();
  // The end is due at 1 + 2 = 3 seconds: 2.5 falls short of it and 3.5 is past it.
  StepSeconds(2.5f);
  EXPECT_EQ(exited, 0);
  StepSeconds(1.0f);
  EXPECT_EQ(exited, 1);
}

}  // namespace
}  // namespace Velmoor::App::Testing
