#pragma once
// The observable list: an ordered list of elements that reports every change as an element event
// (added, removed, changed, moved) or a whole-list event (reorder, reset), so that a list view can
// patch single item views. It is a Property (name, id, owner, OnValueChanged) whose own value is
// never written by the list: Value() reads none; the elements are read through Count, GetByIndex,
// iteration and the queries.
//
// Elements are handles of T (std::shared_ptr<T>, Platform::Ref<T> for engine objects), or the
// value itself for texts and numbers. Queries and Remove use the handles' equality (identity);
// replacing an element compares identity too. OnValueChanged is raised only by Clear on a filled
// list and by the value setter when it swaps the whole list. Events are raised synchronously
// after the change (ClearElements raises its removals while the elements are still there, last to
// first); an error thrown by a subscriber reaches the caller with the change already made.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "framework/binding/InterfaceRef.h"
#include "framework/binding/Property.h"
#include "framework/binding/lists/IListProperty.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Lists {

namespace detail {
template <class T>
using ListElement =
    std::conditional_t<std::is_class_v<T> && !std::is_same_v<T, std::string>, Base::HandleTo<T>, T>;

// The elements' own ordering: the objects' for handles, the values' otherwise.
template <class E>
concept PointeeOrdered = requires(const E& a, const E& b) {
  *a < *b;
};
template <class E>
concept ValueOrdered = requires(const E& a, const E& b) {
  a < b;
};
template <class E>
inline constexpr bool kIsHandle = Base::detail::kIsShared<E> || Base::detail::kIsEngineRef<E>;
template <class E>
inline constexpr bool kOrdered = kIsHandle<E> ? PointeeOrdered<E> : ValueOrdered<E>;
template <class E>
bool Less(const E& a, const E& b) {
  if constexpr (kIsHandle<E>) {
    return *a < *b;
  } else {
    return a < b;
  }
}
}  // namespace detail

