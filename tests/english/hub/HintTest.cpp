// The hub's hint: after 5 s it points at a newly unlocked game's tile, or after the
// description's delay at a random available one; it scrolls there, shows the arrows and says the
// phrase; a coming-soon priority game falls back to an available tile, no available tile means
// no hint, and disposing it (a scroll, a conversation) cancels it and its repeat.

#include "english/hub/MainMenuHintController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "tests/english/conversations/ConversationFixture.h"
#include "tests/english/hub/HubFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// The hint controller runs here against a real carousel panel of four tiles, with services and an
// avatar from the conversation fixture. StartWith sets up services, delays, tiles, panel and hint
// in that order, and the tests then advance time and look at the hint's target and arrows. A test
// chooses its scenario through the unlocked games and the coming-soon flags it passes in. Time
// counts from the hint's Start, the last thing StartWith does.
class HintTest : public ConversationTest {
 protected:
  // comingSoon is read by tile index, in the order Market, Bathroom, Drawing, Laundry, so it must
  // have at least four entries.
  void StartWith(MiniGamesPlayHistoryModel::HeaderList unlockedAtLevelOne,
                 const std::vector<bool>& comingSoon) {
    Restart();
    Add(std::make_shared<WQKSoundsService>());
    Add(std::make_shared<PhraseProvider>());
    Add(std::make_shared<RecognitionAbTest>());
    statistics = Add(std::make_shared<WordStatisticProvider>());
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    bags = Add(std::make_shared<BalancedRandomProvider>("WQk.BalancedRandom"));
    Quarn::Service::ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    // The lambda holds its own copy of the list, so the model can call it after StartWith has
    // returned.
    Add(std::make_shared<MiniGamesPlayHistoryModel>(
        [unlockedAtLevelOne] { return unlockedAtLevelOne; }));
    Initialize();

    // The delays are set before the hint is built. Thirty seconds is far from the five-second wait
    // for an unlocked game, so a test can tell which of the two took effect.
    general->MainMenuHintDelaySeconds = 30.0f;
    general->MainMenuHintRepeatDelaySeconds = 10.0f;
    const std::vector<MiniGameType> types = {MiniGameType::Market, MiniGameType::Bathroom,
                                             MiniGameType::Drawing, MiniGameType::Laundry};
    auto parent = CreateObject("Items");
    for (std::size_t i = 0; i < types.size(); ++i) {
      const auto header = HubHeader(types[i], comingSoon[i]);
      // The same header goes to the description and to the tile, in the same order, so both agree
      // on which games are available.
      general->MiniGames.push_back(header);
      auto tile =
          std::make_shared<MainMenuItemController>(HubTile(ToString(types[i]), parent), header);
      // The tiles first wait right of the row, at 1520, 1900, 2280 and 2660; ShowItems below then
      // lays them out around tile 0.
      tile->Show(static_cast<float>(4 + i) * 380.0f, 4 * 380.0f, 1700.0f);
      tiles.push_back(tile);
    }
    panel = MainMenuItemSwipePanel::Create(HubPanel(), tiles);
    panel->ShowItems(0, 0.0f);
    arrows = CreateObject("HintArrows");
    hint = std::make_shared<MainMenuHintController>(general, &avatar, arrows, tiles, panel);
    // Checked before Start: building the hint must already leave the arrows hidden.
    EXPECT_FALSE(arrows->ActiveSelf());
    hint->Start();
  }
  // The hint goes first because it was built over the panel and the tiles. A test may have
  // disposed it already, so Dispose has to bear a second call.
  void TearDown() override {
    if (hint) hint->Dispose();
    hint.reset();
    if (panel) panel->Dispose();
    panel.reset();
    tiles.clear();
    ConversationTest::TearDown();
  }

  std::vector<std::shared_ptr<MainMenuItemController>> tiles;
  std::shared_ptr<MainMenuItemSwipePanel> panel;
  Platform::Ref<Platform::GameObject> arrows;
  std::shared_ptr<MainMenuHintController> hint;
};

TEST_F(HintTest, ANewlyUnlockedGameIsPointedAtAfterFiveSeconds) {
  // Drawing is tile 2. Market has an entry too and is the first tile, yet Drawing is the one
  // expected.
  StartWith({{"Drawing", 1}, {"Market", 2}}, {false, false, false, false});
  StepSeconds(4.9f, 0.1f);
  EXPECT_EQ(hint->Target(), nullptr);
  // This brings the total to 5.1 s, just past the wait, so the target is set while the scroll is
  // still under way.
  StepSeconds(0.2f, 0.1f);
  ASSERT_EQ(hint->Target(), tiles[2].get());
  EXPECT_FALSE(hint->ArrowsShown()) << "the carousel scrolls there first";
  StepSeconds(1.0f, 0.05f);
  EXPECT_NEAR(tiles[2]->LocalX(), 0.0f, 0.01f);
  EXPECT_TRUE(hint->ArrowsShown());
  EXPECT_TRUE(arrows->ActiveSelf());
  EXPECT_EQ(arrows->Transform()->Position(), tiles[2]->GetPosition());
}

TEST_F(HintTest, AComingSoonPriorityGameFallsBackToAnAvailableTileAfterTheDelay) {
  StartWith({{"Bathroom", 1}}, {false, true, false, false});
  // At 5.2 s the 30 s delay is far from over, so the fallback comes at the five-second wait. The
  // choice among the other three tiles is left open.
  StepSeconds(5.2f, 0.1f);
  ASSERT_NE(hint->Target(), nullptr);
  EXPECT_TRUE(hint->Target()->IsActive());
  EXPECT_NE(hint->Target(), tiles[1].get());
}

TEST_F(HintTest, WithoutAPriorityGameTheHintWaitsForTheDescriptionsDelay) {
  StartWith({}, {false, false, false, false});
  // The checks at 29.5 s and 30.5 s enclose the 30 s delay.
  StepSeconds(29.5f, 0.25f);
  EXPECT_EQ(hint->Target(), nullptr);
  StepSeconds(1.0f, 0.25f);
  ASSERT_NE(hint->Target(), nullptr);
  EXPECT_TRUE(hint->Target()->IsActive());
}

TEST_F(HintTest, NoAvailableTileMeansNoHint) {
  StartWith({{"Market", 1}}, {true, true, true, true});
  // 45 s outlasts the delay and one repeat, 30 + 10, so a late hint would show up as well.
  StepSeconds(45.0f, 0.25f);
  EXPECT_EQ(hint->Target(), nullptr);
  EXPECT_FALSE(arrows->ActiveSelf());
}

TEST_F(HintTest, DisposingCancelsThePointingAndItsRepeatAndHidesTheArrows) {
  StartWith({{"Drawing", 1}}, {false, false, false, false});
  StepSeconds(2.0f, 0.1f);
  hint->Dispose();
  // 22 s in total is well past the five seconds at which Drawing would have been pointed at.
  StepSeconds(20.0f, 0.25f);
  EXPECT_EQ(hint->Target(), nullptr);
  EXPECT_FALSE(arrows->ActiveSelf());

  // Once the arrows are up, disposing hides them.
  hint = std::make_shared<MainMenuHintController>(general, &avatar, arrows, tiles, panel);
  hint->Start();
  // The 1.5 s beyond the wait give the carousel time to scroll, since the arrows appear only after
  // that.
  StepSeconds(6.5f, 0.1f);
  ASSERT_TRUE(arrows->ActiveSelf());
  hint->Dispose();
  EXPECT_FALSE(arrows->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
