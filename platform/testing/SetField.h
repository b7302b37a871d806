#pragma once
// Sets a registered field of an engine object by name, as a document would: the field of the
// object's own class or of a base class, public or not. An unregistered class or a name no class
// in the chain registers is a Base::ArgumentException, so a test that misspells a field fails
// instead of testing a default.

#include <string>
#include <string_view>
#include <typeinfo>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "platform/engine/Object.h"

namespace Platform::Testing {

inline void SetField(Platform::Object& object, std::string_view name, const Base::Any& value) {
  using namespace Base::Reflection;
  const FieldInfo* field = nullptr;
  for (const Type* t = Registry::Global().TypeOf(typeid(object)); t != nullptr && field == nullptr;
       t = t->BaseType())
    field = t->GetField(name, MemberFilter::Instance | MemberFilter::Public |
                                  MemberFilter::NonPublic | MemberFilter::DeclaredOnly);
  if (field == nullptr) throw Base::ArgumentException("No field " + std::string(name));
  field->SetValue(ObjectRef::Of(&object), value);
}

// The same through a handle or pointer, with the value as it comes.
template <class T, class V>
void SetField(const Platform::Ref<T>& object, std::string_view name, V value) {
  SetField(static_cast<Platform::Object&>(*object), name, Base::Any::From(std::move(value)));
}
template <class T, class V>
void SetField(T* object, std::string_view name, V value) {
  SetField(static_cast<Platform::Object&>(*object), name, Base::Any::From(std::move(value)));
}

}  // namespace Platform::Testing
