#pragma once
// The recognition-results service's answers as the review tool reads them: the users of a date
// (user id -> count of outcomes, in the answer's order), one page of a user's outcomes, and one
// outcome as uploaded. Outside input: every member is checked; a missing or mistyped one reads
// as absent, and text that is not a JSON object is no answer at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "english/speech/RecognitionResultUpload.h"

namespace Velmoor::App::Wordvale {

struct GetUsersResponse {
  // None when the answer has no "users" object.
  std::optional<std::vector<std::pair<std::string, int>>> Users;
  std::optional<std::string> LastKey;

  static std::optional<GetUsersResponse> Parse(std::string_view text);
};

struct OperationRecord {
  std::string Key;
  RecognitionResultOperation Operation;

  static std::optional<OperationRecord> Parse(std::string_view text);
};

struct GetOperationsResponse {
  // None when the answer has no "operations" array.
  std::optional<std::vector<OperationRecord>> Items;
  std::optional<std::string> LastKey;

  static std::optional<GetOperationsResponse> Parse(std::string_view text);
};

enum class StatusFilter { All = 0, NoVoiceByGoogle = 1, SuccessNative = 2, WordNotRecognized = 3 };

struct RecognitionReviewRecords {
  // "All", "NoVoiceByGoogle", "SuccessNative", "WordNotRecognized": the drop-down's options.
  static const std::vector<std::string>& StatusFilterNames();
  // The check result's name for a recognition that returned (status None), else the status's.
  static std::string GetTypeText(const OperationRecord& record);
  // Whether the row of the record shows under the filters: a word filter text decides alone
  // (the first answer tid contains it, case-sensitive), else the status filter.
  static bool Passes(const OperationRecord& record, StatusFilter status, const std::string& tid);
  static std::string FirstAnswerTid(const OperationRecord& record);
  static std::string Name(RecognitionErrorType type);
  static std::string Name(CheckAnswerResult result);
};

}  // namespace Velmoor::App::Wordvale
