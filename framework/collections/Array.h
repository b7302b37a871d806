#pragma once
// Quarn::Collections::Array<T>: the framework's growable array, used in place of std::vector
// where the framework's exact growth and clearing rules matter.
//
//   Array<int> a;               // 16 slots, Count 0
//   a.Add(1);                   // the 17th Add doubles the storage to 32 slots
//   a.Items[a.Count++] = 2;     // callers may fill the storage and move Count themselves
//
// The storage `Items` is public and always at full length: its size is the capacity, a power of
// two (NextPowerOfTwo of what is needed). Slots 0 .. Count-1 hold the live items; the slots
// beyond keep default values or whatever an earlier operation left there, so that objects stored
// there can be reused (Reset, Pop, FlushTo and SwapRemove by item only move Count).
// `Start` is a field for the array's users: no operation reads it; Clear, ClearAll and Reset set
// it to 0.
//
// Every index limit is checked, so a bad index is an error instead of corrupt memory: each raises
// Base::IndexOutOfRangeException before anything changes: slots outside the storage, insert and
// removal positions outside the live items, a Count outside the storage, a capacity below Count
// or below 1. Operations that copy ranges raise Base::ArgumentException when a range does not
// fit, as the runtime's array copy does.
//
// Element equality is Quarn::ValueEquals (value equality; for std::shared_ptr items the
// pointee's operator== when it has one, identity otherwise). The class is used as a plain member
// or through std::shared_ptr where it is shared.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Generator.h"
#include "base/Sequence.h"
#include "framework/collections/detail/Call.h"
#include "framework/collections/detail/Storage.h"
#include "framework/core/events/FuncCallback.h"
#include "framework/core/utilities/ValueEquality.h"
#include "framework/math/MathUtil.h"

namespace Quarn::Collections {

namespace detail {
// Marks Array<T> and the classes built on it, so generic helpers can tell them apart.
struct ArrayTag {};
}  // namespace detail

template <class T>
class Array : public detail::ArrayTag {
  template <bool Const>
  class Iterator;

 public:
  using value_type = T;
  using reference = typename std::vector<T>::reference;
  using const_reference = typename std::vector<T>::const_reference;
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  std::vector<T> Items;
  std::int32_t Start = 0;
  std::int32_t Count = 0;

  // A storage of NextPowerOfTwo(max(capacity, 1)) slots.
  explicit Array(std::int32_t capacity = 16)
      : Items(detail::NewStorage<T>(MathUtil::NextPowerOfTwo(std::max(capacity, 1)))) {}
  // A storage for the items (at least one slot), holding them.
  explicit Array(const std::vector<T>& array)
      : Items(detail::NewStorage<T>(MathUtil::NextPowerOfTwo(std::max(detail::Length(array), 1)))) {
    AddRange(array);
  }

  std::int32_t Capacity() const { return detail::Length(Items); }
  // Always replaces the storage by NextPowerOfTwo(value) default slots (items are not carried
  // over); Count is unchanged, so value must be at least Count and at least 1.
  void SetCapacity(std::int32_t value) {
    if (value < 1 || value < Count) throw Base::IndexOutOfRangeException();
    Items = detail::NewStorage<T>(MathUtil::NextPowerOfTwo(value));
  }

  // Any slot of the storage; Count is not consulted.
  reference operator[](std::int32_t i) { return detail::At(Items, i); }
  const_reference operator[](std::int32_t i) const { return detail::At(Items, i); }

  // Appends; a full storage first grows to NextPowerOfTwo(2 × Count) slots. Count is read once
  // and written after the item, and the growth step takes no item, so that a run of Adds keeps
  // Count and the item in registers.
  void Add(const T& item) {
    std::int32_t count = Count;
    if (HasRoom(count)) [[likely]] {
      Items[static_cast<std::size_t>(count)] = item;
    } else {
      T copy(item);  // item may live in the storage that is about to move
      count = GrowForAdd();
      Items[static_cast<std::size_t>(count)] = std::move(copy);
    }
    Count = count + 1;
  }
  void Add(T&& item) {
    std::int32_t count = Count;
    if (!HasRoom(count)) [[unlikely]]
      count = GrowForAdd();
    Items[static_cast<std::size_t>(count)] = std::move(item);
    Count = count + 1;
  }

