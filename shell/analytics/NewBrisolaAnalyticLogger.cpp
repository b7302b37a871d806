#include "shell/analytics/NewBrisolaAnalyticLogger.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "base/DateTime.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/IService.h"
#include "framework/core/utilities/TimeUtil.h"
#include "framework/storage/FileStorageService.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/AnalyticsPrivacy.h"
#include "shell/analytics/BuildVersion.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/RemoteService.h"

namespace Brisola::Analytics {

using Code::Lib::Quarn::Storage::FileStorageService;
using Quarn::LogUtil;
using Quarn::Service::IService;

struct NewBrisolaAnalyticLogger::State {
  // The configuration, as the logger had it at initialisation.
  bool isLogging = false;
  std::size_t maxEventsPerPacket = 15;
  std::int32_t sendTriesMax = 5;
  std::int32_t sendTriesTimeIncrease = 15;
  std::int32_t sendTriesTimeDeltaMax = 60;
  std::optional<std::string> source;

  bool initialized = false;
  std::string sendEventUrl;
  std::string secret;
  std::int32_t sendTries = 0;
  // Consecutive answers of one refused status for the packet in flight.
  std::int32_t refusedStatus = 0;
  std::int32_t refusals = 0;
  Platform::Tween uploadTimer;
  Platform::Tween retryTimer;
  Platform::Ref<AnalyticService> hub;
  std::shared_ptr<IUserInfo> userInfo;
  std::shared_ptr<Velmoor::Rarerar::Account::AuthInfoProvider> auth;
  std::shared_ptr<IAnalyticsAccount> account;
  std::int64_t sessionStartTime = 0;
  std::shared_ptr<FileStorageService> storage;
  AnalyticEvents logged;
  AnalyticEvents inSending;
  std::map<std::string, std::string> sentProperties;

  // Writes of the two lists: at most one scheduled per frame; the newest finished one wins.
  bool saveScheduled = false;
  std::uint64_t issuedSaves = 0;
  std::uint64_t appliedSave = 0;
  std::int32_t savesInFlight = 0;

  static void Log(std::string_view text) {
    static const std::string prefix = LogUtil::CreateLogPrefix("NewBrisolaAnalyticLogger");
    LogUtil::LogPrefix(prefix, text);
  }
  static void LogError(std::string_view text) {
    static const std::string prefix = LogUtil::CreateLogPrefix("NewBrisolaAnalyticLogger");
    LogUtil::LogErrorPrefix(prefix, text);
  }
};

namespace {

using State = NewBrisolaAnalyticLogger::State;

std::string ListText(const AnalyticEvents& events) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const AnalyticEvent& event : events) list.push_back(event.ToJson());
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The list stored under `key`; an entry that is not a list is kept aside under key + ".unreadable"
// (logged) so that the next write does not lose it, and records without a name are dropped.
AnalyticEvents ReadList(FileStorageService& storage, std::string_view key) {
  AnalyticEvents events;
  if (!storage.Exists(key)) return events;
  const std::string text = storage.Get(key);
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) {
    State::LogError("the stored queue " + std::string(key) +
                    " is not a list of events; it is kept as " + std::string(key) +
                    ".unreadable and the queue starts empty");
    storage.Set(std::string(key) + ".unreadable", text);
    storage.Remove(key);
    storage.Save();
    return events;
  }
  std::size_t dropped = 0;
  for (const nlohmann::json& item : json) {
    AnalyticEvent event = AnalyticEvent::FromJson(item);
    if (event->Name.empty()) {
      ++dropped;
      continue;
    }
    events.push_back(std::move(event));
  }
  if (dropped > 0)
    State::LogError(std::to_string(dropped) + " unreadable records of " + std::string(key) +
                    " were dropped");
  return events;
}

// Writes both texts when no newer write was applied already.
void WriteLists(const std::shared_ptr<State>& s, std::uint64_t ticket, const std::string& logged,
                const std::string& inSending) {
  if (ticket <= s->appliedSave || !s->storage) return;
  s->appliedSave = ticket;
  s->storage->Set(NewBrisolaAnalyticLogger::EventsInSendingKey, inSending);
  s->storage->Set(NewBrisolaAnalyticLogger::LoggedEventsKey, logged);
  s->storage->Save();
}

void StartSave(const std::shared_ptr<State>& s) {
  const std::uint64_t ticket = ++s->issuedSaves;
  ++s->savesInFlight;
  // The records never change, so the copies share them with the live lists.
  auto snapshot =
      std::make_shared<std::pair<AnalyticEvents, AnalyticEvents>>(s->logged, s->inSending);
  std::thread([weak = std::weak_ptr<State>(s), ticket, snapshot]() mutable {
    auto texts = std::make_shared<std::pair<std::string, std::string>>(ListText(snapshot->first),
                                                                       ListText(snapshot->second));
    snapshot.reset();
    Quarn::Threads::EngineMainThreadDispatcher::Enqueue([weak, ticket, texts] {
      if (const std::shared_ptr<State> live = weak.lock()) {
        --live->savesInFlight;
        WriteLists(live, ticket, texts->first, texts->second);
      }
    });
  }).detach();
}

