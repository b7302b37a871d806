// The bundle manifest and the catalogue: their text forms, what outside text they refuse, the
// catalogue's lookups and the bundle names' classification.
#include <gtest/gtest.h>

#include "platform/testing/EngineTest.h"
#include "shell/content/bundles/AssetBundleJsonManifest.h"
#include "shell/content/bundles/AssetBundleStorageData.h"
#include "shell/content/bundles/BundleInstanceId.h"

namespace Brisola::Funvale::AssetBundles {
namespace {

using Platform::Hash128;

// Two valid hashes that differ in each of their 32 digits, so mixing up an entry with its
// dependency shows. They are lower case because ToString() and ToJson() output is compared with
// this very text.
constexpr const char* kHashA = "0123456789abcdef0123456789abcdef";
constexpr const char* kHashB = "fedcba9876543210fedcba9876543210";

using CatalogueTest = Platform::Testing::EngineTest;

// Compares the whole JSON text, so a stored member that is added, renamed or moved fails here. The
// entry's hash stands in it twice, within InstanceId and again after Dependencies, and Cached is
// written as 1.
TEST_F(CatalogueTest, CatalogueWritesExactlyItsPersistedMembersInOrder) {
  AssetBundleStorageData data;
  auto entry = std::make_shared<AssetBundleStorageDataEntry>(
      BundleInstanceId{"alpha-content", Hash128::Parse(kHashA)}, AssetBundleCacheState::Cached);
  entry->Dependencies.push_back({"main", Hash128::Parse(kHashB)});
  // These three are not stored. They get values other than their defaults so that the exact
  // comparison below would show any of them being written.
  entry->IsApproved = true;
  entry->Priority = 2000;
  entry->ErrorCount = 2;
  data.AddEntry(entry);
  EXPECT_EQ(data.ToJson(),
            std::string(R"({"_entries":[{"InstanceId":{"BundleName":"alpha-content","Hash":")") +
                kHashA + R"("},"CacheState":1,"Dependencies":[{"BundleName":"main","Hash":")" +
                kHashB + R"("}],"Hash":")" + kHashA + R"("}],"EntryCount":1})");
}

TEST_F(CatalogueTest, ReadingKeepsPersistedMembersAndStartsRunTimeOnesEmpty) {
  // The text contradicts itself on purpose: EntryCount says 99 over a single entry, and the
  // entry's outer Hash is "x" while InstanceId holds a valid one. The list's real length and the
  // hash in InstanceId win, and the unknown members are skipped.
  const std::string text =
      std::string(R"({"_entries":[{"InstanceId":{"BundleName":"alpha","Hash":")") + kHashA +
      R"("},"CacheState":2,"Extra":[1,2],"Dependencies":[],"Hash":"x"}],)"
      R"("EntryCount":99,"Unknown":true})";
  auto data = AssetBundleStorageData::FromJson(text);
  ASSERT_EQ(data->EntryCount(), 1);
  const auto& entry = data->Entries()[0];
  EXPECT_EQ(entry->BundleName(), "alpha");
  EXPECT_EQ(entry->Hash().ToString(), kHashA);
  EXPECT_EQ(entry->CacheState, AssetBundleCacheState::CachedEmbedded);
  EXPECT_FALSE(entry->IsApproved.has_value());
  EXPECT_EQ(entry->Priority, 0);
  EXPECT_EQ(entry->ErrorCount, 0);
  EXPECT_EQ(entry->State, AssetBundleState::Unknown);
  // Round trip.
  EXPECT_EQ(AssetBundleStorageData::FromJson(data->ToJson())->ToJson(), data->ToJson());
}

