/*
 * Drives one HTTP command from sending to its final event. Start sends the request, OnReply sorts
 * the outcome into success, error status or failed transfer, and the command then raises Completed
 * or, while a try is left, Delayed. Start clears both the stored reply and the transport failure
 * and OnReply fills one of them, so later steps can tell the cases apart. The status is set before
 * Completed is raised, so handlers read the final value. Init has to come first, because it sets
 * the tries and the server address.
 */
#include "shell/backend/remote/RemoteCommandBase.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "base/CultureInfo.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/net/Url.h"
#include "shell/app/Config.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/RemoteCommandUtils.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Remote {

using Platform::Net::HttpRequestState;
using Platform::Net::HttpResponse;
using Quarn::LogUtil;

namespace {
// Without a registered reachability service the network counts as present, so commands still go
// out.
bool NoReachability() {
  auto reachability =
      Quarn::Service::IService::GetOrNull<Connection::InternetReachabilityCheckerService>();
  return reachability &&
         reachability->InternetReachability() == Platform::NetworkReachability::NotReachable;
}
}  // namespace

void RemoteCommandBase::Init(std::string serverUrl, std::shared_ptr<RemoteService> remoteService,
                             CommandCallback onComplete) {
  SetStatus(CommandStatus::Unknown);
  // Counts attempts, not retries: the first failure takes 2 to 1 and raises Delayed, the second
  // takes 1 to 0 and ends in Error. Start leaves the count alone, so it spans restarts.
  tries_ = 2;
  serverUrl_ = std::move(serverUrl);
  // Held weakly, so a command does not keep its service alive; Service() gives null once the
  // service is gone.
  remoteService_ = remoteService;
  if (onComplete) Completed().Subscribe(std::move(onComplete));
}

std::optional<std::string> RemoteCommandBase::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("Remote");
  return name;
}

// Text exists only for a failed transfer. After a reply with an error status this gives "Unknown",
// and ErrorCode carries the number.
std::string RemoteCommandBase::Error() const {
  return transportFailure_ && !transportFailure_->errorText.empty() ? transportFailure_->errorText
                                                                    : "Unknown";
}

void RemoteCommandBase::Start() {
  timeSinceStart_ = Platform::Time::RealtimeSinceStartup();
  if (NoReachability()) {
    // Clearing the flag and both results keeps an earlier attempt from being reported.
    // EndWithError then finds neither a reply nor a failure, so it skips logging and analytics,
    // and calling it directly leaves tries_ unspent.
    requestMade_ = false;
    response_.reset();
    transportFailure_.reset();
    EndWithError(nullptr);
    return;
  }
  std::optional<Platform::Net::HttpRequest> request = CreateRequest();
  if (!request) {
    LogUtil::LogError(*this, Name() + " Request not created!");
    // Stop still raises Completed, so whoever waits for this command hears of its end even though
    // nothing was sent.
    Stop();
    return;
  }
  request_ = std::move(*request);
  requestMade_ = true;
  // ErrorCode and Error read these two, so a retry in flight must not show the previous attempt's
  // result.
  response_.reset();
  transportFailure_.reset();
  LogUtil::Log(*this, Base::Format("{0} Starting downloading to {1}", Name(),
                                   Platform::Net::WithoutQuery(request_.url)));
  SetStatus(CommandStatus::Downloading);
  // The callback holds the command weakly: a reply for a released command is dropped, and a
  // pending transfer does not prolong its life. The command must be owned by a shared_ptr, or the
  // lock fails and no reply is handled.
  std::weak_ptr<RemoteCommandBase> self = weak_from_this();
  transfer_ = Platform::Net::HttpClient::Current().Send(request_, [self](HttpResponse reply) {
    if (auto command = self.lock()) command->OnReply(std::move(reply));
  });
}

void RemoteCommandBase::Stop() {
  SetStatus(CommandStatus::Canceled);
  if (transfer_) {
    transfer_->Abort();
    transfer_.reset();
  }
  ReportCompletion();
}

