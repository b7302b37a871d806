#pragma once
// Members of a registered type: fields, properties, methods, constructors, events (and nested
// types, which are Types). Each has a name, its declaring type, static or instance, an access
// level and attributes; fields and properties read and write values as Base::Any through an
// ObjectRef, methods are invoked with boxed arguments. Handles are stable pointers owned by the
// registry: two handles denote the same member exactly when they are equal.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Attribute.h"
#include "base/reflection/FunctionRef.h"
#include "base/reflection/ObjectRef.h"

namespace Base::Reflection {

class Type;
class MethodInfo;
class PropertyInfo;
class Registry;
namespace detail {
class TypeBuilderBase;
class RegistryAccess;
}  // namespace detail

enum class MemberKind : std::uint8_t { Field, Property, Method, Constructor, Event, NestedType };

// Protected and internal members are inherited (and are non-public); private ones are not.
enum class Access : std::uint8_t { Public, Protected, Internal, Private };

// Which members a query returns. A member passes when (it is static and the set holds Static, or
// it is an instance member and the set holds Instance) and (it is public and the set holds
// Public, or non-public and the set holds NonPublic). Without DeclaredOnly a type's members are
// followed by the passing instance members inherited from its base classes, nearest base first,
// without the private members of bases and the members overridden further down; static members,
// constructors and nested types of bases are never included. Nested types pass on access alone.
// IgnoreCase makes name lookups ignore letter case.
enum class MemberFilter : std::uint32_t {
  None = 0,
  DeclaredOnly = 1,
  Instance = 2,
  Static = 4,
  Public = 8,
  NonPublic = 16,
  IgnoreCase = 32,
  Default = Instance | Static | Public,
};
constexpr MemberFilter operator|(MemberFilter a, MemberFilter b) {
  return static_cast<MemberFilter>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr MemberFilter operator&(MemberFilter a, MemberFilter b) {
  return static_cast<MemberFilter>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool Has(MemberFilter set, MemberFilter flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

class MemberInfo {
 public:
  MemberInfo(const MemberInfo&) = delete;
  MemberInfo& operator=(const MemberInfo&) = delete;
  virtual ~MemberInfo();

  MemberKind Kind() const noexcept { return kind_; }
  // A type's simple name for nested types; "get_X"/"set_X", "add_X"/"remove_X" for accessors,
  // ".ctor" for constructors.
  const std::string& Name() const noexcept { return name_; }
  const Type* DeclaringType() const noexcept { return declaringType_; }
  bool IsStatic() const noexcept { return static_; }
  Access Accessibility() const noexcept { return access_; }
  bool IsPublic() const noexcept { return access_ == Access::Public; }
  bool IsPrivate() const noexcept { return access_ == Access::Private; }
  // Whether it passes the scope and access part of `filter` (see MemberFilter).
  bool Passes(MemberFilter filter) const noexcept;

  // The attributes declared on this element, in declaration order.
  const std::vector<AttributePtr>& Attributes() const noexcept { return attributes_; }
  // The element whose attributes this one inherits: a type's base class, the member that an
  // overriding method or property overrides; null otherwise.
  virtual const MemberInfo* InheritsAttributesFrom() const { return nullptr; }

  // Attributes read with inheritance (`inherit` true): the own ones in declaration order, then
  // the inheritable ones along InheritsAttributesFrom(), nearest first; of an attribute class
  // that allows one per element only the nearest declaration is taken. `visit` returns false
  // to stop.
  void ForEachAttribute(bool inherit, FunctionRef<bool(const Attribute&)> visit) const;
  std::vector<const Attribute*> GetAttributes(bool inherit = true) const;
  // Those whose class is `kind` or derives from it (by registered type).
  std::vector<const Attribute*> GetAttributes(const Type* kind, bool inherit = true) const;
  // The first attribute of `kind`, or null.
  const Attribute* GetAttribute(const Type* kind, bool inherit = true) const;
  // The same, but more than one attribute of `kind` is an AmbiguousMatchException.
  const Attribute* GetSingleAttribute(const Type* kind, bool inherit = true) const;
  bool IsDefined(const Type* kind, bool inherit = true) const {
    return GetAttribute(kind, inherit) != nullptr;
  }
  // The same by C++ class (an attribute matches A when it is an A or derives from it).
  template <class A>
  const A* GetAttribute(bool inherit = true) const;
  template <class A>
  const A* GetSingleAttribute(bool inherit = true) const;
  template <class A>
  std::vector<const A*> GetAttributesOf(bool inherit = true) const;

 protected:
  MemberInfo(MemberKind kind, std::string name);

 private:
  friend class Type;
  friend class Registry;
  friend class detail::TypeBuilderBase;
  friend class detail::RegistryAccess;

  MemberKind kind_;
  bool static_ = false;
  Access access_ = Access::Public;
  std::string name_;
  const Type* declaringType_ = nullptr;
  std::vector<AttributePtr> attributes_;
};

namespace detail {
[[noreturn]] void ThrowAmbiguousAttribute(const MemberInfo& element, const Type* kind);
using Invoker = std::function<Any(void* target, std::span<const Any> args)>;
}  // namespace detail

class ParameterInfo {
 public:
  ParameterInfo(std::string name, const Type* type, int position)
      : name_(std::move(name)), type_(type), position_(position) {}
  const std::string& Name() const noexcept { return name_; }
  const Type* ParameterType() const noexcept { return type_; }
  int Position() const noexcept { return position_; }

 private:
  std::string name_;
  const Type* type_;
  int position_;
};

class FieldInfo final : public MemberInfo {
 public:
  const Type* FieldType() const noexcept { return fieldType_; }
  // The C++ type of the data member and its operations.
  const std::type_info& ValueCppType() const noexcept { return *ops_->cpp; }
  const Base::detail::ValueOps& ValueOps() const noexcept { return *ops_; }
  // A const data member: SetValue refuses.
  bool IsInitOnly() const noexcept { return initOnly_; }

  // `target` is ignored for a static field. An instance field needs a target whose type is the
  // declaring type or derives from it: a null target is a NullReferenceException, an unrelated
  // one an ArgumentException.
  Any GetValue(ObjectRef target = {}) const;
  // A value of another type is an InvalidCastException (primitives widen as the runtime's
  // binder does: Int32 into Int64, Single into Double, …).
  void SetValue(ObjectRef target, const Any& value) const;
  // The field's storage in `target` (its C++ type is ValueCppType()).
  void* Address(ObjectRef target) const;

 private:
  friend class detail::TypeBuilderBase;
  FieldInfo(std::string name, const Type* type, const Base::detail::ValueOps* ops)
      : MemberInfo(MemberKind::Field, std::move(name)), fieldType_(type), ops_(ops) {}

  const Type* fieldType_;
  const Base::detail::ValueOps* ops_;
  // From the declaring type's sub-object (null for static fields) to the member.
  std::function<void*(void* target)> address_;
  bool initOnly_ = false;
};

class MethodInfo : public MemberInfo {
 public:
  const std::vector<ParameterInfo>& Parameters() const noexcept { return parameters_; }
  // Void for methods that return nothing.
  const Type* ReturnType() const noexcept { return returnType_; }
  bool IsVirtual() const;
  bool IsAbstract() const noexcept { return abstract_; }
  bool IsConstructor() const noexcept { return Kind() == MemberKind::Constructor; }
  // Property and event accessors.
  bool IsSpecialName() const noexcept { return specialName_; }
  // The base class method this one overrides (a virtual method of a base with the same name and
  // parameter types), or null.
  const MethodInfo* Overridden() const;
  // The first declaration of the method this one overrides, or this method.
  const MethodInfo* BaseDefinition() const;
  // Same name and parameter types.
  bool HasSameSignature(const MethodInfo& other) const noexcept;

  // `target` is ignored for static methods. A wrong argument count is an ArgumentException,
  // an argument of the wrong type an InvalidCastException; a void method returns an empty Any.
  Any Invoke(ObjectRef target, std::span<const Any> args) const;
  Any Invoke(ObjectRef target, std::initializer_list<Any> args) const {
    return Invoke(target, std::span<const Any>(args.begin(), args.size()));
  }

  const MemberInfo* InheritsAttributesFrom() const override { return Overridden(); }

 protected:
  MethodInfo(MemberKind kind, std::string name) : MemberInfo(kind, std::move(name)) {}

 private:
  friend class Type;
  friend class detail::TypeBuilderBase;
  friend class detail::RegistryAccess;

  std::vector<ParameterInfo> parameters_;
  const Type* returnType_ = nullptr;
  bool virtual_ = false;
  bool abstract_ = false;
  bool specialName_ = false;
  detail::Invoker invoker_;
  // Set when the declaring type resolves its overrides.
  mutable bool resolvedVirtual_ = false;
  mutable const MethodInfo* overridden_ = nullptr;
};

class ConstructorInfo final : public MethodInfo {
 public:
  using MethodInfo::Invoke;
  // A new instance: a class instance held by std::shared_ptr, a struct by value.
  Any Invoke(std::span<const Any> args) const { return MethodInfo::Invoke({}, args); }
  Any Invoke(std::initializer_list<Any> args) const { return MethodInfo::Invoke({}, args); }

 private:
  friend class detail::TypeBuilderBase;
  ConstructorInfo() : MethodInfo(MemberKind::Constructor, ".ctor") {}
};

class PropertyInfo final : public MemberInfo {
 public:
  const Type* PropertyType() const noexcept { return propertyType_; }
  const std::type_info& ValueCppType() const noexcept { return *ops_->cpp; }
  const Base::detail::ValueOps& ValueOps() const noexcept { return *ops_; }
  // "get_Name" and "set_Name"; null for a write-only or read-only property.
  const MethodInfo* GetMethod() const noexcept { return getter_; }
  const MethodInfo* SetMethod() const noexcept { return setter_; }
  bool CanRead() const noexcept { return getter_ != nullptr; }
  bool CanWrite() const noexcept { return setter_ != nullptr; }
  bool IsVirtual() const;
  // The base class property this one overrides, or null.
  const PropertyInfo* Overridden() const;

  // As FieldInfo's; reading a write-only or writing a read-only property is an ArgumentException.
  Any GetValue(ObjectRef target = {}) const;
  void SetValue(ObjectRef target, const Any& value) const;

  const MemberInfo* InheritsAttributesFrom() const override { return Overridden(); }

 private:
  friend class Type;
  friend class detail::TypeBuilderBase;
  PropertyInfo(std::string name, const Type* type, const Base::detail::ValueOps* ops)
      : MemberInfo(MemberKind::Property, std::move(name)), propertyType_(type), ops_(ops) {}

  const Type* propertyType_;
  const Base::detail::ValueOps* ops_;
  MethodInfo* getter_ = nullptr;
  MethodInfo* setter_ = nullptr;
  mutable const PropertyInfo* overridden_ = nullptr;
};

class EventInfo final : public MemberInfo {
 public:
  // The handler type (the Delegate stand-in for Base::Event's handlers).
  const Type* EventHandlerType() const noexcept { return handlerType_; }
  // "add_Name" takes a handler and returns its Base::Subscription; "remove_Name" takes a handler
  // and returns whether it was subscribed.
  const MethodInfo* AddMethod() const noexcept { return add_; }
  const MethodInfo* RemoveMethod() const noexcept { return remove_; }
  Any AddEventHandler(ObjectRef target, const Any& handler) const;
  bool RemoveEventHandler(ObjectRef target, const Any& handler) const;

 private:
  friend class detail::TypeBuilderBase;
  EventInfo(std::string name, const Type* handlerType)
      : MemberInfo(MemberKind::Event, std::move(name)), handlerType_(handlerType) {}

  const Type* handlerType_;
  MethodInfo* add_ = nullptr;
  MethodInfo* remove_ = nullptr;
};

// ---- implementation -------------------------------------------------------------------------

template <class A>
const A* MemberInfo::GetAttribute(bool inherit) const {
  const A* found = nullptr;
  ForEachAttribute(inherit, [&](const Attribute& a) {
    found = dynamic_cast<const A*>(&a);
    return found == nullptr;
  });
  return found;
}

template <class A>
const A* MemberInfo::GetSingleAttribute(bool inherit) const {
  const A* found = nullptr;
  bool ambiguous = false;
  ForEachAttribute(inherit, [&](const Attribute& a) {
    if (const A* match = dynamic_cast<const A*>(&a)) {
      if (found != nullptr) {
        ambiguous = true;
        return false;
      }
      found = match;
    }
    return true;
  });
  if (ambiguous) detail::ThrowAmbiguousAttribute(*this, TypeOf<A>());
  return found;
}

template <class A>
std::vector<const A*> MemberInfo::GetAttributesOf(bool inherit) const {
  std::vector<const A*> result;
  ForEachAttribute(inherit, [&](const Attribute& a) {
    if (const A* match = dynamic_cast<const A*>(&a)) result.push_back(match);
    return true;
  });
  return result;
}

}  // namespace Base::Reflection
