#pragma once
// Bit masks as per-bit callbacks and collections as bit masks. The drop-down list bindings map a
// selection mask onto their toggles (and back) this way.

#include <cstdint>
#include <utility>

#include "base/Delegate.h"

namespace Quarn {

struct BitUtil {
  // callback(i, whether bit i of `value` is one) for i = 0 … min(32, stop) − 1, ascending;
  // nothing for a stop of 0 or less.
  static void ForeachFlag(std::int32_t value, const Base::Action<std::int32_t, bool>& callback,
                          std::int32_t stop = 4);

  // From 0, sets bit (k mod 32) for the item at position k (counted from 0, in iteration order)
  // whenever callback(item) is true.
  template <class C, class F>
  static std::uint32_t CollectionToFlags(const C& collection, F&& callback) {
    std::uint32_t flags = 0;
    std::uint64_t position = 0;
    for (const auto& item : collection) {
      if (callback(item)) flags |= std::uint32_t{1} << (position % 32);
      ++position;
    }
    return flags;
  }
};

}  // namespace Quarn
