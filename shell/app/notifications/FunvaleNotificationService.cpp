#include "shell/app/notifications/FunvaleNotificationService.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSettingUtil.h"
#include "platform/device/LocalNotifications.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/analytics/push/TelvaneService.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/services/NavigationService.h"
#include "shell/app/states/LoadingState.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/content/AppContentBase.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App {

using Quarn::LogUtil;

FunvaleNotificationService::FunvaleNotificationService()
    : _currentNotificationWagon(
          std::make_unique<Quarn::Engine::Settings::StoredSetting<std::int32_t>>(
              CurrentNotificationWagonKey, 0)),
      _items(std::make_unique<Quarn::Engine::Settings::StoredSetting<Items>>(NotificationItemsKey,
                                                                             nullptr)) {}

FunvaleNotificationService::~FunvaleNotificationService() { _next.Kill(); }

std::optional<std::string> FunvaleNotificationService::LogName() const {
  return LogUtil::CreateLogPrefix("FunvaleNotificationService");
}

void FunvaleNotificationService::Initialize() {
  _scheduledActionsService = GetOrNull<Rarerar::ScheduledActions::ScheduledActionsService>();
  _eventProxy = GetOrNull<EngineEventProxy>();
  if (_eventProxy) _focus = _eventProxy->ApplicationFocused().Subscribe([](bool) {});
  CheckPermission();
}

void FunvaleNotificationService::Dispose() {
  _next.Kill();
  _focus.Dispose();
}

void FunvaleNotificationService::CheckPermission() {
  const bool ready = MessagingReady ? MessagingReady()
                                    : Rarerar::Firebase::FirebaseService::MessagingInitialized();
  if (ready) {
    _initialized = true;
    RefreshNotifications();
    return;
  }
  _next = Platform::Tweens::DelayedCall(
      1.0f, [this] { CheckPermission(); }, true);
}

void FunvaleNotificationService::RefreshNotifications() {
  if (const auto machine = AppContext::SM())
    if (auto* provider = dynamic_cast<INotificationProvider*>(machine->CurrentState().get()))
      provider->RegisterNotificationOnDisable();
  ScheduleNotifications();
  _next = Platform::Tweens::DelayedCall(
      5.0f, [this] { RefreshNotifications(); }, true);
}

Base::DateTime FunvaleNotificationService::PushTime(const NotificationItem& notification) {
  Base::DateTime local = notification.NotifyDateTimeUtc.ToLocalTime();
  const int start = notification.NotifyStartLocalTime.Hours();
  const int end = notification.NotifyEndLocalTime.Hours();
  if (local.Hour() < start) local = local.AddHours(start - local.Hour());
  if (local.Hour() > end) local = local.AddHours(start - local.Hour() + 24);
  return local.ToUniversalTime();
}

void FunvaleNotificationService::ScheduleNotifications() {
  if (!_initialized) return;
  const Items items = _items->Value();
  if (!items || items->empty()) return;
  if (!Account() || !Account()->GetNotificationSettings()) return;
  bool anyNew = false;
  for (const NotificationItem& item : *items)
    anyNew = anyNew || (HasFlag(item.Flags, NotificationItemFlags::Push) && !item.Scheduled);
  if (!anyNew) return;
  Platform::Device::LocalNotifications().CancelAllNotifications();
  const Base::DateTime now = Base::DateTime::UtcNow();
  // The stored list itself: the Scheduled marks belong to the records, not to a copy.
  for (NotificationItem& item : *items) {
    if (!HasFlag(item.Flags, NotificationItemFlags::Push)) continue;
    const Base::DateTime pushTime = PushTime(item);
    LogUtil::Log(*this,
                 Base::Format("NotificationManager. Push time calculated local: {0} (utc:{1})",
                              pushTime.ToLocalTime(), pushTime));
    if (pushTime <= now) {
      // A time already gone would fire at once on some devices and never on others; it is
      // handed over as done, so it does not make every pass re-send the others.
      item.Scheduled = true;
      LogUtil::Log(*this, "NotificationManager. Push time has passed; not sent");
      continue;
    }
    ScheduleNotification(&item, pushTime);
  }
}

void FunvaleNotificationService::ScheduleNotification(NotificationItem* notification,
                                                      Base::DateTime utcPushTime) {
  if (notification == nullptr) return;
  notification->Scheduled = true;
  Platform::Device::LocalNotification tray;
  tray.Title = notification->Title.empty() ? notification->Message : notification->Title;
  tray.Text = notification->Message;
  tray.FireTime = utcPushTime;
  tray.SmallIcon = AppIcon;
  tray.LargeIcon = AppIcon;
  Platform::Device::NotificationChannel channel;
  channel.Id = ChannelId;
  channel.Name = "Funvale";
  channel.Description = "Funvale notifications";
  channel.Importance = Platform::Device::NotificationImportance::Default;
  channel.EnableLights = true;
  auto& device = Platform::Device::LocalNotifications();
  device.RegisterChannel(channel);
  device.SendNotification(tray, ChannelId);
}

