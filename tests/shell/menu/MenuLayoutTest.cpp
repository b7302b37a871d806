// The menu's arithmetic and its A/B readings: the game order, the wagon addition, the tiles'
// ids, the train's coupling and camera bounds, the sticker's percentage and the cloud's scale.

#include <gtest/gtest.h>

#include <cmath>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "shell/content/AppContentBase.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/LocalizedHintController.h"
#include "shell/menu/MainMenuControllerTiled.h"
#include "shell/menu/MainMenuControllerTrain.h"
#include "shell/menu/MenuStateHelper.h"
#include "tests/shell/menu/MenuTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

using Id = GameContentId;

// Calls the menu's static functions directly, with no menu started. The order and wagon tests set
// the two A/B options and ask MenuStateHelper again after each change, so they also depend on the
// options being read afresh. The tile, train, sticker and cloud tests pass all input as arguments
// and compare the result with values worked out by hand.
class MenuLayoutTest : public MenuTest {};

TEST_F(MenuLayoutTest, TheGameOrderFollowsTheOptionAndTheWagonAddition) {
  struct Case {
    std::string tests, addition;
    std::vector<Id> expected;
  };
  // Ids may be given as numbers or names, with spaces around them. The addition's position counts
  // from behind the train: "LearningPlan=0" lands second in the list. "Numbers=0" moves a game
  // that is already listed, so it appears once and not twice. A name that is no game, as in
  // "Nothing=2", leaves the order alone.
  const std::vector<Case> cases = {
      {"Train_1{0,3,5}", "", {Id::Train, Id::Alphabet, Id::Numbers}},
      {"Train_1{0, 3 ,Numbers}",
       "LearningPlan=0",
       {Id::Train, Id::LearningPlan, Id::Alphabet, Id::Numbers}},
      {"Train_1{0,3,5}", "Numbers=0", {Id::Train, Id::Numbers, Id::Alphabet}},
      {"Train_1{0,3,5}", "Nothing=2", {Id::Train, Id::Alphabet, Id::Numbers}},
      {"Train_1{0,3,5}", "Addition_None", {Id::Train, Id::Alphabet, Id::Numbers}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tests + " / " + c.addition);
    SetOption("MainMenuABTests", c.tests);
    SetOption("MainMenuWagonAddition", c.addition);
    EXPECT_EQ(MenuStateHelper::GeneralOrderedList(), c.expected);
  }
  EXPECT_EQ(CountLog("Error parsing value for MainMenuWagonAddition value = Addition_None"), 0)
      << "an option without \"=\" adds nothing and is no error";
  // With both options empty there is no list to follow, and the order falls back to the whole set
  // of ids.
  SetOption("MainMenuABTests", "");
  SetOption("MainMenuWagonAddition", "");
  const auto all = MenuStateHelper::GeneralOrderedList();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), Id::Train);
  EXPECT_EQ(all.back(), Id::Wordvale) << "every id in number order, Unknown left out";
}

TEST_F(MenuLayoutTest, TheWagonAdditionAnswersForItsGameAloneElseTheMainOptionDecides) {
  SetOption("MainMenuWagonAddition", "LearningPlan=3");
  // "NoLearning" would hide the wagon, yet the addition names LearningPlan and wins for it. Dino
  // is not named, so the main option decides and says no.
  SetOption("MainMenuABTests", "NoLearning");
  EXPECT_TRUE(MenuStateHelper::ABTestWagonAdditionIsShowingWagon(Id::LearningPlan));
  EXPECT_FALSE(MenuStateHelper::ABTestWagonAdditionIsShowingWagon(Id::Dino));
  // An addition with an unknown name counts for no game, so even Dino now gets its answer from the
  // main option. The bad value is logged, at least once since each reading may log it.
  SetOption("MainMenuWagonAddition", "Nothing=3");
  SetOption("MainMenuABTests", "Train_1{0}LearningPlan");
  EXPECT_TRUE(MenuStateHelper::ABTestWagonAdditionIsShowingWagon(Id::Dino));
  EXPECT_GE(CountLog("Error parsing value for MainMenuWagonAddition value = Nothing=3"), 1);
}

