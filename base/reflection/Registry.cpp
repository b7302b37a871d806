#include "base/reflection/Registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>

#include "base/BaseTypes.h"
#include "base/Errors.h"
#include "base/reflection/RegistryAccess.h"
#include "base/reflection/Type.h"

namespace Base::Reflection {

using detail::TypeDescriptor;

struct Registry::Impl {
  mutable std::shared_mutex mutex;
  std::deque<std::unique_ptr<Module>> moduleStore;
  std::vector<const Module*> modules;
  std::unordered_map<std::string, Module*> moduleByName;
  std::deque<std::unique_ptr<Type>> typeStore;
  std::unordered_map<std::type_index, Type*> byCpp;
  std::unordered_map<std::string, Type*> byName;
  std::unordered_map<const void*, Type*> definitionByTemplate;
  std::map<std::pair<const Type*, std::vector<const Type*>>, Type*> constructed;
  std::vector<Type*> composites;  // arrays and constructed types, in creation order
  std::unordered_map<std::string, const Type*> known;  // the runtime module's types
  std::atomic<std::uint64_t> generation{1};
  std::recursive_mutex resolveMutex;
  std::vector<std::shared_ptr<const void>> retired;  // facts replaced after a registration

  Type* NewType(Registry& registry, std::string name) {
    typeStore.push_back(std::unique_ptr<Type>(new Type(registry, std::move(name))));
    return typeStore.back().get();
  }
  const Type* Known(const std::string& name) const {
    auto it = known.find(name);
    return it == known.end() ? nullptr : it->second;
  }
};

namespace {

std::string Demangle(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status != 0 || name == nullptr) return type.name();
  std::string result(name);
  std::free(name);
  return result;
}

// "Ns::Outer<int>::Inner<A, B>" → position of the last "::" outside template brackets.
std::size_t LastScopeSeparator(const std::string& name) {
  int depth = 0;
  std::size_t last = std::string::npos;
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    char c = name[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && name[i + 1] == ':') last = i;
  }
  return last;
}

std::string JoinFullNames(const std::vector<const Type*>& types) {
  std::string text;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i > 0) text += ',';
    text += types[i]->FullName();
  }
  return text;
}

}  // namespace

Registry& Registry::Global() {
  static Registry& instance = []() -> Registry& {
    static Registry registry;
    RegisterBaseTypes(registry);
    return registry;
  }();
  return instance;
}

Registry::Registry() : impl_(std::make_unique<Impl>()) {}
Registry::~Registry() = default;

ModuleBuilder Registry::AddModule(ModuleInfo info) {
  if (info.fullName.empty()) throw ArgumentException("A module needs a full name.", "info");
  std::unique_lock lock(impl_->mutex);
  if (auto it = impl_->moduleByName.find(info.fullName); it != impl_->moduleByName.end()) {
    return ModuleBuilder(*this, *it->second);
  }
  if (info.name.empty()) info.name = info.fullName.substr(0, info.fullName.find(','));
  std::string key = info.fullName;
  impl_->moduleStore.push_back(
      std::unique_ptr<Module>(new Module(std::move(info), impl_->modules.size())));
  Module* module = impl_->moduleStore.back().get();
  impl_->modules.push_back(module);
  impl_->moduleByName.emplace(std::move(key), module);
  impl_->generation.fetch_add(1);
  return ModuleBuilder(*this, *module);
}

const Module* Registry::FindModule(std::string_view fullName) const {
  std::shared_lock lock(impl_->mutex);
  auto it = impl_->moduleByName.find(std::string(fullName));
  return it == impl_->moduleByName.end() ? nullptr : it->second;
}

const std::vector<const Module*>& Registry::Modules() const noexcept { return impl_->modules; }

const Type* Registry::FindType(std::string_view fullName) const {
  std::shared_lock lock(impl_->mutex);
  auto it = impl_->byName.find(std::string(fullName));
  return it == impl_->byName.end() ? nullptr : it->second;
}

const Type* Registry::FindType(std::type_index cppType) const {
  std::shared_lock lock(impl_->mutex);
  auto it = impl_->byCpp.find(cppType);
  return it == impl_->byCpp.end() ? nullptr : it->second;
}

std::uint64_t Registry::Generation() const noexcept { return impl_->generation.load(); }

const Type* Registry::TypeOf(const std::type_info& cppType) {
  if (const Type* found = FindType(std::type_index(cppType))) return found;
  TypeDescriptor plain{&cppType, TypeDescriptor::Kind::Plain};
  plain.isClass = true;
  return Resolve(&plain);
}

