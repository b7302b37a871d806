#pragma once
// Callback components beside a ListBinding that wire the widgets of its item views: for every item
// view the binding has when the callback wakes, and for every one it makes or hands out again
// later, the first widget of kind T on the view's object or its active descendants forwards its
// event, with the element the view shows, to the event configured once on the callback.
//
// A view reported again (recycled by a pooled scroll for another element) is rewired: each widget
// carries one listener of a callback, wired to the element it shows now. When the callback is
// destroyed it removes its listeners, so views that outlive it never call it.
//
// When the callback wakes while its binding has views but no bound list, those views are wired
// with no element.

#include <memory>

#include "base/Any.h"
#include "base/Event.h"
#include "framework/binding/detail/LiveHandler.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/detail/ItemListeners.h"
#include "framework/widgets/ui/ButtonWithEvents.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"

namespace UIBinding::Lists {

template <class T>
class ListBindingItemCallback : public Platform::MonoBehaviour {
 public:
  Platform::Ref<ListBinding> GetListBinding() const noexcept { return listBinding_; }

  virtual void OnItemCreated(const Platform::Ref<T>& component, const ::Base::Any& element,
                             const ItemView& view) = 0;

 protected:
  ListBindingItemCallback() = default;

  void Awake() override {
    listBinding_ = GetComponent<ListBinding>();
    if (!listBinding_) return;
    itemCreated_ = listBinding_->OnItemCreated.Subscribe(
        Base::detail::LiveHandler(this, &ListBindingItemCallback::ListBindingOnItemCreated));
    const IListProperty* list = listBinding_->Property();
    std::int32_t i = 0;
    // Wiring a view may not change the binding's entries, but a copy keeps the walk safe anyway.
    const std::vector<ItemView> views = listBinding_->Items();
    for (const ItemView& view : views) {
      ListBindingOnItemCreated(*listBinding_, list != nullptr ? list->GetAt(i) : ::Base::Any(),
                               view);
      ++i;
    }
  }
  void OnDestroy() override {
    itemCreated_.Dispose();
    RemoveListeners();
  }
  // Removes every listener this callback put on item views.
  virtual void RemoveListeners() = 0;

 private:
  void ListBindingOnItemCreated(ListBinding& binding, const ::Base::Any& element,
                                const ItemView& view) {
    (void)binding;
    if (!view) return;
    if (Platform::Ref<T> found = view->template GetComponentInChildren<T>()) {
      OnItemCreated(found, element, view);
    }
  }

  Platform::Ref<ListBinding> listBinding_;
  ::Base::Subscription itemCreated_;
};

// Item buttons' clicks: _onClick (button, element).
class ListBindingButtonCallback : public ListBindingItemCallback<Platform::Button> {
 public:
  using ClickEvent = Platform::InspectorEvent<Platform::Ref<Platform::Button>, ::Base::Any>;

  ListBindingButtonCallback() = default;

  ClickEvent& OnClick() noexcept { return onClick_; }
  void OnItemCreated(const Platform::Ref<Platform::Button>& component, const ::Base::Any& element,
                     const ItemView& view) override;
  std::size_t ListenerCount() const noexcept { return listeners_.Count(); }

 protected:
  void RemoveListeners() override { listeners_.RemoveAll(); }

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  ClickEvent onClick_;
  detail::ItemListeners<Platform::Button> listeners_{&Platform::Button::OnClick};
};

// Item buttons' pointer enters: _onPointerEnter (button, element).
class ListBindingButtonOnPointerEnterCallback
    : public ListBindingItemCallback<Quarn::Engine::UI::ButtonWithEvents> {
 public:
  using Button = Quarn::Engine::UI::ButtonWithEvents;
  using EnterEvent = Platform::InspectorEvent<Platform::Ref<Button>, ::Base::Any>;

  ListBindingButtonOnPointerEnterCallback() = default;

  EnterEvent& OnPointerEnter() noexcept { return onPointerEnter_; }
  void OnItemCreated(const Platform::Ref<Button>& component, const ::Base::Any& element,
                     const ItemView& view) override;

 protected:
  void RemoveListeners() override { listeners_.RemoveAll(); }

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  EnterEvent onPointerEnter_;
  detail::ItemListeners<Button, std::shared_ptr<Platform::PointerEventData>> listeners_{
      &Button::OnPointerEnterEvent};
};

// Item toggles' changes: _onValueChanged (toggle, element, new on-state).
class ListBindingToggleCallback : public ListBindingItemCallback<Platform::Toggle> {
 public:
  using ValueEvent = Platform::InspectorEvent<Platform::Ref<Platform::Toggle>, ::Base::Any, bool>;

  ListBindingToggleCallback() = default;

  ValueEvent& OnValueChanged() noexcept { return onValueChanged_; }
  void OnItemCreated(const Platform::Ref<Platform::Toggle>& component, const ::Base::Any& element,
                     const ItemView& view) override;

 protected:
  void RemoveListeners() override { listeners_.RemoveAll(); }

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  ValueEvent onValueChanged_;
  detail::ItemListeners<Platform::Toggle, bool> listeners_{&Platform::Toggle::OnValueChanged};
};

}  // namespace UIBinding::Lists
