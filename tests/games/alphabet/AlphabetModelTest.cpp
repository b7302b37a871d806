// The alphabet game's data: the weighted mini-game choice, the common configuration's language
// fallback, the letter timings check, letter documents as the content generator writes them, and
// the saved letter record under its stored names (a corrupt save is set aside and play starts
// fresh).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "games/alphabet/WeightItem.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/testing/SetField.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Alphabet {
namespace {

using Start = AlphabetLevelStartMinigame;
using Object = AlphabetLevelObjectMinigame;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class AlphabetModelTest : public App::Testing::ShellAppTest {};

// Pins the choice at its edges: the weights are summed in list order and the first item whose
// running sum reaches the draw wins. A draw equal to a sum therefore belongs to the earlier item,
// and a leading item of weight 0 can win only at a draw of exactly 0.
TEST_F(AlphabetModelTest, TheWeightedChoiceWalksTheListInOrder) {
  const std::vector<AlphabetStartGame> none;
  // A null list and an empty one both give back the fallback passed in. The two calls use
  // different fallbacks, so a fixed answer could not pass both.
  EXPECT_EQ(AlphabetStartGame::GetRandomStartMinigame(nullptr, Start::Crane), Start::Crane);
  EXPECT_EQ(AlphabetStartGame::GetRandomStartMinigame(none, Start::DrawLetter), Start::DrawLetter);

  struct Case {
    const char* what;
    std::vector<AlphabetStartGame> weights;
    float r;  // the scripted draw in [0, total]
    Start expected;
  };
  // In the last row the running sums are 1, 2 and 2. A draw of 2.0 is past the first and reaches
  // the second, so the trailing item of weight 0 is never chosen.
  const std::vector<Case> cases = {
      {"one item, drawn at 0", {{Start::DrawLetter, 5}}, 0.0f, Start::DrawLetter},
      {"one item, drawn at the top", {{Start::DrawLetter, 5}}, 5.0f, Start::DrawLetter},
      {"all 0: the first", {{Start::DrawLetter, 0}, {Start::Crane, 0}}, 0.0f, Start::DrawLetter},
      {"(0, 1) at 0: the first",
       {{Start::DrawLetter, 0}, {Start::Crane, 1}},
       0.0f,
       Start::DrawLetter},
      {"(0, 1) above 0: the second",
       {{Start::DrawLetter, 0}, {Start::Crane, 1}},
       0.01f,
       Start::Crane},
      {"(1, 1) at the boundary: the first",
       {{Start::DrawLetter, 1}, {Start::Crane, 1}},
       1.0f,
       Start::DrawLetter},
      {"(1, 1) past it: the second",
       {{Start::DrawLetter, 1}, {Start::Crane, 1}},
       1.5f,
       Start::Crane},
      {"(1, 1, 0) at the top: the second, at its boundary",
       {{Start::DrawLetter, 1}, {Start::Crane, 1}, {Start::Unknown, 0}},
       2.0f,
       Start::Crane},
  };
  for (const Case& c : cases) {
    // Scripts the draw for this case, which makes the boundary values exact instead of a matter of
    // luck.
    Platform::Random::Script({c.r});
    EXPECT_EQ(AlphabetStartGame::GetRandomStartMinigame(c.weights, Start::Unknown), c.expected)
        << c.what;
  }
  // Ends the scripted draws, so the part below runs on the seeded generator.
  Platform::Random::ClearScript();

  // A single item wins whatever is drawn; (1, 1) gives each about half of the time.
  const std::vector<AlphabetObjectGame> single = {{Object::GuessSyllable, 0.2f}};
  const std::vector<AlphabetObjectGame> even = {{Object::GuessFirstLetter, 1},
                                                {Object::GuessSyllable, 1}};
  // The fixed seed makes the draws repeat from run to run. Of 1000 even draws about 500 are
  // expected with a standard deviation near 16, so the limits of 400 and 600 leave ample room.
  Platform::Random::InitState(7);
  int syllables = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(AlphabetObjectGame::GetRandomStartMinigame(single, Object::Unknown),
              Object::GuessSyllable);
    if (AlphabetObjectGame::GetRandomStartMinigame(even, Object::Unknown) == Object::GuessSyllable)
      ++syllables;
  }
  EXPECT_GT(syllables, 400);
  EXPECT_LT(syllables, 600);
}

// The lookup takes the requested language first, then English, then nothing. With two German
// entries the earlier one wins, so German gives ABC and not D.
TEST_F(AlphabetModelTest, TheLocalizedConfigFallsBackToEnglishThenToNone) {
  auto config = Platform::ScriptableObject::CreateInstance<AlphabetCommonBundleConfig>();
  config->LocalizedConfigs = {{"German", "ABC", {}}, {"English", "XYZ", {}}, {"German", "D", {}}};
  struct Case {
    const char* language;
    const char* letterSet;  // nullptr: none
  };
  for (const Case& c : {Case{"German", "ABC"}, Case{"English", "XYZ"}, Case{"French", "XYZ"},
                        Case{"english", "XYZ"}}) {
    const AlphabetCommonBundleLocalizedConfig* found = config->GetLocalizedConfig(c.language);
    ASSERT_NE(found, nullptr) << c.language;
    EXPECT_EQ(found->LetterSet, c.letterSet) << c.language;
  }
  // Removes the English entry. The two German ones remain, but they are no substitute for French,
  // so the result is null.
  config->LocalizedConfigs.erase(config->LocalizedConfigs.begin() + 1);
  EXPECT_EQ(config->GetLocalizedConfig("French"), nullptr);
  config->LocalizedConfigs.clear();
  EXPECT_EQ(config->GetLocalizedConfig("English"), nullptr);
}

