#pragma once
// ArrayExt, random picks and shuffling, through the engine's shared random
// (Platform::Random::Range(0, n), the upper bound excluded). Every operation is exact about how
// many numbers it draws and with which bounds, so the same numbers give the same choices:
//   - picking from n ≥ 1 elements of a vector draws once with the bound n (also for n = 1);
//   - picking from a sequence or from candidates left after an exclusion draws nothing for zero
//     or one candidate and once for two or more;
//   - Shuffle draws with the bounds count, count - 1, ..., 2.
// Exclusions are evaluated completely before the draw, so a failing predicate has drawn nothing.

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/collections/detail/Call.h"
#include "framework/collections/detail/Traits.h"
#include "framework/core/utilities/Pointer.h"
#include "framework/core/utilities/ValueEquality.h"
#include "platform/engine/Random.h"

namespace Quarn::Collections {

namespace detail {

inline std::int32_t Draw(std::int32_t bound) { return Platform::Random::Range(0, bound); }

// The pick from a plain array: no draw when empty, else one draw.
template <class T>
T PickFromArray(const std::vector<T>& items) {
  if (items.empty()) return T{};
  return items[static_cast<std::size_t>(Draw(Length(items)))];
}

// The pick from candidates: none without a draw, one without a draw, else one draw.
template <class T>
T PickFromCandidates(const std::vector<T>& candidates) {
  if (candidates.empty()) return T{};
  if (candidates.size() == 1) return candidates.front();
  return PickFromArray(candidates);
}

// The distinct values of `list`, in order of their first occurrence, that do not occur in
// `excluded`.
template <class S, class X>
auto Difference(const S& list, const X& excluded) -> std::vector<ElementOf<S>> {
  using E = ElementOf<S>;
  std::vector<E> candidates;
  for (const auto& item : list) {
    bool skip = false;
    for (const auto& out : excluded) {
      if (ValueEquals<E>(out, item)) {
        skip = true;
        break;
      }
    }
    if (skip) continue;
    for (const E& taken : candidates) {
      if (ValueEquals<E>(taken, item)) {
        skip = true;
        break;
      }
    }
    if (!skip) candidates.push_back(item);
  }
  return candidates;
}

// Removes the first item equal to `item`, keeping the order; absent: nothing.
template <class T>
void RemoveFirstEqual(std::vector<T>& list, const T& item) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (ValueEquals<T>(*it, item)) {
      list.erase(it);
      return;
    }
  }
}

template <class S, class E>
concept ExceptSequence = Enumerable<S> && !std::convertible_to<const S&, const E&>;
}  // namespace detail

namespace ArrayExt {

// An element at a drawn index; empty: the default value, no draw.
template <class T>
T Random(const std::vector<T>& list) {
  return detail::PickFromArray(list);
}

// Array<T> is an indexable collection: an empty one raises InvalidOperationException.
template <class T>
T Random(const Array<T>& list) {
  if (list.Count < 1) {
    throw Base::InvalidOperationException("Can not get a random element from an empty enumerable!");
  }
  return list[detail::Draw(list.Count)];
}

// Any other sequence: read once; none or one element without a draw.
template <detail::Enumerable S>
requires(!detail::IsVector<S>::value && !detail::FrameworkArray<S>) auto Random(const S& enumerable)
    -> detail::ElementOf<S> {
  using E = detail::ElementOf<S>;
  std::vector<E> items;
  for (const auto& item : enumerable) items.push_back(item);
  return detail::PickFromCandidates(items);
}

// An element among those for which excludePredicate is false (called once per element, in
// order); no candidate: the default value.
template <detail::Enumerable S, class P>
requires std::predicate < P&, const detail::ElementOf<S>
& > auto RandomExcept(const S& list, P&& excludePredicate) -> detail::ElementOf<S> {
  using E = detail::ElementOf<S>;
  std::vector<E> candidates;
  for (const auto& item : list) {
    if (!detail::Call(excludePredicate, item)) candidates.push_back(item);
  }
  return detail::PickFromCandidates(candidates);
}

// An element that is not this very object (identity: an equal but different object stays a
// candidate; a none item leaves out only none elements).
template <detail::Enumerable S>
requires ReferenceType<detail::ElementOf<S>>
auto RandomExcept(const S& list, const std::type_identity_t<detail::ElementOf<S>>& item)
    -> detail::ElementOf<S> {
  using E = detail::ElementOf<S>;
  std::vector<E> candidates;
  for (const auto& element : list) {
    if (!(element == item)) candidates.push_back(element);
  }
  return detail::PickFromCandidates(candidates);
}

// A value picked from the distinct values of `list` that do not occur in `except` (default
// equality): a value occurring several times is one candidate, with the same chance as any
// other.
template <detail::Enumerable S, class X>
requires detail::ExceptSequence<X, detail::ElementOf<S>>
auto RandomExcept(const S& list, const X& except) -> detail::ElementOf<S> {
  return detail::PickFromCandidates(detail::Difference(list, except));
}

// `count` picks in which no value repeats; the whole array in order, without a draw, when it
// is shorter than count. Each pick leaves out every value already taken, so with equal
// elements the candidates can run out: every later pick appends the default value.
template <class T>
std::vector<T> RandomRange(const std::vector<T>& list, std::int32_t count) {
  if (detail::Length(list) < count) return list;
  std::vector<T> result;
  for (std::int32_t i = 0; i < count; ++i) {
    result.push_back(RandomExcept(list, [&result](const T& item) {
      for (const T& taken : result) {
        if (ValueEquals<T>(taken, item)) return true;
      }
      return false;
    }));
  }
  return result;
}

// Picks as Random on a list, then removes the first item equal to the pick (with equal items
// that is the first of them, whatever position was drawn). Empty: the default value, no draw.
template <class T>
T RemoveRandom(std::vector<T>& list) {
  if (list.empty()) return T{};
  T pick = detail::PickFromArray(list);
  detail::RemoveFirstEqual(list, pick);
  return pick;
}

// Picks as RandomExcept with `except`, then removes the first item equal to the pick. With no
// candidate left nothing is removed (an item equal to the default value stays in the list).
template <class T, class X>
requires detail::ExceptSequence<X, T> T RemoveRandomExcept(std::vector<T>& list, const X& except) {
  const std::vector<T> candidates = detail::Difference(list, except);
  if (candidates.empty()) return T{};
  T pick = detail::PickFromCandidates(candidates);
  detail::RemoveFirstEqual(list, pick);
  return pick;
}

// In place: while n > 1, k = draw(n), n - 1, exchange the elements at k and n.
template <detail::Indexable C>
void Shuffle(C& list) {
  std::int32_t n = detail::CountOf(list);
  while (n > 1) {
    const std::int32_t k = detail::Draw(n);
    --n;
    auto value = static_cast<typename C::value_type>(detail::ItemAt(list, n));
    detail::ItemAt(list, n) = static_cast<typename C::value_type>(detail::ItemAt(list, k));
    detail::ItemAt(list, k) = std::move(value);
  }
}

}  // namespace ArrayExt
}  // namespace Quarn::Collections
