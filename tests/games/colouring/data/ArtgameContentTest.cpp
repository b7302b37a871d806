// The colouring game's content descriptor and room: the localized bundle names, the bundle
// filter before the game starts (first time and after), the save hooks, the skill exercise over
// finished pictures, and a room's picture names and templates.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetProvider.h"
#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/data/ArtgameSkillExercise.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/backend/data/IDataController.h"
#include "shell/content/bundles/BundleInstanceId.h"
#include "tests/games/colouring/data/ArtgameDataFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Brisola::Funvale::AssetBundles::BundleInstanceId;

// Room groups are chosen by their start level. Rooms 1 and 4 fall in the first group, 5 and 9 in
// the second, and 0 lies before both and has no bundle. The language is put in lower case too, as
// "GERMAN" shows.
TEST_F(ArtgameDataTest, BundleNamesAreTheTemplatesInLowerCaseWithTheLanguage) {
  Prepare();
  EXPECT_EQ(content->GetBundleNameForLanguage("English"), "artgame-content-loc-english");
  struct Case {
    std::int32_t room;
    std::optional<std::string> name;
  };
  for (const Case& c :
       {Case{1, "artgame-rooms-a-loc-german"}, Case{4, "artgame-rooms-a-loc-german"},
        Case{5, "artgame-rooms-b-loc-german"}, Case{9, "artgame-rooms-b-loc-german"},
        Case{0, std::nullopt}})
    EXPECT_EQ(content->GetBundleNameForLanguage("GERMAN", c.room), c.name) << c.room;
  // With the first group gone and the remaining one starting at 2, room 1 has no group to fall
  // back on, while room 2 shows that the start level itself belongs to the group.
  content->_levelBundleNames.erase(content->_levelBundleNames.begin());
  content->_levelBundleNames[0]._startLevel = 2;
  EXPECT_EQ(content->GetBundleNameForLanguage("English", 1), std::nullopt);
  EXPECT_EQ(content->GetBundleNameForLanguage("English", 2), "artgame-rooms-b-loc-english");
}

TEST_F(ArtgameDataTest, BeforeTheFirstRoomTheFirstRoomsContentComesWithTheGame) {
  Prepare();
  EXPECT_FALSE(content->LoadLevelsWithGame());
  struct Case {
    const char* bundle;
    bool firstTime;
    bool later;
  };
  // The level content rows differ by room, and the first room's is wanted only the first time.
  // "artgame-level-01-header-content" passes both times although it ends in "-content", so the
  // ending alone doesn't mark a room's content.
  const std::vector<Case> cases = {
      {"artgame-level-01-content", true, false},  // a level content bundle without a header
      {"artgame-level-02-content", false, false},
      {"artgame-level-01-header-content", true, true},
      {"artgame-level-02", true, true},
      {"artgame-content", true, true},
      {"artgame-content-loc-english", true, true},
      {"artgame-content-loc-french", false, false},  // not a language of the content
      {"artgame-rooms-a-loc-english", true, true},   // the first room's group
      {"artgame-rooms-b-loc-english", false, false},
  };
  // Both checkers are called in the loop below, after the state has changed, yet this one must
  // still give the first-time answers. The choice is therefore fixed when the checker is made, not
  // when it is called.
  const BundleChecker first = content->GetBundleChecker(false);
  ASSERT_TRUE(first);
  // A remembered last room is what makes the next checker treat the game as already started.
  State()->LastRoomName = "Kitchen";
  const BundleChecker later = content->GetBundleChecker(false);
  for (const Case& c : cases) {
    const BundleInstanceId id(c.bundle, {});
    EXPECT_EQ(first(id), c.firstTime) << c.bundle;
    EXPECT_EQ(later(id), c.later) << c.bundle;
  }
  // With level contents loaded only the languages decide.
  const BundleChecker all = content->GetBundleChecker(true);
  EXPECT_TRUE(all(BundleInstanceId("artgame-level-02-content", {})));
  EXPECT_FALSE(all(BundleInstanceId("artgame-content-loc-french", {})));
}