  // Order-keeping insert before index (0 ≤ index ≤ Count); a full storage becomes exactly twice
  // as long.
  void Insert(std::int32_t index, T item) {
    CheckLive();
    if (index < 0 || index > Count) throw Base::IndexOutOfRangeException();
    if (Count >= Capacity()) {
      const std::int64_t length = 2 * static_cast<std::int64_t>(Capacity());
      if (length <= Count) throw Base::IndexOutOfRangeException();  // an empty storage
      std::vector<T> fresh = detail::NewStorage<T>(length);
      MoveItems(0, index, fresh, 0);
      MoveItems(index, Count, fresh, index + 1);
      fresh[static_cast<std::size_t>(index)] = std::move(item);
      Items.swap(fresh);
    } else {
      std::move_backward(Items.begin() + index, Items.begin() + Count, Items.begin() + Count + 1);
      Items[static_cast<std::size_t>(index)] = std::move(item);
    }
    ++Count;
  }

  // Appends all items in order; grows once, to the smallest power of two that holds them all.
  // A std::vector stands for both the plain array and the list forms.
  void AddRange(const std::vector<T>& items) {
    if (&items == &Items) {  // growing would drop the slots being read
      const std::vector<T> copy(items);
      AddRange(copy);
      return;
    }
    const std::int32_t n = detail::Length(items);
    MakeRoomFor(n);
    std::copy(items.begin(), items.end(), Items.begin() + Count);
    Count += n;
  }
  // Appends the other array's live items; an array may be appended to itself.
  void AddRange(const Array& array) {
    array.CheckLive();
    const std::int32_t n = array.Count;
    MakeRoomFor(n);  // when array is this one, its items move along into the new storage
    std::copy(array.Items.begin(), array.Items.begin() + n, Items.begin() + Count);
    Count += n;
  }

  // When the storage is shorter than size: NextPowerOfTwo(size) slots holding the live items.
  void Increase(std::int32_t size) {
    if (Capacity() >= size) return;
    CheckLive();
    std::vector<T> fresh = detail::GrownStorage(Items, Count, MathUtil::NextPowerOfTwo(size));
    Items.swap(fresh);
  }
  // When the storage is shorter than size: a new default storage (the items are NOT carried
  // over, unlike Increase); Count unchanged. Callers refill the storage afterwards.
  void EnsureCapacity(std::int32_t size) {
    if (Capacity() < size) SetCapacity(size);
  }
  // When the storage is shorter than size: a new default storage of NextPowerOfTwo(size)
  // slots (items not carried over); then Count = size, also when shrinking.
  void Resize(std::int32_t size) {
    if (size < 0) throw Base::IndexOutOfRangeException();
    if (Capacity() < size) Items = detail::NewStorage<T>(MathUtil::NextPowerOfTwo(size));
    Count = size;
  }
  // Grows as EnsureCapacity does, or else sets the slots from Count on to default.
  void EnsureCapacityAndClearRest(std::int32_t size) {
    if (Capacity() < size) {
      SetCapacity(size);
    } else {
      ClearUnused();
    }
  }
  // When the storage is shorter than size: a storage of NextPowerOfTwo(size) slots with every
  // old slot copied, then one new object from `constructor` for each slot from Count to
  // size - 1, in ascending order (Count unchanged). Otherwise, with removeUnused, the slots from
  // Count on are set to default.
  template <class F>
  requires std::invocable<F&>
  void EnsureSizeAndInitialize(std::int32_t size, F&& constructor, bool removeUnused = false) {
    if (Capacity() < size) {
      CheckLive();
      std::vector<T> fresh = detail::NewStorage<T>(MathUtil::NextPowerOfTwo(size));
      std::copy(Items.begin(), Items.end(), fresh.begin());
      for (std::int32_t i = Count; i < size; ++i) {
        fresh[static_cast<std::size_t>(i)] = detail::Call(constructor);
      }
      Items.swap(fresh);
    } else if (removeUnused) {
      ClearUnused();
    }
  }

