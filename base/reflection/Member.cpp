#include "base/reflection/Member.h"

#include <algorithm>
#include <typeindex>

#include "base/Errors.h"
#include "base/reflection/RegistryAccess.h"
#include "base/reflection/Type.h"

namespace Base::Reflection {

MemberInfo::MemberInfo(MemberKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
MemberInfo::~MemberInfo() = default;

bool MemberInfo::Passes(MemberFilter filter) const noexcept {
  const bool scope =
      static_ ? Has(filter, MemberFilter::Static) : Has(filter, MemberFilter::Instance);
  const bool access =
      IsPublic() ? Has(filter, MemberFilter::Public) : Has(filter, MemberFilter::NonPublic);
  return scope && access;
}

void MemberInfo::ForEachAttribute(bool inherit, FunctionRef<bool(const Attribute&)> visit) const {
  for (const AttributePtr& a : attributes_) {
    if (!visit(*a)) return;
  }
  if (!inherit) return;
  const MemberInfo* up = InheritsAttributesFrom();
  if (up == nullptr) return;

  Registry& registry = detail::RegistryAccess::RegistryOf(*this);
  auto usageOf = [&](const Attribute& a) {
    const Type* type = registry.FindType(std::type_index(typeid(a)));
    return type != nullptr ? type->GetAttributeUsage() : AttributeUsage{};
  };
  // Classes allowing one attribute per element that a nearer element already declared.
  std::vector<std::type_index> taken;
  for (const AttributePtr& a : attributes_) {
    if (!usageOf(*a).allowMultiple) taken.emplace_back(typeid(*a));
  }
  for (; up != nullptr; up = up->InheritsAttributesFrom()) {
    std::vector<std::type_index> level;
    for (const AttributePtr& a : up->attributes_) {
      const AttributeUsage usage = usageOf(*a);
      if (!usage.inherited) continue;
      const std::type_index kind(typeid(*a));
      if (!usage.allowMultiple) {
        if (std::find(taken.begin(), taken.end(), kind) != taken.end()) continue;
        level.push_back(kind);
      }
      if (!visit(*a)) return;
    }
    taken.insert(taken.end(), level.begin(), level.end());
  }
}

std::vector<const Attribute*> MemberInfo::GetAttributes(bool inherit) const {
  std::vector<const Attribute*> result;
  ForEachAttribute(inherit, [&](const Attribute& a) {
    result.push_back(&a);
    return true;
  });
  return result;
}

std::vector<const Attribute*> MemberInfo::GetAttributes(const Type* kind, bool inherit) const {
  std::vector<const Attribute*> result;
  if (kind == nullptr) return result;
  Registry& registry = detail::RegistryAccess::RegistryOf(*this);
  ForEachAttribute(inherit, [&](const Attribute& a) {
    if (kind->IsAssignableFrom(registry.TypeOf(typeid(a)))) result.push_back(&a);
    return true;
  });
  return result;
}

const Attribute* MemberInfo::GetAttribute(const Type* kind, bool inherit) const {
  if (kind == nullptr) return nullptr;
  Registry& registry = detail::RegistryAccess::RegistryOf(*this);
  const Attribute* found = nullptr;
  ForEachAttribute(inherit, [&](const Attribute& a) {
    if (kind->IsAssignableFrom(registry.TypeOf(typeid(a)))) found = &a;
    return found == nullptr;
  });
  return found;
}

const Attribute* MemberInfo::GetSingleAttribute(const Type* kind, bool inherit) const {
  std::vector<const Attribute*> all = GetAttributes(kind, inherit);
  if (all.size() > 1) detail::ThrowAmbiguousAttribute(*this, kind);
  return all.empty() ? nullptr : all.front();
}

void detail::ThrowAmbiguousAttribute(const MemberInfo&, const Type* kind) {
  throw AmbiguousMatchException("Multiple custom attributes of the same type '" +
                                (kind != nullptr ? kind->FullName() : std::string("?")) +
                                "' found.");
}

// ---- fields ------------------------------------------------------------------------------

void* FieldInfo::Address(ObjectRef target) const {
  if (IsStatic()) return address_(nullptr);
  if (!target) throw NullReferenceException("Non-static field requires a target.");
  void* self = target.Cast(DeclaringType());
  if (self == nullptr) {
    throw ArgumentException(
        "Field '" + Name() + "' defined on type '" + DeclaringType()->FullName() +
            "' is not a field on the target object which is of type '" +
            (target.Type() ? target.Type()->FullName() : std::string("?")) + "'.",
        "obj");
  }
  return address_(self);
}

Any FieldInfo::GetValue(ObjectRef target) const {
  void* p = Address(target);
  if (ops_->box == nullptr) {
    throw NotSupportedException("Values of field '" + Name() + "' cannot be copied.");
  }
  Any value;
  ops_->box(p, value);
  return value;
}

void FieldInfo::SetValue(ObjectRef target, const Any& value) const {
  if (initOnly_) {
    throw InvalidOperationException("Field '" + DeclaringType()->FullName() + "." + Name() +
                                    "' is read-only.");
  }
  void* p = Address(target);
  if (ops_->assign == nullptr) {
    throw NotSupportedException("Field '" + Name() + "' cannot be assigned.");
  }
  ops_->assign(p, value);
}

// ---- methods -----------------------------------------------------------------------------

bool MethodInfo::IsVirtual() const {
  DeclaringType()->Resolve();
  return resolvedVirtual_ || virtual_;
}

const MethodInfo* MethodInfo::Overridden() const {
  DeclaringType()->Resolve();
  return overridden_;
}

const MethodInfo* MethodInfo::BaseDefinition() const {
  const MethodInfo* method = this;
  while (const MethodInfo* up = method->Overridden()) method = up;
  return method;
}

bool MethodInfo::HasSameSignature(const MethodInfo& other) const noexcept {
  if (Name() != other.Name() || parameters_.size() != other.parameters_.size()) return false;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].ParameterType() != other.parameters_[i].ParameterType()) return false;
  }
  return true;
}

Any MethodInfo::Invoke(ObjectRef target, std::span<const Any> args) const {
  void* self = nullptr;
  if (!IsStatic() && !IsConstructor()) {
    if (!target) throw NullReferenceException("Non-static method requires a target.");
    self = target.Cast(DeclaringType());
    if (self == nullptr) throw ArgumentException("Object does not match target type.", "obj");
  }
  return invoker_(self, args);
}

// ---- properties and events ---------------------------------------------------------------

bool PropertyInfo::IsVirtual() const {
  return (getter_ != nullptr && getter_->IsVirtual()) ||
         (setter_ != nullptr && setter_->IsVirtual());
}

const PropertyInfo* PropertyInfo::Overridden() const {
  DeclaringType()->Resolve();
  return overridden_;
}

Any PropertyInfo::GetValue(ObjectRef target) const {
  if (getter_ == nullptr) throw ArgumentException("Property get method not found.");
  return getter_->Invoke(target, std::span<const Any>());
}

void PropertyInfo::SetValue(ObjectRef target, const Any& value) const {
  if (setter_ == nullptr) throw ArgumentException("Property set method not found.");
  setter_->Invoke(target, std::span<const Any>(&value, 1));
}

Any EventInfo::AddEventHandler(ObjectRef target, const Any& handler) const {
  return add_->Invoke(target, std::span<const Any>(&handler, 1));
}

bool EventInfo::RemoveEventHandler(ObjectRef target, const Any& handler) const {
  return remove_->Invoke(target, std::span<const Any>(&handler, 1)).Cast<bool>();
}

}  // namespace Base::Reflection
