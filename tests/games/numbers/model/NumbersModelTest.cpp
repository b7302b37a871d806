// The numbers game's model: the levels of a difficulty set by asset name, the per-level record
// (its lookups and its stored names; a corrupt save is set aside and play starts fresh), the
// number voices by language, the documents' field names, and the plan's level descriptor.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersGameTypes.h"
#include "games/numbers/NumbersLearningPlanLevelDescriptor.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/testing/SetField.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"
#include "tests/games/numbers/model/NumbersStateFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

// Builds a content descriptor whose levels stand in the order of the given names. Ids and indices
// both count up from 1, so the third name gets _id 3 and _index 3; the order that the test expects
// back is therefore the order of insertion.
Platform::Ref<NumbersGameContent> ContentWith(const std::vector<std::string>& names) {
  const auto content = Platform::ScriptableObject::CreateInstance<NumbersGameContent>();
  std::vector<Platform::Ref<SelectableLevel>> levels;
  std::int32_t id = 0;
  for (const std::string& name : names) {
    const auto level = Platform::ScriptableObject::CreateInstance<FakeNumbersLevel>();
    level->SetName(name);
    level->_id = ++id;
    level->_index = id;
    levels.push_back(level);
  }
  content->AppendLevels(levels);
  return content;
}

// Reduces the levels to their names, so that a failed comparison prints readable text instead of
// references.
std::vector<std::string> Names(const std::vector<Platform::Ref<NumbersLevelBase>>& levels) {
  std::vector<std::string> names;
  for (const auto& level : levels) names.push_back(level->Name());
  return names;
}

TEST(NumbersContent, ASetKeepsTheLevelsOfItsSuffixInContentOrder) {
  const auto content = ContentWith({"a_level", "a2_level", "ab_level", "b12_level", "x2_level"});
  struct Case {
    std::string suffix;
    std::vector<std::string> kept;
  };
  // The match is made on the end of the name: "2_level" keeps "b12_level" as well as "a2_level"
  // and "x2_level", while the longer "12_level" narrows that to "b12_level". A suffix that no
  // level has gives an empty list and no error.
  for (const Case& c :
       {Case{"", {"a_level", "ab_level"}}, Case{"2_level", {"a2_level", "b12_level", "x2_level"}},
        Case{"12_level", {"b12_level"}}, Case{"3_level", {}}})
    EXPECT_EQ(Names(content->GetLevelsWithSuffix(c.suffix)), c.kept) << '"' << c.suffix << '"';
}

// Follows one record from empty through marked progress to completion. The steps build on each
// other: the size expected near the end counts the entries that the earlier lookups created.
TEST(NumbersLevelRecord, LookupsCreateTheMissingRecordAndCountOnlyCompletedOnes) {
  NumbersLevelData data;
  // Without a completed sticker the highest id is -1, which keeps "none" apart from a completed
  // sticker 0.
  EXPECT_EQ(data.MaxCompletedStickerId(), -1);
  EXPECT_EQ(data.CompletedCount(), 0);
  EXPECT_FALSE(data.HasMarkedControlPointOrCompleted());

  // Looking up an unknown id adds an entry for it, so this read already changes the list: its size
  // goes from 0 to 1. The new entry carries the requested id and -1 as its start number.
  const NumbersLevelStickerData& fresh = data.Item(4);
  EXPECT_EQ(fresh.StickerId, 4);
  EXPECT_FALSE(fresh.Completed);
  EXPECT_EQ(fresh.StartNumber, -1);
  EXPECT_TRUE(fresh.NotImportedFromOldVersion);
  EXPECT_EQ(data.StickerDataList.size(), 1u);
  EXPECT_EQ(data.MaxCompletedStickerId(), -1) << "only marked progress: puzzle 0 again";

  // Both calls work on ids the list doesn't hold yet and so create their entries. The list now has
  // the ids 4, 2 and 3, and none of them has its Completed flag set by this test.
  data.UpdateStickerControlPointList(2, {0, 1});
  data.Item(3).CompletedCount = 2;
  EXPECT_TRUE(data.HasMarkedControlPointOrCompleted());
  EXPECT_EQ(data.GetCompletedOrStartedStickerPartsCount(), 3);
  // Id 3 is found again and id 1 is new, which makes four entries: 4, 2, 3 and 1. The larger id is
  // completed first, so the expected maximum of 3 can't come from the last call, and entry 4 shows
  // that a higher id without completion is passed over.
  data.SetStickerCompleted(3);
  data.SetStickerCompleted(1);
  EXPECT_EQ(data.CompletedCount(), 2);
  EXPECT_EQ(data.MaxCompletedStickerId(), 3);
  EXPECT_EQ(data.StickerDataList.size(), 4u) << "found again, not added";
  data.ResetStickerDataList();
  EXPECT_TRUE(data.StickerDataList.empty());
}