void ScheduleSave(const std::shared_ptr<State>& s) {
  if (s->saveScheduled) return;
  s->saveScheduled = true;
  Quarn::Threads::EngineMainThreadDispatcher::Enqueue([weak = std::weak_ptr<State>(s)] {
    const std::shared_ptr<State> live = weak.lock();
    if (!live || !live->saveScheduled) return;
    live->saveScheduled = false;
    StartSave(live);
  });
}

std::string LastSegment(std::string_view address) {
  std::string path = Platform::Net::WithoutQuery(address);
  while (!path.empty() && path.back() == '/') path.pop_back();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Statuses a server gives again for the same packet: it will never take it.
bool IsRefusal(const Platform::Net::HttpResponse& response) {
  const int status = response.status;
  return response.Finished() && status >= 400 && status < 500 && status != 401 && status != 403 &&
         status != 408 && status != 429;
}

std::string ErrorText(const Platform::Net::HttpResponse& response) {
  if (!response.Finished())
    return response.errorText.empty() ? response.errorKind : response.errorText;
  return "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason;
}

Platform::Routine PostRequest(std::weak_ptr<State> weak, std::string address);

void StartPost(const std::shared_ptr<State>& s, const std::string& address) {
  if (!s->hub) return;
  s->hub->StartCoroutine(PostRequest(s, address));
}

void HandleReply(const std::shared_ptr<State>& s, const std::string& address,
                 const Platform::Net::HttpResponse& response) {
  const bool failed = !response.Finished() || response.status >= 400;
  if (!failed) {
    s->inSending.clear();
    s->refusals = 0;
    ScheduleSave(s);
    if (s->isLogging)
      State::Log(LastSegment(address) + Base::Format(" Responce code: {0} :\nReceived: {1}",
                                                     response.status, response.body));
    return;
  }
  if (IsRefusal(response)) {
    s->refusals = response.status == s->refusedStatus ? s->refusals + 1 : 1;
    s->refusedStatus = response.status;
    if (s->refusals >= s->sendTriesMax) {
      State::LogError(Base::Format(
          "{0}: the endpoint refused {1} events {2} times with status {3}; they are dropped",
          LastSegment(address), s->inSending.size(), s->refusals, response.status));
      s->inSending.clear();
      s->refusals = 0;
      ScheduleSave(s);
      return;
    }
  } else {
    s->refusals = 0;
  }
  if (s->isLogging) State::Log(LastSegment(address) + ": Error: " + ErrorText(response));
  ++s->sendTries;
  if (s->isLogging)
    State::Log(
        Base::Format("trying to send again events count in sending:{0}", s->inSending.size()));
  const float delay = static_cast<float>(
      std::min(s->sendTries * s->sendTriesTimeIncrease, s->sendTriesTimeDeltaMax));
  s->retryTimer = Platform::Tweens::DelayedCall(delay, [weak = std::weak_ptr<State>(s), address] {
    if (const std::shared_ptr<State> live = weak.lock()) StartPost(live, address);
  });
}

Platform::Routine PostRequest(std::weak_ptr<State> weak, std::string address) {
  auto reply = std::make_shared<std::optional<Platform::Net::HttpResponse>>();
  {
    const std::shared_ptr<State> s = weak.lock();
    if (!s || s->inSending.empty()) co_return;
    const nlohmann::ordered_json packet = SendData(s->inSending);
    const std::string body = packet.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (s->isLogging) {
      nlohmann::ordered_json shown = packet;
      AnalyticsPrivacy::Mask(shown);
      State::Log(Base::Format("sending events count:{0} to {1} data \n{2}", s->inSending.size(),
                              Platform::Net::WithoutQuery(address), shown.dump(2)));
    }
    Platform::Net::HttpRequest request;
    request.method = "POST";
    request.url = address;
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("x-brisola-analytics-key", s->secret);
    if (s->auth && s->auth->AccessTokens()) {
      request.headers.Add("x-brisola-access-token", s->auth->AccessTokens()->AccessToken);
      request.headers.Add("x-brisola-id-token", s->auth->AccessTokens()->IdToken);
    }
    request.body = body;
    try {
      Platform::Net::HttpClient::Current().Send(
          std::move(request),
          [reply](Platform::Net::HttpResponse response) { *reply = std::move(response); });
    } catch (const std::exception& e) {
      Platform::Net::HttpResponse failure;
      failure.errorKind = std::string(Platform::Net::HttpErrorKind::Other);
      failure.errorText = e.what();
      *reply = std::move(failure);
    }
  }
  while (!reply->has_value()) co_await Platform::NextFrame{};
  if (const std::shared_ptr<State> s = weak.lock()) HandleReply(s, address, **reply);
}

EventAttributes MakeAttributes(const State& s, const Base::DateTime& utcNow,
                               const std::optional<std::string>& accountId) {
  EventAttributes a;
  if (s.auth) a.device_id = s.auth->InstallId();
  if (s.hub) a.session_id = s.hub->SessionId();
  a.session_duration_ms =
      static_cast<std::int32_t>(Platform::Time::RealtimeSinceStartup() * 1000.0);
  a.session_start_time_ms = s.sessionStartTime;
  a.app_version = BuildVersion::Number();
  a.os = Platform::SystemInfo::OperatingSystem();
  a.platform = "GooglePlay";
  a.device_name = Platform::SystemInfo::DeviceName();
  if (s.userInfo) a.language = s.userInfo->Language();
  a.time_zone = Base::ToString(utcNow.ToLocalTime(), "zzz");
  if (s.hub) a.client_session_number = s.hub->SessionCounter().Value();
  a.sub = accountId;
  if (s.userInfo) {
    a.email = s.userInfo->Email();
    const std::string userId = s.userInfo->UserID();
    if (!userId.empty() && userId != "0") a.user_id = userId;
  }
  return a;
}

}  // namespace

