#pragma once
// The life of one backend command (IRemoteCommand): Init, then Start builds the HTTP request
// (CreateRequest, again at every start, so a retry goes out with the current tokens) and sends
// it; the reply arrives on the main thread:
//   2xx                      status Done, the server clock is taken from "date", ProcessCommand
//                            applies the reply, Completed;
//   another status, a failed transfer, a time-out
//                            TryEndWithError: a retry (Delayed; the service starts it again 3 s
//                            later) while a try is left, else EndWithError: status Error, a log
//                            line with the request dump, Completed.
// Start ends at once with Error (no request, no log) while the reachability service reports no
// network. Stop cancels: status Canceled, the transfer aborted, Completed. A ProcessCommand that
// finds the body unreadable sets ParsingError and changes nothing; one that throws ends the
// command in Error. Completed is raised once per final step. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/DateTime.h"
#include "platform/net/HttpClient.h"
#include "shell/backend/remote/RemoteCommandCore.h"

namespace Velmoor::Rarerar::Remote {

class RemoteCommandBase : public RemoteCommandCore,
                          public std::enable_shared_from_this<RemoteCommandBase> {
 public:
  static constexpr std::string_view DatePropertyName = "date";

  void Init(std::string serverUrl, std::shared_ptr<RemoteService> remoteService,
            CommandCallback onComplete) override;
  void Start() override;
  void Stop() override;
  int ErrorCode() const override { return response_ ? response_->status : 0; }
  std::string ServerErrorMessage() const override { return serverErrorMessage_; }
  std::string Error() const override;

  std::optional<std::string> LogName() const override;

  // Seconds from Start to the successful reply.
  float Ping() const noexcept { return ping_; }
  const Platform::Net::HttpRequest& Request() const noexcept { return request_; }

 protected:
  RemoteCommandBase() = default;

  // The request for this start; none when it cannot be made (the command is then stopped).
  virtual std::optional<Platform::Net::HttpRequest> CreateRequest() = 0;
  // Reads the successful reply and applies it.
  virtual void ProcessCommand() = 0;
  // Retry or final error; `reply` is none for a failed transfer.
  virtual void TryEndWithError(const Platform::Net::HttpResponse* reply);
  void EndWithError(const Platform::Net::HttpResponse* reply);

  // The data as indented JSON; unless `skipLog`, logs name + " RequestData: " + the masked JSON
  // (cut at 30000 characters).
  std::string SerializeJson(const nlohmann::json& data, bool skipLog = false);
  // The reply body as text.
  std::string GetJsonResult() const;
  // The reply's "date" header as UTC; DateTime::MinValue() without a reply or a readable one.
  Base::DateTime ReadServerTime() const;
  // The application id: the first path segment of per-application requests.
  std::string ServicePrefix() const;
  // The parameter, or none.
  const Base::Any* TryToGetParameter(std::string_view key) const;
  // The parameter's text, or "" when absent or not a text.
  std::string TextParameter(std::string_view key) const;
  void SetParsingError();
  // The base address's scheme, host and port with this path (a leading "/" implied) and query.
  std::string RequestUrl(std::string_view path, std::string_view query = {}) const;
  // Logs a clear line for a reply that cannot be read and sets ParsingError.
  void FailParsing(std::string_view why);

  void SetServerErrorMessage(std::string message) { serverErrorMessage_ = std::move(message); }
  const Platform::Net::HttpResponse* Response() const { return response_ ? &*response_ : nullptr; }
  std::shared_ptr<RemoteService> Service() const { return remoteService_.lock(); }
  // The address the command was started with, as given.
  const std::string& GivenServerUrl() const noexcept { return serverUrl_; }

 private:
  void OnReply(Platform::Net::HttpResponse reply);
  void Succeed();
  void ReportCompletion();

  std::string serverUrl_;
  std::weak_ptr<RemoteService> remoteService_;
  Platform::Net::HttpRequest request_;
  bool requestMade_ = false;
  std::optional<Platform::Net::HttpResponse> response_;
  // The last failed transfer (no reply): its state and error.
  std::optional<Platform::Net::HttpResponse> transportFailure_;
  std::shared_ptr<Platform::Net::HttpTransfer> transfer_;
  std::string serverErrorMessage_;
  int tries_ = 2;
  float timeSinceStart_ = 0;
  float ping_ = 0;
};

}  // namespace Velmoor::Rarerar::Remote
