#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/backend/sdl/Backend.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

// "Entry" drawn off-screen at 320 x 240 with the debug panel shown, a toast and a confirm window
// over both.
class EntryDrawingTest : public ShellAppTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    ShellAppTest::SetUp();
    Platform::Sdl::BackendOptions options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    backend_ = std::make_unique<Platform::Sdl::Backend>(options);
  }
  void TearDown() override {
    backend_.reset();
    ShellAppTest::TearDown();
  }
  void Draw() {
    Step();
    frame_ = backend_->ReadFrame();
    ASSERT_EQ(frame_.size(), static_cast<std::size_t>(kWidth * kHeight));
  }
  // From the bottom-left, as the engine counts.
  Platform::Color32 At(int x, int y) const {
    return frame_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  }
  static ::testing::AssertionResult Near(Platform::Color32 seen, float r, float g, float b) {
    const auto off = [](std::uint8_t channel, float want) {
      return std::abs(static_cast<int>(channel) - static_cast<int>(want * 255.0f + 0.5f)) > 14;
    };
    if (off(seen.r, r) || off(seen.g, g) || off(seen.b, b))
      return ::testing::AssertionFailure()
             << "(" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << ") is not ("
             << r * 255 << ", " << g * 255 << ", " << b * 255 << ")";
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<Platform::Sdl::Backend> backend_;

 private:
  std::vector<Platform::Color32> frame_;
};

TEST_F(EntryDrawingTest, TheConfirmWindowTheToastAndTheDebugPanelShowWhereTheirTemplatesSay) {
  UseDebugButtons(true);
  LoadEntry();
  Draw();
  const Platform::Color sky(0.86f, 0.93f, 1.0f);
  // The main camera's sky; the debug panel's yellow show button at the top left.
  EXPECT_TRUE(Near(At(160, 200), sky.r, sky.g, sky.b));
  const auto yellow = [](Platform::Color32 c) { return c.r > 200 && c.g > 170 && c.b < 110; };
  EXPECT_TRUE(yellow(At(6, 233)));

  Quarn::Service::IService::Get<UiNotificationService>()->ScheduleToastNotification("Saved", 3.0f);
  StepSeconds(0.7f);
  Draw();
  // The toast's panel (0.12, 0.12, 0.16) at 90 % below the centre, beside its label.
  const auto over = [](float top, float below) { return 0.9f * top + 0.1f * below; };
  EXPECT_TRUE(Near(At(130, 38), over(0.12f, sky.r), over(0.12f, sky.g), over(0.16f, sky.b)));

  AppContext::UI()->ShowCheckConnection({}, {});
  Draw();
  if (const char* shot = std::getenv("FUNVALE_SHOT")) backend_->SaveScreenshot(shot);
  // The confirm window dims what is below it; the toast and the debug panel stay above it.
  const float dim = 1.0f - 0.55f;
  EXPECT_TRUE(Near(At(40, 120), sky.r * dim, sky.g * dim, sky.b * dim));
  EXPECT_TRUE(Near(At(130, 38), over(0.12f, sky.r * dim), over(0.12f, sky.g * dim),
                   over(0.16f, sky.b * dim)));
  EXPECT_TRUE(yellow(At(6, 233)));
  // The window's panel in the middle and its only button, OK, in blue.
  EXPECT_TRUE(Near(At(190, 130), 0.98f, 0.95f, 0.86f));
  EXPECT_TRUE(Near(At(150, 100), 0.25f, 0.5f, 0.95f));
}

}  // namespace
}  // namespace Velmoor::App::Testing
