#pragma once
// Multicast events. Subscribing returns a Subscription token; disposing it unsubscribes (the
// token does not unsubscribe on destruction: a subscription lives until it is disposed, the
// event is cleared, or the event dies). Raising calls a snapshot of the handlers taken when the
// raise began, so handlers added or removed during a raise take effect from the next one.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Disposable.h"

namespace Base {

namespace detail {
class SubscriptionSource {
 public:
  virtual ~SubscriptionSource() = default;
  virtual void RemoveSubscription(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription final : public IDisposable {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SubscriptionSource> source, std::uint64_t id)
      : source_(std::move(source)), id_(id) {}

  // Unsubscribes; harmless when already disposed or when the event is gone.
  void Dispose() override {
    if (auto source = source_.lock()) source->RemoveSubscription(id_);
    source_.reset();
  }
  // True until disposed (it may still be true after the event itself was cleared).
  bool IsActive() const { return !source_.expired(); }

 private:
  std::weak_ptr<detail::SubscriptionSource> source_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  Subscription Subscribe(Handler handler) {
    if (!handler) return {};
    State& state = EnsureState();
    auto next = std::make_shared<List>(state.handlers ? *state.handlers : List{});
    std::uint64_t id = state.nextId++;
    next->push_back({id, std::move(handler)});
    state.handlers = std::move(next);
    return Subscription(state_, id);
  }

  template <class T, class M>
  Subscription Subscribe(T* object, M method) {
    return Subscribe(Handler::Bind(object, method));
  }

  // Removes the most recently added handler equal to `handler` (the `-=` of the language).
  bool Unsubscribe(const Handler& handler) {
    if (!state_ || !state_->handlers) return false;
    const List& list = *state_->handlers;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->handler == handler) {
        state_->RemoveSubscription(it->id);
        return true;
      }
    }
    return false;
  }

  template <class T, class M>
  bool Unsubscribe(T* object, M method) {
    return Unsubscribe(Handler::Bind(object, method));
  }

  template <class... A>
  void Raise(A&&... args) const {
    if (!state_ || !state_->handlers) return;
    std::shared_ptr<const List> snapshot = state_->handlers;
    for (const Entry& entry : *snapshot) entry.handler(args...);
  }

  template <class... A>
  void operator()(A&&... args) const {
    Raise(std::forward<A>(args)...);
  }

  void Clear() {
    if (state_) state_->handlers.reset();
  }
  bool HasSubscribers() const { return state_ && state_->handlers && !state_->handlers->empty(); }
  std::size_t SubscriberCount() const {
    return state_ && state_->handlers ? state_->handlers->size() : 0;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  struct State final : detail::SubscriptionSource {
    std::shared_ptr<const List> handlers;
    std::uint64_t nextId = 1;

    void RemoveSubscription(std::uint64_t id) override {
      if (!handlers) return;
      auto next = std::make_shared<List>();
      next->reserve(handlers->size());
      for (const Entry& e : *handlers)
        if (e.id != id) next->push_back(e);
      if (next->size() == handlers->size()) return;
      if (next->empty())
        handlers.reset();
      else
        handlers = std::move(next);
    }
  };

  State& EnsureState() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }

  std::shared_ptr<State> state_;
};

}  // namespace Base
