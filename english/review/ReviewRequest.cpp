/*
 * Sends the GET when the object is made and keeps the outcome in a shared slot that is empty until
 * then. The query methods read that slot, so they have an answer before, after and without a
 * reply. A send that throws fills the slot too, which lets a routine waiting on Done() go on.
 */
#include "english/review/ReviewRequest.h"

#include <exception>

#include "base/Format.h"
#include "english/review/RecognitionFailsViewContext.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/net/HttpClient.h"

namespace Velmoor::App::Wordvale {

std::shared_ptr<ReviewRequest> ReviewRequest::Get(const RecognitionFailsViewContext& context,
                                                  const std::string& pathAndQuery) {
  std::shared_ptr<ReviewRequest> request(new ReviewRequest());
  request->url_ = context.ServerAddress() + pathAndQuery;
  Platform::Net::HttpRequest http;
  http.method = "GET";
  http.url = request->url_;
  http.headers.Add(TokenHeader, context.ApiToken());
  http.headers.Add("Content-Type", "application/json");
  // The callback holds the slot weakly, so a reply that comes after the request was dropped is
  // discarded.
  const std::weak_ptr<std::optional<Platform::Net::HttpResponse>> slot = request->reply_;
  try {
    request->transfer_ = Platform::Net::HttpClient::Current().Send(
        std::move(http), [slot](Platform::Net::HttpResponse reply) {
          if (const auto stored = slot.lock()) *stored = std::move(reply);
        });
  } catch (const std::exception& e) {
    Platform::Net::HttpResponse failed;
    failed.errorKind = std::string(Platform::Net::HttpErrorKind::Other);
    *request->reply_ = std::move(failed);
    Quarn::LogUtil::LogError(std::string("ReviewRequest: the request was not sent: ") + e.what());
  }
  return request;
}

// transfer_ is null when the send threw, and a request that is done has nothing left to abort.
ReviewRequest::~ReviewRequest() {
  if (transfer_ && !Done()) transfer_->Abort();
}

// The order of the checks matters, as the slot may be read only once it is filled. Status 404 with
// reason "Not Found" gives "HTTP/1.1 404 Not Found".
std::string ReviewRequest::ErrorText() const {
  if (!Done()) return "No reply.";
  const Platform::Net::HttpResponse& reply = **reply_;
  if (!reply.Finished())
    return Base::Format("{0} ({1})", std::string(Platform::Net::ToString(reply.state)),
                        reply.errorKind);
  if (reply.IsSuccess()) return {};
  return Base::Format("HTTP/1.1 {0} {1}", reply.status, reply.reason);
}

std::string ReviewRequest::ResultName() const {
  if (IsNetworkError()) return "ConnectionError";
  return Succeeded() ? "Success" : "ProtocolError";
}

// The static empty string keeps the returned reference valid before a reply; a reference to the
// body lasts no longer than the request.
const std::string& ReviewRequest::Text() const {
  static const std::string none;
  return Done() ? (*reply_)->body : none;
}

}  // namespace Velmoor::App::Wordvale
