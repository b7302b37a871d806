// Content descriptors over a real catalogue: the bundles a wagon needs, the localised bundle
// names, the additional bundles by name and pattern, the language and level checkers, merging
// levels by Index, new levels from the level records, and where a levels game keeps its saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/backend/data/LevelDataController.h"
#include "shell/backend/data/LevelDataTypes.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/LevelsBundledGameContent.h"
#include "shell/content/bundles/BundleInstanceId.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Testing {
namespace {

using Brisola::Funvale::AssetBundles::BundleInstanceId;
using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;
using Rarerar::Data::LevelDataBase;
using Rarerar::Data::LevelDataController;

// Level documents name this type by its registered name, and the loader builds it from there, so
// it needs a default constructor but no fields of its own.
class PaintLevel final : public SelectableLevel {};

// Stars is the one value the tests change. The save test writes 3 into it and expects to read 3
// again after a clear and a restore.
struct PaintRecord : LevelDataBase {
  std::int32_t Stars = 0;
};

// A levels game that keeps its level records in its save file.
class PaintContent final : public LevelsBundledGameContent<PaintLevel> {
 public:
  // The controller is bound to this content's own save path. That ties HasSavedData and
  // GetSaveContainer to what the controller flushes, which the last test depends on.
  void RegisterContentData(FunvaleAccount& account) override {
    RegisterContentLevelDataInternal<LevelDataController<PaintRecord>>(account, SaveFilePath());
  }
};

// The registry is global while SetUp runs once per test, so a repeated call must do nothing. The
// guard looks for PaintContent, the last type registered here, so finding it means the earlier
// ones are in place too.
void RegisterTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindType("DescriptorsTest.PaintContent") != nullptr) return;
  auto m = registry.AddModule({.fullName = "DescriptorsTest_Assembly"});
  // The registered name has to equal the "type" text that LevelDocument writes, or the level
  // assets could not be matched to this class.
  m.Class<PaintLevel>("DescriptorsTest.PaintLevel").Base<SelectableLevel>().DefaultConstructor();
  m.Class<PaintRecord>("DescriptorsTest.PaintRecord")
      .Base<LevelDataBase>()
      .DefaultConstructor()
      .Field("Stars", &PaintRecord::Stars);
  Rarerar::Data::RegisterLevelDataTypes<PaintRecord>(m);
  RegisterLevelsBundledGameContent<PaintLevel>(m);
  // The Paint descriptor in SetUp refers to this class by the same name, and the fixture then
  // casts the loaded content to it.
  m.Class<PaintContent>("DescriptorsTest.PaintContent")
      .Base<LevelsBundledGameContent<PaintLevel>>()
      .DefaultConstructor();
}

// Builds the JSON text of one level asset. LevelDocument(10, 1, true) gives _id 10, _index 1,
// _isNew true and _isComingSoon false. The flags are spelled out by hand because std::to_string
// would turn a bool into 1 or 0.
std::string LevelDocument(int id, int index, bool isNew = false, bool comingSoon = false) {
  return R"({"type": "DescriptorsTest.PaintLevel", "fields": {"_id": )" + std::to_string(id) +
         R"(, "_index": )" + std::to_string(index) + R"(, "_isNew": )" +
         (isNew ? "true" : "false") + R"(, "_isComingSoon": )" + (comingSoon ? "true" : "false") +
         "}}";
}

class ContentDescriptorsTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  // The order matters: the base fixture prepares the folders, then types, languages, bundles and
  // descriptors are put in place, and only then do the services start. The contents are fetched
  // last, from the started configuration.
  void SetUp() override {
    BundlesTest::SetUp();
    RegisterTypes();
    // The localizator keeps static state, so a language list left by an earlier test is dropped
    // before this one is installed. TearDown drops it again for whoever runs next.
    Localizator::Reset();
    auto languages = std::make_shared<Localizator::LanguageList>();
    // German and Spanish are known languages that Art does not support. The checker test uses the
    // first as a refused language, the fallback test the second as one without a bundle.
    for (const char* name : {"English", "German", "French", "Spanish"})
      languages->push_back(std::make_shared<LanguageInfo>(name, false, name));
    Localizator::SetLanguagesList(languages);
    SpeakIn("English");
    // Art (8) is offered in English and French only.
    Pack({{"main", {{"Main/Badge.txt", "b"}}, {}, true},
          {"config",
           {{"Config/LocalizationConfig.asset.json",
             R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
             R"("ContentLocalizationConfigs": [{"ContentId": 8,)"
             R"( "SupportedLanguages": ["English", "French"]}]}})"}},
           {},
           true},
          {"artgame-content", {{"Art/A.txt", "a"}}, {}, true},
          {"artgame-content-loc-english", {{"Art/En.txt", "en"}}, {}, true},
          {"artgame-content-loc-french", {{"Art/Fr.txt", "fr"}}, {}, true},
          {"artgame-content-01-loc-german", {{"Art/De.txt", "de"}}, {}, true},
          {"artgame-content-01-loc-english", {{"Art/En1.txt", "en"}}, {}, true},
          {"artgame-Level-2", {{"Art/L2.txt", "l2"}}, {}, true},
          {"artgame-level-1", {{"Art/L1.txt", "l1"}}, {}, true},
          {"paint-level-1",
           {{"Levels/Three.level.asset.json", LevelDocument(30, 3)},
            {"Levels/One.level.asset.json", LevelDocument(10, 1, true)},
            {"Levels/Two.level.asset.json", LevelDocument(20, 2, true, true)}},
           {},
           true}});
    // Art's additional names cover three cases: {il} is filled with the language, a trailing *
    // matches without regard to case, so "artgame-LEVEL-*" finds both artgame-Level-2 and
    // artgame-level-1, and "absent-bundle" matches nothing. The _id 8 ties Art to the ContentId 8
    // entry of the localisation config.
    Describe({{"Art", R"({"type": "Velmoor.App.BundledGameContent", "fields": {"_id": 8,)"
                      R"( "_bundleBaseName": "artgame", "_contentBundleName": "artgame-content",)"
                      R"( "_requiresLocalizationBundle": true,)"
                      R"( "_isDownloadEnglishByDefault": true,)"
                      R"( "_additionalContentBundleNames": ["artgame-content-01-loc-{il}",)"
                      R"( "artgame-LEVEL-*", "absent-bundle"]}})"},
              {"Paint", R"({"type": "DescriptorsTest.PaintContent", "fields": {"_id": 5,)"
                        R"( "_bundleBaseName": "paint", "_saveFileName": "paint.json",)"
                        R"( "_saveVersion": 2, "_serverSaveName": "Paint"}})"}});
    StartServices();
    // The positions follow the order of the pairs given to Describe, Art first and Paint second.
    // Swapping the descriptors would make the cast to PaintContent fail.
    const auto contents = FunvaleConfig::Instance()->AppContents();
    art = contents.at(0).As<BundledGameContent>();
    paint = contents.at(1).As<PaintContent>();
    // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to
    // dereference an empty reference.
    ASSERT_TRUE(art);
    ASSERT_TRUE(paint);
  }
  void TearDown() override {
    Localizator::Reset();
    BundlesTest::TearDown();
  }
  // The language has to be one of the four that SetUp installed.
  static void SpeakIn(const char* language) {
    Localizator::SetCurrentLanguage(Localizator::GetLanguage(language));
  }
  static std::vector<std::string> Names(
      const std::vector<std::shared_ptr<IContentWithBundles::Entry>>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry ? entry->BundleName() : "<none>");
    return names;
  }
  static BundleInstanceId Id(const std::string& name) { return BundleInstanceId(name, {}); }
  // Makes a level in memory, outside any bundle. The name is set as well because merging compares
  // the asset name together with the ID.
  Platform::Ref<PaintLevel> MakeLevel(int id, int index, const std::string& name) {
    auto level = Platform::ScriptableObject::CreateInstance<PaintLevel>();
    level->_id = id;
    level->_index = index;
    level->SetName(name);
    return level;
  }

  Platform::Ref<BundledGameContent> art;
  Platform::Ref<PaintContent> paint;
};

