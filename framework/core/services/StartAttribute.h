#pragma once
// Marks a service class for creation at start-up (ServicesUtil::CollectStartServices): the app
// makes one instance with the class's default constructor and adds it to the "Permanent" layer
// under its class and, when given, KeyType. Lower priorities are made first.
//
//   m.Class<SoundService>("Quarn.Sound.SoundService")
//       .Base<Service::ServiceBase>()
//       .Attr<Service::StartAttribute>(TypeOf<ISoundService>(), -1)
//       .DefaultConstructor();

#include <cstdint>

#include "base/reflection/Attribute.h"

namespace Base::Reflection {
class Type;
}

namespace Quarn::Service {

class StartAttribute final : public Base::Reflection::Attribute {
 public:
  StartAttribute() = default;
  explicit StartAttribute(const Base::Reflection::Type* keyType, std::int32_t priority = 0)
      : KeyType(keyType), Priority(priority) {}

  // An additional key the service is registered under; none for only its class.
  const Base::Reflection::Type* KeyType = nullptr;
  // Creation order, lower first.
  std::int32_t Priority = 0;
};

}  // namespace Quarn::Service