template <class T>
class ListProperty
    : public Base::Property<std::shared_ptr<const std::vector<detail::ListElement<T>>>>,
      public IListProperty {
 public:
  using Element = detail::ListElement<T>;
  using Sequence = std::vector<Element>;
  using ValueBase = Base::Property<std::shared_ptr<const Sequence>>;
  using Predicate = std::function<bool(const Element&)>;

  ListProperty() = default;

  // ---- events ----
  ElementEvent& OnElementAdded() override { return elementAdded_; }
  IndexedElementEvent& OnElementRemoved() override { return elementRemoved_; }
  IndexedElementEvent& OnElementChanged() override { return elementChanged_; }
  MoveEvent& OnElementMoved() override { return elementMoved_; }
  ListEvent& OnFullReorder() override { return fullReorder_; }
  ListEvent& OnFullReset() override { return fullReset_; }

  // ---- changes ----
  void Add(const Element& element) { AddElement(element); }
  void AddRange(const Sequence& elements) {
    for (const Element& element : elements) Add(element);
  }
  // Replaces the contents without element events, then OnFullReset.
  void Set(const Sequence& elements) {
    Touch();
    list_ = elements;
    fullReset_.Raise();
  }
  // Inserts without an event; an index outside 0..Count is an ArgumentOutOfRangeException.
  void Insert(std::int32_t index, const Element& element) {
    if (index < 0 || index > Count()) throw ::Base::ArgumentOutOfRangeException("index");
    Touch();
    list_.insert(list_.begin() + index, element);
  }
  void Remove(const Element& element) {
    const std::int32_t index = IndexOf(element);
    if (index >= 0) RemoveElementAt(index);
  }
  void RemoveAt(std::int32_t index) override {
    if (InRange(index)) RemoveElementAt(index);
  }
  // Removes every match, from the last to the first, each reported at its old position.
  void RemoveAll(const Predicate& match) {
    std::vector<std::int32_t> matches;
    for (std::int32_t i = 0; i < Count(); ++i) {
      if (match(list_[static_cast<std::size_t>(i)])) matches.push_back(i);
    }
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) RemoveElementAt(*it);
  }
  // On a filled list: ClearElements, then OnValueChanged.
  void Clear() override {
    if (list_.empty()) return;
    ClearElements();
    this->ValueChanged();
  }
  void SetByIndex(std::int32_t index, const Element& element) {
    if (InRange(index)) ChangeElement(index, element);
  }
  void Move(std::int32_t index, std::int32_t position) {
    if (InRange(index) && InRange(position)) MoveElement(index, position);
  }
  void Move(const Element& element, std::int32_t position) { Move(IndexOf(element), position); }
  // By the elements' own ordering (not stable); elements without one are an
  // InvalidOperationException before any event.
  void Sort() {
    if constexpr (detail::kOrdered<Element>) {
      Touch();
      std::sort(list_.begin(), list_.end(), &detail::Less<Element>);
      fullReorder_.Raise();
    } else {
      throw ::Base::InvalidOperationException("Failed to compare two elements in the array.");
    }
  }
  void Sort(const std::function<bool(const Element&, const Element&)>& less) {
    Touch();
    std::sort(list_.begin(), list_.end(), less);
    fullReorder_.Raise();
  }
  // The value setter: patches the list towards `elements` by element events when both are filled,
  // else swaps the whole list and raises OnValueChanged.
  void SetValue(const Sequence& elements);
  // The same from a sequence (none is an ArgumentNullException).
  void SetValue(const std::shared_ptr<const Sequence>& elements) override {
    if (!elements) throw ::Base::ArgumentNullException("value");
    SetValue(*elements);
  }
  using ValueBase::SetValue;

  // ---- queries ----
  std::int32_t Count() const override { return static_cast<std::int32_t>(list_.size()); }
  // The element, or none outside the list.
  Element GetByIndex(std::int32_t index) const {
    return InRange(index) ? list_[static_cast<std::size_t>(index)] : Element{};
  }
  Element operator[](std::int32_t index) const { return GetByIndex(index); }
  std::int32_t IndexOf(const Element& element) const {
    auto it = std::find(list_.begin(), list_.end(), element);
    return it == list_.end() ? -1 : static_cast<std::int32_t>(it - list_.begin());
  }
  std::int32_t IndexOf(const Predicate& match) const {
    auto it = std::find_if(list_.begin(), list_.end(), match);
    return it == list_.end() ? -1 : static_cast<std::int32_t>(it - list_.begin());
  }
  bool Contains(const Element& element) const { return IndexOf(element) >= 0; }
  Element Find(const Predicate& match) const {
    auto it = std::find_if(list_.begin(), list_.end(), match);
    return it == list_.end() ? Element{} : *it;
  }
  Sequence FindAll(const Predicate& match) const {
    Sequence found;
    std::copy_if(list_.begin(), list_.end(), std::back_inserter(found), match);
    return found;
  }
  // A matching element that is none counts as absent.
  bool Exists(const Predicate& match) const { return Base::detail::HasValue(Find(match)); }
  // Ends with an InvalidOperationException when the list changes during the walk.
  void ForEach(const std::function<void(const Element&)>& action) const {
    for (const Element& element : *this) action(element);
  }
  // Reads the count and the element anew at every step.
  void ForEach(const std::function<void(const Element&, std::int32_t)>& action) const {
    for (std::int32_t i = 0; i < Count(); ++i) action(list_[static_cast<std::size_t>(i)], i);
  }

  // Iteration over the elements; a step after the list changed is an InvalidOperationException.
  class Iterator {
   public:
    using value_type = Element;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(const ListProperty* list) : list_(list), version_(list->version_) {}
    const Element& operator*() const {
      Check();
      return list_->list_[index_];
    }
    Iterator& operator++() {
      Check();
      ++index_;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

   private:
    bool AtEnd() const {
      Check();
      return index_ >= list_->list_.size();
    }
    void Check() const {
      if (version_ != list_->version_) {
        throw ::Base::InvalidOperationException(
            "Collection was modified; enumeration operation "
            "may not execute.");
      }
    }
    const ListProperty* list_ = nullptr;
    std::size_t index_ = 0;
    std::uint64_t version_ = 0;
  };
  Iterator begin() const { return Iterator(this); }
  std::default_sentinel_t end() const noexcept { return {}; }

  // ---- the untyped list ----
  ::Base::Any GetAt(std::int32_t index) const override { return Box(GetByIndex(index)); }
  void SetAt(std::int32_t index, const ::Base::Any& value) override {
    SetByIndex(index, Base::detail::FromAny<Element>(value));
  }
  std::int32_t Add(const ::Base::Any& value) override;
  std::int32_t IndexOf(const ::Base::Any& value) const override {
    std::optional<Element> element = Unbox(value);
    return element ? IndexOf(*element) : -1;
  }
  void RemoveAll(const ::Base::Func<bool, const ::Base::Any&>& match) override {
    RemoveAll(Predicate([&match](const Element& element) { return match(Box(element)); }));
  }
  void ForEach(const ::Base::Action<const ::Base::Any&>& action) const override {
    for (const Element& element : *this) action(Box(element));
  }
  void ForEach(const ::Base::Action<const ::Base::Any&, std::int32_t>& action) const override {
    for (std::int32_t i = 0; i < Count(); ++i) action(Box(list_[static_cast<std::size_t>(i)]), i);
  }
  void CopyTo(std::vector<::Base::Any>& array, std::int32_t index) const override {
    if (index < 0 || static_cast<std::size_t>(index) + list_.size() > array.size()) {
      throw ::Base::ArgumentException("The array is too small for the list.", "array");
    }
    for (std::size_t i = 0; i < list_.size(); ++i) array[index + i] = Box(list_[i]);
  }
  bool Contains(const ::Base::Any&) const override { throw NotSupported("Contains"); }
  void Insert(std::int32_t, const ::Base::Any&) override { throw NotSupported("Insert"); }
  void Remove(const ::Base::Any&) override { throw NotSupported("Remove"); }

  const ::Base::Reflection::Type* ValueType() const override {
    return ::Base::Reflection::TypeOf<T>();
  }

 protected:
  void AddElement(const Element& element) {
    Touch();
    list_.push_back(element);
    elementAdded_.Raise(Box(element));
  }
  void RemoveElementAt(std::int32_t index) {
    Touch();
    const Element element = list_[static_cast<std::size_t>(index)];
    list_.erase(list_.begin() + index);
    elementRemoved_.Raise(index, Box(element));
  }
  // Nothing when the very same element is already there.
  void ChangeElement(std::int32_t index, const Element& element) {
    Element& slot = list_[static_cast<std::size_t>(index)];
    if (slot == element) return;
    Touch();
    slot = element;
    elementChanged_.Raise(index, Box(element));
  }
  // Takes the element out and puts it at `position` (also when that is where it was).
  void MoveElement(std::int32_t index, std::int32_t position) {
    Touch();
    Element element = std::move(list_[static_cast<std::size_t>(index)]);
    list_.erase(list_.begin() + index);
    list_.insert(list_.begin() + position, std::move(element));
    elementMoved_.Raise(index, position);
  }
  // Removal events from the last element to the first while all are still there, then empty.
  void ClearElements() {
    for (std::int32_t i = Count() - 1; i >= 0; --i) {
      elementRemoved_.Raise(i, Box(list_[static_cast<std::size_t>(i)]));
    }
    Touch();
    list_.clear();
  }

 private:
  bool InRange(std::int32_t index) const { return index >= 0 && index < Count(); }
  void Touch() { ++version_; }
  static ::Base::Any Box(const Element& element) { return ::Base::Any::From(element); }
  // The value as an element (none is one), or nothing for a value of another type.
  static std::optional<Element> Unbox(const ::Base::Any& value) {
    try {
      return Base::detail::FromAny<Element>(value);
    } catch (const ::Base::InvalidCastException&) {
      return std::nullopt;
    }
  }
  static ::Base::NotImplementedException NotSupported(const char* operation) {
    return ::Base::NotImplementedException(
        std::string("ListProperty does not support the untyped ") + operation + ".");
  }

  Sequence list_;
  std::uint64_t version_ = 0;
  ElementEvent elementAdded_;
  IndexedElementEvent elementRemoved_;
  IndexedElementEvent elementChanged_;
  MoveEvent elementMoved_;
  ListEvent fullReorder_;
  ListEvent fullReset_;
};

