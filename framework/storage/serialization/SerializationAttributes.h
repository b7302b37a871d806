#pragma once
// Serialization markers of the framework's declarations. Only SerializationMethodAttribute is
// consulted at run time; the others mark declarations for generated stream code and are inert.

#include <cstdint>

#include "base/reflection/Attribute.h"

namespace Quarn::Serialization {

// Classes, properties, fields.
class NamedSerializerAttribute : public Base::Reflection::Attribute {};
// Classes, properties, fields; the additional names of the declaration are not stored.
class GenerateNamedSerializationAttribute : public Base::Reflection::Attribute {};

// Methods: the reading and writing operations of the serializers, with their kind.
class SerializationMethodAttribute : public Base::Reflection::Attribute {
 public:
  enum class Type : std::int32_t { Simple = 0, Enum = 1, Object = 2, Array = 3 };
  SerializationMethodAttribute() = default;
  explicit SerializationMethodAttribute(Type methodType) : MethodType(methodType) {}
  Type MethodType = Type::Simple;
};

class OmitSerializationAttribute : public Base::Reflection::Attribute {};
class ObjectSerializationMethodAttribute : public Base::Reflection::Attribute {};
class EventSerializationMethodAttribute : public Base::Reflection::Attribute {};
class AddOnReadingCompleteMethodAttribute : public Base::Reflection::Attribute {};
class InvokeAfterDeserializationAttribute : public Base::Reflection::Attribute {};
class GenerateTeleporterInterfaceAttribute : public Base::Reflection::Attribute {};
class GenerateTeleporterPointerInterfaceAttribute : public Base::Reflection::Attribute {};
class TeleporterInterfaceAttribute : public Base::Reflection::Attribute {};
class TeleporterPointerAttribute : public Base::Reflection::Attribute {};
class TeleporterLinkerAttribute : public Base::Reflection::Attribute {};
class TeleporterTypeCreatorAttribute : public Base::Reflection::Attribute {};
class TeleporterTypeIdAttribute : public Base::Reflection::Attribute {};
class TeleporterIndexAttribute : public Base::Reflection::Attribute {};
class TeleporterWriteAttribute : public Base::Reflection::Attribute {};
class TeleporterReadAttribute : public Base::Reflection::Attribute {};
class TeleporterCollectLinksAttribute : public Base::Reflection::Attribute {};
class TeleporterTypeCreatorAddTypeAttribute : public Base::Reflection::Attribute {};
class TeleporterTypeCreatorAddGenericTypeAttribute : public Base::Reflection::Attribute {};
class TeleporterLinkerAddAttribute : public Base::Reflection::Attribute {};
class TeleporterLinkerGetAttribute : public Base::Reflection::Attribute {};
class TeleporterOnBeforeSerialization : public Base::Reflection::Attribute {};
class TeleporterOnSerialization : public Base::Reflection::Attribute {};
class TeleporterWriteToExistingValueAttribute : public Base::Reflection::Attribute {};

}  // namespace Quarn::Serialization
