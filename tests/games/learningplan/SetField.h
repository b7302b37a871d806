#pragma once
// Sets a registered field of an engine object by name, as a document would (the class's own
// fields or a base's); a name the class does not register is a Base::ArgumentException.

#include <string>
#include <string_view>

#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::LearningPlan::Testing {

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

}  // namespace Velmoor::App::LearningPlan::Testing
