/*
 * Runs all transfers on one thread around a curl multi handle. Submit checks a job on the caller's
 * thread and puts it in an inbox under a mutex; Run takes the inbox over, configures an easy
 * handle for each job, drops aborted transfers, lets curl work and then waits. Within curl's work
 * OnHeader and OnBody fill the Transfer, which Progress and Outcome turn into responses. These
 * reach the callback through tasks posted to the main thread, which check again there whether
 * anyone still wants them. Shutdown has to stop and join the thread before the multi handle is
 * freed.
 */
#include "platform/net/detail/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/MainThread.h"
#include "platform/net/HttpClient.h"

namespace Platform::Net::detail {

namespace {

void GlobalInit() {
  static std::once_flag once;
  // Both settings are process-wide, so they are made once however many workers are created.
  std::call_once(once, [] {
    // A peer that hangs up while TLS writes to it must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    curl_global_init(CURL_GLOBAL_DEFAULT);
  });
}

bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// A value that could end the field early or start another one is refused, not cleaned.
bool IsFieldValue(std::string_view text) {
  // The explicit length 3 brings the NUL into the set; built from the bare literal, the view would
  // end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

HttpResponse Failure(HttpRequestState state, std::string_view kind, std::string text) {
  HttpResponse response;
  response.state = state;
  response.errorKind = std::string(kind);
  response.errorText = std::move(text);
  return response;
}

// The request's scheme when it is one we speak, else the reason it is refused.
std::optional<HttpResponse> CheckRequest(const HttpRequest& request) {
  if (!IsToken(request.method))
    return Failure(HttpRequestState::Error, HttpErrorKind::BadRequest,
                   "The request method is not a valid HTTP method.");
  for (const auto& [name, value] : request.headers) {
    if (!IsToken(name))
      return Failure(HttpRequestState::Error, HttpErrorKind::BadRequest,
                     "A header name is not a valid HTTP field name.");
    if (!IsFieldValue(value))
      return Failure(HttpRequestState::Error, HttpErrorKind::BadRequest,
                     "The value of the header " + name + " holds a line break.");
  }
  CURLU* url = curl_url();
  char* scheme = nullptr;
  const bool parsed = curl_url_set(url, CURLUPART_URL, request.url.c_str(), 0) == CURLUE_OK &&
                      curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
  // Copied before curl_free releases the string. When parsing failed, `scheme` may still be null.
  const std::string schemeText = scheme != nullptr ? scheme : "";
  curl_free(scheme);
  curl_url_cleanup(url);
  if (!parsed)
    return Failure(HttpRequestState::Error, HttpErrorKind::BadRequest,
                   "The request address is not a valid absolute URL.");
  if (schemeText != "http" && schemeText != "https")
    return Failure(HttpRequestState::Error, HttpErrorKind::UnsupportedScheme,
                   "Only http and https addresses are fetched, not " + schemeText + ".");
  return std::nullopt;
}

// One transfer as the worker thread owns it. Curl keeps raw pointers to this object, its error
// buffer and its request body, so it must stay at one address and keep its request unchanged while
// the handle runs; the worker therefore holds it by unique_ptr.
struct Transfer {
  std::shared_ptr<TransferState> state;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpResponse response;
  // Set when OnBody stops the transfer, because curl reports that only as a general write error.
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // Streaming (fragmentSize > 0): once a 2xx reply's head is complete, its body goes to
  // `fragment`, each full one to `response.fragments`, reported at the end of a worker pass.
  std::size_t fragmentSize = 0;
  // Decided anew for each reply head, so a redirect's own body is not streamed.
  bool streaming = false;
  bool headReported = false;
  std::uint64_t streamed = 0;
  std::string fragment;

  // The easy handle must already be detached from the multi handle when this runs.
  ~Transfer() {
    if (headerList != nullptr) curl_slist_free_all(headerList);
    if (easy != nullptr) curl_easy_cleanup(easy);
  }
};

// Cuts incoming data into pieces of exactly fragmentSize bytes, whatever sizes curl delivers. With
// a size of 4, "ab" waiting and "cdefg" arriving, it completes "abcd" and keeps "efg" for the next
// call.
void Stream(Transfer& t, std::string_view data) {
  while (!data.empty()) {
    // Each fragment starts with a new string, so the room for it is reserved once and not grown
    // step by step.
    if (t.fragment.capacity() < t.fragmentSize) t.fragment.reserve(t.fragmentSize);
    const std::size_t take = std::min(data.size(), t.fragmentSize - t.fragment.size());
    t.fragment.append(data.substr(0, take));
    data.remove_prefix(take);
    if (t.fragment.size() == t.fragmentSize) {
      t.response.fragments.push_back(std::move(t.fragment));
      // A moved-from string has unspecified contents, and the next fragment has to start empty.
      t.fragment = std::string();
    }
  }
}

// Curl calls this on the worker thread for each piece of body. Returning anything but the number
// of bytes offered makes curl end the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->streaming) {
    if (transfer->streamed + bytes > kMaxStreamedBytes) {
      transfer->tooLarge = true;
      return 0;
    }
    transfer->streamed += bytes;
    Stream(*transfer, std::string_view(data, bytes));
    return bytes;
  }
  // A streamed transfer whose reply is not 2xx also comes through here, so its error page is kept
  // whole and under the smaller limit.
  if (transfer->response.body.size() + bytes > kMaxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

// Curl hands over one header line per call, the blank line that ends a head included. A status
// line resets what an earlier reply left, a blank line decides about streaming, and other lines
// with a colon become fields.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  HttpHeaders& headers = transfer->response.headers;
  if (line.starts_with("HTTP/")) {
    // A new reply begins (after a redirect or an interim 100): only the last one's fields count.
    headers.Clear();
    transfer->response.body.clear();
    transfer->streaming = false;
    // "HTTP/1.1 500 Internal Server Error": the text after the code.
    const std::size_t code = line.find(' ');
    // In "HTTP/1.1 500 Internal Server Error" the spaces are at 8 and 12, so the reason starts at
    // 13. Without a second space the reason stays empty.
    const std::size_t text = code == std::string_view::npos ? code : line.find(' ', code + 1);
    transfer->response.reason =
        text == std::string_view::npos ? std::string() : std::string(line.substr(text + 1));
  } else if (line.empty()) {
    // The head is complete: a 2xx reply of a streamed transfer streams its body. Interim
    // (1xx) and followed redirect (3xx) heads are followed by another head.
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    transfer->streaming = transfer->fragmentSize > 0 && status >= 200 && status < 300;
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    headers.Add(std::string(line.substr(0, colon)), std::string(value));
  }
  return bytes;
}

// Curl reads 0 as "use the default" or "no limit", so zero and negative durations become 1 ms.
long Milliseconds(std::chrono::milliseconds value) {
  return static_cast<long>(std::max<std::chrono::milliseconds::rep>(1, value.count()));
}

// The request's time-outs are filled in by HttpClient::Send.
bool Configure(Transfer& t, const std::filesystem::path& trustRoot) {
  CURL* e = t.easy;
  const HttpRequest& r = t.request;
  // Each later step is skipped once one has failed, and the transfer is then refused as a whole
  // instead of running with, say, certificate checks unset.
  bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  // Redirect targets have a list of their own in curl; the one above covers just the first
  // address.
  ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  // The value 2 demands that the certificate names the host.
  ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  if (!trustRoot.empty())
    ok = ok && curl_easy_setopt(e, CURLOPT_CAINFO, trustRoot.c_str()) == CURLE_OK;
  // Keeps curl from using signals for time-outs, which does not suit a process with several
  // threads.
  ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok &&
       curl_easy_setopt(
           e, CURLOPT_CONNECTTIMEOUT_MS,
           Milliseconds(r.connectTimeout.value_or(std::chrono::milliseconds(10000)))) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS,
                              Milliseconds(r.timeout.value_or(std::chrono::milliseconds(30000)))) ==
                 CURLE_OK;
  // Lets curl refuse a reply by its announced size before the body is read; OnBody counts the
  // bytes for replies that announce none.
  ok = ok && curl_easy_setopt(
                 e, CURLOPT_MAXFILESIZE_LARGE,
                 static_cast<curl_off_t>(t.fragmentSize > 0 ? kMaxStreamedBytes : kMaxBodyBytes)) ==
                 CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_HEADERDATA, &t) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK;
  // Run gets from a finished easy handle back to its Transfer through this pointer.
  ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;

