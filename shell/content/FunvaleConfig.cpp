/*
 * Answers lookups over the configured contents and passes on the environment's settings. The
 * lookups walk the filtered list from AppContents and return an empty reference when nothing
 * matches. The static getters ask SpecificConfig on each call and fall back to fixed defaults, so
 * callers need not check for a configuration.
 */
#include "shell/content/FunvaleConfig.h"

#include "shell/app/Config.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/GameContentBase.h"

namespace Velmoor::App {

std::vector<Platform::Ref<AppContentBase>> FunvaleConfig::AppContents() const {
  std::vector<Platform::Ref<AppContentBase>> contents;
  if (!_appContentsCollector) return contents;
  // Empty references are dropped, so positions can shift: A, none, B becomes A, B.
  for (const Platform::Ref<AppContentBase>& content : _appContentsCollector->_items)
    if (content) contents.push_back(content);
  return contents;
}

Platform::Ref<GameContentBase> FunvaleConfig::GetContentBySaveName(
    const std::string& saveName) const {
  for (const Platform::Ref<AppContentBase>& content : AppContents()) {
    // Contents that are not games, such as AppURLContent, become empty here and are skipped.
    Platform::Ref<GameContentBase> game = content.As<GameContentBase>();
    if (game && game->ServerSaveName() == saveName) return game;
  }
  return {};
}

Platform::Ref<AppContentBase> FunvaleConfig::GetContentById(GameContentId id) const {
  for (const Platform::Ref<AppContentBase>& content : AppContents())
    if (content->ID() == id) return content;
  return {};
}

Platform::Ref<FunvaleSpecificConfig> FunvaleConfig::SpecificConfig() {
  const Platform::Ref<Config> config = Config::Instance();
  // An environment configuration of another type also gives an empty reference, so it counts as
  // having none.
  return config ? config->EnvConfig().As<FunvaleSpecificConfig>()
                : Platform::Ref<FunvaleSpecificConfig>();
}

float FunvaleConfig::LogoDuration() {
  const auto specific = SpecificConfig();
  // This fallback is a named constant, whereas the getters below fall back to an empty, false or
  // default-constructed value.
  return specific ? specific->AfterLogoDuration() : FunvaleSpecificConfig::DefaultLogoDuration;
}

Platform::Ref<AppContentBase> FunvaleConfig::SkipToContent() {
  const auto specific = SpecificConfig();
  return specific ? specific->SkipToContent() : Platform::Ref<AppContentBase>();
}

bool FunvaleConfig::IsDebug() {
  const auto specific = SpecificConfig();
  return specific && specific->IsDebug();
}

App::OverrideOnLoadParams FunvaleConfig::OverrideOnLoadParams() {
  const auto specific = SpecificConfig();
  return specific ? specific->OverrideOnLoadParams() : App::OverrideOnLoadParams();
}

RemotePointSettings FunvaleConfig::AdditionalRemoteServiceEndPoint() {
  const auto specific = SpecificConfig();
  return specific ? specific->AdditionalRemotePointSettings() : RemotePointSettings();
}

}  // namespace Velmoor::App
