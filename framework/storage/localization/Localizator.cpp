#include "framework/storage/localization/Localizator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"
#include "framework/storage/localization/ILocalizatorTextsProvider.h"
#include "framework/storage/localization/LocalizatorConfig.h"
#include "framework/storage/localization/LocalizatorWorker.h"
#include "platform/device/DeviceLocale.h"
#include "platform/engine/Application.h"

namespace Quarn::Engine::Localization {
namespace {

using LanguagePtr = Localizator::LanguagePtr;
using LanguageList = Localizator::LanguageList;

constexpr int kWorkerThreads = 2;
constexpr std::chrono::milliseconds kHeaderWaitStep{10};

struct State {
  std::mutex listLock;
  std::shared_ptr<const LanguageList> languages;
  std::atomic<bool> languagesLoaded{false};
  LanguagePtr current;
  Base::SyncEvent<> headersLoaded;
  Platform::Ref<LocalizatorConfig> config;
  std::mutex workerLock;
  // Last, so that it is destroyed first: its threads are joined while the rest still exists.
  std::shared_ptr<LocalizatorWorker> worker;
};

State& S() {
  static State state;
  return state;
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Base::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

std::string ProviderName(const Platform::Ref<ILocalizatorTextsProvider>& provider) {
  try {
    return provider->Id();
  } catch (...) {
    return "?";
  }
}

void LogProviderFailure(const Platform::Ref<ILocalizatorTextsProvider>& provider,
                        const std::exception_ptr& error) {
  LogUtil::LogErrorPrefix(Localizator::LogPrefix, "Text provider " + ProviderName(provider) +
                                                      " failed: " + Describe(error));
}

std::vector<Platform::Ref<ILocalizatorTextsProvider>> ConfiguredProviders() {
  const Platform::Ref<LocalizatorConfig> config = Localizator::Config();
  if (!config) return {};
  return config->LocalizatorTextsProviders();
}

void ClearState() {
  State& s = S();
  {
    std::lock_guard lock(s.listLock);
    s.languages.reset();
  }
  s.languagesLoaded = false;
  s.current.reset();
}

}  // namespace

Base::SyncEvent<>& Localizator::HeadersLoaded() { return S().headersLoaded; }

LanguagePtr Localizator::CurrentLanguage() {
  CheckLoaded();
  return S().current;
}

void Localizator::SetCurrentLanguage(LanguagePtr language) { S().current = std::move(language); }

void Localizator::SetCurrentLanguage(std::string_view languageName) {
  LanguagePtr language = GetLanguage(languageName);
  if (!language) return;
  S().current = language;
  if (!language->IsLoaded()) LoadLanguage(language);
}

void Localizator::SetForcedLanguage(LanguagePtr language) { S().current = std::move(language); }

void Localizator::CheckLoaded() {
  if (!S().languagesLoaded) LoadLanguageHeaders(false);
  if (!S().current) Initialize();
}

std::shared_ptr<const LanguageList> Localizator::Languages() {
  State& s = S();
  std::lock_guard lock(s.listLock);
  return s.languages;
}

void Localizator::SetLanguagesList(std::shared_ptr<const LanguageList> languages) {
  State& s = S();
  std::lock_guard lock(s.listLock);
  s.languages = std::move(languages);
}

Base::Sequence<LanguagePtr> Localizator::AvailableLanguages() {
  return Base::Sequence<LanguagePtr>([]() -> Base::Generator<LanguagePtr> {
    const std::shared_ptr<const LanguageList> list = Languages();
    if (!list) co_return;
    for (const LanguagePtr& language : *list) {
      if (language->IsAvailable()) co_yield language;
    }
  });
}

std::vector<std::string> Localizator::LanguageNames() {
  std::vector<std::string> names;
  if (const std::shared_ptr<const LanguageList> list = Languages()) {
    for (const LanguagePtr& language : *list) names.push_back(language->Name());
  }
  return names;
}

bool Localizator::IsLanguagesLoaded() { return S().languagesLoaded; }

void Localizator::Reset() { ClearState(); }

void Localizator::LoadLanguageHeaders(bool resetPrevious) {
  if (resetPrevious) ClearState();
  for (const Platform::Ref<ILocalizatorTextsProvider>& provider : ConfiguredProviders()) {
    if (!provider) continue;
    try {
      provider->Load(true);
    } catch (...) {
      LogProviderFailure(provider, std::current_exception());
    }
  }
  S().languagesLoaded = true;
  S().headersLoaded.Raise();
}

void Localizator::LoadLanguageHeadersAsync(bool resetPrevious) {
  if (resetPrevious) ClearState();
  std::vector<std::pair<Platform::Ref<ILocalizatorTextsProvider>, Base::Future<void>>> tasks;
  for (const Platform::Ref<ILocalizatorTextsProvider>& provider : ConfiguredProviders()) {
    if (!provider) continue;
    try {
      tasks.emplace_back(provider, provider->LoadAsync(true));
    } catch (...) {
      LogProviderFailure(provider, std::current_exception());
    }
  }
  for (const auto& [provider, task] : tasks) {
    while (!task.IsDone()) Worker()->Sleep(kHeaderWaitStep);
    if (task.IsFaulted()) LogProviderFailure(provider, task.Error());
  }
  S().languagesLoaded = true;
  S().headersLoaded.Raise();
}

void Localizator::Initialize(std::string_view settingsLanguage) {
  State& s = S();
  std::string wanted(settingsLanguage);
  if (wanted.empty() && s.current) wanted = s.current->Name();
  if (!s.languagesLoaded) LoadLanguageHeaders(false);
  LanguagePtr language = wanted.empty() ? nullptr : GetLanguage(wanted);
  const std::shared_ptr<const LanguageList> list = Languages();
  if (!list || list->empty()) {
    Reset();
    return;
  }
  if (!language) language = GetLocaleLanguage();
  if (language == s.current) return;
  s.current = language;
  if (language && !language->IsLoaded() && Platform::Application::IsPlaying()) {
    LoadLanguageAsync(language);
  }
}

void Localizator::LoadLanguage(const LanguagePtr& language) {
  if (!language) return;
  bool failed = false;
  for (const Platform::Ref<ILocalizatorTextsProvider>& provider : language->Providers()) {
    if (!provider) continue;
    try {
      provider->LoadLanguage(language);
    } catch (...) {
      failed = true;
      LogProviderFailure(provider, std::current_exception());
    }
  }
  if (!failed) language->MarkLoaded();
  S().headersLoaded.Raise();
}

void Localizator::LoadLanguageAsync(const LanguagePtr& language) {
  if (!language || language->IsLoading()) return;
  language->MarkLoading();
  std::vector<Base::Future<void>> tasks;
  for (const Platform::Ref<ILocalizatorTextsProvider>& provider : language->Providers()) {
    const Platform::Ref<CsvLocalizatorTextsProvider> csv =
        provider.As<CsvLocalizatorTextsProvider>();
    if (!csv) continue;
    try {
      tasks.push_back(csv->LoadLanguageAsync(language));
    } catch (...) {
      tasks.push_back(Base::Future<void>::FromException(std::current_exception()));
    }
  }
  if (tasks.empty()) {
    Worker()->Run([language] { language->MarkLoaded(); });
    return;
  }
  // The last task to finish settles the language, on whichever thread finished it.
  struct Join {
    std::mutex lock;
    std::size_t pending = 0;
    std::exception_ptr firstError;
  };
  auto join = std::make_shared<Join>();
  join->pending = tasks.size();
  for (const Base::Future<void>& task : tasks) {
    task.OnCompleted([join, language](const Base::Future<void>& done) {
      std::exception_ptr error;
      {
        std::lock_guard lock(join->lock);
        if (!done.IsCompletedSuccessfully() && !join->firstError) {
          join->firstError = done.IsFaulted()
                                 ? done.Error()
                                 : std::make_exception_ptr(
                                       Base::OperationCanceledException("The load was canceled."));
        }
        if (--join->pending > 0) return;
        error = join->firstError;
      }
      if (!error) {
        language->MarkLoaded();
        return;
      }
      LogUtil::LogErrorPrefix(Localizator::LogPrefix, "Language:" + language->Name() +
                                                          " failed to load: " + Describe(error));
      language->MarkNotLoaded();
    });
  }
}

void Localizator::CheckLanguageIsLoaded() {
  CheckLoaded();
  if (S().current && !S().current->IsLoaded()) LoadLanguage(S().current);
}

std::string Localizator::GetString(std::string_view key) {
  State& s = S();
  if (!s.languagesLoaded || !s.current) return {};
  // Hold the language: a lookup that waits may see the current language replaced.
  const LanguagePtr current = s.current;
  return current->GetString(key);
}

std::string Localizator::GetString(std::string_view key, std::span<const NameValuePair> namePairs) {
  return NameValuePair::InsertParameters(GetString(key), namePairs);
}

std::string Localizator::GetFormattedString(std::string_view key) {
  return Base::Text::Replace(GetString(key), "<br>", "\n");
}

std::string Localizator::GetFormattedString(std::string_view key, int maxSymbols) {
  std::string text = GetFormattedString(key);
  maxSymbols = std::max(maxSymbols, 0);
  if (Base::Text::CodePointCount(text) > static_cast<std::size_t>(maxSymbols)) {
    text = Base::Text::Substring(text, 0, maxSymbols) + "...";
  }
  return text;
}

std::vector<std::string> Localizator::GetAllString(std::string_view id) {
  std::vector<std::string> entries;
  const std::shared_ptr<const LanguageList> list = Languages();
  if (!list) return entries;
  for (const LanguagePtr& language : *list) {
    if (!language->IsLoaded()) LoadLanguage(language);
    entries.push_back(LogUtil::Bold(language->Name()) + " '" + language->GetString(id) + "'");
  }
  return entries;
}

Platform::Ref<CsvLocalizatorTextsProvider> Localizator::GetProviderForKey(
    std::string_view textKey) {
  for (const Platform::Ref<ILocalizatorTextsProvider>& provider : ConfiguredProviders()) {
    const Platform::Ref<CsvLocalizatorTextsProvider> csv =
        provider.As<CsvLocalizatorTextsProvider>();
    if (!csv) continue;
    const std::vector<std::string> keys = csv->GetAllTids();
    if (std::find(keys.begin(), keys.end(), textKey) != keys.end()) return csv;
  }
  return {};
}

LanguagePtr Localizator::GetLocaleLanguage() {
  const std::shared_ptr<const LanguageList> list = Languages();
  if (!list || list->empty()) return nullptr;
  const std::string locale = Platform::Device::DeviceLocale::LocaleIdentifier();
  const std::string code = Platform::Device::DeviceLocale::LanguageCode();
  for (const LanguagePtr& language : *list) {
    if (language->Tag() == locale) return language;
  }
  // Longer tags first, so that a language with its region wins over the bare language.
  LanguageList sorted = *list;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const LanguagePtr& a, const LanguagePtr& b) { return a->Tag() > b->Tag(); });
  for (const LanguagePtr& language : sorted) {
    if (!Base::Text::Trim(language->Tag()).empty() && locale.starts_with(language->Tag())) {
      return language;
    }
  }
  for (const LanguagePtr& language : sorted) {
    if (language->Tag() == code) return language;
  }
  const std::string systemName = Base::ToString(Platform::Application::GetSystemLanguage());
  for (const LanguagePtr& language : *list) {
    if (language->Name() == systemName) return language;
  }
  return list->front();
}

