#pragma once
// Run-time type queries over the type registry (TypeRegistry): the app's modules, concrete types
// assignable to a base, types and members marked with an attribute, hierarchy walks, source-code
// names, member walks over a type and its base classes, and the field walk ForEachField.
//
// Queries that return several results return a lazy sequence: nothing is read until iteration,
// every iteration starts afresh and reads the registry again, results come the moment they are
// found. Results are in registry order: modules in registration order, a module's types in
// declaration order. Only the app-module list is cached. Attribute kinds are C++ attribute
// classes (deriving from Base::Reflection::Attribute); an attribute matches A when it is an A or
// derives from A. Queries may run on any thread once the registry is filled.
//
// App modules: a module passes unless it is an editor-only plug-in (not generated and located
// under "Assets/Plugins/Editor") or its full name begins with one of AppModuleExcludedPrefixes,
// which follow the names our registry gives the modules that are not the app's own: the engine
// ("Platform"), the runtime ("Base", "std", "GNU", "System", "libstdc++"), developer tools
// ("Tools"), third-party parsers ("nlohmann") and the unit-test framework ("GoogleTest"). Test
// modules registered by tests are app modules unless named under "GoogleTest".

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Errors.h"
#include "base/Generator.h"
#include "base/Sequence.h"
#include "base/reflection/Member.h"
#include "base/reflection/Module.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Type.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/utilities/Pair.h"

namespace Quarn {

struct TypeUtil {
  using Type = Base::Reflection::Type;
  using Module = Base::Reflection::Module;
  using MemberInfo = Base::Reflection::MemberInfo;
  using FieldInfo = Base::Reflection::FieldInfo;
  using PropertyInfo = Base::Reflection::PropertyInfo;
  using MethodInfo = Base::Reflection::MethodInfo;
  using MemberFilter = Base::Reflection::MemberFilter;
  using ModuleList = std::vector<const Module*>;
  using TypePredicate = Base::Func<bool, const Type*>;
  using ModulePredicate = Base::Func<bool, const Module*>;
  template <class A>
  using AttributePredicate = Base::Func<bool, const A&>;
  // (member, attribute) and (type, attribute) results.
  template <class M, class A>
  using Marked = Pair<const M*, const A*>;

  static constexpr std::array<std::string_view, 9> AppModuleExcludedPrefixes = {
      "Platform", "Base", "std", "GNU", "System", "libstdc++", "Tools", "nlohmann", "GoogleTest"};

  // The default filter of the base-class walks: own members only, instance, public, non-public.
  static constexpr MemberFilter DeclaredInstanceMembers =
      MemberFilter::DeclaredOnly | MemberFilter::Instance | MemberFilter::Public |
      MemberFilter::NonPublic;

  // ---- modules ----------------------------------------------------------------------------------
  static bool IsAppAssembly(const Module* module);
  // Every registered module that passes the app-module filter; a new list on every call.
  static ModuleList GetAllAssemblies();
  // Every registered module the filter accepts; a new list on every call.
  static ModuleList ListAssemblies(const ModulePredicate& filter);
  // The app-module list, made on the first call and again only after a module is registered;
  // a returned list lives as long as the process. Every query below walks it when no modules
  // are given.
  static const ModuleList& ListAssemblies();

  // ---- type enumeration -------------------------------------------------------------------------
  // The types that are neither abstract nor generic definitions and that `predicate` (called only
  // for those) accepts.
  static Base::Sequence<const Type*> GetAllRealTypes(TypePredicate predicate,
                                                     std::optional<ModuleList> assemblies = {});
  // The types that are neither abstract nor generic definitions and that a variable of T can hold.
  template <class T>
  static Base::Sequence<const Type*> GetAllRealTypes(std::optional<ModuleList> assemblies = {});
  // The first type of the app modules, abstract ones and generic definitions included, that the
  // predicate accepts; null when none.
  static const Type* FindType(const TypePredicate& predicate);

  // Types whose first attribute of kind A (read with inheritance) exists and passes the predicate
  // (none accepts every attribute); abstract types, interfaces, generic definitions and nested
  // types included. A failure while reading or judging one type's attribute writes its full
  // stack trace to standard output and skips that type.
  template <class A>
  static Base::Sequence<const Type*> GetTypesWithAttribute(AttributePredicate<A> predicate = {});
  template <class A>
  static Base::Sequence<Marked<Type, A>> GetTypesWithAttributeStore(
      AttributePredicate<A> predicate = {});
  // The same over one module.
  template <class A>
  static Base::Sequence<Marked<Type, A>> GetTypesWithAttribute(
      const Module* executingAssembly, AttributePredicate<A> predicate = {});

