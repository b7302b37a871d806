/*
 * Reads the speech service's answer into plain structs and writes it out again. Parse checks the
 * text and hands the object to FromJson, which walks results, alternatives and words, replacing
 * missing texts with empty ones and skipping list entries that are not objects. ToJson writes the
 * same nesting.
 */
#include "english/speech/RecognitionResponse.h"

namespace Velmoor::App::Wordvale {

namespace {

// A number or null under this name counts as missing: "languageCode": 5 reads as an empty text.
std::string ResponseText(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The member as a list of objects; missing or of another type: none.
std::vector<const nlohmann::json*> ResponseObjects(const nlohmann::json& object,
                                                   const char* name) {
  // Holds pointers into the given JSON, not copies, so the list is usable only while that JSON
  // lives unchanged.
  std::vector<const nlohmann::json*> items;
  const auto found = object.find(name);
  if (found == object.end() || !found->is_array()) return items;
  for (const nlohmann::json& item : *found)
    if (item.is_object()) items.push_back(&item);
  return items;
}

}  // namespace

// Anything but an object gives a response without results, whereas Parse returns null for it;
// callers of Parse can thus tell unreadable text from an empty answer.
RecognitionResponse RecognitionResponse::FromJson(const nlohmann::json& json) {
  RecognitionResponse response;
  if (!json.is_object()) return response;
  response.totalBilledTime = ResponseText(json, "totalBilledTime");
  for (const nlohmann::json* resultJson : ResponseObjects(json, "results")) {
    // The reference stays valid because no further result is added until this one is filled; the
    // alternatives below rely on the same rule.
    SpeechRecognitionResult& result = response.results.emplace_back();
    result.resultEndTime = ResponseText(*resultJson, "resultEndTime");
    result.languageCode = ResponseText(*resultJson, "languageCode");
    for (const nlohmann::json* alternativeJson : ResponseObjects(*resultJson, "alternatives")) {
      SpeechRecognitionAlternative& alternative = result.alternatives.emplace_back();
      alternative.transcript = ResponseText(*alternativeJson, "transcript");
      // Integers count as well as fractions, so 1 reads as 1.0; without a number the alternative
      // keeps its initial confidence.
      const auto confidence = alternativeJson->find("confidence");
      if (confidence != alternativeJson->end() && confidence->is_number())
        alternative.confidence = confidence->get<double>();
      for (const nlohmann::json* wordJson : ResponseObjects(*alternativeJson, "words"))
        alternative.words.push_back({ResponseText(*wordJson, "startTime"),
                                     ResponseText(*wordJson, "endTime"),
                                     ResponseText(*wordJson, "word")});
    }
  }
  return response;
}

std::shared_ptr<RecognitionResponse> RecognitionResponse::Parse(std::string_view text) {
  // Parsing without exceptions marks bad text as discarded rather than throwing.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return nullptr;
  return std::make_shared<RecognitionResponse>(FromJson(json));
}

nlohmann::ordered_json RecognitionResponse::ToJson() const {
  nlohmann::ordered_json out;
  // Created before the loop so that an empty list is written as [] and not as null; the inner
  // lists do likewise.
  out["results"] = nlohmann::ordered_json::array();
  for (const SpeechRecognitionResult& result : results) {
    nlohmann::ordered_json r;
    r["alternatives"] = nlohmann::ordered_json::array();
    for (const SpeechRecognitionAlternative& alternative : result.alternatives) {
      nlohmann::ordered_json a;
      a["transcript"] = alternative.transcript;
      a["confidence"] = alternative.confidence;
      a["words"] = nlohmann::ordered_json::array();
      for (const WordInfo& word : alternative.words)
        a["words"].push_back({{"startTime", word.startTime},
                              {"endTime", word.endTime},
                              {"word", word.word}});
      r["alternatives"].push_back(std::move(a));
    }
    // A text that was missing when read comes out as "", so reading {"results":[{}]} and writing
    // it back gives a result with all three members present.
    r["resultEndTime"] = result.resultEndTime;
    r["languageCode"] = result.languageCode;
    out["results"].push_back(std::move(r));
  }
  out["totalBilledTime"] = totalBilledTime;
  return out;
}

}  // namespace Velmoor::App::Wordvale
