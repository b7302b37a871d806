#pragma once
// Engine objects and the handles that reach them.
//
// `Object` is the base of everything the engine owns: scene objects, components and assets. The
// scene graph owns scene objects; code holds `Ref<T>` handles, never owning pointers. A handle is a
// slot index plus a generation: once an object's destruction takes effect its slot's generation
// changes, so every handle to it tests false and `->` throws Base::NullReferenceException instead
// of touching freed memory. Handles compare and hash by identity. Engine objects live on the main
// thread.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class Object;
class Transform;
template <class T>
class Ref;

namespace detail {

struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  // While the slot is free: the next free slot. While it is live: a mark that the clone under way
  // leaves on its originals (CloneMarks), reset when the slot is handed out.
  std::uint32_t link = 0;
};

// Slots live in fixed chunks that never move, so a lookup is two loads.
inline constexpr std::uint32_t kHandleChunkBits = 12;
inline constexpr std::uint32_t kHandleChunkSize = 1u << kHandleChunkBits;
inline constexpr std::uint32_t kHandleMaxChunks = 1u << 14;
inline HandleSlot* gHandleChunks[kHandleMaxChunks] = {};

inline bool HandleIsLive(std::uint32_t index, std::uint32_t generation) noexcept {
  return generation != 0 &&
         gHandleChunks[index >> kHandleChunkBits][index & (kHandleChunkSize - 1)].generation ==
             generation;
}

[[noreturn]] void ThrowDeadHandle(bool wasEverSet);

inline HandleSlot& HandleSlotAt(std::uint32_t index) noexcept {
  return gHandleChunks[index >> kHandleChunkBits][index & (kHandleChunkSize - 1)];
}

template <class T>
Ref<T> MakeRef(T* pointer, const Object* object) noexcept;
template <class T>
T* KindCast(const Object* object) noexcept;

class World;
struct CloneBuilder;
}  // namespace detail

