#pragma once
// The base of every binding component: a scene component beside a widget that takes the source
// of its binding context, finds its property there and shows it, and in the modes that allow it
// writes the widget's value back.
//
// Life: after waking, the stored context component (when it is a binding context) is the runtime
// context, and a settable one is followed. Enabling attaches (Init, Bind, UpdateValue, then
// Initialized); disabling detaches (Unbind, no runtime context, not initialised); destruction
// detaches. A binding that is AttachedWhenDisabled attaches once at Start instead and stays
// attached until destroyed. When a settable context's target changes, an initialised binding that
// is active (or attached when disabled) initialises again against the new target.
//
// Nothing here logs or throws for a missing context, source or property: the binding stays
// unbound. Binding components run after context components (ExecutionOrder 1 against 0, given
// to each binding class by SetBindingExecutionOrder); a context that has not woken yet when a
// binding attaches (it sits below the binding, or after it on the same object) collects its
// properties first, as if it had.

#include <memory>
#include <type_traits>

#include "base/Event.h"
#include "framework/binding/BindingMode.h"
#include "framework/binding/BindingTypes.h"
#include "framework/binding/IBindit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/MonoBehaviour.h"

namespace UIBinding::Base {

template <class T = void>
class BindingBase;

// The property slots, for authoring tools.
class IBindingInternal {
 public:
  virtual ~IBindingInternal() = default;
  virtual PropertyPtr GetProperty(int index) = 0;
  virtual bool SetProperty(PropertyPtr property, int index) = 0;
};

template <>
class BindingBase<void> : public Platform::MonoBehaviour, public IBindingInternal {
 public:
  // The execution order of binding components; contexts keep the default 0.
  static constexpr int ExecutionOrder = 1;

  // Raised after every initialisation and re-initialisation.
  ::Base::Event<BindingBase&> Initialized;

  BindingMode Mode() const noexcept { return mode_; }
  void SetMode(BindingMode mode) noexcept { mode_ = mode; }
  bool IsInitialized() const noexcept { return isInitialized_; }
  // The stored (authored) context component; writing it changes nothing else.
  Platform::Ref<Platform::Component> ContextComponent() const { return contextComponent_; }
  void SetContextComponent(Platform::Ref<Platform::Component> component) {
    contextComponent_ = std::move(component);
  }
  // The context in use.
  const ContextRef& Context() const noexcept { return runtimeContext_; }
  // A component also becomes the stored context component (none leaves it); an active binding
  // initialises again.
  void SetContext(ContextRef context);
  // The runtime context's target, or none.
  BinditRef Source() const;
  bool IsFromSource() const { return HasMode(SelectedMode(), BindingMode::FromSource); }
  bool IsToSource() const { return HasMode(SelectedMode(), BindingMode::ToSource); }
  bool IsToSourceAndNotOneTime() const {
    return IsToSource() && !HasMode(SelectedMode(), BindingMode::OneTime);
  }

  virtual BindingMode DefaultMode() const { return BindingMode::FromSource; }
  // The modes authoring tools offer.
  virtual BindingMode AvailableMods() const { return BindingMode::All; }
  virtual BindingMode SelectedMode() const {
    return mode_ == BindingMode::Default ? DefaultMode() : mode_;
  }
  virtual bool AttachedWhenDisabled() const { return false; }
  virtual void Init();
  virtual void Bind() {}
  virtual void Unbind() {}
  virtual void OnBind() {}
  virtual void OnUnbind() {}
  virtual void UpdateValue() {}
  virtual PropertyPtr GetPropertyInternal(int index) {
    (void)index;
    return nullptr;
  }
  virtual bool SetPropertyInternal(PropertyPtr property, int index) {
    (void)property;
    (void)index;
    return false;
  }
  virtual bool CanBindToProperty(const PropertyPtr& property, int index) const {
    (void)index;
    return property != nullptr;
  }

  PropertyPtr GetProperty(int index) final { return GetPropertyInternal(index); }
  bool SetProperty(PropertyPtr property, int index) final {
    return SetPropertyInternal(std::move(property), index);
  }

  // Init, Bind, UpdateValue, then Initialized.
  void BindAndUpdateValue();
  // Unbind, not initialised, then BindAndUpdateValue.
  void ReInitialization();
  // The source's property for `id` into `slot` when CanBindToProperty accepts it; otherwise the
  // slot keeps what it held.
  void FindProperty(PropertyPtr& slot, const PropertyID& id, int index);

 protected:
  BindingBase() = default;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Unbind, no runtime context, not initialised.
  void Detach();

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  void SwitchContext(ContextRef context);
  void OnTargetChanged(IBindingContext& context, const TargetChange& change);

  BindingMode mode_ = BindingMode::Default;
  ContextRef runtimeContext_;
  bool isInitialized_ = false;
  Platform::Ref<Platform::Component> contextComponent_;
  ::Base::Subscription targetChanged_;
};

// Gives a binding component class the bindings' execution order; the types file that registers
// the class calls it (orders are kept per class).
template <class T>
void SetBindingExecutionOrder() {
  static_assert(std::is_base_of_v<BindingBase<>, T>, "T is a binding component");
  Platform::ExecutionOrder::Set<T>(BindingBase<>::ExecutionOrder);
}

}  // namespace UIBinding::Base
