// The colouring state: its start and stop, the timed events, the developer's completion
// switches, and the learning plan's entry to one picture with its descriptor.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "framework/core/services/IService.h"
#include "games/colouring/ArtgameLearningPlanLevelDescriptor.h"
#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "platform/audio/AudioSource.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticLogger.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/windows/SimpleExitButtonView.h"
#include "tests/games/colouring/gallery/GalleryFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

// Follows one start and one stop, checking each thing twice: the Running pointer, the root, the
// theme and the timed event. Running must be null again afterwards, or later code would reach a
// state that is no longer active.
TEST_F(GalleryTest, TheStartClonesTheRootFromTheContentBundleAndPlaysTheThemeUntilTheStop) {
  Prepare(ThreeRooms());
  Start();
  EXPECT_EQ(ArtgameGameState::Running(), state.get());
  ASSERT_TRUE(Game());
  // Held across the stop, so that its turning false proves the clone itself was destroyed and not
  // just forgotten by the state.
  const auto root = Game()->Informer();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GameObject()->Name(), "Artgame");
  EXPECT_FALSE(root->Transform()->Parent()) << "cloned without a parent";
  EXPECT_EQ(ShownRoom()->Transform()->Parent(), root->Transform()) << "rooms hang under it";
  EXPECT_EQ(Brisola::Analytics::NewBrisolaAnalyticTracker::AppPauseCloseRef(),
            "artgame_gallery_level_1");
  EXPECT_EQ(state->MainThemeInfo().Clip(), theme);
  ASSERT_TRUE(state->MainThemeInfo().IsPlaying());
  EXPECT_FLOAT_EQ(state->MainThemeInfo().Source()->Volume(),
                  content->GetLocalizedVolume({"English"}));

  // Started by hand and deliberately left open, so that only the stop can end it.
  state->TrackTimedEventStart("Cat");
  EXPECT_EQ(state->ContentName(), "Cat");
  Stop();
  EXPECT_FALSE(state->ContentName()) << "the timed event ended at the stop";
  EXPECT_FALSE(state->Controller());
  EXPECT_FALSE(root);
  EXPECT_FALSE(state->MainThemeInfo().IsPlaying());
  EXPECT_EQ(ArtgameGameState::Running(), nullptr);
}

// The menu's buttons follow the rooms and their pictures, so index 2 is Dog, in room 1. Switching
// it off must take back the finished mark of room 1 as well as the picture's own, while rooms 2
// and 3 keep theirs.
TEST_F(GalleryTest, CompleteAllThenOnePictureOffLeavesOnlyItsRoomUnfinished) {
  Prepare(ThreeRooms());
  Start();
  state->InitDebugMenu();
  const auto menu = Quarn::Service::IService::Get<DebugMenuController>();
  ASSERT_TRUE(state->ContentDebugMenuGroup());
  std::vector<std::shared_ptr<DebugButtonController>> buttons;
  for (const auto& control :
       menu->Groups().at(state->ContentDebugMenuGroup()->GroupName())->Controls)
    if (auto button = std::dynamic_pointer_cast<DebugButtonController>(control))
      buttons.push_back(button);
  ASSERT_EQ(buttons.size(), 5u) << "Complete All, then Cat, Dog, Fox, Owl";
  EXPECT_EQ(buttons[0]->Text->Value(), "Complete All");
  // The label carries the picture's present state, red False or green True, so the checks after
  // the clicks also show that the text follows the save.
  EXPECT_EQ(buttons[1]->Text->Value(), "room1:Cat\n<color=#FF0000>False</color>");
  EXPECT_EQ(buttons[4]->Text->Value(), "room3:Owl\n<color=#FF0000>False</color>");

  buttons[0]->HandleButtonClick();
  for (const char* picture : {"Cat", "Dog", "Fox", "Owl"})
    EXPECT_TRUE(Storage()->Get(picture)->IsCompleted) << picture;
  EXPECT_EQ(buttons[2]->Text->Value(), "room1:Dog\n<color=#00FF00>True</color>");

  buttons[2]->HandleButtonClick();
  EXPECT_FALSE(Storage()->Get("Dog")->IsCompleted);
  EXPECT_EQ(buttons[2]->Text->Value(), "room1:Dog\n<color=#FF0000>False</color>");
  EXPECT_FALSE(RoomRecord(0)->Complited);
  EXPECT_TRUE(RoomRecord(1)->Complited);
  EXPECT_TRUE(RoomRecord(2)->Complited);
}

// ---- the learning plan ----------------------------------------------------------------------

