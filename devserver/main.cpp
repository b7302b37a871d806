// funvale-devserver: the development backend on the loopback address.
//
//   funvale-devserver --port 0 --data-dir DIR [--settings FILE] [--bundles DIR] [--content DIR]
//
// Prints "listening on http://127.0.0.1:<port>" as its first line, then one line per request;
// stops on SIGINT or SIGTERM.

#include <httplib.h>
#include <signal.h>

#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "devserver/Backend.h"

namespace {

int Usage(const char* problem) {
  if (problem != nullptr) std::cerr << "funvale-devserver: " << problem << "\n";
  std::cerr
      << "Usage: funvale-devserver [--port N] [--data-dir DIR] [--settings FILE] [--bundles DIR]\n"
         "                         [--content DIR]\n"
         "  --port N        the port on 127.0.0.1 (0, the default: any free port)\n"
         "  --data-dir DIR  where the accounts are kept (default: devserver-data)\n"
         "  --settings FILE the server settings served to the app (default: the source\n"
         "                  tree's content/Server/ServerSettings.json)\n"
         "  --bundles DIR   the packed content bundles served under /bundles/ (default:\n"
         "                  the build's)\n"
         "  --content DIR   the news feed, remote files and videos of DIR/Server (default:\n"
         "                  the source tree's content folder)\n";
  return problem != nullptr ? 2 : 0;
}

Devserver::Exchange FromHttplib(const httplib::Request& request) {
  Devserver::Exchange exchange;
  exchange.method = request.method;
  exchange.path = request.path;
  for (const auto& [key, value] : request.params) exchange.query.emplace(key, value);
  for (const auto& [key, value] : request.headers) exchange.headers.emplace_back(key, value);
  exchange.body = request.body;
  return exchange;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  std::filesystem::path dataDir = "devserver-data";
  std::filesystem::path settingsFile = FUNVALE_SERVER_SETTINGS;
  std::filesystem::path bundles = FUNVALE_PACKED_BUNDLES_DIR;
  std::filesystem::path content = FUNVALE_CONTENT_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return Usage(nullptr);
    if (i + 1 >= argc) return Usage("an option lacks its value");
    const std::string_view value = argv[++i];
    if (arg == "--port") {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535)
        return Usage("--port needs a number from 0 to 65535");
    } else if (arg == "--data-dir") {
      dataDir = value;
    } else if (arg == "--settings") {
      settingsFile = value;
    } else if (arg == "--bundles") {
      bundles = value;
    } else if (arg == "--content") {
      content = value;
    } else {
      return Usage("unknown option");
    }
  }

  // Signals are taken by one thread that stops the server.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::unique_ptr<Devserver::Backend> backend;
  try {
    backend = std::make_unique<Devserver::Backend>(
        dataDir,
        [](std::string_view line) {
          std::printf("[devserver] %.*s\n", static_cast<int>(line.size()), line.data());
          std::fflush(stdout);
        },
        settingsFile);
  } catch (const std::exception& e) {
    std::cerr << "funvale-devserver: " << e.what() << "\n";
    return 1;
  }
  backend->ServeBundles(bundles);
  backend->ServeContent(content);

  // A delayed reply waits on its own connection's thread, and no longer than until the stop.
  std::mutex stopMutex;
  std::condition_variable stopChanged;
  bool stopping = false;

  httplib::Server server;
  const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
    const Devserver::Reply reply = backend->Handle(FromHttplib(request));
    // The backend answers byte ranges itself; left in place, cpp-httplib would cut the reply's
    // body again (and keep a 200 over a part). The request is the server's own non-const object.
    const_cast<httplib::Request&>(request).ranges.clear();
    if (reply.delay.count() > 0) {
      std::unique_lock lock(stopMutex);
      stopChanged.wait_for(lock, reply.delay, [&] { return stopping; });
    }
    response.status = reply.status;
    std::string contentType = "text/plain";
    for (const auto& [name, value] : reply.headers) {
      if (Devserver::SameFieldName(name, "Content-Type")) {
        contentType = value;
      } else {
        response.set_header(name, value);
      }
    }
    if (!reply.body.empty()) response.set_content(reply.body, contentType);
  };
  // Every path goes to the backend; HEAD is served by the GET route.
  server.Get(".*", handle);
  server.Post(".*", handle);
  server.Put(".*", handle);
  server.Patch(".*", handle);
  server.Delete(".*", handle);

  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                              : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound < 0) {
    std::cerr << "funvale-devserver: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  try {
    backend->ServeSpeech("http://127.0.0.1:" + std::to_string(bound));
  } catch (const std::exception& e) {
    std::cerr << "funvale-devserver: " << e.what() << "\n";
    return 1;
  }
  std::printf("listening on http://127.0.0.1:%d\n", bound);
  std::fflush(stdout);

  std::thread stopper([&, stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    {
      std::lock_guard lock(stopMutex);
      stopping = true;
    }
    stopChanged.notify_all();
    server.stop();
  });
  server.listen_after_bind();
  // The server ended without a signal (an error): let the stopper go.
  if (server.is_running()) server.stop();
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return 0;
}