  const bool sendsBody =
      !r.body.empty() || r.method == "POST" || r.method == "PUT" || r.method == "PATCH";
  // Without NOBODY curl would wait for the body whose length a HEAD reply may announce but never
  // sends.
  if (r.method == "HEAD") {
    ok = ok && curl_easy_setopt(e, CURLOPT_NOBODY, 1L) == CURLE_OK;
  } else if (r.method == "GET" && !sendsBody) {
    ok = ok && curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
  } else {
    if (sendsBody) {
      // The explicit size allows NUL bytes in the body and makes an empty one count as a body of
      // length 0.
      ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                  static_cast<curl_off_t>(r.body.size())) == CURLE_OK;
      // Curl does not copy this data; it stays valid because the Transfer owns the request.
      ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data()) == CURLE_OK;
    }
    // POSTFIELDS already makes the request a POST. For other methods only the verb is replaced:
    // PUT keeps the body set above, and a DELETE without a body goes out as a renamed GET.
    if (r.method != "POST")
      ok = ok && curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str()) == CURLE_OK;
  }

  // No "Expect: 100-continue" round trip before a body.
  t.headerList = curl_slist_append(t.headerList, "Expect:");
  for (const auto& [name, value] : r.headers) {
    // "Name;" is curl's way to send a field whose value is empty.
    const std::string field = value.empty() ? name + ";" : name + ": " + value;
    // On failure curl returns null and leaves the old list alone, so that list has to stay in
    // t.headerList to be freed.
    if (curl_slist* grown = curl_slist_append(t.headerList, field.c_str())) {
      t.headerList = grown;
    } else {
      ok = false;
    }
  }
  ok = ok && curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList) == CURLE_OK;
  return ok;
}

