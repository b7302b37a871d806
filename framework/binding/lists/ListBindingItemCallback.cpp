/*
 * Wires the widget found in an item view so that its event reaches the event configured on the
 * callback, together with the element given at wiring time. The three variants differ in widget
 * kind and arguments: click and pointer enter pass the widget and its element, while the toggle
 * also passes its new state.
 */
#include "framework/binding/lists/ListBindingItemCallback.h"

namespace UIBinding::Lists {

void ListBindingButtonCallback::OnItemCreated(const Platform::Ref<Platform::Button>& component,
                                              const ::Base::Any& element, const ItemView& view) {
  (void)view;
  Platform::Ref<ListBindingButtonCallback> self(this);
  // The lambda holds its own copy of the element, so a recycled view reports its new element only
  // after another OnItemCreated call. The check on self drops an event that arrives once this
  // callback is gone.
  listeners_.Set(component, [self, component, element] {
    if (ListBindingButtonCallback* live = self.Get()) live->onClick_.Invoke(component, element);
  });
}

void ListBindingButtonOnPointerEnterCallback::OnItemCreated(const Platform::Ref<Button>& component,
                                                            const ::Base::Any& element,
                                                            const ItemView& view) {
  (void)view;
  Platform::Ref<ListBindingButtonOnPointerEnterCallback> self(this);
  listeners_.Set(component,
                 [self, component, element](std::shared_ptr<Platform::PointerEventData>) {
                   if (ListBindingButtonOnPointerEnterCallback* live = self.Get()) {
                     live->onPointerEnter_.Invoke(component, element);
                   }
                 });
}

void ListBindingToggleCallback::OnItemCreated(const Platform::Ref<Platform::Toggle>& component,
                                              const ::Base::Any& element, const ItemView& view) {
  (void)view;
  Platform::Ref<ListBindingToggleCallback> self(this);
  listeners_.Set(component, [self, component, element](bool isOn) {
    if (ListBindingToggleCallback* live = self.Get()) {
      live->onValueChanged_.Invoke(component, element, isOn);
    }
  });
}

}  // namespace UIBinding::Lists
