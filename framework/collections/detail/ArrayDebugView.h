#pragma once
// What a debugger shows of an Array<T>: its live items only.

#include <memory>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/Array.h"

namespace Quarn::Collections::detail {

template <class T>
class ArrayDebugView {
 public:
  explicit ArrayDebugView(std::shared_ptr<const Array<T>> collection)
      : collection_(std::move(collection)) {
    if (!collection_) throw Base::ArgumentNullException("collection");
  }

  std::vector<T> Items() const { return collection_->ToArray(); }

 private:
  std::shared_ptr<const Array<T>> collection_;
};

}  // namespace Quarn::Collections::detail