std::string Localizator::GetAvailableLanguage(std::span<const std::string> availableLanguages) {
  if (availableLanguages.empty()) return {};
  const LanguagePtr current = CurrentLanguage();
  if (current && std::find(availableLanguages.begin(), availableLanguages.end(), current->Name()) !=
                     availableLanguages.end()) {
    return Base::Text::ToLowerInvariant(current->Name());
  }
  return Base::Text::ToLowerInvariant(availableLanguages.front());
}

LanguagePtr Localizator::GetLanguage(std::string_view name) {
  State& s = S();
  std::lock_guard lock(s.listLock);
  if (!s.languages) return nullptr;
  for (const LanguagePtr& language : *s.languages) {
    if (language->Name() == name) return language;
  }
  return nullptr;
}

void Localizator::SetLanguages(const LanguageList& languages) {
  State& s = S();
  std::lock_guard lock(s.listLock);
  if (!s.languages) {
    LanguageList known;
    for (const LanguagePtr& language : languages) {
      if (language) known.push_back(language);
    }
    s.languages = std::make_shared<const LanguageList>(std::move(known));
    return;
  }
  std::shared_ptr<LanguageList> copy;
  for (const LanguagePtr& language : languages) {
    if (!language) continue;
    const LanguageList& seen = copy ? *copy : *s.languages;
    const bool known = std::any_of(seen.begin(), seen.end(), [&](const LanguagePtr& l) {
      return l->Name() == language->Name();
    });
    if (known) continue;
    if (!copy) copy = std::make_shared<LanguageList>(*s.languages);
    copy->push_back(language);
  }
  if (copy) s.languages = std::move(copy);
}

bool Localizator::IsAvailable(std::string_view languageName) {
  const LanguagePtr language = GetLanguage(languageName);
  return language && language->IsAvailable();
}

Platform::Ref<LocalizatorConfig> Localizator::Config() {
  if (S().config) return S().config;
  return LocalizatorConfig::Instance();
}

void Localizator::SetConfig(Platform::Ref<LocalizatorConfig> config) { S().config = config; }

std::shared_ptr<LocalizatorWorker> Localizator::Worker() {
  State& s = S();
  std::lock_guard lock(s.workerLock);
  if (!s.worker) s.worker = LocalizatorWorker::CreateThreadPool(kWorkerThreads);
  return s.worker;
}

void Localizator::SetWorker(std::shared_ptr<LocalizatorWorker> worker) {
  State& s = S();
  std::lock_guard lock(s.workerLock);
  s.worker = std::move(worker);
}

}  // namespace Quarn::Engine::Localization
