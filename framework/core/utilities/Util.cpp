/*
 * Resolves a member by name on the object's reflected type, then reads it as a boxed value or
 * copies it between two objects.
 */
#include "framework/core/utilities/Util.h"

#include <string>

#include "base/reflection/Member.h"
#include "base/reflection/Type.h"

namespace Quarn {

namespace {

using Base::Reflection::MemberFilter;

constexpr MemberFilter kPublicMembers =
    MemberFilter::Instance | MemberFilter::Static | MemberFilter::Public;

const Base::Reflection::Type* TypeOfObject(Base::Reflection::ObjectRef obj) {
  // An object whose type is unknown is refused like a null one, so callers can use the returned
  // pointer unchecked.
  if (!obj || obj.Type() == nullptr) throw Base::ArgumentNullException("obj");
  return obj.Type();
}

}  // namespace

Base::Any Util::GetField(Base::Reflection::ObjectRef obj, std::string_view name) {
  const Base::Reflection::Type* type = TypeOfObject(obj);
  const Base::Reflection::FieldInfo* field = type->GetField(name, kPublicMembers);
  if (field == nullptr) {
    throw Base::ArgumentException(
        "Type " + type->FullName() + " has no public field " + std::string(name) + ".", "name");
  }
  return field->GetValue(obj);
}

void Util::CopyFieldOrProperty(Base::Reflection::ObjectRef obj,
                               Base::Reflection::ObjectRef copyFrom, std::string_view name) {
  const Base::Reflection::Type* type = TypeOfObject(obj);
  // The field is tried first and wins over a property of the same name. The member found on obj's
  // type serves both the read from copyFrom and the write to obj.
  if (const Base::Reflection::FieldInfo* field = type->GetField(name, kPublicMembers)) {
    field->SetValue(obj, field->GetValue(copyFrom));
    return;
  }
  if (const Base::Reflection::PropertyInfo* property = type->GetProperty(name, kPublicMembers)) {
    property->SetValue(obj, property->GetValue(copyFrom));
  }
}

}  // namespace Quarn