TEST_F(GalleryTest, InThePlanNoRoomOpensAndThePictureEndsOnceItWaitsForTaps) {
  Prepare(ThreeRooms());
  Start(true);
  ASSERT_TRUE(Game());
  EXPECT_TRUE(Game()->IsLearningPlanSubState);
  EXPECT_FALSE(ShownRoom());
  EXPECT_FALSE(Game()->RoomViewController());
  ASSERT_EQ(Saved()->Rooms.size(), 3u) << "the records are there all the same";
  // The records are appended at the start, but no room was built, so nothing was counted.
  EXPECT_EQ(RoomRecord(0)->LevelStartCount, 0u);

  // Collects every exit with the controller it was given, so that both a missing and a doubled
  // call would show.
  std::vector<std::shared_ptr<ArtgameDrawingController>> exits;
  const auto drawing = ArtgameGalleryPictureController::EnterDrawing(
      Game(), RoomOf(2), "Fox", true,
      [&exits](const std::shared_ptr<ArtgameDrawingController>& left) { exits.push_back(left); });
  ASSERT_TRUE(drawing);
  EXPECT_EQ(Drawing(), drawing);
  EXPECT_EQ(drawing->PictureName(), "Fox");
  EXPECT_TRUE(drawing->View);
  EXPECT_EQ(drawing->Informer()->Transform()->Parent(), Game()->Informer()->Transform());
  drawing->OnDrawingLayerComplete();
  EXPECT_TRUE(Storage()->Get("Fox")->IsCompleted) << "finishing still saves it";
  EXPECT_TRUE(exits.empty());
  // Raised by hand in place of the picture's own finishing show, which this test does not play.
  drawing->Informer()->EnteredWaitClickModeAfterComplition().Raise();
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0], drawing);
}

// Runs the same plan level twice in one started state. The first visit leaves Fox stored as
// completed, yet the second, which finishes nothing, must report no completion: what counts is the
// drawing of this visit, not an older record.
TEST_F(GalleryTest, APlanPictureIsCompletedWhenItsDrawingSavedFinishedAtTheExit) {
  Prepare(ThreeRooms());
  auto descriptor =
      Platform::ScriptableObject::CreateInstance<ArtgameLearningPlanLevelDescriptor>();
  descriptor->_level = Quarn::Engine::AssetReference<ArtgameSelectableLevel>(
      "Assets/AssetBundle/Artgame/Levels/room2_level.asset", "", "artgame-level-02");
  descriptor->Image = "Fox";
  // The middle part of the name is the level asset's file name without its folder and extension,
  // followed by the image.
  EXPECT_EQ(descriptor->Name(), "Artgame room2_level Fox");
  EXPECT_TRUE(descriptor->LoadBundlesForLevel()) << "the room's bundles are shipped";
  Start(true);
  for (const bool finish : {true, false}) {
    // Counted afresh in each turn. The callback holds it by reference, so the exit has to be over
    // before the turn ends; the fade below sees to that.
    int completed = 0;
    const auto started = descriptor->StartLevel([&completed] { ++completed; }, state);
    EXPECT_EQ(started, state);
    const auto drawing = Drawing();
    ASSERT_TRUE(drawing) << finish;
    EXPECT_EQ(drawing->Room()->ID(), 2);
    if (finish) drawing->OnDrawingLayerComplete();
    // In the first turn the visit is ended in two ways, by this command and by the event raised
    // after it, and the count must still be 1.
    drawing->CommandExitFromDrawing();
    // Finished, the picture also ends once it waits for taps: still one exit.
    drawing->Informer()->EnteredWaitClickModeAfterComplition().Raise();
    PassFade();
    EXPECT_EQ(completed, finish ? 1 : 0) << finish;
    EXPECT_FALSE(Drawing()) << "destroyed at full cover";
    // The test's pointer keeps the controller alive, so it can be asked for its informer, whose
    // object is gone by now.
    EXPECT_FALSE(drawing->Informer());
  }
}

// Covers two kinds of absence: room 2 is known but its content is not shipped, and the attic level
// does not exist at all. The first answers false when asked for its bundles; the second is
// actually started and must end without a completion.
TEST_F(GalleryTest, APlanLevelWhoseRoomIsMissingIsLeftAtOnce) {
  Prepare({{1, {"Cat"}}, {2, {"Fox"}, false}});
  auto descriptor =
      Platform::ScriptableObject::CreateInstance<ArtgameLearningPlanLevelDescriptor>();
  descriptor->_level = Quarn::Engine::AssetReference<ArtgameSelectableLevel>(
      "Assets/AssetBundle/Artgame/Levels/room2_level.asset", "", "artgame-level-02");
  descriptor->Image = "Fox";
  EXPECT_FALSE(descriptor->LoadBundlesForLevel()) << "the room's content is only on the server";
  // Asked a second time, because the first request must not leave anything behind that makes the
  // level look loaded.
  EXPECT_FALSE(descriptor->LoadBundlesForLevel());
  Start(true);
  int completed = 0;
  auto missing = Platform::ScriptableObject::CreateInstance<ArtgameLearningPlanLevelDescriptor>();
  missing->_level = Quarn::Engine::AssetReference<ArtgameSelectableLevel>(
      "Assets/AssetBundle/Artgame/Levels/attic_level.asset", "", "artgame-level-09");
  missing->Image = "Bat";
  // The state is returned even when the level cannot be opened, so the caller cannot tell the
  // failure from this value; it shows in the log and in the callback that never runs.
  EXPECT_EQ(missing->StartLevel([&completed] { ++completed; }, state), state);
  PassFade();
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(Drawing());
  EXPECT_TRUE(ExpectLog("attic_level cannot be opened"));
}

