/*
 * Converts the recognize request to JSON and back. Writing emits every member, even empty ones,
 * while reading keeps the struct's defaults wherever a scalar is missing or of the wrong type.
 */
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
  // Set to an array first, so a request without contexts writes [] instead of leaving the member
  // out.
  c["speechContexts"] = nlohmann::ordered_json::array();
  for (const SpeechContext& context : config.speechContexts)
    c["speechContexts"].push_back({{"phrases", context.phrases}});
  c["enableWordTimeOffsets"] = config.enableWordTimeOffsets;
  c["model"] = config.model;
  // ordered_json stores its members in a vector, so adding "audio" may move "config" and
  // invalidate c; c must not be used from here on.
  json["audio"]["content"] = audio.content;
  return json;
}

namespace {

// The type of the target picks the JSON type accepted, without conversion: for an int, 3 is read,
// but "3" and 3.0 leave the old value.
template <class T>
void ReadRequestMember(const nlohmann::json& object, const char* name, T& into) {
  const auto found = object.find(name);
  if (found == object.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (found->is_string()) into = found->get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (found->is_boolean()) into = found->get<bool>();
  } else {
    if (found->is_number_integer()) into = found->get<T>();
  }
}

// Entries that are not strings are skipped and the order kept: ["a", 1, "b"] gives a and b.
std::vector<std::string> RequestStrings(const nlohmann::json& object, const char* name) {
  std::vector<std::string> values;
  const auto found = object.find(name);
  if (found == object.end() || !found->is_array()) return values;
  for (const nlohmann::json& value : *found)
    if (value.is_string()) values.push_back(value.get<std::string>());
  return values;
}

}  // namespace

std::shared_ptr<RecognitionRequest> RecognitionRequest::Parse(std::string_view text) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // returns null below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return nullptr;
  auto request = std::make_shared<RecognitionRequest>();
  if (const auto config = json.find("config"); config != json.end() && config->is_object()) {
    RecognitionConfig& c = request->config;
    ReadRequestMember(*config, "encoding", c.encoding);
    ReadRequestMember(*config, "sampleRateHertz", c.sampleRateHertz);
    ReadRequestMember(*config, "languageCode", c.languageCode);
    c.alternativeLanguageCodes = RequestStrings(*config, "alternativeLanguageCodes");
    ReadRequestMember(*config, "maxAlternatives", c.maxAlternatives);
    ReadRequestMember(*config, "profanityFilter", c.profanityFilter);
    // A context object without phrases still adds an empty context; an entry that is not an object
    // adds none.
    if (const auto contexts = config->find("speechContexts");
        contexts != config->end() && contexts->is_array())
      for (const nlohmann::json& context : *contexts)
        if (context.is_object()) c.speechContexts.push_back({RequestStrings(context, "phrases")});
    ReadRequestMember(*config, "enableWordTimeOffsets", c.enableWordTimeOffsets);
    ReadRequestMember(*config, "model", c.model);
  }
  if (const auto audio = json.find("audio"); audio != json.end() && audio->is_object())
    ReadRequestMember(*audio, "content", request->audio.content);
  // "{}" is accepted too and gives a request with default values, including the default model.
  return request;
}

}  // namespace Velmoor::App::Wordvale
