/*
 * Checks the provider that reads localization tables from CSV and fills the global `Localizator`
 * with languages and texts. A table has a header row with the key column and the language names, a
 * row of tags, a row of right-to-left flags and then the texts. Loading goes in two steps: the
 * headers register the languages, and a later load stores the texts of one column, unless a full
 * load does both. The tests also cover the cache file that takes precedence over the embedded
 * table, and the task forms, whose queued work runs when `worker_->RunAll()` is called. As the
 * languages are global, tests that load twice call `Localizator::Reset()` in between.
 */
#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "tests/framework/storage/localization/LocalizationTestSupport.h"

namespace Quarn::Engine::Localization {
namespace {

using Testing::kSampleTable;
namespace fs = std::filesystem;

class CsvLocalizatorTextsProviderTest : public Testing::LocalizationTest {
 protected:
  // Returns a marker text for an unknown language, so that a comparison fails with a readable
  // message instead of following a null pointer.
  static std::string Text(const char* language, const char* key) {
    const std::shared_ptr<LanguageInfo> info = Localizator::GetLanguage(language);
    return info ? info->GetString(key) : "<no language>";
  }
};

TEST_F(CsvLocalizatorTextsProviderTest, HeaderRowsRegisterTheNamedLanguagesWithTagsAndDirections) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  EXPECT_TRUE(provider->Load(true));
  ASSERT_EQ(Localizator::LanguageNames(),
            (std::vector<std::string>{"English", "Portuguese", "Arabic"}));
  const auto arabic = Localizator::GetLanguage("Arabic");
  EXPECT_EQ(arabic->Tag(), "ar");
  EXPECT_TRUE(arabic->IsRightToLeft());
  EXPECT_FALSE(Localizator::GetLanguage("English")->IsRightToLeft());
  EXPECT_EQ(arabic->Providers().size(), 1u);
  // Headers only: nothing loaded yet.
  EXPECT_FALSE(arabic->IsLoaded());
}

TEST_F(CsvLocalizatorTextsProviderTest, AWrongKeyHeaderIsAFormatErrorNamingBothHeaders) {
  const Platform::Ref<ILocalizatorTextsProvider> none;
  try {
    // The expected key header is "Key" but the row starts with "Id". The error text gives the
    // found header first and then the expected one.
    CsvLocalizatorTextsProvider::LoadLanguageHeadersFromCsv("Key", {"Id", "English"}, {}, {}, none);
    FAIL() << "no error";
  } catch (const Base::FormatException& e) {
    EXPECT_EQ(e.Message(),
              "Заголовок столбка ключевого поля не соответствует установленному Id!=Key");
  }
  // The header is checked before anything is registered, so the list of languages does not even
  // exist after the failure.
  EXPECT_EQ(Localizator::Languages(), nullptr);
}

TEST_F(CsvLocalizatorTextsProviderTest, RightToLeftFlagsMustBeBooleanTexts) {
  // The flag ignores case, so "tRUE" counts as true, and an empty cell counts as false. Other
  // words, such as "yes" below, are format errors.
  const auto provider =
      AddStreamingTable("Local", "Local.csv", "Key,Hebrew,Thai\n,he,th\n,tRUE,\nA,א,ก\n");
  provider->Load(true);
  EXPECT_TRUE(Localizator::GetLanguage("Hebrew")->IsRightToLeft());
  EXPECT_FALSE(Localizator::GetLanguage("Thai")->IsRightToLeft());
  // Clears the languages of the first load, so that the null check at the end speaks for the
  // failed load alone.
  Localizator::Reset();
  WriteFile(StreamingAssets() / "Local.csv", "Key,Hebrew\n,he\n,yes\nA,א\n");
  EXPECT_THROW(provider->Load(true), Base::FormatException);
  EXPECT_EQ(Localizator::Languages(), nullptr);
}

TEST_F(CsvLocalizatorTextsProviderTest, ALanguageOfTwoTablesIsOneLanguageWithBothProviders) {
  // Both tables have an English column, but the second gives it another tag and direction. The
  // language keeps what the first provider registered and lists both providers in order.
  const auto first = AddStreamingTable("Local", "Local.csv", kSampleTable);
  const auto second = AddStreamingTable("Extra", "Extra.csv",
                                        "Key,English\n,en-GB\n,True\nHello,Hello again\nBye,Bye\n");
  Localizator::LoadLanguageHeaders(false);
  const auto english = Localizator::GetLanguage("English");
  EXPECT_EQ(english->Tag(), "en");
  EXPECT_FALSE(english->IsRightToLeft());
  const std::vector<Platform::Ref<ILocalizatorTextsProvider>> expected = {first, second};
  EXPECT_EQ(english->Providers(), expected);
  Localizator::LoadLanguage(english);
  // Texts follow the opposite rule from tags: the later provider replaces "Hello", while "Count",
  // which only the first table has, stays available.
  EXPECT_EQ(english->GetString("Hello"), "Hello again");
  EXPECT_EQ(english->GetString("Bye"), "Bye");
  EXPECT_EQ(english->GetString("Count"), "{0} stars");
}

TEST_F(CsvLocalizatorTextsProviderTest, LoadingAColumnStoresItsTextsAndTheLastRowOfAKeyWins) {
  // Key A occurs twice, with "one" and then "uno". The later row replaces the earlier, so three
  // rows leave two keys.
  const auto provider = AddStreamingTable(
      "Local", "Local.csv", "Key,English,Arabic\n,en,ar\n,,true\nA,one,واحد\nB,two,\nA,uno,\n");
  provider->Load(true);
  const auto english = Localizator::GetLanguage("English");
  provider->LoadLanguage(english);
  EXPECT_EQ(english->GetString("A"), "uno");
  EXPECT_EQ(english->GetString("B"), "two");
  EXPECT_EQ(english->Keys().size(), 2u);
  // The other column is not read.
  EXPECT_TRUE(Localizator::GetLanguage("Arabic")->Keys().empty());
}

TEST_F(CsvLocalizatorTextsProviderTest, AColumnMissingFromTheTableIsLoggedAndAddsNothing) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  // This language is built by hand and was not registered by a table, so the provider has no
  // column for it. That is logged as an error and does not throw.
  const auto elvish = std::make_shared<LanguageInfo>("Elvish", false, "el");
  provider->LoadLanguage(elvish);
  EXPECT_TRUE(ExpectLog("Language [Elvish] column not found", Platform::LogType::Error));
  EXPECT_TRUE(elvish->Keys().empty());
}