// Each case gives the settings and how many messages of each kind they should add. The last case
// must add none.
TEST_F(AlphabetModelTest, ValidateLogsEachLetterTimingThatDoesNotFit) {
  auto level = Platform::ScriptableObject::CreateInstance<AlphabetLevel>();
  struct Case {
    AlphabetLevelSettings settings;
    int showMessages;
    int moveMessages;
  };
  const std::vector<Case> cases = {
      {{2, 1, 0, 5, 1}, 1, 0},
      {{0, 1, 1, 1.5f, 1}, 0, 1},
      {{2, 1, 1, 1.5f, 1}, 1, 1},
      {{1, 1, 1, 2, 1}, 0, 0},
  };
  // The log is not cleared between cases, so the expected counts are running totals: after the
  // four cases shown is 1, 1, 2, 2 and moved is 0, 1, 2, 2.
  int shown = 0;
  int moved = 0;
  for (const Case& c : cases) {
    level->LevelSettings = c.settings;
    level->Validate();
    shown += c.showMessages;
    moved += c.moveMessages;
    EXPECT_EQ(CountLog(AlphabetLevel::LetterShowMessage, Platform::LogType::Error), shown);
    EXPECT_EQ(CountLog(AlphabetLevel::LetterMoveMessage, Platform::LogType::Error), moved);
  }
  // Validate only reports. The settings of the last case are still in place after it.
  EXPECT_EQ(level->LevelSettings.LetterShowTime, 1.0f) << "the level is left as it is";
}

// Writes a letter document to a temporary resource root and loads it through the normal resource
// path, so the stored field names, nested objects and asset references are all checked together.
TEST_F(AlphabetModelTest, ALetterDocumentFillsEveryField) {
  const std::filesystem::path root = TempFolder() / "Resources";
  // The folders must exist first, because an output stream creates a file but not its directory.
  std::filesystem::create_directories(root / "Levels");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it.
  std::ofstream(root / "Levels" / "BLevel.asset.json") << R"({
    "type": "Velmoor.App.Alphabet.AlphabetLevel",
    "fields": {
      "_id": 2, "_displayName": "B", "_index": 1,
      "LevelHelloMessageReference": {"_path": "Assets/AssetBundle/Alphabet/B/Hello.wav"},
      "LevelSettings": {"LetterShowTime": 0.5, "CustomLeafScale": 1.25},
      "Objects": [{"ID": 7, "Caption": "Ball", "AnalyticName": "ball",
                   "ObjectStartPosition": {"x": 4, "y": 1, "z": 0},
                   "ObjectPrefabReference": {"_path": "Assets/AssetBundle/Alphabet/B/Ball.prefab"}}],
      "Language": "German",
      "GuessLetterMinigameSounds": [{"_path": "a.wav"}, {"_path": "b.wav"}],
      "_drawingReference": {"_path": "Assets/AssetBundle/Alphabet/B/Drawing.prefab"}
    }})";
  Platform::Resources::AddRoot(root);
  // The name is relative to the added root and leaves out the .asset.json ending.
  const auto level = Platform::Resources::Load<AlphabetLevel>("Levels/BLevel");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->ID(), 2);
  EXPECT_EQ(level->DisplayName(), "B");
  EXPECT_EQ(level->LevelHelloMessageReference.Path(), "Assets/AssetBundle/Alphabet/B/Hello.wav");
  EXPECT_EQ(level->LevelSettings.CustomLeafScale, 1.25f);
  ASSERT_EQ(level->Objects.size(), 1u);
  EXPECT_EQ(level->Objects[0].ID, 7);
  // The document gives a caption and no syllables text, so this goes through the fallback.
  EXPECT_EQ(level->Objects[0].SyllablesText(), "Ball") << "the caption when no syllables text";
  EXPECT_EQ(level->Objects[0].ObjectStartPosition.x, 4.0f);
  EXPECT_EQ(level->Language, "German");
  EXPECT_EQ(level->GuessLetterMinigameSounds.size(), 2u);
  EXPECT_TRUE(level->DrawingReference().IsNotNull());
  // The document does not mention this field, so loading must leave the value the class starts
  // with.
  EXPECT_EQ(level->DistanceBetweenLastObjects, 3.0f) << "the default";
}

// Runs the letter records against a real save file. SetUp builds the services and the content, and
// a test then calls Register to get the records, which lets it place a file on disk beforehand.
class AlphabetSaveTest : public App::Testing::ShellAppTest {
 protected:
  using Records = Rarerar::Data::LevelDataController<AlphabetLevelData>;

