#pragma once
// Type-erased access to Ref<T> values (fields, arguments) for code that knows T only by its
// registered type: the document loader and inspector events. Every Ref<T> shares one layout
// (detail::RefData), which is what lets the engine rewrite handles when cloning, too.

#include "base/Any.h"
#include "platform/engine/RefOps.h"

namespace Base::Reflection {
class Type;
}

namespace Platform {
class Object;
}

namespace Platform::detail {

// Whether values of these operations are Ref<T> handles to engine objects (of a registered
// type); RefOps.h reads and points them.
bool IsHandle(const Base::detail::ValueOps& ops);
// A boxed Ref<T>, T being `type`, pointing at `object` (null: empty). False when no Ref of that
// type is known here: one must appear as a registered field, property or event argument.
bool MakeHandle(const Base::Reflection::Type* type, Object* object, Base::Any& out);
// Makes Ref<T> values of these operations available to MakeHandle.
void NoteHandleOps(const Base::detail::ValueOps& ops);

}  // namespace Platform::detail
