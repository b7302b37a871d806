#pragma once
// PoolStack: the array stack of free objects that Pool<T> and ResourcePool<T> share (the last
// returned is taken first), with the untyped IPool face built on the pool's own Get and Return.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Errors.h"
#include "framework/core/pools/IPool.h"

namespace Quarn::Pooling::detail {

template <class T, class Derived>
class PoolStack : public IPool {
 public:
  using Handle = PoolHandle<T>;

  std::int32_t Count() const noexcept { return count_; }
  bool HasFree() const noexcept { return count_ > 0; }
  std::int32_t Capacity() const noexcept { return static_cast<std::int32_t>(reserved_.size()); }
  // The free object in a slot, 0 <= index < Count() (Base::IndexOutOfRangeException otherwise).
  const Handle& Item(std::int32_t index) const {
    if (index < 0 || index >= count_) throw Base::IndexOutOfRangeException();
    return reserved_[static_cast<std::size_t>(index)].Item;
  }
  // Every free object from slot 0 upwards.
  void ForEach(const Base::Action<const Handle&>& callback) const {
    for (std::int32_t i = 0; i < count_; ++i) callback(reserved_[static_cast<std::size_t>(i)].Item);
  }
  // Forgets the free objects without destroying or telling them.
  void Clear() override {
    count_ = 0;
    for (Pointer<Handle>& slot : reserved_) slot.Item = Handle{};
  }

  Base::Any GetObject() override { return Base::Any::From(Self().Get()); }
  void ReturnObject(const Base::Any& object) override { Self().Return(object.Cast<Handle>()); }
  void ForEachObject(const Base::Action<const Base::Any&>& callback) override {
    ForEach([&](const Handle& h) { callback(Base::Any::From(h)); });
  }
  void ReturnPoolable(IPoolable& object) override {
    T* typed = dynamic_cast<T*>(&object);
    if (typed == nullptr) {
      throw Base::InvalidCastException("The object is not of the pool's item type.");
    }
    if constexpr (std::is_base_of_v<Platform::Object, T>) {
      Self().Return(Handle(typed));
    } else if constexpr (requires { typed->shared_from_this(); }) {
      Self().Return(std::dynamic_pointer_cast<T>(typed->shared_from_this()));
    } else {
      throw Base::InvalidOperationException(
          "A pooled object held by std::shared_ptr returns itself through shared_from_this.");
    }
  }

 protected:
  // Storage for max(1, poolSize) free objects.
  explicit PoolStack(std::int32_t poolSize)
      : reserved_(static_cast<std::size_t>(std::max(1, poolSize))) {}

  // Pushes a free object, doubling the storage when it is full; returns its slot's holder.
  const Handle& Push(Handle object) {
    if (count_ == Capacity()) reserved_.resize(reserved_.size() * 2);
    Pointer<Handle>& slot = reserved_[static_cast<std::size_t>(count_++)];
    slot.Item = std::move(object);
    return slot.Item;
  }
  // Takes the top free object (HasFree() must hold). The slot keeps its reference, as the stack
  // only moves its top.
  Handle Pop() { return reserved_[static_cast<std::size_t>(--count_)].Item; }

  // Engine objects destroyed while parked (or left from an engine that has gone) cannot be
  // handed out again.
  void DropDead() {
    if constexpr (std::is_base_of_v<Platform::Object, T>) {
      while (count_ > 0 && !reserved_[static_cast<std::size_t>(count_ - 1)].Item) {
        reserved_[static_cast<std::size_t>(--count_)].Item = Handle{};
      }
    }
  }

  std::vector<Pointer<Handle>> reserved_;
  std::int32_t count_ = 0;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace Quarn::Pooling::detail
