#include "english/speech/RecognitionRequest.h"

namespace Velmoor::App::Wordvale {

nlohmann::ordered_json RecognitionRequest::ToJson() const {
  nlohmann::ordered_json json;
  nlohmann::ordered_json& c = json["config"];
  c["encoding"] = config.encoding;
  c["sampleRateHertz"] = config.sampleRateHertz;
  c["languageCode"] = config.languageCode;
  c["alternativeLanguageCodes"] = config.alternativeLanguageCodes;
  c["maxAlternatives"] = config.maxAlternatives;
  c["profanityFilter"] = config.profanityFilter;
  c["speechContexts"] = nlohmann::ordered_json::array();
  for (const SpeechContext& context : config.speechContexts)
    c["speechContexts"].push_back({{"phrases", context.phrases}});
  c["enableWordTimeOffsets"] = config.enableWordTimeOffsets;
  c["model"] = config.model;
  json["audio"]["content"] = audio.content;
  return json;
}

}  // namespace Velmoor::App::Wordvale
