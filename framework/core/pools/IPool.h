#pragma once
// The pool interfaces. A pool hands out a free object or makes a new one and takes objects back
// onto a stack of free objects. Poolable objects (IPoolable) learn their pool when the pool makes
// them and are told when they are reused; they keep a weak reference to it, so pools are held
// by std::shared_ptr. Engine objects are pooled by Platform::Ref handles, other objects by
// std::shared_ptr (PoolHandle<T>). Main thread only.

#include <memory>
#include <type_traits>

#include "base/Any.h"
#include "base/Delegate.h"
#include "framework/core/utilities/Pointer.h"
#include "platform/engine/Object.h"

namespace Quarn {
// Engine handles compare by identity, so a pool's free slots may hold them.
template <class U>
struct IsReference<Platform::Ref<U>> : std::true_type {};
}  // namespace Quarn

namespace Quarn::Pooling {

class IPool;

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  // Handed out again after a return (not called for a newly made object).
  virtual void OnTaken() = 0;
  // Destroys the object for good (the owner clears its pool with destruction).
  virtual void Destroy() = 0;
  // Made by this pool.
  virtual void OnCreated(IPool& pool) = 0;
};

// How a pool holds a T.
template <class T>
using PoolHandle = std::conditional_t<std::is_base_of_v<Platform::Object, T>, Platform::Ref<T>,
                                      std::shared_ptr<T>>;

class IPool : public std::enable_shared_from_this<IPool> {
 public:
  virtual ~IPool() = default;

  // The untyped face of Get / Return / ForEach: objects travel as boxed handles
  // (Base::Any::From(PoolHandle<T>)); a handle of another type is a Base::InvalidCastException.
  virtual Base::Any GetObject() = 0;
  virtual void ReturnObject(const Base::Any& object) = 0;
  virtual void ForEachObject(const Base::Action<const Base::Any&>& callback) = 0;
  virtual void Clear() = 0;
  // How a poolable object returns itself; Base::InvalidCastException when it is not of the
  // pool's item type.
  virtual void ReturnPoolable(IPoolable& object) = 0;
};

}  // namespace Quarn::Pooling