namespace detail {
// A handle's state, the same for every Ref<T> (so that engine code can rewrite handles held in
// fields without knowing T, as cloning does).
struct RefData {
  Object* object = nullptr;
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};
}  // namespace detail

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}  // NOLINT: "none"
  // From a live engine object (typically `this`); a null pointer gives the empty handle.
  Ref(T* object) noexcept;  // NOLINT: implicit, like the language's object references

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) noexcept : data_(other.data_) {}  // NOLINT: Ref<Derived> -> Ref<Base>

  // The object, or nullptr when the handle is empty or the object was destroyed.
  T* Get() const noexcept { return Live() ? Cast(data_.object) : nullptr; }
  explicit operator bool() const noexcept { return Live(); }

  T* operator->() const {
    if (!Live()) detail::ThrowDeadHandle(data_.generation != 0);
    return Cast(data_.object);
  }
  T& operator*() const { return *operator->(); }

  // The same object seen as U (dynamic cast); empty when it is not a U or not live.
  template <class U>
  Ref<U> As() const noexcept {
    Ref<U> ref;
    if (Get() != nullptr && detail::KindCast<U>(data_.object) != nullptr) ref.data_ = data_;
    return ref;
  }

  // Identity: the same object (whatever the static types), or both empty.
  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    return data_.index == other.data_.index && data_.generation == other.data_.generation;
  }
  // The language's null test: an empty handle and a destroyed object both equal none.
  bool operator==(std::nullptr_t) const noexcept { return !Live(); }

  std::size_t Hash() const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{data_.index} << 32) | data_.generation);
  }

 private:
  template <class U>
  friend class Ref;
  template <class U>
  friend Ref<U> detail::MakeRef(U* pointer, const Object* object) noexcept;

  bool Live() const noexcept { return detail::HandleIsLive(data_.index, data_.generation); }
  static T* Cast(Object* object) noexcept;

  detail::RefData data_;
};

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual std::string Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const noexcept { return instanceId_; }

  // Deferred: takes effect at the end of the frame (or `delaySeconds` of game time later); until
  // then the object stays live and is found by every search. Destroying a scene object destroys
  // its children and components. Empty or destroyed handles are ignored.
  static void Destroy(Ref<Object> object, float delaySeconds = 0.0f);
  static void DestroyImmediate(Ref<Object> object);
  // Moves a root scene object (or a component's root object) to the "DontDestroyOnLoad" scene.
  static void DontDestroyOnLoad(Ref<Object> object);

  // Copies a scene object (with its subtree), a component (its scene object is copied; the
  // matching component of the copy is returned) or an asset. The copy is a root of the active
  // scene at the original's world position and rotation; under a parent it keeps the original's
  // local placement unless `worldPositionStays`.
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original);
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent,
                            bool worldPositionStays = false);
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position,
                            const Quaternion& rotation, Ref<Transform> parent = {});

  // Scene objects and components of type T in the loaded scenes (on active objects only unless
  // includeInactive), in hierarchy order, then live assets of type T.
  template <class T>
  static Ref<T> FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

  // An asset object made by code, owned by the engine's asset table until destroyed.
  template <class T, class... Args>
  static Ref<T> CreateAsset(Args&&... args);

  // The slot of this object's handles (engine use).
  std::uint32_t HandleIndex() const noexcept { return handleIndex_; }
  std::uint32_t HandleGeneration() const noexcept { return handleGeneration_; }

 protected:
  Object();
  explicit Object(std::string name);

 private:
  friend class detail::World;
  friend struct detail::CloneBuilder;

  enum class CloneMode { AtOriginal, UnderParent, UnderParentWorld, AtPlacement };
  static Object* InstantiateObject(Object* original, CloneMode mode, Transform* parent,
                                   const Vector3& position, const Quaternion& rotation);
  static void FindObjects(bool (*match)(const Object*), bool includeInactive, bool firstOnly,
                          std::vector<Object*>& out);
  static Object* AdoptAsset(std::shared_ptr<Object> asset);
  void ReleaseHandle() noexcept;

  std::string name_;
  int instanceId_ = 0;
  std::uint32_t handleIndex_ = 0;
  std::uint32_t handleGeneration_ = 0;
  bool destroyQueued_ = false;
};

// ---- Ref and Object templates ----------------------------------------------------------------

namespace detail {
template <class T>
Ref<T> MakeRef(T* pointer, const Object* object) noexcept {
  Ref<T> ref;
  if (pointer == nullptr || object == nullptr) return ref;
  ref.data_ = {const_cast<Object*>(object), object->HandleIndex(), object->HandleGeneration()};
  return ref;
}

template <class T>
const Object* AsObject(const T* pointer) noexcept {
  if constexpr (std::is_base_of_v<Object, T>) {
    return pointer;
  } else {
    return dynamic_cast<const Object*>(pointer);
  }
}

// dynamic_cast<T*>(object), remembered per vtable of the object's Object part: a given vtable
// stands for one layout (a class, or a base under construction inside one), so the way to T from
// there is always the same. The type lookups a frame makes (component searches, casts of handles)
// are otherwise mostly spent comparing type names along the class graph.
struct KindCacheEntry {
  const void* vtable = nullptr;
  const void* kind = nullptr;
  std::ptrdiff_t offset = 0;
};
inline constexpr unsigned kKindCacheBits = 12;
inline constexpr unsigned kKindCacheProbes = 4;
inline constexpr std::ptrdiff_t kNotKind = PTRDIFF_MIN;
inline thread_local KindCacheEntry gKindCache[(1u << kKindCacheBits) + kKindCacheProbes];
template <class T>
inline constexpr char kKindTag = 0;

template <class T>
T* KindCast(const Object* object) noexcept {
  if (object == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<T, Object>) {
    return const_cast<T*>(static_cast<const T*>(object));
  } else {
    const void* vtable = nullptr;
    std::memcpy(&vtable, static_cast<const void*>(object), sizeof vtable);
    const void* kind = &kKindTag<std::remove_cv_t<T>>;
    const std::uintptr_t key =
        reinterpret_cast<std::uintptr_t>(vtable) ^ (reinterpret_cast<std::uintptr_t>(kind) << 7);
    KindCacheEntry* home = &gKindCache[(key * 0x9E3779B97F4A7C15ull) >> (64 - kKindCacheBits)];
    KindCacheEntry* entry = home;
    for (unsigned probe = 0; probe < kKindCacheProbes; ++probe, ++entry) {
      if (entry->vtable == vtable && entry->kind == kind) break;
      if (entry->vtable == nullptr || probe + 1 == kKindCacheProbes) {
        if (entry->vtable != nullptr) entry = home;  // full here: the newest takes the first place
        const T* cast = dynamic_cast<const T*>(object);
        *entry = {vtable, kind,
                  cast == nullptr ? kNotKind
                                  : reinterpret_cast<const char*>(cast) -
                                        reinterpret_cast<const char*>(object)};
        break;
      }
    }
    if (entry->offset == kNotKind) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(object)) +
                                entry->offset);
  }
}

