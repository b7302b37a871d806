/*
 * Holds one language's texts and answers lookups from them, starting the load itself when a lookup
 * comes too early. Loaders fill the table under the language's lock while lookups poll the atomic
 * state without it, and copies are handed out so that no caller touches guarded data. The waiting
 * allowance is shared by all languages.
 */
#include "framework/storage/localization/LanguageInfo.h"

#include <chrono>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizatorWorker.h"
#include "platform/engine/Application.h"
#include "platform/ui/text/FontAsset.h"

namespace Quarn::Engine::Localization {
namespace {

constexpr std::chrono::milliseconds kWaitStep{100};
constexpr std::size_t kInitialCapacity = 128;

// Counts waits across all languages and threads. From 49, one more wait sleeps and leaves 50; the
// next attempt gets 50 back, gives up and leaves 51, so the count can pass the maximum and is
// compared with >=.
std::atomic<int> gWaitGuard{0};

}  // namespace

LanguageInfo::LanguageInfo(std::string name, bool isRightToLeft, std::string tag)
    : name_(std::move(name)), isRightToLeft_(isRightToLeft), tag_(std::move(tag)) {
  strings_.reserve(kInitialCapacity);
}

std::vector<Platform::Ref<ILocalizatorTextsProvider>> LanguageInfo::Providers() const {
  std::lock_guard lock(mutex_);
  return providers_;
}

void LanguageInfo::AddProvider(Platform::Ref<ILocalizatorTextsProvider> provider) {
  std::lock_guard lock(mutex_);
  providers_.push_back(std::move(provider));
}

std::vector<std::string> LanguageInfo::Keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  keys.reserve(strings_.size());
  for (const auto& entry : strings_) keys.push_back(entry.first);
  return keys;
}

void LanguageInfo::AddString(std::string tid, std::string text,
                             const Platform::Ref<ILocalizatorTextsProvider>&) {
  std::lock_guard lock(mutex_);
  strings_.insert_or_assign(std::move(tid), std::move(text));
}

// One lock covers the whole batch, so a lookup sees none of it or all of it. Within a batch the
// last pair of a key wins.
void LanguageInfo::AddStrings(std::vector<std::pair<std::string, std::string>> pairs,
                              const Platform::Ref<ILocalizatorTextsProvider>&) {
  std::lock_guard lock(mutex_);
  for (auto& [tid, text] : pairs) strings_.insert_or_assign(std::move(tid), std::move(text));
}

std::string LanguageInfo::GetString(std::string_view key) {
  if (!IsLoaded()) {
    if (gWaitGuard.load() >= GuardWaitIterationsMax) return {};
    if (Platform::Application::IsPlaying()) {
      // shared_from_this needs the language to be owned by a shared_ptr already; on a plain local
      // object it throws.
      if (!IsLoading()) Localizator::LoadLanguageAsync(shared_from_this());
      const auto start = std::chrono::steady_clock::now();
      bool ranOut = false;
      // A load that failed has gone back to None (and logged why): no use waiting for it.
      while (State() == LoadingState::Loading) {
        if (gWaitGuard.fetch_add(1) >= GuardWaitIterationsMax) {
          ranOut = true;
          break;
        }
        // mutex_ is not held during the wait, because the load needs it to put its texts in.
        Localizator::Worker()->Sleep(kWaitStep);
      }
      // The state is read again, since the load may have finished just as the allowance ran out.
      if (ranOut && !IsLoaded()) {
        LogUtil::LogErrorPrefix(Localizator::LogPrefix,
                                "Language:" + name_ + " can not be loaded!");
      }
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
      LogUtil::LogWarningPrefix(Localizator::LogPrefix,
                                Base::Format("Waited for Language to load:{0}ms", waited.count()));
    } else {
      Localizator::LoadLanguage(shared_from_this());
    }
  }
  return Lookup(key);
}

std::string LanguageInfo::Lookup(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // KeyHash and equal_to<> are transparent, so the view is looked up without building a string.
  const auto it = strings_.find(key);
  return it != strings_.end() ? it->second : std::string();
}

void LanguageInfo::GetMissingCharachters(const Platform::FontAsset& fontAsset,
                                         std::set<char32_t>& missingCharacters) const {
  // The texts are copied first so that decoding and font queries do not hold up loaders and
  // lookups.
  std::vector<std::string> texts;
  {
    std::lock_guard lock(mutex_);
    texts.reserve(strings_.size());
    for (const auto& entry : strings_) texts.push_back(entry.second);
  }
  for (const std::string& text : texts) {
    std::u32string characters;
    bool beyondPlane = false;
    for (const char32_t c : Base::Text::DecodeUtf8(text)) {
      if (Base::Text::IsWhiteSpace(c)) continue;
      // One such character drops the whole text: for an "A" followed by U+1F600, the "A" is not
      // checked either.
      beyondPlane = beyondPlane || c > 0xFFFF;
      characters += c;
    }
    if (beyondPlane || characters.empty()) continue;
    std::vector<char32_t> missing;
    fontAsset.HasCharacters(Base::Text::EncodeUtf8(characters), &missing);
    missingCharacters.insert(missing.begin(), missing.end());
  }
}

int LanguageInfo::WaitGuard() noexcept { return gWaitGuard.load(); }
void LanguageInfo::ResetWaitGuard() noexcept { gWaitGuard.store(0); }

}  // namespace Quarn::Engine::Localization
