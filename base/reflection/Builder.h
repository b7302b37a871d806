#pragma once
// The fluent registration of a module's types, used by its Register<Module>Types function (the
// only files that include this header):
//
//   void RegisterQuarnTypes(Registry& registry) {
//     ModuleBuilder m = registry.AddModule({.fullName = "Quarn"});
//     m.AttributeClass<StartServiceAttribute>("Quarn.StartServiceAttribute", {.inherited = false});
//     m.Interface<IService>("Quarn.IService").Method("Start", &IService::Start);
//     m.Class<ServiceContainer>("Quarn.Service.ServiceContainer")
//         .Base<Container>().Interface<IService>()
//         .Attr<StartServiceAttribute>(10)
//         .DefaultConstructor()
//         .Field("count", &ServiceContainer::count).Private()
//         .Property("Name", &ServiceContainer::Name, &ServiceContainer::SetName)
//         .Method("Start", &ServiceContainer::Start);
//   }
//
// Modifiers (.Attr, .Private/.Protected/.Internal/.Public, .Virtual, .Abstract) apply to the
// element declared last: the type until its first member, then that member. A class without
// .Base derives from the root object type, a struct from ValueType, an enum from Enum. Declare
// a base (and a generic definition) before the types that use it; overrides of virtual methods
// are found by name and parameter types. Registering a C++ type twice is an
// InvalidOperationException.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Event.h"
#include "base/reflection/Attribute.h"
#include "base/reflection/Member.h"
#include "base/reflection/Module.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"

namespace Base::Reflection {

template <class T>
class TypeBuilder;

namespace detail {

enum class DeclKind : std::uint8_t { Class, Struct, Interface, StaticClass, Enum };

// The non-template part of the builders.
class TypeBuilderBase {
 public:
  const Type* Handle() const noexcept { return type_; }

 protected:
  TypeBuilderBase(Registry& registry, Type& type) : registry_(&registry), type_(&type) {}

  void DoBase(const Type* base, UpcastFn upcast);
  void DoInterface(const Type* interfaceType, UpcastFn upcast);
  void DoNestedIn(const Type* outer);
  void DoAbstract();
  void DoStaticClass();
  void DoFlags();
  void DoAttribute(AttributePtr attribute);
  void DoAccess(Access access);
  void DoVirtual();
  void DoUsage(AttributeUsage usage);
  void DoField(std::string name, bool isStatic, const Type* type, const Base::detail::ValueOps& ops,
               bool initOnly, std::function<void*(void*)> address);
  void DoProperty(std::string name, bool isStatic, const Type* type,
                  const Base::detail::ValueOps& ops, Invoker getter, Invoker setter);
  void DoMethod(std::string name, bool isStatic, const Type* returnType,
                std::vector<const Type*> parameterTypes, std::vector<std::string> parameterNames,
                Invoker invoker);
  void DoConstructor(std::vector<const Type*> parameterTypes,
                     std::vector<std::string> parameterNames, Invoker invoker);
  void DoEvent(std::string name, const Type* handlerType, const Type* subscriptionType, Invoker add,
               Invoker remove);
  void DoInterfaceMethod(const Type* interfaceType, std::string interfaceMethod,
                         std::string implementation);
  void DoEnumValue(std::string name, std::int64_t value);
  bool HoldsShared() const noexcept;  // class instances are made as std::shared_ptr

  Registry* registry_;
  Type* type_;
  MemberInfo* current_ = nullptr;  // the element modifiers apply to; null: the type
};

template <class... A>
struct TypeList {};

// The shape of a callable: return type, parameters, whether it is a member function.
template <class F, class = void>
struct CallableTraits;
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
  using Return = R;
  using Parameters = TypeList<A...>;
  using Class = void;
};
template <class R, class... A>
struct CallableTraits<R (*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...)> {
  using Return = R;
  using Parameters = TypeList<A...>;
  using Class = C;
};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...) noexcept> : CallableTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...) const noexcept> : CallableTraits<R (C::*)(A...)> {};
// Lambdas and other function objects: their call operator, as a free function.
template <class F>
struct CallableTraits<F, std::void_t<decltype(&F::operator())>> {
  using Operator = CallableTraits<decltype(&F::operator())>;
  using Return = typename Operator::Return;
  using Parameters = typename Operator::Parameters;
  using Class = void;
};

