// The main menu drawn off-screen at 480 x 270 on the default renderer, compared with its
// reference picture (tests/support/ReferencePicture.h says how to write a new one): the entry
// scene's services, the menu state started over them, and the frame 3 s later. The engine steps
// fixed frames and nothing waits on a server, so that frame (the clouds mid-bob included) is the
// same every run.

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/Backend.h"
#include "shell/app/context/AppContext.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/support/ReferencePicture.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

class MenuReferenceImageTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    Platform::Sdl::BackendOptions options;
    options.offscreen = true;
    options.width = 480;
    options.height = 270;
    backend_ = std::make_unique<Platform::Sdl::Backend>(options);
  }
  void TearDown() override {
    backend_.reset();
    ShellAppTest::TearDown();
  }

  std::unique_ptr<Platform::Sdl::Backend> backend_;
};

TEST_F(MenuReferenceImageTest, TheMenuMatchesItsReference) {
  LoadEntry();
  AppContext::SM()->ScheduleState(std::make_shared<MenuState>(), true);
  StepSeconds(3.0f);
  const std::filesystem::path shot = TempFolder() / "menu.png";
  ASSERT_TRUE(backend_->SaveScreenshot(shot));
  EXPECT_TRUE(Platform::Testing::MatchesReference(
      shot, Platform::Testing::ReferencePicturePath(FUNVALE_CONTENT_DIR, "menu")));
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
