#pragma once
// Pool<T>: the pool of poolable objects. Free objects sit on an array stack (the last returned
// is taken first); Get makes a new object with the pool's constructor when none is free. A new
// object gets OnCreated(pool) and the take callback; a reused one the take callback and then
// OnTaken. Return doubles the storage when it is full. Neither checks for double returns or
// foreign objects: an object is returned once per hand-out. Made with Create (pools are held by
// std::shared_ptr so that their objects can find them). Main thread only.
//
//   auto pool = Pool<Bullet>::Create([](Pool<Bullet>&) { return std::make_shared<Bullet>(); },
//                                    8, 0);
//   std::shared_ptr<Bullet> b = pool->Get();  ...  pool->Return(b);

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/Errors.h"
#include "framework/core/pools/PoolStack.h"

namespace Quarn::Pooling {

template <class T>
class Pool final : public detail::PoolStack<T, Pool<T>> {
  using Base_ = detail::PoolStack<T, Pool<T>>;

  static_assert(std::is_base_of_v<IPoolable, T>,
                "Pool<T> holds poolable objects; ResourcePool<T> holds any others");
  struct Key {};

 public:
  using Handle = PoolHandle<T>;
  using Constructor = Base::Func<Handle, Pool&>;
  using Callback = Base::Action<Pool&, const Handle&>;

  // Storage for max(1, poolSize) free objects; min(storage, initialSizedObjectCount) objects are
  // made at once, told OnCreated, and become the free objects.
  static std::shared_ptr<Pool> Create(Constructor constructor, std::int32_t poolSize,
                                      std::int32_t initialSizedObjectCount, Callback onTaken = {},
                                      Callback onReturned = {}) {
    auto pool = std::make_shared<Pool>(Key{}, std::move(constructor), poolSize, std::move(onTaken),
                                       std::move(onReturned));
    const std::int32_t made = std::min(pool->Capacity(), initialSizedObjectCount);
    for (std::int32_t i = 0; i < made; ++i) {
      Handle object = pool->constructor_(*pool);
      if (!object) continue;
      object->OnCreated(*pool);
      pool->Push(std::move(object));
    }
    return pool;
  }

  Pool(Key, Constructor constructor, std::int32_t poolSize, Callback onTaken, Callback onReturned)
      : Base_(poolSize),
        constructor_(std::move(constructor)),
        onTaken_(std::move(onTaken)),
        onReturned_(std::move(onReturned)) {
    if (!constructor_) throw Base::ArgumentNullException("constructor");
  }

  Handle Get() {
    this->DropDead();
    if (this->HasFree()) {
      Handle object = this->Pop();
      if (onTaken_) onTaken_(*this, object);
      object->OnTaken();
      return object;
    }
    Handle object = constructor_(*this);
    if (object) object->OnCreated(*this);
    if (onTaken_) onTaken_(*this, object);
    return object;
  }

  // None is ignored.
  void Return(Handle object) {
    if (!object) return;
    const Handle& parked = this->Push(std::move(object));
    if (onReturned_) onReturned_(*this, parked);
  }

 private:
  Constructor constructor_;
  Callback onTaken_;
  Callback onReturned_;
};

}  // namespace Quarn::Pooling
