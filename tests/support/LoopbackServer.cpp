#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "devserver/Backend.h"
#include "devserver/Exchange.h"

namespace Platform::Testing {

namespace {

// Bounds what a client can make the server hold before its headers end; beyond it the connection
// closes without a reply.
constexpr std::size_t kMaxHead = 64 * 1024;
// Compared with the declared Content-Length before the rest of the body is read.
constexpr std::size_t kMaxBody = 32 * 1024 * 1024;

std::string Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      // An unlisted status still gets a word, which keeps the status line in its usual three
      // parts.
      return "Status";
  }
}

// Lowers ASCII letters only and ignores the locale, which is enough to compare header names and
// the word "close".
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// One accepted connection, plain or TLS.
class Connection {
 public:
  // Takes over `ssl` and frees it, but not `fd`: the socket is closed by State::Close(), which
  // also has to take it off the list of open ones.
  Connection(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
  ~Connection() {
    if (ssl_ != nullptr) SSL_free(ssl_);
  }
  // Bytes read, 0 at the end of the stream or on an error.
  std::size_t Read(char* buffer, std::size_t size) {
    if (ssl_ != nullptr) {
      // A clean TLS close and a failed read both give zero or less and are both reported as 0,
      // since the callers end the connection either way.
      const int n = SSL_read(ssl_, buffer, static_cast<int>(size));
      return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    while (true) {
      const ssize_t n = ::recv(fd_, buffer, size, 0);
      // A signal interrupted the call before any data came, which is no end of the stream, so it
      // is tried again.
      if (n < 0 && errno == EINTR) continue;
      return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
  }
  // Sends everything or returns false. One call may take only part of the data, so the loop goes
  // on with what is left.
  bool Write(std::string_view data) {
    while (!data.empty()) {
      const long n = ssl_ != nullptr
                         ? SSL_write(ssl_, data.data(), static_cast<int>(data.size()))
                         : static_cast<long>(::send(fd_, data.data(), data.size(), MSG_NOSIGNAL));
      if (n <= 0) {
        // Only the plain socket reports an interruption through errno; a failed TLS write ends the
        // connection.
        if (ssl_ == nullptr && errno == EINTR) continue;
        return false;
      }
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

 private:
  int fd_;
  SSL* ssl_;
};

}  // namespace

// The first matching field wins when a request carries the same one twice; `headers` keeps them in
// the order they came.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (Devserver::SameFieldName(key, name)) return value;
  return std::nullopt;
}

struct LoopbackServer::State {
  struct Route {
    std::vector<ScriptedReply> replies;
    // How many requests the route has answered. It may run past the list, and is clamped where the
    // reply is picked.
    std::size_t next = 0;
  };

  int listenFd = -1;
  SSL_CTX* tls = nullptr;
  // Atomic because the accept and serve loops read it without holding the mutex.
  std::atomic<bool> stopping{false};

  // Guards the routes, the requests, the backend pointer, its log, the open sockets and the thread
  // list. It isn't recursive, so nothing that logs through the backend may run while it is held.
  mutable std::mutex mutex;
  // Signalled when a request is recorded and when the server stops.
  mutable std::condition_variable changed;
  std::map<std::pair<std::string, std::string>, Route> routes;
  std::vector<RecordedRequest> requests;
  std::unique_ptr<Devserver::Backend> backend;
  std::vector<std::string> backendLog;
  // The sockets the destructor has to shut down to wake threads that are blocked in a read.
  std::set<int> openFds;
  // Finished threads stay here until the destructor joins them.
  std::vector<std::thread> threads;
  std::thread acceptor;

  void Accept() {
    while (!stopping) {
      const int fd = ::accept(listenFd, nullptr, nullptr);
      if (fd < 0) {
        // The destructor's shutdown of the listening socket is what makes accept() fail here, with
        // `stopping` already set.
        if (stopping) return;
        continue;
      }
      std::lock_guard lock(mutex);
      // Checked again under the lock, so that a connection accepted while the server stops is
      // closed at once instead of getting a thread.
      if (stopping) {
        ::close(fd);
        return;
      }
      openFds.insert(fd);
      threads.emplace_back([this, fd] { Serve(fd); });
    }
  }

  void Close(int fd) {
    // Taking the socket off the list and closing it happen under one lock. Otherwise the
    // destructor could shut down a number that the system had already given to another file.
    std::lock_guard lock(mutex);
    openFds.erase(fd);
    ::close(fd);
  }

  // Waits for `delay` unless the server stops first.
  void Sleep(std::chrono::milliseconds delay) {
    // Waits on the condition variable and not with a plain sleep, so that a long scripted delay
    // doesn't hold up the destructor.
    std::unique_lock lock(mutex);
    changed.wait_for(lock, delay, [this] { return stopping.load(); });
  }

  void Serve(int fd) {
    SSL* ssl = nullptr;
    if (tls != nullptr) {
      ssl = SSL_new(tls);
      SSL_set_fd(ssl, fd);
      // The handshake runs on the connection's own thread, so a slow or failing client doesn't
      // keep others from being accepted.
      if (SSL_accept(ssl) != 1) {
        // The client refused the certificate (or spoke plain HTTP).
        SSL_free(ssl);
        // OpenSSL keeps its error queue per thread; it is emptied so that the failed handshake
        // leaves nothing behind.
        ERR_clear_error();
        Close(fd);
        return;
      }
    }
    {
      // The inner block makes the Connection free its TLS state before Close() gives the socket
      // back.
      Connection connection(fd, ssl);
      // Lives as long as the connection: bytes read beyond one request are the start of the next
      // and must not be lost between the calls.
      std::string buffer;
      while (!stopping && ServeOne(connection, buffer)) {
      }
      // Sends the TLS closing notice while the socket is still open.
      if (ssl != nullptr) SSL_shutdown(ssl);
    }
    Close(fd);
  }

  // One request and its reply; false when the connection is to close.
  bool ServeOne(Connection& connection, std::string& buffer) {
    char chunk[16 * 1024];
    std::size_t headEnd;
    // The head may arrive in any number of reads, and the next request may already be in the
    // buffer whole, in which case nothing is read.
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (buffer.size() > kMaxHead) return false;
      const std::size_t n = connection.Read(chunk, sizeof chunk);
      if (n == 0) return false;
      buffer.append(chunk, n);
    }
    RecordedRequest request;
    // A view into `buffer`, good only until the erase below; whatever the request keeps is copied
    // out before that.
    std::string_view head(buffer.data(), headEnd);
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the method is "GET" and the target
    // "/a?x=1", which splits into the path "/a" and the query "x=1".
    const std::size_t space1 = line.find(' ');
    const std::size_t space2 = line.find(' ', space1 + 1);
    if (space1 == std::string_view::npos || space2 == std::string_view::npos) return false;
    request.method = std::string(line.substr(0, space1));
    const std::string_view target = line.substr(space1 + 1, space2 - space1 - 1);
    const std::size_t question = target.find('?');
    // Without a question mark the position is npos and substr() takes the whole target.
    request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos)
      request.query = std::string(target.substr(question + 1));
    std::size_t length = 0;
    bool close = false;
    // A request with no header fields has no line break in its head, and its body length stays 0.
    if (lineEnd != std::string_view::npos) {
      std::string_view rest = head.substr(lineEnd + 2);
      while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view field = rest.substr(0, end);
        // The last field has no line break after it, because the head was cut before the blank
        // line.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        const std::size_t colon = field.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = field.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        std::string name(field.substr(0, colon));
        const std::string lower = Lowered(name);
        if (lower == "content-length") {
          // The whole value has to be a number that fits: "12a" is refused, since a wrong length
          // would make the rest of the stream unreadable.
          const auto [end, error] =
              std::from_chars(value.data(), value.data() + value.size(), length);
          if (error != std::errc() || end != value.data() + value.size()) return false;
        }
        if (lower == "connection" && Lowered(value) == "close") close = true;
        if (lower == "transfer-encoding") return false;  // the client never chunks
        // A client that sends this field may hold its body back until told to go on, so the answer
        // has to leave before the body is read.
        if (lower == "expect" && !connection.Write("HTTP/1.1 100 Continue\r\n\r\n")) return false;
        request.headers.emplace_back(std::move(name), std::string(value));
      }
    }
    if (length > kMaxBody) return false;
    buffer.erase(0, headEnd + 4);
    // Part of the body, or all of it, may have come with the head; only the missing bytes are
    // waited for.
    while (buffer.size() < length) {
      const std::size_t n = connection.Read(chunk, sizeof chunk);
      if (n == 0) return false;
      buffer.append(chunk, n);
    }
    request.body = buffer.substr(0, length);
    // Removes just this body, leaving any following request at the front of the buffer.
    buffer.erase(0, length);

    std::optional<ScriptedReply> scripted;
    Devserver::Backend* answering = nullptr;
    {
      std::lock_guard lock(mutex);
      // Recorded before any reply is sent, so a test that has its answer will also find the
      // request in Requests().
      requests.push_back(request);
      const auto route = routes.find({request.method, request.path});
      if (route != routes.end() && !route->second.replies.empty()) {
        Route& r = route->second;
        // The last reply repeats once the list is used up: with two scripted, the requests get the
        // first, the second, the second and so on.
        scripted = r.replies[std::min(r.next, r.replies.size() - 1)];
        ++r.next;
      } else {
        // Only the pointer is taken under the lock. Handle() runs after it is released, because
        // the backend's log callback locks the same mutex and would block forever.
        answering = backend.get();
      }
    }
    changed.notify_all();

    ScriptedReply reply;
    if (scripted) {
      reply = *scripted;
    } else if (answering != nullptr) {
      Devserver::Exchange exchange{request.method, request.path,
                                   Devserver::ParseQuery(request.query), request.headers,
                                   request.body};
      Devserver::Reply answer = answering->Handle(exchange);
      reply.status = answer.status;
      reply.headers = std::move(answer.headers);
      reply.body = std::move(answer.body);
      reply.delay = answer.delay;
    } else {
      reply.status = 404;
      reply.headers = {{"Content-Type", "application/json"}};
      reply.body = R"({"message":"Not scripted"})";
    }
    if (reply.delay.count() > 0) Sleep(reply.delay);
    // The delay may have been cut short by the destructor, and then no reply goes out.
    if (stopping) return false;
    switch (reply.fault) {
      case ScriptedReply::Fault::Garbage:
        connection.Write("this is not an HTTP reply\r\n\r\nat all\r\n");
        return false;
      case ScriptedReply::Fault::Drop:
        return false;
      // Takes the request and never answers, so the client meets its own timeout; whatever else it
      // sends is read and dropped.
      case ScriptedReply::Fault::Silence:
        // Until the client hangs up or the server stops.
        while (connection.Read(chunk, sizeof chunk) > 0) {
        }
        return false;
      case ScriptedReply::Fault::ShortBody:
      case ScriptedReply::Fault::None:
        break;
    }
    std::string out =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    // Promises more than it sends: a body of 20 bytes is announced as 120, and the connection then
    // closes with 100 missing.
    const bool cut = reply.fault == ScriptedReply::Fault::ShortBody;
    if (reply.chunked) {
      out += "Transfer-Encoding: chunked\r\n";
    } else {
      out += "Content-Length: " + std::to_string(reply.body.size() + (cut ? 100 : 0)) + "\r\n";
    }
    if (close || cut) out += "Connection: close\r\n";
    out += "\r\n";
    // A HEAD reply carries the headers of the full answer, its Content-Length included, but no
    // body.
    if (request.method == "HEAD") return connection.Write(out) && !close && !cut;
    if (reply.pieceSize == 0) {
      out += reply.body;
      if (!connection.Write(out)) return false;
      return !close && !cut;
    }
    if (!connection.Write(out)) return false;
    // WritePieces() has to come first in the condition, or a connection that is to close would
    // never get its body.
    return WritePieces(connection, reply, cut) && !close && !cut;
  }

