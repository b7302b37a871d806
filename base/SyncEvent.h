#pragma once
// An event that may be subscribed to, unsubscribed from and raised on any thread. Raising takes a
// snapshot of the handlers under the lock and calls them outside it, so a handler may subscribe,
// dispose its own subscription or raise again without deadlock. For the few events fed by other
// threads (the engine log); everything on the main thread uses Base::Event.

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Event.h"

namespace Base {

template <class... Args>
class SyncEvent {
 public:
  using Handler = Delegate<void(Args...)>;

  SyncEvent() : state_(std::make_shared<State>()) {}
  SyncEvent(const SyncEvent&) = delete;
  SyncEvent& operator=(const SyncEvent&) = delete;

  Subscription Subscribe(Handler handler) {
    if (!handler) return {};
    std::lock_guard lock(state_->mutex);
    const std::uint64_t id = state_->Add(std::move(handler));
    return Subscription(state_, id);
  }

  template <class... A>
  void Raise(A&&... args) const {
    std::shared_ptr<const typename State::List> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->Snapshot();
    }
    if (!snapshot) return;
    for (const auto& entry : *snapshot) entry.value(args...);
  }

  bool HasSubscribers() const {
    std::lock_guard lock(state_->mutex);
    return !state_->Empty();
  }

  void Clear() {
    std::lock_guard lock(state_->mutex);
    state_->Clear();
  }

 private:
  struct State final : detail::SubscriptionSource, detail::SnapshotList<Handler> {
    mutable std::mutex mutex;

    void RemoveSubscription(std::uint64_t id) override {
      std::lock_guard lock(mutex);
      this->Remove(id);
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace Base
