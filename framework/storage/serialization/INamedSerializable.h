#pragma once
// Objects filled from named parameters: a reader of a text format hands the current value to a
// NamedSerializer and asks the object to set the parameter of that name. By default
// (NamedSerializableBase) the serializer finds the registered field or writable property of that
// name and converts the value to its type. Writing objects back to named text is not available.

#include <cstdint>
#include <string_view>

namespace Quarn::Serialization {

class NamedSerializer;

class INamedSerializable {
 public:
  virtual ~INamedSerializable() = default;
  virtual void WriteParameters(NamedSerializer& serializer) = 0;
  virtual void SetParameter(std::string_view name, NamedSerializer& serializer) = 0;
};

// The positional counterpart; declared for completeness, nothing implements it.
class IIndexedSerializable {
 public:
  virtual ~IIndexedSerializable() = default;
  virtual void WriteParameters(NamedSerializer& serializer) = 0;
  virtual void SetParameter(std::int32_t index, NamedSerializer& serializer) = 0;
};

class NamedSerializableBase : public virtual INamedSerializable {
 public:
  // Always a Base::NotImplementedException: such objects are read, never written.
  void WriteParameters(NamedSerializer& serializer) override;
  // The serializer's reflection-based setter; a derived class may take some names itself.
  void SetParameter(std::string_view name, NamedSerializer& serializer) override;

 protected:
  NamedSerializableBase() = default;
};

}  // namespace Quarn::Serialization
