#pragma once
// Observable properties: the values a view model (a binding source) offers its view. Property<>
// is the untyped base that bindings hold; Property<T> holds one value of T.
//
// The rule every caller relies on: storing a value equal to the current one raises nothing.
// Otherwise the value is stored and OnValueChanged is raised with the property itself (no old or
// new value). Equality by kind of T (see detail/PropertyValue.h): floats and colours treat NaN as
// equal to NaN, vectors compare their components plainly (so a vector with a NaN component always
// notifies), date-times compare their ticks, references their identity, and an absent text differs
// from the empty one.
//
// Two setters differ inside a notification: the typed SetValue is ignored while its own event is
// being raised (a listener cannot change the property it is told about), while the untyped one
// stores the value and raises again, nested.
//
// A property is named by its owner's property collection (after the field that holds it, unless
// it has a name already) and then knows its owner, which it does not keep alive. Listeners are
// called in subscription order from a snapshot taken when the notification began; a listener that
// throws ends the notification and the error reaches the setter's caller. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Event.h"
#include "base/reflection/TypeOf.h"
#include "framework/binding/PropertyID.h"
#include "framework/binding/WeakObject.h"
#include "framework/binding/detail/FlagScope.h"
#include "framework/binding/detail/PropertyValue.h"
#include "framework/core/logging/ILogMessenger.h"

namespace UIBinding::Base {

template <class T = void>
class Property;

// Read access to a typed value.
template <class T>
class IProperty {
 public:
  virtual ~IProperty() = default;
  virtual const T& Value() const = 0;
};

// What a property collection calls on each property it takes.
class IPropertyInternal {
 public:
  virtual ~IPropertyInternal() = default;
  virtual void InitWithOwner(const WeakObject& owner) = 0;
};

template <>
class Property<void> : public Quarn::ILogMessenger, public IPropertyInternal {
 public:
  using ChangedEvent = ::Base::Event<Property&>;

  // Listeners receive the property itself.
  ChangedEvent OnValueChanged;

  ~Property() override = default;
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;

  const PropertyID& ID() const noexcept { return id_; }
  const std::string& Name() const noexcept { return id_.Name; }
  void SetName(std::string name) { id_.Name = std::move(name); }
  std::int32_t CustomID() const noexcept { return id_.CustomID(); }
  void SetCustomID(std::int32_t id) noexcept { id_.SetCustomID(id); }
  // The object holding the property, while it lives.
  const WeakObject& Owner() const noexcept { return owner_; }
  void SetOwner(WeakObject owner) { owner_ = std::move(owner); }
  // Carried for the app's diagnostics; nothing here depends on it.
  bool IsLogging() const noexcept { return isLogging_; }
  void SetIsLogging(bool value) noexcept { isLogging_ = value; }

  // Raises OnValueChanged with this property.
  void ValueChanged() { OnValueChanged.Raise(*this); }

  // The value, untyped; setting it is the untyped SetValue.
  ::Base::Any Value() const { return GetValue(); }

  void InitWithOwner(const WeakObject& owner) override { owner_ = owner; }
  // The text of the ID ("Score :3").
  std::optional<std::string> LogName() const override { return id_.ToString(); }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.3f, 1.0f, 1.0f, 1.0f);
  }

  // The value's text; none for an absent reference.
  virtual std::optional<std::string> ValueToString() const = 0;
  // The value as the only argument of the composite format; without a format, ValueToString().
  virtual std::optional<std::string> ValueToString(
      std::optional<std::string_view> format) const = 0;
  // Converts the text to the value's type in the current culture and stores it; true. A text that
  // does not convert throws (FormatException, InvalidCastException) and changes nothing.
  virtual bool TrySetAsString(const std::optional<std::string>& text) {
    (void)text;
    return false;
  }
  virtual ::Base::Any GetValue() const = 0;
  // Converts the argument to the value's type and stores it when it differs; a value of another
  // type (or none for a value type) is an InvalidCastException and changes nothing.
  virtual void SetValue(const ::Base::Any& value) = 0;
  // The numeric reading, or none; a failing conversion is logged ("Can not convert x to float!").
  virtual std::optional<float> ValueToFloat() const = 0;
  // The value's text, or "null".
  virtual std::string ToString() const = 0;
  // The type of the value (of the elements, for a list): T of Property<T>, the text type for an
  // absent-able text.
  virtual const ::Base::Reflection::Type* ValueType() const = 0;
  // Whether the property's class is Property<T> itself, not a class derived from it.
  virtual bool IsPlainProperty() const = 0;

  // ValueToFloat truncated toward zero; none for no reading or NaN, clamped to the 32-bit range.
  std::optional<std::int32_t> ValueToInt() const;
  std::int32_t IntOrZero() const { return ValueToInt().value_or(0); }

 protected:
  Property() = default;
  // Logs the failed numeric reading of `text`.
  void LogNoNumber(const std::optional<std::string>& text) const;

 private:
  PropertyID id_;
  WeakObject owner_;
  bool isLogging_ = false;
};

