#pragma once
// The synchronous web client of the download utilities: one GET that blocks the calling thread
// until the whole body is in, under the same rules as the engine's HTTP client (http and https
// only, certificates checked against the system's roots or the client's trust root, at most 5
// redirects, a body of at most 16 MiB) and a time-out, so that a silent server cannot hang the
// app. Failures are Base::IOException (Base::TimeoutException for the time-out).

#include <chrono>
#include <string>
#include <string_view>

namespace Velmoor::Rarerar::Download::detail {

inline constexpr std::chrono::seconds kBlockingTimeout{30};

// The body of a 2xx reply.
std::string DownloadString(std::string_view url,
                           std::chrono::milliseconds timeout = kBlockingTimeout);

}  // namespace Velmoor::Rarerar::Download::detail
