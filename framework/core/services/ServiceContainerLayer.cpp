/*
 * A layer keeps its registrations twice: a vector of (key, service) pairs in insertion order, and
 * a hash map from key to position in that vector. Lookups use the map, while Initialize and
 * Dispose walk the vector reduced to distinct services. Single entries are never removed, so
 * stored positions stay valid until Dispose clears both containers. Dispose also reopens the layer
 * for registration.
 */
#include "framework/core/services/ServiceContainerLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "base/reflection/Type.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/types/TypeUtil.h"
#include "platform/engine/Debug.h"

namespace Quarn::Service {

ServiceContainerLayer::ServiceContainerLayer(std::string layerId) : layerId_(std::move(layerId)) {}

const std::shared_ptr<IService>* ServiceContainerLayer::Find(
    const Base::Reflection::Type* key) const {
  auto it = index_.find(key);
  // The returned pointer refers into services_, so it is good only until the next addition or
  // Dispose.
  return it == index_.end() ? nullptr : &services_[it->second].second;
}

void ServiceContainerLayer::AddKey(const Base::Reflection::Type* key,
                                   const std::shared_ptr<IService>& service) {
  if (index_.contains(key)) {
    throw Base::ArgumentException("An item with the same key has already been added. Key: " +
                                  key->FullName());
  }
  // The size is read before the append, so it is the new entry's position: with two entries
  // present, the key maps to 2.
  index_.emplace(key, services_.size());
  services_.emplace_back(key, service);
}

bool ServiceContainerLayer::Register(std::shared_ptr<IService> service,
                                     const Base::Reflection::Type* addedAs,
                                     const Base::Reflection::Type* keyType) {
  if (initialized_) {
    Platform::Debug::LogError(
        Base::Format("Попытка добавления сервиса в уже инициализированный слой '{0}'", layerId_));
    return false;
  }
  if (!service) throw Base::ArgumentNullException("service");
  service->SetLayer(layerId_);

  // The run-time class; an instantiation of a registered generic definition resolves to its
  // constructed type once TypeOf<T> has seen it (as the caller's T).
  const Base::Reflection::Type* serviceInterface = Base::Reflection::TypeOf<IService>();
  const Base::Reflection::Type* ownClass = TypeRegistry::TypeOfObject<IService>(*service);
  AddKey(ownClass, service);
  // Adding T's key when it equals the service's own class would throw as a duplicate. IService is
  // left out because every service would compete for that one key.
  if (addedAs != serviceInterface && addedAs != ownClass) AddKey(addedAs, service);

  if (keyType != nullptr) {
    if (auto it = index_.find(keyType); it != index_.end()) {
      // Replacing in place keeps the key's old position, so the new service can be initialised
      // ahead of ones registered earlier. The displaced service remains under its other keys and
      // is still initialised and disposed.
      services_[it->second].second = service;
    } else {
      index_.emplace(keyType, services_.size());
      services_.emplace_back(keyType, service);
    }
  }

  const Base::Reflection::Type* serviceBase = Base::Reflection::TypeOf<ServiceBase>();
  // The walk starts from T, not from the run-time class, so interfaces known only to the class get
  // no key. A SoundService added as IService with key type ISoundService ends up under just those
  // two keys, SoundService and ISoundService.
  for (const Base::Reflection::Type* key : TypeUtil::GetBaseTypesAndInterfaces(addedAs)) {
    if (key != serviceInterface && key != serviceBase && serviceInterface->IsAssignableFrom(key)) {
      AddKey(key, service);
    }
  }
  return true;
}

std::vector<std::shared_ptr<IService>> ServiceContainerLayer::DistinctServices() const {
  std::vector<std::shared_ptr<IService>> distinct;
  for (const auto& [key, service] : services_) {
    // Identity is compared by pointer and the first position counts: entries A, A, B, A give A, B.
    // The result is a separate list, so services may register others while it is being walked.
    if (std::find(distinct.begin(), distinct.end(), service) == distinct.end()) {
      distinct.push_back(service);
    }
  }
  return distinct;
}

void ServiceContainerLayer::Initialize() {
  for (const std::shared_ptr<IService>& service : DistinctServices()) service->Initialize();
  // Set before the event is raised, so handlers already see IsInitialized as true.
  initialized_ = true;
  initializedEvent_.Raise();
}

void ServiceContainerLayer::Dispose() {
  initialized_ = false;
  for (const std::shared_ptr<IService>& service : DistinctServices()) service->Dispose();
  // Cleared only after the loop, so services can still find one another while being disposed.
  services_.clear();
  index_.clear();
}

void ServiceContainerLayer::ThrowNotFound(const Base::Reflection::Type* key) {
  throw Base::KeyNotFoundException("Service with type " + key->Name() + " no found");
}

void ServiceContainerLayer::ThrowNotA(const Base::Reflection::Type* key) {
  throw Base::InvalidCastException("The service registered under " + key->FullName() +
                                   " is not a " + key->Name() + ".");
}

}  // namespace Quarn::Service
