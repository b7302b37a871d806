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
    auto next = std::make_shared<List>(state_->handlers ? *state_->handlers : List{});
    std::uint64_t id = state_->nextId++;
    next->push_back({id, std::move(handler)});
    state_->handlers = std::move(next);
    return Subscription(state_, id);
  }

  template <class... A>
  void Raise(A&&... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->handlers;
    }
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.handler(args...);
  }

  bool HasSubscribers() const {
    std::lock_guard lock(state_->mutex);
    return state_->handlers && !state_->handlers->empty();
  }

  void Clear() {
    std::lock_guard lock(state_->mutex);
    state_->handlers.reset();
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  struct State final : detail::SubscriptionSource {
    mutable std::mutex mutex;
    std::shared_ptr<const List> handlers;
    std::uint64_t nextId = 1;

    void RemoveSubscription(std::uint64_t id) override {
      std::lock_guard lock(mutex);
      if (!handlers) return;
      auto next = std::make_shared<List>();
      for (const Entry& e : *handlers)
        if (e.id != id) next->push_back(e);
      if (next->empty())
        handlers.reset();
      else
        handlers = std::move(next);
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace Base