const Type* Registry::Resolve(const TypeDescriptor* d) {
  const std::type_index key(*d->cpp);
  if (const Type* found = FindType(key)) return found;

  // Everything a composite handle is made of is resolved first, without the lock held.
  const Type* target = nullptr;
  using Kind = TypeDescriptor::Kind;
  switch (d->kind) {
    case Kind::Alias:
      target = Resolve(d->first());
      break;
    case Kind::Array:
      target = MakeArrayType(Resolve(d->first()));
      break;
    case Kind::Dictionary:
      if (const Type* def = impl_->Known("System.Collections.Generic.Dictionary`2")) {
        const Type* arguments[] = {Resolve(d->first()), Resolve(d->second())};
        target = MakeGenericType(def, arguments);
      }
      break;
    case Kind::Nullable:
      if (const Type* def = impl_->Known("System.Nullable`1")) {
        const Type* arguments[] = {Resolve(d->first())};
        target = MakeGenericType(def, arguments);
      }
      break;
    case Kind::Delegate:
      target = impl_->Known("System.Delegate");
      break;
    case Kind::Template: {
      const Type* def = nullptr;
      {
        std::shared_lock lock(impl_->mutex);
        auto it = impl_->definitionByTemplate.find(d->templateKey);
        if (it != impl_->definitionByTemplate.end()) def = it->second;
      }
      if (def != nullptr && def->GenericArguments().size() == d->argumentCount) {
        std::vector<const Type*> arguments;
        for (std::size_t i = 0; i < d->argumentCount; ++i) {
          arguments.push_back(Resolve(d->arguments[i]()));
        }
        target = MakeGenericType(def, arguments);
      }
      break;
    }
    case Kind::Plain:
      break;
  }

  std::unique_lock lock(impl_->mutex);
  if (auto it = impl_->byCpp.find(key); it != impl_->byCpp.end()) return it->second;
  if (target != nullptr) {
    Type* mutableTarget = const_cast<Type*>(target);
    if (mutableTarget->cpp_ == nullptr && !mutableTarget->IsGenericTypeDefinition()) {
      mutableTarget->cpp_ = d->cpp;
    }
    impl_->byCpp.emplace(key, mutableTarget);
    return target;
  }

  // An on-demand handle for a C++ type nobody registered.
  std::string full = Demangle(*d->cpp);
  std::size_t separator = LastScopeSeparator(full);
  Type* type =
      impl_->NewType(*this, separator == std::string::npos ? full : full.substr(separator + 2));
  type->fullName_ = full;
  if (separator != std::string::npos) type->namespace_ = full.substr(0, separator);
  type->cpp_ = d->cpp;
  type->onDemand_ = true;
  if (d->isEnum) {
    type->category_ = Type::Category::Enum;
    type->base_ = impl_->Known("System.Enum");
  } else if (d->isClass || d->kind == Kind::Template) {
    type->category_ = Type::Category::Class;
    type->abstract_ = d->isAbstract;
    type->base_ = impl_->Known("System.Object");
  } else {
    type->category_ = Type::Category::Struct;
    type->base_ = impl_->Known("System.ValueType");
  }
  impl_->byCpp.emplace(key, type);
  return type;
}

const Type* Registry::MakeArrayType(const Type* element) {
  if (element == nullptr) throw ArgumentNullException("element");
  if (const Type* made = element->arrayType_.load()) return made;
  std::unique_lock lock(impl_->mutex);
  if (const Type* made = element->arrayType_.load()) return made;
  Type* type = impl_->NewType(*this, element->Name() + "[]");
  type->fullName_ = element->FullName() + "[]";
  type->namespace_ = element->Namespace();
  type->module_ = element->Module();
  type->category_ = Type::Category::Array;
  type->element_ = element;
  type->base_ = impl_->Known("System.Array");
  type->computedName_ = true;
  impl_->composites.push_back(type);
  element->arrayType_.store(type);
  return type;
}

