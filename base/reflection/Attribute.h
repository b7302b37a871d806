#pragma once
// Attributes: objects attached to types and members at registration, holding the values given at
// the declaration. An attribute class derives from Attribute and is registered with
// ModuleBuilder::AttributeClass<A>(fullName, usage); its registered type is found from the
// object's dynamic type.

#include <memory>

namespace Base::Reflection {

class Attribute {
 public:
  virtual ~Attribute() = default;

 protected:
  Attribute() = default;
  Attribute(const Attribute&) = default;
  Attribute& operator=(const Attribute&) = default;
};

using AttributePtr = std::shared_ptr<const Attribute>;

// How an attribute class may be used: whether derived classes and overriding members inherit it,
// and whether one element may carry several of it. Unregistered attribute classes, and attribute
// classes that declare none (nor inherit one from a base attribute class), use the defaults.
struct AttributeUsage {
  bool inherited = true;
  bool allowMultiple = false;
};

// Marks an enumeration as a set of bit flags (ModuleBuilder's `.Flags()` attaches it).
class FlagsAttribute final : public Attribute {};

}  // namespace Base::Reflection
