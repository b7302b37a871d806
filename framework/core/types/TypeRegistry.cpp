/*
 * Resolves the engine's base type here, sparing the header the platform include.
 */
#include "framework/core/types/TypeRegistry.h"

#include "platform/engine/Object.h"

namespace Quarn {

const Base::Reflection::Type* TypeRegistry::EngineObjectType() {
  return Base::Reflection::TypeOf<Platform::Object>();
}

}  // namespace Quarn