TEST_F(CsvLocalizatorTextsProviderTest, AFullLoadStoresEveryLanguageAndMarksThemLoaded) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  // With false the load goes past the headers and stores the texts of all columns in one pass.
  EXPECT_TRUE(provider->Load(false));
  for (const char* name : {"English", "Portuguese", "Arabic"}) {
    EXPECT_TRUE(Localizator::GetLanguage(name)->IsLoaded()) << name;
  }
  EXPECT_EQ(Text("Arabic", "Hello"), "مرحبا");
  EXPECT_EQ(Text("Portuguese", "Greet"), "Oi, {name}!");
}

TEST_F(CsvLocalizatorTextsProviderTest, AllTidsAreTheKeysInRowOrder) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  EXPECT_EQ(provider->GetAllTids(), (std::vector<std::string>{"Hello", "Greet", "Count"}));
  const auto missing = AddStreamingTable("Gone", "Gone.csv", "");
  EXPECT_TRUE(missing->GetAllTids().empty());
}

TEST_F(CsvLocalizatorTextsProviderTest, WithoutAnyTableNothingIsRegistered) {
  const auto provider = AddStreamingTable("Local", "Gone.csv", "");
  EXPECT_FALSE(provider->Load(true));
  EXPECT_EQ(Localizator::Languages(), nullptr);
  const auto none = AddResourceTable("Nothing", "", "");
  // Takes away the asset reference as well, so the provider has no embedded table to load and has
  // to answer false.
  none->SetTextAssetReference({});
  EXPECT_FALSE(none->LoadEmbeddedFile());
  // A task form that has to parse a missing table fails.
  const auto english = std::make_shared<LanguageInfo>("English", false, "en");
  // The synchronous load reports a missing table by returning false. The task has no such result,
  // so the failure shows as a faulted future.
  const Base::Future<void> load = provider->LoadLanguageAsync(english);
  worker_->RunAll();
  EXPECT_TRUE(load.IsFaulted());
}