  // Removes the last item and returns it (its slot keeps it); empty: the default value.
  T Pop() {
    if (Count == 0) return T{};
    CheckLive();
    --Count;
    return Items[static_cast<std::size_t>(Count)];
  }
  // The item at Count - 1; an empty array raises IndexOutOfRangeException.
  reference Last() {
    CheckLive();
    return detail::At(Items, static_cast<std::int64_t>(Count) - 1);
  }
  const_reference Last() const {
    CheckLive();
    return detail::At(Items, static_cast<std::int64_t>(Count) - 1);
  }

  // Removes the first equal live item, keeping the order; false when absent.
  bool Remove(const T& item) {
    const std::int32_t index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }
  // Order-keeping removal: later items move down, the freed last slot becomes default.
  void RemoveAt(std::int32_t index) {
    CheckLiveIndex(index);
    std::move(Items.begin() + index + 1, Items.begin() + Count, Items.begin() + index);
    --Count;
    Items[static_cast<std::size_t>(Count)] = T{};
  }
  // Constant-time removal: the item and the last live item change places, then the freed slot
  // (holding the removed item) becomes default.
  void SwapRemove(std::int32_t index) {
    CheckLiveIndex(index);
    SwapSlots(index, Count - 1);
    --Count;
    Items[static_cast<std::size_t>(Count)] = T{};
  }
  // Constant-time removal of the first equal item: the last live item is copied into its slot
  // and Count drops; the slot it came from keeps its content. For Array<int32_t> a number is
  // always an index, as with the managed overloads.
  void SwapRemove(const T& item) requires(!std::same_as<T, std::int32_t>) {
    const std::int32_t index = IndexOf(item);
    if (index < 0) return;
    Items[static_cast<std::size_t>(index)] = Items[static_cast<std::size_t>(Count - 1)];
    --Count;
  }

  void Reverse() {
    CheckLive();
    std::reverse(Items.begin(), Items.begin() + Count);
  }
  // Reverses storage slots index .. index + count - 1 (not limited to the live items).
  void Reverse(std::int32_t index, std::int32_t count) {
    CheckRange(index, count, Capacity());
    std::reverse(Items.begin() + index, Items.begin() + index + count);
  }
  // Exchanges two storage slots; Count is not consulted.
  void Swap(std::int32_t indexA, std::int32_t indexB) {
    detail::CheckIndex(Items, indexA);
    detail::CheckIndex(Items, indexB);
    SwapSlots(indexA, indexB);
  }

  // The live slots become default; Start and Count 0; the capacity is kept.
  void Clear() {
    CheckLive();
    std::fill(Items.begin(), Items.begin() + Count, T{});
    Start = 0;
    Count = 0;
  }
  // The same as ClearAll: the argument takes no part.
  void Clear(std::int32_t /*startIndex*/) { ClearAll(); }
  // The live slots become default; Count and Start unchanged.
  void ClearItems() {
    CheckLive();
    std::fill(Items.begin(), Items.begin() + Count, T{});
  }
  // Start and Count 0; no slot is touched.
  void Reset() {
    Start = 0;
    Count = 0;
  }
  void ClearAll() {
    std::fill(Items.begin(), Items.end(), T{});
    Start = 0;
    Count = 0;
  }
  // The slots from Count to the end become default.
  void ClearUnused() {
    CheckLive();
    std::fill(Items.begin() + Count, Items.end(), T{});
  }

