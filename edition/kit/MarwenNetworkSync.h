/*
 * Declares the contracts through which a host can mirror an activity, and through which a
 * controller reaches its heroes. The interfaces hold no state: an implementer stores each delegate
 * handed to a setter and returns it by const reference from the matching getter, so the stored
 * delegate has to outlive that reference. A hook may be empty, so test it before calling it.
 */
#pragma once
// The hooks a mirrored (online master and slave) host could set on an activity's state and
// controller. Nothing in this app sets them: every activity runs offline, as master, and every
// hook is skipped while it is empty.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "platform/engine/Object.h"

namespace Platform {
// Declarations are enough here, as the types appear only inside references, shared pointers and
// delegate signatures; code that uses the objects needs their full headers.
class GameObject;
}

namespace Quarn::Serialization {
template <class T>
class ISerializablePointer;
class EngineStreamSerializer;
}  // namespace Quarn::Serialization

namespace Velmoor::Marwen::Core {

class MarwenHeroController;
class MarwenHeroHierarchy;

// The role queries are separate from the hooks: IsOfflineOrMaster lets a caller ask one question
// instead of combining IsOnline and IsMaster.
class INetworkSyncHost {
 public:
  using SerializablePointer = std::shared_ptr<
      Quarn::Serialization::ISerializablePointer<Quarn::Serialization::EngineStreamSerializer>>;
  using EndMessageAction = Base::Action<std::int32_t, SerializablePointer>;

  virtual ~INetworkSyncHost() = default;
  virtual bool IsOnline() const = 0;
  virtual void SetIsOnline(bool value) = 0;
  virtual bool IsSlave() const = 0;
  virtual void SetIsSlave(bool value) = 0;
  virtual bool IsMaster() const = 0;
  virtual bool IsOfflineOrMaster() const = 0;
  virtual const Base::Action<>& NetworkBeforeReset() const = 0;
  virtual void SetNetworkBeforeReset(Base::Action<> value) = 0;
  virtual const Base::Action<>& NetworkAfterReset() const = 0;
  virtual void SetNetworkAfterReset(Base::Action<> value) = 0;
  virtual const Base::Action<Platform::Ref<Platform::Object>>& NetworkIgnoreSync() const = 0;
  virtual void SetNetworkIgnoreSync(Base::Action<Platform::Ref<Platform::Object>> value) = 0;
  // A func within an action's place: the hook takes a function that makes an object and gives back
  // an integer, while NetworkInstantiateRPC takes an integer with an object.
  virtual const Base::Func<std::int32_t, Base::Func<Platform::Ref<Platform::GameObject>>>&
  NetworkRegisterInstantiate() const = 0;
  virtual void SetNetworkRegisterInstantiate(
      Base::Func<std::int32_t, Base::Func<Platform::Ref<Platform::GameObject>>> value) = 0;
  virtual const Base::Action<std::int32_t, Platform::Ref<Platform::GameObject>>&
  NetworkInstantiateRPC() const = 0;
  virtual void SetNetworkInstantiateRPC(
      Base::Action<std::int32_t, Platform::Ref<Platform::GameObject>> value) = 0;
  virtual const Base::Action<Base::Any>& NetworkAddToSync() const = 0;
  virtual void SetNetworkAddToSync(Base::Action<Base::Any> value) = 0;
  virtual const Base::Action<Platform::Ref<Platform::Object>, bool>& NetworkSetSyncEnabled()
      const = 0;
  virtual void SetNetworkSetSyncEnabled(
      Base::Action<Platform::Ref<Platform::Object>, bool> value) = 0;
  virtual const Base::Action<>& NetworkIncrementObjectId() const = 0;
  virtual void SetNetworkIncrementObjectId(Base::Action<> value) = 0;
  // This hook receives a whole EndMessageAction as its argument, whereas NetworkAddToEndMessage is
  // itself one and takes the integer and the pointer directly.
  virtual const Base::Action<EndMessageAction>& NetworkSetCallbackToEndMessage() const = 0;
  virtual void SetNetworkSetCallbackToEndMessage(Base::Action<EndMessageAction> value) = 0;
  virtual const EndMessageAction& NetworkAddToEndMessage() const = 0;
  virtual void SetNetworkAddToEndMessage(EndMessageAction value) = 0;
};

class IMarwenNetworkSyncHost {
 public:
  virtual ~IMarwenNetworkSyncHost() = default;
  virtual const Base::Action<Platform::Ref<Platform::GameObject>>& AddGameObjectRoot() const = 0;
  virtual void SetAddGameObjectRoot(Base::Action<Platform::Ref<Platform::GameObject>> value) = 0;
};

// The callback passes the sync host as a raw pointer, which transfers no ownership.
class INetworkStateBase {
 public:
  using SyncRootCreated = Base::Action<INetworkSyncHost*>;
  virtual ~INetworkStateBase() = default;
  virtual const SyncRootCreated& NetworkOnSyncRootCreated() const = 0;
  virtual void SetNetworkOnSyncRootCreated(SyncRootCreated value) = 0;
};

// What an activity's controller asks of its heroes (the owning state).
class IHeroesController {
 public:
  virtual ~IHeroesController() = default;
  virtual void PlayHeroesAnimation(const std::string& animationName) = 0;
  virtual void AddHeroes(const std::vector<Platform::Ref<MarwenHeroHierarchy>>& heroes) = 0;
  // Takes shared ownership of a ready controller, so a class derived from MarwenHeroController can
  // be passed; the other overload takes only the scene hierarchies.
  virtual void AddHeroes(std::shared_ptr<MarwenHeroController> hero) = 0;
};

}  // namespace Velmoor::Marwen::Core
