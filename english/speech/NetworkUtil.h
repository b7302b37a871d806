#pragma once
// The content-delivery subsystem's connection check, kept beside its one user until the shell
// has one of its own. A periodic reachability check of one address: a GET with a 25 s limit, again `period` seconds
// after each outcome, until cancelled (or the check is dropped). A connection failure reports
// false; any reply, an error status too, reports true. Logs "Finished <address>" (with the
// network error when there is one) and, on Cancel, "CheckConnectionAsync task was canceled for
// <address>". Main thread; the outcomes arrive there.
//
//   auto check = NetworkUtil::CheckConnectionAsync(url, 10, [](bool reachable) { ... });
//   check->Cancel();

#include <memory>
#include <string>

#include "base/Delegate.h"

namespace Velmoor::App::Wordvale {

class ConnectionCheck;

struct NetworkUtil {
  static constexpr double RequestTimeoutSeconds = 25;

  static std::shared_ptr<ConnectionCheck> CheckConnectionAsync(std::string address, float period,
                                                               Base::Action<bool> completed);
};

class ConnectionCheck : public std::enable_shared_from_this<ConnectionCheck> {
 public:
  ConnectionCheck(std::string address, float period, Base::Action<bool> completed);
  ~ConnectionCheck();
  void Start();
  void Cancel();
  bool IsCancelled() const noexcept { return cancelled_; }

 private:
  struct Pending;
  void Finish(bool reachable);

  std::string address_;
  float period_;
  Base::Action<bool> completed_;
  std::unique_ptr<Pending> pending_;
  bool cancelled_ = false;
};

}  // namespace Velmoor::App::Wordvale
