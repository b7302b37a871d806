// The wait window: made once, in the foreground, from the configuration's template; shown and
// hidden by the screens; closed with its presenter. A missing template is logged and leaves a
// presenter that shows nothing.

#include "edition/core/MarwenWaitWindowPresenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

class MarwenWaitWindowPresenterTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
  }
};

TEST_F(MarwenWaitWindowPresenterTest, ShowsHidesAndClosesWithItsPresenter) {
  auto presenter = std::make_shared<MarwenWaitWindowPresenter>();
  presenter->Initialize(Quarn::Engine::AssetReference<>(
      "Assets/Resources/Prefabs/UI/Marwen/MarwenWaitWindow.prefab"));
  presenter->Hide();
  EXPECT_FALSE(presenter->IsShown());
  presenter->Show();
  EXPECT_TRUE(presenter->IsShown());
  presenter->Hide();
  EXPECT_FALSE(presenter->IsShown());
  presenter->Show();
  Platform::Ref<Platform::GameObject> window;
  for (const auto& informer : Platform::Object::FindObjectsOfType<MarwenWaitWindowInformer>(true))
    window = informer->GameObject();
  ASSERT_TRUE(window);
  presenter->Dispose();
  EXPECT_FALSE(presenter->IsShown());
  Step();
  EXPECT_FALSE(window) << "closed and destroyed with the presenter";
}

TEST_F(MarwenWaitWindowPresenterTest, AMissingTemplateIsLoggedAndShowsNothing) {
  MarwenWaitWindowPresenter presenter;
  presenter.Initialize(
      Quarn::Engine::AssetReference<>("Assets/Resources/Prefabs/UI/NoSuchWindow.prefab"));
  EXPECT_EQ(CountLog("No wait window at"), 1);
  presenter.Show();
  EXPECT_FALSE(presenter.IsShown());
  presenter.Dispose();
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