template <class T>
class Property : public Property<void>, public IProperty<T> {
 public:
  Property() = default;
  // Stores the start value without an event.
  explicit Property(T value) : value_(std::move(value)) {}

  const T& Value() const override { return value_; }
  // The typed set: ignored while its own notification runs; stores and notifies when the value
  // differs.
  virtual void SetValue(const T& value);
  // Whether `value` differs from the stored value by the property's equality.
  virtual bool IsValueDifferent(const T& value) const { return !detail::SameValue(value_, value); }

  std::optional<std::string> ValueToString() const override { return detail::Text(value_); }
  std::optional<std::string> ValueToString(std::optional<std::string_view> format) const override {
    if (!format) return ValueToString();
    return detail::FormatText(value_, *format);
  }
  bool TrySetAsString(const std::optional<std::string>& text) override;
  ::Base::Any GetValue() const override { return ::Base::Any::From(value_); }
  void SetValue(const ::Base::Any& value) override { StoreIfDifferent(detail::FromAny<T>(value)); }
  std::optional<float> ValueToFloat() const override;
  std::string ToString() const override { return detail::Text(value_).value_or("null"); }
  const ::Base::Reflection::Type* ValueType() const override {
    if constexpr (detail::kIsNullableText<T>) {
      return ::Base::Reflection::TypeOf<std::string>();
    } else {
      return ::Base::Reflection::TypeOf<T>();
    }
  }
  bool IsPlainProperty() const override { return typeid(*this) == typeid(Property); }

  // A property's value, or T's default for no property.
  static T ValueOf(const Property* property) { return property ? property->value_ : T{}; }

 private:
  // The untyped path: no guard, so a listener's write nests.
  void StoreIfDifferent(T value) {
    if (detail::EqualValue(value_, value)) return;
    value_ = std::move(value);
    ValueChanged();
  }

  T value_{};
  bool isChanging_ = false;
};

// ---- implementation -------------------------------------------------------------------------

template <class T>
void Property<T>::SetValue(const T& value) {
  if (isChanging_) return;
  if constexpr (detail::kIsReference<T>) {
    if (detail::SameValue(value_, value)) return;
  } else {
    if (!IsValueDifferent(value)) return;
  }
  value_ = value;
  const detail::FlagScope changing(isChanging_);
  ValueChanged();
}

template <class T>
bool Property<T>::TrySetAsString(const std::optional<std::string>& text) {
  if constexpr (detail::kIsNullableText<T>) {
    SetValue(text);
  } else if constexpr (std::is_same_v<T, std::string>) {
    SetValue(text.value_or(std::string()));
  } else {
    StoreIfDifferent(detail::FromText<T>(text));
  }
  return true;
}

template <class T>
std::optional<float> Property<T>::ValueToFloat() const {
  try {
    return detail::Number(value_);
  } catch (const std::exception&) {
    LogNoNumber(ValueToString());
    return std::nullopt;
  }
}

using PropertyPtr = std::shared_ptr<Property<>>;
using PropertyList = std::vector<PropertyPtr>;

}  // namespace UIBinding::Base
