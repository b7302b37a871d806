#pragma once
// The events of states and state machines: Base::Event's interface and behaviour (Subscribe
// returns a Subscription, `-=` is Unsubscribe, a raise calls a snapshot of the subscribers in
// subscription order), except that a subscriber that throws is logged through the raiser and the
// other subscribers still run, so a state machine is never left half-way by one of its listeners.

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/logging/ILogMessenger.h"

namespace Quarn::States {

namespace detail {
// Logs an error raised by a hook or subscriber: "[sender] <what> failed: <error>".
void LogContained(const ILogMessenger& sender, const char* what, const std::exception_ptr& error);

// Runs a hook; an error is logged through `sender` and the protocol goes on.
template <class F>
void Contained(const ILogMessenger& sender, const char* what, F&& hook) {
  try {
    hook();
  } catch (...) {
    LogContained(sender, what, std::current_exception());
  }
}
}  // namespace detail

template <class... Args>
class StateEvent {
 public:
  using Handler = Base::Delegate<void(Args...)>;

  StateEvent() = default;
  StateEvent(const StateEvent&) = delete;
  StateEvent& operator=(const StateEvent&) = delete;

  Base::Subscription Subscribe(Handler handler) {
    if (!handler) return {};
    auto next = std::make_shared<List>(state_->handlers ? *state_->handlers : List{});
    const std::uint64_t id = state_->nextId++;
    next->push_back({id, std::move(handler)});
    state_->handlers = std::move(next);
    return Base::Subscription(state_, id);
  }
  // Removes the most recently added subscriber equal to `handler`.
  bool Unsubscribe(const Handler& handler) {
    if (!state_->handlers) return false;
    const List& list = *state_->handlers;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->handler == handler) {
        state_->RemoveSubscription(it->id);
        return true;
      }
    }
    return false;
  }
  void Clear() { state_->handlers.reset(); }
  bool HasSubscribers() const { return state_->handlers && !state_->handlers->empty(); }

  // Calls every subscriber; an error is logged through `sender` as "<what> failed".
  template <class... A>
  void Raise(const ILogMessenger& sender, const char* what, A&&... args) const {
    if (!state_->handlers) return;
    const std::shared_ptr<const List> snapshot = state_->handlers;
    for (const Entry& entry : *snapshot) {
      try {
        entry.handler(args...);
      } catch (...) {
        detail::LogContained(sender, what, std::current_exception());
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  struct State final : Base::detail::SubscriptionSource {
    std::shared_ptr<const List> handlers;
    std::uint64_t nextId = 1;

    void RemoveSubscription(std::uint64_t id) override {
      if (!handlers) return;
      auto next = std::make_shared<List>();
      for (const Entry& e : *handlers) {
        if (e.id != id) next->push_back(e);
      }
      if (next->size() == handlers->size()) return;
      handlers = next->empty() ? nullptr : std::move(next);
    }
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Quarn::States
