#pragma once
// A long-lived service, found by type through the ServiceContainer. Every service is a disposable
// and a log sender. The static lookups are the app's usual way to reach a service:
//
//   auto storage = IService::Get<IStorageService>();           // "Permanent", or throws
//   auto maybe = IService::GetOrNull<IStorageService>();       // none when absent

#include <memory>
#include <string>
#include <string_view>

#include "base/Disposable.h"
#include "framework/core/logging/ILogMessenger.h"
#include "framework/core/services/ServiceContainer.h"

namespace Quarn::Service {

class IService : public virtual Base::IDisposable, public virtual ILogMessenger {
 public:
  // The id of the layer the service was added to (empty until then).
  virtual const std::string& Layer() const = 0;
  virtual void SetLayer(std::string layer) = 0;
  // Called once when its layer is initialised.
  virtual void Initialize() {}
  virtual std::shared_ptr<ServiceContainerLayer> PermanentServices() const {
    return ServiceContainer::PermanentServices();
  }
  virtual std::shared_ptr<ServiceContainerLayer> DataServices() const {
    return ServiceContainer::DataServices();
  }
  // The service's own layer (a Base::KeyNotFoundException once that layer is gone).
  virtual std::shared_ptr<ServiceContainerLayer> CurrentServices() const {
    return ServiceContainer::GetLayer(Layer());
  }

  // In the "Permanent" layer; a missing service is a Base::KeyNotFoundException.
  template <class T>
  static std::shared_ptr<T> Get() {
    return ServiceContainer::PermanentServices()->template GetService<T>();
  }
  template <class T>
  static std::shared_ptr<T> Get(std::string_view layerId) {
    return ServiceContainer::GetService<T>(layerId);
  }
  template <class T>
  static std::shared_ptr<T> GetData() {
    return ServiceContainer::DataServices()->template GetService<T>();
  }
  // None when the "Permanent" layer has no such service.
  template <class T>
  static std::shared_ptr<T> GetOrNull() {
    return ServiceContainer::PermanentServices()->template TryGetService<T>();
  }
  static std::shared_ptr<ServiceContainerLayer> GetLayer(std::string_view layerId) {
    return ServiceContainer::GetLayer(layerId);
  }
};

// A service that can go back to its first state (after the user was deleted, from debug menus).
class IResettableService {
 public:
  virtual ~IResettableService() = default;
  virtual void Reset() = 0;
};

}  // namespace Quarn::Service
