#pragma once
// One shared Pool<P> per type pair (T, P), made on first use: Pooled::New keeps a pool per
// pooled type in it. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/core/pools/Pool.h"

namespace Quarn::Pooling {

template <class T, class P>
struct TypedPoolContainer {
  // The pair's pool; none until the first Get and after Flush.
  static inline std::shared_ptr<Pooling::Pool<P>> Pool;

  // Makes the pool with these arguments when the pair has none (later arguments are ignored),
  // then takes an object from it.
  static PoolHandle<P> Get(typename Pooling::Pool<P>::Constructor constructor,
                           std::int32_t poolSize, std::int32_t initialCount) {
    if (!Pool) Pool = Pooling::Pool<P>::Create(std::move(constructor), poolSize, initialCount);
    return Pool->Get();
  }

  // Clears and forgets the pool; the next Get makes a new one. Objects still handed out no
  // longer find it and are not returned.
  static void Flush() {
    if (!Pool) return;
    Pool->Clear();
    Pool.reset();
  }
};

}  // namespace Quarn::Pooling
