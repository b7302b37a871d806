#pragma once
// Declares a property field of a binding source in its module's <Module>Types.cpp, so that the
// source's property collection finds it (in declaration order, most derived class first):
//
//   auto item = m.Class<ShopItem>("Shop.ShopItem");
//   item.Base<UIBinding::Base::Bindit>().DefaultConstructor();
//   UIBinding::Base::PropertyField(item, "Price", &ShopItem::Price);
//
// A property field holds std::shared_ptr<P>, P a property type, made with the object. Components
// declare it const: a clone then makes its own property instead of sharing its template's.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "base/reflection/Attribute.h"
#include "base/reflection/Builder.h"
#include "framework/binding/Property.h"

namespace UIBinding::Base {

// Carried by a property field: reads the property held in the field's storage, and makes a new
// property of the field's type (for authoring tools).
class PropertyFieldAttribute final : public ::Base::Reflection::Attribute {
 public:
  using Reader = std::shared_ptr<Property<>> (*)(const void* field);
  using Maker = std::shared_ptr<Property<>> (*)();

  PropertyFieldAttribute(Reader reader, Maker maker) : reader_(reader), maker_(maker) {}
  std::shared_ptr<Property<>> Read(const void* field) const { return reader_(field); }
  // None for a property type without a default constructor.
  std::shared_ptr<Property<>> Make() const { return maker_(); }

 private:
  Reader reader_;
  Maker maker_;
};

namespace detail {
template <class P>
std::shared_ptr<Property<>> ReadPropertyField(const void* field) {
  return *static_cast<const std::shared_ptr<P>*>(field);
}
template <class P>
std::shared_ptr<Property<>> MakeProperty() {
  if constexpr (std::is_default_constructible_v<P> && !std::is_abstract_v<P>) {
    return std::make_shared<P>();
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class T, class C, class M>
::Base::Reflection::TypeBuilder<T>& PropertyField(::Base::Reflection::TypeBuilder<T>& type,
                                                  std::string name, M C::*member) {
  using F = std::remove_cv_t<M>;
  static_assert(detail::kIsShared<F>, "a property field holds a std::shared_ptr");
  using P = typename F::element_type;
  static_assert(std::is_base_of_v<Property<>, P>, "a property field holds a property");
  type.Field(std::move(name), member);
  type.template Attr<PropertyFieldAttribute>(&detail::ReadPropertyField<P>,
                                             &detail::MakeProperty<P>);
  return type;
}

}  // namespace UIBinding::Base
