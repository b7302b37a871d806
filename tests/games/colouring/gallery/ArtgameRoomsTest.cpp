// The gallery's rooms over the real asset manager, root UI and save: which room opens, what the
// strip may open, what a room's build saves, where its camera goes, the rabbit's lines, the slide
// between rooms and the exit.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/RandomTriggerSwitcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/windows/SimpleExitButtonView.h"
#include "tests/games/colouring/gallery/GalleryFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

// Reads the file's raw text, past the storage object, so a value that was only changed in memory
// is not found. A file that cannot be opened gives an empty string, and a search in it fails the
// test.
std::string SavedText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The mouth switcher sits on the same object as the room's welcoming animator; the result is null
// when that object has no such component.
Platform::Ref<::AudioSpectrumDataAnimatorBooleanSwitcher> RabbitMouthOf(
    const ArtgameRoomInformer& room) {
  return room._welcomingAnimator->GetComponent<::AudioSpectrumDataAnimatorBooleanSwitcher>();
}

// Building room 1 raises its start count to 1, which makes it the furthest started room and opens
// the one after it. Room 2 is thus available without having been entered, and room 3 stays locked.
TEST_F(GalleryTest, AFreshSaveOpensTheFirstRoomWhoseBuildOpensTheSecond) {
  Prepare(ThreeRooms());
  Start();
  ASSERT_TRUE(Game());
  ASSERT_TRUE(ShownRoom());
  EXPECT_EQ(Game()->RoomController()->Room()->ID(), 1);
  ASSERT_EQ(Saved()->Rooms.size(), 3u) << "a record per room, appended at start";
  EXPECT_EQ(RoomRecord(0)->LevelStartCount, 1u);
  EXPECT_EQ(RoomRecord(1)->LevelStartCount, 0u);
  EXPECT_EQ(Saved()->LastRoomName, "Room1");
  EXPECT_NE(SavedText(content->SaveFilePath()).find("Room1"), std::string::npos)
      << "the build was flushed";

  const auto rooms = Game()->Rooms();
  // Asks the game anew on each call, so the same lambda can show the states after the build and
  // again once the record has been set back.
  const auto states = [&] {
    std::vector<ItemState> all;
    for (const auto& room : rooms) all.push_back(Game()->GetLevelState(room, rooms[0]));
    return all;
  };
  EXPECT_EQ(states(), (std::vector{ItemState::Available, ItemState::Available, ItemState::Locked}));
  const auto strip = Game()->NavigationPanel();
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->Items->Count(), 3);
  // The game's answer above is worked out on request, but the strip's item stores its state, so it
  // would still say Locked without a refresh after the build.
  EXPECT_EQ(strip->Items->GetByIndex(1)->State->Value(), ItemState::Available)
      << "refreshed when the room was built";
  EXPECT_EQ(strip->Items->GetByIndex(2)->State->Value(), ItemState::Locked);
  ASSERT_TRUE(ShownRoom()->HelpHand()) << "the hand points at the first picture not done";
  EXPECT_FLOAT_EQ(ShownRoom()->HelpHand()->Transform()->Position().x,
                  Picture("Cat")->Transform()->Position().x);

  // As the save stood before the first build.
  RoomRecord(0)->LevelStartCount = 0;
  // With no room started or finished only the first is open, which shows that it was the build
  // that opened the second.
  EXPECT_EQ(states(), (std::vector{ItemState::Available, ItemState::Locked, ItemState::Locked}));
}