// Turns curl's result into the final response. It moves the collected reply out of the Transfer,
// so it may run only once for each.
HttpResponse Outcome(Transfer& t, CURLcode code) {
  // The error buffer holds the more specific text when curl filled it; otherwise the code's
  // general description serves.
  const std::string detail =
      t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // The rest that never filled a fragment goes out as the shorter last one.
    if (t.streaming && !t.fragment.empty()) t.response.fragments.push_back(std::move(t.fragment));
    HttpResponse response = std::move(t.response);
    response.state = HttpRequestState::Finished;
    response.status = static_cast<int>(status);
    return response;
  }
  // Must come before the switch, where the write error caused by OnBody would end up as Other.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Failure(HttpRequestState::Error, HttpErrorKind::BodyTooLarge,
                   t.streaming ? "The reply's body is larger than 1 GiB."
                               : "The reply's body is larger than 16 MiB.");
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: {
      curl_off_t connected = 0;
      // The connect time stays 0 until a connection stands, which tells the two time-out states
      // apart.
      curl_easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connected);
      return Failure(
          connected > 0 ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut,
          HttpErrorKind::Timeout, detail);
    }
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return Failure(HttpRequestState::Error, HttpErrorKind::ConnectionFailed, detail);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
      return Failure(HttpRequestState::Error, HttpErrorKind::TlsFailure, detail);
    case CURLE_TOO_MANY_REDIRECTS:
      return Failure(HttpRequestState::Error, HttpErrorKind::TooManyRedirects, detail);
    case CURLE_UNSUPPORTED_PROTOCOL:
      // Also a reply without a status line (HTTP/0.9), which is never accepted.
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_BAD_CONTENT_ENCODING:
      return Failure(HttpRequestState::Error, HttpErrorKind::BadReply, detail);
    default:
      return Failure(HttpRequestState::Error, HttpErrorKind::Other, detail);
  }
}

// Runs the callback on the main thread unless the transfer was aborted or the client is gone.
void Deliver(const std::shared_ptr<TransferState>& state,
             const std::shared_ptr<std::atomic<bool>>& alive, HttpResponse response) {
  MainThread::Post([state, alive, response = std::move(response)]() mutable {
    // Tested when the task runs, not when it is posted: an abort or the client's end may come in
    // between.
    if (!alive->load() || state->aborted.load() || state->done) return;
    // Set before the call, so that IsDone is already true inside the callback and an Abort from
    // there does nothing.
    state->done = true;
    // Moving it out frees its captures after the call, even if they hold the handle that owns this
    // state.
    auto callback = std::move(state->callback);
    if (callback) callback(std::move(response));
  });
}

// A streamed transfer's report of what arrived so far; it runs only while the transfer is live and
// not yet ended, and leaves the callback in place for the next report.
void DeliverProgress(const std::shared_ptr<TransferState>& state,
                     const std::shared_ptr<std::atomic<bool>>& alive, HttpResponse response) {
  MainThread::Post([state, alive, response = std::move(response)]() mutable {
    if (!alive->load() || state->aborted.load() || state->done) return;
    // A copy: the callback may abort its own transfer, which drops the stored one.
    auto callback = state->callback;
    if (callback) callback(std::move(response));
  });
}

// What a streamed transfer has to report after a worker pass, if anything.
std::optional<HttpResponse> Progress(Transfer& t) {
  // The first report goes out as soon as the head is in, even without fragments; later ones need
  // at least one full fragment.
  if (!t.streaming || (t.headReported && t.response.fragments.empty())) return std::nullopt;
  t.headReported = true;
  HttpResponse report;
  report.state = HttpRequestState::Processing;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  report.status = static_cast<int>(status);
  report.reason = t.response.reason;
  // Copied, since later reports and the final response carry the headers again.
  report.headers = t.response.headers;
  // Leaves the Transfer's list empty, so no fragment is reported twice.
  report.fragments.swap(t.response.fragments);
  return report;
}

}  // namespace