void RemoteCommandBase::OnReply(HttpResponse reply) {
  // Cleared before anything is reported. A handler that restarts the command stores a new
  // transfer_, which a later reset would drop.
  transfer_.reset();
  // Kept alive while it reports: the service may drop its last reference meanwhile.
  std::shared_ptr<RemoteCommandBase> keep = shared_from_this();
  // Stop raises Completed itself, so reporting the abort here would complete the command twice.
  if (reply.state == HttpRequestState::Aborted) return;
  if (reply.IsSuccess()) {
    response_ = std::move(reply);
    Succeed();
  } else if (reply.Finished()) {
    // Stored before the call because ErrorCode reads response_, and overrides of TryEndWithError
    // choose their path by that code.
    response_ = std::move(reply);
    TryEndWithError(&*response_);
  } else {
    // There is no HTTP status in this case: ErrorCode stays 0, and the null argument leads
    // EndWithError to the transport branch.
    transportFailure_ = std::move(reply);
    TryEndWithError(nullptr);
  }
}

void RemoteCommandBase::Succeed() {
  // timeSinceStart_ holds the moment of the latest Start, so the ping covers the last attempt
  // alone: started at 10.0, restarted at 14.0 and answered at 14.3 gives 0.3.
  ping_ = Platform::Time::RealtimeSinceStartup() - timeSinceStart_;
  LogUtil::Log(*this, Base::Format("RequestDetails: {0} Ping {1} - {2}", Name(),
                                   Platform::Net::WithoutQuery(request_.url), ping_));
  // Done is set first so that ProcessCommand can change it to ParsingError; set afterwards, it
  // would overwrite that result.
  SetStatus(CommandStatus::Done);
  Base::DateTime serverTime = ReadServerTime();
  const Base::DateTime now = Base::DateTime::UtcNow();
  // MinValue means that no date could be read. The local clock then stands in, and the service
  // receives two equal times.
  if (serverTime == Base::DateTime::MinValue()) serverTime = now;
  if (auto service = Service()) service->SetServerTime(serverTime, now);
  try {
    ProcessCommand();
  } catch (...) {
    // The queue still needs to hear of the end, once.
    LogUtil::LogError(*this, Name() + " failed to apply the reply: " +
                                 LogUtil::ToFullErrorMessage(std::current_exception()));
    SetStatus(CommandStatus::Error);
  }
  LogUtil::Log(*this, Base::Format("{0} complete with status {1}", Name(), ToString(Status())));
  ReportCompletion();
}

void RemoteCommandBase::ReportCompletion() { Completed().Raise(*this); }

void RemoteCommandBase::TryEndWithError(const HttpResponse* reply) {
  if (--tries_ <= 0) {
    EndWithError(reply);
    return;
  }
  if (reply != nullptr)
    LogUtil::Log(*this, Base::Format("{0} Delayed {1} {2}", Name(), reply->status, reply->reason));
  // The status is still Downloading at this point, and nothing here restarts the command; that is
  // left to whoever listens to Delayed.
  Delayed().Raise(*this);
}

void RemoteCommandBase::EndWithError(const HttpResponse* reply) {
  const std::string address = Platform::Net::WithoutQuery(request_.url);
  auto analytics = Quarn::Service::IService::GetOrNull<IBackendAnalytics>();
  if (reply != nullptr) {
    if (analytics)
      analytics->TrackConnectionError(address, std::to_string(reply->status), reply->reason);
    LogUtil::LogError(*this, Base::Format("{0} {1} finished with error {2}-{3} Message: {4}",
                                          Name(), address, reply->status, reply->reason,
                                          RemoteCommandUtils::LimitForLog(reply->body)) +
                                 "\n" + RemoteCommandUtils::DumpRequest(request_));
  } else if (requestMade_ && transportFailure_) {
    const HttpResponse& failure = *transportFailure_;
    // A time-out is tracked by command name, other failed transfers are only logged, and an error
    // reply is tracked by address, status and reason.
    const bool timedOut = failure.state == HttpRequestState::ConnectionTimedOut ||
                          failure.state == HttpRequestState::TimedOut;
    if (!timedOut) {
      LogUtil::LogError(*this, Base::Format("{0} {1} finished with error={2} {3} {4}", Name(),
                                            address, Platform::Net::ToString(failure.state),
                                            failure.errorKind, failure.errorText) +
                                   "\n" + RemoteCommandUtils::DumpRequest(request_));
    } else {
      LogUtil::LogError(*this, Base::Format("{0} {1} finished with error={2}", Name(), address,
                                            Platform::Net::ToString(failure.state)) +
                                   "\n" + RemoteCommandUtils::DumpRequest(request_));
      if (analytics) analytics->TrackConnectionTimeout(Name());
    }
  }
  SetStatus(CommandStatus::Error);
  ReportCompletion();
}

