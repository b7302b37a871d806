#pragma once
// The handlers a selection list binding keeps on its elements' selection properties: one per
// property at most, removed when the element leaves the list or the binding unbinds.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/binding/Property.h"

namespace UIBinding::Lists::detail {

class SelectionHandlers {
 public:
  using Handler = ::Base::Delegate<void(Base::Property<>&)>;

  // Attaches `handler` to the property unless one is attached already.
  void Attach(const Base::PropertyPtr& property, const Handler& handler) {
    if (!property || Find(property.get()) != entries_.end()) return;
    entries_.push_back({property, property->OnValueChanged.Subscribe(handler)});
  }
  void Detach(const Base::PropertyPtr& property) {
    auto it = Find(property.get());
    if (it == entries_.end()) return;
    it->subscription.Dispose();
    entries_.erase(it);
  }
  void DetachAll() {
    for (Entry& entry : entries_) entry.subscription.Dispose();
    entries_.clear();
  }

 private:
  struct Entry {
    std::weak_ptr<Base::Property<>> property;
    ::Base::Subscription subscription;
  };
  std::vector<Entry>::iterator Find(const Base::Property<>* property) {
    return std::find_if(entries_.begin(), entries_.end(), [property](const Entry& entry) {
      return !entry.property.expired() && entry.property.lock().get() == property;
    });
  }

  std::vector<Entry> entries_;
};

}  // namespace UIBinding::Lists::detail
