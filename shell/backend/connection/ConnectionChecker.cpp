/*
 * Runs the probe loop as a main-thread coroutine that sends one request at a time and waits frame
 * by frame for its answer. errorCounter_ links the parts: the loop changes it, HasInternet reads
 * it, and its step away from or back to zero decides when an event is raised.
 */
#include "shell/backend/connection/ConnectionChecker.h"

#include <sstream>
#include <thread>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

namespace Velmoor::Rarerar::Connection {

std::optional<std::string> ConnectionChecker::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("ConnectionChecker");
  return name;
}

void ConnectionChecker::Init(std::vector<std::string> urls) {
  std::ostringstream thread;
  thread << std::this_thread::get_id();
  Quarn::LogUtil::Log(Base::Format("[{0}] Internet checker. Init", thread.str()));
  urls_ = std::move(urls);
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(Loop());
}

void ConnectionChecker::CheckConnection(const std::string& url, std::function<void(bool)> done) {
  Platform::Net::HttpRequest request;
  request.method = "HEAD";
  request.url = url;
  request.connectTimeout = std::chrono::milliseconds(ProbeTimeoutMs);
  request.timeout = std::chrono::milliseconds(ProbeTimeoutMs);
  // Held weakly, so a pending request does not keep the checker alive; a reply that arrives after
  // its end is dropped and done is not called.
  std::weak_ptr<ConnectionChecker> self = weak_from_this();
  Platform::Net::HttpClient::Current().Send(
      std::move(request), [self, url, done = std::move(done)](Platform::Net::HttpResponse reply) {
        auto checker = self.lock();
        if (!checker) return;
        const std::string address = Platform::Net::WithoutQuery(url);
        if (reply.Finished()) {
          Quarn::LogUtil::Log(
              *checker,
              Base::Format("CheckConnection. Finished {0} with result {1}", address, reply.status));
        } else {
          Quarn::LogUtil::Log(
              *checker, "CheckConnection. Finished " + address + " with error " + reply.errorText);
        }
        // Only status 200 counts as success; a finished reply with 204 or 404 is a failed probe.
        done(reply.Finished() && reply.status == 200);
      });
}

Platform::Routine ConnectionChecker::Loop() {
  // The coroutine owns the checker while it runs, so releasing the other references does not end
  // the loop; Dispose does.
  std::shared_ptr<ConnectionChecker> self = shared_from_this();
  while (!stopped_) {
    // Iterates over a copy because the body suspends, and an Init during that time would replace
    // urls_ under the loop.
    for (const std::string& url : std::vector<std::string>(urls_)) {
      // Shared with the callback, which may still write its answer after a stop has ended this
      // coroutine.
      auto answer = std::make_shared<std::optional<bool>>();
      CheckConnection(url, [answer](bool ok) { *answer = ok; });
      while (!answer->has_value() && !stopped_) co_await Platform::NextFrame{};
      if (stopped_) co_return;
      if (**answer) {
        if (errorCounter_ > 0) availableChanged_.Raise(true);
        errorCounter_ = 0;
        break;
      }
      // With three addresses failing from a count of 0, the event is raised once, at the first,
      // and the count ends at 3, where HasInternet turns false.
      if (errorCounter_ == 0) availableChanged_.Raise(false);
      ++errorCounter_;
    }
    // An empty address list leaves the count at 0 and so gets the online wait.
    co_await Platform::WaitRealSeconds{errorCounter_ == 0 ? OnlineWaitSeconds : OfflineWaitSeconds};
  }
}

}  // namespace Velmoor::Rarerar::Connection
