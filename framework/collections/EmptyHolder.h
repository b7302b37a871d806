#pragma once
// One shared zero-length array per element type, created on first use and never replaced.

#include <vector>

namespace Quarn::Collections {

template <class T>
struct EmptyHolder {
  static inline const std::vector<T> Empty{};
};

}  // namespace Quarn::Collections
