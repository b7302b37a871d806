#pragma once
// The app's one localiser: the languages its text providers declare (LocalizatorConfig), which
// one is current, and the text of a localisation key ("tid") in it. Main thread, except the
// calls the providers make from their worker threads (GetLanguage, SetLanguages) and the
// HeadersLoaded subscriptions.
//
// The app drives it: Reset when the first scene wakes, Initialize with the account's language at
// loading, CurrentLanguage / SetCurrentLanguage when the user switches. Any read of
// CurrentLanguage before that loads the headers and picks a language on the spot.
//
// Failures are logged and give neutral results: a provider that throws is reported and the
// others still load; a background load that fails is reported once and the language goes back to
// not loaded, so that the next lookup or switch loads it again; missing keys answer "".

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Sequence.h"
#include "base/SyncEvent.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/NameValuePair.h"
#include "platform/engine/Object.h"

namespace Quarn::Engine::Localization {

class CsvLocalizatorTextsProvider;
class LocalizatorConfig;
class LocalizatorWorker;

struct Localizator {
  using LanguagePtr = std::shared_ptr<LanguageInfo>;
  using LanguageList = std::vector<LanguagePtr>;

  static constexpr std::string_view LogPrefix = "Localizator";

  // After every header load and every synchronous language load; never after a background load.
  static Base::SyncEvent<>& HeadersLoaded();

  // Loads the headers and picks a language when none is current; none only when no language is
  // known.
  static LanguagePtr CurrentLanguage();
  // Loads nothing, raises nothing.
  static void SetCurrentLanguage(LanguagePtr language);
  // The known language of that exact name becomes current and is loaded unless loaded; an
  // unknown name changes nothing.
  static void SetCurrentLanguage(std::string_view languageName);
  static void SetForcedLanguage(LanguagePtr language);
  static void CheckLoaded();

  // Every language the providers declared, in first-seen order; none before headers were
  // loaded. A published list is never changed: a new one replaces it.
  static std::shared_ptr<const LanguageList> Languages();
  static void SetLanguagesList(std::shared_ptr<const LanguageList> languages);
  // The known languages offered (IsAvailable), read when enumerated.
  static Base::Sequence<LanguagePtr> AvailableLanguages();
  static std::vector<std::string> LanguageNames();
  static bool IsLanguagesLoaded();

  static void Reset();
  static void LoadLanguageHeaders(bool resetPrevious);
  // The same with every provider's header load started at once, waited for here.
  static void LoadLanguageHeadersAsync(bool resetPrevious);
  // Chooses the current language: the named one (empty: the current one's name), else by the
  // device locale; starts loading it in play.
  static void Initialize(std::string_view settingsLanguage = {});
  static void LoadLanguage(const LanguagePtr& language);
  static void LoadLanguageAsync(const LanguagePtr& language);
  static void CheckLanguageIsLoaded();

  // "" while headers are not loaded and when no language is current.
  static std::string GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::span<const NameValuePair> namePairs);
  // "<br>" as a line break.
  static std::string GetFormattedString(std::string_view key);
  // Longer than maxSymbols characters: the first maxSymbols followed by "...".
  static std::string GetFormattedString(std::string_view key, int maxSymbols);
  // "<b>name</b> 'text'" per known language; languages not loaded are loaded first.
  static std::vector<std::string> GetAllString(std::string_view id);
  static Platform::Ref<CsvLocalizatorTextsProvider> GetProviderForKey(std::string_view textKey);

  static LanguagePtr GetLocaleLanguage();
  static std::string GetAvailableLanguage(std::span<const std::string> availableLanguages);
  static LanguagePtr GetLanguage(std::string_view name);
  // Adds the languages whose names are not known yet (a new list replaces the old one).
  static void SetLanguages(const LanguageList& languages);
  static bool IsAvailable(std::string_view languageName);

  // The configuration read for the providers: the resources' LocalizatorConfig unless one is
  // set (tests and tools); none goes back to the resources' one.
  static Platform::Ref<LocalizatorConfig> Config();
  static void SetConfig(Platform::Ref<LocalizatorConfig> config);
  // Where background loads run (a small thread pool unless one is set).
  static std::shared_ptr<LocalizatorWorker> Worker();
  static void SetWorker(std::shared_ptr<LocalizatorWorker> worker);
};

}  // namespace Quarn::Engine::Localization
