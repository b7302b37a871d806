// The band game's configuration queries (player levels across locations, ranges, melodies by
// location), the save record (its stored names, the solved melodies, the lazy unsolved list) and
// the save read back, with a corrupt file set aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/band/flow/RockbandController.h"
#include "tests/games/band/BandFixture.h"

namespace Velmoor::App::Rockband::Testing {
namespace {

using nlohmann::json;

// Checks the configuration's lookups on small hand-made configurations, then the save record in
// memory, and last the record's way through storage to a file and back. Player levels count from 1
// and run on from one location to the next. The record is keyed by a level's asset name, so names
// such as Garage1 tie configuration and save together. A change to the record reaches the file
// when the storage is flushed, so the file is read only after that.
class RockbandConfigTest : public BandTest {
 protected:
  void SetUp() override {
    BandTest::SetUp();
    config = MakeConfig({Location("Garage", 3), Location("Club", 4)});
  }
  Platform::Ref<RockBandConfig> config;
};

TEST_F(RockbandConfigTest, PlayerLevelsRunAcrossLocationsAndStopAtTheLastLevel) {
  struct Case {
    std::int32_t playerLevel;
    std::string scene;
    std::string level;
  };
  // Garage holds the levels 1 to 3 and Club 4 to 7, so 3 and 4 are the two sides of a border. 12
  // lies past the end and gets the last level, Club4.
  for (const Case& c : std::vector<Case>{{1, "Garage", "Garage1"},
                                         {3, "Garage", "Garage3"},
                                         {4, "Club", "Club1"},
                                         {7, "Club", "Club4"},
                                         {12, "Club", "Club4"}}) {
    std::string scene;
    const auto level = config->GetLevelAndSceneForPlayerLevel(c.playerLevel, scene);
    ASSERT_TRUE(level) << c.playerLevel;
    EXPECT_EQ(scene, c.scene) << c.playerLevel;
    EXPECT_EQ(level->Name(), c.level) << c.playerLevel;
  }
  EXPECT_EQ(config->GetSceneNameForPlayerLevel(3), "Garage");
  EXPECT_EQ(config->GetSceneNameForPlayerLevel(4), "Club");
  // Unlike the level lookup above, the name lookup does not fall back to the last location: above
  // the range, and also at 0, it has no answer.
  EXPECT_EQ(config->GetSceneNameForPlayerLevel(12), std::nullopt);
  EXPECT_EQ(config->GetSceneNameForPlayerLevel(0), std::nullopt);
}

TEST_F(RockbandConfigTest, LocationsAnswerTheirRangeLevelsAndMelodiesAndAnUnknownOneNothing) {
  std::int32_t min = 0;
  std::int32_t max = 0;
  config->GetSceneMinMaxLevels("Club", min, max);
  EXPECT_EQ(min, 4);
  EXPECT_EQ(max, 7);
  // min and max still hold 4 and 7 from the call before, so the -1 in both shows that an unknown
  // location overwrites them.
  config->GetSceneMinMaxLevels("Moon", min, max);
  EXPECT_EQ(min, -1);
  EXPECT_EQ(max, -1);
  EXPECT_EQ(config->GetLevelsForScene("Moon"), nullptr);
  ASSERT_NE(config->GetLevelsForScene("Club"), nullptr);
  EXPECT_EQ(config->GetLevelsForScene("Club")->size(), 4u);

  // One pair for each melody, in level order: three levels of two melodies make six. Index 3 is
  // therefore the second melody of Garage2.
  const auto pairs = config->GetSequencesForScene("Garage");
  ASSERT_EQ(pairs.size(), 6u);
  EXPECT_EQ(pairs[0].second->Name(), "Garage1");
  EXPECT_EQ(pairs[1].second->Name(), "Garage1");
  EXPECT_EQ(pairs[2].second->Name(), "Garage2");
  EXPECT_EQ(pairs[3].first, pairs[2].second->Sequences()[1]);
  EXPECT_TRUE(config->GetSequencesForScene("Moon").empty());

  // A level is found by its asset name, also through another object of that name.
  const auto twin = Platform::ScriptableObject::CreateInstance<RockBandLevel>();
  twin->SetName("Club2");
  EXPECT_EQ(config->GetSceneNameForLevel(twin), "Club");
  // This index starts at 0, unlike the player level: Club2 follows the three Garage levels and
  // Club1, which gives 4, while its player level is 5.
  EXPECT_EQ(config->GetGlobalLevelIndex(twin), 4);
  twin->SetName("Nowhere");
  EXPECT_EQ(config->GetSceneNameForLevel(twin), std::nullopt);
}

TEST_F(BandTest, AMelodyStepNamesItsMusicianSlotAndNothingOutsideTheLevel) {
  const auto config = MakeConfig({{"Garage", {{{{0, 2, 5}}, 1}}}});
  const auto level = config->SceneSettings()[0].Levels()[0];
  // With three musicians the melody's slots 0 and 2 exist and slot 5 does not. The index passed
  // below is the step's place in the melody, not the slot, so step 1 leads to musician 2.
  level->_musicians.resize(3);
  const auto melody = level->Sequences()[0];
  EXPECT_EQ(melody->GetMusicianInfo(*level, 0), &level->Musicians()[0]);
  EXPECT_EQ(melody->GetMusicianInfo(*level, 1), &level->Musicians()[2]);
  EXPECT_EQ(melody->GetMusicianInfo(*level, 2), nullptr) << "slot 5 of three";
  EXPECT_EQ(melody->GetMusicianInfo(*level, 3), nullptr) << "past the last step";
  EXPECT_FALSE(melody->GetSoundSample(0)) << "a step without a sample";
}

TEST_F(BandTest, SolvedMelodiesAreKeptOnceAndALookupNeverChangesTheSave) {
  RockbandStateData data;
  // An unknown level gets a record that can be asked but is not added to the save, so callers need
  // no null check and a mere lookup leaves no empty entry behind.
  const auto missing = data.GetLevelData("Garage1");
  EXPECT_TRUE(data.LevelDatas.empty());
  EXPECT_FALSE(missing->IsGuessedMelody(0));

  const auto garage = data.GetOrAddLevelData("Garage1");
  // Solving the same melody twice keeps one entry, and the list stays in the order of solving, 1
  // before 0, without being sorted.
  garage->SetGuessed(1);
  garage->SetGuessed(1);
  garage->SetGuessed(0);
  EXPECT_EQ(garage->GuessedMelodies, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(data.GetOrAddLevelData("Garage1"), garage);
  EXPECT_EQ(data.LevelDatas.size(), 1u);
}

TEST_F(BandTest, TheUnsolvedMelodiesAreReadWhenWalked) {
  const auto config = MakeConfig({{"Garage", {{{{0}, {1}, {0, 1}}, 3}}}});
  const auto level = config->SceneSettings()[0].Levels()[0];
  RockbandStateData data;
  // The list is taken before anything is solved, and melody 1 is marked afterwards. The walk still
  // skips it, because what is solved is looked up during the walk and not when the list is made.
  const auto unsolved = data.GetUnsolved(level);
  data.GetOrAddLevelData("Garage1")->SetGuessed(1);
  std::vector<Platform::Ref<Sequence>> walked;
  for (const Platform::Ref<Sequence>& melody : unsolved) walked.push_back(melody);
  EXPECT_EQ(walked, (std::vector<Platform::Ref<Sequence>>{level->Sequences()[0],
                                                          level->Sequences()[2]}));
  // The same list is used again without asking for a new one. With all three melodies solved it
  // has become empty.
  data.GetOrAddLevelData("Garage1")->SetGuessed(0);
  data.GetOrAddLevelData("Garage1")->SetGuessed(2);
  EXPECT_EQ(unsolved.begin(), unsolved.end()) << "every melody solved";
}

TEST_F(BandTest, TheSaveKeepsItsStoredNamesAndReadsBack) {
  auto storage = MakeStorage();
  const auto data = storage->Data();
  EXPECT_EQ(data->Level, 0) << "a brand-new record";
  data->Level = 2;
  data->IsRememberMusicianTipped = true;
  data->GetOrAddLevelData("Garage1")->SetGuessed(0);
  // Writes the buffered record out, so that the file parsed next holds the changes made above.
  storage->FlushBuffers();

  const json file = json::parse(Read(SaveFile()));
  EXPECT_EQ(file.at("Level"), 2);
  EXPECT_EQ(file.at("Experience"), 0);
  EXPECT_EQ(file.at("IsRememberMusicianTipped"), true);
  EXPECT_EQ(file.at("LevelDatas").at(0).at("LevelName"), "Garage1");
  EXPECT_EQ(file.at("LevelDatas").at(0).at("GuessedMelodies"), json::array({0}));

  // Reads the file back into the storage. The record is then fetched anew through Data, so the
  // checks do not rest on the pointer taken before.
  storage->LoadDataToCache();
  EXPECT_EQ(storage->Data()->Level, 2);
  EXPECT_TRUE(storage->Data()->GetLevelData("Garage1")->IsGuessedMelody(0));
}

TEST_F(BandTest, ACorruptSaveIsSetAsideAndTheGameStartsAtLevelOne) {
  const auto config = MakeConfig({Location("Garage", 2)});
  // The text breaks off inside a key, so it cannot be parsed. The level 3 that can still be read
  // in it is not rescued: the player starts at 1.
  auto storage = MakeStorage("{\"Level\": 3, \"Experi");
  const auto game = MakeGame(config, storage);
  game->ApplyGameState(game->Data());
  EXPECT_EQ(game->Controller()->PlayerLevel(), 1);
  EXPECT_EQ(game->Controller()->PlayerExperience(), 0);
  EXPECT_TRUE(std::filesystem::exists(SaveFile().string() + ".corrupt"));
  // The set-aside copy keeps the broken text character for character.
  EXPECT_EQ(Read(SaveFile().string() + ".corrupt"), "{\"Level\": 3, \"Experi");
}

}  // namespace
}  // namespace Velmoor::App::Rockband::Testing
