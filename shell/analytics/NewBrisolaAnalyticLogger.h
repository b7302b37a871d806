#pragma once
// NewBrisolaAnalyticLogger: the logger of the app's own analytics endpoint (a path on the app's
// backend). Every event becomes a record (AnalyticEvent.h) with the device's and the user's
// context and joins a queue kept in the logger's own JSON file; packets of at most
// _maxEventsPerPacket records go out by POST, one at a time.
//
// Two ways in: LogEventDirectly and UpdateUserProperty, always open (the own tracker's path), and
// the hub's fan-out (LogEvent, SetUserProperty, AddUserProperty), open only with
// _useStandardFunctions. A user property goes out as an "update_user_properties" event, once per
// run for each value.
//
// The queue: "NewBrisolaAnalytics.LoggedEvents" (waiting, oldest first) and
// "NewBrisolaAnalytics.EventsInSending" (the packet in flight), both JSON texts in the file
// _storedAnalyicEventsFileName of the data folder, written together once per frame after a
// change, the JSON made on a worker thread, the file replaced whole (a crash leaves the file as
// it was before or after a write, and a moved record is in the packet before it leaves the
// waiting list). FinishPendingSave writes at once. At start-up the waiting list is cut to its
// newest 1000, and a packet left in flight by the last run goes behind the waiting records.
//
// Sending, every _sendPeriod seconds of real time: when nothing is in flight, the oldest records
// form the packet (POST {"events": […]}, indented; "Content-Type", "x-brisola-analytics-key" and,
// while signed in, the access and id tokens). A reply below 400 delivers it. A connection error
// or another status keeps it and tries again after min(tries × 15, 60) s; but a packet answered
// _sendTriesMax times in a row with the same 4xx status other than 401, 403, 408 or 429 (the
// server will not take it) is dropped with one error line, so it never blocks the queue.
//
// Log lines: "Event <name> AccountId: <id>" always; the others with _isLogging, packets and
// properties with their private values hidden (AnalyticsPrivacy); the access key never.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "shell/analytics/AnalyticEvent.h"
#include "shell/analytics/AnalyticLogger.h"

namespace Brisola::Analytics {

struct ConnectionData {
  std::string Name;
  std::string Url;     // the endpoint's path on the backend (or an absolute address)
  std::string Secret;  // the endpoint's access key
};

class NewBrisolaAnalyticLogger final : public AnalyticLogger {
 public:
  static constexpr std::string_view LoggedEventsKey = "NewBrisolaAnalytics.LoggedEvents";
  static constexpr std::string_view EventsInSendingKey = "NewBrisolaAnalytics.EventsInSending";
  static constexpr std::size_t MaxStoredEvents = 1000;

  NewBrisolaAnalyticLogger();
  // Stops both timers.
  ~NewBrisolaAnalyticLogger() override;

  LoggerType GetLoggerType() const override { return LoggerType::NewBrisola; }
  void Initialize(AnalyticService& hub) override;
  void LogEvent(const std::string& eventName, const PropertiesRef& properties) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserProperty(const std::string& name, std::int32_t value) override;
  void AddUserProperty(const std::string& name, std::int32_t value) override;
  void LogInfo() override {}

  void LogEventDirectly(const std::string& eventName, const PropertiesRef& properties);
  void LogEventDirectly(const std::string& eventName, const std::string& eventType,
                        const PropertiesRef& properties);
  void UpdateUserProperty(const std::string& name, const std::string& value);
  // True (and remembered) when the value is new for the name in this run.
  bool PropertyChanged(const std::string& name, const std::string& value);
  void SetUserPropertyDirectly(const std::string& name, const std::string& value);
  void SetUserPropertyDirectly(const std::string& name, std::int32_t value);
  // Sends the number itself; nothing is added up.
  void AddUserPropertyDirectly(const std::string& name, std::int32_t value);
  const ConnectionData* GetConnectionData(std::string_view name) const;

  // One tick of the upload timer.
  void SendLoggedEvents();
  // Writes both lists now when a save is pending or in flight.
  void FinishPendingSave();

  bool IsInitialized() const;
  const AnalyticEvents& LoggedEvents() const;
  const AnalyticEvents& EventsInSending() const;
  const std::string& SendEventUrl() const;
  std::int32_t SendTries() const;

  // Configuration (the template's values; these are the defaults).
  bool _isLogging = false;
  std::vector<ConnectionData> _connectionDatas;
  std::int32_t _maxEventsPerPacket = 15;
  float _sendPeriod = 60.0f;
  std::int32_t _sendTriesMax = 5;
  std::int32_t _sendTriesTimeIncrease = 15;
  std::int32_t _sendTriesTimeDeltaMax = 60;
  std::string _storedAnalyicEventsFileName;
  std::string _source;
  bool _useStandardFunctions = false;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Brisola::Analytics
