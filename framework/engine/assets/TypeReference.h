#pragma once
// TypeReference: a type named by its full name in authored data, resolved through the type
// registry after loading; none for an empty or unknown name.

#include <string>

#include "framework/engine/EngineTypes.h"

namespace Base::Reflection {
class Type;
}

namespace Quarn::Engine {

class TypeReference {
 public:
  TypeReference() = default;
  explicit TypeReference(std::string typeName);

  const std::string& TypeName() const noexcept { return _typeName; }
  // The type, resolved on first use from the name.
  const Base::Reflection::Type* Type() const;
  operator const Base::Reflection::Type*() const { return Type(); }  // NOLINT: as the type

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  std::string _typeName;
  mutable const Base::Reflection::Type* _type = nullptr;
  mutable std::string _resolvedName;
};

}  // namespace Quarn::Engine
