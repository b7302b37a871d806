#pragma once
// One GET of the review tool to the recognition-results service, with the service's API token in
// "x-brisola-service-api-token" and "Content-Type: application/json". The reply comes back on the
// main thread; a routine waits on Done() (one check per frame). Dropping the request before it
// is done aborts its transfer.

#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpResponse.h"

namespace Platform::Net {
class HttpTransfer;
}

namespace Velmoor::App::Wordvale {

class RecognitionFailsViewContext;

class ReviewRequest {
 public:
  static constexpr const char* TokenHeader = "x-brisola-service-api-token";

  // Sends at once: the context's address followed by `pathAndQuery`.
  static std::shared_ptr<ReviewRequest> Get(const RecognitionFailsViewContext& context,
                                            const std::string& pathAndQuery);
  ~ReviewRequest();
  ReviewRequest(const ReviewRequest&) = delete;
  ReviewRequest& operator=(const ReviewRequest&) = delete;

  const std::string& Url() const noexcept { return url_; }
  bool Done() const noexcept { return reply_->has_value(); }
  // A 2xx reply arrived.
  bool Succeeded() const { return Done() && (*reply_)->IsSuccess(); }
  // No reply arrived at all (an error status is no network error).
  bool IsNetworkError() const { return !Done() || !(*reply_)->Finished(); }
  // The failure as text: the transfer's kind, or the error status; empty on success.
  std::string ErrorText() const;
  // The result kind: "Success", "ConnectionError" or "ProtocolError".
  std::string ResultName() const;
  // The reply's body; empty before it or without one.
  const std::string& Text() const;

 private:
  ReviewRequest() = default;

  std::string url_;
  std::shared_ptr<std::optional<Platform::Net::HttpResponse>> reply_ =
      std::make_shared<std::optional<Platform::Net::HttpResponse>>();
  std::shared_ptr<Platform::Net::HttpTransfer> transfer_;
};

}  // namespace Velmoor::App::Wordvale
