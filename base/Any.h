#pragma once
// Base::Any: a boxed value that knows its type handle, for the places that pass values of a type
// known only at run time (field and property values, method arguments, document values).
//
//   Any a = Any::From(42);          a.Type() == TypeOf<int>(), a.Cast<int>() == 42
//   Any o = Any::From(std::make_shared<Derived>());
//   o.Cast<std::shared_ptr<Base>>() // through the upcasts recorded at registration
//
// Class instances are held as std::shared_ptr (sharing ownership with the one boxed) and report
// their most derived registered type; an empty shared_ptr or null pointer boxes as "none":
// HasValue() is false but Type() still names the declared type. A std::optional boxes as its
// value or as none, as the runtime boxes a nullable. `long long` is kept as std::int64_t, text
// (std::string_view, const char*) as std::string. Small values live inside the Any.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/reflection/FunctionRef.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/TypeOf.h"

namespace Base {

class Any;

namespace detail {

// How a C++ type is seen by type-erased code (JSON, field walks, the binder's conversions).
enum class ValueShape : std::uint8_t {
  Value,      // an opaque value (a struct, a handle): reached through its registered members
  Primitive,  // bool, char, an integer or a floating-point number
  Text,       // std::string
  Enum,       // an enumeration
  Object,     // a class instance by reference (std::shared_ptr, raw pointer, a boxed object)
  Sequence,   // std::vector
  Map,        // std::map, std::unordered_map
  Optional,   // std::optional
};

enum class PrimitiveCode : std::uint8_t {
  None,
  Boolean,
  Char,
  SByte,
  Byte,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Single,
  Double,
};

using EntryVisitor = Reflection::FunctionRef<void(const void* key, const void* value)>;

// The operations on one C++ type, made once per type by OpsOf<T>(). Members that do not apply
// to the type's shape are null.
struct ValueOps {
  const std::type_info* cpp = nullptr;
  const Reflection::Type* (*type)() = nullptr;
  ValueShape shape = ValueShape::Value;
  PrimitiveCode code = PrimitiveCode::None;  // primitives; enums: their underlying primitive
  bool inlined = false;                      // an Any keeps it in its own buffer
  std::size_t size = 0;
  std::size_t align = 0;
  void (*copy)(void* dst, const void* src) = nullptr;  // copy-constructs at dst
  void (*relocate)(void* dst, void* src) noexcept = nullptr;
  void (*destroy)(void* p) noexcept = nullptr;
  bool (*equals)(const void* a, const void* b) = nullptr;
  void (*box)(const void* p, Any& out) = nullptr;       // Any::From(value)
  void (*assign)(void* p, const Any& value) = nullptr;  // value.ConvertTo<T>() into *p
  void (*create)(Any& out) = nullptr;                   // the default value; Object: a new instance
  // Primitive and Enum: integers (and bool, char) as 64 bits, floating point as double.
  std::int64_t (*toInteger)(const void* p) = nullptr;
  double (*toReal)(const void* p) = nullptr;
  void (*fromInteger)(std::int64_t bits, Any& out) = nullptr;
  void (*fromReal)(double value, Any& out) = nullptr;
  // Object
  Reflection::ObjectRef (*object)(const void* p) = nullptr;
  // Sequence, Map and Optional. `element` is the element, map value or optional's value type.
  const ValueOps& (*element)() = nullptr;
  const ValueOps& (*key)() = nullptr;
  std::size_t (*count)(const void* p) = nullptr;
  void (*forEach)(const void* p, EntryVisitor visit) = nullptr;  // key is null but for maps
  void (*clear)(void* p) = nullptr;
  // Appends (sequence), inserts or replaces (map), sets (optional); may move from `value`.
  void (*add)(void* p, Any* key, Any& value) = nullptr;
};

template <class T>
const ValueOps& OpsOf();

// Values up to this size (that move without throwing) live inside an Any.
inline constexpr std::size_t kAnyBufferSize = 32;

// A class instance inside an Any: `owner` aliases the `type` sub-object of the instance.
struct ObjectBox {
  std::shared_ptr<void> owner;
  const Reflection::Type* type;

