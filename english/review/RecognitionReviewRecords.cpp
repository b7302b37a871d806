/*
 * Turns the service's JSON text into plain records and decides how an outcome is labelled and
 * filtered. The Parse methods run the parser with exceptions off, so malformed text becomes a
 * discarded value, which is no object and gives none. Below the top level, small readers fetch one
 * member each and fall back to a default, so one bad member does not cost the rest of the record.
 * Labels and filters then work on the stored integers of status and check result.
 */
#include "english/review/RecognitionReviewRecords.h"

#include <nlohmann/json.hpp>

namespace Velmoor::App::Wordvale {

namespace {

using ReviewJson = nlohmann::ordered_json;

std::optional<std::string> ReviewKey(const ReviewJson& object) {
  const auto found = object.find("last_key");
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Accepts JSON integers only: 3 reads as 3, while 3.0, "3", true or a missing member reads as 0.
template <class T>
T ReviewNumber(const ReviewJson& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_number_integer() ? found->get<T>() : T{};
}

std::string ReviewText(const ReviewJson& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Falls back to a shared empty object, so nested reads need no checks of their own. Otherwise the
// reference points into the JSON passed in, which must stay alive while it is used.
const ReviewJson& ReviewObject(const ReviewJson& object, const char* name) {
  static const ReviewJson empty = ReviewJson::object();
  const auto found = object.find(name);
  return found != object.end() && found->is_object() ? *found : empty;
}

DataWithTime ReviewTimed(const ReviewJson& object) {
  DataWithTime data;
  data.Time = ReviewNumber<std::int64_t>(object, "time");
  if (const auto body = object.find("body"); body != object.end() && body->is_string())
    data.Body = body->get<std::string>();
  return data;
}

// Nested parts are read through ReviewObject, so a missing "client" yields empty texts and a zero
// version, not a failure.
RecognitionResultOperation ReviewOperation(const ReviewJson& json) {
  RecognitionResultOperation operation;
  const ReviewJson& client = ReviewObject(json, "client");
  operation.Client.Platform = ReviewText(client, "platform");
  const ReviewJson& version = ReviewObject(client, "version");
  operation.Client.Version = {ReviewNumber<int>(version, "major"),
                              ReviewNumber<int>(version, "minor"),
                              ReviewNumber<int>(version, "patch")};
  operation.Client.Language = ReviewText(client, "language");
  const ReviewJson& properties = ReviewObject(json, "properties");
  ResultProperties& result = operation.ResultProperties;
  result.ClientDate = ReviewNumber<std::int64_t>(properties, "clientDate");
  // Entries that are not strings are dropped, not kept as blanks: [7, "cat"] stores just "cat",
  // which then is the first answer tid.
  if (const auto tids = properties.find("answerTids"); tids != properties.end() && tids->is_array())
    for (const ReviewJson& tid : *tids)
      if (tid.is_string()) result.AnswerTids.push_back(tid.get<std::string>());
  result.Status = ReviewNumber<int>(properties, "status");
  result.CheckAnswerResult = ReviewNumber<int>(properties, "checkAnswer");
  operation.Request = ReviewTimed(ReviewObject(json, "request"));
  operation.Response = ReviewTimed(ReviewObject(json, "response"));
  return operation;
}

// Only a non-object gives none; {} still gives a record, with an empty key.
std::optional<OperationRecord> ReviewRecord(const ReviewJson& json) {
  if (!json.is_object()) return std::nullopt;
  OperationRecord record;
  record.Key = ReviewText(json, "key");
  record.Operation = ReviewOperation(ReviewObject(json, "operation"));
  return record;
}

}  // namespace

std::optional<GetUsersResponse> GetUsersResponse::Parse(std::string_view text) {
  const ReviewJson json = ReviewJson::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  GetUsersResponse response;
  if (const auto users = json.find("users"); users != json.end() && users->is_object()) {
    // Engaged before the loop, so an empty "users" object gives an empty list rather than none.
    response.Users.emplace();
    // ordered_json walks the members as sent: {"u2": 3, "u1": "x"} gives (u2, 3), then (u1, 0).
    for (const auto& [id, count] : users->items())
      response.Users->emplace_back(id, count.is_number_integer() ? count.get<int>() : 0);
  }
  response.LastKey = ReviewKey(json);
  return response;
}

std::optional<OperationRecord> OperationRecord::Parse(std::string_view text) {
  return ReviewRecord(ReviewJson::parse(text, nullptr, false));
}

std::optional<GetOperationsResponse> GetOperationsResponse::Parse(std::string_view text) {
  const ReviewJson json = ReviewJson::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  GetOperationsResponse response;
  if (const auto items = json.find("operations"); items != json.end() && items->is_array()) {
    response.Items.emplace();
    // Elements that are not objects are skipped, so the page can hold fewer records than the
    // array: [{}, 5] gives one.
    for (const ReviewJson& item : *items)
      if (auto record = ReviewRecord(item)) response.Items->push_back(std::move(*record));
  }
  response.LastKey = ReviewKey(json);
  return response;
}

// The order follows StatusFilter's values, so an index here is the filter's number: 2 is
// SuccessNative in both. Keep the two in step.
const std::vector<std::string>& RecognitionReviewRecords::StatusFilterNames() {
  static const std::vector<std::string> names{"All", "NoVoiceByGoogle", "SuccessNative",
                                              "WordNotRecognized"};
  return names;
}

// GetTypeText casts an uploaded integer to this type, so the value may match no case; it is then
// returned as digits.
std::string RecognitionReviewRecords::Name(RecognitionErrorType type) {
  switch (type) {
    case RecognitionErrorType::RecordingTimeout:
      return "RecordingTimeout";
    case RecognitionErrorType::Network:
      return "Network";
    case RecognitionErrorType::ServiceNoVoiceDetected:
      return "ServiceNoVoiceDetected";
    case RecognitionErrorType::Service:
      return "Service";
    case RecognitionErrorType::None:
      return "None";
  }
  return std::to_string(static_cast<int>(type));
}

std::string RecognitionReviewRecords::Name(CheckAnswerResult result) {
  switch (result) {
    case CheckAnswerResult::Unknown:
      return "Unknown";
    case CheckAnswerResult::Success:
      return "Success";
    case CheckAnswerResult::SuccessNative:
      return "SuccessNative";
    case CheckAnswerResult::FailedWordNotRecognized:
      return "FailedWordNotRecognized";
  }
  return std::to_string(static_cast<int>(result));
}

// The check result is ignored unless the status is None: Network together with SuccessNative gives
// "Network".
std::string RecognitionReviewRecords::GetTypeText(const OperationRecord& record) {
  const ResultProperties& properties = record.Operation.ResultProperties;
  if (properties.Status == static_cast<int>(RecognitionErrorType::None))
    return Name(static_cast<CheckAnswerResult>(properties.CheckAnswerResult));
  return Name(static_cast<RecognitionErrorType>(properties.Status));
}

std::string RecognitionReviewRecords::FirstAnswerTid(const OperationRecord& record) {
  const std::vector<std::string>& tids = record.Operation.ResultProperties.AnswerTids;
  return tids.empty() ? std::string() : tids.front();
}

// With tids {"cat", "dog"}, the text "at" passes whatever the status filter, while "dog" fails
// even under All, since only the first tid is searched.
bool RecognitionReviewRecords::Passes(const OperationRecord& record, StatusFilter status,
                                      const std::string& tid) {
  if (!tid.empty()) return FirstAnswerTid(record).find(tid) != std::string::npos;
  const ResultProperties& properties = record.Operation.ResultProperties;
  // The check result counts only for a recognition that returned, so a failed one that carries
  // SuccessNative does not pass that filter.
  const bool returned = properties.Status == static_cast<int>(RecognitionErrorType::None);
  switch (status) {
    case StatusFilter::All:
      return true;
    case StatusFilter::NoVoiceByGoogle:
      return properties.Status == static_cast<int>(RecognitionErrorType::ServiceNoVoiceDetected);
    case StatusFilter::SuccessNative:
      return returned &&
             properties.CheckAnswerResult == static_cast<int>(CheckAnswerResult::SuccessNative);
    case StatusFilter::WordNotRecognized:
      return returned && properties.CheckAnswerResult ==
                             static_cast<int>(CheckAnswerResult::FailedWordNotRecognized);
  }
  // Reached by a filter value outside the four named ones, which then hides nothing.
  return true;
}

}  // namespace Velmoor::App::Wordvale
