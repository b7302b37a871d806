#pragma once
// Finding registered types by the names documents use.

#include <string_view>

#include "platform/engine/Object.h"

namespace Base::Reflection {
class Type;
}

namespace Platform::detail {

// The registered type of an engine object's dynamic type.
const Base::Reflection::Type* TypeOfObject(const Object* object);
// `asset` when it is a `type`; for a component type, that component of a template's root;
// otherwise none.
Ref<Object> FitAsset(const Ref<Object>& asset, const Base::Reflection::Type* type);
// The asset type whose loaders serve `type` (templates serve component types).
const Base::Reflection::Type* LoaderTypeFor(const Base::Reflection::Type* type);

// The registered type of that full name, else the only registered type of that simple name;
// either must be `base` or derive from it. Null when none (or several simple-name matches).
const Base::Reflection::Type* FindTypeByName(std::string_view name,
                                             const Base::Reflection::Type* base);

}  // namespace Platform::detail
