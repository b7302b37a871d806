#pragma once
// Singleton<T>: a lazily created single plain object. The first read of Instance makes the T
// (once, even when several threads ask at the same moment); constructing a T directly after that
// fails. T derives from Singleton<T> and has a public constructor without arguments.

#include <atomic>
#include <memory>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"

namespace Quarn::Singleton {

template <class T>
class Singleton {
 public:
  static const std::shared_ptr<T>& Instance() {
    static const std::shared_ptr<T> instance = Create();
    return instance;
  }

 protected:
  // Base::InvalidOperationException "An instance of {T} already exists. Use Instance to access
  // it." once the instance was made.
  Singleton() {
    if (created_.load(std::memory_order_acquire)) {
      throw Base::InvalidOperationException(Base::Format(
          "An instance of {0} already exists. Use {1} to access it.",
          Base::Reflection::Registry::Global().TypeOf(typeid(T))->FullName(), "Instance"));
    }
  }
  virtual ~Singleton() = default;

 private:
  static std::shared_ptr<T> Create() {
    auto instance = std::make_shared<T>();
    created_.store(true, std::memory_order_release);
    return instance;
  }

  static inline std::atomic<bool> created_{false};
};

}  // namespace Quarn::Singleton
