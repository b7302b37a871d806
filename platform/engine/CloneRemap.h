#pragma once
// Cloning points Ref fields (and vectors of them) that lead into the copied tree at the copies by
// itself. A field type that keeps handles inside it (an inspector event's call targets) registers
// here how to do the same for its handles.

#include <typeinfo>

#include "base/reflection/FunctionRef.h"

namespace Platform {
class Object;
}

namespace Platform::detail {

// `map` gives an object's copy, or null for an object outside the copied tree.
using CloneRemapper = void (*)(void* field, Base::Reflection::FunctionRef<Object*(Object*)> map);
void RegisterCloneRemapper(const std::type_info& type, CloneRemapper remapper);
CloneRemapper FindCloneRemapper(const std::type_info& type);

}  // namespace Platform::detail
