/*
 * Remembers the making pool weakly; disposal parks the object first, then runs its hook.
 */
#include "framework/core/pools/Pooled.h"

namespace Quarn::Pooling {

void Pooled::OnCreated(IPool& pool) { pool_ = pool.weak_from_this(); }

void Pooled::Dispose() {
  if (std::shared_ptr<IPool> pool = pool_.lock()) pool->ReturnPoolable(*this);
  OnDisposed();
}

}  // namespace Quarn::Pooling
