// The main menu drawn off-screen at 480 x 270 on the default renderer, compared with its
// reference picture (tests/support/ReferencePicture.h says how to write a new one): the entry
// scene's services, the menu state started over them, and the frame 3 s later. The engine steps
// fixed frames and nothing waits on a server, so that frame (the clouds mid-bob included) is the
// same every run.

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/Backend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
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

// The entry scene's cameras stay behind the menu's own (its backdrop below, its UI camera only
// over the UI layer), so moving the menu camera, as a drag does, moves the picture.
TEST_F(MenuReferenceImageTest, TheMenuCameraIsTheOneThatShowsTheTrain) {
  if (Platform::Testing::UpdatingReferences()) GTEST_SKIP() << "writing references";
  LoadEntry();
  AppContext::SM()->ScheduleState(std::make_shared<MenuState>(), true);
  StepSeconds(3.0f);
  Platform::Ref<Platform::Camera> menuCamera;
  for (const Platform::Ref<Platform::Camera>& camera : Platform::Camera::AllCameras())
    if (camera && camera->GameObject()->Name() == "MenuCamera") menuCamera = camera;
  ASSERT_TRUE(menuCamera);
  const std::filesystem::path before = TempFolder() / "before.png";
  const std::filesystem::path after = TempFolder() / "after.png";
  // Frames of no time: only the camera's move can change the picture (the clouds stand still).
  Step(1, 0.0f);
  ASSERT_TRUE(backend_->SaveScreenshot(before));
  const Platform::Ref<Platform::Transform> transform = menuCamera->Transform();
  transform->SetPosition(transform->Position() + Platform::Vector3(3.0f, 0.0f, 0.0f));
  Step(1, 0.0f);
  ASSERT_TRUE(backend_->SaveScreenshot(after));
  EXPECT_FALSE(Platform::Testing::MatchesReference(after, before));
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