const Type* Registry::MakeGenericType(const Type* definition,
                                      std::span<const Type* const> arguments) {
  if (definition == nullptr) throw ArgumentNullException("definition");
  if (!definition->IsGenericTypeDefinition()) {
    throw ArgumentException("'" + definition->FullName() + "' is not a generic type definition.",
                            "definition");
  }
  if (arguments.size() != definition->GenericArguments().size()) {
    throw ArgumentException("'" + definition->FullName() + "' takes " +
                                std::to_string(definition->GenericArguments().size()) +
                                " generic arguments.",
                            "arguments");
  }
  for (const Type* argument : arguments) {
    if (argument == nullptr) throw ArgumentNullException("arguments");
  }
  std::vector<const Type*> list(arguments.begin(), arguments.end());
  if (std::equal(list.begin(), list.end(), definition->GenericArguments().begin())) {
    return definition;
  }
  {
    std::shared_lock lock(impl_->mutex);
    auto it = impl_->constructed.find({definition, list});
    if (it != impl_->constructed.end()) return it->second;
  }

  // Base and interfaces over the arguments (made without the lock: they may construct more).
  auto substitute = [&](auto& self, const Type* type) -> const Type* {
    if (type == nullptr) return nullptr;
    if (type->IsGenericParameter() && type->DeclaringType() == definition) {
      return list[static_cast<std::size_t>(type->GenericParameterPosition())];
    }
    if (type->IsArray()) return MakeArrayType(self(self, type->ElementType()));
    if (type->IsConstructedGenericType()) {
      std::vector<const Type*> inner;
      for (const Type* a : type->GenericArguments()) inner.push_back(self(self, a));
      return MakeGenericType(type->GenericTypeDefinition(), inner);
    }
    return type;
  };
  const Type* base = substitute(substitute, definition->base_);
  std::vector<Type::InterfaceEdge> interfaces;
  for (const Type::InterfaceEdge& edge : definition->declaredInterfaces_) {
    interfaces.push_back({substitute(substitute, edge.type), nullptr});
  }

  std::unique_lock lock(impl_->mutex);
  auto it = impl_->constructed.find({definition, list});
  if (it != impl_->constructed.end()) return it->second;
  Type* type = impl_->NewType(*this, definition->Name());
  type->fullName_ = definition->FullName() + "[" + JoinFullNames(list) + "]";
  type->namespace_ = definition->Namespace();
  type->module_ = definition->Module();
  type->category_ = definition->category_;
  type->abstract_ = definition->abstract_;
  type->staticClass_ = definition->staticClass_;
  type->access_ = definition->access_;
  type->declaringType_ = definition->DeclaringType();
  type->attributes_ = definition->attributes_;
  type->usage_ = definition->usage_;
  type->genericArguments_ = list;
  type->genericDefinition_ = definition;
  type->base_ = base;
  type->declaredInterfaces_ = std::move(interfaces);
  type->computedName_ = true;
  impl_->composites.push_back(type);
  impl_->constructed.emplace(std::make_pair(definition, std::move(list)), type);
  return type;
}

// ---- registration ------------------------------------------------------------------------