TEST_F(CsvLocalizatorTextsProviderTest, UpdateDateReadsTheRoundTripFormInLocalTime) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  // The date is kept as text in a private field. Reflection gives access to it, so that the stored
  // form can be checked and also replaced by other texts.
  const Base::Reflection::FieldInfo* field =
      Base::Reflection::TypeOf<CsvLocalizatorTextsProvider>()->GetField("_updateDate");
  ASSERT_NE(field, nullptr);
  const auto stored = [&] {
    return field->GetValue(Base::Reflection::ObjectRef::Of(provider.Get())).Cast<std::string>();
  };
  EXPECT_EQ(provider->UpdateDate(), Base::DateTime::MinValue());
  EXPECT_EQ(stored(), "0001-01-01T00:00:00.0000000");

  const Base::DateTime utc(2024, 3, 5, 14, 7, 9, Base::DateTimeKind::Utc);
  provider->SetUpdateDate(utc);
  // The stored text has seven fractional digits and keeps the Z of a UTC date, so no precision or
  // zone is lost.
  EXPECT_EQ(stored(), "2024-03-05T14:07:09.0000000Z");
  // The getter converts to local time, so the comparison goes back to UTC; it then holds in
  // whatever time zone the test runs.
  EXPECT_EQ(provider->UpdateDate().Kind(), Base::DateTimeKind::Local);
  EXPECT_EQ(provider->UpdateDate().ToUniversalTime().Ticks(), utc.Ticks());

  field->SetValue(Base::Reflection::ObjectRef::Of(provider.Get()),
                  Base::Any::From(std::string("2024-03-05T14:07:09.0000000")));
  EXPECT_EQ(provider->UpdateDate().ToUniversalTime().Ticks(), utc.Ticks());  // no zone: UTC
  // A text that is no date gives the same minimum value as a date that was not set, but with an
  // error in the log.
  field->SetValue(Base::Reflection::ObjectRef::Of(provider.Get()),
                  Base::Any::From(std::string("5 March")));
  EXPECT_EQ(provider->UpdateDate(), Base::DateTime::MinValue());
  EXPECT_TRUE(ExpectLog("Can't parse 5 March for ", Platform::LogType::Error));
}

// ---- the cache file -----------------------------------------------------------------------------

TEST_F(CsvLocalizatorTextsProviderTest, AReadableCacheFileIsReadInsteadOfTheEmbeddedCopy) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  EXPECT_EQ(fs::path(provider->StorageFilePath()).filename(), "Localization_Local.csv");
  // The cache holds English alone, while the embedded table has three languages. Finding one
  // language shows that the cache replaces the table and is not merged with it.
  WriteFile(provider->StorageFilePath(), "Key,English\n,en\n,\nHello,Cached hello\n");
  Localizator::LoadLanguageHeaders(false);
  EXPECT_EQ(Localizator::LanguageNames(), std::vector<std::string>{"English"});
  Localizator::LoadLanguage(Localizator::GetLanguage("English"));
  EXPECT_EQ(Text("English", "Hello"), "Cached hello");
}

