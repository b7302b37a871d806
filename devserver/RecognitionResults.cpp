/*
 * Keeps uploaded recognition operations in one SQLite table and reads them back by id, by user and
 * by local day. Save checks the token, the size and the shape of the body before it inserts a row
 * with the receipt time and the uploader. Users and Operations turn a day into two timestamps
 * through LocalDay and filter on received_at, a page at a time. The methods share the connection
 * db_, which the constructor opens and brings up to the current columns and the destructor closes.
 */
#include "devserver/RecognitionResults.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "devserver/Database.h"
#include "devserver/Http.h"

namespace Devserver {

namespace {

using ResultsStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A successful step answers SQLITE_ROW or SQLITE_DONE, so both pass beside SQLITE_OK. The message
// is read at once, as later calls on the connection can replace it.
void ResultsCheck(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
    throw std::runtime_error(std::string("recognition results database: ") + sqlite3_errmsg(db));
}

// The returned pointer finalizes the statement at the end of its scope; sqlite3_close refuses with
// SQLITE_BUSY while a statement is still open.
ResultsStatement ResultsPrepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  ResultsCheck(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
  return ResultsStatement(statement, &sqlite3_finalize);
}

// Members the review tool reads: present with these types, or the upload is refused.
bool IsOperation(const nlohmann::json& operation) {
  if (!operation.is_object()) return false;
  const auto object = [&operation](const char* name) {
    const auto found = operation.find(name);
    return found != operation.end() && found->is_object();
  };
  if (!object("client") || !object("properties") || !object("request") || !object("response"))
    return false;
  const nlohmann::json& properties = operation["properties"];
  // is_number_integer turns down 1.0 and "1" alike.
  const auto integer = [&properties](const char* name) {
    const auto found = properties.find(name);
    return found != properties.end() && found->is_number_integer();
  };
  // Unlike the three integers, "answerTids" may be absent or null; any other value must be an
  // array.
  const auto tids = properties.find("answerTids");
  return integer("clientDate") && integer("status") && integer("checkAnswer") &&
         (tids == properties.end() || tids->is_array() || tids->is_null());
}

}  // namespace

RecognitionResults::RecognitionResults(const std::filesystem::path& file,
                                       std::function<void(std::string_view)> log)
    : log_(std::move(log)) {
  const char* token = std::getenv(std::string(TokenSetting).c_str());
  // An unset and an empty environment variable both select DevelopmentToken.
  token_ = token != nullptr && token[0] != '\0' ? token : std::string(DevelopmentToken);
  db_ = OpenDatabase(file);
  // An existing table is left as it is, whatever its columns, so the column check has to follow. A
  // new table lacks user_id too and gets it the same way.
  ResultsCheck(db_, sqlite3_exec(db_,
                                 "CREATE TABLE IF NOT EXISTS recognition_operations (id INTEGER "
                                 "PRIMARY KEY AUTOINCREMENT, received_at INTEGER NOT NULL, day "
                                 "TEXT NOT NULL, operation TEXT NOT NULL);",
                                 nullptr, nullptr, nullptr));
  // Tables made before outcomes named their uploader get the column; their rows count as guests.
  bool hasUser = false;
  {
    const ResultsStatement columns =
        ResultsPrepare(db_, "PRAGMA table_info(recognition_operations)");
    while (sqlite3_step(columns.get()) == SQLITE_ROW)
      if (std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1))) ==
          "user_id")
        hasUser = true;
  }
  // Adding the column a second time would fail, hence the test. SQLite demands a non-null default
  // when a NOT NULL column is added.
  if (!hasUser)
    ResultsCheck(db_, sqlite3_exec(db_,
                                   "ALTER TABLE recognition_operations ADD COLUMN user_id TEXT NOT "
                                   "NULL DEFAULT 'guest';",
                                   nullptr, nullptr, nullptr));
}

RecognitionResults::~RecognitionResults() { sqlite3_close(db_); }

