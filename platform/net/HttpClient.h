#pragma once
// The engine's HTTP client ("Net" extension): every transfer of the engine runs concurrently on
// one worker thread (libcurl's multi interface); each result comes back on the main thread, in
// the frame's main-thread phase, through the callback given to Send.
//
//   HttpRequest request;
//   request.method = "POST";
//   request.url = "https://api.example/auth/v3/guestSignUp";
//   request.headers.Add("Content-Type", "application/json");
//   request.body = R"({"install_id":"..."})";
//   auto transfer = HttpClient::Current().Send(std::move(request), [](HttpResponse r) { ... });
//
// Rules every transfer follows: only http and https (redirects too), at most 5 redirects, TLS
// certificates and host names always checked (against the system's roots, or the trust root of
// the options, which tests set), a reply body of at most 16 MiB (a streamed one 1 GiB), and the
// time-outs of the request or else of the options. The callback runs exactly once with an end
// state (a streamed transfer's Processing reports come before it), unless the transfer was
// aborted or the client went away first: after Abort, or once the engine is shutting down, no
// callback runs.
// Nothing here writes to the log, so that no address or header can end up there.
// Send and Abort are for the main thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/EngineExtension.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Platform::Net {

namespace detail {
class CurlWorker;
struct TransferState;
}  // namespace detail

struct HttpClientOptions {
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds timeout{30000};
  // A file of PEM certificates to trust instead of the system's; empty: the system's.
  std::filesystem::path trustRoot;
};

inline constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;
inline constexpr std::uint64_t kMaxStreamedBytes = 1ull << 30;
inline constexpr std::size_t kStreamFragmentSize = 128u * 1024u;
inline constexpr long kMaxRedirects = 5;

// One transfer in flight; the client keeps it going whether the handle is kept or not.
class HttpTransfer {
 public:
  explicit HttpTransfer(std::shared_ptr<detail::TransferState> state) : state_(std::move(state)) {}
  // Stops the transfer; its callback will not run. Nothing once it has ended.
  void Abort();
  // True once the callback ran or the transfer was aborted.
  bool IsDone() const;

 private:
  std::shared_ptr<detail::TransferState> state_;
};

class HttpClient final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Net";
  using Callback = std::function<void(HttpResponse)>;

  // The current engine's client; InvalidOperationException without an engine or a "Net" extension.
  static HttpClient& Current();

  explicit HttpClient(HttpClientOptions options = {});
  // Stops every transfer; none of their callbacks runs afterwards.
  ~HttpClient() override;

  std::shared_ptr<HttpTransfer> Send(HttpRequest request, Callback onDone);
  // The same transfer with its 2xx body handed out as it arrives, in fragments of
  // `fragmentSize` bytes (kStreamFragmentSize: 128 KiB): `onUpdate` runs with state Processing
  // once the reply's head is in and again whenever whole fragments arrived, then once with the
  // end state (Finished carries the last fragments). A reply of another status is not streamed:
  // it comes whole at Finished, as with Send. A streamed body may reach kMaxStreamedBytes.
  // Base::ArgumentOutOfRangeException for a `fragmentSize` of 0.
  std::shared_ptr<HttpTransfer> SendStreamed(HttpRequest request,
                                             std::size_t fragmentSize = kStreamFragmentSize,
                                             Callback onUpdate = {});

  const HttpClientOptions& Options() const noexcept { return options_; }
  // For transfers sent afterwards.
  void SetOptions(HttpClientOptions options) { options_ = std::move(options); }

 private:
  HttpClientOptions options_;
  std::unique_ptr<detail::CurlWorker> worker_;
};

ExtensionEntry NetExtension(HttpClientOptions options = {});

}  // namespace Platform::Net
