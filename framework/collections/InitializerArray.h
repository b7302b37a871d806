#pragma once
// InitializerArray<T>: an ArrayP<T> that hands out reusable objects. AddInitialize returns the
// object left in the next slot (by Reset, Pop, FlushTo or SwapRemove by item, which only move
// Count) and makes one with the stored constructor only when that slot is empty. Fill, use,
// Reset and fill again: the same objects come back in the same order.

#include <cstdint>
#include <utility>

#include "base/Delegate.h"
#include "framework/collections/ArrayP.h"

namespace Quarn::Collections {

template <ReferenceType T>
class InitializerArray final : public ArrayP<T> {
 public:
  explicit InitializerArray(Base::Func<T> constructor, std::int32_t capacity = 16)
      : ArrayP<T>(capacity), constructor_(std::move(constructor)) {}

  T AddInitialize() {
    if (this->Count >= this->Capacity()) this->Increase(detail::WrapAdd(this->Count, this->Count));
    this->CheckLive();
    T& slot = detail::At(this->Items, this->Count).Item;
    if (!slot) slot = detail::Call(constructor_);
    ++this->Count;
    return slot;
  }

 private:
  Base::Func<T> constructor_;
};

}  // namespace Quarn::Collections