// ---- implementation -------------------------------------------------------------------------

template <class T>
void ListProperty<T>::SetValue(const Sequence& elements) {
  const Sequence copy = elements;
  if (!list_.empty() && !copy.empty()) {
    const auto count = static_cast<std::int32_t>(copy.size());
    if (count > Count()) {
      for (std::int32_t i = 0; i < count; ++i) {
        if (i < Count()) {
          ChangeElement(i, copy[static_cast<std::size_t>(i)]);
        } else {
          AddElement(copy[static_cast<std::size_t>(i)]);
        }
      }
    } else {
      for (std::int32_t i = 0; i < count; ++i) ChangeElement(i, copy[static_cast<std::size_t>(i)]);
      while (Count() > count) RemoveElementAt(count);
    }
    return;
  }
  ClearElements();
  Touch();
  list_ = copy;
  this->ValueChanged();
}

template <class T>
std::int32_t ListProperty<T>::Add(const ::Base::Any& value) {
  std::optional<Element> element;
  if (value.HasValue()) element = Unbox(value);
  if (!element) {
    Quarn::LogUtil::LogWarning(
        static_cast<const Quarn::ILogMessenger&>(*this),
        "Trying to add object of wrong type! Required type:" +
            ::Base::Reflection::TypeOf<T>()->Name() + " tried to add:" +
            (value.HasValue() && value.Type() != nullptr ? value.Type()->Name() : std::string()));
    return -1;
  }
  Add(*element);
  return Count() - 1;
}

}  // namespace UIBinding::Lists
