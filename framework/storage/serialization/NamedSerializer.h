#pragma once
// The named serializer fills objects from named parameters. A reader of a text format (Fon, CSV)
// sets the current value (a text, or an object it has made) and asks the target object to set
// the parameter of that name; by default the object lets the serializer find the registered
// field or writable property of that name (exact letter case; the object's own members and the
// non-private ones of its bases) and convert the current value to the member's type.
//
// Problems are reported through Error (WrongName: no such member, WrongValue: the value does not
// convert, CanNotWrite: a property without a setter) and leave the member unchanged. Some text
// forms raise instead (see NamedStringValueSerializer). Writing objects back to named text is
// declared but not available: every write does nothing.
//
// Member types are C++ types as the reflection registry sees them (Base::detail::ValueOps):
// enumerations, arrays (std::vector) of a simple type, and these simple types, each with its
// reader: std::string, bool, std::uint8_t, std::uint16_t, std::int32_t, float, std::uint32_t,
// std::int64_t, FInt, Integer2, Scalar2, RangedProperty, ModifiablePropertyScalar,
// ScalarChecker, RangeFloat, RangeInt, Base::Guid. Another type takes the first reader whose
// result it can hold (an Any or optional member, say).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Any.h"
#include "base/Guid.h"
#include "base/reflection/Type.h"
#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/IntegerChecker.h"
#include "framework/math/ModifiablePropertyScalar.h"
#include "framework/math/RangeFloat.h"
#include "framework/math/RangedProperty.h"
#include "framework/math/Scalar2.h"
#include "framework/storage/serialization/INamedSerializable.h"

namespace Quarn::Serialization {

class NamedSerializer {
 public:
  enum class ErrorCode : std::int32_t { None = 0, WrongName = 1, WrongValue = 2, CanNotWrite = 3 };
  using ValueOps = Base::detail::ValueOps;

  virtual ~NamedSerializer() = default;

  // The outcome of the last conversion or setter call.
  ErrorCode Error() const noexcept { return error_; }
  void SetError(ErrorCode error) noexcept { error_ = error; }
  // For a failure a reader found itself.
  void InvokeErrorOnSettingParameter(ErrorCode error) noexcept { error_ = error; }

  // ---- object, array and enumeration kinds ---------------------------------------------------
  virtual void WriteObject(const Base::Any& value, std::string_view name) = 0;
  // The current object as a value of `type`, or none.
  virtual Base::Any ReadObject(const Base::Reflection::Type* type) = 0;
  virtual void WriteArray(const Base::Any& value, std::string_view name) = 0;
  // The current value as an array (std::vector) of the given type.
  virtual Base::Any ReadArray(const ValueOps& arrayType) = 0;
  virtual void WriteEnum(const Base::Any& value, std::string_view name) = 0;
  virtual Base::Any ReadEnum(const ValueOps& enumType) = 0;

  // ---- simple kinds --------------------------------------------------------------------------
  virtual void Write(std::optional<std::string_view> value, std::string_view name) = 0;
  void Write(const char* value, std::string_view name) {
    Write(value == nullptr ? std::nullopt : std::optional<std::string_view>(value), name);
  }
  virtual std::optional<std::string> ReadString() = 0;
  virtual void Write(bool value, std::string_view name) = 0;
  virtual bool ReadBool() = 0;
  virtual void Write(std::uint8_t value, std::string_view name) = 0;
  virtual std::uint8_t ReadByte() = 0;
  virtual void Write(std::uint16_t value, std::string_view name) = 0;
  virtual std::uint16_t ReadUShort() = 0;
  virtual void Write(std::int32_t value, std::string_view name) = 0;
  virtual std::int32_t ReadInt() = 0;
  virtual void Write(float value, std::string_view name) = 0;
  virtual float ReadFloat() = 0;
  virtual void Write(std::uint32_t value, std::string_view name) = 0;
  virtual std::uint32_t ReadUInt() = 0;
  virtual void Write(std::int64_t value, std::string_view name) = 0;
  virtual std::int64_t ReadLong() = 0;
  virtual void Write(FInt value, std::string_view name) = 0;
  virtual FInt ReadScalar() = 0;
  virtual void Write(const Integer2& value, std::string_view name) = 0;
  virtual Integer2 ReadInteger2() = 0;
  virtual void Write(const Scalar2& value, std::string_view name) = 0;
  virtual Scalar2 ReadScalar2() = 0;
  virtual void Write(const RangedProperty& value, std::string_view name) = 0;
  virtual RangedProperty ReadRangedProperty() = 0;
  virtual void Write(const ModifiablePropertyScalar& value, std::string_view name) = 0;
  virtual ModifiablePropertyScalar ReadModifiedProperty() = 0;
  virtual void Write(const ScalarChecker& value, std::string_view name) = 0;
  virtual ScalarChecker ReadScalarCheckerProperty() = 0;
  virtual void Write(const RangeFloat& value, std::string_view name) = 0;
  virtual RangeFloat ReadRangeSingle() = 0;
  virtual void Write(const RangeInt& value, std::string_view name) = 0;
  virtual RangeInt ReadRangeInt() = 0;
  virtual void Write(const Base::Guid& value, std::string_view name) = 0;
  virtual Base::Guid ReadGuid() = 0;

  // The current value converted to `type`: an enumeration by ReadEnum, an array by ReadArray,
  // otherwise the simple reader of exactly that type, else the first one whose result the type
  // can hold; without one Error becomes WrongValue and the result is none.
  virtual Base::Any ReadTypedValue(const ValueOps& type);
  template <class V>
  Base::Any ReadTypedValue() {
    return ReadTypedValue(Base::detail::OpsOf<V>());
  }

  // Sets the object's member of that name from the current value; Error is not reset first.
  void SetParameter(INamedSerializable& object, std::string_view name);
  // Error ← None, then sets the member to `value` without conversion (a value of another type
  // is WrongValue).
  void SetParameter(INamedSerializable& object, std::string_view name, const Base::Any& value);

 protected:
  // The simple reader for exactly the type, else the first one whose result the type can hold;
  // null when none.
  using SimpleReader = Base::Any (*)(NamedSerializer& serializer);
  static SimpleReader FindSimpleReader(const ValueOps& type);

 private:
  ErrorCode error_ = ErrorCode::None;
};

}  // namespace Quarn::Serialization
