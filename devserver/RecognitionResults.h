#pragma once
// The development backend's recognition-results service: the English game uploads each checked
// answer and each recognition that heard nothing (POST "/operations/save", its body one
// {"operation": {...}} record) with the service's API token in "x-brisola-service-api-token";
// the outcomes are kept in the backend's database for the review tool, each with the account of
// the upload's access token ("guest" without one), and browsed by it (RecognitionReview).
//
// The token is the setting FUNVALE_SERVICE_API_TOKEN (unset: the development configuration's
// "funvale-dev-review-token"). Bodies are not logged (they carry the child's recorded voice).
//
// Days are local dates of this machine, as the review tool beside it asks for them ("today" is
// its local date): the outcomes of a day are those received between its local midnights, found
// by their time of receipt, so outcomes stored before days were local are found too.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    std::string day;              // "YYYY-MM-DD" (local) of receipt
    std::string operation;        // the "operation" record as JSON text
    std::string userId;           // the uploader's account id, or GuestUser
  };
  static constexpr std::string_view GuestUser = "guest";

  // `file`: the backend's database (":memory:" keeps the rows in memory). Throws
  // std::runtime_error when it cannot be opened.
  RecognitionResults(const std::filesystem::path& file, std::function<void(std::string_view)> log);
  ~RecognitionResults();
  RecognitionResults(const RecognitionResults&) = delete;
  RecognitionResults& operator=(const RecognitionResults&) = delete;

  // Unix seconds of "now" (the system clock unless a test sets another).
  using Clock = std::function<std::int64_t()>;
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // [first second, first second of the next day) of a local "YYYY-MM-DD"; none for no such day.
  static std::optional<std::pair<std::int64_t, std::int64_t>> LocalDay(const std::string& day);

  // `userId`: the account the upload's access token names (none: GuestUser).
  Reply Save(const Exchange& exchange, std::optional<std::int64_t> userId = std::nullopt);
  // Whether the request carries the service's token.
  bool Authorised(const Exchange& exchange) const;
  std::vector<Stored> All();

  // The users with outcomes on `day` and their counts, by user id, at most `limit` of them after
  // the user id `after` (none: from the first).
  std::vector<std::pair<std::string, std::int64_t>> Users(const std::string& day,
                                                          const std::optional<std::string>& after,
                                                          int limit);
  // One user's outcomes of `day` in upload order, at most `limit` after the outcome id `after`.
  std::vector<Stored> Operations(const std::string& userId, const std::string& day,
                                 std::optional<std::int64_t> after, int limit);
  std::optional<Stored> Operation(std::int64_t id);

 private:
  sqlite3* db_ = nullptr;
  std::string token_;
  std::function<void(std::string_view)> log_;
  Clock clock_;
};

}  // namespace Devserver