TEST(NumbersSounds, TheVoicesFallBackToEnglishThenToNone) {
  NumbersContentBundleConfig config;
  config.NumberSounds.resize(2);
  // English stands second on purpose of the check: "French" has to reach it by its language, since
  // taking the first entry would give German.
  config.NumberSounds[0].Language = "German";
  config.NumberSounds[1].Language = "English";
  // The lookup returns the address of an element inside the config's own list, so such a pointer
  // is good only until that list changes.
  EXPECT_EQ(config.GetLocalizedSounds("German"), &config.NumberSounds[0]);
  EXPECT_EQ(config.GetLocalizedSounds("French"), &config.NumberSounds[1]);
  EXPECT_EQ(config.GetLocalizedSounds("german"), &config.NumberSounds[1]) << "exact comparison";
  // With English gone the German entry is still there, yet "French" gets null. A caller has to
  // expect null even when the list isn't empty.
  config.NumberSounds.pop_back();
  EXPECT_EQ(config.GetLocalizedSounds("French"), nullptr);
}

// The documents the content generator writes, read with the module's registered names.
class NumbersDocumentsTest : public App::Testing::ShellAppTest {};

// Loads three documents from disk and checks both the fields they name and some they leave out.
// Field names are matched as text, so spellings such as AutoExitTimout and MaxContourSegmentLenght
// are part of the stored format; renaming one means changing the documents too.
TEST_F(NumbersDocumentsTest, TheConfigurationsAndLevelsReadTheirFieldNames) {
  // The documents name their classes by registered type name, so the registration has to come
  // before the first load.
  RegisterNumbersGameTypes(Base::Reflection::Registry::Global());
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "numbers-documents";
  std::filesystem::create_directories(root / "Levels");
  // The stream is a temporary that closes at the end of the statement, so the text is fully on
  // disk before anything loads it. ShowHandTip is left out here so that its default can be checked
  // below.
  std::ofstream(root / "Levels" / "a_level.asset.json") << R"({
    "type": "Velmoor.App.Numbers.NumbersLevel", "fields": {
      "_id": 3, "_index": 2, "ShowHelpHandTimeout": 4, "AutoExitTimout": 1.5,
      "BackgroundReference": {"_path": "Assets/AssetBundle/Numbers/L3/Background.prefab",
                              "_bundleName": "numbers-level-3-content"},
      "LevelSettings": {"DrawingColor": {"r": 1, "g": 0, "b": 0, "a": 1}},
      "Objects": [{"ID": 7, "Caption": "One", "AnalyticName": "one"}],
      "StartingNumber": 5, "StartingNumberIncrement": 2, "ShowLines": false}})";
  // Controller is stored as a plain number: 1 has to come back as NumbersSelectNumberController,
  // so reordering that enum would change what stored levels mean.
  std::ofstream(root / "Levels" / "pick_level.asset.json") << R"({
    "type": "Velmoor.App.Numbers.NumbersCustomLevel", "fields": {"_id": 4, "Controller": 1}})";
  std::ofstream(root / "Selection.asset.json") << R"({
    "type": "Velmoor.App.Numbers.NumbersLevelSelectionConfig", "fields": {"DifficultySetSettings": [
      {"DifficultySuffix": "2_level", "ShowHandTipForSelectNumber": false,
       "GameConfig": {"ControlMiddlePointCount": 10, "AccuracyFillPercentage": 0.5,
                      "ActiveAreaSize": {"x": 1, "y": 2}}}]}})";
  // Load paths are relative to this root and drop the ending: "Levels/a_level" finds
  // Levels/a_level.asset.json.
  Platform::Resources::AddRoot(root);

  const auto level = Platform::Resources::Load<NumbersLevel>("Levels/a_level");
  ASSERT_TRUE(level);
  // The document has no name field; the name comes from the file, and that is the name the
  // difficulty suffixes are matched against.
  EXPECT_EQ(level->Name(), "a_level");
  EXPECT_EQ(level->ID(), 3);
  // The whole number 4 in the document is read into a float field. The fractions 1.5 and 0.5 have
  // exact binary forms, so plain equality works for them.
  EXPECT_EQ(level->ShowHelpHandTimeout, 4.0f);
  EXPECT_EQ(level->AutoExitTimout, 1.5f);
  EXPECT_EQ(level->BackgroundReference.BundleName(), "numbers-level-3-content");
  EXPECT_EQ(level->LevelSettings.DrawingColor.g, 0.0f);
  ASSERT_EQ(level->Objects.size(), 1u);
  EXPECT_EQ(level->Objects[0].ID, 7);
  EXPECT_EQ(level->Objects[0].AnalyticName, "one");
  EXPECT_EQ(level->StartingNumber, 5);
  EXPECT_EQ(level->StartingNumberIncrement, 2);
  EXPECT_FALSE(level->ShowLines);
  EXPECT_TRUE(level->ShowHandTip) << "the default";

  const auto custom = Platform::Resources::Load<NumbersCustomLevel>("Levels/pick_level");
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->Controller, CustomController::NumbersSelectNumberController);
  EXPECT_EQ(custom->ShowHelpHandTimeout, 12.0f) << "the default";

  const auto selection = Platform::Resources::Load<NumbersLevelSelectionConfig>("Selection");
  ASSERT_TRUE(selection);
  ASSERT_EQ(selection->DifficultySetSettings.size(), 1u);
  const DifficultySetSetting& set = selection->DifficultySetSettings[0];
  EXPECT_EQ(set.DifficultySuffix, "2_level");
  EXPECT_FALSE(set.ShowHandTipForSelectNumber);
  EXPECT_EQ(set.GameConfig.ControlMiddlePointCount, 10);
  EXPECT_EQ(set.GameConfig.AccuracyFillPercentage, 0.5f);
  EXPECT_EQ(set.GameConfig.ActiveAreaSize.y, 2.0f);
  EXPECT_EQ(set.GameConfig.MaxContourSegmentLenght, 0.005f) << "the default";
  std::filesystem::remove_all(root);
}

