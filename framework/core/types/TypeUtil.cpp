/*
 * Answers run-time type queries by walking modules, their types and their members in registry
 * order. Queries given no modules start from one shared app-module list; the base-class walk feeds
 * the member walks, and the field walk is built on those. Functions returning a sequence only wrap
 * a coroutine that holds copies of the arguments, so their work and their errors come during
 * iteration, not at the call. The only state kept here is the set of module lists, guarded by a
 * mutex.
 */
#include "framework/core/types/TypeUtil.h"

#include <functional>
#include <iostream>
#include <memory>
#include <mutex>

namespace Quarn {

namespace {

using Base::Reflection::MemberFilter;

// The app's own modules never live in the editor-only plug-in folder.
constexpr std::string_view kEditorPluginFolder = "Assets/Plugins/Editor";

}  // namespace

// The endl flushes after each text, so it is not left in the buffer if the process ends abruptly.
void TypeUtil::WriteStandardOutput(const std::string& text) { std::cout << text << std::endl; }

// ---- modules --------------------------------------------------------------------------------

bool TypeUtil::IsAppAssembly(const Module* module) {
  if (module == nullptr) return false;
  // The folder may stand anywhere in the location, so absolute paths match too. Generated modules
  // skip this test and are judged by name alone.
  if (!module->IsGenerated() && module->Location().find(kEditorPluginFolder) != std::string::npos) {
    return false;
  }
  // The comparison is by characters, not by whole name parts, and case counts: "Base" also shuts
  // out a module called "Baseline". Keep this in mind when naming an app module.
  for (std::string_view prefix : AppModuleExcludedPrefixes) {
    if (module->FullName().starts_with(prefix)) return false;
  }
  return true;
}

TypeUtil::ModuleList TypeUtil::GetAllAssemblies() { return ListAssemblies(&IsAppAssembly); }

TypeUtil::ModuleList TypeUtil::ListAssemblies(const ModulePredicate& filter) {
  ModuleList modules;
  for (const Module* module : TypeRegistry::Modules()) {
    if (filter(module)) modules.push_back(module);
  }
  return modules;
}

const TypeUtil::ModuleList& TypeUtil::ListAssemblies() {
  // Made once per set of modules: a module registered later (a plug-in, a test's own types)
  // joins a new list. Earlier lists stay alive, as a caller may still be walking one.
  // Queries may run on several threads at once, and the first of them makes the list.
  static std::mutex mutex;
  // Each list has its own allocation, so references handed out earlier stay valid when this vector
  // grows.
  static std::vector<std::unique_ptr<const ModuleList>> lists;
  static std::size_t madeForCount = 0;
  // Held while the list is made, so two first callers cannot both build one.
  const std::lock_guard lock(mutex);
  const std::size_t count = TypeRegistry::Modules().size();
  // The emptiness test is needed besides the count: with no modules registered, 0 equals the
  // initial 0, and back() would be called on an empty vector.
  if (lists.empty() || count != madeForCount) {
    lists.push_back(std::make_unique<const ModuleList>(GetAllAssemblies()));
    // Set only after the list is stored, so a failure while making it leaves the next call to try
    // again.
    madeForCount = count;
  }
  return *lists.back();
}

// ---- type enumeration -----------------------------------------------------------------------

Base::Sequence<const TypeUtil::Type*> TypeUtil::GetAllRealTypes(
    TypePredicate predicate, std::optional<ModuleList> assemblies) {
  return Base::Sequence<const Type*>([predicate, assemblies]() -> Base::Generator<const Type*> {
    // Resolve returns its own copy of the list, which lives through the suspensions of this loop.
    // It runs again on each iteration of the sequence, so modules registered in between are seen.
    for (const Module* module : Resolve(assemblies)) {
      for (const Type* type : module->Types()) {
        if (!type->IsAbstract() && !type->IsGenericTypeDefinition() && predicate(type)) {
          co_yield type;
        }
      }
    }
  });
}

const TypeUtil::Type* TypeUtil::FindType(const TypePredicate& predicate) {
  // Unlike GetAllRealTypes, nothing is filtered before the predicate, which therefore has to cope
  // with interfaces and open generics.
  for (const Module* module : ListAssemblies()) {
    for (const Type* type : module->Types()) {
      if (predicate(type)) return type;
    }
  }
  return nullptr;
}

// ---- hierarchy walks ------------------------------------------------------------------------

const TypeUtil::Type* TypeUtil::FindBaseType(const Type* type, const TypePredicate& predicate,
                                             bool includingCurrent) {
  if (type == nullptr) return nullptr;
  const Type* root = TypeRegistry::ObjectType();
  // The root is tested before the predicate runs; the null test ends chains that never meet the
  // root.
  for (const Type* at = includingCurrent ? type : type->BaseType(); at != nullptr && at != root;
       at = at->BaseType()) {
    if (predicate(at)) return at;
  }
  return nullptr;
}

Base::Sequence<const TypeUtil::Type*> TypeUtil::GetAllBaseTypes(const Type* type,
                                                                bool includingCurrent) {
  return Base::Sequence<const Type*>([type, includingCurrent]() -> Base::Generator<const Type*> {
    if (type == nullptr) co_return;
    const Type* root = TypeRegistry::ObjectType();
    // For C deriving from B, and B from the root, leaving out the current type gives B for C, but
    // also B for B. The root itself yields nothing, as the loop below stops at once.
    if (type->BaseType() == root) {
      co_yield type;
      co_return;
    }
    for (const Type* at = includingCurrent ? type : type->BaseType(); at != nullptr && at != root;
         at = at->BaseType()) {
      co_yield at;
    }
  });
}

Base::Sequence<const TypeUtil::Type*> TypeUtil::GetBaseTypesAndInterfaces(const Type* type) {
  return Base::Sequence<const Type*>([type]() -> Base::Generator<const Type*> {
    if (type == nullptr) co_return;
    for (const Type* interfaceType : type->Interfaces()) co_yield interfaceType;
    // There is no root test here, unlike the two walks above, so the root object type comes out
    // last.
    for (const Type* at = type->BaseType(); at != nullptr; at = at->BaseType()) co_yield at;
  });
}

// For a class deriving from Box<Alpha>, asked for the definition Box<T> and index 0, the walk
// passes the class, stops at Box<Alpha> and returns Alpha. The index is checked only after a
// match, so a bad index without a match gives null rather than an exception.
const TypeUtil::Type* TypeUtil::GetGenericArgumentType(const Type* type, const Type* genericType,
                                                       int argumentIndex) {
  const Type* found = FindBaseType(
      type,
      [genericType](const Type* t) {
        return t->IsConstructedGenericType() && t->GenericTypeDefinition() == genericType;
      },
      true);
  if (found == nullptr) return nullptr;
  const auto arguments = found->GenericArguments();
  if (argumentIndex < 0 || static_cast<std::size_t>(argumentIndex) >= arguments.size()) {
    throw Base::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return arguments[static_cast<std::size_t>(argumentIndex)];
}

// ---- type facts and names ---------------------------------------------------------------------

const TypeUtil::Type* TypeUtil::GetFieldOrPropertyType(const Type* type, std::string_view name) {
  if (type == nullptr) return nullptr;
  // Without Static, static members are not found; without DeclaredOnly, inherited ones are.
  constexpr MemberFilter filter =
      MemberFilter::Instance | MemberFilter::Public | MemberFilter::NonPublic;
  if (const FieldInfo* field = type->GetField(name, filter)) return field->FieldType();
  if (const PropertyInfo* property = type->GetProperty(name, filter)) {
    return property->PropertyType();
  }
  return nullptr;
}

std::string TypeUtil::SourceName(const Type* type) {
  if (type == nullptr) return {};
  if (!type->IsGenericType()) return type->Name();
  // Arguments are written by recursion, so nested generics are spelled out to any depth.
  std::string text = SourceMainName(type);
  text += '<';
  bool first = true;
  for (const Type* argument : type->GenericArguments()) {
    if (!first) text += ',';
    first = false;
    text += SourceName(argument);
  }
  text += '>';
  return text;
}

std::string TypeUtil::SourceMainName(const Type* type) {
  if (type == nullptr) return {};
  const std::string& name = type->Name();
  if (!type->IsGenericType()) return name;
  // A generic type whose name has no arity mark keeps its whole name, since substr accepts npos as
  // "to the end".
  return name.substr(0, name.find('`'));
}

bool TypeUtil::IsPrimitiveType(const Type* type) {
  return type != nullptr && (type->IsPrimitive() || type == TypeRegistry::StringType() ||
                             type == TypeRegistry::DecimalType());
}

bool TypeUtil::IsNotPrimitiveAndNotEngineObject(const Type* type) {
  if (TypeRegistry::EngineObjectType()->IsAssignableFrom(type)) return false;
  return !IsPrimitiveType(type);
}

bool TypeUtil::IsDictionaryType(const Type* type, const Type*& interfaceType) {
  interfaceType = nullptr;
  if (type == nullptr) return false;
  const Type* map = TypeRegistry::DictionaryInterfaceDefinition();
  for (const Type* candidate : type->Interfaces()) {
    // Only generic interfaces have a definition to compare; an open one serves as its own.
    if (!candidate->IsGenericType()) continue;
    const Type* definition =
        candidate->IsGenericTypeDefinition() ? candidate : candidate->GenericTypeDefinition();
    if (definition == map) {
      interfaceType = candidate;
      return true;
    }
  }
  return false;
}

// ---- members of a type and its base classes -------------------------------------------------

namespace {

// The base-class walk: the type and its bases up to (not including) the stop ancestor, each
// contributing its members of one kind.
template <class M>
Base::Sequence<const M*> WalkMembers(
    const TypeUtil::Type* type, const TypeUtil::Type* stopAncestor, MemberFilter flags,
    Base::Reflection::MemberRange<M> (TypeUtil::Type::*members)(MemberFilter) const) {
  return Base::Sequence<const M*>(
      [type, stopAncestor, flags, members]() -> Base::Generator<const M*> {
        for (const TypeUtil::Type* at : TypeUtil::GetAllBaseTypes(type, true)) {
          // Tested before the members are read, so the stop ancestor adds nothing. A null stop
          // never matches, because the walk yields no null type, and so the walk runs to its end.
          if (at == stopAncestor) co_return;
          // The flags apply afresh at each level. Without DeclaredOnly a class also lists
          // inherited members, which then appear again when the walk reaches the class that
          // declares them.
          for (const M* member : (at->*members)(flags)) co_yield member;
        }
      });
}

}  // namespace

Base::Sequence<const TypeUtil::FieldInfo*> TypeUtil::GetFieldsIncludingBaseClasses(
    const Type* type, const Type* stopAncestor, MemberFilter bindingFlags) {
  return WalkMembers<FieldInfo>(type, stopAncestor, bindingFlags, &Type::GetFields);
}

Base::Sequence<const TypeUtil::PropertyInfo*> TypeUtil::GetPropertiesIncludingBaseClasses(
    const Type* type, const Type* stopAncestor, MemberFilter bindingFlags) {
  return WalkMembers<PropertyInfo>(type, stopAncestor, bindingFlags, &Type::GetProperties);
}

Base::Sequence<const TypeUtil::MemberInfo*> TypeUtil::GetMembersIncludingBaseClasses(
    const Type* type, const Type* stopAncestor, MemberFilter bindingFlags) {
  return WalkMembers<MemberInfo>(type, stopAncestor, bindingFlags, &Type::GetMembers);
}

Base::Sequence<const TypeUtil::MethodInfo*> TypeUtil::GetMethodsIncludingBaseClasses(
    const Type* type, const Type* stopAncestor, MemberFilter bindingFlags) {
  return Base::Sequence<const MethodInfo*>(
      [type, stopAncestor, bindingFlags]() -> Base::Generator<const MethodInfo*> {
        for (const MemberInfo* member :
             GetMembersIncludingBaseClasses(type, stopAncestor, bindingFlags)) {
          if (member->Kind() == Base::Reflection::MemberKind::Method) {
            // The Kind test above is what makes this unchecked downcast valid.
            co_yield static_cast<const MethodInfo*>(member);
          }
        }
      });
}

// ---- field walk -------------------------------------------------------------------------------

void TypeUtil::ForEachField(Base::Reflection::ObjectRef o, const TypePredicate& checkType,
                            const FieldCallback& callback, const Type* stopType) {
  if (!o || o.Type() == nullptr) return;
  for (const FieldInfo* field :
       GetFieldsIncludingBaseClasses(o.Type(), stopType, DeclaredInstanceMembers)) {
    const Type* declared = field->FieldType();
    const Type* mapInterface = nullptr;
    // The declared type picks the branch, not the value's run-time type. Arrays come first, then
    // types implementing the map interface; a field declared as the map interface itself goes to
    // the last branch, since IsDictionaryType looks only at a type's interfaces.
    if (declared->IsArray()) {
      // The type is judged before the value is fetched, so fields that are not wanted are never
      // read.
      if (!checkType(declared->ElementType())) continue;
      const Base::Any value = field->GetValue(o);
      if (!value.HasValue()) continue;
      for (const Base::Any& element : value.Elements()) {
        if (element.HasValue()) callback(o, field, element);
      }
    } else if (IsDictionaryType(declared, mapInterface)) {
      // Argument 1 of the map interface is the value type, argument 0 the key type: a map from
      // text to Alpha is judged by Alpha.
      if (!checkType(mapInterface->GenericArguments()[1])) continue;
      const Base::Any value = field->GetValue(o);
      if (!value.HasValue()) continue;
      for (const Base::Any& element : value.Elements()) {  // the map's values, in its own order
        if (element.HasValue()) callback(o, field, element);
      }
    } else if (checkType(declared)) {
      const Base::Any value = field->GetValue(o);
      // The reference points to a local, so a callback that keeps the value needs its own copy.
      if (value.HasValue()) callback(o, field, value);
    }
  }
}

bool TypeUtil::FieldInfoComparer::operator()(const FieldInfo* a, const FieldInfo* b) const {
  // Identity first, which makes two nulls equal; after it, a single null means unequal.
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return a->DeclaringType() == b->DeclaringType() && a->Name() == b->Name();
}

std::size_t TypeUtil::FieldInfoComparer::operator()(const FieldInfo* field) const {
  if (field == nullptr) return 0;
  // Hashes exactly the two parts that equality compares, so equal fields hash alike even through
  // different handles. Change both operators together.
  return std::hash<std::string>{}(field->Name()) ^ std::hash<const Type*>{}(field->DeclaringType());
}

}  // namespace Quarn