// The expected order is the content bundle, then the additional names in the order they are
// listed, then the localised bundles. Within the pattern, artgame-Level-2 comes before
// artgame-level-1.
TEST_F(ContentDescriptorsTest, TheWagonNeedsTheMainAdditionalAndLocalisedBundlesInOrder) {
  // English: the localised bundle once, though English is also wanted by default.
  EXPECT_EQ(Names(art->GetBundleEntriesToEnterWagon()),
            (std::vector<std::string>{"artgame-content", "artgame-content-01-loc-english",
                                      "artgame-Level-2", "artgame-level-1",
                                      "artgame-content-loc-english"}));
  // In French the {il} name becomes artgame-content-01-loc-french, which no bundle has, so it
  // leaves no entry. English now differs from the current language and is added after French
  // because _isDownloadEnglishByDefault is set.
  SpeakIn("French");
  EXPECT_EQ(
      Names(art->GetBundleEntriesToEnterWagon()),
      (std::vector<std::string>{"artgame-content", "artgame-Level-2", "artgame-level-1",
                                "artgame-content-loc-french", "artgame-content-loc-english"}));
  // A named bundle missing from the catalogue is logged and left out.
  art->_contentBundleName = "artgame-missing";
  // Earlier messages are cleared so that the expected line can only come from the next call.
  ClearLog();
  // The language is still French, so the {il} name finds nothing either, and the first bundle
  // matched by the pattern moves to the front.
  EXPECT_EQ(Names(art->GetBundleEntriesToEnterWagon()).front(), "artgame-Level-2");
  EXPECT_TRUE(ExpectLog("Can not find bundle entry with name artgame-missing for content:Art"));
}

// Spanish is missing from Art's supported languages and has no artgame-content-loc-spanish bundle,
// so the English name comes back instead of an empty one.
TEST_F(ContentDescriptorsTest, LocalisedBundleNamesFallBackToEnglish) {
  auto account = Account();
  // The account is dereferenced below, so the test has to stop here if the service is missing.
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(art->GetContentBundleNameForLanguage("French", *account), "artgame-content-loc-french");
  EXPECT_EQ(art->GetContentBundleNameForLanguage("Spanish", *account),
            "artgame-content-loc-english");
}

TEST_F(ContentDescriptorsTest, AdditionalBundlesByNameAndPattern) {
  // Entries are dereferenced without a check, so this relies on the sequence yielding found
  // bundles only; names without a match must be skipped, not returned as null.
  const auto names = [](const Base::Sequence<std::shared_ptr<IContentWithBundles::Entry>>& s) {
    std::vector<std::string> found;
    for (const auto& entry : s) found.push_back(entry->BundleName());
    return found;
  };
  // The language is passed in directly and no content is involved, so German works here although
  // Art does not support it. The empty name and "nothing" add no entry and do not end the walk,
  // and "artgame-level-*" also finds the bundle spelled with a capital L.
  EXPECT_EQ(names(BundledGameContent::GetAdditionalContentBundles(
                "german", {"artgame-content-01-loc-{il}", "artgame-level-*", "", "nothing"})),
            (std::vector<std::string>{"artgame-content-01-loc-german", "artgame-Level-2",
                                      "artgame-level-1"}));
  // Lazy: the catalogue is read when the sequence is walked.
  auto later = BundledGameContent::GetAdditionalContentBundles("english", {"artgame-content"});
  EXPECT_EQ(names(later), std::vector<std::string>{"artgame-content"});
  EXPECT_TRUE(names(BundledGameContent::GetAdditionalContentBundles("english", {})).empty());
}