// The sizes are compared first because CRYPTO_memcmp reads token_.size() bytes from both sides;
// its time does not depend on where they differ.
bool RecognitionResults::Authorised(const Exchange& exchange) const {
  const std::optional<std::string> given = exchange.Header(TokenHeader);
  return given && given->size() == token_.size() &&
         CRYPTO_memcmp(given->data(), token_.data(), token_.size()) == 0;
}

Reply RecognitionResults::Save(const Exchange& exchange, std::optional<std::int64_t> userId) {
  // The token comes first, so a body sent without it is not parsed.
  if (!Authorised(exchange)) return Http::Message(403, "Unknown service token");
  if (exchange.body.size() > MaxBodyBytes) return Http::Message(413, "The body is too large");
  const nlohmann::json body = nlohmann::json::parse(exchange.body, nullptr, false);
  if (!body.is_object() || !body.contains("operation") || !IsOperation(body["operation"]))
    return Http::Message(400, "The body is not an operation");
  // Seconds since the Unix epoch, from clock_ when one is set.
  const std::int64_t now = clock_ ? clock_()
                                  : std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
  const std::time_t seconds = static_cast<std::time_t>(now);
  std::tm local{};
  // The day is written in the server's local zone, the one mktime uses in LocalDay. Its 10
  // characters and the NUL fit the 16 bytes.
  localtime_r(&seconds, &local);
  char day[16];
  std::strftime(day, sizeof day, "%Y-%m-%d", &local);
  // Just the "operation" member is kept, written anew from the parsed value, so the upload's
  // spacing and its other members are not stored.
  const std::string operation = body["operation"].dump();
  const ResultsStatement insert = ResultsPrepare(
      db_,
      "INSERT INTO recognition_operations (received_at, day, operation, user_id) VALUES (?, ?, ?, "
      "?)");
  sqlite3_bind_int64(insert.get(), 1, now);
  // Parameters count from 1, result columns from 0. SQLITE_TRANSIENT makes SQLite copy the text
  // during the call.
  sqlite3_bind_text(insert.get(), 2, day, -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(insert.get(), 3, operation.data(), static_cast<int>(operation.size()),
                    SQLITE_TRANSIENT);
  // User 42 is stored as the text "42", the form that Operations compares with.
  const std::string user = userId ? std::to_string(*userId) : std::string(GuestUser);
  sqlite3_bind_text(insert.get(), 4, user.data(), static_cast<int>(user.size()), SQLITE_TRANSIENT);
  ResultsCheck(db_, sqlite3_step(insert.get()));
  // This is the id of the connection's latest insert, so it must be read before another insert
  // runs on db_.
  const std::int64_t id = sqlite3_last_insert_rowid(db_);
  if (log_) log_("recognition results: stored operation " + std::to_string(id));
  return Http::Json(200, nlohmann::json{{"id", id}});
}

namespace {

// The column numbers follow the SELECT lists of All, Operations and Operation, so change them
// together. The texts are copied because SQLite's pointers last only until the next step.
RecognitionResults::Stored ResultsRow(sqlite3_stmt* statement) {
  RecognitionResults::Stored row;
  row.id = sqlite3_column_int64(statement, 0);
  row.receivedAt = sqlite3_column_int64(statement, 1);
  row.day = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
  row.operation = reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
  row.userId = reinterpret_cast<const char*>(sqlite3_column_text(statement, 4));
  return row;
}

void ResultsBindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::vector<RecognitionResults::Stored> RecognitionResults::All() {
  std::vector<Stored> rows;
  const ResultsStatement select = ResultsPrepare(
      db_,
      "SELECT id, received_at, day, operation, user_id FROM recognition_operations ORDER BY id");
  while (sqlite3_step(select.get()) == SQLITE_ROW) rows.push_back(ResultsRow(select.get()));
  return rows;
}

// Pages by key: the last user id of one page is the `after` of the next. Ids compare as text, so
// "10" comes before "9". LIMIT counts groups, not rows, so each number covers the user's whole
// day. A day that LocalDay refuses gives an empty list.
std::vector<std::pair<std::string, std::int64_t>> RecognitionResults::Users(
    const std::string& day, const std::optional<std::string>& after, int limit) {
  std::vector<std::pair<std::string, std::int64_t>> users;
  const auto bounds = LocalDay(day);
  if (!bounds) return users;
  const ResultsStatement select = ResultsPrepare(
      db_,
      "SELECT user_id, COUNT(*) FROM recognition_operations WHERE received_at >= ? AND "
      "received_at < ? AND user_id > ? GROUP BY user_id ORDER BY user_id LIMIT ?");
  sqlite3_bind_int64(select.get(), 1, bounds->first);
  sqlite3_bind_int64(select.get(), 2, bounds->second);
  ResultsBindText(select.get(), 3, after.value_or(""));
  sqlite3_bind_int(select.get(), 4, limit);
  while (sqlite3_step(select.get()) == SQLITE_ROW)
    users.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)),
                       sqlite3_column_int64(select.get(), 1));
  return users;
}

