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

// The copy-on-write list of subscribers behind the events: a raise walks the list it found when
// it began, so subscribing or unsubscribing meanwhile builds a new list instead of changing it.
template <class T>
class SnapshotList {
 public:
  struct Entry {
    std::uint64_t id;
    T value;
  };
  using List = std::vector<Entry>;

  // Null when there are no entries.
  const std::shared_ptr<const List>& Snapshot() const noexcept { return list_; }
  bool Empty() const noexcept { return !list_; }
  std::size_t Size() const noexcept { return list_ ? list_->size() : 0; }

  std::uint64_t Add(T value) {
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    const std::uint64_t id = nextId_++;
    next->push_back({id, std::move(value)});
    list_ = std::move(next);
    return id;
  }
  void Remove(std::uint64_t id) {
    if (!list_) return;
    auto next = std::make_shared<List>();
    next->reserve(list_->size());
    for (const Entry& e : *list_)
      if (e.id != id) next->push_back(e);
    if (next->size() == list_->size()) return;
    if (next->empty())
      list_.reset();
    else
      list_ = std::move(next);
  }
  void Clear() noexcept { list_.reset(); }

 private:
  std::shared_ptr<const List> list_;
  std::uint64_t nextId_ = 1;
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
    const std::uint64_t id = EnsureState().Add(std::move(handler));
    return Subscription(state_, id);
  }

  template <class T, class M>
  Subscription Subscribe(T* object, M method) {
    return Subscribe(Handler::Bind(object, method));
  }

  // Removes the most recently added handler equal to `handler` (the `-=` of the language).
  bool Unsubscribe(const Handler& handler) {
    if (!state_ || state_->Empty()) return false;
    const auto& list = *state_->Snapshot();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->value == handler) {
        state_->Remove(it->id);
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
    if (!state_ || state_->Empty()) return;
    const auto snapshot = state_->Snapshot();
    for (const auto& entry : *snapshot) entry.value(args...);
  }

  template <class... A>
  void operator()(A&&... args) const {
    Raise(std::forward<A>(args)...);
  }

  void Clear() {
    if (state_) state_->Clear();
  }
  bool HasSubscribers() const { return state_ && !state_->Empty(); }
  std::size_t SubscriberCount() const { return state_ ? state_->Size() : 0; }

 private:
  struct State final : detail::SubscriptionSource, detail::SnapshotList<Handler> {
    void RemoveSubscription(std::uint64_t id) override { this->Remove(id); }
  };

  State& EnsureState() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }

  std::shared_ptr<State> state_;
};

}  // namespace Base
