#pragma once
// One named layer of the service container: services registered under several type keys, then
// initialised as a whole, later disposed as a whole. Lookups match a key exactly. Main thread
// only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Event.h"
#include "base/reflection/TypeOf.h"

namespace Base::Reflection {
class Type;
}

namespace Quarn::Service {

class IService;

class ServiceContainerLayer {
 public:
  explicit ServiceContainerLayer(std::string layerId);
  ServiceContainerLayer(const ServiceContainerLayer&) = delete;
  ServiceContainerLayer& operator=(const ServiceContainerLayer&) = delete;

  const std::string& LayerId() const noexcept { return layerId_; }
  bool IsInitialized() const noexcept { return initialized_; }
  // Raised once the layer's services have all been initialised.
  Base::Event<>& Initialized() { return initializedEvent_; }

  // Registers the service under its own class, under T (unless T is IService or that class),
  // under `keyType` (taking the key over from a service already there), and under every
  // IService-derived interface and base class of T other than IService and ServiceBase; sets
  // the service's Layer. A key that is already taken (other than `keyType`) is a
  // Base::ArgumentException, and the keys added before it stay. On an initialised layer it logs
  // an error and returns none.
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> service,
                         const Base::Reflection::Type* keyType = nullptr) {
    std::shared_ptr<IService> asService = service;
    if (!Register(std::move(asService), Base::Reflection::TypeOf<T>(), keyType)) return nullptr;
    return service;
  }

  // The service under exactly the key T. A missing key is a Base::KeyNotFoundException
  // ("Service with type T no found"); a service there that is not a T (possible through a key
  // type) is a Base::InvalidCastException.
  template <class T>
  std::shared_ptr<T> GetService() const {
    const Base::Reflection::Type* key = Base::Reflection::TypeOf<T>();
    const std::shared_ptr<IService>* found = Find(key);
    if (found == nullptr) ThrowNotFound(key);
    return As<T>(*found, key);
  }
  // The same, but none for a missing key.
  template <class T>
  std::shared_ptr<T> TryGetService() const {
    const Base::Reflection::Type* key = Base::Reflection::TypeOf<T>();
    const std::shared_ptr<IService>* found = Find(key);
    return found == nullptr ? nullptr : As<T>(*found, key);
  }
  template <class T>
  bool ContainsService() const {
    return Find(Base::Reflection::TypeOf<T>()) != nullptr;
  }

  // Initialize on each distinct service in registration order (services added meanwhile are not
  // initialised), then the layer refuses Add and raises Initialized. A failure leaves the layer
  // not initialised. Calling it again initialises every service again.
  void Initialize();
  // Opens the layer for Add again, disposes each distinct service once in registration order and
  // empties the layer (a failure leaves the services registered).
  void Dispose();

  // (key, service) in the order keys were first added.
  const std::vector<std::pair<const Base::Reflection::Type*, std::shared_ptr<IService>>>& Services()
      const noexcept {
    return services_;
  }

 private:
  bool Register(std::shared_ptr<IService> service, const Base::Reflection::Type* addedAs,
                const Base::Reflection::Type* keyType);
  void AddKey(const Base::Reflection::Type* key, const std::shared_ptr<IService>& service);
  const std::shared_ptr<IService>* Find(const Base::Reflection::Type* key) const;
  std::vector<std::shared_ptr<IService>> DistinctServices() const;
  [[noreturn]] static void ThrowNotFound(const Base::Reflection::Type* key);
  [[noreturn]] static void ThrowNotA(const Base::Reflection::Type* key);
  template <class T>
  static std::shared_ptr<T> As(const std::shared_ptr<IService>& service,
                               const Base::Reflection::Type* key) {
    if (auto typed = std::dynamic_pointer_cast<T>(service)) return typed;
    ThrowNotA(key);
  }

  std::string layerId_;
  std::vector<std::pair<const Base::Reflection::Type*, std::shared_ptr<IService>>> services_;
  std::unordered_map<const Base::Reflection::Type*, std::size_t> index_;
  Base::Event<> initializedEvent_;
  bool initialized_ = false;
};

}  // namespace Quarn::Service