  // ---- hierarchy walks --------------------------------------------------------------------------
  // From the type (or its base class) upwards, the first type the predicate accepts; the root
  // object type is never offered. Null when none.
  static const Type* FindBaseType(const Type* type, const TypePredicate& predicate,
                                  bool includingCurrent = true);
  // The type (when included) and its base classes, nearest first, never the root object type. A
  // class whose base is the root yields itself whatever `includingCurrent` says.
  static Base::Sequence<const Type*> GetAllBaseTypes(const Type* type,
                                                     bool includingCurrent = true);
  // Every interface of the type, then its base classes up to and including the root object type;
  // never the type itself.
  static Base::Sequence<const Type*> GetBaseTypesAndInterfaces(const Type* type);
  // The argument at `argumentIndex` of the first type from `type` upwards (base classes only)
  // that is `genericType` constructed; null when none. An index beyond the arguments is a
  // Base::IndexOutOfRangeException.
  static const Type* GetGenericArgumentType(const Type* type, const Type* genericType,
                                            int argumentIndex = 0);

  // ---- type facts and names ---------------------------------------------------------------------
  // The declared type of the instance field `name` (public or not, inherited included), else of
  // such a property; null when neither exists.
  static const Type* GetFieldOrPropertyType(const Type* type, std::string_view name);
  // As source code writes it: "Pair<Alpha,Box<Beta>>", an open definition "Box<T>".
  static std::string SourceName(const Type* type);
  // The simple name up to its arity mark: "Pair".
  static std::string SourceMainName(const Type* type);
  // The primitives, text and decimal.
  static bool IsPrimitiveType(const Type* type);
  // False for engine objects, else not IsPrimitiveType.
  static bool IsNotPrimitiveAndNotEngineObject(const Type* type);
  // Whether one of the type's interfaces (not the type itself) is IDictionary`2, constructed or
  // open; `interfaceType` is set to the first such interface (null when none).
  static bool IsDictionaryType(const Type* type, const Type*& interfaceType);
  // A new instance through the public parameterless constructor, as a T (a class as
  // std::shared_ptr<C>); T's empty value when there is no such constructor, it fails, or the
  // instance is not a T.
  template <class T>
  static T New(const Type* type);

  // ---- members of a type and its base classes -------------------------------------------------
  // The type, then its base classes nearest first (never the root object type), each
  // contributing its members under `flags`; the walk stops at `stopAncestor` (which contributes
  // nothing, nor does anything above it).
  static Base::Sequence<const FieldInfo*> GetFieldsIncludingBaseClasses(
      const Type* type, const Type* stopAncestor = nullptr,
      MemberFilter bindingFlags = DeclaredInstanceMembers);
  static Base::Sequence<const PropertyInfo*> GetPropertiesIncludingBaseClasses(
      const Type* type, const Type* stopAncestor = nullptr,
      MemberFilter bindingFlags = DeclaredInstanceMembers);
  // Every kind of member, constructors, events and nested types included.
  static Base::Sequence<const MemberInfo*> GetMembersIncludingBaseClasses(
      const Type* type, const Type* stopAncestor = nullptr,
      MemberFilter bindingFlags = DeclaredInstanceMembers);
  // Methods only: accessors stay, constructors do not.
  static Base::Sequence<const MethodInfo*> GetMethodsIncludingBaseClasses(
      const Type* type, const Type* stopAncestor = nullptr,
      MemberFilter bindingFlags = DeclaredInstanceMembers);

