/*
 * Keeps sent requests in a queue and turns their replies into events at a time the owner chooses.
 * SendRequest numbers a request and queues it, the HTTP client's callback merely stores the reply
 * in it, and Update takes the answered ones out and raises NetworkResponseEvent. Listeners
 * therefore hear nothing unless Update is called regularly. A send that throws is given an Error
 * reply at once and travels the same way.
 */
#include "english/speech/Networking.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

// Checks from the transport upwards: no reply, then a transfer that did not finish, then the
// status. A 404 gives "HTTP/1.1 404" and the reason; the protocol version is fixed text, not read
// from the reply.
std::optional<std::string> NetworkResponse::error() const {
  if (!request || !request->reply) return std::string("No reply.");
  const Platform::Net::HttpResponse& reply = *request->reply;
  if (!reply.Finished()) {
    // The kind, never the transport's own text, which may name the host.
    return Base::Format("{0} ({1})", std::string(Platform::Net::ToString(reply.state)),
                        reply.errorKind);
  }
  if (reply.IsSuccess()) return std::nullopt;
  return Base::Format("HTTP/1.1 {0} {1}", reply.status, reply.reason);
}

// The status is not checked, so the body of an error answer is returned too.
std::optional<std::string> NetworkResponse::response() const {
  if (!request || !request->reply || !request->reply->Finished()) return std::nullopt;
  return request->reply->body;
}

bool NetworkResponse::IsNetworkError() const {
  return !request || !request->reply || !request->reply->Finished();
}

std::int64_t Networking::SendRequest(
    const std::string& url, const std::string& data, GoogleNetworkType type,
    const std::vector<std::pair<std::string, std::string>>& headers) {
  auto request = std::make_shared<NetworkRequest>();
  request->netPacketIndex = packetCounter_++;
  request->StartTimeUtc = Base::DateTime::UtcNow();
  request->recognitionType = type;
  request->body = data;
  Platform::Net::HttpRequest http;
  http.method = type == GoogleNetworkType::GET_OPERATION ? "GET" : "POST";
  http.url = url;
  if (!data.empty()) http.body = data;
  http.headers.Add("Content-Type", "application/json");
  for (const auto& [name, value] : headers) http.headers.Add(name, value);
  // The request owns its transfer, so a strong capture could keep both alive. With a weak one, a
  // reply that comes after the request was dropped is ignored.
  const std::weak_ptr<NetworkRequest> weak = request;
  try {
    request->transfer = Platform::Net::HttpClient::Current().Send(
        std::move(http), [weak](Platform::Net::HttpResponse reply) {
          if (const auto pending = weak.lock()) pending->reply = std::move(reply);
        });
  } catch (const std::exception& e) {
    Platform::Net::HttpResponse failed;
    failed.state = Platform::Net::HttpRequestState::Error;
    failed.errorKind = std::string(Platform::Net::HttpErrorKind::Other);
    request->reply = std::move(failed);
    Quarn::LogUtil::LogError(std::string("Networking: the request was not sent: ") + e.what());
  }
  pending_.push_back(request);
  return request->netPacketIndex;
}

void Networking::Update() {
  std::vector<std::shared_ptr<NetworkRequest>> done;
  for (const auto& request : pending_)
    if (request->reply) done.push_back(request);
  if (done.empty()) return;
  // The queue is cleaned before the first event goes out: a handler may then call SendRequest,
  // which appends to pending_, without upsetting a loop over it, and no request is reported twice.
  std::erase_if(pending_, [](const auto& request) { return request->reply.has_value(); });
  for (const auto& request : done) {
    request->FinishTimeUtc = Base::DateTime::UtcNow();
    NetworkResponseEvent(std::make_shared<NetworkResponse>(NetworkResponse{request}));
  }
}

void Networking::Abort() {
  Quarn::LogUtil::Log("Networking.Abort");
  for (const auto& request : pending_)
    if (request->transfer) request->transfer->Abort();
  pending_.clear();
}

}  // namespace Velmoor::App::Wordvale
