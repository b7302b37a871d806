// The menu's tap path for a game that is not on the device, with the server failing every bundle
// request: the running menu shows the connection error "ErrorLoadingBundleInMenu:0" on the real
// asset manager, and the menu runs on.

#include <gtest/gtest.h>

#include "shell/app/context/AppContext.h"
#include "shell/menu/MainMenuControllerBase.h"
#include "shell/menu/MainMenuControllerTrain.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/gamestates/GameKitFixture.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

class MenuBundleErrorTest : public App::Testing::GameKitTest {};

TEST_F(MenuBundleErrorTest, AFailedDownloadAfterATapShowsTheMenusConnectionError) {
  // The sample's content bundle is listed, but the server fails every request for it.
  Start({.served = {"sample-content"}});
FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  server.Script("GET", RootPath() + Packed("sample-content").name,
                {Platform::Testing::ScriptedReply::Answer(503, "")});
FUNVALE_GCC12_STRING_BOUNDS_END
  auto menu = std::make_shared<MenuState>();
  AppContext::SM()->ScheduleState(menu, true);
  Step();
  ASSERT_EQ(AppContext::SM()->CurrentState(), menu);
  ASSERT_TRUE(menu->Controller());

  // What the train does for a tap on a game whose bundles are not on the device.
  menu->Controller()->OnNotLoadedContentClicked();
  const auto query = Manager()->GetContentBundleQueryState(*Content());
  ASSERT_FALSE(query.IsDownloaded());
  Manager()->StartDownloadQuery(query, {}, {}, MainMenuControllerTrain::TapDownloadPriority);
  EXPECT_TRUE(StepUntil([&] { return CountLog(MenuState::BundleErrorMessage) > 0; }));
  EXPECT_GE(CountLog("Connection error 0: ErrorLoadingBundleInMenu:0"), 1);
  Step(5);
  EXPECT_EQ(AppContext::SM()->CurrentState(), menu) << "the menu runs on";
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
