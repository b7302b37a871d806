#pragma once
// Type handles. A `const Type*` denotes one registered type (or an on-demand handle for a C++
// type nobody registered); handles compare by address and hash as pointers. A Type is also the
// member that a nested type is of its enclosing type.
//
// The registry is filled at start-up (Register<Module>Types functions) and read-only afterwards;
// every query here may then run on any thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Attribute.h"
#include "base/reflection/Member.h"
#include "base/reflection/TypeOf.h"

namespace Base::Reflection {

class Module;

struct EnumValue {
  std::string name;
  std::int64_t value;  // the underlying value (an unsigned 64-bit value keeps its bits)
};

// For one interface of a type: the interface's own methods and, position by position, the
// type's methods that implement them (null where the type registered none).
struct InterfaceMapping {
  const Type* interfaceType = nullptr;
  const Type* targetType = nullptr;
  std::vector<const MethodInfo*> interfaceMethods;
  std::vector<const MethodInfo*> targetMethods;
};

namespace detail {
using UpcastFn = void* (*)(void*);

// Walks the members of a type under a filter (see MemberFilter); kind -1 is every kind.
class MemberCursor {
 public:
  MemberCursor() = default;
  MemberCursor(const Type* origin, MemberFilter filter, int kind);
  const MemberInfo* Current() const noexcept { return current_; }
  void Next();

 private:
  const Type* origin_ = nullptr;
  const Type* at_ = nullptr;
  std::size_t index_ = 0;
  MemberFilter filter_ = MemberFilter::None;
  int kind_ = -1;
  const MemberInfo* current_ = nullptr;
};
}  // namespace detail

// A lazy view of members: nothing is read until iterated, and each iteration starts afresh.
template <class M>
class MemberRange {
 public:
  class iterator {
   public:
    using value_type = const M*;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(detail::MemberCursor cursor) : cursor_(cursor) {}
    const M* operator*() const { return static_cast<const M*>(cursor_.Current()); }
    iterator& operator++() {
      cursor_.Next();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      cursor_.Next();
      return before;
    }
    friend bool operator==(const iterator& it, std::default_sentinel_t) {
      return it.cursor_.Current() == nullptr;
    }

   private:
    detail::MemberCursor cursor_;
  };

  MemberRange(const Type* type, MemberFilter filter, int kind)
      : type_(type), filter_(filter), kind_(kind) {}
  iterator begin() const { return iterator(detail::MemberCursor(type_, filter_, kind_)); }
  std::default_sentinel_t end() const noexcept { return {}; }
  bool empty() const { return begin() == end(); }
  std::vector<const M*> ToVector() const {
    std::vector<const M*> result;
    for (const M* m : *this) result.push_back(m);
    return result;
  }

 private:
  const Type* type_;
  MemberFilter filter_;
  int kind_;
};

class Type final : public MemberInfo {
 public:
  template <class T>
  static const Type* Of() {
    return TypeOf<T>();
  }
  ~Type() override;

  // ---- names and place ----
  // Name() is the simple name (a generic type's ends in its arity mark, "Pair`2").
  const std::string& FullName() const noexcept { return fullName_; }
  const std::string& Namespace() const noexcept { return namespace_; }
  // Null for on-demand handles; a constructed or array type reports its definition's or
  // element's module (it is not among that module's Types()).
  const Reflection::Module* Module() const noexcept { return module_; }
  // The C++ type it was registered for (null for handles without one, such as Decimal or a
  // generic definition).
  const std::type_info* CppType() const noexcept { return cpp_; }
  // False for on-demand handles of C++ types nobody registered.
  bool IsRegistered() const noexcept { return !onDemand_; }
  bool IsNested() const noexcept { return DeclaringType() != nullptr; }

  // ---- hierarchy ----
  // None for interfaces, generic parameters and the root object type.
  const Type* BaseType() const noexcept { return base_; }
  // Every interface the type implements, each once: for each declared interface in declaration
  // order, that interface followed by its own interfaces (the same rule, depth first); then the
  // interfaces of the base class in its order. An interface lists the interfaces it extends.
  std::span<const Type* const> Interfaces() const;
  bool ImplementsInterface(const Type* interfaceType) const;
  // Whether a variable of this type can hold a value of `other`: the same type, a class derived
  // from it, a type implementing it (this being an interface), the root object type for
  // everything, arrays of reference types by their elements, Nullable`1[T] for T.
  bool IsAssignableFrom(const Type* other) const;
  // A class strictly derived from `other`.
  bool IsSubclassOf(const Type* other) const;

