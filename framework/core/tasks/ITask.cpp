/*
 * Matches task contexts by identity and builds task handles from plain references. SameContext
 * compares shared objects by address and engine handles by index and generation, reading the
 * latter through AsHandle.
 */
#include "framework/core/tasks/ITask.h"

#include <cstring>

#include "framework/core/pools/Pooled.h"

namespace Reo {

namespace {

// Every Platform::Ref<T> mangles as "N8Platform3RefI…E" and shares one layout (RefData), which is
// what lets a context hold any handle type.
const Platform::detail::RefData* AsHandle(const Base::Any& value) {
  static const char* const kPrefix = "N8Platform3RefI";
  const Base::detail::ValueOps* ops = value.Ops();
  // The prefix follows the Itanium name mangling of GCC and Clang, so under another ABI no engine
  // handle would be recognised. The size check guards the cast below.
  if (ops == nullptr || ops->shape != Base::detail::ValueShape::Value || ops->cpp == nullptr ||
      ops->size != sizeof(Platform::detail::RefData) ||
      std::strncmp(ops->cpp->name(), kPrefix, std::strlen(kPrefix)) != 0) {
    return nullptr;
  }
  return static_cast<const Platform::detail::RefData*>(value.Data());
}

}  // namespace

bool SameContext(const Base::Any& a, const Base::Any& b) {
  if (!a.HasValue() || !b.HasValue()) return !a.HasValue() && !b.HasValue();
  const bool aObject = a.Ops()->shape == Base::detail::ValueShape::Object;
  const bool bObject = b.Ops()->shape == Base::detail::ValueShape::Object;
  if (aObject || bObject) return aObject && bObject && a.Ref().Get() == b.Ref().Get();
  const Platform::detail::RefData* ha = AsHandle(a);
  const Platform::detail::RefData* hb = AsHandle(b);
  if (ha == nullptr || hb == nullptr) return false;
  // The generation tells apart objects that used the same slot: index 5, generation 2 differs from
  // index 5, generation 3. Generation 0 matches nothing, not even itself.
  return ha->generation != 0 && ha->index == hb->index && ha->generation == hb->generation;
}

TaskRef TaskRef::Of(ITask& task) {
  TaskRef ref;
  ref.task_ = &task;
  if (auto* object = dynamic_cast<Platform::Object*>(&task)) {
    ref.object_ = Platform::Ref<Platform::Object>(object);
    return ref;
  }
  if (auto* pooled = dynamic_cast<Quarn::Pooling::Pooled*>(&task)) {
    // The aliasing constructor points at the ITask part but shares ownership of the whole pooled
    // object.
    ref.owner_ = std::shared_ptr<ITask>(pooled->shared_from_this(), &task);
    return ref;
  }
  throw Base::InvalidOperationException(
      "A task is either an engine object or a pooled object held by std::shared_ptr.");
}

}  // namespace Reo