  Reflection::ObjectRef Ref() const noexcept { return {owner.get(), type}; }
};
const ValueOps& ObjectBoxOps();

template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsText = std::is_same_v<T, std::string_view> ||
                                std::is_same_v<T, const char*> || std::is_same_v<T, char*> ||
                                (std::is_array_v<T> &&
                                 std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>);
template <class T>
inline constexpr bool kIsObjectPointer =
    std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>> && !kIsText<T> &&
    !std::is_void_v<std::remove_pointer_t<T>>;

template <class T>
constexpr PrimitiveCode CodeOf() {
  using C = Reflection::detail::Canonical<T>;
  if constexpr (std::is_enum_v<C>) {
    return CodeOf<std::underlying_type_t<C>>();
  } else if constexpr (std::is_same_v<C, bool>) {
    return PrimitiveCode::Boolean;
  } else if constexpr (std::is_same_v<C, char>) {
    return PrimitiveCode::Char;
  } else if constexpr (std::is_same_v<C, std::int8_t>) {
    return PrimitiveCode::SByte;
  } else if constexpr (std::is_same_v<C, std::uint8_t>) {
    return PrimitiveCode::Byte;
  } else if constexpr (std::is_same_v<C, std::int16_t>) {
    return PrimitiveCode::Int16;
  } else if constexpr (std::is_same_v<C, std::uint16_t>) {
    return PrimitiveCode::UInt16;
  } else if constexpr (std::is_same_v<C, std::int32_t>) {
    return PrimitiveCode::Int32;
  } else if constexpr (std::is_same_v<C, std::uint32_t>) {
    return PrimitiveCode::UInt32;
  } else if constexpr (std::is_same_v<C, std::int64_t>) {
    return PrimitiveCode::Int64;
  } else if constexpr (std::is_same_v<C, std::uint64_t>) {
    return PrimitiveCode::UInt64;
  } else if constexpr (std::is_same_v<C, float>) {
    return PrimitiveCode::Single;
  } else if constexpr (std::is_same_v<C, double>) {
    return PrimitiveCode::Double;
  } else {
    return PrimitiveCode::None;
  }
}

// The binder's widening of primitives (enums count as their underlying primitive; an enum only
// converts to an enum of its own type): writes the value converted to `to` at `out`.
bool Widen(const Any& from, PrimitiveCode to, const Reflection::Type* targetEnum, void* out);

[[noreturn]] void ThrowInvalidCast(const Reflection::Type* from, const Reflection::Type* to);
[[noreturn]] void ThrowNullCast(const Reflection::Type* to);

}  // namespace detail

class Any {
 public:
  Any() noexcept = default;
  Any(const Any& other);
  Any(Any&& other) noexcept;
  Any& operator=(const Any& other);
  Any& operator=(Any&& other) noexcept;
  ~Any();

  template <class T>
  static Any From(T&& value);
  // None of a given type (HasValue() false, Type() == type).
  static Any None(const Reflection::Type* type) noexcept;
  // A class instance kept alive by `owner` (which may be empty, for a non-owning box).
  static Any FromObject(std::shared_ptr<void> owner, Reflection::ObjectRef object);
  // A non-owning box of an object the caller keeps alive.
  static Any Reference(Reflection::ObjectRef object) { return FromObject(nullptr, object); }

  // The value's type: the most derived registered type of an object; null for a default Any.
  const Reflection::Type* Type() const noexcept { return type_; }
  bool HasValue() const noexcept { return ops_ != nullptr; }
  // Whether the value is a T: exactly T for values, T or derived for objects (then
  // Is<std::shared_ptr<T>>() says the same). None is nothing.
  template <class T>
  bool Is() const;
  // The held T (or the T sub-object of a held object), or nullptr.
  template <class T>
  const T* TryGet() const;
  template <class T>
  T* TryGet();
  // The value as a T; throws InvalidCastException "Unable to cast object of type 'X' to type
  // 'Y'." when it is not one. None casts to an empty shared_ptr, a null pointer or nullopt and
  // throws NullReferenceException for a value type.
  template <class T>
  T Cast() const;
  // As Cast, with the binder's conversions: primitive widening (Int32 → Int64, Single → Double,
  // an integer to an enum whose underlying type is wide enough, …) and none to a value type's
  // default value.
  template <class T>
  T ConvertTo() const;

