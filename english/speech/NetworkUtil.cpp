/*
 * Asks one address again and again whether it can be reached. Start sends the GET, the reply
 * handler or the catch block turns the outcome into a bool, and Finish plans the next Start before
 * it hands that bool on. The callbacks hold weak references, so the loop lasts only as long as
 * someone keeps the shared pointer, and dropping it ends the check without a log line.
 */
#include "english/speech/NetworkUtil.h"

#include <chrono>

#include "framework/core/logging/LogUtil.h"
#include "platform/net/HttpClient.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

// One half is in use at a time: the transfer while a request is out, the wait between an outcome
// and the next request.
struct ConnectionCheck::Pending {
  std::shared_ptr<Platform::Net::HttpTransfer> transfer;
  Platform::Tween wait;
};

std::shared_ptr<ConnectionCheck> NetworkUtil::CheckConnectionAsync(std::string address,
                                                                   float period,
                                                                   Base::Action<bool> completed) {
  // Start takes weak_from_this, which is empty until a shared_ptr owns the object, so the check is
  // built first and started afterwards.
  auto check = std::make_shared<ConnectionCheck>(std::move(address), period, std::move(completed));
  check->Start();
  return check;
}

ConnectionCheck::ConnectionCheck(std::string address, float period, Base::Action<bool> completed)
    : address_(std::move(address)),
      period_(period),
      completed_(std::move(completed)),
      pending_(std::make_unique<Pending>()) {}

ConnectionCheck::~ConnectionCheck() {
  if (pending_->transfer) pending_->transfer->Abort();
  if (pending_->wait) pending_->wait.Kill();
}

void ConnectionCheck::Start() {
  if (cancelled_) return;
  Platform::Net::HttpRequest request;
  request.method = "GET";
  request.url = address_;
  request.timeout = std::chrono::milliseconds(static_cast<long>(NetworkUtil::RequestTimeoutSeconds * 1000));
  try {
    pending_->transfer = Platform::Net::HttpClient::Current().Send(
        std::move(request), [weak = weak_from_this()](Platform::Net::HttpResponse reply) {
          const auto self = weak.lock();
          if (!self || self->cancelled_) return;
          // Only the transfer state is looked at, never the status code: a 404 or 500 has finished
          // and so counts as reachable.
          if (!reply.Finished()) {
            Quarn::LogUtil::Log("Finished " + self->address_ + " with network error " +
                                std::string(Platform::Net::ToString(reply.state)) + " " +
                                reply.errorKind);
            self->Finish(false);
          } else {
            Quarn::LogUtil::Log("Finished " + self->address_);
            self->Finish(true);
          }
        });
  } catch (const std::exception& e) {
    Quarn::LogUtil::Log("Finished " + address_ + " with error " + e.what());
    Finish(false);
  }
}

void ConnectionCheck::Finish(bool reachable) {
  pending_->transfer.reset();
  // The next check is scheduled first, so that a handler that cancels stops it.
  pending_->wait = Platform::Tweens::DelayedCall(period_, [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Start();
  });
  if (completed_) completed_(reachable);
}

void ConnectionCheck::Cancel() {
  if (cancelled_) return;
  // Set before the abort, so that a reply arriving because of it stops at the handler's cancelled_
  // test and plans no further check.
  cancelled_ = true;
  if (pending_->transfer) pending_->transfer->Abort();
  if (pending_->wait) pending_->wait.Kill();
  Quarn::LogUtil::Log("CheckConnectionAsync task was canceled for " + address_);
}

}  // namespace Velmoor::App::Wordvale
