// The bedtime stories state and carousel over the real asset manager, root UI and preferences:
// what opening, finishing and leaving a story keep in the save, the carousel's centring and its
// taps, and the stories that open nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/bedtime_stories/BedtimeStoriesSkillExercise.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "tests/games/bedtime_stories/BedtimeStoriesFixture.h"

namespace Velmoor::App::BedtimeStories::Testing {
namespace {

using StoryItem = BedtimeStoriesMenuView::StoryItem;

// Takes the game from the carousel into a story and back, comparing the save record, the sleep
// timeout and the carousel's items at each stop. Prepare comes before Start, and Start before
// anything that needs the carousel. The running state owns the menu and the story, of which one is
// up at a time, while the record behind Storage()->Data() outlives both and is what most checks
// read. Opening and leaving take several frames, so the tests step until the condition holds
// instead of checking straight after a call.
class BedtimeStoriesGameStateTest : public BedtimeStoriesTest {
 protected:
  // Pages on while paused until the last page's narration has ended.
  void PlayToTheEnd(StoryController& story) {
    // Paused first, so that a narration running out cannot turn a page between two next actions.
    story.OnPauseAction();
    // Twelve turns are more than the longest route needs: from Page1 through Quiet and Missing it
    // takes eight to reach End.
    for (int turns = 0; turns < 12 && story.CurrentPage()->Name() != "End"; ++turns) {
      story.OnNextPageAction();
      StepSeconds(0.6f, 0.05f);
    }
    // A fatal assertion in a helper returns from the helper alone; the calling test carries on.
    ASSERT_EQ(story.CurrentPage()->Name(), "End");
    // The same action resumes: End has to narrate its 1 s before EndReached can turn true.
    story.OnPauseAction();
    ASSERT_TRUE(StepUntil([&] { return story.EndReached(); }));
  }
  // Leaves through the overlay's home button, tapped twice (a resume point on the last page is
  // kept), or through the end group's leave button, and steps back to the carousel.
  void GoHome(BedtimeStoriesGameState& state, StoryController& story, bool forGood) {
    if (forGood) {
      Overlay(story).ForceHomeClicked();
    } else {
      // The first tap only arms the button, the second one leaves; with no frame between them they
      // fall well inside the two-second limit.
      Overlay(story).HomeClicked();
      Overlay(story).HomeClicked();
    }
    // Both halves matter: the story has to be gone and the carousel back before a caller can open
    // the next story or look up an item.
    ASSERT_TRUE(StepUntil([&] { return !state.Story() && state.MenuView(); }));
  }
  std::shared_ptr<StoryItem> Item(BedtimeStoriesGameState& state, std::int32_t id) {
    for (const auto& item : state.MenuView()->Stories())
      if (item->Data->ID() == id) return item;
    // Null for an id that the carousel does not list.
    return nullptr;
  }
};

TEST_F(BedtimeStoriesGameStateTest, OpeningTwiceAndFinishingTwiceKeepEachTitleOnce) {
  Prepare();
  const auto state = Start();
  // Created once and asked on both visits, so its count has to follow the save instead of being
  // fixed at creation.
  const auto exercise = Platform::ScriptableObject::CreateInstance<BedtimeStoriesSkillExercise>();
  for (int visit = 0; visit < 2; ++visit) {
    const auto story = Open(*state, 1);
    ASSERT_TRUE(story);
    EXPECT_EQ(Storage()->Data()->CurrentStoryIndex, 1);
    // Visit 0 expects 0 and visit 1 expects 1, the one finish of the visit before; opening alone
    // must not raise it.
    EXPECT_EQ(exercise->CompletedCount(), visit) << "an opened story is not a finished one";
    PlayToTheEnd(*story);
    // The first visit leaves through the end group, the second by the two home taps, so both ways
    // out are covered.
    GoHome(*state, *story, visit == 0);
  }
  const BedtimeStoriesStateData& data = *Storage()->Data();
  EXPECT_EQ(data.ShownStories, (std::map<std::string, bool>{{"Owl", true}}));
  // Completed titles are a vector, so a second finish that was added again would show here as two
  // entries of "Owl".
  EXPECT_EQ(data.CompletedStories, std::vector<std::string>{"Owl"});
  EXPECT_EQ(exercise->CompletedCount(), 1);
  EXPECT_TRUE(content->HasSavedData());
}

TEST_F(BedtimeStoriesGameStateTest, LeavingEarlyAddsNothingAndTheCarouselComesBack) {
  Prepare();
  const auto state = Start();
  const auto story = Open(*state, 1);
  ASSERT_TRUE(story);
  EXPECT_FALSE(state->MenuView()) << "the carousel closes while a story plays";
  EXPECT_EQ(Platform::Screen::SleepTimeout(), Platform::SleepTimeout::NeverSleep);
  StepSeconds(1.0f, 0.05f);
  story->OnForceHomeAction();
  ASSERT_TRUE(StepUntil([&] { return !state->Story() && state->MenuView(); }));
  EXPECT_EQ(Platform::Screen::SleepTimeout(), Platform::SleepTimeout::SystemSetting);
  EXPECT_TRUE(Storage()->Data()->CompletedStories.empty());
  // Opening is what marks a story as shown; completion needs the end. That is why this title is in
  // one collection and not in the other.
  EXPECT_TRUE(Storage()->Data()->ShownStories.contains("Owl"));
  EXPECT_FALSE(state->CurrentLevel()) << "the story's content event has ended";
}

TEST_F(BedtimeStoriesGameStateTest, StoriesThatOpenNothing) {
  Prepare();
  const auto state = Start();
  // Coming soon: never new, and a tap opens nothing.
  const auto fox = Item(*state, 3);
  ASSERT_TRUE(fox);
  EXPECT_EQ(fox->State, StoryItem::StoryState::ComingSoon);
  EXPECT_FALSE(fox->IsNew);
  state->MenuView()->OnStoryClicked(fox);
  // Gives an opening that starts some frames after the tap time to show up before its absence is
  // checked.
  StepSeconds(1.0f, 0.05f);
  EXPECT_FALSE(state->Story());
  EXPECT_FALSE(Storage()->Data()->ShownStories.contains("Fox"));

  // Without its configuration: logged, and the carousel comes back.
  state->MenuView()->OnStoryClicked(Item(*state, 2));
  // The log is awaited first, because the next condition already held before the tap and on its
  // own could pass at once.
  ASSERT_TRUE(StepUntil([&] { return CountLog("StoryConfig or StateConfig not found") > 0; }));
  ASSERT_TRUE(StepUntil([&] { return !state->Story() && state->MenuView(); }));
  EXPECT_EQ(Platform::Screen::SleepTimeout(), Platform::SleepTimeout::SystemSetting);
  EXPECT_FALSE(MenuIsNext()) << "the game goes on";
}

TEST_F(BedtimeStoriesGameStateTest, TheCarouselCentresTheBestStory) {
  struct Case {
    const char* name;
    std::int32_t current;
    std::vector<std::string> shown;
    std::int32_t centred;
  };
  // In the second case Owl and Boat are seen and Fox is coming soon, which leaves Sea, id 4. In
  // the last case no story has id 9, so the choice falls back to id 1.
  const Case cases[] = {
      {"none centred yet: the first new playable", -1, {}, 1},
      {"none centred yet, the first ones seen", -1, {"Owl", "Boat"}, 4},
      {"none new: the first", -1, {"Owl", "Boat", "Sea"}, 1},
      {"the one last centred", 4, {}, 4},
      {"a story that is gone: the first", 9, {}, 1},
  };
  Prepare();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BedtimeStoriesStateData& data = *Storage()->Data();
    // Wipes what the case before left in the record, including anything its carousel wrote, and
    // has to happen before Start builds the next carousel.
    data = {};
    data.CurrentStoryIndex = c.current;
    for (const std::string& title : c.shown) data.ShownStories[title] = true;
    const auto state = Start();
    ASSERT_TRUE(state->MenuView());
    ASSERT_TRUE(state->MenuView()->CenteredItem());
    EXPECT_EQ(state->MenuView()->CenteredItem()->Data->ID(), c.centred);
    // Each case needs a carousel built afresh, so the state is stopped and given two frames to go.
    machine->StopAndClear();
    Step(2);
  }
}

TEST_F(BedtimeStoriesGameStateTest, CentringAStoryWritesItAtOnce) {
  Prepare();
  const auto state = Start();
  const auto sea = Item(*state, 4);
  state->MenuView()->OnItemCentered(sea->View->Transform().As<Platform::RectTransform>());
  EXPECT_EQ(Storage()->Data()->CurrentStoryIndex, 4);
  // The state is still running here, so the write cannot have come from leaving the game.
  EXPECT_TRUE(Storage()->HasSavedData()) << "flushed";
  EXPECT_TRUE(sea->IsCentered);
  // An empty reference means that nothing is centred: the item loses its mark, but the saved index
  // stays at 4.
  state->MenuView()->OnItemCentered({});
  EXPECT_FALSE(sea->IsCentered);
  EXPECT_EQ(Storage()->Data()->CurrentStoryIndex, 4);
}

TEST_F(BedtimeStoriesGameStateTest, ACorruptSaveIsKeptAsideAndTheGameStartsFresh) {
  Prepare();
  const std::string file = Storage()->FileName;
  // The JSON breaks off after a key. The temporary stream closes at the end of this statement, so
  // the text is on disk before Start reads it.
  std::ofstream(file) << R"({"CurrentStoryIndex": 4, "ShownStories": )";
  const auto state = Start();
  ASSERT_TRUE(state->MenuView());
  EXPECT_TRUE(ExpectLog("Error create from file"));
  EXPECT_TRUE(std::filesystem::exists(file + ".corrupt"));
  // The broken text names story 4, so centring story 1 shows that nothing was taken from it.
  EXPECT_EQ(state->MenuView()->CenteredItem()->Data->ID(), 1) << "a fresh record";
  // Centring flushes the record, the write that could disturb the file set aside.
  state->MenuView()->OnItemCentered(
      Item(*state, 4)->View->Transform().As<Platform::RectTransform>());
  std::ifstream kept(file + ".corrupt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}),
            R"({"CurrentStoryIndex": 4, "ShownStories": )")
      << "the flush leaves the old file alone";
}

TEST_F(BedtimeStoriesGameStateTest, AMissingStoryNeedsATapToDownloadAndAnotherToOpen) {
  Prepare();
  // The server and its address are in place before Start builds the carousel, whose items carry
  // the bundle's query state.
  Serve();
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  const auto state = Start();
  const auto sea = Item(*state, 4);
  ASSERT_TRUE(sea->BundleQueryState);
  EXPECT_FALSE(sea->BundleQueryState->IsDownloaded());
  // Below zero means no download is under way; from 0 to 1 it is the share done, and exactly 1
  // marks the end.
  EXPECT_LT(sea->LoadingProgress, 0.0f);
  state->MenuView()->OnStoryClicked(sea);
  EXPECT_GE(sea->LoadingProgress, 0.0f) << "the item shows the download";
  StepSeconds(0.5f, 0.05f);
  EXPECT_FALSE(state->Story()) << "the first tap only downloads";
  ASSERT_TRUE(StepUntil([&] { return sea->LoadingProgress == 1.0f; }));
  state->MenuView()->OnStoryClicked(sea);
  ASSERT_TRUE(StepUntil([&] { return state->Story() && state->Story()->CurrentPage(); }));
  EXPECT_EQ(state->Story()->CurrentPage()->Name(), "Only");

  // A story on the device opens on the first tap.
  const auto story = state->Story();
  story->OnForceHomeAction();
  ASSERT_TRUE(StepUntil([&] { return !state->Story() && state->MenuView(); }));
  // Looked up anew, because the carousel closed with the story and this is another one.
  state->MenuView()->OnStoryClicked(Item(*state, 1));
  ASSERT_TRUE(StepUntil([&] { return state->Story() && state->Story()->CurrentPage(); }));
}

}  // namespace
}  // namespace Velmoor::App::BedtimeStories::Testing
