// The "Apps" tab: the variant of the A/B option, a row per app of the option, the progress mark
// kept without a cover, and a cover shown without its top and bottom rows.
#include <gtest/gtest.h>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "shell/backend/accountwindow/AccountAppsWidgetPresenter.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::AccountAppsWidgetPresenter;

// Opens the account window on its "Apps" tab with two cross-promotion apps and checks the rows
// made for them. OpenApps puts the server settings, the app list and the selected A/B option in
// place before it opens the window and selects the tab. The widget's rows are then checked with a
// texture set directly, or with covers fetched from a loopback server.
class AccountAppsWidgetTest : public AccountWindowTest {
 protected:
  // The first cover belongs to stories and the second to puzzles, so a list needs at least two
  // entries; at() throws on a shorter one. Empty texts mean no cover.
  void OpenApps(const std::optional<std::string>& option,
                const std::vector<std::string>& covers = {"", ""}) {
    SetServerSettings(
        {{"accountViewSettings", {{"tabsShowSettings", {{"Apps", {{"enabled", true}}}}}}}});
    Account::CrossPromoApp stories;
    stories.AppId = "stories";
    stories.Name = "CrossPromo_Stories";
    stories.CoverImage = covers.at(0);
    Account::CrossPromoApp puzzles;
    puzzles.AppId = "puzzles";
    puzzles.CoverImage = covers.at(1);
    account->CrossPromoApps().SetValue(
        std::make_shared<std::vector<Account::CrossPromoApp>>(std::vector{stories, puzzles}));
    account->SetAbTestSelectedOptionBySetName(AccountAppsWidgetPresenter::AbTestSet, option);
    Open();
    SelectTab("Apps");
  }
  std::shared_ptr<AccountAppsWidgetPresenter> Widget() {
    return ContentWidget<AccountAppsWidgetPresenter>();
  }
};

TEST(AccountAppsVariant, IsTheOptionBeforeItsFirstUnderscore) {
  EXPECT_EQ(AccountAppsWidgetPresenter::VariantOf("Apps_B"), "Apps");
  // The cut is at the first underscore, so one inside or after the braces does not count.
  EXPECT_EQ(AccountAppsWidgetPresenter::VariantOf("Apps_{a;b}_c"), "Apps");
  // Without an underscore the result is "default" and not the text itself.
  EXPECT_EQ(AccountAppsWidgetPresenter::VariantOf("Apps"), "default");
}

TEST_F(AccountAppsWidgetTest, WithoutAnOptionNoRowIsMade) {
  // Both apps are still in the account's list, so the empty widget is due to the absent option
  // alone.
  OpenApps(std::nullopt);
  ASSERT_TRUE(Widget());
  EXPECT_TRUE(Widget()->Rows().empty());
  EXPECT_TRUE(
      ExpectLog("CrossPromoParentSectionAppsTabTests. Show skipped due AB-test no defined"));
}

TEST_F(AccountAppsWidgetTest, TheOptionsAppsGetRowsThatKeepTheirProgressMarkWithoutACover) {
  // The braces list app ids separated by semicolons, and both ids match apps stored by OpenApps.
  OpenApps("Apps_{stories;puzzles}");
  ASSERT_TRUE(Widget());
  EXPECT_EQ(Widget()->Variant(), "Apps");
  ASSERT_EQ(Widget()->Rows().size(), 2u);
  const auto& row = Widget()->Rows().front();
  EXPECT_EQ(row->App().AppId, "stories");
  EXPECT_EQ(row->View()->TitleText->Key(), "CrossPromo_Stories");
  EXPECT_TRUE(row->View()->Progress->ActiveSelf());
  EXPECT_FALSE(row->View()->AppIcon->GameObject()->ActiveSelf());

  auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(4, 6);
  row->SetIcon(texture);
  ASSERT_TRUE(row->View()->AppIcon->Sprite());
  // The sprite leaves out one pixel row at each end of the 4 by 6 texture: it starts at y = 1 and
  // is 6 - 2 = 4 high. The width is untouched.
  EXPECT_EQ(row->View()->AppIcon->Sprite()->Rect(), Platform::Rect(0, 1, 4, 4));
  EXPECT_FALSE(row->View()->Progress->ActiveSelf());
  EXPECT_TRUE(row->View()->AppIcon->GameObject()->ActiveSelf());
}

TEST_F(AccountAppsWidgetTest, ADownloadedCoverLosesItsTopAndBottomRowAndAFailedOneKeepsTheMark) {
  Platform::Testing::LoopbackServer server;
  // Encoded as a real PNG, so the cover passes through download and decoding. Its height of 10
  // gives the sprite height of 8 expected below.
  auto picture = Platform::Object::CreateAsset<Platform::Texture2D>(8, 10);
  const auto png = picture->EncodeToPNG();
  server.Script("GET", "/covers/stories.png",
                {Platform::Testing::ScriptedReply::Answer(200, std::string(png.begin(), png.end()))
                     .WithHeader("Content-Type", "image/png")});
  server.Script("GET", "/covers/puzzles.png", {Platform::Testing::ScriptedReply::Answer(404)});
  OpenApps("Apps_{stories;puzzles}",
           {server.BaseUrl() + "/covers/stories.png", server.BaseUrl() + "/covers/puzzles.png"});
  // Guards the two index accesses that follow.
  ASSERT_TRUE(Widget() && Widget()->Rows().size() == 2u);
  const auto& shown = Widget()->Rows()[0]->View();
  const auto& failed = Widget()->Rows()[1]->View();
  ASSERT_TRUE(StepUntil([&] { return shown->AppIcon->Sprite() != nullptr; }));
  EXPECT_EQ(shown->AppIcon->Sprite()->Rect(), Platform::Rect(0, 1, 8, 8));
  EXPECT_TRUE(shown->AppIcon->GameObject()->ActiveSelf());
  EXPECT_FALSE(shown->Progress->ActiveSelf());
  // A failed download changes nothing in the row, so the logged error is the only sign that it has
  // ended. Checking the mark earlier would pass even while the download was still running.
  ASSERT_TRUE(StepUntil([&] {
    return CountLog("[AccountWindow] a cover was not downloaded", Platform::LogType::Error) > 0;
  }));
  EXPECT_TRUE(failed->Progress->ActiveSelf());
  EXPECT_FALSE(failed->AppIcon->GameObject()->ActiveSelf());
  EXPECT_FALSE(failed->AppIcon->Sprite());
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
