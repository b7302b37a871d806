#pragma once
// ArrayP<T>: a growable array of references kept in Pointer<T> wrappers (T is how the object is
// held: std::shared_ptr<U>, U*, ...). Its own operations take and give the references and
// compare them by identity (the same object, or both none), never by the objects' equality. The
// wrapper-typed operations of Array<Pointer<T>> (RemoveAt, Clear, Reset, ...) stay available.

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/core/utilities/Pointer.h"

namespace Quarn::Collections {

template <ReferenceType T>
class ArrayP : public Array<Pointer<T>> {
  using ArrayBase = Array<Pointer<T>>;
  template <bool Const>
  class ItemIterator;

 public:
  using item_type = T;
  using iterator = ItemIterator<false>;
  using const_iterator = ItemIterator<true>;

  explicit ArrayP(std::int32_t capacity = 16) : ArrayBase(capacity) {}

  using ArrayBase::Add;
  using ArrayBase::CopyTo;
  using ArrayBase::Insert;
  using ArrayBase::Remove;
  using ArrayBase::SwapRemove;

  void Add(const T& item) { ArrayBase::Add(Pointer<T>(item)); }
  // Add without growing: the caller has made room (Count < capacity); a full storage raises
  // IndexOutOfRangeException.
  void AddUnchecked(const T& item) {
    ArrayBase::CheckLive();
    detail::At(this->Items, this->Count).Item = item;
    ++this->Count;
  }
  void AddRange(const std::vector<T>& items) {
    const std::int32_t n = detail::Length(items);
    ArrayBase::MakeRoomFor(n);
    for (std::int32_t i = 0; i < n; ++i) {
      this->Items[static_cast<std::size_t>(this->Count + i)].Item =
          items[static_cast<std::size_t>(i)];
    }
    this->Count += n;
  }
  void Insert(std::int32_t index, const T& item) { ArrayBase::Insert(index, Pointer<T>(item)); }
  // Removes the first live slot holding this very object, keeping the order.
  bool Remove(const T& item) {
    const std::int32_t index = IndexOf(item);
    if (index < 0) return false;
    ArrayBase::RemoveAt(index);
    return true;
  }
  // The last live wrapper is copied into the slot holding this object; that last slot keeps its
  // content. Absent: nothing.
  void SwapRemove(const T& item) {
    const std::int32_t index = IndexOf(item);
    if (index < 0) return;
    this->Items[static_cast<std::size_t>(index)] =
        this->Items[static_cast<std::size_t>(this->Count - 1)];
    --this->Count;
  }
  std::int32_t IndexOf(const T& item) const {
    ArrayBase::CheckLive();
    for (std::int32_t i = 0; i < this->Count; ++i) {
      if (this->Items[static_cast<std::size_t>(i)].Item == item) return i;
    }
    return -1;
  }
  std::int32_t IndexOf(const Pointer<T>& item) const { return IndexOf(item.Item); }
  template <class P>
  requires std::predicate<P&, const T&> std::int32_t IndexOf(P&& predicate)
  const {
    ArrayBase::CheckLive();
    for (std::int32_t i = 0; i < this->Count; ++i) {
      if (detail::Call(predicate, this->Items[static_cast<std::size_t>(i)].Item)) return i;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  bool Contains(const Pointer<T>& item) const { return IndexOf(item.Item) >= 0; }
  // Writes the live items, unwrapped, to destinationArray from startIndex on, item by item: a
  // too short destination raises IndexOutOfRangeException after the items that fit.
  void CopyTo(std::vector<T>& destinationArray, std::int32_t startIndex = 0) const {
    ArrayBase::CheckLive();
    for (std::int32_t i = 0; i < this->Count; ++i) {
      detail::At(destinationArray, static_cast<std::int64_t>(startIndex) + i) =
          this->Items[static_cast<std::size_t>(i)].Item;
    }
  }

  // The live items unwrapped, with Array<T>'s rules (Count read at every step).
  iterator begin() { return iterator(this, 0); }
  const_iterator begin() const { return const_iterator(this, 0); }
  std::default_sentinel_t end() const noexcept { return {}; }

 private:
  template <bool Const>
  class ItemIterator {
    using Owner = std::conditional_t<Const, const ArrayP, ArrayP>;

   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const T&, T&>;

    ItemIterator() = default;
    ItemIterator(Owner* owner, std::int32_t index) : owner_(owner), index_(index) {}

    reference operator*() const { return owner_->Items[static_cast<std::size_t>(index_)].Item; }
    ItemIterator& operator++() {
      ++index_;
      return *this;
    }
    ItemIterator operator++(int) {
      ItemIterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const ItemIterator& it, std::default_sentinel_t) { return it.Done(); }

   private:
    bool Done() const { return owner_ == nullptr || owner_->AtEnd(index_); }

    Owner* owner_ = nullptr;
    std::int32_t index_ = 0;
  };
};

}  // namespace Quarn::Collections
