#pragma once
// The development backend's analytics endpoint: POST "/analytics/v1/events" with the app's
// upload packets ({"events": [records]}), each record kept as one row of the table
// "analytics_events" (its name, type, source, time, account and device ids, and the attribute
// and property objects as JSON texts) in the backend's database, so that a run of the app can be
// checked from the server's side. The header "x-brisola-analytics-key" must carry the key of the
// setting FUNVALE_ANALYTICS_KEY (default the development key that the app's content ships), else
// 403; a body that is no packet is 400, and nothing of it is stored. Statements are
// parameterised; the log says how many records came, never what they hold. Not thread-safe: the
// Backend serialises its calls.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Exchange.h"

struct sqlite3;

namespace Devserver {

class AnalyticsEvents {
 public:
  static constexpr std::string_view Path = "/analytics/v1/events";
  static constexpr std::string_view KeySetting = "FUNVALE_ANALYTICS_KEY";
  static constexpr std::string_view DevelopmentKey = "funvale-dev-analytics-key";
  static constexpr std::size_t MaxEventsPerPacket = 1000;

  struct StoredEvent {
    std::string name;
    std::string type;
    std::string uid;
    std::string userId;
    std::int64_t time = 0;
    std::string properties;  // JSON text
  };

  // `file`: the backend's database (":memory:" keeps the rows in memory). Throws
  // std::runtime_error when it cannot be opened.
  AnalyticsEvents(const std::filesystem::path& file, std::function<void(std::string_view)> log);
  ~AnalyticsEvents();
  AnalyticsEvents(const AnalyticsEvents&) = delete;
  AnalyticsEvents& operator=(const AnalyticsEvents&) = delete;

  // The reply to a request of this endpoint; none for any other request.
  std::optional<Reply> Handle(const Exchange& exchange);
  // The stored records, oldest first.
  std::vector<StoredEvent> Stored();
  // Called after a packet was stored, once per account-deletion request event in it, with the
  // user id and e-mail the event names (the caller checks them against the account).
  void SetDeletionRequested(std::function<void(std::int64_t, const std::string&)> handler) {
    deletionRequested_ = std::move(handler);
  }
  // Forgets every stored record of the user.
  void DeleteUserEvents(std::int64_t userId);

  static constexpr std::string_view DeletionRequestEvent =
      "client_user_delete_account_request_telvane";

 private:
  sqlite3* db_ = nullptr;
  std::function<void(std::string_view)> log_;
  std::string key_;
  std::function<void(std::int64_t, const std::string&)> deletionRequested_;
};

}  // namespace Devserver
