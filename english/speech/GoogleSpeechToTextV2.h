#pragma once
// The V2 client of the cloud speech service: one recognize call of a named recognizer with a
// bearer token from the service account (GoogleAuthHelper), the audio as a 16 kHz mono WAV file.
// Each Recognize ends in exactly one OnResponse (a success status, its answer) or one OnError
// (no token, an error status with its parsed answer, or a transport failure with none), raised
// on the main thread. Neither the address, the token nor the audio is logged.
//
//   auto v2 = GoogleSpeechToTextV2::Create();
//   v2->OnResponse.Subscribe([](const std::shared_ptr<RecognitionResponse>& answer) { ... });
//   v2->Recognize("wordvaledefault", credentialsPath, clip, std::nullopt);

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "english/speech/RecognitionResponse.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class GoogleSpeechToTextV2 : public std::enable_shared_from_this<GoogleSpeechToTextV2> {
 public:
  static constexpr int SampleRate = 16000;
  static constexpr int PhraseBoost = 10;

  // Replies that arrive after the client is gone are dropped.
  static std::shared_ptr<GoogleSpeechToTextV2> Create() {
    return std::shared_ptr<GoogleSpeechToTextV2>(new GoogleSpeechToTextV2());
  }

  Base::Event<const std::shared_ptr<RecognitionResponse>&> OnResponse;
  Base::Event<const std::shared_ptr<RecognitionResponse>&> OnError;

  // The clip's samples, rounded to 16 bits.
  void Recognize(const std::string& recognizer, const std::filesystem::path& credentialsPath,
                 const Platform::Ref<Platform::AudioClip>& clip,
                 const std::optional<std::vector<std::string>>& phrases);
  // Raw mono samples at 16000 Hz.
  void Recognize(const std::string& recognizer, const std::filesystem::path& credentialsPath,
                 std::span<const float> samples,
                 const std::optional<std::vector<std::string>>& phrases);

  // The request body: "content" alone (the recognizer's stored configuration applies), or with
  // "config" carrying the phrases (a phrase set, each boosted) when there are any.
  static std::string RequestBody(std::span<const float> samples,
                                 const std::optional<std::vector<std::string>>& phrases);
  // "<host>/v2/projects/<project>/locations/<location>/recognizers/<recognizer>:recognize".
  static std::string RecognizeAddress(const std::string& serviceHost, const std::string& project,
                                      const std::string& recognizer);

  // Shared by every client: when the latest request started, its recognizer, the location.
  static Base::DateTime StartTime();
  static const std::string& CurrentRecognizer();
  static const std::string& Location();

 private:
  GoogleSpeechToTextV2() = default;
  void Send(const std::string& recognizer, const std::string& token, const std::string& project,
            std::string body);
};

}  // namespace Velmoor::App::Wordvale