template <class T>
bool IsKind(const Object* object) {
  return KindCast<T>(object) != nullptr;
}
}  // namespace detail

template <class T>
Ref<T>::Ref(T* object) noexcept {
  *this = detail::MakeRef(object, detail::AsObject(object));
}

template <class T>
T* Ref<T>::Cast(Object* object) noexcept {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<T*>(object);
  } else {
    return detail::KindCast<T>(object);
  }
}

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original) {
  Object* clone = InstantiateObject(const_cast<Object*>(detail::AsObject(original.operator->())),
                                    CloneMode::AtOriginal, nullptr, {}, {});
  return detail::MakeRef(detail::KindCast<T>(clone), clone);
}

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, Ref<Transform> parent, bool worldPositionStays) {
  Object* clone =
      InstantiateObject(const_cast<Object*>(detail::AsObject(original.operator->())),
                        worldPositionStays ? CloneMode::UnderParentWorld : CloneMode::UnderParent,
                        parent.Get(), {}, {});
  return detail::MakeRef(detail::KindCast<T>(clone), clone);
}

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position,
                           const Quaternion& rotation, Ref<Transform> parent) {
  Object* clone = InstantiateObject(const_cast<Object*>(detail::AsObject(original.operator->())),
                                    CloneMode::AtPlacement, parent.Get(), position, rotation);
  return detail::MakeRef(detail::KindCast<T>(clone), clone);
}

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
  std::vector<Object*> found;
  FindObjects(&detail::IsKind<T>, includeInactive, true, found);
  if (found.empty()) return {};
  return detail::MakeRef(detail::KindCast<T>(found.front()), found.front());
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<Object*> found;
  FindObjects(&detail::IsKind<T>, includeInactive, false, found);
  std::vector<Ref<T>> result;
  result.reserve(found.size());
  for (Object* o : found) result.push_back(detail::MakeRef(detail::KindCast<T>(o), o));
  return result;
}

template <class T, class... Args>
Ref<T> Object::CreateAsset(Args&&... args) {
  static_assert(std::is_base_of_v<Object, T>, "assets derive from Platform::Object");
  auto asset = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = asset.get();
  AdoptAsset(std::move(asset));
  return Ref<T>(raw);
}

}  // namespace Platform

// Reflection reports a Ref<T> field as being of T's type, as it does for std::shared_ptr<T>.
namespace Base::Reflection {
template <class H>
struct HandleOf;
template <class T>
struct HandleOf<Platform::Ref<T>> {
  using type = T;
};
}  // namespace Base::Reflection

template <class T>
struct std::hash<Platform::Ref<T>> {
  std::size_t operator()(const Platform::Ref<T>& ref) const noexcept { return ref.Hash(); }
};
