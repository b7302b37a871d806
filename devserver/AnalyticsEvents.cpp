/*
 * Accepts analytics packets over HTTP and keeps their records as rows of one SQLite table. Handle
 * filters a request by path, method, key and body shape, then writes the whole packet in one
 * transaction. Only after the commit does it look for account-deletion events and pass them to the
 * registered handler, which may call back into DeleteUserEvents. The connection db_ is shared by
 * the methods without a lock, so the caller must serialise them. SQLite errors passed to Check
 * become std::runtime_error.
 */
#include "devserver/AnalyticsEvents.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "devserver/Database.h"
#include "devserver/Http.h"

namespace Devserver {

namespace {

using nlohmann::json;

using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Three codes count as success because prepare and exec report OK, while a finished step reports
// DONE and a step with a row reports ROW. The message is read from the connection, so call this
// before another call on it replaces the error.
void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
    throw std::runtime_error(std::string("analytics database: ") + sqlite3_errmsg(db));
}

StatementPtr Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // A failed prepare leaves the statement null, so the throw here has nothing to finalize.
  Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
  return StatementPtr(statement, &sqlite3_finalize);
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. Callers pass temporaries such as
  // dump() results, which are gone by the time the statement is stepped. Parameter indexes start
  // at 1, column indexes in ColumnText at 0.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // An SQL NULL arrives as a null pointer and becomes an empty text, as for a record stored
  // without properties.
  return text != nullptr ? std::string(text) : std::string();
}

