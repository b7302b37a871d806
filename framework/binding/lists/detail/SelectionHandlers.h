#pragma once
// The handlers a selection list binding keeps on its elements' selection properties: one per
// property at most, each told of the element it belongs to, removed when the element leaves the
// list or the binding unbinds.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/binding/Property.h"
#include "framework/binding/PropertyID.h"
#include "framework/binding/lists/IListProperty.h"

namespace UIBinding::Lists::detail {

class SelectionHandlers {
 public:
  // (the element, its selection property that changed)
  using Handler = ::Base::Delegate<void(const ::Base::Any&, Base::Property<>&)>;

  // The element's selection property, or none; an element that is not a binding source is an
  // InvalidCastException.
  static Base::PropertyPtr SelectionOf(const ::Base::Any& element, const Base::PropertyID& id);

  // Attaches `handler` to the property unless one is attached already.
  void Attach(const ::Base::Any& element, const Base::PropertyPtr& property,
              const Handler& handler);
  // Attaches `handler` to the selection property of every element that has one.
  void AttachAll(const IListProperty& list, const Base::PropertyID& id, const Handler& handler);
  void Detach(const Base::PropertyPtr& property);
  void DetachAll();

 private:
  struct Entry {
    std::weak_ptr<Base::Property<>> property;
    ::Base::Subscription subscription;
  };
  std::vector<Entry>::iterator Find(const Base::Property<>* property);

  std::vector<Entry> entries_;
};

}  // namespace UIBinding::Lists::detail
