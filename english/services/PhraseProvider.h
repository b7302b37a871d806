#pragma once
// The voice clip of a phrase id (tid) in a language, from the bundles the English game
// registered with the app's asset provider: "Assets/AssetBundle/Wordvale/Localizations/<language>/
// <tid>_<language>.mp3". A language of none is the interface language; English speech is asked
// for in "RoboEnglish" (LocalizatorWQK). A missing clip is logged and none.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Quarn::Engine::Localization {
class LanguageInfo;
}

namespace Velmoor::App::Wordvale {

class PhraseProvider final : public Quarn::Service::ServiceBase {
 public:
  using LanguagePtr = std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>;
  static constexpr const char* LocalizationsFolder = "AssetBundle/Wordvale/Localizations";

  PhraseProvider() = default;
  std::optional<std::string> LogName() const override { return "PhraseProvider"; }

  Platform::Ref<Platform::AudioClip> GetClip(const std::string& tid,
                                             const LanguagePtr& language = nullptr);
  // GetClip of each tid, in order; missing clips stay none.
  std::vector<Platform::Ref<Platform::AudioClip>> CreateSequence(
      const std::vector<std::string>& tids, const LanguagePtr& language = nullptr);

  // "AssetBundle/Wordvale/Localizations/<language>/<tid>_<language>.mp3".
  static std::string GetRelativeClipPath(const std::string& tid, const std::string& languageName);
  static std::filesystem::path GetAbsoluteClipPath(const std::string& tid,
                                                   const std::string& languageName);
};

}  // namespace Velmoor::App::Wordvale
