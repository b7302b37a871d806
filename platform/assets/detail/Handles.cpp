/*
 * Creates boxed Ref<T> values for a T known only at run time. A mutex-guarded table maps each
 * target type to the value operations of its Ref; NoteHandleOps adds to it directly, and
 * MakeHandle fills it from the reflection registry when a lookup misses.
 */
#include "platform/assets/detail/Handles.h"

#include <mutex>
#include <unordered_map>

#include "base/Reflection.h"
#include "platform/engine/Object.h"

namespace Platform::detail {

namespace {

using Base::detail::ValueOps;
using Base::detail::ValueShape;

// The table stores pointers to ValueOps, not copies, so whatever is noted must live as long as the
// table, which is static.
struct HandleTable {
  std::mutex mutex;
  std::unordered_map<const Base::Reflection::Type*, const ValueOps*> byType;
  std::uint64_t scannedGeneration = 0;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

// Containers are unwrapped recursively, so a list of optional Ref<T> registers Ref<T>. The first
// operations noted for a type stay, since emplace does not overwrite. Callers hold the mutex.
void Note(HandleTable& table, const ValueOps& ops) {
  if (ops.shape == ValueShape::Sequence || ops.shape == ValueShape::Optional) {
    Note(table, ops.element());
    return;
  }
  if (IsHandle(ops)) table.byType.emplace(ops.type(), &ops);
}

// Every Ref<T> that a registered field or property holds.
void Scan(HandleTable& table) {
  auto& registry = Base::Reflection::Registry::Global();
  // The walk is repeated only after the registry's generation has changed, so repeated misses for
  // an unknown type stay cheap.
  if (table.scannedGeneration == registry.Generation()) return;
  table.scannedGeneration = registry.Generation();
  for (const auto* module : registry.Modules()) {
    for (const Base::Reflection::Type* type : module->Types()) {
      for (const Base::Reflection::MemberInfo* m : type->DeclaredMembers()) {
        if (m->Kind() == Base::Reflection::MemberKind::Field) {
          Note(table, static_cast<const Base::Reflection::FieldInfo*>(m)->ValueOps());
        } else if (m->Kind() == Base::Reflection::MemberKind::Property) {
          Note(table, static_cast<const Base::Reflection::PropertyInfo*>(m)->ValueOps());
        }
      }
    }
  }
}

}  // namespace

bool IsHandle(const ValueOps& ops) {
  // The null test on ops.type must precede the call through it below.
  if (!IsRefValue(ops) || ops.type == nullptr) return false;
  const Base::Reflection::Type* type = ops.type();
  // A Ref to an interface holds the engine object that implements it.
  return type != nullptr &&
         (Base::Reflection::TypeOf<Object>()->IsAssignableFrom(type) || type->IsInterface());
}

bool MakeHandle(const Base::Reflection::Type* type, Object* object, Base::Any& out) {
  HandleTable& table = Table();
  const ValueOps* ops = nullptr;
  {
    std::lock_guard lock(table.mutex);
    auto it = table.byType.find(type);
    if (it == table.byType.end()) {
      Scan(table);
      // Looked up again because Scan may have inserted entries, which can invalidate the old
      // iterator.
      it = table.byType.find(type);
    }
    if (it != table.byType.end()) ops = it->second;
  }
  // From here the lock is released; only the ops pointer is used. On failure `out` is left
  // untouched.
  if (ops == nullptr || ops->create == nullptr) return false;
  ops->create(out);
  SetHandleTarget(out.Data(), object);
  return true;
}

void NoteHandleOps(const ValueOps& ops) {
  HandleTable& table = Table();
  std::lock_guard lock(table.mutex);
  Note(table, ops);
}

}  // namespace Platform::detail
