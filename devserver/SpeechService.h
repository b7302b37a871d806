#pragma once
// The development backend's cloud speech service, answering the app's two speech clients as the
// provider does:
//   POST /v1/speech:recognize?key=K  any key (none: 403); the V1 request's LINEAR16 WAV or PCM
//   POST /v2/projects/{p}/locations/global/recognizers/{r}:recognize  bearer token of the token
//        endpoint (else 401); its "content" and optional inline phrases
//   POST <token_uri>  a service-account assertion (RS256, checked against the key below) for an
//        access token of an hour
// At each start (Start) it makes a fresh RSA key and writes the service-account document that
// names it and the token endpoint to "speech-service-account.json" in the data folder (owner
// only); the app reads it through FUNVALE_SPEECH_CREDENTIALS. Transcripts come from
// SpeechRecognizer; nothing heard answers "{}". Neither keys, tokens nor audio are logged.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/Exchange.h"
#include "devserver/SpeechRecognizer.h"

namespace Devserver {

class SpeechService {
 public:
  static constexpr const char* kAccountFileName = "speech-service-account.json";
  static constexpr const char* kTokenPath = "/speech/oauth2/token";
  static constexpr const char* kProjectId = "funvale-dev-speech";
  static constexpr const char* kClientEmail = "speech@funvale-dev-speech.iam.example";
  static constexpr std::int64_t kTokenSeconds = 3600;
  // The longest an assertion may be valid for, as the provider allows.
  static constexpr std::int64_t kMaxAssertionSeconds = 3600;
  // Audio longer than this is refused, as the provider's synchronous recognize does.
  static constexpr double kMaxAudioSeconds = 60;

  // `dataDir` empty: the document is kept in memory only.
  SpeechService(std::filesystem::path dataDir, std::shared_ptr<SpeechRecognizer> recognizer);
  ~SpeechService();

  // A new key and document whose token endpoint is on `baseUrl` ("http://127.0.0.1:8480").
  void Start(const std::string& baseUrl);
  // The service-account document (empty before Start).
  std::string AccountDocument() const;
  std::filesystem::path AccountFile() const;

  Reply RecognizeV1(const Exchange& exchange);
  Reply RecognizeV2(const Exchange& exchange, const std::string& project,
                    const std::string& location, const std::string& call);
  Reply Token(const Exchange& exchange);

 private:
  struct Key;
  // Transcribes the request's audio; the answer for V1 or V2's member names.
  Reply Transcribe(const std::string& content, int declaredRate,
                   const std::vector<std::string>& phrases, bool v2);
  bool LiveBearer(const Exchange& exchange);

  std::filesystem::path dataDir_;
  std::shared_ptr<SpeechRecognizer> recognizer_;
  mutable std::mutex mutex_;
  std::unique_ptr<Key> key_;
  std::string document_;
  std::string tokenUri_;
  std::map<std::string, std::int64_t> tokens_;  // digest → expiry (Unix seconds)
};

}  // namespace Devserver