TEST_F(ContentDescriptorsTest, CheckersByLanguageAndLevel) {
  // One row holds a bundle name and the answer expected from each of the three checkers built
  // below.
  struct Case {
    std::string bundle;
    bool languageOnly;   // the default checker of a game without levels
    bool withoutLevels;  // the level-filtering checker, level contents not loaded
    bool withLevels;     // the same, level contents loaded
  };
  // German fails everywhere because Art's own languages are English and French. Only
  // "artgame-content-level-3" depends on the level flag: the same name with "-header" passes
  // without levels, and so does "artgame-level-1".
  const std::vector<Case> cases = {
      {"artgame-content", true, true, true},
      {"artgame-content-loc-english", true, true, true},
      {"artgame-content-loc-german", false, false, false},
      {"artgame-content-level-3", true, false, true},
      {"artgame-content-level-3-header", true, true, true},
      {"artgame-level-1", true, true, true},
  };
  const BundleChecker byLanguage = art->GetDefaultBundleChecker();
  // A null language list means that the content's own languages apply.
  const BundleChecker without = art->GetBundleChecker(false, nullptr);
  const BundleChecker with = art->GetBundleChecker(true, nullptr);
  for (const Case& c : cases) {
    EXPECT_EQ(byLanguage(Id(c.bundle)), c.languageOnly) << c.bundle;
    EXPECT_EQ(without(Id(c.bundle)), c.withoutLevels) << c.bundle;
    EXPECT_EQ(with(Id(c.bundle)), c.withLevels) << c.bundle;
  }
  // A levels game's own checker filters levels; the languages given replace the content's.
  EXPECT_FALSE(paint->GetBundleChecker(false)(Id("paint-content-level-3")));
  // The same German bundle that every checker refused in the table passes once the caller's list
  // names German.
  const ContentLanguageList german = {std::string("German")};
  EXPECT_TRUE(art->GetBundleChecker(true, &german)(Id("artgame-content-loc-german")));
  // An extra predicate decides alone, with the English flag and the languages.
  bool sawEnglish = false;
  // No languages are passed, yet the predicate must receive a list that is not empty, so the
  // content's own are filled in. The flag is captured by reference and holds what the latest call
  // saw, so it is read only after the checker has run.
  const BundleChecker extra = art->GetBundleCheckerForLocalized(
      [&](const BundleInstanceId& id, bool english, const ContentLanguageList* languages) {
        sawEnglish = english && languages != nullptr && !languages->empty();
        return id.BundleName == "x";
      },
      nullptr);
  EXPECT_TRUE(extra(Id("x")));
  // This bundle passed all the checkers in the table; here the predicate's refusal is final.
  EXPECT_FALSE(extra(Id("artgame-content")));
  EXPECT_TRUE(sawEnglish);
}

