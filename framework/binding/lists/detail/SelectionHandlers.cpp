/*
 * Keeps a table of subscriptions keyed by property identity. Attaching looks the property up
 * first, so a repeated attach keeps the earlier handler. The table holds properties weakly and
 * does not keep them alive.
 */
#include "framework/binding/lists/detail/SelectionHandlers.h"

#include "framework/binding/lists/detail/ListElements.h"

namespace UIBinding::Lists::detail {

Base::PropertyPtr SelectionHandlers::SelectionOf(const ::Base::Any& element,
                                                 const Base::PropertyID& id) {
  return RequireBindit(element)->GetProperty(id);
}

void SelectionHandlers::Attach(const ::Base::Any& element, const Base::PropertyPtr& property,
                               const Handler& handler) {
  if (!property || Find(property.get()) != entries_.end()) return;
  // The lambda copies the element and the handler, because the caller's references may be gone
  // when the property changes.
  entries_.push_back(
      {property, property->OnValueChanged.Subscribe([element, handler](Base::Property<>& changed) {
         handler(element, changed);
       })});
}

void SelectionHandlers::AttachAll(const IListProperty& list, const Base::PropertyID& id,
                                  const Handler& handler) {
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const ::Base::Any element = list.GetAt(i);
    // An element without the property gives null, which Attach skips; one that is no binding
    // source throws, leaving the earlier elements attached.
    Attach(element, SelectionOf(element, id), handler);
  }
}

void SelectionHandlers::Detach(const Base::PropertyPtr& property) {
  auto it = Find(property.get());
  if (it == entries_.end()) return;
  it->subscription.Dispose();
  entries_.erase(it);
}

void SelectionHandlers::DetachAll() {
  for (Entry& entry : entries_) entry.subscription.Dispose();
  entries_.clear();
}

std::vector<SelectionHandlers::Entry>::iterator SelectionHandlers::Find(
    const Base::Property<>* property) {
  return std::find_if(entries_.begin(), entries_.end(), [property](const Entry& entry) {
    // An expired entry locks to null, so it cannot match a live property, even one at a reused
    // address.
    return entry.property.lock().get() == property;
  });
}

}  // namespace UIBinding::Lists::detail
