/*
 * Decides by the property's reflected value type, refusing a missing property or one that reports
 * no value type.
 */
#include "framework/binding/BindingEnumBase.h"

#include "base/reflection/Type.h"

namespace UIBinding::Base {

bool BindingEnumBase::CanBindToProperty(const PropertyPtr& property, int index) const {
  (void)index;
  if (!property) return false;
  const ::Base::Reflection::Type* type = property->ValueType();
  return type != nullptr && type->IsEnum();
}

}  // namespace UIBinding::Base
