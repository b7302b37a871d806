/*
 * Checks how Localizator chooses a language, looks up texts and loads tables at once or in the
 * background. Tests add tables through the fixture, load the headers to make the languages known,
 * and then make one current, which loads its texts. Background loads are jobs in the fixture's
 * worker: they run when the test calls RunAll or when a lookup waits while the worker is not held.
 * Languages, the current choice and the wait guard are static state, cleared by the fixture's
 * SetUp.
 */
#include "framework/storage/localization/Localizator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/LocalizatorConfig.h"
#include "platform/device/DeviceLocale.h"
#include "platform/engine/Application.h"
#include "tests/framework/storage/localization/LocalizationTestSupport.h"

namespace Quarn::Engine::Localization {
namespace {

using Testing::kSampleTable;
using LanguagePtr = std::shared_ptr<LanguageInfo>;

class LocalizatorTest : public Testing::LocalizationTest {
 protected:
  // Headers of the sample table loaded, the named language current and loaded.
  void UseSample(const std::string& language = "English") {
    AddStreamingTable("Local", "Local.csv", kSampleTable);
    // The headers come first, since a name can be made current only once its language is known.
    Localizator::LoadLanguageHeaders(false);
    Localizator::SetCurrentLanguage(std::string_view(language));
  }

  // Makes a language with no table behind it, enough for tests that choose by name and tag.
  static LanguagePtr Language(std::string name, std::string tag) {
    return std::make_shared<LanguageInfo>(std::move(name), false, std::move(tag));
  }
};

// ---- choosing the language --------------------------------------------------------------------

TEST_F(LocalizatorTest, TheDeviceLocalePicksTheLanguageByTag) {
  // One device setup: its locale, the languages on offer in order, the system language and the
  // name expected to win.
  struct Case {
    const char* locale;
    std::vector<std::pair<std::string, std::string>> languages;  // name, tag
    Platform::SystemLanguage system;
    const char* chosen;
  };
  // The shorter tag is listed before the longer one in some cases and after it in others, so list
  // order alone cannot explain the result.
  const Case cases[] = {
      // A language tagged with the device's exact identifier wins.
      {"pt-BR",
       {{"English", "en"}, {"Portuguese", "pt"}, {"Brazilian", "pt-BR"}},
       Platform::SystemLanguage::English,
       "Brazilian"},
      // Without it, the longer of two tags that start the identifier wins...
      {"pt-BR-x-app",
       {{"English", "en"}, {"Portuguese", "pt"}, {"Brazilian", "pt-BR"}},
       Platform::SystemLanguage::English,
       "Brazilian"},
      // ...and a Portuguese device of another region gets the bare language.
      {"pt-PT",
       {{"English", "en"}, {"Brazilian", "pt-BR"}, {"Portuguese", "pt"}},
       Platform::SystemLanguage::English,
       "Portuguese"},
      // No tag matches: the system language's name, then the first language.
      {"fr-FR",
       {{"English", "en"}, {"Portuguese", "pt"}},
       Platform::SystemLanguage::Portuguese,
       "Portuguese"},
      {"fr-FR",
       {{"English", "en"}, {"Portuguese", "pt"}},
       Platform::SystemLanguage::French,
       "English"},
  };
  for (const Case& c : cases) {
    // SetLanguages keeps languages it already knows by name, so without a reset the list of one
    // case would carry over into the next.
    Localizator::Reset();
    Platform::Device::DeviceLocale::SetLocale(c.locale);
    Platform::Application::SetSystemLanguage(c.system);
    std::vector<LanguagePtr> languages;
    for (const auto& [name, tag] : c.languages) languages.push_back(Language(name, tag));
    Localizator::SetLanguages(languages);
    // Stops the test here if nothing was chosen, as the next line reads the name through the
    // pointer.
    ASSERT_NE(Localizator::GetLocaleLanguage(), nullptr);
    EXPECT_EQ(Localizator::GetLocaleLanguage()->Name(), c.chosen) << c.locale;
  }
  Localizator::Reset();
  // With no languages known there is nothing to choose from, and the answer is null.
  EXPECT_EQ(Localizator::GetLocaleLanguage(), nullptr);
}

TEST_F(LocalizatorTest, InitializeKeepsTheCurrentLanguageAndFallsBackToTheLocale) {
  AddStreamingTable("Local", "Local.csv", kSampleTable);
  Platform::Device::DeviceLocale::SetLocale("pt-PT");
  // Initialize reads the headers itself; no header load is needed before it.
  Localizator::Initialize("Arabic");
  const LanguagePtr arabic = Localizator::CurrentLanguage();
  ASSERT_NE(arabic, nullptr);
  EXPECT_EQ(arabic->Name(), "Arabic");
  // In play the chosen language starts loading in the background.
  EXPECT_TRUE(arabic->IsLoading());
  worker_->RunAll();
  EXPECT_TRUE(arabic->IsLoaded());

  // Asking again for the same name, or for none, keeps the very same language object, so its
  // loaded texts stay in use.
  Localizator::Initialize("Arabic");
  Localizator::Initialize();
  EXPECT_EQ(Localizator::CurrentLanguage(), arabic);
  // An unknown name does not keep Arabic. The choice falls back to the locale, where pt-PT matches
  // the tag pt.
  Localizator::Initialize("Klingon");
  EXPECT_EQ(Localizator::CurrentLanguage()->Name(), "Portuguese");
}

TEST_F(LocalizatorTest, WithoutAnyTableThereIsNoLanguageAndEveryTextIsEmpty) {
  // The empty text means that the file is never written, so the provider points at a missing
  // table.
  AddStreamingTable("Local", "Missing.csv", "");
  EXPECT_EQ(Localizator::CurrentLanguage(), nullptr);
  // The list is null here, not an empty list.
  EXPECT_EQ(Localizator::Languages(), nullptr);
  EXPECT_EQ(Localizator::GetString("Hello"), "");
}

TEST_F(LocalizatorTest, SetLanguagesKeepsKnownLanguagesAndReplacesTheListOnlyForNewNames) {
  const LanguagePtr english = Language("English", "en");
  Localizator::SetLanguages({english});
  const auto first = Localizator::Languages();
  // The name is the identity: another tag under a known name changes neither the list nor the
  // language in it.
  Localizator::SetLanguages({Language("English", "en-GB")});
  EXPECT_EQ(Localizator::Languages(), first);
  EXPECT_EQ(Localizator::GetLanguage("English"), english);
  // One new name is enough to publish a new list. English keeps its old object, and the tag "x" is
  // dropped with the copy that carried it.
  Localizator::SetLanguages({Language("English", "x"), Language("German", "de")});
  const auto second = Localizator::Languages();
  EXPECT_NE(second, first);
  ASSERT_EQ(second->size(), 2u);
  EXPECT_EQ((*second)[0], english);
  EXPECT_EQ(first->size(), 1u);  // a published list never changes
  // Names are looked up with case, so "german" does not find German.
  EXPECT_EQ(Localizator::GetLanguage("german"), nullptr);
}

TEST_F(LocalizatorTest, SetCurrentLanguageByNameLoadsItAndIgnoresUnknownNames) {
  UseSample();
  const LanguagePtr english = Localizator::CurrentLanguage();
  ASSERT_NE(english, nullptr);
  // Setting by name loads at once; the test has not run any queued job.
  EXPECT_TRUE(english->IsLoaded());
  Localizator::SetCurrentLanguage(std::string_view("Elvish"));
  // An unknown name leaves the current language in place, unlike Initialize, which falls back to
  // the locale.
  EXPECT_EQ(Localizator::CurrentLanguage(), english);
  Localizator::SetCurrentLanguage(std::string_view("Portuguese"));
  EXPECT_TRUE(Localizator::CurrentLanguage()->IsLoaded());
  EXPECT_EQ(Localizator::GetString("Hello"), "Olá");
}

TEST_F(LocalizatorTest, AvailabilityAndLanguageLists) {
  UseSample();
  EXPECT_EQ(Localizator::LanguageNames(),
            (std::vector<std::string>{"English", "Portuguese", "Arabic"}));
  const Base::Sequence<LanguagePtr> available = Localizator::AvailableLanguages();
  // Changed after the sequence was taken but before it is walked. The result lacks Portuguese, so
  // availability is checked during the walk.
  Localizator::GetLanguage("Portuguese")->SetIsAvailable(false);
  std::vector<std::string> names;
  for (const LanguagePtr& language : available) names.push_back(language->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Arabic"}));
  EXPECT_FALSE(Localizator::IsAvailable("Portuguese"));
  EXPECT_TRUE(Localizator::IsAvailable("Arabic"));
  // An unknown language counts as unavailable and is not an error.
  EXPECT_FALSE(Localizator::IsAvailable("Elvish"));

  const std::array<std::string, 2> offered = {"German", "English"};
  // German is not in the table and is passed over. The match comes back in lower case.
  EXPECT_EQ(Localizator::GetAvailableLanguage(offered), "english");
  const std::array<std::string, 1> other = {"German"};
  // With no offered language available, the offered name itself is returned, also in lower case.
  EXPECT_EQ(Localizator::GetAvailableLanguage(other), "german");
}

TEST_F(LocalizatorTest, LanguageValuesOrderMenus) {
  UseSample();
  Platform::Device::DeviceLocale::SetLocale("pt-PT");
  Platform::Application::SetSystemLanguage(Platform::SystemLanguage::Arabic);
  // The word "empty" has a fixed value above those of the languages checked here.
  EXPECT_EQ(LocalizatorConfig::GetLanguageValue("empty"), 200);
  EXPECT_EQ(LocalizatorConfig::GetLanguageValue("Elvish"), 0);
  // The tag pt is only the start of the locale pt-PT, which gives 50. Arabic gets 25 as the system
  // language, and English, which matches neither, gets 0.
  EXPECT_EQ(LocalizatorConfig::GetLanguageValue("Portuguese"), 50);
  EXPECT_EQ(LocalizatorConfig::GetLanguageValue("Arabic"), 25);
  EXPECT_EQ(LocalizatorConfig::GetLanguageValue("English"), 0);
  Platform::Device::DeviceLocale::SetLocale("pt");
  // Now the tag equals the whole locale, which raises 50 to 100.
  EXPECT_EQ(LocalizatorConfig::GetLanguageValue("Portuguese"), 100);
}

// ---- texts --------------------------------------------------------------------------------------

TEST_F(LocalizatorTest, BeforeTheHeadersAreLoadedTextsAreEmptyAndNothingIsRead) {
  AddStreamingTable("Local", "Local.csv", kSampleTable);
  // The file exists, but a lookup does not load headers on its own, so the text stays empty and
  // the list null.
  EXPECT_EQ(Localizator::GetString("Hello"), "");
  EXPECT_FALSE(Localizator::IsLanguagesLoaded());
  EXPECT_EQ(Localizator::Languages(), nullptr);
}

TEST_F(LocalizatorTest, LookupsAnswerTheTextOfTheKeyAndEmptyForAMissingOne) {
  UseSample();
  EXPECT_EQ(Localizator::GetString("Hello"), "Hello");
  // Keys are compared with case, and a missing key gives an empty text instead of the key itself.
  EXPECT_EQ(Localizator::GetString("hello"), "");
  EXPECT_EQ(Localizator::GetString("Nowhere"), "");
  const std::array<NameValuePair, 1> ann = {NameValuePair{"name", "Ann"}};
  // The stored text is "Hi, {name}!" without the quotes of the CSV field, and the pair fills its
  // placeholder.
  EXPECT_EQ(Localizator::GetString("Greet", ann), "Hi, Ann!");
}

TEST_F(LocalizatorTest, InsertParametersReplacesNamedPlaceholders) {
  struct Case {
    const char* text;
    std::vector<NameValuePair> pairs;
    const char* result;
  };
  // Braces without a matching pair stay as they are, a pair with an empty name replaces nothing, a
  // repeated placeholder is filled in both places, and names are compared with case.
  const Case cases[] = {
      {"greeting {name}", {{"name", "Ann"}}, "greeting Ann"},
      {"greeting {name}", {{"", "Ann"}}, "greeting {name}"},
      {"greeting {name}", {}, "greeting {name}"},
      {"{a} and {b}, {a}", {{"a", "1"}}, "1 and {b}, 1"},
      {"{Name}", {{"name", "x"}}, "{Name}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameValuePair::InsertParameters(c.text, c.pairs), c.result) << c.text;
  }
}

TEST_F(LocalizatorTest, FormattedTextsBreakLinesAndCutAtMaxSymbols) {
  WriteFile(StreamingAssets() / "Local.csv",
            "Key,English\n,en\n,\nEight,abcdefgh\nLines,one<br>two\nArabic,مرحبا بكم\n");
  // The empty text keeps the file written just above from being overwritten.
  AddStreamingTable("Local", "Local.csv", "");
  Localizator::LoadLanguageHeaders(false);
  Localizator::SetCurrentLanguage(std::string_view("English"));
  EXPECT_EQ(Localizator::GetFormattedString("Lines"), "one\ntwo");
  // Five of the eight characters are kept and the dots come on top of the limit. At a limit of
  // eight the text fits exactly and gets no dots.
  EXPECT_EQ(Localizator::GetFormattedString("Eight", 5), "abcde...");
  EXPECT_EQ(Localizator::GetFormattedString("Eight", 8), "abcdefgh");
  // Characters, not bytes.
  EXPECT_EQ(Localizator::GetFormattedString("Arabic", 5), "مرحبا...");
}

TEST_F(LocalizatorTest, GetAllStringListsEveryLanguageLoadingThoseNotLoaded) {
  UseSample();
  // UseSample loaded English alone; the call loads the other two, and the answers follow the order
  // of the table's columns.
  EXPECT_EQ(Localizator::GetAllString("Hello"),
            (std::vector<std::string>{"<b>English</b> 'Hello'", "<b>Portuguese</b> 'Olá'",
                                      "<b>Arabic</b> 'مرحبا'"}));
  EXPECT_TRUE(Localizator::GetLanguage("Arabic")->IsLoaded());
}

TEST_F(LocalizatorTest, GetProviderForKeyFindsTheTableThatHasTheKey) {
  const auto first = AddStreamingTable("Local", "Local.csv", kSampleTable);
  const auto second = AddStreamingTable("Extra", "Extra.csv", "Key,English\n,en\n,\nBye,Bye\n");
  // No headers or languages have been loaded, so the search reads the tables itself. The result is
  // the same provider object that was added.
  EXPECT_EQ(Localizator::GetProviderForKey("Hello"), first);
  EXPECT_EQ(Localizator::GetProviderForKey("Bye"), second);
  EXPECT_FALSE(Localizator::GetProviderForKey("Nowhere"));
}

TEST_F(LocalizatorTest, HeadersLoadedIsRaisedForHeaderAndSynchronousLoadsOnly) {
  int raised = 0;
  Base::Subscription subscription = Localizator::HeadersLoaded().Subscribe([&] { ++raised; });
  AddStreamingTable("Local", "Local.csv", kSampleTable);
  Localizator::LoadLanguageHeaders(false);
  // The header load raises the event once and the synchronous language load once more, which makes
  // two. The background load of Arabic leaves it at two even after its job has run.
  EXPECT_EQ(raised, 1);
  Localizator::LoadLanguage(Localizator::GetLanguage("English"));
  EXPECT_EQ(raised, 2);
  Localizator::LoadLanguageAsync(Localizator::GetLanguage("Arabic"));
  worker_->RunAll();
  EXPECT_TRUE(Localizator::GetLanguage("Arabic")->IsLoaded());
  EXPECT_EQ(raised, 2);
  Localizator::LoadLanguageHeadersAsync(true);
  // Raised although the test has not run the queue after this call.
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(Localizator::LanguageNames().size(), 3u);
  // The handler refers to the local counter, so it must not stay subscribed beyond this test.
  subscription.Dispose();
}

// ---- background loads and the wait guard --------------------------------------------------------

TEST_F(LocalizatorTest, ALookupWaitsForABackgroundLoadInStepsOfTheSharedGuard) {
  AddStreamingTable("Local", "Local.csv", kSampleTable);
  Localizator::Initialize("Portuguese");
  ASSERT_TRUE(Localizator::CurrentLanguage()->IsLoading());
  // The wait runs the queued load.
  EXPECT_EQ(Localizator::GetString("Hello"), "Olá");
  // The worker is not held, so the first sleep runs the load and one step is enough.
  EXPECT_EQ(worker_->sleeps, 1);
  EXPECT_EQ(LanguageInfo::WaitGuard(), 1);
  EXPECT_TRUE(ExpectLog("Waited for Language to load:"));
}

TEST_F(LocalizatorTest, AfterFiftyWaitsALanguageStillLoadingAnswersEmptyAtOnce) {
  AddStreamingTable("Local", "Local.csv", kSampleTable);
  // A held worker counts sleeps without running jobs, so the language cannot finish loading while
  // the lookup waits.
  worker_->held = true;
  Localizator::Initialize("Portuguese");
  EXPECT_EQ(Localizator::GetString("Hello"), "");
  EXPECT_EQ(worker_->sleeps, LanguageInfo::GuardWaitIterationsMax);
  EXPECT_EQ(CountLog("[Localizator] Language:Portuguese can not be loaded!"), 1);
  EXPECT_EQ(Localizator::GetString("Hello"), "");
  // The guard is used up, so the second lookup adds no sleep.
  EXPECT_EQ(worker_->sleeps, LanguageInfo::GuardWaitIterationsMax);
  // Loaded later, it answers again.
  worker_->RunAll();
  // The used-up guard does not matter here: a loaded language answers without waiting.
  EXPECT_EQ(Localizator::GetString("Hello"), "Olá");
}

TEST_F(LocalizatorTest, AFailedBackgroundLoadIsLoggedOnceAndTheNextLookupLoadsAgain) {
  AddStreamingTable("Local", "Local.csv", kSampleTable);
  Localizator::LoadLanguageHeaders(false);
  // The first language load takes the table the header load kept; later ones read the file.
  Localizator::LoadLanguageAsync(Localizator::GetLanguage("English"));
  worker_->RunAll();
  // With the kept table used up by English, loading Portuguese needs the file, and removing it
  // makes that load fail.
  std::filesystem::remove(StreamingAssets() / "Local.csv");
  worker_->held = true;
  Localizator::Initialize("Portuguese");
  const LanguagePtr portuguese = Localizator::CurrentLanguage();
  // Cleared so that the counts below cover the failing loads alone.
  ClearLog();
  worker_->RunAll();
  // The state goes back to None and does not stay at loading, which lets the next lookup start a
  // new load.
  EXPECT_EQ(portuguese->State(), LanguageInfo::LoadingState::None);
  EXPECT_EQ(CountLog("Language:Portuguese failed to load", Platform::LogType::Error), 1);

  // Released so that queued jobs can run during a wait. The file is still missing, so this lookup
  // gives an empty text and a second error.
  worker_->held = false;
  EXPECT_EQ(Localizator::GetString("Hello"), "");
  EXPECT_EQ(CountLog("Language:Portuguese failed to load", Platform::LogType::Error), 2);
  EXPECT_EQ(LanguageInfo::WaitGuard(), 1);  // no waiting on a load that has failed

  WriteFile(StreamingAssets() / "Local.csv", kSampleTable);
  // No explicit reload is needed once the file is back; the lookup itself tries again and
  // succeeds.
  EXPECT_EQ(Localizator::GetString("Hello"), "Olá");
  EXPECT_TRUE(portuguese->IsLoaded());
}

TEST_F(LocalizatorTest, AProviderThatFailsIsLoggedAndTheOthersStillLoad) {
  // The key column is headed Id where Key is expected, so this provider fails. It is added first
  // to show that the failure does not stop those after it.
  AddStreamingTable("Broken", "Broken.csv", "Id,English\n,en\n,\nHello,Hi\n");
  AddStreamingTable("Local", "Local.csv", kSampleTable);
  Localizator::LoadLanguageHeaders(false);
  EXPECT_EQ(CountLog("Text provider Broken failed", Platform::LogType::Error), 1);
  EXPECT_TRUE(
      ExpectLog("Заголовок столбка ключевого поля не соответствует установленному Id!=Key"));
  EXPECT_TRUE(Localizator::IsLanguagesLoaded());
  // All three languages come from the second table.
  EXPECT_EQ(Localizator::LanguageNames().size(), 3u);
}

}  // namespace
}  // namespace Quarn::Engine::Localization