void FunvaleNotificationService::AddNotification(const NotificationItem& notification) {
  Quarn::Engine::Settings::StoredSettingUtil::Add(*_items, notification);
}

void FunvaleNotificationService::ClearNotificationGroup(const AppContentBase& gameContent) {
  ClearNotificationGroup(gameContent.ID());
}

void FunvaleNotificationService::ClearNotificationGroup(GameContentId notificationGroup) {
  if (!_items->Value()) _items->SetValue(std::make_shared<std::vector<NotificationItem>>());
  std::erase_if(*_items->Value(),
                [&](const NotificationItem& item) { return item.GameID == notificationGroup; });
  _items->Save(false);
  LogUtil::Log(*this, Base::Format("NotificationManager. ClearNotificationGroup {0}",
                                   static_cast<std::int32_t>(notificationGroup)));
}

bool FunvaleNotificationService::HasWagonNotifications() {
  if (static_cast<std::uint32_t>(_currentNotificationWagon->Value()) > 3) return false;
  std::optional<std::string> option;
  if (!WagonNotificationsCustomOptions.empty())
    option = WagonNotificationsCustomOptions;
  else if (const auto account = GetOrNull<Rarerar::Account::AccountBase>())
    option = account->GetAbTestSelectedOptionBySetName("WagonNotifications");
  return option && Base::Text::ToLowerInvariant(*option).find("enabled") != std::string::npos;
}

void FunvaleNotificationService::ConsumeWagonNotification(const AppContentBase*) {
  _currentNotificationWagon->SetValue(_currentNotificationWagon->Value() + 1);
}

void FunvaleNotificationService::ResetCurrentNotificationWagon() {
  _currentNotificationWagon->SetValue(0);
}

void FunvaleNotificationService::ParseNotificationData(
    const std::vector<std::pair<std::string, std::string>>& data) {
  std::map<std::string, std::string> map;
  for (const auto& [key, value] : data) map.try_emplace(key, value);
  ParseNotificationData(&map);
}

void FunvaleNotificationService::ParseNotificationData(
    const std::map<std::string, std::string>* data) {
  if (data == nullptr) return;
  std::string pairs;
  for (const auto& [key, value] : *data) pairs += key + "=" + value + ";";
  // Push data may carry an address; the log never does.
  LogUtil::Log(*this, "LastRespondedNotification: " + MainMenu::MenuState::MaskEmails(pairs));
  if (const auto found = data->find("actions"); found != data->end()) {
    LogUtil::Log(*this, "LastRespondedNotification: actions " +
                            MainMenu::MenuState::MaskEmails(found->second));
    if (auto service = GetOrNull<INotificationService>())
      service->SetLastReceivedActionInNotification(found->second);
    else
      SetLastReceivedActionInNotification(found->second);
    const auto machine = AppContext::SM();
    const bool loading =
        machine && std::dynamic_pointer_cast<LoadingState>(machine->CurrentState());
    if (!loading) ParseAndReact();
  }
  if (const auto found = data->find("es_interaction_id"); found != data->end())
    if (auto telvane = GetOrNull<RareRar::Code::Notification::TelvaneService>())
      telvane->PushClicked(found->second);
  if (const auto found = data->find("vq_analytics"); found != data->end())
    ParseAndSetPushAnalytics(found->second);
  if (const auto found = data->find("update_url"); found != data->end())
    ExternalLinks::OpenAfterGate(found->second, CallParentsReference::NewVersionAvailableWindow);
  if (const auto found = data->find("analytic_id"); found != data->end())
    Brisola::Analytics::StandardAnalyticTracker::TrackPushOpened(found->second);
}

void FunvaleNotificationService::ParseAndReact() {
  if (auto navigation = GetOrNull<NavigationService>()) navigation->ParseAndReact();
}

void FunvaleNotificationService::ParseAndSetPushAnalytics(const std::string& value) {
  LogUtil::Log(*this, "PushAnalytics: " + value);
  if (value.empty()) return;
  const std::vector<std::string> parts = Base::Text::Split(value, '&');
  if (parts.empty()) return;
  _pushAnalytics.emplace();
  for (const std::string& part : parts) {
    const std::vector<std::string> pieces = Base::Text::Split(part, '=');
    if (pieces.size() == 2)
      _pushAnalytics->try_emplace("push_" + pieces[0], pieces[1]);
    else
      LogUtil::LogError(*this, "PushAnalytics: Unknown param pair - " + part);
  }
}

}  // namespace Velmoor::App