namespace detail {

void RegistryAccess::Touch(Registry& registry) { registry.impl_->generation.fetch_add(1); }

std::recursive_mutex& RegistryAccess::ResolveMutex(const Registry& registry) {
  return registry.impl_->resolveMutex;
}

void RegistryAccess::Retire(const Registry& registry, std::shared_ptr<const void> facts) {
  registry.impl_->retired.push_back(std::move(facts));
}

Registry& RegistryAccess::RegistryOf(const MemberInfo& member) {
  if (member.Kind() == MemberKind::NestedType) return *static_cast<const Type&>(member).registry_;
  return *member.declaringType_->registry_;
}

const Type* RegistryAccess::Root(const Registry& registry) {
  return registry.impl_->Known("System.Object");
}

const Type* RegistryAccess::Known(const Registry& registry, const char* fullName) {
  return registry.impl_->Known(fullName);
}

void RegistryAccess::RefreshNames(Registry& registry) {
  std::unique_lock lock(registry.impl_->mutex);
  for (Type* type : registry.impl_->composites) {
    if (!type->computedName_) continue;
    if (type->IsArray()) {
      type->name_ = type->element_->Name() + "[]";
      type->fullName_ = type->element_->FullName() + "[]";
      type->namespace_ = type->element_->Namespace();
      type->module_ = type->element_->Module();
    } else if (type->genericDefinition_ != nullptr) {
      type->name_ = type->genericDefinition_->Name();
      type->fullName_ =
          type->genericDefinition_->FullName() + "[" + JoinFullNames(type->genericArguments_) + "]";
      type->namespace_ = type->genericDefinition_->Namespace();
      type->module_ = type->genericDefinition_->Module();
    }
  }
}

Type& RegistryAccess::Declare(Registry& registry, Module& module, DeclKind kind,
                              const TypeDescriptor* cpp, std::string fullName,
                              std::vector<std::string> parameters, const void* templateKey,
                              const Type* underlying) {
  Registry::Impl& impl = *registry.impl_;
  using Kind = TypeDescriptor::Kind;
  Type* type = nullptr;
  if (cpp != nullptr) {
    if (cpp->kind != Kind::Plain && cpp->kind != Kind::Template) {
      throw InvalidOperationException("Register the type itself, not '" + Demangle(*cpp->cpp) +
                                      "' (a pointer, container or alias of it).");
    }
    Type* existing = const_cast<Type*>(registry.Resolve(cpp));
    if (existing->declared_ || (!existing->onDemand_ && !existing->IsConstructedGenericType())) {
      throw InvalidOperationException("Type '" + existing->FullName() + "' is already registered.");
    }
    type = existing;
  } else {
    std::unique_lock lock(impl.mutex);
    type = impl.NewType(registry, {});
  }
  if (fullName.empty() && !type->IsConstructedGenericType()) {
    throw InvalidOperationException("A full name is needed to register '" +
                                    (cpp ? Demangle(*cpp->cpp) : std::string("a type")) + "'.");
  }

  std::unique_lock lock(impl.mutex);
  type->declared_ = true;
  type->onDemand_ = false;
  type->module_ = &module;
  if (cpp != nullptr) type->cpp_ = cpp->cpp;
  if (!fullName.empty()) {
    type->computedName_ = false;
    type->fullName_ = fullName;
    std::size_t nested = fullName.rfind('+');
    std::size_t dot = fullName.rfind('.', nested == std::string::npos ? std::string::npos : nested);
    std::size_t simple = nested != std::string::npos ? nested : dot;
    type->name_ = simple == std::string::npos ? fullName : fullName.substr(simple + 1);
    type->namespace_ = dot == std::string::npos ? std::string() : fullName.substr(0, dot);
  }
  if (!type->IsConstructedGenericType()) {
    type->abstract_ = false;
    type->base_ = nullptr;
    switch (kind) {
      case DeclKind::Class:
      case DeclKind::StaticClass:
        type->category_ = Type::Category::Class;
        type->staticClass_ = kind == DeclKind::StaticClass;
        type->base_ = impl.Known("System.Object");
        break;
      case DeclKind::Struct:
        type->category_ = Type::Category::Struct;
        type->base_ = impl.Known("System.ValueType");
        break;
      case DeclKind::Interface:
        type->category_ = Type::Category::Interface;
        break;
      case DeclKind::Enum:
        type->category_ = Type::Category::Enum;
        type->base_ = impl.Known("System.Enum");
        type->underlying_ = underlying;
        break;
    }
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    Type* parameter = impl.NewType(registry, parameters[i]);
    parameter->fullName_ = parameters[i];
    parameter->category_ = Type::Category::GenericParameter;
    parameter->genericPosition_ = static_cast<int>(i);
    parameter->declaringType_ = type;
    parameter->module_ = &module;
    parameter->declared_ = true;
    type->genericArguments_.push_back(parameter);
  }
  if (templateKey != nullptr) impl.definitionByTemplate[templateKey] = type;
  if (!type->IsConstructedGenericType()) {
    module.types_.push_back(type);
    impl.byName.emplace(type->fullName_, type);
    if (module.FullName() == "Base") impl.known.emplace(type->fullName_, type);
  }
  impl.generation.fetch_add(1);
  lock.unlock();
  RefreshNames(registry);
  return *type;
}

}  // namespace detail

const Type* detail::ResolveGlobal(const TypeDescriptor* descriptor) {
  return Registry::Global().Resolve(descriptor);
}

namespace {
const Type* KnownGlobal(const char* fullName) {
  return detail::RegistryAccess::Known(Registry::Global(), fullName);
}
}  // namespace

const Type* ObjectType() {
  static const Type* const type = KnownGlobal("System.Object");
  return type;
}
const Type* StringType() {
  static const Type* const type = KnownGlobal("System.String");
  return type;
}
const Type* DecimalType() {
  static const Type* const type = KnownGlobal("System.Decimal");
  return type;
}
const Type* VoidType() {
  static const Type* const type = KnownGlobal("System.Void");
  return type;
}
const Type* ValueTypeType() {
  static const Type* const type = KnownGlobal("System.ValueType");
  return type;
}
const Type* EnumBaseType() {
  static const Type* const type = KnownGlobal("System.Enum");
  return type;
}
const Type* ArrayBaseType() {
  static const Type* const type = KnownGlobal("System.Array");
  return type;
}
const Type* DelegateType() {
  static const Type* const type = KnownGlobal("System.Delegate");
  return type;
}
const Type* AttributeBaseType() {
  static const Type* const type = KnownGlobal("System.Attribute");
  return type;
}
const Type* NullableDefinition() {
  static const Type* const type = KnownGlobal("System.Nullable`1");
  return type;
}
const Type* DictionaryDefinition() {
  static const Type* const type = KnownGlobal("System.Collections.Generic.Dictionary`2");
  return type;
}
const Type* DictionaryInterfaceDefinition() {
  static const Type* const type = KnownGlobal("System.Collections.Generic.IDictionary`2");
  return type;
}

}  // namespace Base::Reflection
