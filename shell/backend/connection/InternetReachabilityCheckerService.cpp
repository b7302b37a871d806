/*
 * Detects reachability changes by polling: each engine update compares the current value with the
 * remembered one and raises the event only when they differ.
 */
#include "shell/backend/connection/InternetReachabilityCheckerService.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::Rarerar::Connection {

const char* InternetReachabilityCheckerService::ReachabilityName(
    Platform::NetworkReachability reachability) {
  switch (reachability) {
    case Platform::NetworkReachability::NotReachable:
      return "NotReachable";
    case Platform::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case Platform::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the three members, which is then named like no connection.
  return "NotReachable";
}

Platform::NetworkReachability InternetReachabilityCheckerService::InternetReachability() const {
  return Platform::Application::InternetReachability();
}

void InternetReachabilityCheckerService::Initialize() {
  // Taken before subscribing, so the first update compares with the real state. Left at the
  // default NotReachable, a device already on a local network would report a change that did not
  // happen.
  lastInternetReachability_ = InternetReachability();
  AddDisposable(Get<App::EngineEventProxy>()->Updated().Subscribe([this] { HandleUpdated(); }));
}

void InternetReachabilityCheckerService::HandleUpdated() {
  const Platform::NetworkReachability now = InternetReachability();
  if (now == lastInternetReachability_) return;
  Quarn::LogUtil::Log(
      *this, Base::Format("Internet reachability changed {0}->{1}",
                          ReachabilityName(lastInternetReachability_), ReachabilityName(now)));
  // Overwritten only after the log line, which needs the old value, and before the event, so that
  // a handler that leads back here finds no difference and causes no second announcement.
  lastInternetReachability_ = now;
  changed_.Raise(now);
}

}  // namespace Velmoor::Rarerar::Connection