  // Services in the permanent layer would outlive a test, so the layer is disposed of before new
  // ones are added. The storage service goes in ahead of the account.
  void SetUp() override {
    ShellAppTest::SetUp();
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    account = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
    content = Platform::ScriptableObject::CreateInstance<AlphabetGameContent>();
    Platform::Testing::SetField(*content, "_saveFileName",
                                Base::Any::From(std::string("alphabet.json")));
    // Taken after the file name has been set, so the tests look at the same path the content uses.
    file = content->SaveFilePath();
  }
  // Registers the content's data with the account, then fetches it back as the concrete
  // controller. The cast gives null if the account holds another type, so callers assert the
  // result before using it.
  std::shared_ptr<Records> Register() {
    content->RegisterContentData(*account);
    return std::dynamic_pointer_cast<Records>(content->GetContentLevelData(*account));
  }
  // A file that cannot be opened reads as an empty string, so a missing file fails the comparisons
  // with non-empty text.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::shared_ptr<FunvaleAccount> account;
  Platform::Ref<AlphabetGameContent> content;
  std::filesystem::path file;
};

// The stored names are the save format, down to the spelling of Complited. Renaming one would
// leave existing saves with a name the game no longer looks for, so the names are checked in the
// raw text and not just by reading the record back.
TEST_F(AlphabetSaveTest, TheLetterRecordIsStoredUnderItsOwnNames) {
  const auto records = Register();
  ASSERT_TRUE(records);
  const auto record = records->Get(4);
  record->LevelStartCount = 2;
  record->LetterMinigameCompleted = true;
  record->SelectedStartMinigame = AlphabetLevelStartMinigame::DrawLetter;
  record->PlayedSampleIds = std::vector<std::int32_t>{9, 3};
  record->ObjectMinigames =
      std::vector<SelectedMinigame>{{9, AlphabetLevelObjectMinigame::GuessSyllable}};
  record->Complited = true;
  records->FlushBuffers();

  const std::string text = Read(file);
  for (const char* name :
       {"\"Rows\"", "\"LevelId\"", "\"Data\"", "\"Complited\"", "\"LevelStartCount\"",
        "\"LevelSeen\"", "\"LetterMinigameCompleted\"", "\"SelectedStartMinigame\"",
        "\"PlayedSampleIds\"", "\"ObjectMinigames\"", "\"ObjectId\"", "\"Minigame\""})
    EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
  // The choices are stored as their numbers.
  EXPECT_TRUE(std::regex_search(text, std::regex(R"("SelectedStartMinigame":\s*2\b)"))) << text;
  // The word boundary keeps a longer number such as 20 from passing as 2.
  EXPECT_TRUE(std::regex_search(text, std::regex(R"("Minigame":\s*2\b)"))) << text;

  // Read back, as the next run does.
  records->LoadDataToCache();
  // Fetched anew after the reload, so the values come from the file and not from the record filled
  // in above.
  const auto again = records->Get(4);
  EXPECT_EQ(again->SelectedStartMinigame, AlphabetLevelStartMinigame::DrawLetter);
  // The ids come back as 9 then 3, in the order given and not sorted.
  EXPECT_EQ(again->PlayedSampleIds, (std::vector<std::int32_t>{9, 3}));
  ASSERT_TRUE(again->ObjectMinigames);
  EXPECT_EQ(again->ObjectMinigames->at(0).Minigame, AlphabetLevelObjectMinigame::GuessSyllable);
  EXPECT_TRUE(again->Complited);
  EXPECT_EQ(again->LevelStartCount, 2u);
  // Asking for an id that was never stored yields a default record, whose list is absent and not
  // merely empty.
  EXPECT_FALSE(records->Get(5)->PlayedSampleIds) << "a fresh record has no object solved";
}

// The text breaks off in the middle of a value, as an interrupted write would leave it. It has to
// be on disk before Register, so that the first load meets it.
TEST_F(AlphabetSaveTest, ACorruptSaveIsSetAsideAndTheGameStartsFresh) {
  const std::string broken = R"({"Rows": [{"LevelId": 1, "Data": {"Complited": tr)";
  std::ofstream(file) << broken;
  const auto records = Register();
  ASSERT_TRUE(records);
  EXPECT_FALSE(records->Get(1)->Complited);
  EXPECT_EQ(records->Get(1)->LevelStartCount, 0u);
  EXPECT_TRUE(ExpectLog("Error create from file"));
  // The copy must match byte for byte, since it is all that remains of the player's earlier
  // progress.
  EXPECT_EQ(Read(file.string() + ".corrupt"), broken) << "nothing stored is lost";
  records->Get(1)->LevelStartCount = 1;
  records->FlushBuffers();
  // Saving new progress goes to the normal file and must leave the copy alone.
  EXPECT_EQ(Read(file.string() + ".corrupt"), broken);
  records->LoadDataToCache();
  // After the reload this value can come only from the newly written file, which shows that saving
  // works again after the corrupt one.
  EXPECT_EQ(records->Get(1)->LevelStartCount, 1u);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet
