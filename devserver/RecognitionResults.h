#pragma once
// The development backend's recognition-results service: the English game uploads each checked
// answer and each recognition that heard nothing (POST "/operations/save", its body one
// {"operation": {...}} record) with the service's API token in "x-brisola-service-api-token";
// the outcomes are kept in the backend's database for the review tool.
//
// The token is the setting FUNVALE_SERVICE_API_TOKEN (unset: the development configuration's
// "funvale-dev-review-token"). Bodies are not logged (they carry the child's recorded voice).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Exchange.h"

struct sqlite3;

namespace Devserver {

class RecognitionResults {
 public:
  static constexpr std::string_view SavePath = "/operations/save";
  static constexpr std::string_view TokenHeader = "x-brisola-service-api-token";
  static constexpr std::string_view TokenSetting = "FUNVALE_SERVICE_API_TOKEN";
  static constexpr std::string_view DevelopmentToken = "funvale-dev-review-token";
  // A 7 s recording in Base64 twice over is well below this.
  static constexpr std::size_t MaxBodyBytes = 4u * 1024u * 1024u;

  struct Stored {
    std::int64_t id = 0;
    std::int64_t receivedAt = 0;  // Unix seconds
    std::string day;              // "YYYY-MM-DD" (UTC) of receipt
    std::string operation;        // the "operation" record as JSON text
  };

  // `file`: the backend's database (":memory:" keeps the rows in memory). Throws
  // std::runtime_error when it cannot be opened.
  RecognitionResults(const std::filesystem::path& file, std::function<void(std::string_view)> log);
  ~RecognitionResults();
  RecognitionResults(const RecognitionResults&) = delete;
  RecognitionResults& operator=(const RecognitionResults&) = delete;

  Reply Save(const Exchange& exchange);
  // Whether the request carries the service's token.
  bool Authorised(const Exchange& exchange) const;
  std::vector<Stored> All();

 private:
  sqlite3* db_ = nullptr;
  std::string token_;
  std::function<void(std::string_view)> log_;
};

}  // namespace Devserver