template <class List>
struct SplitFirst;
template <class First, class... Rest>
struct SplitFirst<TypeList<First, Rest...>> {
  using Head = First;
  using Tail = TypeList<Rest...>;
};

// An argument converted from an Any for the duration of a call.
template <class P>
class ArgHolder {
  using D = std::remove_cvref_t<P>;
  static constexpr bool kByReference = std::is_lvalue_reference_v<P> && std::is_class_v<D> &&
                                       !Base::detail::kIsSharedPtr<D> &&
                                       !Base::detail::kIsOptional<D>;

 public:
  explicit ArgHolder(const Any& a) {
    if constexpr (std::is_same_v<D, Any>) {
      pointer_ = &a;
    } else if constexpr (kByReference) {
      if (const D* p = a.TryGet<D>()) {
        pointer_ = p;
      } else if constexpr (std::is_copy_constructible_v<D>) {
        value_.emplace(a.ConvertTo<D>());
      } else {
        Base::detail::ThrowInvalidCast(a.Type(), Reflection::TypeOf<D>());
      }
    } else {
      value_.emplace(a.ConvertTo<D>());
    }
  }
  ArgHolder(ArgHolder&&) = default;

  P Get() {
    if constexpr (std::is_same_v<D, Any> || kByReference) {
      if (pointer_ != nullptr) return static_cast<P>(*const_cast<D*>(pointer_));
    }
    if constexpr (std::is_same_v<D, Any>) {
      return static_cast<P>(*const_cast<D*>(pointer_));
    } else if constexpr (std::is_lvalue_reference_v<P>) {
      return *value_;
    } else {
      return std::move(*value_);
    }
  }

 private:
  const D* pointer_ = nullptr;
  std::conditional_t<std::is_same_v<D, Any>, std::optional<int>, std::optional<D>> value_;
};

void CheckArgumentCount(std::span<const Any> args, std::size_t expected);

// Boxes a call's result: void gives an empty Any; a reference to a polymorphic or non-copyable
// class boxes the object without owning it.
template <class R, class F>
Any BoxResult(F&& call) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_void_v<R>) {
    call();
    return Any();
  } else if constexpr (std::is_lvalue_reference_v<R> && std::is_class_v<D> &&
                       (std::is_polymorphic_v<D> || !std::is_copy_constructible_v<D>)) {
    R result = call();
    return Any::Reference(ObjectRef::Of(&result));
  } else {
    return Any::From(call());
  }
}

template <class R, class... A, class F, std::size_t... I>
Any CallBoxed(F& f, std::span<const Any> args, std::index_sequence<I...>) {
  CheckArgumentCount(args, sizeof...(A));
  std::tuple<ArgHolder<A>...> holders{ArgHolder<A>(args[I])...};
  return BoxResult<R>([&]() -> R { return f(std::get<I>(holders).Get()...); });
}

template <class R, class... A, class F>
Any CallBoxed(F& f, std::span<const Any> args, TypeList<A...>) {
  return CallBoxed<R, A...>(f, args, std::index_sequence_for<A...>{});
}

template <class... A>
std::vector<const Type*> ParameterTypes(Registry& registry, TypeList<A...>) {
  return {registry.TypeOf<A>()...};
}

}  // namespace detail

template <class T>
class TypeBuilder : public detail::TypeBuilderBase {
  static constexpr bool kTyped = !std::is_void_v<T>;

 public:
  TypeBuilder(Registry& registry, Type& type) : TypeBuilderBase(registry, type) {}