// ---- analytics ------------------------------------------------------------------------------

// With the analytics hub: the own tracker and logger (events kept in its queue) and a stopped
// clock for the play times.
class GalleryAnalyticsTest : public GalleryTest {
 protected:
  // Creates hub and own, so both are null until the services have been added; PrepareWithHub may
  // use the hub only after Prepare.
  void AddServices() override {
    own =
        Platform::ScriptableObject::CreateInstance<Brisola::Analytics::NewBrisolaAnalyticLogger>();
    hub = Platform::GameObject::Create("hub")->AddComponent<Brisola::Analytics::AnalyticService>();
    hub->SetLists({Platform::ScriptableObject::CreateInstance<
                       Brisola::Analytics::NewBrisolaAnalyticTracker>(),
                   Platform::ScriptableObject::CreateInstance<
                       Brisola::Core::Analytic::FunvaleAnalyticTracker>()},
                  {own});
    PermanentServicesCreator::Add<Brisola::Analytics::AnalyticService>(
        Brisola::Analytics::AnalyticService::AsService(hub));
  }
  void PrepareWithHub(const std::vector<Room>& rooms) {
    Prepare(rooms);
    // The hub is started and given a frame before the game, so that it is running when the first
    // room reports itself.
    hub->Start();
    Step();
  }
  // The own events sent since `from`: their names, and the properties of each without the
  // tester flag.
  std::vector<std::string> Names(std::size_t from = 0) const {
    // An index into the queue serves as a bookmark: a test notes the queue's size, acts, and then
    // reads only what was added.
    std::vector<std::string> names;
    const auto& events = own->LoggedEvents();
    for (std::size_t i = from; i < events.size(); ++i) names.push_back(events[i]->Name);
    return names;
  }
  // Gives the value from the first event of that name that has the key, searching the whole queue
  // and not from a bookmark. It is empty when there is none, and events without properties are
  // passed over.
  std::optional<std::string> Property(const std::string& event, const std::string& key) const {
    for (const auto& logged : own->LoggedEvents())
      if (logged->Name == event && logged->Properties)
        for (const auto& [name, value] : *logged->Properties)
          if (name == key) return value;
    return std::nullopt;
  }

  // Holds the time at noon from before SetUp until the fixture is destroyed. Being declared first
  // of the three, it is also destroyed last, so the hub and the logger never outlive it.
  Base::ClockOverride clock{Base::DateTime(2024, 3, 1, 12, 0, 0, Base::DateTimeKind::Utc)};
  Platform::Ref<Brisola::Analytics::AnalyticService> hub;
  Platform::Ref<Brisola::Analytics::NewBrisolaAnalyticLogger> own;
};

// Counts the events of a whole visit. The room is built twice, so it reports two starts, but it is
// quit only once, through the exit button; going into the picture is no quit of the room.
TEST_F(GalleryAnalyticsTest, AVisitReportsTheRoomThePictureAndTheRoomsMenuTime) {
  PrepareWithHub({{1, {"Cat"}}});
  const std::size_t before = own->LoggedEvents().size();
  Start();
  Tap(Picture("Cat"));
  PassFade();
  ASSERT_TRUE(Drawing());
  Drawing()->OnDrawingLayerComplete();
  Drawing()->CommandExitFromDrawing();
  PassFade();
  // Gives the room's menu time a length, since the stopped clock would otherwise leave it at
  // nothing.
  clock.Advance(Base::TimeSpan::FromSeconds(4));
  Game()->RoomViewController()->CommandExit();
  StepSeconds(1.0f);
  Stop();
  const auto names = Names(before);
  const auto count = [&names](const char* name) {
    return std::count(names.begin(), names.end(), name);
  };
  EXPECT_EQ(count("artgame_level_started"), 2) << "at start and back from the picture";
  EXPECT_EQ(count("artgame_art_enter"), 1);
  EXPECT_EQ(count("artgame_art_completed"), 1);
  EXPECT_EQ(count("artgame_art_quit"), 1);
  EXPECT_EQ(count("artgame_level_quit"), 1);
  EXPECT_EQ(Property("artgame_art_enter", "art_id"), "Cat");
  EXPECT_EQ(Property("artgame_art_enter", "level_id"), "1");
  EXPECT_EQ(count("intermediary_menu_time"), 1) << "the room's menu time at the stop";
  EXPECT_EQ(Property("intermediary_menu_time", "menu_name"), "artgame_gallery_level_1");
}

TEST_F(GalleryAnalyticsTest, StoppingThePlanSendsNoMenuTime) {
  PrepareWithHub({{1, {"Cat"}}});
  Start(true);
  // Even with a room built and its menu time running.
  Game()->CreateRoom(RoomOf(1), false);
  ASSERT_TRUE(ShownRoom());
  clock.Advance(Base::TimeSpan::FromSeconds(4));
  // Noted after the room was built, so that only what the stop itself sends is looked at.
  const std::size_t before = own->LoggedEvents().size();
  Stop();
  const auto names = Names(before);
  EXPECT_EQ(std::count(names.begin(), names.end(), "intermediary_menu_time"), 0);
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