TEST_F(CsvLocalizatorTextsProviderTest, AnEmptyOrBrokenCacheIsKeptAsideAndTheEmbeddedCopyServes) {
  // Three ways to be unusable: an empty file, a quote that is not closed, and a well-formed table
  // whose key column has the wrong name.
  for (const char* cache :
       {"", "Key,English\n,en\n,\nHello,\"never closed\n", "Id,English\n,en\n,\nHello,Hi\n"}) {
    Localizator::Reset();
    const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
    const fs::path file = provider->StorageFilePath();
    WriteFile(file, cache);
    // Clears the messages of the previous round, as exactly one error is expected for each broken
    // cache.
    ClearLog();
    EXPECT_EQ(provider->LoadLocalizationFile(), std::string(kSampleTable)) << cache;
    EXPECT_FALSE(fs::exists(file));
    // The broken file is renamed, not deleted: its content stays available and the next load no
    // longer finds it under the cache name.
    EXPECT_TRUE(fs::exists(file.string() + ".corrupt")) << cache;
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), cache);
    EXPECT_EQ(CountLog("is", Platform::LogType::Error), 1);
    // Removed so that the next round cannot pass on the file left by this one.
    fs::remove(file.string() + ".corrupt");
  }
}

TEST_F(CsvLocalizatorTextsProviderTest, RewritingPutsTheEmbeddedCopyInTheCacheAndNeedsOne) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  EXPECT_TRUE(provider->RewriteLocalizationFile());
  EXPECT_EQ(ReadFile(provider->StorageFilePath()), kSampleTable);

  const std::string downloaded = "Key,English\n,en\n,\nHello,Downloaded\n";
  const auto bare = AddStreamingTable("Bare", "Bare.csv", "");
  WriteFile(bare->StorageFilePath(), downloaded);
  // Without an embedded table there is nothing to write, so the call returns false and leaves the
  // downloaded cache as it was. Clearing the cache first would lose the only texts this provider
  // has.
  EXPECT_FALSE(bare->RewriteLocalizationFile());
  EXPECT_EQ(ReadFile(bare->StorageFilePath()), downloaded);
  EXPECT_TRUE(ExpectLog("has no embedded table", Platform::LogType::Error));
}

// ---- task forms ---------------------------------------------------------------------------------

TEST_F(CsvLocalizatorTextsProviderTest, TheHeaderLoadKeepsTheTableForTheFirstLanguageLoad) {
  const auto provider = AddStreamingTable("Local", "Local.csv", kSampleTable);
  provider->Load(true);
  // With the file gone, the first language load can only succeed from the table that the header
  // load kept in memory.
  fs::remove(StreamingAssets() / "Local.csv");
  const auto english = Localizator::GetLanguage("English");
  const Base::Future<void> first = provider->LoadLanguageAsync(english);
  worker_->RunAll();
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(english->GetString("Hello"), "Hello");
  // Taken: the next load reads the file, which is gone.
  const Base::Future<void> second = provider->LoadLanguageAsync(Localizator::GetLanguage("Arabic"));
  worker_->RunAll();
  // The kept table is handed over once and not held for later loads. Arabic therefore needs the
  // file again, and the task faults.
  EXPECT_TRUE(second.IsFaulted());
}

TEST_F(CsvLocalizatorTextsProviderTest, AResourceTableLoadsInTheBackgroundWithoutWaitingForAFrame) {
  const auto provider = AddResourceTable("Local", "Localization/Local", kSampleTable);
  // The future is completed by the worker alone; the test does not advance a frame before reading
  // the texts.
  const Base::Future<void> headers = provider->LoadAsync(false);
  worker_->RunAll();
  ASSERT_TRUE(headers.IsCompletedSuccessfully());
  EXPECT_EQ(Text("Portuguese", "Hello"), "Olá");

  Localizator::Reset();
  provider->Load(true);
  provider->LoadLanguageAsync(Localizator::GetLanguage("Arabic"));  // takes the kept table
  worker_->RunAll();
  const auto portuguese = Localizator::GetLanguage("Portuguese");
  // The kept table was used up by the Arabic load, so this one has to get the resource's text
  // again, which is the case where waiting for a frame could block.
  const Base::Future<void> load = provider->LoadLanguageAsync(portuguese);
  // A lookup waiting on the main thread must not need the engine's next frame.
  worker_->RunAll();
  EXPECT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(portuguese->GetString("Count"), "{0} estrelas");
}

}  // namespace
}  // namespace Quarn::Engine::Localization