  // ---- the type ----
  template <class B>
  requires kTyped TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "T must derive from B");
    DoBase(registry_->TypeOf<B>(),
           [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
    return *this;
  }
  template <class I>
  requires kTyped TypeBuilder& Interface() {
    static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "T must derive from I");
    DoInterface(registry_->TypeOf<I>(),
                [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
    return *this;
  }
  // Without a C++ relation (generic definitions: a base or interface built over parameters).
  TypeBuilder& BaseType(const Type* base) {
    DoBase(base, nullptr);
    return *this;
  }
  TypeBuilder& InterfaceType(const Type* interfaceType) {
    DoInterface(interfaceType, nullptr);
    return *this;
  }
  template <class O>
  TypeBuilder& NestedIn() {
    DoNestedIn(registry_->TypeOf<O>());
    return *this;
  }
  TypeBuilder& NestedIn(const Type* outer) {
    DoNestedIn(outer);
    return *this;
  }

  // An attribute class's usage.
  TypeBuilder& Usage(AttributeUsage usage) {
    DoUsage(usage);
    return *this;
  }

  // ---- modifiers of the element declared last ----
  template <class A, class... Args>
  TypeBuilder& Attr(Args&&... args) {
    static_assert(std::is_base_of_v<Reflection::Attribute, A>, "attributes derive from Attribute");
    DoAttribute(std::make_shared<const A>(std::forward<Args>(args)...));
    return *this;
  }
  TypeBuilder& Attribute(AttributePtr attribute) {
    DoAttribute(std::move(attribute));
    return *this;
  }
  TypeBuilder& Public() {
    DoAccess(Access::Public);
    return *this;
  }
  TypeBuilder& Protected() {
    DoAccess(Access::Protected);
    return *this;
  }
  TypeBuilder& Internal() {
    DoAccess(Access::Internal);
    return *this;
  }
  TypeBuilder& Private() {
    DoAccess(Access::Private);
    return *this;
  }
  // A method or property that derived classes may override.
  TypeBuilder& Virtual() {
    DoVirtual();
    return *this;
  }
  // The type (cannot be instantiated), or the method declared last (virtual, no body).
  TypeBuilder& Abstract() {
    DoAbstract();
    return *this;
  }

  // ---- members ----
  template <class M, class C>
  requires kTyped TypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T> && !std::is_function_v<M>, "a data member of T");
    using V = std::remove_cv_t<M>;
    DoField(
        std::move(name), false, registry_->TypeOf<V>(), ::Base::detail::OpsOf<V>(),
        std::is_const_v<M>, [member](void* target) -> void* {
          return const_cast<void*>(static_cast<const void*>(&(static_cast<T*>(target)->*member)));
        });
    return *this;
  }
  template <class M>
  TypeBuilder& StaticField(std::string name, M* variable) {
    using V = std::remove_cv_t<M>;
    DoField(std::move(name), true, registry_->TypeOf<V>(), ::Base::detail::OpsOf<V>(),
            std::is_const_v<M>, [variable](void*) -> void* {
              return const_cast<void*>(static_cast<const void*>(variable));
            });
    return *this;
  }

  // `getter`: a const member function or a callable taking const T&; `setter`: a member function
  // or a callable taking (T&, value).
  template <class G>
  requires kTyped TypeBuilder& Property(std::string name, G getter) {
    using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
    DoProperty(std::move(name), false, registry_->TypeOf<V>(), ::Base::detail::OpsOf<V>(),
               InstanceGetter(getter), nullptr);
    return *this;
  }
  template <class G, class S>
  requires kTyped TypeBuilder& Property(std::string name, G getter, S setter) {
    using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
    DoProperty(std::move(name), false, registry_->TypeOf<V>(), ::Base::detail::OpsOf<V>(),
               InstanceGetter(getter), InstanceSetter<V>(setter));
    return *this;
  }
  // A property without a getter; `setter` is a member function taking the value.
  template <class S>
  requires kTyped TypeBuilder& WriteOnlyProperty(std::string name, S setter) {
    using Params = typename detail::CallableTraits<S>::Parameters;
    using V = std::remove_cvref_t<typename detail::SplitFirst<Params>::Head>;
    DoProperty(std::move(name), false, registry_->TypeOf<V>(), ::Base::detail::OpsOf<V>(), nullptr,
               InstanceSetter<V>(setter));
    return *this;
  }
  // `getter` takes nothing, `setter` (optional) the value.
  template <class G>
  TypeBuilder& StaticProperty(std::string name, G getter) {
    using V = std::remove_cvref_t<std::invoke_result_t<G>>;
    DoProperty(std::move(name), true, registry_->TypeOf<V>(), ::Base::detail::OpsOf<V>(),
               StaticGetter(getter), nullptr);
    return *this;
  }
  template <class G, class S>
  TypeBuilder& StaticProperty(std::string name, G getter, S setter) {
    using V = std::remove_cvref_t<std::invoke_result_t<G>>;
    DoProperty(std::move(name), true, registry_->TypeOf<V>(), ::Base::detail::OpsOf<V>(),
               StaticGetter(getter), [setter](void*, std::span<const Any> args) -> Any {
                 detail::CheckArgumentCount(args, 1);
                 detail::ArgHolder<const V&> value(args[0]);
                 std::invoke(setter, value.Get());
                 return Any();
               });
    return *this;
  }

  // An instance method: a member function pointer (cast to pick an overload), or a callable whose
  // first parameter is the object (T& or const T&). Parameter names are optional ("arg0", …).
  template <class F>
  requires kTyped TypeBuilder& Method(std::string name, F method,
                                      std::vector<std::string> parameterNames = {}) {
    using Traits = detail::CallableTraits<F>;
    using R = typename Traits::Return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      using C = typename Traits::Class;
      static_assert(std::is_base_of_v<C, T>, "a member function of T or of a base of T");
      using Params = typename Traits::Parameters;
      DoMethod(std::move(name), false, registry_->TypeOf<R>(),
               detail::ParameterTypes(*registry_, Params{}), std::move(parameterNames),
               [method](void* target, std::span<const Any> args) -> Any {
                 C* self = static_cast<T*>(target);
                 auto call = [self, method](auto&&... xs) -> R {
                   return (self->*method)(std::forward<decltype(xs)>(xs)...);
                 };
                 return detail::CallBoxed<R>(call, args, Params{});
               });
    } else {
      using Split = detail::SplitFirst<typename Traits::Parameters>;
      using Self = typename Split::Head;
      using Params = typename Split::Tail;
      static_assert(
          std::is_lvalue_reference_v<Self> && std::is_base_of_v<std::remove_cvref_t<Self>, T>,
          "the first parameter of an instance method callable is T& or const T&");
      DoMethod(std::move(name), false, registry_->TypeOf<R>(),
               detail::ParameterTypes(*registry_, Params{}), std::move(parameterNames),
               [method](void* target, std::span<const Any> args) -> Any {
                 T& self = *static_cast<T*>(target);
                 auto call = [&self, &method](auto&&... xs) -> R {
                   return method(self, std::forward<decltype(xs)>(xs)...);
                 };
                 return detail::CallBoxed<R>(call, args, Params{});
               });
    }
    return *this;
  }
  // A static method: a function pointer or a callable.
  template <class F>
  TypeBuilder& StaticMethod(std::string name, F function,
                            std::vector<std::string> parameterNames = {}) {
    using Traits = detail::CallableTraits<F>;
    using R = typename Traits::Return;
    using Params = typename Traits::Parameters;
    DoMethod(std::move(name), true, registry_->TypeOf<R>(),
             detail::ParameterTypes(*registry_, Params{}), std::move(parameterNames),
             [function](void*, std::span<const Any> args) -> Any {
               auto call = [&function](auto&&... xs) -> R {
                 return function(std::forward<decltype(xs)>(xs)...);
               };
               return detail::CallBoxed<R>(call, args, Params{});
             });
    return *this;
  }

  template <class... Args>
  requires kTyped TypeBuilder& Constructor(std::vector<std::string> parameterNames = {}) {
    static_assert(std::is_constructible_v<T, Args...> && !std::is_abstract_v<T>,
                  "T must be constructible from the arguments");
    const bool shared = HoldsShared();
    DoConstructor(detail::ParameterTypes(*registry_, detail::TypeList<Args...>{}),
                  std::move(parameterNames), [shared](void*, std::span<const Any> args) -> Any {
                    auto make = [shared](auto&&... xs) -> Any {
                      if constexpr (std::is_copy_constructible_v<T>) {
                        if (!shared) return Any::From(T(std::forward<decltype(xs)>(xs)...));
                      } else {
                        (void)shared;  // a type that cannot be copied is always held shared
                      }
                      return Any::From(std::make_shared<T>(std::forward<decltype(xs)>(xs)...));
                    };
                    return detail::CallBoxed<Any>(make, args, detail::TypeList<Args...>{});
                  });
    return *this;
  }
  TypeBuilder& DefaultConstructor() requires kTyped { return Constructor<>(); }

  // `member` is a Base::Event; "add_Name" subscribes a handler (Base::Delegate or std::function
  // of the event's signature), "remove_Name" unsubscribes it.
  template <class C, class... Args>
  requires kTyped TypeBuilder& Event(std::string name, ::Base::Event<Args...> C::*member) {
    static_assert(std::is_base_of_v<C, T>, "an event of T or of a base of T");
    using Handler = typename ::Base::Event<Args...>::Handler;
    DoEvent(
        std::move(name), registry_->TypeOf<Handler>(), registry_->TypeOf<::Base::Subscription>(),
        [member](void* target, std::span<const Any> args) -> Any {
          detail::CheckArgumentCount(args, 1);
          return Any::From(
              (static_cast<T*>(target)->*member).Subscribe(ToHandler<Handler>(args[0])));
        },
        [member](void* target, std::span<const Any> args) -> Any {
          detail::CheckArgumentCount(args, 1);
          return Any::From(
              (static_cast<T*>(target)->*member).Unsubscribe(ToHandler<Handler>(args[0])));
        });
    return *this;
  }

  // The type's method `implementation` implements `interfaceMethod` of I (when the names
  // differ; otherwise implementations are found by name and parameter types).
  template <class I>
  TypeBuilder& InterfaceMethod(std::string interfaceMethod, std::string implementation) {
    DoInterfaceMethod(registry_->TypeOf<I>(), std::move(interfaceMethod),
                      std::move(implementation));
    return *this;
  }

  // ---- enums ----
  template <class E = T>
  requires std::is_enum_v<E> TypeBuilder& Value(E value, std::string name) {
    DoEnumValue(std::move(name),
                static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    return *this;
  }
  TypeBuilder& Flags() requires std::is_enum_v<T> {
    DoFlags();
    return *this;
  }

 private:
  template <class G>
  static detail::Invoker InstanceGetter(G getter) {
    using R = std::invoke_result_t<G, const T&>;
    return [getter](void* target, std::span<const Any> args) -> Any {
      detail::CheckArgumentCount(args, 0);
      const T& self = *static_cast<const T*>(target);
      return detail::BoxResult<R>([&]() -> R { return std::invoke(getter, self); });
    };
  }
  template <class G>
  static detail::Invoker StaticGetter(G getter) {
    using R = std::invoke_result_t<G>;
    return [getter](void*, std::span<const Any> args) -> Any {
      detail::CheckArgumentCount(args, 0);
      return detail::BoxResult<R>([&]() -> R { return std::invoke(getter); });
    };
  }
  template <class V, class S>
  static detail::Invoker InstanceSetter(S setter) {
    return [setter](void* target, std::span<const Any> args) -> Any {
      detail::CheckArgumentCount(args, 1);
      detail::ArgHolder<const V&> value(args[0]);
      std::invoke(setter, *static_cast<T*>(target), value.Get());
      return Any();
    };
  }
  template <class Handler>
  static Handler ToHandler(const Any& handler) {
    using Function = std::remove_cvref_t<decltype(std::declval<const Handler&>().Function())>;
    if (const Function* function = handler.TryGet<Function>()) {
      return Handler(*function);
    }
    return handler.Cast<Handler>();
  }
};

