/*
 * Builds a source's property list by reflection and answers lookups from it. Collecting walks the
 * fields of the class and its bases, reads each property through its PropertyFieldAttribute, then
 * names it and gives it its owner. GetProperty searches that list and falls back to wrapping a
 * public accessor. The static functions take the object or type as an argument, so sources not
 * derived from Bindit can share them.
 */
#include "framework/binding/Bindit.h"

#include <cstdint>
#include <optional>
#include <typeindex>
#include <unordered_set>

#include "base/Generator.h"
#include "base/reflection/Member.h"
#include "framework/binding/PropertyField.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/types/TypeUtil.h"
#include "platform/assets/Sprite.h"

namespace UIBinding::Base {

namespace {

using ::Base::Reflection::FieldInfo;
using ::Base::Reflection::MemberFilter;
using ::Base::Reflection::PropertyInfo;
using ::Base::Reflection::Type;
using ::Base::Reflection::TypeOf;

using Text = std::optional<std::string>;
using Sprite = Platform::Ref<Platform::Sprite>;

// An empty name counts as blank, since the loop never runs.
bool IsBlank(const std::string& name) {
  for (char c : name) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
  }
  return true;
}

// Plain and optional strings both count as text, and both end up in a Property<Text>.
bool IsTextType(const Type* type) {
  return type == TypeOf<std::string>() || type == TypeOf<Text>();
}

template <class V>
PropertyPtr Named(std::string name) {
  auto property = std::make_shared<Property<V>>();
  property->SetName(std::move(name));
  return property;
}

// A field whose declared type is a property class other than the untyped base.
bool IsPropertyField(const FieldInfo* field) {
  const Type* base = TypeOf<Property<>>();
  return field->FieldType() != base && field->FieldType()->IsSubclassOf(base);
}

const PropertyFieldAttribute* FieldReader(const FieldInfo* field) {
  const auto* reader = field->GetAttribute<PropertyFieldAttribute>(false);
  if (reader == nullptr) {
    // Logged on every collection that meets the field, not once per class; the caller then skips
    // the field.
    Quarn::LogUtil::LogError("[Bindit] " + field->DeclaringType()->FullName() + "." +
                             field->Name() +
                             " holds a property but is not declared with PropertyField");
  }
  return reader;
}

}  // namespace

std::shared_ptr<const PropertyList> Bindit::GetProperties() {
  EnsureCollected();
  // This is the live list, so a later CollectProperties changes it under anyone still iterating
  // over it.
  return memberProperties_;
}

PropertyPtr Bindit::GetProperty(const PropertyID& id) {
  EnsureCollected();
  // Members come first, so a property hides an accessor of the same name.
  if (PropertyPtr found = FindProperty(*memberProperties_, id)) return found;
  if (id.Name.empty()) return nullptr;
  return WrapAccessor(id.Name);
}

void Bindit::CollectProperties() {
  CheckRegistered(typeid(*this));
  // A shared_ptr must already own the object. Inside a constructor the weak pointer is empty, so
  // nothing would be collected, yet collected_ would be set and later lookups would not retry.
  CollectPropertiesOf(WeakObject(weak_from_this().lock()));
}

void Bindit::CheckRegistered(const std::type_info& type) {
  static std::unordered_set<std::type_index> reported;
  const Type* found = Quarn::TypeRegistry::Instance().FindType(std::type_index(type));
  // insert runs only for unregistered types and reports false on a repeat, so ten objects of one
  // such class log a single error.
  if ((found != nullptr && found->IsRegistered()) || !reported.insert(type).second) return;
  Quarn::LogUtil::LogError("[Bindit] " + Quarn::TypeRegistry::Instance().TypeOf(type)->FullName() +
                           " is not registered: its property fields are not found");
}

void Bindit::CollectPropertiesOf(const WeakObject& self) {
  // Set before collecting, so that a lookup made meanwhile, say from InitWithOwner, does not start
  // over and clear the list being filled.
  collected_ = true;
  CollectAllMemberProperties(self, *memberProperties_);
}

PropertyPtr Bindit::WrapAccessor(const std::string& name) {
  const ::Base::Reflection::ObjectRef self = ::Base::Reflection::ObjectRef::Of(this);
  const PropertyInfo* accessor =
      self.Type()->GetProperty(name, MemberFilter::Instance | MemberFilter::Public);
  if (accessor == nullptr || !accessor->CanRead()) return nullptr;
  // A type outside the simple ones gives none here, before the accessor is read.
  PropertyPtr wrapper = CreatePropertyForSimplePropertyType(accessor->PropertyType(), name);
  if (wrapper) wrapper->SetValue(accessor->GetValue(self));
  return wrapper;
}