TEST_F(ContentDescriptorsTest, LevelsMergeByIndexAndANewerCopyReplacesTheListedOne) {
  // Both conditions have to hold: the name belongs to this content and it denotes a level. The
  // second name is Paint's but has no level, the third has a level but is Art's.
  EXPECT_TRUE(paint->ContainsLevelsInBundle(Id("paint-level-1")));
  EXPECT_FALSE(paint->ContainsLevelsInBundle(Id("paint-content-loc-french")));
  EXPECT_FALSE(paint->ContainsLevelsInBundle(Id("artgame-level-1")));

  // The level assets come from the packed bundle, so it must be loaded before Levels is read.
  paint->LoadBundles();
  // The list is read afresh at each call, so the same lambda shows the state after every merge.
  const auto ids = [&] {
    std::vector<int> found;
    for (const auto& level : paint->Levels()) found.push_back(level->ID());
    return found;
  };
  // The bundle lists the files as Three, One, Two, with indexes 3, 1 and 2. Sorting by index gives
  // the IDs 10, 20, 30.
  EXPECT_EQ(ids(), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(paint->GetLevelById(20)->Index(), 2);
  // An unknown ID gives an empty reference and does not throw.
  EXPECT_FALSE(paint->GetLevelById(99));

  // Same ID and asset name: replaced; same ID, another name: both stay.
  const auto again = MakeLevel(30, 0, paint->GetLevelById(30)->Name());
  // The twin shares ID 10 with a listed level but not its name, so it counts as another level.
  const auto twin = MakeLevel(10, 4, "Twin");
  paint->AppendLevels({again, twin});
  // After the merge the indexes are 0 for the new 30, 1 for the first 10, 2 for 20 and 4 for the
  // twin, which gives this order.
  EXPECT_EQ(ids(), (std::vector<int>{30, 10, 20, 10}));
  EXPECT_EQ(paint->GetLevelById(30), again);

  // Sequential ids scale ids below a thousand.
  for (const auto& [id, sequential] :
       std::vector<std::pair<int, int>>{{7, 7000}, {999, 999000}, {1000, 1000}, {1234, 1234}})
    EXPECT_EQ(MakeLevel(id, 0, "L")->SequentialID(), sequential) << id;

  // A level whose asset is gone drops out at the next merge.
  Platform::Object::DestroyImmediate(twin);
  // An empty list is enough to run the merge again. The 10 that remains is the one from the
  // bundle, and the others keep their order.
  paint->AppendLevels({});
  EXPECT_EQ(ids(), (std::vector<int>{30, 10, 20}));
}

TEST_F(ContentDescriptorsTest, NewLevelsAreThoseNotSeenAndNotComingSoon) {
  auto account = Account();
  // The question is answered from the loaded levels, so the bundle has to be loaded first.
  paint->LoadBundles();
  // Level 10 is new; level 20 is new but coming soon.
  EXPECT_TRUE(paint->HasNewLevels(*account));
  auto records = std::dynamic_pointer_cast<LevelDataController<PaintRecord>>(
      paint->GetContentLevelData(*account));
  ASSERT_NE(records, nullptr);
  // With level 10 seen, the only unseen new level is 20, and its coming-soon flag keeps it from
  // counting.
  records->Get(10)->LevelSeen = true;
  EXPECT_FALSE(paint->HasNewLevels(*account));
  // Asking for new levels only reads the records; it does not mark a level as seen.
  EXPECT_FALSE(records->Get(20)->LevelSeen);
}

// Follows one record through a save, a clear and a restore. No level bundle is loaded, so the
// records work without the levels themselves.
TEST_F(ContentDescriptorsTest, ALevelsGameSavesThroughItsLevelRecords) {
  auto account = Account();
  EXPECT_FALSE(paint->HasSavedData());
  EXPECT_FALSE(paint->GetSaveContainer());
  auto records = std::dynamic_pointer_cast<LevelDataController<PaintRecord>>(
      paint->GetContentLevelData(*account));
  ASSERT_NE(records, nullptr);
  // The bundle has no level 7, yet Get returns a record that can be written to.
  records->Get(7)->Stars = 3;
  // The change has to be flushed before the save is looked at, since the checks below read what
  // was written out.
  records->FlushBuffers();
  EXPECT_TRUE(paint->HasSavedData());
  const std::optional<ServerSaveContainer> save = paint->GetSaveContainer();
  ASSERT_TRUE(save);
  // The version comes from _saveVersion in the Paint descriptor.
  EXPECT_EQ(save->SaveVersion, 2);
  ASSERT_TRUE(save->StringData && save->StringData->size() == 1u);

  // The container was taken before the clear, and the restore below works from it.
  paint->ClearSavedData(*account);
  EXPECT_FALSE(paint->HasSavedData());
  // The server's copy of the same version comes back into the records.
  paint->SaveFromServerSaveContainer(*save);
  // This is the controller fetched before the clear, so the restore has to update the records it
  // already holds and not only the file.
  EXPECT_EQ(records->Get(7)->Stars, 3);
  EXPECT_TRUE(paint->HasSavedData());
}

}  // namespace
}  // namespace Velmoor::App::Testing
