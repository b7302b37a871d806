#pragma once
// ResourcePool<T>: the pool of plain objects (any class, engine objects included). The same
// stack as Pool<T> without hooks or callbacks: Get takes the top free object or makes one, Return
// pushes (doubling the storage when full), and a bulk Return appends the first items of an array
// of holders. Main thread only.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "framework/core/pools/PoolStack.h"
#include "framework/math/MathUtil.h"

namespace Quarn::Pooling {

template <class T>
class ResourcePool final : public detail::PoolStack<T, ResourcePool<T>> {
  using Base_ = detail::PoolStack<T, ResourcePool<T>>;

 public:
  using Handle = PoolHandle<T>;
  using Constructor = Base::Func<Handle, ResourcePool&>;

  // Storage for max(1, poolSize) free objects, min(storage, initialSizedObjectCount) made at once.
  ResourcePool(Constructor constructor, std::int32_t poolSize, std::int32_t initialSizedObjectCount)
      : Base_(poolSize), constructor_(std::move(constructor)) {
    if (!constructor_) throw Base::ArgumentNullException("constructor");
    const std::int32_t made = std::min(this->Capacity(), initialSizedObjectCount);
    for (std::int32_t i = 0; i < made; ++i) {
      Handle object = constructor_(*this);
      if (object) this->Push(std::move(object));
    }
  }

  Handle Get() {
    this->DropDead();
    if (this->HasFree()) return this->Pop();
    return constructor_(*this);
  }

  // None is ignored.
  void Return(Handle object) {
    if (!object) return;
    this->Push(std::move(object));
  }

  // The first `count` holders of the array become free objects after the present ones; when the
  // total would reach the storage size, the storage grows to the smallest power of two not below
  // the total and not below 4. Base::ArgumentOutOfRangeException when count is negative or
  // beyond the array.
  void Return(const std::vector<Pointer<Handle>>& array, std::int32_t count) {
    if (count < 0 || static_cast<std::size_t>(count) > array.size()) {
      throw Base::ArgumentOutOfRangeException("count");
    }
    const std::int32_t total = this->count_ + count;
    if (total >= this->Capacity()) {
      this->reserved_.resize(
          static_cast<std::size_t>(std::max(MathUtil::NextPowerOfTwo(total), 4)));
    }
    for (std::int32_t i = 0; i < count; ++i) {
      this->reserved_[static_cast<std::size_t>(this->count_++)].Item =
          array[static_cast<std::size_t>(i)].Item;
    }
  }

 private:
  Constructor constructor_;
};

}  // namespace Quarn::Pooling