  // Moves the live items to the destination's slots 0 onward (its storage is not grown: a
  // too short one raises ArgumentException and nothing changes); destination Count = Count,
  // then this Count = 0 (its slots keep the items).
  void FlushTo(Array& destinationArray) {
    CheckLive();
    if (destinationArray.Capacity() < Count) throw TooShort();
    if (&destinationArray != this) {
      std::copy(Items.begin(), Items.begin() + Count, destinationArray.Items.begin());
    }
    destinationArray.Count = Count;
    Count = 0;
  }
  // EnsureCapacity(Count) on the destination, then the live items copied to its slots 0 onward
  // and its Count set; this array is unchanged.
  void CopyTo(Array& destinationArray) const {
    CheckLive();
    if (&destinationArray == this) return;
    destinationArray.EnsureCapacity(Count);
    std::copy(Items.begin(), Items.begin() + Count, destinationArray.Items.begin());
    destinationArray.Count = Count;
  }
  // A new array with this storage's capacity holding a copy of the live items; Start 0.
  std::shared_ptr<Array> Clone() const {
    CheckLive();
    auto clone = std::make_shared<Array>(Capacity());
    std::copy(Items.begin(), Items.begin() + Count, clone->Items.begin());
    clone->Count = Count;
    return clone;
  }

  // Searches run over the live items from index 0 and stop at the first match.
  std::int32_t IndexOf(const T& value) const {
    CheckLive();
    for (std::int32_t i = 0; i < Count; ++i) {
      if (ValueEquals<T>(Items[static_cast<std::size_t>(i)], value)) return i;
    }
    return -1;
  }
  template <class P>
  requires std::predicate<P&, const T&> std::int32_t IndexOf(P&& predicate)
  const {
    CheckLive();
    for (std::int32_t i = 0; i < Count; ++i) {
      if (detail::Call(predicate, Slot(i))) return i;
    }
    return -1;
  }
  // The predicate gets the item first and the context second.
  template <class C, class P>
  requires std::predicate<P&, const T&, C&> std::int32_t IndexOf(C context, P&& predicate)
  const {
    CheckLive();
    for (std::int32_t i = 0; i < Count; ++i) {
      if (detail::Call(predicate, Slot(i), context)) return i;
    }
    return -1;
  }
  // The index of the first match, or -1 and false.
  template <class P>
  requires std::predicate<P&, const T&>
  bool TryIndexOf(P&& predicate, std::int32_t& index) const {
    index = IndexOf(std::forward<P>(predicate));
    return index >= 0;
  }
  bool TryIndexOf(FuncCallback<T, bool>& predicate, std::int32_t& index) const {
    CheckLive();
    for (std::int32_t i = 0; i < Count; ++i) {
      if (predicate.Invoke(Items[static_cast<std::size_t>(i)])) {
        index = i;
        return true;
      }
    }
    index = -1;
    return false;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  // A new plain array of the live items.
  std::vector<T> ToArray() const {
    CheckLive();
    return std::vector<T>(Items.begin(), Items.begin() + Count);
  }
  // A new plain array of `length` items from slot 0 on (may reach past Count, not past the
  // storage: ArgumentException).
  std::vector<T> ToArray(std::int32_t length) const {
    if (length < 0) throw Base::OverflowException();
    if (length > Capacity()) throw TooShort();
    return std::vector<T>(Items.begin(), Items.begin() + length);
  }

  // A lazy sequence of selector(item): each pass reads Count once, at its first step, and then
  // the slots below it (items appended meanwhile are not visited). The sequence reads this
  // array when it is iterated: keep the array alive while the sequence is in use.
  template <class F>
  requires std::invocable<F&, const T&>
  auto Select(F selector) const
      -> Base::Sequence<std::remove_cvref_t<std::invoke_result_t<F&, const T&>>> {
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
    const Array* self = this;
    return Base::Sequence<R>([self, selector]() mutable -> Base::Generator<R> {
      const std::int32_t count = self->Count;
      for (std::int32_t i = 0; i < count; ++i) co_yield detail::Call(selector, (*self)[i]);
    });
  }

  // Enumeration from slot 0, reading Count afresh at every step: items appended meanwhile are
  // visited, removals shorten the walk.
  iterator begin() { return iterator(this, 0); }
  const_iterator begin() const { return const_iterator(this, 0); }
  std::default_sentinel_t end() const noexcept { return {}; }

 protected:
  // Count must lie within the storage before live items are walked.
  void CheckLive() const {
    if (Count < 0 || Count > Capacity()) throw Base::IndexOutOfRangeException();
  }
  void CheckLiveIndex(std::int32_t index) const {
    CheckLive();
    if (index < 0 || index >= Count) throw Base::IndexOutOfRangeException();
  }
  // Grows (as Increase) so that n more items fit after the live ones.
  void MakeRoomFor(std::int32_t n) {
    CheckLive();
    const std::int64_t needed = static_cast<std::int64_t>(Count) + n;
    if (needed > INT32_MAX) throw Base::OverflowException();
    Increase(static_cast<std::int32_t>(needed));
  }

 private:
  // Reads Count and the storage afresh at every step, as the loop body may add, remove or
  // regrow. The end test is one compare against min(Count, storage length), so that a loop
  // whose body leaves the array alone compiles as tightly as a loop over a std::vector; a Count
  // beyond the storage is IndexOutOfRangeException when the walk reaches the storage's end.
  template <bool Const>
  class Iterator {
    using Owner = std::conditional_t<Const, const Array, Array>;

   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const_reference, typename Array::reference>;

    Iterator() = default;
    Iterator(Owner* owner, std::int32_t index) : owner_(owner), index_(index) {}

    reference operator*() const { return owner_->Items[static_cast<std::size_t>(index_)]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.Done(); }

   private:
    bool Done() const { return owner_ == nullptr || owner_->AtEnd(index_); }

    Owner* owner_ = nullptr;
    std::int32_t index_ = 0;
  };

  static Base::ArgumentException TooShort() {
    return Base::ArgumentException(
        "Destination array was not long enough. Check the destination index, length, and the "
        "array's lower bounds.");
  }
  static void CheckRange(std::int32_t index, std::int32_t count, std::int32_t length) {
    if (index < 0 || count < 0) throw Base::ArgumentOutOfRangeException();
    if (static_cast<std::int64_t>(index) + count > length) {
      throw Base::ArgumentException(
          "Offset and length were out of bounds for the array or count is greater than the "
          "number of elements from index to the end of the source collection.");
    }
  }
  const_reference Slot(std::int32_t i) const { return Items[static_cast<std::size_t>(i)]; }
  // 0 ≤ Count < storage length, in one unsigned compare.
  bool HasRoom(std::int32_t count) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(count)) < Items.size();
  }
  // Out of line: the growth step is rare and keeps Add small enough to inline. Returns the
  // slot the item goes to (Count), after the checks of a full or broken storage.
  [[gnu::noinline]] std::int32_t GrowForAdd() {
    if (Count >= Capacity()) Increase(detail::WrapAdd(Count, Count));
    detail::CheckIndex(Items, Count);
    return Count;
  }

