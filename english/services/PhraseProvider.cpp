/*
 * Builds clip paths from a phrase id and a language name, and loads the clips through the asset
 * provider. GetClip settles the language, asks the provider and logs a miss; CreateSequence
 * repeats that for a list of ids. The service caches nothing, so each call asks the provider
 * again.
 */
#include "english/services/PhraseProvider.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Application.h"

namespace Velmoor::App::Wordvale {

using Quarn::Engine::Localization::Localizator;

std::string PhraseProvider::GetRelativeClipPath(const std::string& tid,
                                                const std::string& languageName) {
  return std::string(LocalizationsFolder) + "/" + languageName + "/" + tid + "_" + languageName +
         ".mp3";
}

std::filesystem::path PhraseProvider::GetAbsoluteClipPath(const std::string& tid,
                                                          const std::string& languageName) {
  // The relative path must not begin with a slash: operator/ would then drop the persistent data
  // folder and keep just the right-hand side.
  return Platform::Application::PersistentDataPath() / GetRelativeClipPath(tid, languageName);
}

Platform::Ref<Platform::AudioClip> PhraseProvider::GetClip(const std::string& tid,
                                                           const LanguagePtr& language) {
  // With neither an argument nor a current language the name is empty, and the path is still built
  // and tried with that empty name.
  const LanguagePtr chosen = language ? language : Localizator::CurrentLanguage();
  const std::string languageName = chosen ? chosen->Name() : std::string();
  Platform::Ref<Platform::AudioClip> clip;
  if (const auto provider =
          Quarn::Service::IService::GetOrNull<Quarn::Engine::IAssetProviderService>())
    clip = provider->GetFromPath<Platform::AudioClip>("Assets/" +
                                                      GetRelativeClipPath(tid, languageName));
  // Reached both when the provider is absent and when it finds no clip, so one message covers the
  // two cases.
  if (!clip)
    Quarn::LogUtil::LogError(*this, "Clip not defined tid=" + tid + " Lang=" + languageName);
  return clip;
}

std::vector<Platform::Ref<Platform::AudioClip>> PhraseProvider::CreateSequence(
    const std::vector<std::string>& tids, const LanguagePtr& language) {
  std::vector<Platform::Ref<Platform::AudioClip>> clips;
  clips.reserve(tids.size());
  // Missing clips keep their place, so results match tids by index: three ids with the second
  // missing give three entries, the second empty.
  for (const std::string& tid : tids) clips.push_back(GetClip(tid, language));
  return clips;
}

}  // namespace Velmoor::App::Wordvale
