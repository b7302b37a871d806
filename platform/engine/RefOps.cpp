/*
 * Recognises Ref<T> values by type name and reads or writes them as plain RefData, without knowing
 * T. Callers must pass IsRefValue before handing an address to the other two functions, which cast
 * it unchecked.
 */
#include "platform/engine/RefOps.h"

#include <cstring>

#include "platform/engine/Object.h"

namespace Platform::detail {

bool IsRefValue(const Base::detail::ValueOps& ops) {
  // Every Ref<T> mangles as "N8Platform3RefI…E".
  static const char* const kPrefix = "N8Platform3RefI";
  return ops.shape == Base::detail::ValueShape::Value && ops.cpp != nullptr &&
         ops.size == sizeof(RefData) &&
         std::strncmp(ops.cpp->name(), kPrefix, std::strlen(kPrefix)) == 0;
}

Object* HandleTarget(const void* address) {
  const auto* data = static_cast<const RefData*>(address);
  // The index and generation are checked before the stored pointer is handed out.
  return HandleIsLive(data->index, data->generation) ? data->object : nullptr;
}

void SetHandleTarget(void* address, Object* object) {
  auto* data = static_cast<RefData*>(address);
  if (object == nullptr) {
    *data = {};
  } else {
    *data = {object, object->HandleIndex(), object->HandleGeneration()};
  }
}

}  // namespace Platform::detail
