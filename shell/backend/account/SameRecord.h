#pragma once
// Value equality of records held by pointer: both none, or both present and equal. The server
// settings compare whole, so that a stored copy that reads back the same counts as the same.

#include <memory>

namespace Velmoor::Rarerar::Account {

template <class T>
bool SameRecord(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return a == b || (a && b && *a == *b);
}

}  // namespace Velmoor::Rarerar::Account
