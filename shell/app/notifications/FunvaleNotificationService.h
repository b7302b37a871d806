#pragma once
// The app's notification service.
//
// Records: game modules add NotificationItems (stored under "Account.NotificationItemsV2");
// those flagged Push become local notifications of the device. Once push messaging is ready
// (polled every second of real time) a scheduling pass runs every 5 s: when a Push record is not
// yet handed over in this run, every notification of the app is cancelled and every Push record
// sent again, each moved into its window of local hours (before the start hour: to the start
// hour that day; after the end hour: to the start hour the next day; minutes kept). Without
// server notification settings nothing is scheduled and the tray is left as it is. A record
// whose push time has already passed is not sent but counts as handed over, so it does not make
// every later pass cancel and re-send the others; it stays stored until its owner clears it.
//
// Push data: "actions" are stored as LastReceivedActionInNotification (run by the navigation
// service at once, or by the loading state at its hand-over while the app is still loading);
// "es_interaction_id" goes to the push service, "vq_analytics" becomes the push analytics pairs
// ("push_" + key → value), "update_url" opens only as an allowed address after the parental gate,
// "analytic_id" is reported as "PushOpened". The keys are handled independently, in that order.
//
// Wagon notifications: at most four in all ("CurrentNotificationWagon" counts those consumed),
// and only while the "WagonNotifications" option (or WagonNotificationsCustomOptions) contains
// "enabled". Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "shell/analytics/actions/ActionNavigation.h"
#include "shell/app/notifications/INotificationService.h"
#include "shell/app/notifications/NotificationItem.h"
#include "shell/app/services/GameServiceBase.h"

namespace Velmoor::Rarerar::ScheduledActions {
class ScheduledActionsService;
}

namespace Velmoor::App {

class AppContentBase;
class EngineEventProxy;

class FunvaleNotificationService final : public GameServiceBase,
                                         public INotificationService,
                                         public Rarerar::ScheduledActions::IActionNavigation {
 public:
  using Items = std::shared_ptr<std::vector<NotificationItem>>;

  static constexpr const char* NotificationItemsKey = "Account.NotificationItemsV2";
  static constexpr const char* CurrentNotificationWagonKey = "CurrentNotificationWagon";
  static constexpr const char* ChannelId = "Funvale";
  static constexpr const char* AppIcon = "app_icon";

  FunvaleNotificationService();
  ~FunvaleNotificationService() override;

  // The actions of the last tapped push, not yet run; cleared by its consumer.
  static inline std::string LastReceivedActionInNotification;
  // When set, replaces the "WagonNotifications" option.
  static inline std::string WagonNotificationsCustomOptions;
  // Whether push messaging is ready; none: the push service's own flag. Tests set it.
  static inline Base::Func<bool> MessagingReady;

  void Initialize() override;
  void Dispose() override;
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
  }

  // ---- records ----
  void CheckPermission();
  // One scheduling pass, then the next in 5 s.
  virtual void RefreshNotifications();
  void ScheduleNotifications();
  void AddNotification(const NotificationItem& notification);
  void ClearNotificationGroup(const AppContentBase& gameContent);
  void ClearNotificationGroup(GameContentId notificationGroup);
  Quarn::Engine::Settings::StoredSetting<Items>& NotificationItems() { return *_items; }
  bool Initialized() const noexcept { return _initialized; }
  // The record's due time moved into its window of local hours, as UTC.
  static Base::DateTime PushTime(const NotificationItem& notification);

  // ---- wagon notifications ----
  bool HasWagonNotifications();
  void ConsumeWagonNotification(const AppContentBase* contentBase);
  void ResetCurrentNotificationWagon();
  Quarn::Engine::Settings::StoredSetting<std::int32_t>& CurrentNotificationWagon() {
    return *_currentNotificationWagon;
  }

  // ---- push data ----
  void ParseNotificationData(const std::map<std::string, std::string>* data) override;
  void ParseNotificationData(const std::vector<std::pair<std::string, std::string>>& data) override;
  void SetLastReceivedActionInNotification(const std::string& message) override {
    LastReceivedActionInNotification = message;
  }
  const std::optional<std::map<std::string, std::string>>& GetPushAnalytics() const override {
    return _pushAnalytics;
  }
  void ParseAndSetPushAnalytics(const std::string& value);
  // The navigation service's, when there is one.
  void ParseAndReact() override;

 protected:
  std::string ClassName() const override { return "FunvaleNotificationService"; }

 private:
  void ScheduleNotification(NotificationItem* notification, Base::DateTime utcPushTime);

  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<std::int32_t>> _currentNotificationWagon;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<Items>> _items;
  bool _initialized = false;
  std::shared_ptr<Rarerar::ScheduledActions::ScheduledActionsService> _scheduledActionsService;
  std::shared_ptr<EngineEventProxy> _eventProxy;
  Base::Subscription _focus;
  std::optional<std::map<std::string, std::string>> _pushAnalytics;
  Platform::Tween _next;
};

}  // namespace Velmoor::App