// The mutex guards `inbox` and `stopping`. The multi handle belongs to the worker thread while
// that runs; other threads may only call curl_multi_wakeup on it.
struct CurlWorker::Shared {
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<Job> inbox;
  bool stopping = false;
  // False once the client is gone: results still queued for the main thread are dropped.
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
};

CurlWorker::CurlWorker() : shared_(std::make_shared<Shared>()) {
  // Curl's global setup has to precede the multi handle, and the handle has to exist before the
  // thread that uses it starts.
  GlobalInit();
  shared_->multi = curl_multi_init();
  thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
  // Cleared first, so that results posted while the thread winds down are dropped as well.
  shared_->alive->store(false);
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  // Ends a poll in progress; otherwise the join could wait for the rest of its second.
  curl_multi_wakeup(shared_->multi);
  thread_.join();
  // Only after the join, because Run still detaches its handles from the multi handle on its way
  // out.
  curl_multi_cleanup(shared_->multi);
  shared_->multi = nullptr;
}

void CurlWorker::Submit(Job job) {
  // Set before the worker can see the job. The reference is weak because a caller may keep a
  // transfer handle longer than the worker lives; waking then does nothing.
  job.state->wake = [weak = std::weak_ptr<Shared>(shared_)] {
    if (auto shared = weak.lock(); shared && shared->multi != nullptr)
      curl_multi_wakeup(shared->multi);
  };
  // A refused request never reaches the worker thread, but its failure takes the same Deliver
  // route as any other result.
  if (std::optional<HttpResponse> refused = CheckRequest(job.request)) {
    Deliver(job.state, shared_->alive, std::move(*refused));
    return;
  }
  {
    std::lock_guard lock(shared_->mutex);
    shared_->inbox.push_back(std::move(job));
  }
  curl_multi_wakeup(shared_->multi);
}

void CurlWorker::Run() {
  std::vector<std::unique_ptr<Transfer>> running;
  auto remove = [&](Transfer* t) {
    // Detach first: erasing the Transfer destroys its easy handle, and `t` dangles afterwards.
    curl_multi_remove_handle(shared_->multi, t->easy);
    std::erase_if(running, [t](const std::unique_ptr<Transfer>& r) { return r.get() == t; });
  };
  while (true) {
    std::vector<Job> arrived;
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->stopping) break;
      // The swap keeps the lock short; the jobs are set up without it, so Submit is not held up.
      arrived.swap(shared_->inbox);
    }
    for (Job& job : arrived) {
      auto t = std::make_unique<Transfer>();
      t->state = std::move(job.state);
      t->request = std::move(job.request);
      t->fragmentSize = job.fragmentSize;
      t->easy = curl_easy_init();
      if (t->easy == nullptr || !Configure(*t, job.trustRoot) ||
          curl_multi_add_handle(shared_->multi, t->easy) != CURLM_OK) {
        Deliver(t->state, shared_->alive,
                Failure(HttpRequestState::Error, HttpErrorKind::Other,
                        "The transfer could not be set up."));
        continue;
      }
      running.push_back(std::move(t));
    }
    // Collected first, because `remove` erases from the vector being walked. A job aborted before
    // its first pass is dropped here before curl does any work for it.
    std::vector<Transfer*> aborted;
    for (const auto& t : running)
      if (t->state->aborted.load()) aborted.push_back(t.get());
    for (Transfer* t : aborted) remove(t);

    int stillRunning = 0;
    // Does what is possible without blocking; OnHeader and OnBody run inside this call.
    curl_multi_perform(shared_->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(shared_->multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      if (t == nullptr) continue;
      // What a streamed reply brought is reported before its end, however fast it came.
      if (std::optional<HttpResponse> report = Progress(*t))
        DeliverProgress(t->state, shared_->alive, std::move(*report));
      // The message belongs to curl and becomes invalid once the handle is removed, so its result
      // is read before `remove`.
      Deliver(t->state, shared_->alive, Outcome(*t, message->data.result));
      remove(t);
    }
    // Transfers still under way report whatever whole fragments this pass brought.
    for (const auto& t : running) {
      if (std::optional<HttpResponse> report = Progress(*t))
        DeliverProgress(t->state, shared_->alive, std::move(*report));
    }
    // Sleeps until a socket is ready, a wakeup comes or a second has passed. A wakeup sent before
    // the poll starts still ends it at once, so a job submitted during the pass is not left
    // waiting.
    curl_multi_poll(shared_->multi, nullptr, 0, 1000, nullptr);
  }
  // Detaches what is left before `running` destroys the easy handles; these transfers end without
  // a callback.
  for (const auto& t : running) curl_multi_remove_handle(shared_->multi, t->easy);
}

}  // namespace Platform::Net::detail
