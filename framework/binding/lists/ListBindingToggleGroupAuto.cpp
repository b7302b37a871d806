/*
 * Joins the toggles of item views to one toggle group and gives the input focus to the first one
 * met. Awake passes the views already present through Handle, then subscribes the same method for
 * later ones.
 */
#include "framework/binding/lists/ListBindingToggleGroupAuto.h"

#include <vector>

#include "framework/binding/detail/LiveHandler.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventSystem.h"

namespace UIBinding::Lists {

void ListBindingToggleGroupAuto::Awake() {
  listBinding_ = GetComponent<ListBinding>();
  toggleGroup_ = GetComponent<Platform::ToggleGroup>();
  firstHandled_ = false;
  if (!listBinding_) return;
  // Walks a copy, so a change to the binding's entries during the loop cannot invalidate it.
  const std::vector<ItemView> views = listBinding_->Items();
  for (const ItemView& view : views) Handle(*listBinding_, ::Base::Any(), view);
  itemCreated_ = listBinding_->OnItemCreated.Subscribe(
      Base::detail::LiveHandler(this, &ListBindingToggleGroupAuto::Handle));
}

void ListBindingToggleGroupAuto::Handle(ListBinding& binding, const ::Base::Any& element,
                                        const ItemView& view) {
  (void)binding;
  (void)element;
  if (!view) return;
  Platform::Ref<Platform::Toggle> toggle = view->GetComponent<Platform::Toggle>();
  if (!toggle) return;
  // The flag is set even when no event system is current, so the focus is not tried again for a
  // later toggle.
  if (!firstHandled_) {
    firstHandled_ = true;
    if (Platform::Ref<Platform::EventSystem> events = Platform::EventSystem::Current()) {
      events->SetSelectedGameObject(toggle->GameObject());
    }
  }
  toggle->SetGroup(toggleGroup_);
}

}  // namespace UIBinding::Lists