  // ---- kind facts ----
  bool IsClass() const noexcept;  // reference types other than interfaces (arrays, String, …)
  bool IsValueType() const noexcept;
  bool IsInterface() const noexcept { return category_ == Category::Interface; }
  // Cannot be instantiated: interfaces, abstract classes, classes of static members only.
  bool IsAbstract() const noexcept {
    return abstract_ || staticClass_ || category_ == Category::Interface;
  }
  bool IsStaticClass() const noexcept { return staticClass_; }
  bool IsEnum() const noexcept { return category_ == Category::Enum; }
  bool IsFlagsEnum() const noexcept { return flags_; }
  bool IsArray() const noexcept { return category_ == Category::Array; }
  // Boolean, Char, the 8/16/32/64-bit and native-size integers, Single and Double.
  bool IsPrimitive() const noexcept { return primitive_; }
  // A generic definition or a constructed generic type.
  bool IsGenericType() const noexcept { return !genericArguments_.empty(); }
  bool IsGenericTypeDefinition() const noexcept {
    return !genericArguments_.empty() && genericDefinition_ == nullptr;
  }
  bool IsConstructedGenericType() const noexcept { return genericDefinition_ != nullptr; }
  bool IsGenericParameter() const noexcept { return category_ == Category::GenericParameter; }
  // The element type of an array.
  const Type* ElementType() const noexcept { return element_; }
  // A constructed type's arguments; a definition's parameters.
  std::span<const Type* const> GenericArguments() const noexcept { return genericArguments_; }
  const Type* GenericTypeDefinition() const noexcept { return genericDefinition_; }
  int GenericParameterPosition() const noexcept { return genericPosition_; }
  const Type* MakeArrayType() const;
  // This generic definition constructed over `arguments` (an ArgumentException for a type that
  // is not a generic definition or a wrong argument count).
  const Type* MakeGenericType(std::span<const Type* const> arguments) const;
  const Type* MakeGenericType(std::initializer_list<const Type*> arguments) const {
    return MakeGenericType(std::span<const Type* const>(arguments.begin(), arguments.size()));
  }

  // ---- enums ----
  const Type* EnumUnderlyingType() const noexcept { return underlying_; }
  // In declaration order.
  const std::vector<EnumValue>& EnumValues() const noexcept { return enumValues_; }

  // ---- attribute classes ----
  // The declared usage, else the base attribute class's, else the defaults.
  AttributeUsage GetAttributeUsage() const;
  const MemberInfo* InheritsAttributesFrom() const override { return base_; }

  // ---- members ----
  // Everything the type declares, in declaration order (a property is followed by its accessors,
  // an event by its add and remove methods).
  const std::vector<const MemberInfo*>& DeclaredMembers() const noexcept { return members_; }
  MemberRange<MemberInfo> GetMembers(MemberFilter filter = MemberFilter::Default) const {
    return {this, filter, -1};
  }
  MemberRange<FieldInfo> GetFields(MemberFilter filter = MemberFilter::Default) const {
    return {this, filter, static_cast<int>(MemberKind::Field)};
  }
  MemberRange<PropertyInfo> GetProperties(MemberFilter filter = MemberFilter::Default) const {
    return {this, filter, static_cast<int>(MemberKind::Property)};
  }
  // Accessors included, constructors not.
  MemberRange<MethodInfo> GetMethods(MemberFilter filter = MemberFilter::Default) const {
    return {this, filter, static_cast<int>(MemberKind::Method)};
  }
  MemberRange<ConstructorInfo> GetConstructors(MemberFilter filter = MemberFilter::Instance |
                                                                     MemberFilter::Public) const {
    return {this, filter, static_cast<int>(MemberKind::Constructor)};
  }
  MemberRange<EventInfo> GetEvents(MemberFilter filter = MemberFilter::Default) const {
    return {this, filter, static_cast<int>(MemberKind::Event)};
  }
  MemberRange<Type> GetNestedTypes(MemberFilter filter = MemberFilter::Default) const {
    return {this, filter, static_cast<int>(MemberKind::NestedType)};
  }
  // Lookups by name, in the order of GetMembers (own members first).
  std::vector<const MemberInfo*> GetMember(std::string_view name,
                                           MemberFilter filter = MemberFilter::Default) const;
  const FieldInfo* GetField(std::string_view name,
                            MemberFilter filter = MemberFilter::Default) const;
  const PropertyInfo* GetProperty(std::string_view name,
                                  MemberFilter filter = MemberFilter::Default) const;
  // More than one method of that name is an AmbiguousMatchException.
  const MethodInfo* GetMethod(std::string_view name,
                              MemberFilter filter = MemberFilter::Default) const;
  const MethodInfo* GetMethod(std::string_view name, std::span<const Type* const> parameterTypes,
                              MemberFilter filter = MemberFilter::Default) const;
  const EventInfo* GetEvent(std::string_view name,
                            MemberFilter filter = MemberFilter::Default) const;
  const Type* GetNestedType(std::string_view name,
                            MemberFilter filter = MemberFilter::Default) const;
  const ConstructorInfo* GetConstructor(std::span<const Type* const> parameterTypes,
                                        MemberFilter filter = MemberFilter::Instance |
                                                              MemberFilter::Public) const;
  // The public constructor without parameters, or null (always null for abstract types).
  const ConstructorInfo* DefaultConstructor() const;
  // A new instance through the default constructor; InvalidOperationException without one.
  Any CreateInstance() const;

