#pragma once
// An element that knows its position in the list or Array<T> holding it, so that the
// ArrayExt operations ending in "Element" remove or swap it without searching. Only those
// operations keep ArrayIndex equal to the position; plain inserts and removals break it.

#include <cstdint>

namespace Quarn::Collections {

class IArrayElement {
 public:
  virtual ~IArrayElement() = default;
  virtual std::int32_t ArrayIndex() const = 0;
  virtual void SetArrayIndex(std::int32_t value) = 0;
};

}  // namespace Quarn::Collections