  // The held object, or the held value itself (members can then be read and written through it).
  Reflection::ObjectRef Ref() const noexcept;

  // Arrays and maps: their element count (0 for other values), the array's elements in index
  // order or the map's values in its own order, the map's entries (key, value).
  std::size_t Count() const;
  std::vector<Any> Elements() const;
  std::vector<std::pair<Any, Any>> Entries() const;

  // Same type and equal value (values with operator==), the same object for objects; none
  // equals none.
  friend bool operator==(const Any& a, const Any& b);

  // Type-erased access for reflection code.
  const detail::ValueOps* Ops() const noexcept { return ops_; }
  const void* Data() const noexcept { return ops_ == nullptr ? nullptr : Storage(); }
  void* Data() noexcept { return ops_ == nullptr ? nullptr : Storage(); }

 private:
  static constexpr std::size_t kBufferSize = detail::kAnyBufferSize;
  template <class S, class V>
  void Emplace(const Reflection::Type* type, V&& value);
  template <class X>
  static Any FromShared(const std::shared_ptr<X>& object);
  void* Allocate(const detail::ValueOps& ops);
  void Deallocate(const detail::ValueOps& ops) noexcept;
  void Reset() noexcept;
  void* Storage() const noexcept {
    return ops_->inlined ? const_cast<unsigned char*>(buffer_) : heap_;
  }
  const detail::ObjectBox* Box() const noexcept {
    return ops_ == &detail::ObjectBoxOps() ? static_cast<const detail::ObjectBox*>(Storage())
                                           : nullptr;
  }
  // The `target` sub-object of the held object; nullptr when it is not one or no object is held.
  void* BoxedAs(const Reflection::Type* target) const {
    const detail::ObjectBox* box = Box();
    return box != nullptr ? box->Ref().Cast(target) : nullptr;
  }

  const detail::ValueOps* ops_ = nullptr;
  const Reflection::Type* type_ = nullptr;
  union {
    alignas(std::max_align_t) unsigned char buffer_[kBufferSize];
    void* heap_;
  };
};

// ---- implementation -------------------------------------------------------------------------

template <class S, class V>
void Any::Emplace(const Reflection::Type* type, V&& value) {
  const detail::ValueOps& ops = detail::OpsOf<S>();
  void* place = Allocate(ops);
  try {
    ::new (place) S(std::forward<V>(value));
  } catch (...) {
    Deallocate(ops);
    throw;
  }
  ops_ = &ops;
  type_ = type;
}

template <class X>
Any Any::FromShared(const std::shared_ptr<X>& object) {
  if (!object) return None(Reflection::TypeOf<X>());
  Reflection::ObjectRef ref = Reflection::ObjectRef::Of(object.get());
  return FromObject(std::shared_ptr<void>(object, ref.Get()), ref);
}

template <class T>
Any Any::From(T&& value) {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<D, Any>) {
    return Any(std::forward<T>(value));
  } else if constexpr (detail::kIsSharedPtr<D>) {
    return FromShared(value);
  } else if constexpr (detail::kIsText<std::remove_reference_t<T>> || detail::kIsText<D>) {
    if constexpr (std::is_pointer_v<D>) {
      if (value == nullptr) return None(Reflection::TypeOf<std::string>());
    }
    Any a;
    a.Emplace<std::string>(Reflection::TypeOf<std::string>(), std::string_view(value));
    return a;
  } else if constexpr (detail::kIsObjectPointer<D>) {
    using X = std::remove_cv_t<std::remove_pointer_t<D>>;
    if (value == nullptr) return None(Reflection::TypeOf<X>());
    return Reference(Reflection::ObjectRef::Of(value));
  } else if constexpr (detail::kIsOptional<D>) {
    if (!value.has_value()) return None(Reflection::TypeOf<D>());
    return From(*std::forward<T>(value));
  } else {
    using S = Reflection::detail::Canonical<D>;
    Any a;
    if constexpr (std::is_same_v<S, D>) {
      a.Emplace<S>(Reflection::TypeOf<D>(), std::forward<T>(value));
    } else {
      a.Emplace<S>(Reflection::TypeOf<D>(), static_cast<S>(value));
    }
    return a;
  }
}

template <class T>
const T* Any::TryGet() const {
  static_assert(!detail::kIsSharedPtr<T>, "use Cast<std::shared_ptr<T>>() or TryGet<T>()");
  static_assert(!std::is_arithmetic_v<T> || std::is_same_v<T, Reflection::detail::Canonical<T>>,
                "integers are held as the fixed-size types (std::int64_t for long long)");
  if (ops_ == nullptr) return nullptr;
  if (const detail::ObjectBox* box = Box()) {
    if constexpr (requires { typename Reflection::HandleOf<T>::type; }) {
      return nullptr;  // a boxed object is not a handle value: there is no handle to point at
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, detail::ObjectBox>) {
      return static_cast<const T*>(box->Ref().Cast(Reflection::TypeOf<T>()));
    } else {
      return nullptr;
    }
  }
  if (*ops_->cpp == typeid(T)) return static_cast<const T*>(Storage());
  return nullptr;
}

template <class T>
T* Any::TryGet() {
  return const_cast<T*>(static_cast<const Any*>(this)->TryGet<T>());
}

template <class T>
bool Any::Is() const {
  using D = std::remove_cvref_t<T>;
  if constexpr (detail::kIsSharedPtr<D>) {
    return Is<typename D::element_type>();
  } else {
    return TryGet<D>() != nullptr;
  }
}

template <class T>
T Any::Cast() const {
  using D = std::remove_cvref_t<T>;
  static_assert(std::is_same_v<T, D>, "cast to a value type, not a reference");
  if constexpr (std::is_same_v<D, Any>) {
    return *this;
  } else if constexpr (detail::kIsSharedPtr<D>) {
    using X = typename D::element_type;
    if (!HasValue()) return nullptr;
    if (void* p = BoxedAs(Reflection::TypeOf<std::remove_cv_t<X>>())) {
      return std::shared_ptr<X>(Box()->owner, static_cast<X*>(p));
    }
    detail::ThrowInvalidCast(type_, Reflection::TypeOf<X>());
  } else if constexpr (detail::kIsObjectPointer<D>) {
    using X = std::remove_pointer_t<D>;
    if (!HasValue()) return nullptr;
    if (void* p = BoxedAs(Reflection::TypeOf<std::remove_cv_t<X>>())) return static_cast<X*>(p);
    detail::ThrowInvalidCast(type_, Reflection::TypeOf<X>());
  } else if constexpr (detail::kIsOptional<D>) {
    if (!HasValue()) return std::nullopt;
    return D(Cast<typename D::value_type>());
  } else {
    using S = Reflection::detail::Canonical<D>;
    if (!HasValue()) detail::ThrowNullCast(Reflection::TypeOf<D>());
    if (const S* p = TryGet<S>()) return static_cast<D>(*p);
    detail::ThrowInvalidCast(type_, Reflection::TypeOf<D>());
  }
}

template <class T>
T Any::ConvertTo() const {
  using D = std::remove_cvref_t<T>;
  static_assert(std::is_same_v<T, D>, "convert to a value type, not a reference");
  if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>) {
    using S = Reflection::detail::Canonical<D>;
    if (const S* p = TryGet<S>()) return static_cast<D>(*p);
    if (!HasValue()) return D{};  // the binder passes none to a value type as its default
    if constexpr (std::is_enum_v<D>) {
      using U = Reflection::detail::Canonical<std::underlying_type_t<D>>;
      U out{};
      if (detail::Widen(*this, detail::CodeOf<U>(), Reflection::TypeOf<D>(), &out)) {
        return static_cast<D>(out);
      }
    } else {
      S out{};
      if (detail::Widen(*this, detail::CodeOf<S>(), nullptr, &out)) return static_cast<D>(out);
    }
    detail::ThrowInvalidCast(type_, Reflection::TypeOf<D>());
  } else if constexpr (detail::kIsOptional<D>) {
    if (!HasValue()) return std::nullopt;
    return D(ConvertTo<typename D::value_type>());
  } else {
    // The binder passes none to a value type as its default value.
    if constexpr (!detail::kIsSharedPtr<D> && !detail::kIsObjectPointer<D> &&
                  !std::is_same_v<D, Any> && std::is_default_constructible_v<D>) {
      if (!HasValue()) return D{};
    }
    return Cast<D>();
  }
}

namespace detail {

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T>
inline constexpr bool kIsMap = false;
template <class K, class V, class C, class A>
inline constexpr bool kIsMap<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool kIsMap<std::unordered_map<K, V, H, E, A>> = true;

// Whether T has a usable operator== (the standard containers declare one whatever their
// elements are, so they are looked into).
template <class T>
inline constexpr bool kEqualityComparable = requires(const T& a, const T& b) {
  { a == b } -> std::convertible_to<bool>;
};
template <class T, class A>
inline constexpr bool kEqualityComparable<std::vector<T, A>> = kEqualityComparable<T>;
template <class T, std::size_t N>
inline constexpr bool kEqualityComparable<std::array<T, N>> = kEqualityComparable<T>;
template <class T>
inline constexpr bool kEqualityComparable<std::optional<T>> = kEqualityComparable<T>;
template <class K, class V, class C, class A>
inline constexpr bool kEqualityComparable<std::map<K, V, C, A>> =
    kEqualityComparable<K>&& kEqualityComparable<V>;
template <class K, class V, class H, class E, class A>
inline constexpr bool kEqualityComparable<std::unordered_map<K, V, H, E, A>> =
    kEqualityComparable<K>&& kEqualityComparable<V>;

template <class T>
ValueOps MakeOps() {
  ValueOps o;
  o.cpp = &typeid(T);
  o.type = &Reflection::TypeOf<T>;
  o.size = sizeof(T);
  o.align = alignof(T);
  o.inlined = sizeof(T) <= kAnyBufferSize && alignof(T) <= alignof(std::max_align_t) &&
              std::is_nothrow_move_constructible_v<T>;
  if constexpr (std::is_copy_constructible_v<T>) {
    o.copy = [](void* dst, const void* src) { ::new (dst) T(*static_cast<const T*>(src)); };
    o.box = [](const void* p, Any& out) { out = Any::From(*static_cast<const T*>(p)); };
  }
  if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
    o.assign = [](void* p, const Any& value) { *static_cast<T*>(p) = value.ConvertTo<T>(); };
  }
  if constexpr (std::is_move_constructible_v<T>) {
    o.relocate = [](void* dst, void* src) noexcept {
      T* from = static_cast<T*>(src);
      ::new (dst) T(std::move(*from));
      from->~T();
    };
  }
  o.destroy = [](void* p) noexcept { static_cast<T*>(p)->~T(); };
  if constexpr (kEqualityComparable<T>) {
    o.equals = [](const void* a, const void* b) -> bool {
      return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    };
  }

  if constexpr (kIsSharedPtr<T>) {
    using X = typename T::element_type;
    o.shape = ValueShape::Object;
    o.object = [](const void* p) {
      return Reflection::ObjectRef::Of(static_cast<const T*>(p)->get());
    };
    if constexpr (std::is_default_constructible_v<X> && !std::is_abstract_v<X>) {
      o.create = [](Any& out) { out = Any::From(std::make_shared<X>()); };
    }
  } else if constexpr (kIsObjectPointer<T>) {
    o.shape = ValueShape::Object;
    o.object = [](const void* p) { return Reflection::ObjectRef::Of(*static_cast<const T*>(p)); };
  } else {
    if constexpr (std::is_default_constructible_v<T> && std::is_move_constructible_v<T>) {
      o.create = [](Any& out) { out = Any::From(T{}); };
    }
    if constexpr (std::is_same_v<T, std::string>) {
      o.shape = ValueShape::Text;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      o.shape = std::is_enum_v<T> ? ValueShape::Enum : ValueShape::Primitive;
      o.code = CodeOf<T>();
      if constexpr (std::is_floating_point_v<T>) {
        o.toReal = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
        o.fromReal = [](double v, Any& out) { out = Any::From(static_cast<T>(v)); };
      } else {
        o.toInteger = [](const void* p) {
          return static_cast<std::int64_t>(*static_cast<const T*>(p));
        };
        o.fromInteger = [](std::int64_t bits, Any& out) {
          if constexpr (std::is_enum_v<T>) {
            out = Any::From(static_cast<T>(static_cast<std::underlying_type_t<T>>(bits)));
          } else {
            out = Any::From(static_cast<T>(bits));
          }
        };
      }
    } else if constexpr (kIsVector<T>) {
      using E = typename T::value_type;
      o.shape = ValueShape::Sequence;
      o.element = &OpsOf<E>;
      o.count = [](const void* p) { return static_cast<const T*>(p)->size(); };
      o.forEach = [](const void* p, EntryVisitor visit) {
        for (const auto& e : *static_cast<const T*>(p)) {
          if constexpr (std::is_same_v<E, bool>) {
            const bool value = e;
            visit(nullptr, &value);
          } else {
            visit(nullptr, &e);
          }
        }
      };
      o.clear = [](void* p) { static_cast<T*>(p)->clear(); };
      o.add = [](void* p, Any*, Any& value) {
        auto& c = *static_cast<T*>(p);
        if constexpr (std::is_class_v<E> && !kIsSharedPtr<E> && !kIsOptional<E>) {
          if (E* e = value.TryGet<E>(); e != nullptr && value.Ops() != &ObjectBoxOps()) {
            c.push_back(std::move(*e));
            return;
          }
        }
        c.push_back(value.ConvertTo<E>());
      };
    } else if constexpr (kIsMap<T>) {
      using K = typename T::key_type;
      using V = typename T::mapped_type;
      o.shape = ValueShape::Map;
      o.element = &OpsOf<V>;
      o.key = &OpsOf<K>;
      o.count = [](const void* p) { return static_cast<const T*>(p)->size(); };
      o.forEach = [](const void* p, EntryVisitor visit) {
        for (const auto& [k, v] : *static_cast<const T*>(p)) visit(&k, &v);
      };
      o.clear = [](void* p) { static_cast<T*>(p)->clear(); };
      o.add = [](void* p, Any* key, Any& value) {
        (*static_cast<T*>(p)).insert_or_assign(key->ConvertTo<K>(), value.ConvertTo<V>());
      };
    } else if constexpr (kIsOptional<T>) {
      using E = typename T::value_type;
      o.shape = ValueShape::Optional;
      o.element = &OpsOf<E>;
      o.count = [](const void* p) -> std::size_t {
        return static_cast<const T*>(p)->has_value() ? 1 : 0;
      };
      o.forEach = [](const void* p, EntryVisitor visit) {
        const T& opt = *static_cast<const T*>(p);
        if (opt.has_value()) visit(nullptr, &*opt);
      };
      o.clear = [](void* p) { static_cast<T*>(p)->reset(); };
      o.add = [](void* p, Any*, Any& value) { *static_cast<T*>(p) = value.ConvertTo<E>(); };
    }
  }
  return o;
}

template <class T>
const ValueOps& OpsOf() {
  static const ValueOps ops = MakeOps<T>();
  return ops;
}

}  // namespace detail

}  // namespace Base