NewBrisolaAnalyticLogger::NewBrisolaAnalyticLogger() : state_(std::make_shared<State>()) {}

NewBrisolaAnalyticLogger::~NewBrisolaAnalyticLogger() {
  state_->uploadTimer.Kill();
  state_->retryTimer.Kill();
}

bool NewBrisolaAnalyticLogger::IsInitialized() const { return state_->initialized; }
const AnalyticEvents& NewBrisolaAnalyticLogger::LoggedEvents() const { return state_->logged; }
const AnalyticEvents& NewBrisolaAnalyticLogger::EventsInSending() const {
  return state_->inSending;
}
const std::string& NewBrisolaAnalyticLogger::SendEventUrl() const { return state_->sendEventUrl; }
std::int32_t NewBrisolaAnalyticLogger::SendTries() const { return state_->sendTries; }

const ConnectionData* NewBrisolaAnalyticLogger::GetConnectionData(std::string_view name) const {
  for (const ConnectionData& data : _connectionDatas)
    if (data.Name == name) return &data;
  return nullptr;
}

void NewBrisolaAnalyticLogger::Initialize(AnalyticService& hub) {
  State& s = *state_;
  if (s.initialized) return;
  s.isLogging = _isLogging;
  s.maxEventsPerPacket = static_cast<std::size_t>(std::max(1, _maxEventsPerPacket));
  s.sendTriesMax = std::max(1, _sendTriesMax);
  s.sendTriesTimeIncrease = _sendTriesTimeIncrease;
  s.sendTriesTimeDeltaMax = _sendTriesTimeDeltaMax;
  if (!_source.empty()) s.source = _source;

  const ConnectionData* connection = GetConnectionData("Default");
  if (connection != nullptr) {
    s.secret = connection->Secret;
    if (Platform::Net::Origin(connection->Url).empty()) {
      const auto remote = IService::GetOrNull<Velmoor::Rarerar::Remote::RemoteService>();
      const std::string origin = remote ? Platform::Net::Origin(remote->ServerUrl()) : "";
      if (!origin.empty()) s.sendEventUrl = origin + connection->Url;
    } else {
      s.sendEventUrl = connection->Url;
    }
  }
  if (s.sendEventUrl.empty())
    State::LogError(
        "no endpoint (a \"Default\" connection entry on a known backend): events "
        "wait in the queue");

  s.storage = std::make_shared<FileStorageService>(_storedAnalyicEventsFileName);
  s.logged = ReadList(*s.storage, LoggedEventsKey);
  AnalyticEvents inSending = ReadList(*s.storage, EventsInSendingKey);
  s.sessionStartTime = Quarn::TimeUtil::UnixNowMilliseconds();
  bool changed = false;
  if (s.logged.size() > MaxStoredEvents) {
    s.logged.erase(s.logged.begin(), s.logged.end() - static_cast<std::ptrdiff_t>(MaxStoredEvents));
    changed = true;
  }
  if (!inSending.empty()) {
    s.logged.insert(s.logged.end(), inSending.begin(), inSending.end());
    changed = true;
  }
  s.hub = Platform::Ref<AnalyticService>(&hub);
  s.userInfo = hub.UserInfo();
  s.auth = IService::GetOrNull<Velmoor::Rarerar::Account::AuthInfoProvider>();
  s.account = IService::GetOrNull<IAnalyticsAccount>();
  s.initialized = true;
  if (changed) ScheduleSave(state_);

  if (!s.sendEventUrl.empty()) {
    const Platform::Ref<NewBrisolaAnalyticLogger> self(this);
    s.uploadTimer = Platform::Tweens::DelayedCall(_sendPeriod, [self] {
                      if (self) self->SendLoggedEvents();
                    }).SetLoops(-1);
  }
  if (s.isLogging)
    State::Log(Base::Format("initalized loaded stored events count:{0}", s.logged.size()));
}

