#pragma once
// Parts several binding components share: mode overrides, the widget a component drives (an
// authored one stays; an empty slot takes the component of that kind on the own object when the
// binding wakes), and the listener a component keeps on its widget's change event.

#include <utility>

#include "base/Delegate.h"
#include "framework/binding/BindingMode.h"
#include "framework/binding/detail/LiveHandler.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/Component.h"

namespace UIBinding::Components::detail {

// Read-only bindings that stay attached while their object is inactive (the visibility bindings,
// which switch their own object off and must see the value that switches it on again).
template <class B>
class AttachedReadOnly : public B {
 public:
  Base::BindingMode DefaultMode() const override { return Base::BindingMode::FromSource; }
  Base::BindingMode AvailableMods() const override { return Base::BindingMode::ReadOnly; }
  bool AttachedWhenDisabled() const override { return true; }

 protected:
  AttachedReadOnly() = default;
};

template <class C>
void FindOwn(const Platform::Component& self, Platform::Ref<C>& slot) {
  if (!slot) slot = self.GetComponent<C>();
}

// A binding that drives a component C of its own object.
template <class B, class C>
class OwnComponent : public B {
 protected:
  OwnComponent() = default;

  void Awake() override {
    B::Awake();
    FindOwn(*this, component_);
  }

  Platform::Ref<C> component_;
};

// A listener on an event of a widget, for the life of the component that keeps it.
template <class W, class... Args>
class WidgetListener {
 public:
  using EventOf = Platform::InspectorEvent<Args...>& (W::*)();

  // `method` of `self` hears the widget's event from now on (nothing for no widget).
  template <class Self>
  void Listen(const Platform::Ref<W>& widget, EventOf event, Self* self,
              void (Self::*method)(Args...)) {
    Stop();
    if (!widget) return;
    widget_ = widget;
    event_ = event;
    listener_ = Base::detail::LiveHandler(self, method);
    ((*widget_).*event_)().AddListener(listener_);
  }
  void Stop() {
    if (W* live = widget_.Get()) (live->*event_)().RemoveListener(listener_);
    widget_ = nullptr;
  }
  bool IsListening() const noexcept { return static_cast<bool>(widget_); }

 private:
  Platform::Ref<W> widget_;
  EventOf event_ = nullptr;
  ::Base::Delegate<void(Args...)> listener_;
};

}  // namespace UIBinding::Components::detail
