#pragma once
// Ref<T> values reached through their reflection operations, for code that knows T only at run
// time: the engine's cloning, and the assets area's documents and inspector events (engine-
// internal, not for scripts). Every Ref<T> shares the RefData layout, so one set of functions
// serves them all.

#include "base/Any.h"

namespace Platform {
class Object;
}

namespace Platform::detail {

// Whether values of these operations are Ref<T> handles (told by their C++ type).
bool IsRefValue(const Base::detail::ValueOps& ops);
// The live object the handle at `address` points to, or null.
Object* HandleTarget(const void* address);
// Points the handle at `address` to `object` (null: the empty handle).
void SetHandleTarget(void* address, Object* object);

}  // namespace Platform::detail