TEST_F(ArtgameDataTest, TheSaveHooksWorkOnTheAccountsController) {
  Prepare();
  EXPECT_EQ(content->GetServerSerializableData(*Account()).size(), 1u);
  EXPECT_FALSE(content->HasSavedData());
  EXPECT_FALSE(content->HasNewLevels(*Account())) << "no rooms";
  // One seen room brings nothing new. The second room below is left as created, and its unset
  // LevelSeen is enough to report new levels.
  State()->Rooms = {std::make_shared<ArtgameRoomData>()};
  State()->Rooms[0]->LevelSeen = true;
  EXPECT_FALSE(content->HasNewLevels(*Account()));
  State()->Rooms.push_back(std::make_shared<ArtgameRoomData>());
  EXPECT_TRUE(content->HasNewLevels(*Account()));
  // The buffers are flushed first because HasSavedData is expected to be true once the state has
  // been written.
  Storage()->FlushBuffers();
  EXPECT_TRUE(content->HasSavedData());
  // Clearing has to reach both the stored data and the rooms held in memory, as the two checks
  // below show.
  content->ClearSavedData(*Account());
  EXPECT_FALSE(content->HasSavedData());
  EXPECT_TRUE(State()->Rooms.empty());

  // An account that never registered the content has nothing to send, not an empty element.
  FunvaleAccount other;
  EXPECT_TRUE(content->GetServerSerializableData(other).empty());
  EXPECT_FALSE(content->HasNewLevels(other));
  EXPECT_FALSE(content->GetStorage(other));
}

TEST_F(ArtgameDataTest, TheSkillExerciseCountsFinishedPictures) {
  Prepare();
  auto exercise = Platform::ScriptableObject::CreateInstance<ArtgameSkillExercise>();
  exercise->_exerciseName = "Colouring";
  // These are progress thresholds. Three finished pictures have passed 2, so the current phase
  // ends at 5.
  exercise->_levels = {2, 5};
  // The exercise isn't handed the content but finds it by itself, which works here after Prepare.
  ASSERT_EQ(exercise->GetContent(), content);
  EXPECT_EQ(exercise->GetInfo().Progress(), 0) << "no pictures";
  Storage()->Get("Cat")->IsCompleted = true;
  // Get makes the entry on first use. This picture is known but unfinished, so four entries give a
  // progress of 3.
  Storage()->Get("Dog");
  Storage()->Get("Owl")->IsCompleted = true;
  Storage()->Get("Fox")->IsCompleted = true;
  const Skills::SkillExerciseData info = exercise->GetInfo();
  EXPECT_EQ(info.Progress(), 3);
  EXPECT_EQ(info.PhaseEnd(), 5);
  EXPECT_EQ(info.Name, "Colouring");
}

TEST_F(ArtgameDataTest, ARoomNamesItsPicturesByTheirFoldersAndLoadsThemByName) {
  Prepare();
  const auto room = Platform::ScriptableObject::CreateInstance<ArtgameSelectableLevel>();
  room->_roomName = "Kitchen";
  // The picture's name is the folder that holds the template: ".../Room1/Cat/Drawing.prefab" gives
  // "Cat". The file name is the same for both and can't tell them apart.
  for (const char* name : {"Cat", "Dog"})
    room->Drawings.emplace_back(
        std::string("Assets/AssetBundle/Artgame/Room1/") + name + "/Drawing.prefab", "",
        kRoomBundle);
  EXPECT_EQ(room->RoomName(), "Kitchen");
  EXPECT_EQ(room->DrawingNames(), (std::vector<std::string>{"Cat", "Dog"}));

  const auto dog = room->LoadImage("Dog");
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog, Quarn::Engine::AssetProvider::Get(room->Drawings[1])) << "the second template";
  EXPECT_NE(dog, room->LoadImage("Cat"));
  // An unknown name gives an empty result, not some other picture. The file name is refused as
  // well, although it occurs in both paths, so only the folder counts as a name.
  EXPECT_FALSE(room->LoadImage("Owl"));
  EXPECT_FALSE(room->LoadImage("Drawing.prefab"));
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
