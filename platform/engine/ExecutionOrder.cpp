/*
 * Keeps one mutex-guarded map from type to order for the whole process, written by Set and read by
 * Get.
 */
#include "platform/engine/ExecutionOrder.h"

#include <mutex>
#include <unordered_map>

namespace Platform::ExecutionOrder {

namespace {
struct Table {
  std::mutex mutex;
  std::unordered_map<std::type_index, int> orders;
};
Table& Orders() {
  static Table table;
  return table;
}
}  // namespace

void Set(std::type_index type, int order) {
  std::lock_guard lock(Orders().mutex);
  Orders().orders[type] = order;
}

int Get(std::type_index type) {
  std::lock_guard lock(Orders().mutex);
  auto it = Orders().orders.find(type);
  // A type with no registered order counts as 0, so negative orders run before it.
  return it == Orders().orders.end() ? 0 : it->second;
}

}  // namespace Platform::ExecutionOrder