// Refusal comes in two strengths: text without the shape of a catalogue throws, while a single
// entry with an unsafe name is dropped and its neighbours stay.
TEST_F(CatalogueTest, CatalogueRefusesTextThatIsNoCatalogueAndUnsafeNames) {
  for (const char* text : {"", "<html>", "[]", R"({"_entries":5})", R"({"_entries":[7]})"})
    EXPECT_ANY_THROW(AssetBundleStorageData::FromJson(text)) << text;
  // Two entries go in and one comes out: "../evil" is left out, "fine" is kept, and its null hash
  // reads as the all-zero one.
  auto data = AssetBundleStorageData::FromJson(
      R"({"_entries":[{"InstanceId":{"BundleName":"../evil","Hash":null},"CacheState":1},)"
      R"({"InstanceId":{"BundleName":"fine","Hash":null},"CacheState":1}]})");
  ASSERT_EQ(data->EntryCount(), 1);
  EXPECT_EQ(data->Entries()[0]->BundleName(), "fine");
  EXPECT_EQ(data->Entries()[0]->Hash(), Hash128());
}

// SetEntries takes the list as given, so two entries named "a" count as 2. The first GetEntry
// keeps the earlier one and drops the later, which brings the count to 1.
TEST_F(CatalogueTest, FirstLookupDropsLaterDuplicatesAndAddReplacesTheTableEntry) {
  AssetBundleStorageData data;
  auto first = std::make_shared<AssetBundleStorageDataEntry>(BundleInstanceId{"a", {}},
                                                             AssetBundleCacheState::Unknown);
  auto second = std::make_shared<AssetBundleStorageDataEntry>(BundleInstanceId{"a", {}},
                                                              AssetBundleCacheState::Cached);
  data.SetEntries({first, second});
  EXPECT_EQ(data.EntryCount(), 2);
  EXPECT_EQ(data.GetEntry("a"), first);
  EXPECT_EQ(data.EntryCount(), 1);
  auto third = std::make_shared<AssetBundleStorageDataEntry>(BundleInstanceId{"a", {}},
                                                             AssetBundleCacheState::Cached);
  // After a lookup has run, adding the same name changes what GetEntry returns but leaves the old
  // entry in the list, so the count goes from 1 to 2.
  data.AddEntry(third);
  EXPECT_EQ(data.GetEntry("a"), third);
  EXPECT_EQ(data.EntryCount(), 2);
}

TEST_F(CatalogueTest, ManifestReadsItemsAndChecksWhatCameFromOutside) {
  // Of these four items, ".." and "x y" are left out for their names. In alpha-content only the
  // dependency "a/../b" goes, with one log line, and the item stays with its other dependency.
  const std::string text =
      std::string(R"({"Items":[{"Description":{"Name":"main","Hash":")") + kHashA +
      R"("},"Dependencies":[]},{"Description":{"Name":"alpha-content","Hash":7},)"
      R"("Dependencies":[{"Name":"main","Hash":")" +
      kHashA +
      R"("},{"Name":"a/../b","Hash":null}]},{"Description":{"Name":"..","Hash":null}},)"
      R"({"Description":{"Name":"x y","Hash":null}}],"More":1})";
  const AssetBundleJsonManifest manifest = AssetBundleJsonManifest::Parse(text);
  ASSERT_EQ(manifest.Items.size(), 2u);
  EXPECT_EQ(manifest.Items[0].Description.Hash.ToString(), kHashA);
  // A hash that is not a string reads as all zero.
  EXPECT_EQ(manifest.Items[1].Description.Hash, Hash128());
  ASSERT_EQ(manifest.Items[1].Dependencies.size(), 1u);
  EXPECT_EQ(manifest.Items[1].Dependencies[0].Name, "main");
  EXPECT_EQ(CountLog("a/../b"), 1);
  // The lookups return pointers into the manifest's own Items, so a result must not outlive the
  // manifest.
  EXPECT_EQ(manifest.GetEntry("alpha-content"), &manifest.Items[1]);
  EXPECT_EQ(manifest.GetEntry("none"), nullptr);
  // Asked with kHashB, the lookup still finds main, whose hash is kHashA: the name decides and the
  // hash need not match.
  EXPECT_EQ(manifest.TryGetAssetBundleEntryById({"main", Hash128::Parse(kHashB)}),
            &manifest.Items[0]);
}