 protected:
  // The end of an iteration at `index`: past Count or past the storage, which is an error when
  // Count claims more.
  bool AtEnd(std::int32_t index) const {
    const std::int64_t limit =
        std::min<std::int64_t>(Count, static_cast<std::int64_t>(Items.size()));
    if (index < limit) [[likely]]
      return false;
    if (index < Count) detail::ThrowIndexOutOfRange();
    return true;
  }

 private:
  // Moves slots [from, to) into `target` from `at`; copies where a move could throw.
  void MoveItems(std::int32_t from, std::int32_t to, std::vector<T>& target, std::int32_t at) {
    if constexpr (std::is_nothrow_move_assignable_v<T> && !std::is_same_v<T, bool>) {
      std::move(Items.begin() + from, Items.begin() + to, target.begin() + at);
    } else {
      std::copy(Items.begin() + from, Items.begin() + to, target.begin() + at);
    }
  }
  void SwapSlots(std::int32_t a, std::int32_t b) {
    if constexpr (std::is_same_v<T, bool>) {
      const bool x = Items[static_cast<std::size_t>(a)];
      Items[static_cast<std::size_t>(a)] = Items[static_cast<std::size_t>(b)];
      Items[static_cast<std::size_t>(b)] = x;
    } else {
      std::swap(Items[static_cast<std::size_t>(a)], Items[static_cast<std::size_t>(b)]);
    }
  }
};

}  // namespace Quarn::Collections
