#pragma once
// Mapping of C++ types to type handles: TypeOf<T>() gives the registered handle of T. A type
// nobody registered gets an on-demand handle (its demangled name, no module, no members) so that
// every value has a type. Built-in mappings:
//   - bool, char, the fixed-size integers, float, double → the runtime's primitives (`long long`
//     is Int64 like `long`);
//   - std::string, std::string_view, const char* → String;
//   - std::vector<T> → the array type of T;
//   - std::shared_ptr<T>, T* and any handle named by HandleOf<H> → T (a class is a reference type
//     whose values are held as std::shared_ptr<T>);
//   - std::map / std::unordered_map<K, V> → Dictionary`2[K,V], which implements IDictionary`2[K,V];
//   - std::optional<T> → Nullable`1[T];
//   - std::function, Base::Delegate and function pointers → Delegate;
//   - an instantiation of a class template registered as a generic definition
//     (ModuleBuilder::GenericClass<Tmpl>) → that definition constructed over the arguments.
// Handles are stable for the life of the process: TypeOf<T>() caches its answer, and registering a
// type that already had an on-demand handle fills in that same handle.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Base {
template <class Signature>
class Delegate;
}

namespace Base::Reflection {

class Type;

// Specialise for a handle type that denotes an object of T, as std::shared_ptr<T> does, so that
// its values and the fields holding it report T's type:
//   template <class T> struct Base::Reflection::HandleOf<Platform::Ref<T>> { using type = T; };
template <class H>
struct HandleOf {};

namespace detail {

// One C++ type per primitive: the integers by size and signedness.
template <std::size_t Size, bool Signed>
struct IntegerOfSize;
template <>
struct IntegerOfSize<1, true> {
  using type = std::int8_t;
};
template <>
struct IntegerOfSize<1, false> {
  using type = std::uint8_t;
};
template <>
struct IntegerOfSize<2, true> {
  using type = std::int16_t;
};
template <>
struct IntegerOfSize<2, false> {
  using type = std::uint16_t;
};
template <>
struct IntegerOfSize<4, true> {
  using type = std::int32_t;
};
template <>
struct IntegerOfSize<4, false> {
  using type = std::uint32_t;
};
template <>
struct IntegerOfSize<8, true> {
  using type = std::int64_t;
};
template <>
struct IntegerOfSize<8, false> {
  using type = std::uint64_t;
};

template <class T>
inline constexpr bool kIsCharacterType = std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                                         std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <class T, bool = std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                          !std::is_same_v<T, char> && !kIsCharacterType<T>>
struct CanonicalOf {
  using type = T;
};
template <class T>
struct CanonicalOf<T, true> {
  using type = typename IntegerOfSize<sizeof(T), std::is_signed_v<T>>::type;
};

// The C++ type that values of T are kept as (`long long` → std::int64_t).
template <class T>
using Canonical = typename CanonicalOf<std::remove_cv_t<T>>::type;

// What TypeOf needs to know about a C++ type to find or make its handle.
struct TypeDescriptor {
  enum class Kind : std::uint8_t {
    Plain,       // a type of its own: registered, or an on-demand handle
    Alias,       // the same handle as `first` (pointers, handles, string views, integer aliases)
    Array,       // array of `first`
    Dictionary,  // Dictionary`2 of `first`, `second`
    Nullable,    // Nullable`1 of `first`
    Template,    // instantiation of the class template `templateKey` over `arguments`
    Delegate,    // a callable
  };
  using Ref = const TypeDescriptor* (*)();

