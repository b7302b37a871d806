// The chemistry game's saves through the account's controllers and the state: the stored
// names, what entering, centring and leaving an element write, the next flag, corrupt files kept
// aside, the server copy, the skill count, the localized names and the end of a visit at stop.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/storage/localization/Localizator.h"
#include "games/chemistry/ChemistrySkillExercise.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/games/chemistry/ChemistryFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using ChemistrySavesTest = ChemistryTest;

// Follows the chemistry saves from the game's actions to the text in its two files. A test lays
// down starting files with Prepare, opens the game with Start, acts through the state or the root
// screen, and then reads the files or the stored records back. Has looks for one piece of text,
// for checks where the file holds other records too. Tests that loop over cases call TearDown and
// SetUp themselves, so that one case's files and game do not reach the next.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(ChemistrySavesTest, EnteringCentringAndLeavingAnElementAreWrittenAtOnce) {
  Prepare(Saved({Copper}, false, -1));
  Start();
  // Centring an element in the table moves the id to 79 but leaves StartFromLaboratory false;
  // entering copper then turns it true with id 29, and the back button resets the pair to false
  // and -1. No time is stepped between an action and its check, so a delayed write would fail
  // here.
  state->OnSelectElementInTable(Gold);
  EXPECT_EQ(StateFile(), R"({"StartFromLaboratory":false,"LaboratoryElementId":79})");
  Root()->CommandShowLaboratory(Copper);
  EXPECT_EQ(StateFile(), R"({"StartFromLaboratory":true,"LaboratoryElementId":29})");
  ClickBack();
  EXPECT_EQ(StateFile(), R"({"StartFromLaboratory":false,"LaboratoryElementId":-1})");

  state->SetIsNextButtonShowed(*Level(Bromine), true);
  EXPECT_TRUE(state->IsNextButtonShowed(*Level(Bromine)));
  EXPECT_FALSE(state->IsNextButtonShowed(*Level(Gold))) << "a fresh record";
  // The key "Complited" is matched letter for letter as it is stored, so respelling it in the
  // storage class breaks this check. Bromine had no record before, which is why its other fields
  // hold their defaults.
  EXPECT_TRUE(Has(LevelsFile(), R"({"LevelId":35,"Data":{"Complited":false,"LevelStartCount":0,)"
                                R"("LevelSeen":false,"IsNextShowed":true}})"))
      << LevelsFile();
}

TEST_F(ChemistrySavesTest, ACorruptSaveIsKeptAsideAndTheGameStartsFresh) {
  struct Case {
    const char* file;
    ChemistryFiles files;
  };
  // Cut off inside an object, so it cannot be parsed as JSON.
  const std::string garbage = "{\"Rows\": [{\"LevelId\": 29, ";
  // Each case damages one file and leaves the other absent. The single log entry expected below
  // therefore also shows that an absent file is not reported as an error.
  for (const Case& c : {Case{"chemistry.json", {garbage, std::nullopt}},
                        Case{"chemistry-levels.json", {std::nullopt, garbage}}}) {
    SCOPED_TRACE(c.file);
    Prepare(c.files);
    Start();
    EXPECT_EQ(CountLog("Error create from file"), 1);
    EXPECT_TRUE(MiniGame()) << "as a first start: copper's experiment";
    const auto aside = DataFolder() / (std::string(c.file) + ".corrupt");
    ASSERT_TRUE(std::filesystem::exists(aside));
    // An equal size shows that the damaged text was set aside whole, not emptied or overwritten by
    // the fresh save.
    EXPECT_EQ(std::filesystem::file_size(aside), garbage.size());
    TearDown();
    SetUp();
  }
}

TEST_F(ChemistrySavesTest, TheServerCopyHasTwoEntriesTheGameRecordFirst) {
  Prepare();
  const auto entries = content->GetServerSerializableData(*Account());
  // Stops the test here on a wrong size, because the next checks index both entries.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<ChemistryStateStorage>(entries[0]),
            content->GetStateStorage(*Account()));
  EXPECT_EQ(std::dynamic_pointer_cast<ChemistryLevelStorage>(entries[1]),
            content->GetLevelStorage(*Account()));
  EXPECT_FALSE(content->HasSavedData());
  StateData()->LaboratoryElementId = 35;
  // The field was changed in memory; the flush comes before the check that saved data exists.
  content->GetStateStorage(*Account())->FlushBuffers();
  EXPECT_TRUE(content->HasSavedData()) << "the game record alone counts";
  content->ClearSavedData(*Account());
  EXPECT_FALSE(content->HasSavedData());
  // A cleared record reads 0, while leaving an element writes -1, so the two states differ in the
  // stored id.
  EXPECT_EQ(StateData()->LaboratoryElementId, 0);
}

TEST_F(ChemistrySavesTest, TheSkillCountsTheCompletedElements) {
  Prepare(Saved({Copper, Gold}, false, -1));
  // Makes a third record beside copper's and gold's, so counting records instead of completed ones
  // would give 3.
  Record(Bromine)->IsNextShowed = true;  // a record that is not completed
  const auto exercise = Platform::ScriptableObject::CreateInstance<ChemistrySkillExercise>();
  EXPECT_EQ(exercise->CompletedLevels(), 2);
}

TEST_F(ChemistrySavesTest, NamesComeInTheLanguageElseEnglishElseNone) {
  struct Case {
    const char* language;
    std::int32_t element;
    const char* name;
  };
  Prepare();
  Start(true);
  // Copper has a German name but falls back to English for French; bromine falls back even for
  // German.
  for (const Case& c : {Case{"German", Copper, "Kupfer"}, Case{"French", Copper, "Copper"},
                        Case{"German", Bromine, "Bromine"}, Case{"English", Gold, ""}}) {
    Quarn::Engine::Localization::Localizator::SetCurrentLanguage(
        Quarn::Engine::Localization::Localizator::GetLanguage(c.language));
    EXPECT_EQ(state->Controller()->GetTableName(c.element), c.name)
        << c.language << " " << c.element;
  }
  // Gold's bundle is not on the device: its experiment cannot be made, the table stays.
  TakeJournal();
  // The journal was emptied just before, so the lone "Table Show" below comes from this click and
  // not from the start.
  Root()->CommandTableNotCompletedItemClicked(Level(Gold));
  EXPECT_FALSE(MiniGame());
  EXPECT_EQ(CountLog("Element 79 has no experiment"), 1);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Table Show"}));
}

TEST_F(ChemistrySavesTest, StoppingInsideAnElementEndsItsVisit) {
  Prepare(Saved({Copper, Bromine}, true, Bromine));
  Start();
  Wait(6.0f);
  Stop();
  EXPECT_EQ(PlaytimeEvents(), 1);
  EXPECT_EQ(state->TimedLevelId(), -1);
  // Stopping ends the timed visit but keeps the flag, unlike the back button, which sets it to
  // false.
  EXPECT_TRUE(StateData()->StartFromLaboratory) << "reopened there next time";
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