  // ---- members marked with an attribute ---------------------------------------------------------
  // The members of the type under `flags` with their attribute of kind A (the single one, read
  // with inheritance: two matching attributes are a Base::AmbiguousMatchException); then, with
  // `includingInterfaces` and a type that is not an interface, GetMembersMarkedInInterfaces.
  template <class A>
  static Base::Sequence<Marked<MemberInfo, A>> GetMembersWithAttribute(
      const Type* type, MemberFilter flags = MemberFilter::Instance | MemberFilter::Public,
      bool includingInterfaces = false);
  // The same for every type of the modules, none left out.
  template <class A>
  static Base::Sequence<Marked<MemberInfo, A>> GetMembersWithAttribute(
      MemberFilter flags = MemberFilter::Instance | MemberFilter::Static | MemberFilter::Public |
                           MemberFilter::NonPublic,
      bool includingInterfaces = false, std::optional<ModuleList> assemblies = {});
  // The base-class walk keeping the members that carry an attribute of kind A.
  template <class A>
  static Base::Sequence<Marked<MemberInfo, A>> GetMembersWithAttributeIncludingBaseClasses(
      const Type* type, const Type* stopAncestor = nullptr,
      MemberFilter bindingFlags = DeclaredInstanceMembers, bool includingInterfaces = false);
  template <class A>
  static Base::Sequence<Marked<MemberInfo, A>> GetMembersWithAttributeIncludingBaseClasses(
      MemberFilter flags = MemberFilter::DeclaredOnly | MemberFilter::Instance |
                           MemberFilter::Static | MemberFilter::Public | MemberFilter::NonPublic,
      bool includingInterfaces = false, std::optional<ModuleList> assemblies = {});
  // For each interface of the type, the type's implementations of the getters of the interface's
  // properties marked with A, each with the interface property's (first) attribute. An
  // interface map that cannot be made is logged and its interface skipped; getters the type
  // registered no implementation for are left out.
  template <class A>
  static Base::Sequence<Marked<MethodInfo, A>> GetMembersMarkedInInterfaces(const Type* type);
  template <class A>
  static Base::Sequence<Marked<MethodInfo, A>> GetMethodsWithAttribute(
      const Type* type, MemberFilter bindingFlags = MemberFilter::Instance | MemberFilter::Public);
  template <class A>
  static Base::Sequence<Marked<FieldInfo, A>> GetFieldsWithAttribute(const Type* type);
  template <class A>
  static Base::Sequence<Marked<PropertyInfo, A>> GetPropertiesWithAttribute(const Type* type);

  // The attribute of kind A of the first member named `fieldName` (any kind, letter case
  // ignored, public or not, inherited included); null when there is no such member or it has
  // none.
  template <class A>
  static const A* MemberAttribute(const Type* type, std::string_view fieldName);
  // Over the type's interfaces, then its base classes up to the root (the type itself is not
  // examined), the first attribute of kind A; null on reaching `stopAncestor` or when none has
  // one.
  template <class A>
  static const A* GetAttributeIncludingBaseClasses(const Type* type,
                                                   const Type* stopAncestor = nullptr);

  // ---- field walk -------------------------------------------------------------------------------
  using FieldCallback =
      Base::Action<Base::Reflection::ObjectRef, const FieldInfo*, const Base::Any&>;
  // Calls back (o, field, value) for the values held in the instance fields of `o` (its run-time
  // type's own and its base classes', most derived first, up to `stopType`) whose type
  // `checkType` accepts: each present element of an array field (judged by its element type),
  // each present value of a map field (judged by its value type), and the present value of any
  // other field (judged by its declared type). The walk does not descend into the values.
  static void ForEachField(Base::Reflection::ObjectRef o, const TypePredicate& checkType,
                           const FieldCallback& callback, const Type* stopType = nullptr);

  // Fields are equal when they have the same declaring type and name; usable as both the hash
  // and the equality of an unordered container.
  struct FieldInfoComparer {
    bool operator()(const FieldInfo* a, const FieldInfo* b) const;
    std::size_t operator()(const FieldInfo* field) const;
  };

