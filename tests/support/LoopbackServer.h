#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for the network tests, started by the test on a free port.
// Requests that a test scripted get the scripted reply, faults included; the others are answered
// by the development backend (Devserver::Backend, in memory or on a data folder, after the wait its
// reply asks for) when one is attached, else with 404. Every request is recorded. With a certificate and key it speaks TLS.
//
//   LoopbackServer server;
//   server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(500,
//   R"({"message":"x"})")}); server.Script("GET", "/slow",
//   {ScriptedReply::Broken(ScriptedReply::Fault::Silence)});
//   ... send to server.BaseUrl() + "/auth/v3/guestSignUp" ...
//   server.WaitForRequests(2);            // bounded wait on the wall clock
//   server.Requests()[0].Header("User-Agent");
//
// Scripted replies of one route are used in turn, the last one for every request after it.
// Replies carry exactly the scripted headers (and Content-Length, or Transfer-Encoding when
// chunked); no Date unless scripted.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Devserver {
class Backend;
}

namespace Platform::Testing {

struct ScriptedReply {
  enum class Fault {
    None,
    Garbage,    // bytes that are not HTTP, then the connection closes
    Drop,       // the connection closes without a reply
    ShortBody,  // the status line and headers promise more body than is sent, then it closes
    Silence,    // nothing is sent until the client gives up (or the server stops)
  };
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::milliseconds delay{0};
  Fault fault = Fault::None;
  // The body in pieces of `pieceSize` bytes with `pause` between them (0: all at once); chunked:
  // as HTTP chunks without Content-Length. ShortBody then stops after the first piece.
  std::size_t pieceSize = 0;
  std::chrono::milliseconds pause{0};
  bool chunked = false;

  static ScriptedReply Answer(int status, std::string body = {}) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
  }
  static ScriptedReply Broken(Fault fault, std::string body = {}) {
    ScriptedReply reply = Answer(200, std::move(body));
    reply.fault = fault;
    return reply;
  }
  ScriptedReply& WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  ScriptedReply& After(std::chrono::milliseconds wait) {
    delay = wait;
    return *this;
  }
  ScriptedReply& Paced(std::size_t size, std::chrono::milliseconds between = {}) {
    pieceSize = size;
    pause = between;
    return *this;
  }
  ScriptedReply& Chunked(std::size_t size, std::chrono::milliseconds between = {}) {
    Paced(size, between);
    chunked = true;
    return *this;
  }
};

struct RecordedRequest {
  std::string method;
  std::string path;   // without the query
  std::string query;  // as sent, without "?"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::optional<std::string> Header(std::string_view name) const;
};

struct TlsFiles {
  std::filesystem::path certificate;  // PEM
  std::filesystem::path key;          // PEM
};

class LoopbackServer {
 public:
  // Plain HTTP, or TLS with `tls`.
  explicit LoopbackServer(std::optional<TlsFiles> tls = std::nullopt);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>" (or https).
  std::string BaseUrl() const;
  int Port() const noexcept { return port_; }

  // Replaces the script of the route.
  void Script(std::string method, std::string path, std::vector<ScriptedReply> replies);
  void ClearScripts();
  // Unscripted requests go to a development backend from then on (`dataDir` empty: in memory),
  // serving the server settings of `settingsFile` (empty: none) and the packed bundles of
  // `bundles` (tools/bundle_pack's "Bundles") when given.
  void AttachBackend(const std::filesystem::path& dataDir = {},
                     const std::filesystem::path& settingsFile = {},
                     const std::filesystem::path& bundles = {});
  // The attached backend serves the news feed, remote files and videos of `contentFolder`.
  void ServeContent(const std::filesystem::path& contentFolder);
  // The attached backend answers the speech clients, its token endpoint on this server; gives the
  // service-account document it made (empty without a backend).
  std::string ServeSpeech();
  // The attached backend's bundles address for the server's settings ("updateURL").
  std::optional<std::string> BundlesUpdateUrl() const;
  // Lines the attached backend logged (e-mail codes among them).
  std::vector<std::string> BackendLog() const;

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;
  void ClearRequests();
  // Waits until at least `count` requests arrived; false when `limit` passed first.
  bool WaitForRequests(std::size_t count,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  int port_ = 0;
};

}  // namespace Platform::Testing
