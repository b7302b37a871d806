#pragma once
// Bindings of several properties of one source. Each authored id has a slot; Init finds the
// property of every id that the source has and CanBindToProperty accepts (the others leave their
// slot empty), Bind follows every found property, and any change calls OnUpdateValue (the
// component shows the value computed from all of them) while the mode reads from the source. A
// multi-binding never writes back. Slots live from one initialisation to the next Unbind.
//
// MultiBindingBase<T> and MultiBindingFixedBase<T> accept Property<T>; MultiBindingFixed2Base
// accepts Property<T1> or Property<T2> in any slot and reads slot 0 as T1 and slot 1 as T2.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Generator.h"
#include "base/Sequence.h"
#include "framework/binding/BindingBase.h"

namespace UIBinding::Base {

class MultiBinding : public BindingBase<> {
 public:
  // False for bindings whose number of ids the author chooses.
  virtual bool IsFixed() const { return false; }
  const std::vector<Base::PropertyID>& PropertiesIds() const noexcept { return propIds_; }
  void SetPropertiesIds(std::vector<Base::PropertyID> ids) { propIds_ = std::move(ids); }
  // The slots (an empty slot is none); empty while there are none.
  const PropertyList& Properties() const noexcept { return properties_; }

  // The text of the property in slot `index`; none for an empty slot or one outside the slots.
  std::optional<std::string> GetPropertyValueAsString(
      int index, std::optional<std::string_view> format = std::nullopt) const;
  // At least `count` slots: one per id, or the next power of two when that is fewer; the slots
  // are made anew (empty) whenever they grow.
  void EnsureCapacity(int count);

  void Init() override;
  void Bind() override;
  void Unbind() override;
  void UpdateValue() override;
  PropertyPtr GetPropertyInternal(int index) override;
  // Grows the ids to index + 1, keeps the property's id and the property at `index`; whether the
  // slot changed.
  bool SetPropertyInternal(PropertyPtr property, int index) override;

  virtual void OnValueChanged(Base::Property<>& property);
  virtual void OnUpdateValue() {}

 protected:
  MultiBinding() = default;

  void FindProperties();

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  std::vector<Base::PropertyID> propIds_;
  PropertyList properties_;
  bool hasSlots_ = false;
  std::vector<::Base::Subscription> valueChanged_;
};

namespace detail {
// A multi-binding whose slots accept a Property<T> of any of the types Ts, open or fixed.
template <bool Fixed, class... Ts>
class TypedMultiBinding : public MultiBinding {
 public:
  bool IsFixed() const override { return Fixed; }
  bool CanBindToProperty(const PropertyPtr& property, int index) const override {
    (void)index;
    return ((dynamic_cast<const Base::Property<Ts>*>(property.get()) != nullptr) || ...);
  }

 protected:
  TypedMultiBinding() = default;

  // The slots that hold a Property<T>, in slot order, read lazily.
  template <class T>
  ::Base::Sequence<Base::Property<T>*> TypedSlots() const {
    return ::Base::Sequence<Base::Property<T>*>([this]() -> ::Base::Generator<Base::Property<T>*> {
      for (const PropertyPtr& slot : Properties()) {
        if (auto* typed = dynamic_cast<Base::Property<T>*>(slot.get())) co_yield typed;
      }
    });
  }

  // Slot `index` when it holds a Property<T>, else none.
  template <class T>
  Base::Property<T>* Slot(std::size_t index) const {
    const PropertyList& slots = Properties();
    return index < slots.size() ? dynamic_cast<Base::Property<T>*>(slots[index].get()) : nullptr;
  }
};
}  // namespace detail

template <class T>
class MultiBindingBase : public detail::TypedMultiBinding<false, T> {
 public:
  ::Base::Sequence<Base::Property<T>*> GetProperties() const {
    return this->template TypedSlots<T>();
  }

 protected:
  MultiBindingBase() = default;
};

template <class T>
class MultiBindingFixedBase : public detail::TypedMultiBinding<true, T> {
 public:
  ::Base::Sequence<Base::Property<T>*> GetProperties() const {
    return this->template TypedSlots<T>();
  }

 protected:
  MultiBindingFixedBase() = default;
};

template <class T1, class T2>
class MultiBindingFixed2Base : public detail::TypedMultiBinding<true, T1, T2> {
 public:
  // Slot 0 when it holds a Property<T1>, else none.
  Base::Property<T1>* Property0() const { return this->template Slot<T1>(0); }
  // Slot 1 when it holds a Property<T2>, else none.
  Base::Property<T2>* Property1() const { return this->template Slot<T2>(1); }

 protected:
  MultiBindingFixed2Base() = default;
};

}  // namespace UIBinding::Base
