// The city game's two save records through the account's controllers: the stored key names
// (the mixer's flag with its Cyrillic Es), a fresh child, clearing, the server copy and the skill
// count.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "games/city/CitylifeSkillExercise.h"
#include "games/city/CitylifeStateData.h"
#include "shell/backend/data/IDataController.h"
#include "tests/games/city/CityFixture.h"

namespace Velmoor::App::Citylife::Testing {
namespace {

using CitylifeSavesTest = CityTest;

// The bytes D0 A1 are UTF-8 for U+0421, a Cyrillic capital that looks just like a Latin C. The
// escape ends where it should because the next letter, "o", is no hex digit. Retyping the name on
// a Latin keyboard gives the other key and breaks the match with saves.
const std::string kCyrillicKey = "Is\xD0\xA1oncreteMixerCompleted";
const std::string kLatinKey = "IsConcreteMixerCompleted";

TEST_F(CitylifeSavesTest, TheMixerFlagIsWrittenUnderItsCyrillicKey) {
  Prepare();
  Record(3)->IsConcreteMixerCompleted = true;
  // The flag was set only on the record in memory; flushing comes before the file text is taken.
  content->GetLevelStorage(*Account())->FlushBuffers();
  const std::string file = LevelsFile();
  EXPECT_NE(file.find("\"" + kCyrillicKey + "\":true"), std::string::npos) << file;
  // Searched without quotes, so the Latin spelling fails the test wherever it turns up in the
  // file.
  EXPECT_EQ(file.find(kLatinKey), std::string::npos) << file;
}

TEST_F(CitylifeSavesTest, AStoredRecordIsReadByItsExactKeysOnly) {
  struct Case {
    std::string key;
    bool read;
  };
  for (const Case& c : {Case{kCyrillicKey, true}, Case{kLatinKey, false}}) {
    SCOPED_TRACE(c.key);
    // The raw string is cut around the key: it ends at an open quote and resumes with the closing
    // one, so row 3 differs between the rounds only in the spelling of that key.
    Prepare(
        true, {},
        R"({"Rows":[{"LevelId":3,"Data":{")" + c.key +
            R"(":true,"CompletedOnce":true,"BlueprintIndex":2,"Blocks":[{"Name":"Roof","Style":"Red"}]}}]})");
    const auto record = Record(3);
    EXPECT_EQ(record->IsConcreteMixerCompleted, c.read);
    EXPECT_TRUE(record->CompletedOnce);
    EXPECT_EQ(record->BlueprintIndex, 2);
    ASSERT_TRUE(record->Blocks);
    EXPECT_EQ(*record->Blocks, (std::vector<BlockData>{{"Roof", "Red"}}));
    // The row has no PlacementBlocks key, and the field stays unset instead of becoming an empty
    // list.
    EXPECT_FALSE(record->PlacementBlocks);
    // Each round needs a fixture of its own. The last SetUp leaves one standing for the TearDown
    // that the framework runs after the body.
    TearDown();
    SetUp();
  }
}

TEST_F(CitylifeSavesTest, AFreshChildHasNoFilesAndClearingRemovesBothRecords) {
  Prepare();
  EXPECT_FALSE(content->HasSavedData());
  const auto fresh = Record(0);
  EXPECT_EQ(fresh->BlueprintIndex, -1);
  EXPECT_FALSE(fresh->WasUsed || fresh->Complited || fresh->CompletedOnce ||
               fresh->IsExcavatorCompleted || fresh->IsConcreteMixerCompleted);
  EXPECT_FALSE(fresh->Blocks);

  // Only the state record is changed and flushed here, so the next check can't be met by a levels
  // file.
  StateData()->IsCityTutorialShowed = true;
  content->GetStateStorage(*Account())->FlushBuffers();
  EXPECT_TRUE(content->HasSavedData()) << "the state record alone counts";
  Record(0)->WasUsed = true;
  content->GetLevelStorage(*Account())->FlushBuffers();

  content->ClearSavedData(*Account());
  EXPECT_FALSE(content->HasSavedData());
  // Both records are fetched again after clearing instead of being read through pointers taken
  // earlier.
  EXPECT_FALSE(StateData()->IsCityTutorialShowed);
  EXPECT_FALSE(Record(0)->WasUsed);
}

TEST_F(CitylifeSavesTest, TheServerCopyHasTwoEntriesTheStateFirst) {
  Prepare();
  const auto entries = content->GetServerSerializableData(*Account());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].get(), dynamic_cast<Rarerar::Data::IServerSerializableData*>(
                                  content->GetStateStorage(*Account()).get()));
  EXPECT_EQ(entries[1].get(), dynamic_cast<Rarerar::Data::IServerSerializableData*>(
                                  content->GetLevelStorage(*Account()).get()));
  // A failed dynamic_cast gives null, and two nulls would pass the comparisons above, so the
  // entries are also checked to be set.
  EXPECT_NE(entries[0], nullptr);
  EXPECT_NE(entries[1], nullptr);
}

// Rows 0, 1 and 3 count, row 2 does not: being used and dug is not completion. Row 1 counts by
// CompletedOnce although its blueprint is -1, and row 3 counts once although both flags are set,
// which gives 3.
TEST_F(CitylifeSavesTest, TheSkillCountsPlacementsCompletedNowOrBefore) {
  Prepare(true, {},
          R"({"Rows":[)"
          R"({"LevelId":0,"Data":{"Complited":true}},)"
          R"({"LevelId":1,"Data":{"CompletedOnce":true,"BlueprintIndex":-1}},)"
          R"({"LevelId":2,"Data":{"WasUsed":true,"IsExcavatorCompleted":true}},)"
          R"({"LevelId":3,"Data":{"Complited":true,"CompletedOnce":true}}]})");
  EXPECT_EQ(CitylifeSkillExercise::CountCompleted(*content->GetLevelStorage(*Account())), 3);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::Testing