// A Name of the wrong type rejects the whole manifest, unlike an unsafe name, which costs only its
// own item.
TEST_F(CatalogueTest, ManifestRefusesTextThatIsNoManifest) {
  for (const char* text :
       {"", "<!DOCTYPE html><html></html>", "{}", R"({"Items":{}})", R"({"Items":[3]})",
        R"({"Items":[{"Description":5}]})", R"({"Items":[{"Description":{"Name":4}}]})"})
    EXPECT_ANY_THROW(AssetBundleJsonManifest::Parse(text)) << text;
}

TEST_F(CatalogueTest, UnparsableHashStringIsLoggedAndReadsAsZero) {
  const AssetBundleJsonManifest manifest = AssetBundleJsonManifest::Parse(
      R"({"Items":[{"Description":{"Name":"main","Hash":"not-a-hash"},"Dependencies":[]}]})");
  ASSERT_EQ(manifest.Items.size(), 1u);
  EXPECT_EQ(manifest.Items[0].Description.Hash, Hash128());
  EXPECT_TRUE(ExpectLog("not-a-hash"));
}

struct HeaderCase {
  const char* name;
  bool containsLevelHeader;
};

class LevelHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(LevelHeaderTest, ContainsLevelHeader) {
  EXPECT_EQ(BundleInstanceId(GetParam().name, {}).ContainsLevelHeader(),
            GetParam().containsLevelHeader);
}

// The pair "alphabet-content" and "alphabet-content-header" shows that "content" in a name is not
// enough, and "alphabet-level-2" that the word "header" is not required.
INSTANTIATE_TEST_SUITE_P(Names, LevelHeaderTest,
                         ::testing::Values(HeaderCase{"alphabet-level-2", true},
                                           HeaderCase{"main-menu", false},
                                           HeaderCase{"rockband-content-header", true},
                                           HeaderCase{"alphabet-content", false},
                                           HeaderCase{"alphabet-content-header", true},
                                           HeaderCase{"config", false}));

struct LocaleCase {
  const char* name;
  std::vector<std::optional<std::string>> languages;
  bool specific;
};

class ContentLanguagesTest : public ::testing::TestWithParam<LocaleCase> {};

// A language matches without regard to case and also when the name carries a region after it:
// "Spanish" covers "spanishmexico". An entry without a value matches nothing and does not stop the
// search.
TEST_P(ContentLanguagesTest, ContainsContentSpecificLanguages) {
  const LanguageList languages = GetParam().languages;
  EXPECT_EQ(BundleInstanceId(GetParam().name, {}).ContainsContentSpecificLanguages(&languages),
            GetParam().specific);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ContentLanguagesTest,
    ::testing::Values(LocaleCase{"alphabet-content-loc-french", {"French"}, true},
                      LocaleCase{"alphabet-content-loc-french", {"Empty"}, false},
                      LocaleCase{"alphabet-content-loc-spanishmexico", {"Spanish"}, true},
                      LocaleCase{"alphabet-content-loc-portuguesebrazilian", {"Portuguese"}, true},
                      LocaleCase{"alphabet-content-loc-german", {std::nullopt, "French"}, false}));

// The list holds only "Empty", which matches none of these names. The French bundle is therefore
// not needed, while a name without a "-loc-" part is needed whatever the list says.
TEST(BundleLocale, NameWithoutLocaleIsAlwaysNeeded) {
  const LanguageList only{"Empty"};
  EXPECT_TRUE(
      BundleInstanceId("alphabet-content", {}).IsNeededForCurrentLocale(nullptr, false, &only));
  EXPECT_FALSE(BundleInstanceId("alphabet-content-loc-french", {})
                   .IsNeededForCurrentLocale(nullptr, false, &only));
  // The English bundle is needed here although the list does not name English, because the second
  // argument is true.
  EXPECT_TRUE(BundleInstanceId("alphabet-content-loc-english", {})
                  .IsNeededForCurrentLocale(nullptr, true, &only));
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles
