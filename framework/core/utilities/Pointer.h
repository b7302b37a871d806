#pragma once
// Pointer<T>: one reference held in a value so that arrays of it compare by identity (the
// pools' free slots, ArrayP<T>). T is how the object is held: a std::shared_ptr, a raw pointer,
// or another handle type that declares itself a reference through IsReference.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quarn {

// Reference types: their == is identity. Specialise for other handle types.
template <class T>
struct IsReference : std::false_type {};
template <class U>
struct IsReference<U*> : std::true_type {};
template <class U>
struct IsReference<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept ReferenceType = IsReference<std::remove_cv_t<T>>::value;

namespace detail {
// A hash of which object a reference names (0 for none).
template <class T>
std::int32_t IdentityHash(const T& item) {
  std::uint64_t h = 0;
  if constexpr (std::is_pointer_v<T>) {
    h = reinterpret_cast<std::uintptr_t>(item);
  } else if constexpr (requires { item.get(); }) {
    h = reinterpret_cast<std::uintptr_t>(item.get());
  } else {
    if (!item) return 0;
    h = std::hash<T>{}(item);
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) ^
                                   static_cast<std::uint32_t>(h >> 32));
}
}  // namespace detail

template <ReferenceType T>
class Pointer {
 public:
  T Item{};

  Pointer() = default;
  explicit Pointer(T item) : Item(std::move(item)) {}

  // The same object, or both none; the object's own equality is not consulted.
  friend bool operator==(const Pointer& a, const Pointer& b) { return a.Item == b.Item; }
  bool Equals(const Pointer& other) const { return Item == other.Item; }
  std::int32_t GetHashCode() const { return detail::IdentityHash(Item); }
};

}  // namespace Quarn

template <class T>
struct std::hash<Quarn::Pointer<T>> {
  std::size_t operator()(const Quarn::Pointer<T>& p) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(p.GetHashCode()));
  }
};