// Runs the level record against a real save file. Registration is left out of SetUp, so a test can
// first put a file of its own in place.
class NumbersSaveTest : public App::Testing::ShellAppTest {
 protected:
  using Records = Rarerar::Data::LevelDataController<NumbersLevelData>;

  void SetUp() override {
    ShellAppTest::SetUp();
    // Empties the permanent layer first, so that the storage service and the account added below
    // are the ones this test works with.
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    account = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    // An output stream doesn't create missing folders, and one test writes the save file directly.
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
    content = Platform::ScriptableObject::CreateInstance<NumbersGameContent>();
    // The file name has to be set before SaveFilePath is asked for, because the path ends in it.
    Platform::Testing::SetField(*content, "_saveFileName",
                                Base::Any::From(std::string("numbers.json")));
    file = content->SaveFilePath();
  }
  // Registers the content with the account and then fetches the controller that the registration
  // provides. The cast gives null if the controller is of another record type, which is why the
  // tests assert on the result.
  std::shared_ptr<Records> Register() {
    content->RegisterContentData(*account);
    return std::dynamic_pointer_cast<Records>(content->GetContentLevelData(*account));
  }
  // Reads the whole file, whitespace included. A file that can't be opened gives an empty string,
  // so comparing with non-empty text also proves that the file exists.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::shared_ptr<FunvaleAccount> account;
  Platform::Ref<NumbersGameContent> content;
  std::filesystem::path file;
};

