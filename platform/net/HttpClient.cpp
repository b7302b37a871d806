/*
 * Turns requests into jobs for a single worker and hands the caller a handle to each. A
 * TransferState is shared by the handle and the job: the callback travels to the worker in it, and
 * an abort reaches the worker the same way. The worker is created by whichever send comes first,
 * and destroying the client destroys it.
 */
#include "platform/net/HttpClient.h"

#include <utility>

#include "base/Errors.h"

#include "platform/engine/Engine.h"
#include "platform/net/detail/CurlWorker.h"

namespace Platform::Net {

std::string_view ToString(HttpRequestState state) noexcept {
  switch (state) {
    case HttpRequestState::Finished:
      return "Finished";
    case HttpRequestState::Error:
      return "Error";
    case HttpRequestState::Aborted:
      return "Aborted";
    case HttpRequestState::ConnectionTimedOut:
      return "ConnectionTimedOut";
    case HttpRequestState::TimedOut:
      return "TimedOut";
    case HttpRequestState::Processing:
      return "Processing";
  }
  return "Error";
}

void HttpTransfer::Abort() {
  if (state_->done) return;
  state_->done = true;
  // The worker thread polls this atomic flag, while `done` answers IsDone at once. Clearing the
  // callback also frees whatever it captured.
  state_->aborted.store(true);
  state_->callback = nullptr;
  // Cuts the worker's wait short, so that the transfer is dropped now and not at its next pass.
  if (state_->wake) state_->wake();
}

bool HttpTransfer::IsDone() const { return state_->done; }

HttpClient& HttpClient::Current() { return Engine::Current().Extension<HttpClient>(); }

HttpClient::HttpClient(HttpClientOptions options) : options_(std::move(options)) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, Callback onDone) {
  // The worker starts with the first transfer: most engines (tests) never send one.
  if (!worker_) worker_ = std::make_unique<detail::CurlWorker>();
  // Resolved here, so a later SetOptions does not change the time-outs of a transfer already sent.
  if (!request.connectTimeout) request.connectTimeout = options_.connectTimeout;
  if (!request.timeout) request.timeout = options_.timeout;
  auto state = std::make_shared<detail::TransferState>();
  state->callback = std::move(onDone);
  worker_->Submit({state, std::move(request), options_.trustRoot, 0});
  return std::make_shared<HttpTransfer>(std::move(state));
}

std::shared_ptr<HttpTransfer> HttpClient::SendStreamed(HttpRequest request,
                                                       std::size_t fragmentSize,
                                                       Callback onUpdate) {
  // Zero is how a job says "not streamed" to the worker, so it cannot also be a fragment size.
  if (fragmentSize == 0) throw Base::ArgumentOutOfRangeException("fragmentSize");
  if (!worker_) worker_ = std::make_unique<detail::CurlWorker>();
  if (!request.connectTimeout) request.connectTimeout = options_.connectTimeout;
  if (!request.timeout) request.timeout = options_.timeout;
  auto state = std::make_shared<detail::TransferState>();
  state->callback = std::move(onUpdate);
  worker_->Submit({state, std::move(request), options_.trustRoot, fragmentSize});
  return std::make_shared<HttpTransfer>(std::move(state));
}

ExtensionEntry NetExtension(HttpClientOptions options) {
  return ExtensionEntry::Of<HttpClient>(std::move(options));
}

}  // namespace Platform::Net