std::string RemoteCommandBase::SerializeJson(const nlohmann::json& data, bool skipLog) {
  // Masking applies to the logged copy; the returned text keeps the real values, since it is meant
  // for sending.
  std::string text = data.dump(2);
  if (!skipLog)
    LogUtil::Log(*this, Name() + " RequestData: " +
                            RemoteCommandUtils::LimitForLog(RemoteCommandUtils::MaskJson(text)));
  return text;
}

std::string RemoteCommandBase::GetJsonResult() const { return response_ ? response_->body : ""; }

Base::DateTime RemoteCommandBase::ReadServerTime() const {
  if (!response_) return Base::DateTime::MinValue();
  const std::optional<std::string> date = response_->headers.Get(DatePropertyName);
  if (!date) return Base::DateTime::MinValue();
  const Base::DateTimeStyles styles =
      Base::DateTimeStyles::AdjustToUniversal | Base::DateTimeStyles::AssumeUniversal;
  Base::DateTime time;
  // HTTP dates are RFC 1123 ("Sun, 06 Nov 1994 08:49:37 GMT"); other readable forms are taken too.
  if (Base::DateTime::TryParseExact(*date, "r", Base::CultureInfo::InvariantCulture(), styles,
                                    time) ||
      Base::DateTime::TryParse(*date, Base::CultureInfo::InvariantCulture(), styles, time))
    return time;
  return Base::DateTime::MinValue();
}

std::string RemoteCommandBase::ServicePrefix() const {
  Platform::Ref<App::Config> config = App::Config::Instance();
  if (!config || !config->ApplicationConfig()) return {};
  return config->ApplicationConfig()->ApplicationId();
}

// The pointer reaches into the command's own parameters, so it must not be kept across
// SetParameters.
const Base::Any* RemoteCommandBase::TryToGetParameter(std::string_view key) const {
  const auto found = Parameters().find(key);
  return found == Parameters().end() ? nullptr : &found->second;
}

std::string RemoteCommandBase::TextParameter(std::string_view key) const {
  const Base::Any* value = TryToGetParameter(key);
  if (value == nullptr) return {};
  const std::string* text = value->TryGet<std::string>();
  return text != nullptr ? *text : std::string();
}

void RemoteCommandBase::SetParsingError() { SetStatus(CommandStatus::ParsingError); }

void RemoteCommandBase::FailParsing(std::string_view why) {
  LogUtil::LogError(*this, Name() + " cannot read the reply from " +
                               Platform::Net::WithoutQuery(request_.url) + ": " + std::string(why));
  // This sets the status but does not leave ProcessCommand, which has to return by itself; Succeed
  // then raises Completed.
  SetParsingError();
}

std::string RemoteCommandBase::RequestUrl(std::string_view path, std::string_view query) const {
  // Any path in the given address is dropped: path "gate/x" with query "a=1" gives the origin
  // followed by "/gate/x?a=1". An address without an origin gives "", which callers check before
  // they build a request.
  std::string url = Platform::Net::Origin(serverUrl_);
  if (url.empty()) return {};
  if (!path.starts_with('/')) url += '/';
  url += path;
  if (!query.empty()) url += "?" + std::string(query);
  return url;
}

}  // namespace Velmoor::Rarerar::Remote
