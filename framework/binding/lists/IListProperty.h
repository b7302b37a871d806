#pragma once
// An observable list seen without its element type, as list bindings hold it: the six element
// events and the untyped list operations. Elements travel as Base::Any (a handle or value of the
// element type); none is an empty Any.

#include <cstdint>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Event.h"

namespace UIBinding::Lists {

class IListProperty {
 public:
  using ElementEvent = ::Base::Event<const ::Base::Any&>;
  using IndexedElementEvent = ::Base::Event<std::int32_t, const ::Base::Any&>;
  using MoveEvent = ::Base::Event<std::int32_t, std::int32_t>;
  using ListEvent = ::Base::Event<>;

  virtual ~IListProperty() = default;

  // (element)
  virtual ElementEvent& OnElementAdded() = 0;
  // (index, element)
  virtual IndexedElementEvent& OnElementRemoved() = 0;
  // (index, new element)
  virtual IndexedElementEvent& OnElementChanged() = 0;
  // (old index, new index)
  virtual MoveEvent& OnElementMoved() = 0;
  virtual ListEvent& OnFullReorder() = 0;
  virtual ListEvent& OnFullReset() = 0;

  virtual std::int32_t Count() const = 0;
  // The element, or none outside 0..Count - 1.
  virtual ::Base::Any GetAt(std::int32_t index) const = 0;
  // Replaces the element (ignored outside the list); a value that is neither an element nor none
  // is an InvalidCastException.
  virtual void SetAt(std::int32_t index, const ::Base::Any& value) = 0;
  // Appends an element and returns its index; anything else is refused with a warning and -1.
  virtual std::int32_t Add(const ::Base::Any& value) = 0;
  // -1 when the value is not an element or not in the list.
  virtual std::int32_t IndexOf(const ::Base::Any& value) const = 0;
  virtual void RemoveAt(std::int32_t index) = 0;
  virtual void Clear() = 0;
  virtual void RemoveAll(const ::Base::Func<bool, const ::Base::Any&>& match) = 0;
  virtual void ForEach(const ::Base::Action<const ::Base::Any&>& action) const = 0;
  virtual void ForEach(const ::Base::Action<const ::Base::Any&, std::int32_t>& action) const = 0;
  // Writes every element in order into `array` from `index` on (ArgumentException when it does
  // not fit).
  virtual void CopyTo(std::vector<::Base::Any>& array, std::int32_t index) const = 0;
  // Not supported by observable lists: each is a NotImplementedException.
  virtual bool Contains(const ::Base::Any& value) const = 0;
  virtual void Insert(std::int32_t index, const ::Base::Any& value) = 0;
  virtual void Remove(const ::Base::Any& value) = 0;

  bool IsReadOnly() const noexcept { return false; }
  bool IsFixedSize() const noexcept { return false; }
  bool IsSynchronized() const noexcept { return false; }
};

}  // namespace UIBinding::Lists