// A missing member and one of another type both read as an empty text, so optional members need no
// check of their own.
std::string TextOf(const json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

using Http::Message;

bool SameKey(const std::string& given, const std::string& expected) {
  // The sizes must be compared first, since CRYPTO_memcmp reads the same number of bytes from
  // both. Its running time does not depend on where the contents differ.
  return given.size() == expected.size() &&
         CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

// The packet's records when the body is one, else none.
std::optional<json> Records(const std::string& body) {
  // With exceptions turned off, malformed JSON yields a discarded value, which is no object and so
  // ends in the 400 reply instead of a throw.
  const json packet = json::parse(body, nullptr, false);
  if (!packet.is_object()) return std::nullopt;
  const auto events = packet.find("events");
  // 1000 events pass and 1001 do not. An empty list is a valid packet and stores nothing.
  if (events == packet.end() || !events->is_array() ||
      events->size() > AnalyticsEvents::MaxEventsPerPacket)
    return std::nullopt;
  // One bad record refuses the whole packet. Handle relies on these checks: it reads "time" and
  // the two objects with value(), which throws on a member of the wrong type.
  for (const json& record : *events) {
    if (!record.is_object()) return std::nullopt;
    const auto name = record.find("name");
    if (name == record.end() || !name->is_string() || name->get<std::string>().empty())
      return std::nullopt;
    const auto time = record.find("time");
    if (time != record.end() && !time->is_number_integer()) return std::nullopt;
    for (const char* member : {"event_attributes", "event_properties"}) {
      const auto found = record.find(member);
      if (found != record.end() && !found->is_object()) return std::nullopt;
    }
  }
  return *events;
}

}  // namespace

AnalyticsEvents::AnalyticsEvents(const std::filesystem::path& file,
                                 std::function<void(std::string_view)> log)
    : log_(std::move(log)) {
  const char* key = std::getenv(std::string(KeySetting).c_str());
  // An unset variable and one set to nothing both select the development key.
  key_ = key != nullptr && key[0] != '\0' ? key : std::string(DevelopmentKey);
  db_ = OpenDatabase(file);
  // IF NOT EXISTS lets a database file from an earlier run be opened again with its rows kept.
  Check(db_, sqlite3_exec(db_,
                          "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY "
                          "AUTOINCREMENT, received_at INTEGER NOT NULL, name TEXT NOT NULL, type "
                          "TEXT, source TEXT, time INTEGER, uid TEXT, device_id TEXT, session_id "
                          "TEXT, user_id TEXT, attributes TEXT, properties TEXT);",
                          nullptr, nullptr, nullptr));
}

AnalyticsEvents::~AnalyticsEvents() { sqlite3_close(db_); }

// The path is tested first, so requests for other endpoints get no reply here. The method comes
// before the key: a GET is answered 405 even without one.
std::optional<Reply> AnalyticsEvents::Handle(const Exchange& exchange) {
  if (exchange.path != Path) return std::nullopt;
  if (exchange.method != "POST") return Message(405, "Method not allowed");
  const std::optional<std::string> key = exchange.Header("x-brisola-analytics-key");
  if (!key || !SameKey(*key, key_)) return Message(403, "Unknown analytics key");
  const std::optional<json> records = Records(exchange.body);
  if (!records) return Message(400, "The body is not a packet of events");

  // Taken once, so the records of a packet share one received_at.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  // The transaction makes a packet all or nothing. BEGIN stands outside the try block, so when it
  // fails no rollback is attempted.
  Check(db_, sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr));
  try {
    const StatementPtr insert = Prepare(
        db_,
        "INSERT INTO analytics_events (received_at, name, type, source, time, uid, device_id, "
        "session_id, user_id, attributes, properties) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const json& record : *records) {
      const json attributes = record.value("event_attributes", json::object());
      // A statement that was stepped must be reset before it takes new values. Reset keeps the old
      // bindings, so each parameter is bound again for each record; without the explicit null for
      // 11, a record without properties would inherit those of the record before it.
      sqlite3_reset(insert.get());
      sqlite3_bind_int64(insert.get(), 1, now);
      BindText(insert.get(), 2, TextOf(record, "name"));
      BindText(insert.get(), 3, TextOf(record, "type"));
      BindText(insert.get(), 4, TextOf(record, "source"));
      // A record without a time is stored with 0.
      sqlite3_bind_int64(insert.get(), 5, record.value("time", std::int64_t{0}));
      BindText(insert.get(), 6, TextOf(record, "uid"));
      BindText(insert.get(), 7, TextOf(attributes, "device_id"));
      BindText(insert.get(), 8, TextOf(attributes, "session_id"));
      BindText(insert.get(), 9, TextOf(attributes, "user_id"));
      BindText(insert.get(), 10, attributes.dump());
      const auto properties = record.find("event_properties");
      if (properties != record.end()) {
        BindText(insert.get(), 11, properties->dump());
      } else {
        sqlite3_bind_null(insert.get(), 11);
      }
      Check(db_, sqlite3_step(insert.get()));
    }
    Check(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
  } catch (...) {
    // The result is ignored so that the first error is the one rethrown.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  if (log_) log_("analytics: stored " + std::to_string(records->size()) + " events");
  // Runs after the commit, so the handler can delete rows of this very packet.
  if (deletionRequested_)
    for (const json& record : *records) {
      if (TextOf(record, "name") != DeletionRequestEvent) continue;
      const json properties = record.value("event_properties", json::object());
      const json attributes = record.value("event_attributes", json::object());
      // The id may be text or an integer: "42" and 42 both give the text 42. If neither is there,
      // the user_id attribute is used.
      std::string id = TextOf(properties, "userId");
      if (id.empty() && properties.is_object() && properties.contains("userId") &&
          properties["userId"].is_number_integer())
        id = std::to_string(properties["userId"].get<std::int64_t>());
      if (id.empty()) id = TextOf(attributes, "user_id");
      std::int64_t userId = 0;
      // The whole text must be a positive number. "42" passes; "42x" stops before the x, an empty
      // or overflowing text reports an error, and "-5" parses but is not positive. Such an event
      // is skipped and stays stored.
      const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), userId);
      if (error != std::errc() || end != id.data() + id.size() || userId <= 0) continue;
      deletionRequested_(userId, TextOf(properties, "email"));
    }
  // Counts the records inserted, even when a deletion request has since removed some.
  return Reply{
      200, {{"Content-Type", "application/json"}}, json{{"stored", records->size()}}.dump()};
}

void AnalyticsEvents::DeleteUserEvents(std::int64_t userId) {
  const StatementPtr remove = Prepare(db_, "DELETE FROM analytics_events WHERE user_id = ?");
  // Bound as text because user_id is a TEXT column filled from the record's text attribute.
  BindText(remove.get(), 1, std::to_string(userId));
  Check(db_, sqlite3_step(remove.get()));
}

// Ids grow with each insert, so ordering by id gives the order of arrival, whatever times the
// records claim.
std::vector<AnalyticsEvents::StoredEvent> AnalyticsEvents::Stored() {
  const StatementPtr select =
      Prepare(db_,
              "SELECT name, type, uid, user_id, time, properties FROM analytics_events ORDER "
              "BY id");
  std::vector<StoredEvent> events;
  while (sqlite3_step(select.get()) == SQLITE_ROW)
    events.push_back({ColumnText(select.get(), 0), ColumnText(select.get(), 1),
                      ColumnText(select.get(), 2), ColumnText(select.get(), 3),
                      sqlite3_column_int64(select.get(), 4), ColumnText(select.get(), 5)});
  return events;
}

}  // namespace Devserver
