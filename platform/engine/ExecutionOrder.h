#pragma once
// Per-type execution order of scripts: lower orders run first in Start, Update, LateUpdate and
// FixedUpdate; equal orders run in creation order. Read when a component is created; process-wide,
// registered at start-up.

#include <typeindex>

namespace Platform::ExecutionOrder {

void Set(std::type_index type, int order);
int Get(std::type_index type);

template <class T>
void Set(int order) {
  Set(std::type_index(typeid(T)), order);
}
template <class T>
int Get() {
  return Get(std::type_index(typeid(T)));
}

}  // namespace Platform::ExecutionOrder
