/*
 * Performs one blocking GET with libcurl and returns the body or throws. DownloadString sets up a
 * handle for the call, and libcurl feeds the reply piece by piece to Append, which collects it in
 * a Body on the caller's stack and enforces the size limit. Afterwards the outcome is sorted in a
 * fixed order: time-out, oversized body, other transfer errors, then the HTTP status.
 */
#include "shell/content/download/detail/BlockingWebClient.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <mutex>

#include "base/Errors.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"

namespace Velmoor::Rarerar::Download::detail {

namespace {

struct Body {
  std::string text;
  bool tooLarge = false;
};

// The write callback of libcurl, which takes a return value other than the number of bytes offered
// as a failure and ends the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const std::size_t bytes = size * count;
  if (body->text.size() + bytes > Platform::Net::kMaxBodyBytes) {
    // The flag keeps the reason, since libcurl itself reports only a general write error.
    body->tooLarge = true;
    return 0;
  }
  body->text.append(data, bytes);
  return bytes;
}

// An empty path leaves libcurl's default certificates in use; that is the result without an engine
// or when the client cannot be reached.
std::filesystem::path TrustRoot() {
  if (Platform::Engine::CurrentOrNull() == nullptr) return {};
  try {
    return Platform::Net::HttpClient::Current().Options().trustRoot;
  } catch (const Base::Exception&) {
    return {};
  }
}

}  // namespace

std::string DownloadString(std::string_view url, std::chrono::milliseconds timeout) {
  static std::once_flag global;
  // The global set-up must run once and before any handle is made; call_once also covers first
  // calls from several threads at the same time.
  std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw Base::IOException("The web client cannot be created.");
  // A string_view need not end in a zero byte, which libcurl's C string option requires.
  const std::string address(url);
  const std::filesystem::path trustRoot = TrustRoot();
  Body body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, Platform::Net::kMaxRedirects);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trustRoot.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, trustRoot.c_str());
  // Keeps libcurl from using signals for its time-outs, which does not suit a program with several
  // threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  // Connecting gets at most 10 s of the whole time: the default 30 s gives 10 s, a time-out of 4 s
  // gives 4 s.
  curl_easy_setopt(
      curl.get(), CURLOPT_CONNECTTIMEOUT_MS,
      static_cast<long>(
          std::min<std::chrono::milliseconds>(timeout, std::chrono::seconds(10)).count()));
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  const CURLcode result = curl_easy_perform(curl.get());
  if (result == CURLE_OPERATION_TIMEDOUT)
    throw Base::TimeoutException("The download of '" + address + "' timed out.");
  // Tested before the general check, which would otherwise report the stopped transfer as a plain
  // write error.
  if (body.tooLarge) throw Base::IOException("The reply of '" + address + "' is too large.");
  if (result != CURLE_OK)
    throw Base::IOException("The download of '" + address +
                            "' failed: " + curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // To libcurl a 404 is a completed transfer, so the status needs its own check.
  if (status < 200 || status >= 300)
    throw Base::IOException("The remote server returned an error: (" + std::to_string(status) +
                            ").");
  return std::move(body.text);
}

}  // namespace Velmoor::Rarerar::Download::detail
