/*
 * Turns the review tool's query strings into calls on RecognitionResults and the rows it returns
 * into JSON. The three handlers go the same way: the service token first, then the parameters,
 * then the store, so a refused request reads no outcome. The two lists are paged by key: they ask
 * the store for one row more than a page holds, and that extra row is not shown but tells that
 * another page follows. The client then sends the returned last_key back to go on from there.
 */
#include "devserver/RecognitionReview.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/Http.h"
#include "devserver/RecognitionResults.h"

namespace Devserver {

namespace {

using ReviewBody = nlohmann::ordered_json;

Reply ReviewReply(const ReviewBody& body) {
  return {200, {{"Content-Type", "application/json"}}, body.dump()};
}

// None means the parameter is absent; one given without a value comes back as an empty string,
// which callers must judge themselves.
std::optional<std::string> ReviewQuery(const Exchange& exchange, const char* name) {
  const auto found = exchange.query.find(name);
  if (found == exchange.query.end()) return std::nullopt;
  return found->second;
}

// Checks the shape alone, digits with dashes at positions 4 and 7: "2024-02-31" passes here
// although there is no such day.
bool IsReviewDay(const std::string& day) {
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
  for (std::size_t i = 0; i < day.size(); ++i)
    if (i != 4 && i != 7 && (day[i] < '0' || day[i] > '9')) return false;
  return true;
}

std::optional<std::int64_t> ReviewNumber(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number from 0 up: "", "+5", "12a", "-1" and a value too large for
  // 64 bits give none.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The stored outcome, without its bodies unless asked.
ReviewBody ReviewRecord(const RecognitionResults::Stored& row, bool bodies) {
  // With exceptions off, text that does not parse yields a discarded value; it is not an object,
  // so such a row is shown with an empty operation instead of failing the whole page.
  ReviewBody operation = ReviewBody::parse(row.operation, nullptr, false);
  if (!operation.is_object()) operation = ReviewBody::object();
  // The body is set to null and the rest of the request or response stays, so a list remains small
  // and still shows what was exchanged.
  if (!bodies)
    for (const char* part : {"request", "response"})
      if (const auto found = operation.find(part); found != operation.end() && found->is_object())
        (*found)["body"] = nullptr;
  return ReviewBody{{"key", std::to_string(row.id)}, {"operation", std::move(operation)}};
}

}  // namespace

Reply RecognitionReview::Users(const Exchange& exchange) {
  if (!results_.Authorised(exchange)) return Http::Message(403, "Unknown service token");
  const std::optional<std::string> day = ReviewQuery(exchange, "date");
  if (!day || !IsReviewDay(*day)) return Http::Message(400, "date must be YYYY-MM-DD");
  const auto users = results_.Users(*day, ReviewQuery(exchange, "last_key"), UsersPage + 1);
  ReviewBody body{{"users", ReviewBody::object()}, {"last_key", nullptr}};
  const std::size_t shown = std::min<std::size_t>(users.size(), UsersPage);
  for (std::size_t i = 0; i < shown; ++i) body["users"][users[i].first] = users[i].second;
  // With 51 users returned, 50 are shown and last_key is the 50th; the 51st opens the next page,
  // since the store continues after the given id.
  if (users.size() > shown) body["last_key"] = users[shown - 1].first;
  return ReviewReply(body);
}

Reply RecognitionReview::Operations(const Exchange& exchange) {
  if (!results_.Authorised(exchange)) return Http::Message(403, "Unknown service token");
  const std::optional<std::string> user = ReviewQuery(exchange, "user_id");
  const std::optional<std::string> day = ReviewQuery(exchange, "date");
  if (!user || user->empty() || !day || !IsReviewDay(*day))
    return Http::Message(400, "user_id and date (YYYY-MM-DD) are needed");
  int limit = DefaultLimit;
  if (const auto given = ReviewQuery(exchange, "limit")) {
    const std::optional<std::int64_t> number = ReviewNumber(*given);
    if (!number || *number < 1 || *number > MaxLimit)
      return Http::Message(400, "limit must be 1 to 100");
    limit = static_cast<int>(*number);
  }
  std::optional<std::int64_t> after;
  if (const auto key = ReviewQuery(exchange, "last_key")) {
    after = ReviewNumber(*key);
    if (!after) return Http::Message(400, "Unknown last_key");
  }
  // The limit has been held to 1 to MaxLimit above, so the extra row cannot overflow the int.
  const auto rows = results_.Operations(*user, *day, after, limit + 1);
  ReviewBody body{{"operations", ReviewBody::array()}, {"last_key", nullptr}};
  const std::size_t shown = std::min<std::size_t>(rows.size(), static_cast<std::size_t>(limit));
  for (std::size_t i = 0; i < shown; ++i)
    body["operations"].push_back(ReviewRecord(rows[i], false));
  if (rows.size() > shown) body["last_key"] = std::to_string(rows[shown - 1].id);
  return ReviewReply(body);
}

Reply RecognitionReview::Operation(const Exchange& exchange) {
  if (!results_.Authorised(exchange)) return Http::Message(403, "Unknown service token");
  const std::optional<std::string> key = ReviewQuery(exchange, "operation_key");
  // A missing key and a malformed one both end as none, and so share the 400 below.
  const std::optional<std::int64_t> id = key ? ReviewNumber(*key) : std::nullopt;
  if (!id) return Http::Message(400, "operation_key is needed");
  const std::optional<RecognitionResults::Stored> row = results_.Operation(*id);
  if (!row) return Http::Message(404, "Unknown operation");
  return ReviewReply(ReviewRecord(*row, true));
}

}  // namespace Devserver