void NewBrisolaAnalyticLogger::LogEventDirectly(const std::string& eventName,
                                                const PropertiesRef& properties) {
  LogEventDirectly(eventName, "client", properties);
}

void NewBrisolaAnalyticLogger::LogEventDirectly(const std::string& eventName,
                                                const std::string& eventType,
                                                const PropertiesRef& properties) {
  State& s = *state_;
  if (!s.initialized) return;
  const Base::DateTime now = Base::DateTime::UtcNow();
  const std::optional<std::string> accountId = s.account ? s.account->AccountId() : std::nullopt;
  AnalyticEventData data;
  data.Type = eventType;
  data.Source = s.source;
  data.Name = eventName;
  data.Uid = accountId;
  data.Time = Quarn::TimeUtil::ToUnix(now);
  data.Attributes = MakeAttributes(s, now, accountId);
  State::Log("Event " + eventName + " AccountId: " + accountId.value_or(""));
  if (properties) {
    data.Properties.emplace();
    data.Properties->reserve(properties->size());
    for (const auto& [key, value] : *properties) data.Properties->emplace_back(key, ToText(value));
  }
  if (s.isLogging)
    State::Log("logged event " + eventName +
               " properties:" + AnalyticsPrivacy::LogText(properties.get(), eventName));
  s.logged.emplace_back(std::move(data));
  ScheduleSave(state_);
}

void NewBrisolaAnalyticLogger::LogEvent(const std::string& eventName,
                                        const PropertiesRef& properties) {
  if (_useStandardFunctions) LogEventDirectly(eventName, "client", properties);
}

bool NewBrisolaAnalyticLogger::PropertyChanged(const std::string& name, const std::string& value) {
  const auto [it, added] = state_->sentProperties.try_emplace(name, value);
  if (added) return true;
  if (it->second == value) return false;
  it->second = value;
  return true;
}

void NewBrisolaAnalyticLogger::UpdateUserProperty(const std::string& name,
                                                  const std::string& value) {
  if (!state_->initialized) return;
  if (PropertyChanged(name, value))
    LogEventDirectly("update_user_properties", "client", MakeProperties({{name, value}}));
}

void NewBrisolaAnalyticLogger::SetUserPropertyDirectly(const std::string& name,
                                                       const std::string& value) {
  UpdateUserProperty(name, value);
}

void NewBrisolaAnalyticLogger::SetUserPropertyDirectly(const std::string& name,
                                                       std::int32_t value) {
  UpdateUserProperty(name, std::to_string(value));
}

void NewBrisolaAnalyticLogger::AddUserPropertyDirectly(const std::string& name,
                                                       std::int32_t value) {
  UpdateUserProperty(name, std::to_string(value));
}

void NewBrisolaAnalyticLogger::SetUserProperty(const std::string& name, const std::string& value) {
  if (_useStandardFunctions) SetUserPropertyDirectly(name, value);
}

void NewBrisolaAnalyticLogger::SetUserProperty(const std::string& name, std::int32_t value) {
  if (_useStandardFunctions) SetUserPropertyDirectly(name, value);
}

void NewBrisolaAnalyticLogger::AddUserProperty(const std::string& name, std::int32_t value) {
  if (_useStandardFunctions) AddUserPropertyDirectly(name, value);
}

void NewBrisolaAnalyticLogger::SendLoggedEvents() {
  State& s = *state_;
  if (!s.initialized || s.logged.empty() || !s.inSending.empty()) return;
  const std::size_t count = std::min(s.logged.size(), s.maxEventsPerPacket);
  s.inSending.assign(s.logged.begin(), s.logged.begin() + static_cast<std::ptrdiff_t>(count));
  s.logged.erase(s.logged.begin(), s.logged.begin() + static_cast<std::ptrdiff_t>(count));
  ScheduleSave(state_);
  s.sendTries = 0;
  s.refusals = 0;
  StartPost(state_, s.sendEventUrl);
}

void NewBrisolaAnalyticLogger::FinishPendingSave() {
  State& s = *state_;
  if (!s.storage || (!s.saveScheduled && s.savesInFlight == 0)) return;
  s.saveScheduled = false;
  WriteLists(state_, ++s.issuedSaves, ListText(s.logged), ListText(s.inSending));
}

}  // namespace Brisola::Analytics
