#include "base/reflection/ObjectRef.h"

#include <typeindex>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"

namespace Base::Reflection {

void* ObjectRef::Cast(const Reflection::Type* target) const {
  if (type_ == nullptr) return nullptr;
  return type_->Upcast(object_, target);
}

ObjectRef detail::MostDerived(void* mostDerived, const std::type_info& dynamicType, void* object,
                              const Type* staticType) {
  const Type* dynamic = Registry::Global().FindType(std::type_index(dynamicType));
  if (dynamic != nullptr && dynamic->IsRegistered() &&
      dynamic->Upcast(mostDerived, staticType) == object) {
    return ObjectRef(mostDerived, dynamic);
  }
  return ObjectRef(object, staticType);
}

}  // namespace Base::Reflection
