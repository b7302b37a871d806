#pragma once
// RefPointer<T>: a shared box around one reference (used through std::shared_ptr), so that
// several holders see one value change when the box's Item is replaced (the island finder's
// merged line lists).

#include "framework/core/utilities/Pointer.h"

namespace Quarn {

template <ReferenceType T>
class RefPointer {
 public:
  T Item{};  // none in a new box
};

}  // namespace Quarn
