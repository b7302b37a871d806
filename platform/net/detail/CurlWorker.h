#pragma once
// The worker thread behind HttpClient: one curl multi handle driving every transfer. The main
// thread hands it transfers and abort requests through a locked inbox and wakes it; results go
// back through Platform::MainThread, each guarded so that it runs only while the transfer is
// neither aborted nor orphaned by the client's end.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Platform::Net::detail {

struct TransferState {
  // Main thread only.
  std::function<void(HttpResponse)> callback;
  bool done = false;
  // Wakes the worker so that it drops an aborted transfer at once (main thread).
  std::function<void()> wake;
  // Read by the worker, which then drops the transfer.
  std::atomic<bool> aborted{false};
};

struct Job {
  std::shared_ptr<TransferState> state;
  HttpRequest request;
  std::filesystem::path trustRoot;
  // 0: the body comes whole with the end; else a 2xx body is handed out in fragments this size.
  std::size_t fragmentSize = 0;
};

class CurlWorker {
 public:
  CurlWorker();
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  void Submit(Job job);

 private:
  struct Shared;
  void Run();

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace Platform::Net::detail