TEST_F(MenuLayoutTest, TilesTakeTheListedIdsThatHaveAContent) {
  auto alphabet = Platform::ScriptableObject::CreateInstance<PlainContent>();
  auto numbers = Platform::ScriptableObject::CreateInstance<PlainContent>();
  const std::map<Id, Platform::Ref<AppContentBase>> supported = {{Id::Alphabet, alphabet},
                                                                 {Id::Numbers, numbers}};
  // The entry x is no id and 99 has no content in the map. Both are dropped without ending the
  // list, so 5 is still taken.
  EXPECT_EQ(MainMenuControllerTiled::TiledContents("Tiled_2{3,x,5,99}", supported),
            (std::vector<Platform::Ref<AppContentBase>>{alphabet, numbers}));
  EXPECT_TRUE(MainMenuControllerTiled::TiledContents("", supported).empty());
  // Repeated ids are kept: two entries give two tiles.
  EXPECT_EQ(MainMenuControllerTiled::TiledContents("{5,5}", supported).size(), 2u);
}

TEST_F(MenuLayoutTest, WagonsCoupleAndTheCameraSpansTheTrain) {
  // A wagon at x 4 with its rear at +1.5; the next one's front at -1: it stands at 6.5.
  EXPECT_FLOAT_EQ(MainMenuControllerTrain::CoupledX(4.0f, 1.5f, -1.0f), 6.5f);
  // Bounds takes a centre and a full size, so the extents here are 5, 3 and 4.
  const Platform::Bounds current({0, 2, 3}, {10, 6, 8});
  const Platform::Bounds bounds =
      MainMenuControllerTrain::TrainBounds(current, -2.0f, 30.0f, 12.0f, 4.0f);
  // The ends -2 and 30 give the middle 14 and a half length of 16, which the last two arguments
  // widen by 12 and narrow by 4 to 24. Height and depth stay as they were in the current bounds.
  EXPECT_FLOAT_EQ(bounds.Center().x, 14.0f);
  EXPECT_FLOAT_EQ(bounds.Extents().x, 16.0f + 12.0f - 4.0f);
  EXPECT_FLOAT_EQ(bounds.Center().y, 2.0f);
  EXPECT_FLOAT_EQ(bounds.Extents().z, 4.0f);
}

TEST_F(MenuLayoutTest, TheStickerRoundsHalvesToEvenAndCountsWholeSeconds) {
  // 12.5 goes down to 12 and 13.5 up to 14. Rounding halves up would give 13 for the first, and
  // cutting off the fraction would give 13 for the second.
  EXPECT_EQ(ContentDownloadProgressSticker::ProgressText(0.125f), "<b>12</b>%");
  EXPECT_EQ(ContentDownloadProgressSticker::ProgressText(0.135f), "<b>14</b>%");
  EXPECT_EQ(ContentDownloadProgressSticker::ProgressText(0.0f), "<b>0</b>%");
  // One start time serves both ends, so the span is 3.9 s however slowly the test runs. The
  // fraction is cut off, not rounded to 4.
  const Base::DateTime start = Base::DateTime::UtcNow();
  EXPECT_EQ(
      ContentDownloadProgressSticker::WholeSeconds(start, start + Base::TimeSpan::FromSeconds(3.9)),
      3);
}

TEST_F(MenuLayoutTest, TheCloudScalesToItsTextWithinOneAndTwo) {
  struct Case {
    float width, height, x, y;
  };
  // The second row shows that width and height scale separately, 2 against 1.3. The last two rows
  // meet the limits: an empty text still gives 1 by 1, and a huge one stops at 2 by 2.
  for (const Case& c : std::vector<Case>{{4.5f, 1.44f, 1.0f, 1.0f},
                                         {12.0f, 2.88f, 2.0f, 1.3f},
                                         {0.0f, 0.0f, 1.0f, 1.0f},
                                         {100.0f, 100.0f, 2.0f, 2.0f}}) {
    const Platform::Vector2 scale = LocalizedHintController::CloudScale(c.width, c.height);
    EXPECT_NEAR(scale.x, c.x, 1e-5) << c.width;
    EXPECT_NEAR(scale.y, c.y, 1e-5) << c.height;
  }
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
