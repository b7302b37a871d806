#pragma once
// Where the English game's speech services are and the secrets they take, from the environment
// configuration (EnvSpecificConfig) and the environment. Never logged.
//
//   FUNVALE_SPEECH_CREDENTIALS  the service-account document for the V2 client's tokens, in place
//                               of the content's credentials file (`make run` passes the
//                               development backend's)

#include <filesystem>
#include <string>

namespace Velmoor::App::Wordvale {

struct SpeechServiceSettings {
  static constexpr const char* CredentialsSettingName = "FUNVALE_SPEECH_CREDENTIALS";
  static constexpr const char* DefaultServiceHost = "https://speech.googleapis.com";
  static constexpr const char* V1RecognizePath = "/v1/speech:recognize";
  static constexpr const char* CloudPlatformScope =
      "https://www.googleapis.com/auth/cloud-platform";

  std::string apiKey;
  std::string serviceHost = DefaultServiceHost;  // with its scheme
  std::string tokenUrl;                          // empty: the credentials' "token_uri"
  std::string resultsUrl;                        // empty: the content's upload address
  std::string reviewToken;

  // The loaded environment configuration's; the defaults without one.
  static SpeechServiceSettings Current();
  // Replaces what Current gives (tests); none goes back to the configuration.
  static void SetCurrent(const SpeechServiceSettings* settings);

  // The V1 recognize address used when the content names none for a country.
  std::string DefaultV1Address() const;
  // A content address on the run's backend when --backend replaced its host.
  static std::string ResolveAddress(const std::string& url);
  // The credentials file: the setting's when set, else `contentPath` (relative paths are in the
  // app's read-only data).
  static std::filesystem::path CredentialsPath(const std::string& contentPath);
};

}  // namespace Velmoor::App::Wordvale