 private:
  static ModuleList Resolve(const std::optional<ModuleList>& assemblies) {
    return assemblies ? *assemblies : ListAssemblies();
  }
  // One line on the process's standard output.
  static void WriteStandardOutput(const std::string& text);
  template <class M, class A>
  static Base::Sequence<Marked<M, A>> MarkedIn(Base::Reflection::MemberRange<M> members);
  // The members `members()` lists that carry an attribute of kind A, then (with
  // `includingInterfaces`) those marked in the type's interfaces; nothing for a null type.
  template <class A, class Members>
  static Base::Generator<Marked<MemberInfo, A>> MembersWithAttribute(const Type* type,
                                                                     Members members,
                                                                     bool includingInterfaces);
  // The type's first attribute of kind A (read with inheritance) when the predicate (none
  // accepts all) passes it, else null. A failure while reading or judging it writes its full
  // stack trace to standard output and gives null.
  template <class A>
  static const A* AcceptedAttribute(const Type* type, const AttributePredicate<A>& predicate);
};

// ---- implementation -------------------------------------------------------------------------

template <class T>
Base::Sequence<const TypeUtil::Type*> TypeUtil::GetAllRealTypes(
    std::optional<ModuleList> assemblies) {
  return Base::Sequence<const Type*>([assemblies]() -> Base::Generator<const Type*> {
    const Type* base = Base::Reflection::TypeOf<T>();
    for (const Module* module : Resolve(assemblies)) {
      for (const Type* type : module->Types()) {
        if (!type->IsAbstract() && !type->IsGenericTypeDefinition() &&
            base->IsAssignableFrom(type)) {
          co_yield type;
        }
      }
    }
  });
}

template <class A>
Base::Sequence<const TypeUtil::Type*> TypeUtil::GetTypesWithAttribute(
    AttributePredicate<A> predicate) {
  return Base::Sequence<const Type*>([predicate]() -> Base::Generator<const Type*> {
    for (const Module* module : ListAssemblies()) {
      for (const Type* type : module->Types()) {
        if (AcceptedAttribute<A>(type, predicate) != nullptr) co_yield type;
      }
    }
  });
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::Type, A>> TypeUtil::GetTypesWithAttributeStore(
    AttributePredicate<A> predicate) {
  return Base::Sequence<Marked<Type, A>>([predicate]() -> Base::Generator<Marked<Type, A>> {
    for (const Module* module : ListAssemblies()) {
      // Listing a module's types cannot fail in our registry, so no module is ever skipped here.
      for (const Type* type : module->Types()) {
        if (const A* attribute = AcceptedAttribute<A>(type, predicate)) {
          co_yield Marked<Type, A>(type, attribute);
        }
      }
    }
  });
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::Type, A>> TypeUtil::GetTypesWithAttribute(
    const Module* executingAssembly, AttributePredicate<A> predicate) {
  return Base::Sequence<Marked<Type, A>>(
      [executingAssembly, predicate]() -> Base::Generator<Marked<Type, A>> {
        if (executingAssembly == nullptr) co_return;
        for (const Type* type : executingAssembly->Types()) {
          if (const A* attribute = AcceptedAttribute<A>(type, predicate)) {
            co_yield Marked<Type, A>(type, attribute);
          }
        }
      });
}

template <class A>
const A* TypeUtil::AcceptedAttribute(const Type* type, const AttributePredicate<A>& predicate) {
  try {
    const A* attribute = type->template GetAttribute<A>(true);
    return attribute != nullptr && (!predicate || predicate(*attribute)) ? attribute : nullptr;
  } catch (const std::exception& error) {
    WriteStandardOutput(LogUtil::ToFullStackTrace(error, 50));
    return nullptr;
  }
}

template <class T>
T TypeUtil::New(const Type* type) {
  if (type == nullptr) return T{};
  try {
    return type->CreateInstance().template Cast<T>();
  } catch (...) {
    return T{};
  }
}

template <class M, class A>
Base::Sequence<TypeUtil::Marked<M, A>> TypeUtil::MarkedIn(
    Base::Reflection::MemberRange<M> members) {
  return Base::Sequence<Marked<M, A>>([members]() -> Base::Generator<Marked<M, A>> {
    for (const M* member : members) {
      if (const A* attribute = member->template GetSingleAttribute<A>(true)) {
        co_yield Marked<M, A>(member, attribute);
      }
    }
  });
}

template <class A, class Members>
Base::Generator<TypeUtil::Marked<TypeUtil::MemberInfo, A>> TypeUtil::MembersWithAttribute(
    const Type* type, Members members, bool includingInterfaces) {
  if (type == nullptr) co_return;
  for (const MemberInfo* member : members()) {
    if (const A* attribute = member->template GetSingleAttribute<A>(true)) {
      co_yield Marked<MemberInfo, A>(member, attribute);
    }
  }
  if (includingInterfaces && !type->IsInterface()) {
    for (const Marked<MethodInfo, A>& marked : GetMembersMarkedInInterfaces<A>(type)) {
      co_yield Marked<MemberInfo, A>(marked.A, marked.B);
    }
  }
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::MemberInfo, A>> TypeUtil::GetMembersWithAttribute(
    const Type* type, MemberFilter flags, bool includingInterfaces) {
  return Base::Sequence<Marked<MemberInfo, A>>([type, flags, includingInterfaces] {
    return MembersWithAttribute<A>(
        type, [type, flags] { return type->GetMembers(flags); }, includingInterfaces);
  });
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::MemberInfo, A>> TypeUtil::GetMembersWithAttribute(
    MemberFilter flags, bool includingInterfaces, std::optional<ModuleList> assemblies) {
  return Base::Sequence<Marked<MemberInfo, A>>(
      [flags, includingInterfaces, assemblies]() -> Base::Generator<Marked<MemberInfo, A>> {
        for (const Module* module : Resolve(assemblies)) {
          for (const Type* type : module->Types()) {
            for (const Marked<MemberInfo, A>& marked :
                 GetMembersWithAttribute<A>(type, flags, includingInterfaces)) {
              co_yield marked;
            }
          }
        }
      });
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::MemberInfo, A>>
TypeUtil::GetMembersWithAttributeIncludingBaseClasses(const Type* type, const Type* stopAncestor,
                                                      MemberFilter bindingFlags,
                                                      bool includingInterfaces) {
  return Base::Sequence<Marked<MemberInfo, A>>(
      [type, stopAncestor, bindingFlags, includingInterfaces] {
        return MembersWithAttribute<A>(
            type,
            [type, stopAncestor, bindingFlags] {
              return GetMembersIncludingBaseClasses(type, stopAncestor, bindingFlags);
            },
            includingInterfaces);
      });
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::MemberInfo, A>>
TypeUtil::GetMembersWithAttributeIncludingBaseClasses(MemberFilter flags, bool includingInterfaces,
                                                      std::optional<ModuleList> assemblies) {
  return Base::Sequence<Marked<MemberInfo, A>>(
      [flags, includingInterfaces, assemblies]() -> Base::Generator<Marked<MemberInfo, A>> {
        for (const Module* module : Resolve(assemblies)) {
          for (const Type* type : module->Types()) {
            for (const Marked<MemberInfo, A>& marked :
                 GetMembersWithAttributeIncludingBaseClasses<A>(type, nullptr, flags,
                                                                includingInterfaces)) {
              co_yield marked;
            }
          }
        }
      });
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::MethodInfo, A>> TypeUtil::GetMembersMarkedInInterfaces(
    const Type* type) {
  return Base::Sequence<Marked<MethodInfo, A>>([type]() -> Base::Generator<Marked<MethodInfo, A>> {
    if (type == nullptr) co_return;
    for (const Type* interfaceType : type->Interfaces()) {
      std::vector<Marked<MethodInfo, A>> getters;
      for (const PropertyInfo* property :
           interfaceType->GetProperties(MemberFilter::Instance | MemberFilter::Public)) {
        const MethodInfo* getter = property->GetMethod();
        if (getter == nullptr) continue;
        if (const A* attribute = property->template GetAttribute<A>(true)) {
          getters.emplace_back(getter, attribute);
        }
      }
      const Base::Reflection::InterfaceMapping* map = nullptr;
      try {
        map = &type->GetInterfaceMap(interfaceType);
      } catch (const std::exception& error) {
        LogUtil::LogError(LogUtil::ToFullErrorMessage(error, 50));
        continue;
      }
      for (std::size_t i = 0; i < map->interfaceMethods.size(); ++i) {
        for (const Marked<MethodInfo, A>& getter : getters) {
          if (getter.A == map->interfaceMethods[i] && map->targetMethods[i] != nullptr) {
            co_yield Marked<MethodInfo, A>(map->targetMethods[i], getter.B);
          }
        }
      }
    }
  });
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::MethodInfo, A>> TypeUtil::GetMethodsWithAttribute(
    const Type* type, MemberFilter bindingFlags) {
  if (type == nullptr) return {};
  return MarkedIn<MethodInfo, A>(type->GetMethods(bindingFlags));
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::FieldInfo, A>> TypeUtil::GetFieldsWithAttribute(
    const Type* type) {
  if (type == nullptr) return {};
  return MarkedIn<FieldInfo, A>(type->GetFields(MemberFilter::Instance | MemberFilter::Public));
}

template <class A>
Base::Sequence<TypeUtil::Marked<TypeUtil::PropertyInfo, A>> TypeUtil::GetPropertiesWithAttribute(
    const Type* type) {
  if (type == nullptr) return {};
  return MarkedIn<PropertyInfo, A>(
      type->GetProperties(MemberFilter::Instance | MemberFilter::Public));
}

template <class A>
const A* TypeUtil::MemberAttribute(const Type* type, std::string_view fieldName) {
  if (type == nullptr) return nullptr;
  const std::vector<const MemberInfo*> members =
      type->GetMember(fieldName, MemberFilter::Instance | MemberFilter::Public |
                                     MemberFilter::NonPublic | MemberFilter::IgnoreCase);
  if (members.empty()) return nullptr;
  return members.front()->template GetSingleAttribute<A>(true);
}

template <class A>
const A* TypeUtil::GetAttributeIncludingBaseClasses(const Type* type, const Type* stopAncestor) {
  for (const Type* walked : GetBaseTypesAndInterfaces(type)) {
    if (walked == stopAncestor) return nullptr;
    if (const A* attribute = walked->template GetSingleAttribute<A>(true)) return attribute;
  }
  return nullptr;
}

}  // namespace Quarn
