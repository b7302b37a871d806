#pragma once
// The V1 recognize request's body: "config" (members in the service's order) and "audio".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velmoor::App::Wordvale {

struct SpeechContext {
  std::vector<std::string> phrases;
};

struct RecognitionConfig {
  static constexpr const char* DefaultModel = "command_and_search";

  std::string encoding;
  int sampleRateHertz = 0;
  std::string languageCode;
  std::vector<std::string> alternativeLanguageCodes;
  int maxAlternatives = 0;
  bool profanityFilter = false;
  std::vector<SpeechContext> speechContexts;
  bool enableWordTimeOffsets = false;
  std::string model = DefaultModel;
};

struct RecognitionAudio {
  std::string content;  // Base64 of a WAV file
};

struct RecognitionRequest {
  RecognitionConfig config;
  RecognitionAudio audio;

  nlohmann::ordered_json ToJson() const;
  // Compact JSON, members in order.
  std::string ToJsonText() const { return ToJson().dump(); }
  // A body read back leniently (the review tool reads the uploaded ones): a member of the wrong
  // type is left as it is by default. None for text that is not a JSON object.
  static std::shared_ptr<RecognitionRequest> Parse(std::string_view text);
};

}  // namespace Velmoor::App::Wordvale