void Bindit::CollectAllMemberProperties(const WeakObject& object, PropertyList& list) {
  // Cleared before the object is checked, so a vanished object leaves no stale properties behind.
  list.clear();
  const ::Base::Reflection::ObjectRef target = object.Get();
  if (!target) return;
  for (const FieldInfo* field : Quarn::TypeUtil::GetFieldsIncludingBaseClasses(target.Type())) {
    if (!IsPropertyField(field)) continue;
    const PropertyFieldAttribute* reader = FieldReader(field);
    // A base reached only through a generic instantiation has no C++ path from this view.
    void* declaring = target.Cast(field->DeclaringType());
    if (reader == nullptr || declaring == nullptr) continue;
    PropertyPtr property = reader->Read(
        field->Address(::Base::Reflection::ObjectRef(declaring, field->DeclaringType())));
    // A field that is still empty is left out; a property assigned later appears only after
    // another collection.
    if (!property) continue;
    // Naming and listing come before InitWithOwner, so code run from there sees the final name and
    // can find the property.
    if (IsBlank(property->Name())) property->SetName(field->Name());
    list.push_back(property);
    property->InitWithOwner(object);
  }
}

// With duplicate ids the first entry wins, which in a collected list is the one from the most
// derived class.
PropertyPtr Bindit::FindProperty(const PropertyList& properties, const PropertyID& id) {
  for (const PropertyPtr& property : properties) {
    if (property && property->ID() == id) return property;
  }
  return nullptr;
}

PropertyPtr Bindit::CreatePropertyForSimplePropertyType(const Type* type, std::string name) {
  if (type == nullptr) return nullptr;
  if (type == TypeOf<std::int32_t>()) return Named<std::int32_t>(std::move(name));
  if (IsTextType(type)) return Named<Text>(std::move(name));
  if (type == TypeOf<float>()) return Named<float>(std::move(name));
  if (type == TypeOf<bool>()) return Named<bool>(std::move(name));
  // The type is compared with the sprite class, while the property made holds a Ref handle to it.
  if (type == TypeOf<Platform::Sprite>()) return Named<Sprite>(std::move(name));
  return nullptr;
}

// Takes the property class, not the value type: Property<float> here corresponds to float in the
// function above.
PropertyPtr Bindit::CreatePropertyForBindingPropertyType(const Type* type, std::string name) {
  if (type == nullptr) return nullptr;
  if (type == TypeOf<Property<std::int32_t>>()) return Named<std::int32_t>(std::move(name));
  if (type == TypeOf<Property<Text>>()) return Named<Text>(std::move(name));
  if (type == TypeOf<Property<float>>()) return Named<float>(std::move(name));
  if (type == TypeOf<Property<bool>>()) return Named<bool>(std::move(name));
  if (type == TypeOf<Property<Sprite>>()) return Named<Sprite>(std::move(name));
  if (type->DefaultConstructor() == nullptr) return nullptr;
  PropertyPtr made;
  try {
    made = type->CreateInstance().Cast<PropertyPtr>();
  } catch (const std::exception&) {
    return nullptr;  // a type the registry cannot show as a property
  }
  if (made) made->SetName(std::move(name));
  return made;
}

::Base::Sequence<PropertyPtr> Bindit::CreateMockMemberProperties(const Type* type,
                                                                 bool includeBasic) {
  // A coroutine makes each property as the reader reaches it. The properties get no owner and no
  // source value.
  return ::Base::Sequence<PropertyPtr>([type, includeBasic]() -> ::Base::Generator<PropertyPtr> {
    if (type == nullptr) co_return;
    for (const FieldInfo* field : Quarn::TypeUtil::GetFieldsIncludingBaseClasses(type)) {
      if (!IsPropertyField(field)) continue;
      PropertyPtr made = CreatePropertyForBindingPropertyType(field->FieldType(), field->Name());
      if (!made) {
        // Fallback for property types the registry could not construct: the field's attribute
        // makes one instead.
        if (const auto* reader = field->GetAttribute<PropertyFieldAttribute>(false)) {
          made = reader->Make();
          if (made) made->SetName(field->Name());
        }
      }
      if (made) co_yield made;
    }
    if (!includeBasic) co_return;
    for (const PropertyInfo* accessor : Quarn::TypeUtil::GetPropertiesIncludingBaseClasses(type)) {
      // Only the accessor's type and name are used; there is no object here to read a value from.
      if (PropertyPtr made =
              CreatePropertyForSimplePropertyType(accessor->PropertyType(), accessor->Name())) {
        co_yield made;
      }
    }
  });
}

}  // namespace UIBinding::Base
