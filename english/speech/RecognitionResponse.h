#pragma once
// The cloud speech service's recognize answer, as both of its interfaces write it: results, each
// with alternatives (transcript, confidence, word timings), an end time and a language code, and
// the billed time. Members are read by these names only; what the V2 answer names otherwise
// ("resultEndOffset", "metadata") stays empty.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velmoor::App::Wordvale {

struct WordInfo {
  std::string startTime;
  std::string endTime;
  std::string word;
};

struct SpeechRecognitionAlternative {
  std::string transcript;
  double confidence = 0;
  std::vector<WordInfo> words;
};

struct SpeechRecognitionResult {
  std::vector<SpeechRecognitionAlternative> alternatives;
  std::string resultEndTime;
  std::string languageCode;
};

struct RecognitionResponse {
  std::vector<SpeechRecognitionResult> results;
  std::string totalBilledTime;

  // The answer's text read leniently: a member of the wrong type is left empty. None for text
  // that is not a JSON object.
  static std::shared_ptr<RecognitionResponse> Parse(std::string_view text);
  static RecognitionResponse FromJson(const nlohmann::json& json);
  // Every member, in declaration order (as the merge log writes it).
  nlohmann::ordered_json ToJson() const;
};

}  // namespace Velmoor::App::Wordvale