TEST_F(NumbersSaveTest, TheLevelRecordIsStoredUnderItsOwnNames) {
  const auto records = Register();
  ASSERT_TRUE(records);
  EXPECT_EQ(file.filename(), "numbers.json");
  // Get hands out the shared record, so the changes made through it below are what FlushBuffers
  // writes.
  const auto record = records->Get(1);
  record->Complited = true;
  record->LevelStartCount = 2;
  record->SetStickerCompleted(7);
  record->UpdateStickerControlPointList(8, {1, 2});
  record->Item(8).CompletedCount = 1;
  record->Item(8).StartNumber = 3;
  records->FlushBuffers();

  const std::string text = Read(file);
  // The quotes belong to the searched text: without them "Completed" would also be found inside
  // "CompletedCount". LevelSeen isn't set by this test and still has to appear, so a field is
  // written even when untouched.
  for (const char* name :
       {"\"Complited\"", "\"LevelStartCount\"", "\"LevelSeen\"", "\"StickerDataList\"",
        "\"StickerId\"", "\"Completed\"", "\"MarkedControlPoints\"", "\"CompletedCount\"",
        "\"StartNumber\"", "\"NotImportedFromOldVersion\""})
    EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;

  // Reads the file back into the cache, so the checks below see stored values and not the record
  // filled in above.
  records->LoadDataToCache();
  const auto again = records->Get(1);
  EXPECT_TRUE(again->Complited);
  EXPECT_EQ(again->LevelStartCount, 2u);
  // The size is checked before the lookups, because Item would add a missing entry and hide its
  // loss.
  ASSERT_EQ(again->StickerDataList.size(), 2u);
  EXPECT_TRUE(again->Item(7).Completed);
  EXPECT_TRUE(again->Item(7).NotImportedFromOldVersion);
  EXPECT_EQ(again->Item(8).MarkedControlPoints, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(again->Item(8).CompletedCount, 1);
  EXPECT_EQ(again->Item(8).StartNumber, 3);
  EXPECT_TRUE(records->Get(2)->StickerDataList.empty()) << "a fresh record has no sticker";
}

TEST_F(NumbersSaveTest, ACorruptSaveIsSetAsideAndTheGameStartsFresh) {
  // The text breaks off inside the first sticker entry of level 1, so it names a level and a list
  // but isn't complete JSON.
  const std::string broken = R"({"Rows": [{"LevelId": 1, "Data": {"StickerDataList": [{)";
  // Written before Register, so the broken file is already there when the records are first read.
  std::ofstream(file) << broken;
  const auto records = Register();
  ASSERT_TRUE(records);
  EXPECT_FALSE(records->Get(1)->Complited);
  EXPECT_TRUE(records->Get(1)->StickerDataList.empty());
  // The copy keeps its full name with ".corrupt" added, as "numbers.json.corrupt", and its content
  // byte for byte.
  EXPECT_EQ(Read(file.string() + ".corrupt"), broken) << "nothing stored is lost";
  // A later save has to go to the normal file and leave the copy alone; reloading then gives the
  // start count of 1 that was just written.
  records->Get(1)->LevelStartCount = 1;
  records->FlushBuffers();
  EXPECT_EQ(Read(file.string() + ".corrupt"), broken);
  records->LoadDataToCache();
  EXPECT_EQ(records->Get(1)->LevelStartCount, 1u);
}

// ---- the plan's level ---------------------------------------------------------------------

class NumbersPlanLevelTest : public NumbersStateTest {
 protected:
  // Level 1 in each set: "a_level" in the default one, "a2_level" in the "2_level" one.
  void SetUp() override {
    // The base has to run first: Prepare starts services on top of the UI objects and the language
    // that it sets up.
    NumbersStateTest::SetUp();
    Prepare({{1, "a_level", 0}, {2, "b_level", 1}, {1, "a2_level", 2}});
  }
  // Sets nothing but the id; which level it stands for is settled when the descriptor looks it up.
  static Platform::Ref<NumbersLearningPlanLevelDescriptor> Make(std::int32_t id) {
    auto descriptor =
        Platform::ScriptableObject::CreateInstance<NumbersLearningPlanLevelDescriptor>();
    descriptor->_id = id;
    return descriptor;
  }
};

TEST_F(NumbersPlanLevelTest, TheNameAndIconAreTheNumbersOnes) {
  const auto descriptor = Make(12);
  EXPECT_EQ(descriptor->Name(), "Numbers 12");
  EXPECT_EQ(descriptor->Icon(), Skills::Skill::Math);
}

TEST_F(NumbersPlanLevelTest, TheLevelIsFoundByIdInTheSetForTheChildsAge) {
  struct Case {
    std::optional<float> age;
    std::string found;
  };
  // The sets start at ages 0 and 5, so 3 falls in the first and 6 in the second, where id 1 means
  // "a2_level". An unknown age is treated like the first set.
  for (const Case& c :
       {Case{std::nullopt, "a_level"}, Case{3.0f, "a_level"}, Case{6.0f, "a2_level"}}) {
    Account()->ChildAgeSetted().SetValue(c.age);
    // A new descriptor for each age, so a level found for the previous age can't be carried over.
    const auto descriptor = Make(1);
    EXPECT_TRUE(descriptor->LoadBundlesForLevel()) << c.found;
    ASSERT_TRUE(descriptor->FoundLevel()) << c.found;
    EXPECT_EQ(descriptor->FoundLevel()->Name(), c.found);
  }
}

// At age 6 the set holds only id 1. Id 2 exists, but in the other set, and id 9 is in neither, so
// both have to fail alike.
TEST_F(NumbersPlanLevelTest, AMissingLevelNeverBecomesReady) {
  Account()->ChildAgeSetted().SetValue(6.0f);
  for (const std::int32_t id : {2, 9}) {
    const auto descriptor = Make(id);
    // Asks repeatedly with a frame in between, since loading is polled: a late change to true
    // would show up here.
    for (int call = 0; call < 3; ++call) {
      EXPECT_FALSE(descriptor->LoadBundlesForLevel()) << id;
      Step();
    }
    EXPECT_FALSE(descriptor->FoundLevel());
  }
}

TEST_F(NumbersPlanLevelTest, StartingRunsTheFoundLevelInAPlanSubState) {
  const auto descriptor = Make(2);
  // The level has to be found and loaded before StartLevel, which runs the level this call settled
  // on.
  ASSERT_TRUE(descriptor->LoadBundlesForLevel());
  const auto started = descriptor->StartLevel([] {}, nullptr);
  const auto state = std::dynamic_pointer_cast<NumbersGameState>(started);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->IsLearningPlanSubState());
  ASSERT_TRUE(state->CurrentLevel());
  EXPECT_EQ(state->CurrentLevel()->ID(), 2);
  // Starting through the plan counts in the same per-level record as any other start.
  EXPECT_EQ(Record(2)->LevelStartCount, 1u);
}

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