class ModuleBuilder {
 public:
  ModuleBuilder(Registry& registry, Module& module) : registry_(&registry), module_(&module) {}

  Registry& GetRegistry() const noexcept { return *registry_; }
  const Module& GetModule() const noexcept { return *module_; }

  // `fullName` may be left out only for an instantiation of a registered generic definition.
  template <class T>
  TypeBuilder<T> Class(std::string fullName = {}) {
    return Make<T>(detail::DeclKind::Class, std::move(fullName));
  }
  template <class T>
  TypeBuilder<T> Struct(std::string fullName = {}) {
    return Make<T>(detail::DeclKind::Struct, std::move(fullName));
  }
  template <class T>
  TypeBuilder<T> Interface(std::string fullName = {}) {
    return Make<T>(detail::DeclKind::Interface, std::move(fullName));
  }
  // A class of static members only (abstract: never instantiated).
  template <class T>
  TypeBuilder<T> StaticClass(std::string fullName) {
    return Make<T>(detail::DeclKind::StaticClass, std::move(fullName));
  }
  template <class A>
  TypeBuilder<A> AttributeClass(std::string fullName, AttributeUsage usage = {}) {
    static_assert(std::is_base_of_v<Reflection::Attribute, A>, "attributes derive from Attribute");
    TypeBuilder<A> b = Make<A>(detail::DeclKind::Class, std::move(fullName));
    if constexpr (!std::is_same_v<A, Reflection::Attribute>) {
      b.template Base<Reflection::Attribute>();
    }
    b.Usage(usage);
    return b;
  }
  template <class E>
  TypeBuilder<E> Enum(std::string fullName) {
    static_assert(std::is_enum_v<E>, "an enumeration");
    return TypeBuilder<E>(
        *registry_, Declare(detail::DeclKind::Enum, detail::DescribeOf<E>(), std::move(fullName),
                            {}, nullptr, registry_->TypeOf<std::underlying_type_t<E>>()));
  }
  // A generic definition whose instantiations Tmpl<A...> map to it constructed over A...
  // (`parameters` names its parameters; the full name carries the arity mark, "Ns.Pair`2").
  template <template <class...> class Tmpl>
  TypeBuilder<void> GenericClass(std::string fullName, std::vector<std::string> parameters) {
    return MakeGeneric(detail::DeclKind::Class, std::move(fullName), std::move(parameters),
                       &detail::TemplateKey<Tmpl>::id);
  }
  template <template <class...> class Tmpl>
  TypeBuilder<void> GenericStruct(std::string fullName, std::vector<std::string> parameters) {
    return MakeGeneric(detail::DeclKind::Struct, std::move(fullName), std::move(parameters),
                       &detail::TemplateKey<Tmpl>::id);
  }
  template <template <class...> class Tmpl>
  TypeBuilder<void> GenericInterface(std::string fullName, std::vector<std::string> parameters) {
    return MakeGeneric(detail::DeclKind::Interface, std::move(fullName), std::move(parameters),
                       &detail::TemplateKey<Tmpl>::id);
  }
  // Types without a C++ type of their own (a static class of free functions, a generic
  // definition nested in another, a handle such as Decimal).
  TypeBuilder<void> Class(std::string fullName);
  TypeBuilder<void> Struct(std::string fullName);
  TypeBuilder<void> Interface(std::string fullName);
  TypeBuilder<void> StaticClass(std::string fullName);
  TypeBuilder<void> GenericClass(std::string fullName, std::vector<std::string> parameters);
  TypeBuilder<void> GenericStruct(std::string fullName, std::vector<std::string> parameters);
  TypeBuilder<void> GenericInterface(std::string fullName, std::vector<std::string> parameters);

 private:
  template <class T>
  TypeBuilder<T> Make(detail::DeclKind kind, std::string fullName) {
    return TypeBuilder<T>(*registry_,
                          Declare(kind, detail::DescribeOf<T>(), std::move(fullName), {}, nullptr));
  }
  TypeBuilder<void> MakeGeneric(detail::DeclKind kind, std::string fullName,
                                std::vector<std::string> parameters, const void* templateKey) {
    return TypeBuilder<void>(*registry_, Declare(kind, nullptr, std::move(fullName),
                                                 std::move(parameters), templateKey));
  }
  Type& Declare(detail::DeclKind kind, const detail::TypeDescriptor* cpp, std::string fullName,
                std::vector<std::string> parameters, const void* templateKey,
                const Type* underlying = nullptr);

  Registry* registry_;
  Module* module_;
};

}  // namespace Base::Reflection
