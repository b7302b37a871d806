#pragma once
// How one HTTP transfer ended. `state` Finished: a whole reply arrived, `status` is its code and
// `headers` and `body` are its own (the last reply when redirects were followed). Any other end
// state carries no reply: status 0, no headers, no body, and `errorKind` with `errorText` say why.
//
// A streamed transfer (HttpClient::SendStreamed) also reports Processing while a 2xx reply comes
// in: status, reason and headers, and in `fragments` the body pieces that arrived since the last
// report. Its Finished report then carries the last pieces in `fragments` and no `body`.

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpHeaders.h"

namespace Platform::Net {

enum class HttpRequestState {
  Finished,            // a reply of any status
  Error,               // the transfer failed: no connection, TLS refused, a bad or cut reply, ...
  Aborted,             // HttpTransfer::Abort (the caller hears nothing of it)
  ConnectionTimedOut,  // no connection within the connect time-out
  TimedOut,            // connected, but the whole transfer took longer than its time-out
  Processing,          // a streamed 2xx reply is arriving (never an end state)
};
std::string_view ToString(HttpRequestState state) noexcept;

// Kinds of failure in `errorKind` (a state Error unless said otherwise).
namespace HttpErrorKind {
inline constexpr std::string_view BadRequest = "BadRequest";  // the request itself is not valid
inline constexpr std::string_view UnsupportedScheme = "UnsupportedScheme";  // only http and https
inline constexpr std::string_view ConnectionFailed = "ConnectionFailed";
inline constexpr std::string_view TlsFailure = "TlsFailure";      // e.g. an untrusted certificate
inline constexpr std::string_view BadReply = "BadReply";          // not HTTP, dropped or cut short
inline constexpr std::string_view BodyTooLarge = "BodyTooLarge";  // 16 MiB; 1 GiB streamed
inline constexpr std::string_view TooManyRedirects = "TooManyRedirects";
inline constexpr std::string_view Timeout = "Timeout";  // the two time-out states
inline constexpr std::string_view Other = "Other";
}  // namespace HttpErrorKind

struct HttpResponse {
  HttpRequestState state = HttpRequestState::Error;
  int status = 0;
  std::string reason;  // the status line's text ("Internal Server Error")
  HttpHeaders headers;
  std::string body;
  // Streamed transfers only: whole fragments in arrival order (the last one may be shorter).
  std::vector<std::string> fragments;
  std::string errorKind;
  std::string errorText;

  bool Finished() const noexcept { return state == HttpRequestState::Finished; }
  bool IsSuccess() const noexcept { return Finished() && status >= 200 && status < 300; }
};

}  // namespace Platform::Net