// Drives the rule through a table of records without restarting the game. In the third case only
// room 2 has a start count, so room 3 is open, and room 1 is available too although it was never
// started, because it lies before the furthest open room.
TEST_F(GalleryTest, TheFurthestOpenRoomIsTheOneAfterTheFurthestStartedOrFinished) {
  Prepare(ThreeRooms());
  Start();
  ASSERT_TRUE(Game());
  using S = ItemState;
  struct Case {
    // (completed, start count) of rooms 1 to 3.
    std::vector<std::pair<bool, std::uint32_t>> records;
    // In this fixture a room's sequential ID is its room ID times 1000, so room 2 answers 2000.
    // Both are checked because the method returns one and hands out the other.
    std::int32_t sequentialId;
    std::int32_t roomId;
    std::vector<ItemState> states;
    const char* why;
  };
  const std::vector<Case> cases = {
      {{{false, 0}, {false, 0}, {false, 0}}, 1000, 1, {S::Available, S::Locked, S::Locked}, "new"},
      {{{false, 1}, {false, 0}, {false, 0}},
       2000,
       2,
       {S::Available, S::Available, S::Locked},
       "room 1 started"},
      {{{false, 0}, {false, 2}, {false, 0}},
       3000,
       3,
       {S::Available, S::Available, S::Available},
       "room 2 started, room 1 untouched"},
      {{{true, 0}, {false, 0}, {false, 0}},
       2000,
       2,
       {S::Completed, S::Available, S::Locked},
       "room 1 finished"},
      {{{true, 1}, {false, 1}, {false, 0}},
       3000,
       3,
       {S::Completed, S::Available, S::Available},
       "room 2 started after room 1"},
      {{{false, 0}, {false, 0}, {false, 1}},
       3000,
       3,
       {S::Available, S::Available, S::Available},
       "the last room started: nothing follows"},
      {{{true, 1}, {true, 1}, {true, 1}},
       3000,
       3,
       {S::Completed, S::Completed, S::Completed},
       "all finished"},
  };
  const auto rooms = Game()->Rooms();
  for (const Case& c : cases) {
    // Every case rewrites the records of all three rooms, so nothing from the case before remains.
    for (std::size_t i = 0; i < c.records.size(); ++i)
      SetRoomRecord(i, c.records[i].first, c.records[i].second);
    // Set back to 0 in each turn, so an answer left over from the previous case cannot pass for a
    // new one.
    std::int32_t roomId = 0;
    EXPECT_EQ(Game()->MaxAvailableLevelSequentialID(roomId), c.sequentialId) << c.why;
    EXPECT_EQ(roomId, c.roomId) << c.why;
    std::vector<ItemState> states;
    for (const auto& room : rooms) states.push_back(Game()->GetLevelState(room, rooms[0]));
    EXPECT_EQ(states, c.states) << c.why;
  }
}

// The room entered last is only a wish: it must be a known room with its content on the device, or
// the game falls back to room 1. The false in Prepare marks room 3 as not shipped, which is why
// Room3 opens room 1.
TEST_F(GalleryTest, TheGameOpensOnTheRoomEnteredLastWhenItIsOnTheDevice) {
  Prepare({{1, {"Cat"}}, {2, {"Fox"}}, {3, {"Owl"}, false}});
  struct Case {
    std::optional<std::string> last;
    std::int32_t opened;
    const char* why;
  };
  for (const Case& c :
       {Case{std::nullopt, 1, "no room entered yet"}, Case{"Room2", 2, "on the device"},
        Case{"Room3", 1, "its content is only on the server"}, Case{"Attic", 1, "no such room"}}) {
    // All three rooms count as started, so none is locked and a fallback can only be due to the
    // name or the missing content. It is repeated for each case because every start builds a room
    // and changes the records.
    for (std::size_t i = 0; i < 3; ++i) SetRoomRecord(i, false, 1);
    // Must be set again before each start, since building a room stores that room's own name here.
    Saved()->LastRoomName = c.last;
    Storage()->FlushBuffers();
    Start();
    ASSERT_TRUE(ShownRoom()) << c.why;
    EXPECT_EQ(Game()->RoomController()->Room()->ID(), c.opened) << c.why;
    Stop();
  }
}

// A saved position of exactly (0, 0) is read as no position at all, so the camera goes to the
// first picture at (-4, 1). With (3, 0.5) the save wins.
TEST_F(GalleryTest, ARoomWithNothingDoneTakesItsCameraFromTheSaveAndZeroCountsAsNone) {
  Prepare({{1, {"Cat", "Dog"}}});
  struct Case {
    Vector2Serializer saved;
    Platform::Vector2 camera;
    const char* why;
  };
  for (const Case& c : {Case{{0.0f, 0.0f}, {-4.0f, 1.0f}, "none: the first picture"},
                        Case{{3.0f, 0.5f}, {3.0f, 0.5f}, "the saved place"}}) {
    Saved()->CameraPos = c.saved;
    Storage()->FlushBuffers();
    Start();
    ASSERT_TRUE(ShownRoom()) << c.why;
    const Platform::Vector3 camera = ShownRoom()->Camera()->Transform()->Position();
    EXPECT_FLOAT_EQ(camera.x, c.camera.x) << c.why;
    EXPECT_FLOAT_EQ(camera.y, c.camera.y) << c.why;
    // The save holds only x and y, so the depth has to stay at -10 whichever way the camera was
    // placed.
    EXPECT_FLOAT_EQ(camera.z, -10.0f) << c.why;
    Stop();
  }
}