  // ---- interface maps ----
  // ArgumentException when the type does not implement `interfaceType`.
  const InterfaceMapping& GetInterfaceMap(const Type* interfaceType) const;

  // Whether `member` (of a base class) is overridden by this type or a class between the two.
  bool OverridesMember(const MemberInfo* member) const;

  // The address of the `target` sub-object of an object of this type at `object`: the object
  // for this type and the root, converted along recorded upcasts for a base or an interface,
  // null when unrelated.
  void* Upcast(void* object, const Type* target) const;

 private:
  friend class Registry;
  friend class detail::TypeBuilderBase;
  friend class detail::RegistryAccess;
  friend class detail::MemberCursor;
  friend class MethodInfo;
  friend class PropertyInfo;

  enum class Category : std::uint8_t {
    Class,
    Struct,
    Interface,
    Enum,
    Array,
    GenericParameter,
  };
  struct InterfaceEdge {
    const Type* type;
    detail::UpcastFn upcast;
  };
  struct ExplicitImplementation {
    const Type* interfaceType;
    std::string interfaceMethod;
    std::string implementation;
  };
  struct Resolved;

  Type(Registry& registry, std::string name);
  const Resolved& Resolve() const;
  const std::vector<const MemberInfo*>& List(int kind) const noexcept {
    return kind < 0 ? members_ : byKind_[static_cast<std::size_t>(kind)];
  }

  Registry* registry_;
  std::string fullName_;
  std::string namespace_;
  const Reflection::Module* module_ = nullptr;
  const std::type_info* cpp_ = nullptr;
  Category category_ = Category::Class;
  bool abstract_ = false;
  bool staticClass_ = false;
  bool flags_ = false;
  bool primitive_ = false;
  bool onDemand_ = false;
  bool declared_ = false;      // registered explicitly (a second registration is an error)
  bool computedName_ = false;  // arrays and constructed types: named after their parts
  const Type* base_ = nullptr;
  detail::UpcastFn baseUpcast_ = nullptr;
  std::vector<InterfaceEdge> declaredInterfaces_;
  std::vector<ExplicitImplementation> explicitImplementations_;
  const Type* element_ = nullptr;
  mutable std::atomic<const Type*> arrayType_{nullptr};
  std::vector<const Type*> genericArguments_;
  const Type* genericDefinition_ = nullptr;
  int genericPosition_ = -1;
  const Type* underlying_ = nullptr;
  std::vector<EnumValue> enumValues_;
  std::optional<AttributeUsage> usage_;
  std::vector<std::unique_ptr<MemberInfo>> ownedMembers_;
  std::vector<const MemberInfo*> members_;
  std::vector<const MemberInfo*> byKind_[6];
  mutable std::atomic<std::uint64_t> resolvedGeneration_{0};
  mutable std::atomic<const Resolved*> resolved_{nullptr};
};

}  // namespace Base::Reflection