  // The body piece by piece (as chunks when chunked), pausing between pieces; `cut` stops after
  // the first piece, leaving the body short.
  bool WritePieces(Connection& connection, const ScriptedReply& reply, bool cut) {
    std::string_view rest = reply.body;
    bool first = true;
    while (!rest.empty()) {
      // Pauses only between pieces: a body of 10 in pieces of 4 goes out as 4, 4 and 2 with two
      // pauses.
      if (!first && reply.pause.count() > 0) Sleep(reply.pause);
      if (stopping) return false;
      const std::string_view piece = rest.substr(0, reply.pieceSize);
      rest.remove_prefix(piece.size());
      std::string data;
      if (reply.chunked) {
        char size[32];
        // Chunk sizes are hexadecimal, so a piece of 26 bytes is headed "1a".
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        data = size + std::string(piece) + "\r\n";
      } else {
        data = std::string(piece);
      }
      if (!connection.Write(data)) return false;
      if (cut) return false;
      first = false;
    }
    // The zero-length chunk marks the end of a chunked body, and is all that an empty one sends.
    return !reply.chunked || connection.Write("0\r\n\r\n");
  }
};

LoopbackServer::LoopbackServer(std::optional<TlsFiles> tls) : state_(std::make_shared<State>()) {
  // OpenSSL writes to a socket the client may have closed already.
  std::signal(SIGPIPE, SIG_IGN);
  if (tls) {
    state_->tls = SSL_CTX_new(TLS_server_method());
    if (state_->tls == nullptr ||
        SSL_CTX_use_certificate_chain_file(state_->tls, tls->certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(state_->tls, tls->key.c_str(), SSL_FILETYPE_PEM) != 1)
      throw std::runtime_error("LoopbackServer: cannot load the TLS certificate or key");
  }
  // Close-on-exec keeps the listening socket out of any program the test starts.
  state_->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  ::setsockopt(state_->listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, so several servers can run at once; getsockname()
  // below tells which it was.
  address.sin_port = 0;
  if (::bind(state_->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(state_->listenFd, 64) != 0)
    throw std::runtime_error("LoopbackServer: cannot listen on 127.0.0.1");
  socklen_t size = sizeof address;
  ::getsockname(state_->listenFd, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  // A plain pointer is enough, because the destructor joins this thread before it lets go of the
  // State.
  state_->acceptor = std::thread([state = state_.get()] { state->Accept(); });
}

// The order matters: the flag goes first so that woken threads see it, then the acceptor is joined
// so that no new thread can join the list, and only then are the connections shut down and their
// threads awaited.
LoopbackServer::~LoopbackServer() {
  State& s = *state_;
  s.stopping = true;
  s.changed.notify_all();
  ::shutdown(s.listenFd, SHUT_RDWR);
  s.acceptor.join();
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(s.mutex);
    for (int fd : s.openFds) ::shutdown(fd, SHUT_RDWR);
    // The threads are moved out and joined without the lock, since each needs it in Close() before
    // it can end.
    threads.swap(s.threads);
  }
  // Repeated after the lock was held: a thread that had checked `stopping` just before it was set
  // is by now truly waiting, and the first signal may have missed it.
  s.changed.notify_all();
  for (std::thread& t : threads) t.join();
  ::close(s.listenFd);
  if (s.tls != nullptr) SSL_CTX_free(s.tls);
}

std::string LoopbackServer::BaseUrl() const {
  return std::string(state_->tls != nullptr ? "https" : "http") +
         "://127.0.0.1:" + std::to_string(port_);
}

void LoopbackServer::Script(std::string method, std::string path,
                            std::vector<ScriptedReply> replies) {
  std::lock_guard lock(state_->mutex);
  // Scripting a route again replaces its replies and starts from the first one; an empty list lets
  // the backend answer.
  state_->routes[{std::move(method), std::move(path)}] = {std::move(replies), 0};
}

void LoopbackServer::ClearScripts() {
  std::lock_guard lock(state_->mutex);
  state_->routes.clear();
}

// The backend is built and given its bundles before the lock is taken, because its log callback
// needs the mutex. Requests reach it only once the pointer is stored.
void LoopbackServer::AttachBackend(const std::filesystem::path& dataDir,
                                   const std::filesystem::path& settingsFile,
                                   const std::filesystem::path& bundles) {
  State* state = state_.get();
  auto backend = std::make_unique<Devserver::Backend>(
      dataDir,
      [state](std::string_view line) {
        std::lock_guard lock(state->mutex);
        state->backendLog.emplace_back(line);
      },
      settingsFile);
  if (!bundles.empty()) backend->ServeBundles(bundles);
  std::lock_guard lock(state_->mutex);
  state_->backend = std::move(backend);
}

// Does nothing unless a backend was attached first.
void LoopbackServer::ServeContent(const std::filesystem::path& contentFolder) {
  std::lock_guard lock(state_->mutex);
  if (state_->backend) state_->backend->ServeContent(contentFolder);
}

// Returns the backend's account document after telling it this server's address, or an empty
// string when no backend is attached.
std::string LoopbackServer::ServeSpeech() {
  Devserver::Backend* backend = nullptr;
  {
    std::lock_guard lock(state_->mutex);
    backend = state_->backend.get();
  }
  if (backend == nullptr) return {};
  backend->ServeSpeech(BaseUrl());
  return backend->Speech().AccountDocument();
}

std::optional<std::string> LoopbackServer::BundlesUpdateUrl() const {
  Devserver::Backend* backend = nullptr;
  {
    std::lock_guard lock(state_->mutex);
    backend = state_->backend.get();
  }
  if (backend == nullptr) return std::nullopt;
  // Asks with a made-up request whose Host field names this server and its port, as a real
  // client's would.
  return backend->BundlesUpdateUrl(
      {"GET", "/", {}, {{"Host", "127.0.0.1:" + std::to_string(port_)}}, {}});
}

std::vector<std::string> LoopbackServer::BackendLog() const {
  std::lock_guard lock(state_->mutex);
  return state_->backendLog;
}

// A copy, so the test can go through it while further requests come in.
std::vector<RecordedRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::size_t LoopbackServer::RequestCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests.size();
}

void LoopbackServer::ClearRequests() {
  std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

// Waits for the total since the last ClearRequests(), not for `count` new ones, so it returns true
// at once when enough are already there, and false when the limit passes first.
bool LoopbackServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, limit, [&] { return state_->requests.size() >= count; });
}

}  // namespace Platform::Testing