// ---- the rabbit -----------------------------------------------------------------------------

struct GalleryGreetingCase {
  GalleryTest::Options options;
  bool greeted;
  const char* why;
};

class GalleryGreetingTest : public GalleryTest,
                            public ::testing::WithParamInterface<GalleryGreetingCase> {};

// The greeting clip plays in all three cases, but IsGreeted is saved and the mouth switched on
// only when the beats were found. A greeting heard without its beats therefore does not use up the
// first visit.
TEST_P(GalleryGreetingTest, TheGreetingPlaysAndCountsOnlyWithItsBeats) {
  Prepare({{1, {"Cat"}}}, GetParam().options);
  Start();
  const auto room = ShownRoom();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->SoundInfo().Clip(), greeting);
  EXPECT_TRUE(room->SoundInfo().IsPlaying());
  EXPECT_EQ(Saved()->IsGreeted, GetParam().greeted);
  EXPECT_EQ(RabbitMouthOf(*room)->Enabled(), GetParam().greeted) << "the beats bring the mouth";
  if (GetParam().greeted) {
    // The mouth must listen to the very source that plays the greeting, or it would not move with
    // the voice.
    EXPECT_EQ(RabbitMouthOf(*room)->AudioSource(), room->SoundInfo().Source());
    // The beats at 0.5, 1.0 and 2.0 fire at 0.5, 1.5 and 2.5 s.
    const auto fired = [&](const char* trigger) {
      return room->_welcomingAnimator->GetBool(trigger);
    };
    // The steps straddle each beat by 0.05 s: the time runs to 0.45, 0.55, 1.45, 1.55, 2.45 and
    // 2.55 s, so each trigger is seen unset just before its moment and set just after it.
    StepSeconds(0.45f);
    EXPECT_FALSE(fired("Wave"));
    StepSeconds(0.1f);
    EXPECT_TRUE(fired("Wave"));
    StepSeconds(0.9f);
    EXPECT_FALSE(fired("Smile"));
    StepSeconds(0.1f);
    EXPECT_TRUE(fired("Smile"));
    StepSeconds(0.9f);
    EXPECT_FALSE(fired("Jump"));
    StepSeconds(0.1f);
    EXPECT_TRUE(fired("Jump"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, GalleryGreetingTest,
    ::testing::Values(GalleryGreetingCase{{true, true}, true, "beats"},
                      GalleryGreetingCase{{false, true}, false, "no localisation bundle"},
                      GalleryGreetingCase{{true, false}, false, "no CommonAudioConfig.asset"}));

// Shows the order of choice once the greeting is done: the room's own line at its first build,
// otherwise a draw between hello and silence. A room that has its own line but was started 3 times
// before goes to the draw as well.
TEST_F(GalleryTest, WithoutTheGreetingARoomSaysItsOwnLineFirstThenHelloOneTimeInTwo) {
  Prepare({{1, {"Cat"}}});
  const auto welcome = Clip("Welcome", 1.0f);
  struct Case {
    bool firstBuild;
    bool ownLine;
    // The hello draw, when one is made.
    std::optional<int> draw;
    // Left empty for the case that stays silent, where the room's sound must have no clip.
    Platform::Ref<Platform::AudioClip> heard;
    const char* why;
  };
  for (const Case& c : {Case{true, true, std::nullopt, welcome, "its own line at the first build"},
                        Case{true, false, {1}, hello, "no own line: hello when drawn"},
                        Case{false, true, {1}, hello, "a later build: hello when drawn"},
                        Case{false, true, {0}, {}, "a later build: silence when not drawn"}}) {
    Saved()->IsGreeted = true;
    // A count of 0 makes the coming build the first one; 3 makes it a later one.
    SetRoomRecord(0, false, c.firstBuild ? 0 : 3);
    Storage()->FlushBuffers();
    if (c.ownLine) RoomTemplate(1)->_welcomingSound = SoundOf(welcome);
    // Draws scripted for one case but not used would otherwise be taken by the next.
    Platform::Random::ClearScript();
    if (c.draw) Platform::Random::Script({*c.draw});
    Start();
    const auto room = ShownRoom();
    ASSERT_TRUE(room) << c.why;
    EXPECT_EQ(room->SoundInfo().Clip(), c.heard) << c.why;
    Stop();
  }
}

// ---- switching rooms ------------------------------------------------------------------------

TEST_F(GalleryTest, PickingAnotherRoomSlidesItInAndClosesTheOldOne) {
  Prepare(ThreeRooms());
  SetRoomRecord(0, false, 1);
  // Room 2 has been started once already, so it may be picked, and the build during the switch
  // brings its count to 2.
  SetRoomRecord(1, false, 1);
  Storage()->FlushBuffers();
  Start();
  const auto first = ShownRoom();
  ASSERT_TRUE(first);
  first->Camera()->Transform()->SetPosition({2.0f, 0.0f, -10.0f});
  const auto strip = Game()->NavigationPanel();
  strip->OnNavigationItemClicked(RoomOf(2));
  // The new room is already the shown one right after the click, before any frame has passed; the
  // slide only moves it into place.
  const auto second = ShownRoom();
  ASSERT_TRUE(second);
  ASSERT_NE(second, first);
  EXPECT_TRUE(strip->IsSwitchLocked());
  EXPECT_TRUE(first->IsInputLocked());
  EXPECT_FALSE(second->Camera()->GameObject()->ActiveSelf());
  EXPECT_EQ(RoomRecord(1)->LevelStartCount, 2u);
  EXPECT_EQ(Saved()->LastRoomName, "Room2");

  StepSeconds(1.2f);
  EXPECT_FALSE(first) << "closed at the end of the slide";
  EXPECT_FALSE(strip->IsSwitchLocked());
  EXPECT_TRUE(second->Camera()->GameObject()->ActiveSelf());
  const Platform::Vector3 at = second->Transform()->LocalPosition();
  EXPECT_FLOAT_EQ(at.x, 0.0f) << "the new room ends at the origin";
  EXPECT_FLOAT_EQ(Saved()->CameraPos.x, 2.0f) << "the old room's camera was kept";
}

// Picking a room whose content is still on the server must not take the present one away: the old
// room stays until the new one can be built, and only then does the slide begin.
TEST_F(GalleryTest, ARoomPickedBeforeItsBundlesArrivedIsBuiltOnceTheyAre) {
  Platform::Application::SetInternetReachability(
      Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  Prepare({{1, {"Cat"}}, {2, {"Fox"}, false}});
  SetRoomRecord(0, false, 1);
  Storage()->FlushBuffers();
  Start();
  const auto first = ShownRoom();
  ASSERT_TRUE(first);
  Step(5);
  // The server runs and the manager knows its address before the click, so the bundles of room 2
  // can be fetched.
  Serve();
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  Game()->NavigationPanel()->OnNavigationItemClicked(RoomOf(2));
  EXPECT_EQ(ShownRoom(), first) << "nothing to build yet";
  // The first half of the condition keeps a moment with no shown room from counting as the new
  // one.
  ASSERT_TRUE(StepUntil([&] { return ShownRoom() && ShownRoom() != first; }));
  EXPECT_EQ(Game()->RoomController()->Room()->ID(), 2);
  StepSeconds(1.2f);
  EXPECT_FALSE(first) << "slid out";
}

TEST_F(GalleryTest, TheExitButtonLeavesTheGameAndTheStopTearsItDown) {
  Prepare(ThreeRooms());
  Start();
  ASSERT_TRUE(Game()->RoomViewController());
  // Root and room are fetched while the game is still there, because after the stop there is no
  // controller left to ask; the Refs then tell whether their objects were destroyed.
  const auto root = Game()->Informer();
  const auto room = ShownRoom();
  Game()->RoomViewController()->CommandExit();
  StepSeconds(1.0f);
  EXPECT_TRUE(MenuIsNext());
  // The controller goes some frames after the menu has been chosen, so the test waits for it
  // instead of counting on a fixed time.
  ASSERT_TRUE(StepUntil([&] { return !state->Controller(); }));
  Step(2);
  EXPECT_FALSE(root) << "the game root went";
  EXPECT_FALSE(room);
  EXPECT_FALSE(state->MainThemeInfo().IsPlaying());
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