std::vector<RecognitionResults::Stored> RecognitionResults::Operations(
    const std::string& userId, const std::string& day, std::optional<std::int64_t> after,
    int limit) {
  std::vector<Stored> rows;
  // The bounds are half open: a row received exactly at the next midnight belongs to the next day.
  const auto bounds = LocalDay(day);
  if (!bounds) return rows;
  const ResultsStatement select = ResultsPrepare(
      db_,
      "SELECT id, received_at, day, operation, user_id FROM recognition_operations WHERE user_id "
      "= ? AND received_at >= ? AND received_at < ? AND id > ? ORDER BY id LIMIT ?");
  ResultsBindText(select.get(), 1, userId);
  sqlite3_bind_int64(select.get(), 2, bounds->first);
  sqlite3_bind_int64(select.get(), 3, bounds->second);
  // AUTOINCREMENT ids start at 1, so 0 asks for the first page.
  sqlite3_bind_int64(select.get(), 4, after.value_or(0));
  sqlite3_bind_int(select.get(), 5, limit);
  while (sqlite3_step(select.get()) == SQLITE_ROW) rows.push_back(ResultsRow(select.get()));
  return rows;
}

std::optional<std::pair<std::int64_t, std::int64_t>> RecognitionResults::LocalDay(
    const std::string& day) {
  int year = 0, month = 0, date = 0;
  char rest = 0;
  // Exactly three conversions are wanted, and %c catches leftovers: "2026-03-015" reads 2026, 3, 1
  // and then '5', which makes four and is refused. "2026-3-1" passes.
  if (std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &year, &month, &date, &rest) != 3)
    return std::nullopt;
  if (month < 1 || month > 12 || date < 1 || date > 31) return std::nullopt;
  // Midnight and the next one by the calendar, whatever daylight saving does in between.
  const auto midnight = [](int y, int m, int d) -> std::optional<std::int64_t> {
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    // -1 lets mktime find out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
  };
  // A date the calendar does not have ("2026-02-30") is no day.
  std::tm check{};
  check.tm_year = year - 1900;
  check.tm_mon = month - 1;
  check.tm_mday = date;
  check.tm_isdst = -1;
  // mktime normalises its argument: 2026-02-30 becomes March 2, so the day no longer matches the
  // one asked for.
  if (std::mktime(&check) == static_cast<std::time_t>(-1) || check.tm_mday != date ||
      check.tm_mon != month - 1)
    return std::nullopt;
  const std::optional<std::int64_t> first = midnight(year, month, date);
  // The same normalising carries over month ends, as January 32 is February 1. Adding 86400
  // seconds instead would miss midnight after a day of 23 or 25 hours.
  const std::optional<std::int64_t> next = midnight(year, month, date + 1);
  if (!first || !next || *next <= *first) return std::nullopt;
  return std::make_pair(*first, *next);
}

std::optional<RecognitionResults::Stored> RecognitionResults::Operation(std::int64_t id) {
  const ResultsStatement select = ResultsPrepare(
      db_,
      "SELECT id, received_at, day, operation, user_id FROM recognition_operations WHERE id = ?");
  sqlite3_bind_int64(select.get(), 1, id);
  // The id is the primary key, so a single step finds the row or shows there is none.
  if (sqlite3_step(select.get()) != SQLITE_ROW) return std::nullopt;
  return ResultsRow(select.get());
}

}  // namespace Devserver