  const std::type_info* cpp;
  Kind kind;
  bool isEnum = false;
  bool isClass = false;
  bool isAbstract = false;
  Ref first = nullptr;
  Ref second = nullptr;
  const void* templateKey = nullptr;
  const Ref* arguments = nullptr;
  std::size_t argumentCount = 0;
};

// A unique address per class template, so that registered generic definitions can be found
// from their instantiations.
template <template <class...> class Tmpl>
struct TemplateKey {
  static constexpr char id = 0;
};

template <class T>
const TypeDescriptor* DescribeOf();

template <class T>
TypeDescriptor PlainDescriptor() {
  return TypeDescriptor{&typeid(T), TypeDescriptor::Kind::Plain, std::is_enum_v<T>,
                        std::is_class_v<T>, std::is_abstract_v<T>};
}

template <class T, class Target>
TypeDescriptor AliasDescriptor() {
  TypeDescriptor d{&typeid(T), TypeDescriptor::Kind::Alias};
  d.first = &DescribeOf<std::remove_cv_t<Target>>;
  return d;
}

template <class T>
struct Describer {
  static TypeDescriptor Make() {
    if constexpr (requires { typename HandleOf<T>::type; }) {
      return AliasDescriptor<T, typename HandleOf<T>::type>();
    } else if constexpr (!std::is_same_v<Canonical<T>, T>) {
      return AliasDescriptor<T, Canonical<T>>();
    } else {
      return PlainDescriptor<T>();
    }
  }
};

template <template <class...> class Tmpl, class... A>
struct Describer<Tmpl<A...>> {
  static TypeDescriptor Make() {
    using T = Tmpl<A...>;
    if constexpr (requires { typename HandleOf<T>::type; }) {
      return AliasDescriptor<T, typename HandleOf<T>::type>();
    } else {
      TypeDescriptor d = PlainDescriptor<T>();
      d.kind = TypeDescriptor::Kind::Template;
      d.templateKey = &TemplateKey<Tmpl>::id;
      if constexpr (sizeof...(A) > 0) {  // a variadic template may be used with no arguments
        static constexpr TypeDescriptor::Ref kArguments[] = {&DescribeOf<A>...};
        d.arguments = kArguments;
      }
      d.argumentCount = sizeof...(A);
      return d;
    }
  }
};

template <>
struct Describer<std::string> {
  static TypeDescriptor Make() { return PlainDescriptor<std::string>(); }
};
template <>
struct Describer<std::string_view> {
  static TypeDescriptor Make() { return AliasDescriptor<std::string_view, std::string>(); }
};
template <>
struct Describer<const char*> {
  static TypeDescriptor Make() { return AliasDescriptor<const char*, std::string>(); }
};
template <>
struct Describer<char*> {
  static TypeDescriptor Make() { return AliasDescriptor<char*, std::string>(); }
};

template <class T>
struct Describer<T*> {
  static TypeDescriptor Make() {
    if constexpr (std::is_function_v<T>) {
      return TypeDescriptor{&typeid(T*), TypeDescriptor::Kind::Delegate};
    } else {
      return AliasDescriptor<T*, T>();
    }
  }
};
template <class T>
struct Describer<std::shared_ptr<T>> {
  static TypeDescriptor Make() { return AliasDescriptor<std::shared_ptr<T>, T>(); }
};
template <class T, class A>
struct Describer<std::vector<T, A>> {
  static TypeDescriptor Make() {
    TypeDescriptor d{&typeid(std::vector<T, A>), TypeDescriptor::Kind::Array};
    d.first = &DescribeOf<T>;
    return d;
  }
};
template <class K, class V>
TypeDescriptor DictionaryDescriptor(const std::type_info& cpp) {
  TypeDescriptor d{&cpp, TypeDescriptor::Kind::Dictionary};
  d.first = &DescribeOf<K>;
  d.second = &DescribeOf<V>;
  return d;
}
template <class K, class V, class C, class A>
struct Describer<std::map<K, V, C, A>> {
  static TypeDescriptor Make() { return DictionaryDescriptor<K, V>(typeid(std::map<K, V, C, A>)); }
};
template <class K, class V, class H, class E, class A>
struct Describer<std::unordered_map<K, V, H, E, A>> {
  static TypeDescriptor Make() {
    return DictionaryDescriptor<K, V>(typeid(std::unordered_map<K, V, H, E, A>));
  }
};
template <class T>
struct Describer<std::optional<T>> {
  static TypeDescriptor Make() {
    TypeDescriptor d{&typeid(std::optional<T>), TypeDescriptor::Kind::Nullable};
    d.first = &DescribeOf<T>;
    return d;
  }
};
template <class S>
struct Describer<std::function<S>> {
  static TypeDescriptor Make() {
    return TypeDescriptor{&typeid(std::function<S>), TypeDescriptor::Kind::Delegate};
  }
};
template <class S>
struct Describer<Base::Delegate<S>> {
  static TypeDescriptor Make() {
    return TypeDescriptor{&typeid(Base::Delegate<S>), TypeDescriptor::Kind::Delegate};
  }
};

template <class T>
const TypeDescriptor* DescribeOf() {
  static const TypeDescriptor descriptor = Describer<T>::Make();
  return &descriptor;
}

// The handle for a descriptor in the process-wide registry (Registry::Global()).
const Type* ResolveGlobal(const TypeDescriptor* descriptor);

}  // namespace detail

// The handle of a C++ type (cv and references ignored).
template <class T>
const Type* TypeOf() {
  static const Type* const type =
      detail::ResolveGlobal(detail::DescribeOf<std::remove_cvref_t<T>>());
  return type;
}

}  // namespace Base::Reflection
