#pragma once
// Pooled: the base of plain objects that return themselves to their pool when disposed. Held by
// std::shared_ptr. Main thread only.

#include <memory>

#include "base/Disposable.h"
#include "framework/core/pools/IPool.h"
#include "framework/core/pools/TypedPoolContainer.h"

namespace Quarn::Pooling {

class Pooled : public IPoolable,
               public virtual Base::IDisposable,
               public std::enable_shared_from_this<Pooled> {
 public:
  ~Pooled() override = default;

  void OnCreated(IPool& pool) override;
  // Back to its pool when it has one (and the pool still exists), then OnDisposed.
  void Dispose() override;
  virtual void OnDisposed() {}
  void OnTaken() override {}
  void Destroy() override {}

  // An object of T from T's own shared pool (room for 8, none made in advance).
  template <class T>
  static std::shared_ptr<T> New(typename Pooling::Pool<T>::Constructor constructor) {
    return TypedPoolContainer<T, T>::Get(std::move(constructor), 8, 0);
  }
  template <class T>
  static void FlushPooled() {
    TypedPoolContainer<T, T>::Flush();
  }

 protected:
  // The pool it belongs to, or none.
  std::shared_ptr<IPool> OwnerPool() const { return pool_.lock(); }

 private:
  std::weak_ptr<IPool> pool_;
};

}  // namespace Quarn::Pooling
