/*
 * Gathers the speech services' settings afresh on each call of Current, so nothing read from the
 * configuration is kept between calls. An override set through SetCurrent wins outright: its
 * fields are never mixed with the configuration's. It lives in a function-local static, which is
 * created at first use.
 */
#include "english/speech/SpeechServiceSettings.h"

#include <cstdlib>
#include <memory>

#include "platform/engine/Application.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"

namespace Velmoor::App::Wordvale {

namespace {
std::unique_ptr<SpeechServiceSettings>& SpeechSettingsOverride() {
  static std::unique_ptr<SpeechServiceSettings> settings;
  return settings;
}
}  // namespace

SpeechServiceSettings SpeechServiceSettings::Current() {
  if (SpeechSettingsOverride()) return *SpeechSettingsOverride();
  SpeechServiceSettings settings;
  const Platform::Ref<App::Config> config = App::Config::Instance();
  if (!config || !config->EnvConfig()) return settings;
  const EnvSpecificConfig& env = *config->EnvConfig();
  settings.apiKey = env.SpeechApiKey();
  // An empty host keeps the default, since DefaultV1Address would otherwise return a bare path.
  // The other fields start empty, so copying an empty value changes nothing.
  if (!env.SpeechServiceHost().empty()) settings.serviceHost = env.SpeechServiceHost();
  settings.tokenUrl = env.SpeechTokenUrl();
  settings.resultsUrl = env.RecognitionResultsUrl();
  settings.reviewToken = env.RecognitionReviewToken();
  return settings;
}

void SpeechServiceSettings::SetCurrent(const SpeechServiceSettings* settings) {
  // Stores a copy, so the caller's object need not outlive the call.
  SpeechSettingsOverride() =
      settings ? std::make_unique<SpeechServiceSettings>(*settings) : nullptr;
}

std::string SpeechServiceSettings::DefaultV1Address() const {
  // V1RecognizePath begins with a slash, so trailing ones are cut: "host//" gives
  // "host/v1/speech:recognize".
  std::string host = serviceHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + V1RecognizePath;
}

std::string SpeechServiceSettings::ResolveAddress(const std::string& url) {
  return EnvSpecificConfig::ResolveBackendAddress(url);
}

std::filesystem::path SpeechServiceSettings::CredentialsPath(const std::string& contentPath) {
  const char* setting = std::getenv(CredentialsSettingName);
  // A variable set to empty text counts as unset.
  if (setting != nullptr && setting[0] != '\0') return setting;
  const std::filesystem::path path = contentPath;
  // An empty path stays empty; joined to the data folder it would name the folder itself.
  if (path.empty() || path.is_absolute()) return path;
  return Platform::Application::StreamingAssetsPath() / path;
}

}  // namespace Velmoor::App::Wordvale
