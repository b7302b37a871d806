#include "base/reflection/Builder.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/reflection/RegistryAccess.h"

namespace Base::Reflection {

namespace detail {

namespace {

std::vector<ParameterInfo> MakeParameters(const std::vector<const Type*>& types,
                                          std::vector<std::string> names,
                                          const std::string& member) {
  if (!names.empty() && names.size() != types.size()) {
    throw InvalidOperationException("'" + member + "' has " + std::to_string(types.size()) +
                                    " parameters but " + std::to_string(names.size()) +
                                    " parameter names.");
  }
  std::vector<ParameterInfo> parameters;
  for (std::size_t i = 0; i < types.size(); ++i) {
    parameters.emplace_back(names.empty() ? "arg" + std::to_string(i) : std::move(names[i]),
                            types[i], static_cast<int>(i));
  }
  return parameters;
}

}  // namespace

void CheckArgumentCount(std::span<const Any> args, std::size_t expected) {
  if (args.size() != expected) throw ArgumentException("Parameter count mismatch.");
}

bool TypeBuilderBase::HoldsShared() const noexcept { return type_->IsClass(); }

void TypeBuilderBase::DoBase(const Type* base, UpcastFn upcast) {
  if (base == nullptr) throw ArgumentNullException("base");
  if (type_->IsInterface() || type_->IsEnum()) {
    throw InvalidOperationException("'" + type_->FullName() + "' cannot have a base class.");
  }
  if (base->IsInterface()) {
    throw InvalidOperationException("'" + base->FullName() +
                                    "' is an interface; declare it with .Interface.");
  }
  type_->base_ = base;
  type_->baseUpcast_ = upcast;
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoInterface(const Type* interfaceType, UpcastFn upcast) {
  if (interfaceType == nullptr) throw ArgumentNullException("interfaceType");
  if (!interfaceType->IsInterface()) {
    throw InvalidOperationException("'" + interfaceType->FullName() +
                                    "' is not a registered interface.");
  }
  for (const Type::InterfaceEdge& edge : type_->declaredInterfaces_) {
    if (edge.type == interfaceType) return;
  }
  type_->declaredInterfaces_.push_back({interfaceType, upcast});
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoNestedIn(const Type* outer) {
  if (outer == nullptr) throw ArgumentNullException("outer");
  if (type_->declaringType_ != nullptr) {
    throw InvalidOperationException("'" + type_->FullName() + "' is already nested.");
  }
  Type* owner = const_cast<Type*>(outer);
  type_->declaringType_ = owner;
  type_->namespace_ = owner->namespace_;
  owner->members_.push_back(type_);
  owner->byKind_[static_cast<int>(MemberKind::NestedType)].push_back(type_);
  RegistryAccess::Touch(*registry_);
  RegistryAccess::RefreshNames(*registry_);
}

void TypeBuilderBase::DoAbstract() {
  if (current_ == nullptr) {
    type_->abstract_ = true;
  } else if (current_->Kind() == MemberKind::Method) {
    auto* method = static_cast<MethodInfo*>(current_);
    method->abstract_ = method->virtual_ = true;
  } else if (current_->Kind() == MemberKind::Property) {
    auto* property = static_cast<PropertyInfo*>(current_);
    for (MethodInfo* accessor : {property->getter_, property->setter_}) {
      if (accessor != nullptr) accessor->abstract_ = accessor->virtual_ = true;
    }
  } else {
    throw InvalidOperationException("Only types, methods and properties can be abstract.");
  }
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoStaticClass() {
  type_->staticClass_ = true;
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoFlags() {
  if (!type_->flags_) {
    type_->flags_ = true;
    type_->attributes_.push_back(std::make_shared<const FlagsAttribute>());
  }
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoAttribute(AttributePtr attribute) {
  if (attribute == nullptr) throw ArgumentNullException("attribute");
  MemberInfo* target = current_ != nullptr ? current_ : type_;
  target->attributes_.push_back(std::move(attribute));
}

void TypeBuilderBase::DoAccess(Access access) {
  MemberInfo* target = current_ != nullptr ? current_ : type_;
  target->access_ = access;
  if (target->Kind() == MemberKind::Property) {
    auto* property = static_cast<PropertyInfo*>(target);
    if (property->getter_ != nullptr) property->getter_->access_ = access;
    if (property->setter_ != nullptr) property->setter_->access_ = access;
  } else if (target->Kind() == MemberKind::Event) {
    auto* event = static_cast<EventInfo*>(target);
    event->add_->access_ = access;
    event->remove_->access_ = access;
  }
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoVirtual() {
  if (current_ != nullptr && current_->Kind() == MemberKind::Method) {
    static_cast<MethodInfo*>(current_)->virtual_ = true;
  } else if (current_ != nullptr && current_->Kind() == MemberKind::Property) {
    auto* property = static_cast<PropertyInfo*>(current_);
    if (property->getter_ != nullptr) property->getter_->virtual_ = true;
    if (property->setter_ != nullptr) property->setter_->virtual_ = true;
  } else {
    throw InvalidOperationException("Only methods and properties can be virtual.");
  }
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoUsage(AttributeUsage usage) {
  type_->usage_ = usage;
  RegistryAccess::Touch(*registry_);
}

namespace {
void AddMember(Registry& registry, Type& type, std::unique_ptr<MemberInfo> member) {
  MemberInfo* raw = member.get();
  RegistryAccess::OwnedMembers(type).push_back(std::move(member));
  RegistryAccess::AddMember(type, raw);
  RegistryAccess::Touch(registry);
}
}  // namespace

void TypeBuilderBase::DoField(std::string name, bool isStatic, const Type* type,
                              const ::Base::detail::ValueOps& ops, bool initOnly,
                              std::function<void*(void*)> address) {
  auto field = std::unique_ptr<FieldInfo>(new FieldInfo(std::move(name), type, &ops));
  field->static_ = isStatic;
  field->declaringType_ = type_;
  field->initOnly_ = initOnly;
  field->address_ = std::move(address);
  current_ = field.get();
  AddMember(*registry_, *type_, std::move(field));
}

void TypeBuilderBase::DoProperty(std::string name, bool isStatic, const Type* type,
                                 const ::Base::detail::ValueOps& ops, Invoker getter,
                                 Invoker setter) {
  auto property = std::unique_ptr<PropertyInfo>(new PropertyInfo(name, type, &ops));
  property->static_ = isStatic;
  property->declaringType_ = type_;
  PropertyInfo* raw = property.get();
  AddMember(*registry_, *type_, std::move(property));
  auto accessor = [&](std::string accessorName, const Type* returnType,
                      std::vector<ParameterInfo> parameters, Invoker invoker) {
    auto method =
        std::unique_ptr<MethodInfo>(new MethodInfo(MemberKind::Method, std::move(accessorName)));
    method->static_ = isStatic;
    method->declaringType_ = type_;
    method->returnType_ = returnType;
    method->parameters_ = std::move(parameters);
    method->specialName_ = true;
    method->invoker_ = std::move(invoker);
    method->virtual_ = method->abstract_ = type_->IsInterface();
    MethodInfo* m = method.get();
    AddMember(*registry_, *type_, std::move(method));
    return m;
  };
  if (getter) raw->getter_ = accessor("get_" + name, type, {}, std::move(getter));
  if (setter) {
    raw->setter_ = accessor("set_" + name, registry_->TypeOf<void>(),
                            {ParameterInfo("value", type, 0)}, std::move(setter));
  }
  current_ = raw;
}

void TypeBuilderBase::DoMethod(std::string name, bool isStatic, const Type* returnType,
                               std::vector<const Type*> parameterTypes,
                               std::vector<std::string> parameterNames, Invoker invoker) {
  auto method = std::unique_ptr<MethodInfo>(new MethodInfo(MemberKind::Method, name));
  method->static_ = isStatic;
  method->declaringType_ = type_;
  method->returnType_ = returnType;
  method->parameters_ = MakeParameters(parameterTypes, std::move(parameterNames), name);
  method->invoker_ = std::move(invoker);
  method->virtual_ = method->abstract_ = type_->IsInterface() && !isStatic;
  current_ = method.get();
  AddMember(*registry_, *type_, std::move(method));
}

void TypeBuilderBase::DoConstructor(std::vector<const Type*> parameterTypes,
                                    std::vector<std::string> parameterNames, Invoker invoker) {
  auto constructor = std::unique_ptr<ConstructorInfo>(new ConstructorInfo());
  constructor->declaringType_ = type_;
  constructor->returnType_ = type_;
  constructor->parameters_ = MakeParameters(parameterTypes, std::move(parameterNames), ".ctor");
  constructor->invoker_ = std::move(invoker);
  current_ = constructor.get();
  AddMember(*registry_, *type_, std::move(constructor));
}

void TypeBuilderBase::DoEvent(std::string name, const Type* handlerType,
                              const Type* subscriptionType, Invoker add, Invoker remove) {
  auto event = std::unique_ptr<EventInfo>(new EventInfo(name, handlerType));
  event->declaringType_ = type_;
  EventInfo* raw = event.get();
  AddMember(*registry_, *type_, std::move(event));
  auto accessor = [&](std::string accessorName, const Type* returnType, Invoker invoker) {
    auto method =
        std::unique_ptr<MethodInfo>(new MethodInfo(MemberKind::Method, std::move(accessorName)));
    method->declaringType_ = type_;
    method->returnType_ = returnType;
    method->parameters_ = {ParameterInfo("value", handlerType, 0)};
    method->specialName_ = true;
    method->invoker_ = std::move(invoker);
    MethodInfo* m = method.get();
    AddMember(*registry_, *type_, std::move(method));
    return m;
  };
  raw->add_ = accessor("add_" + name, subscriptionType, std::move(add));
  raw->remove_ = accessor("remove_" + name, registry_->TypeOf<bool>(), std::move(remove));
  current_ = raw;
}

void TypeBuilderBase::DoInterfaceMethod(const Type* interfaceType, std::string interfaceMethod,
                                        std::string implementation) {
  type_->explicitImplementations_.push_back(
      {interfaceType, std::move(interfaceMethod), std::move(implementation)});
  RegistryAccess::Touch(*registry_);
}

void TypeBuilderBase::DoEnumValue(std::string name, std::int64_t value) {
  type_->enumValues_.push_back({std::move(name), value});
  RegistryAccess::Touch(*registry_);
}

}  // namespace detail

Type& ModuleBuilder::Declare(detail::DeclKind kind, const detail::TypeDescriptor* cpp,
                             std::string fullName, std::vector<std::string> parameters,
                             const void* templateKey, const Type* underlying) {
  return detail::RegistryAccess::Declare(*registry_, *module_, kind, cpp, std::move(fullName),
                                         std::move(parameters), templateKey, underlying);
}

TypeBuilder<void> ModuleBuilder::Class(std::string fullName) {
  return TypeBuilder<void>(
      *registry_, Declare(detail::DeclKind::Class, nullptr, std::move(fullName), {}, nullptr));
}
TypeBuilder<void> ModuleBuilder::Struct(std::string fullName) {
  return TypeBuilder<void>(
      *registry_, Declare(detail::DeclKind::Struct, nullptr, std::move(fullName), {}, nullptr));
}
TypeBuilder<void> ModuleBuilder::Interface(std::string fullName) {
  return TypeBuilder<void>(
      *registry_, Declare(detail::DeclKind::Interface, nullptr, std::move(fullName), {}, nullptr));
}
TypeBuilder<void> ModuleBuilder::StaticClass(std::string fullName) {
  return TypeBuilder<void>(*registry_, Declare(detail::DeclKind::StaticClass, nullptr,
                                               std::move(fullName), {}, nullptr));
}
TypeBuilder<void> ModuleBuilder::GenericClass(std::string fullName,
                                              std::vector<std::string> parameters) {
  return MakeGeneric(detail::DeclKind::Class, std::move(fullName), std::move(parameters), nullptr);
}
TypeBuilder<void> ModuleBuilder::GenericStruct(std::string fullName,
                                               std::vector<std::string> parameters) {
  return MakeGeneric(detail::DeclKind::Struct, std::move(fullName), std::move(parameters), nullptr);
}
TypeBuilder<void> ModuleBuilder::GenericInterface(std::string fullName,
                                                  std::vector<std::string> parameters) {
  return MakeGeneric(detail::DeclKind::Interface, std::move(fullName), std::move(parameters),
                     nullptr);
}

}  // namespace Base::Reflection
