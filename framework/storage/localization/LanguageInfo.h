#pragma once
// One language of the localiser: its name, direction and locale tag as the first table that
// declared it gives them, the providers that have a column for it (in the order they declared
// it), its texts and its loading state.
//
// Loading: None -> Loading (a background load started) -> Loaded, or None -> Loaded by a
// synchronous load. A background load that fails goes back to None, so that the next lookup or
// switch starts a new one. Worker threads add providers and texts and change the state; the
// texts and providers are guarded by the language's own lock and the state is atomic.
//
// GetString waits for a language still loading (in play) in steps of 100 ms, drawn from one
// allowance of 50 steps for the whole process: once it is used up, lookups in a language that is
// not loaded answer "" at once.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace Platform {
class FontAsset;
}

namespace Quarn::Engine::Localization {

class ILocalizatorTextsProvider;

class LanguageInfo : public std::enable_shared_from_this<LanguageInfo> {
 public:
  enum class LoadingState { None = 0, Loading = 1, Loaded = 2 };
  static constexpr int GuardWaitIterationsMax = 50;

  LanguageInfo(std::string name, bool isRightToLeft, std::string tag);

  const std::string& Name() const noexcept { return name_; }
  bool IsRightToLeft() const noexcept { return isRightToLeft_; }
  const std::string& Tag() const noexcept { return tag_; }
  // Cleared by the app for languages this build or the remote configuration does not offer.
  bool IsAvailable() const noexcept { return isAvailable_; }
  void SetIsAvailable(bool available) noexcept { isAvailable_ = available; }
  // Kept for tools; lookups do not consult it.
  bool IsShowingTid() const noexcept { return isShowingTid_; }
  void SetIsShowingTid(bool showing) noexcept { isShowingTid_ = showing; }

  LoadingState State() const noexcept { return state_.load(std::memory_order_acquire); }
  bool IsLoaded() const noexcept { return State() == LoadingState::Loaded; }
  bool IsLoading() const noexcept { return State() == LoadingState::Loading; }
  void MarkLoading() noexcept { state_.store(LoadingState::Loading, std::memory_order_release); }
  void MarkLoaded() noexcept { state_.store(LoadingState::Loaded, std::memory_order_release); }
  // After a failed background load.
  void MarkNotLoaded() noexcept { state_.store(LoadingState::None, std::memory_order_release); }

  std::vector<Platform::Ref<ILocalizatorTextsProvider>> Providers() const;
  void AddProvider(Platform::Ref<ILocalizatorTextsProvider> provider);
  std::vector<std::string> Keys() const;
  // Later texts of a key replace earlier ones. The provider is carried for tools.
  void AddString(std::string tid, std::string text,
                 const Platform::Ref<ILocalizatorTextsProvider>& provider);
  void AddStrings(std::vector<std::pair<std::string, std::string>> pairs,
                  const Platform::Ref<ILocalizatorTextsProvider>& provider);

  // The key's text (exact match), "" for a missing key; see above for a language not loaded.
  std::string GetString(std::string_view key);

  // For font coverage: the characters of the texts (white space aside) that the font lacks.
  // Texts with characters beyond the Basic Multilingual Plane are skipped.
  void GetMissingCharachters(const Platform::FontAsset& fontAsset,
                             std::set<char32_t>& missingCharacters) const;

  // Waits spent so far by every lookup of the process (a new process starts at 0).
  static int WaitGuard() noexcept;
  // Tests start each case with a full allowance.
  static void ResetWaitGuard() noexcept;

 private:
  std::string Lookup(std::string_view key) const;

  const std::string name_;
  const bool isRightToLeft_;
  const std::string tag_;
  bool isAvailable_ = true;
  bool isShowingTid_ = false;
  std::atomic<LoadingState> state_{LoadingState::None};
  mutable std::mutex mutex_;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  std::vector<Platform::Ref<ILocalizatorTextsProvider>> providers_;
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> strings_;
};

}  // namespace Quarn::Engine::Localization
