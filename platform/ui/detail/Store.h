#pragma once
// The setters' change check: the new value is kept only when it differs, and the caller marks
// itself dirty only then.

namespace Platform::detail {

// True when `current` took `value`.
template <class T>
bool Store(T& current, const T& value) {
  if (current == value) return false;
  current = value;
  return true;
}

}  // namespace Platform::detail
