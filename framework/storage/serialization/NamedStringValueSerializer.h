#pragma once
// The named serializer whose current value is a text (or an object a reader has made): the base
// of the Fon and CSV readers.
//
// Text forms (invariant culture):
//   string          the text unchanged (none stays none)
//   bool            none or empty: false; "true"/"false" in any case, blanks around; else raises
//   uint8, uint16   decimal with optional sign and blanks; else raises
//   int32, uint32, int64   the same; else WrongValue and 0
//   float           ".", optional exponent, "," ignored as a group separator ("1,5" is 15);
//                   else WrongValue and 0
//   FInt, Integer2, Scalar2, ScalarChecker, RangedProperty, ModifiablePropertyScalar
//                   their own Parse (components joined by "|", or ":" for the modifier); raises
//   RangeFloat, RangeInt   their TryParse ("1|3", "1-3", "4"); else WrongValue
//   Guid            any standard form; else raises
//   enumeration     none or empty: the lowest value as an unsigned number; else names (any
//                   case) joined by "|" or ",", OR-ed, or an integer; an unknown name raises
//   array           the text split at every "," (no trimming, empty parts kept), each part
//                   read as the element type; a current object becomes a one-element array
// "Raises" means a Base::FormatException (ArgumentException for enumeration names) that ends
// the reader's current operation.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Any.h"
#include "framework/storage/serialization/INameTypeCreator.h"
#include "framework/storage/serialization/NamedSerializer.h"

namespace Quarn::Serialization {

class NamedStringValueSerializer : public NamedSerializer {
 public:
  NamedStringValueSerializer() = default;

  const std::shared_ptr<INameTypeCreator>& NameTypeCreator() const noexcept { return creator_; }
  void SetNameTypeCreator(std::shared_ptr<INameTypeCreator> creator) {
    creator_ = std::move(creator);
  }

  // Error ← None; the text becomes the current value (the current object is cleared).
  void SetCurrentStringValue(std::optional<std::string> text);
  // Error ← None; the object becomes the current value (the current text is cleared).
  void SetCurrentObjectValue(Base::Any object);
  const std::optional<std::string>& CurrentStringValue() const noexcept { return value_; }
  const Base::Any& CurrentObjectValue() const noexcept { return object_; }

  // The current object when it is a T, else null.
  template <class T>
  std::shared_ptr<T> ReadObject() {
    return object_.Is<T>() ? object_.Cast<std::shared_ptr<T>>() : nullptr;
  }
  using NamedSerializer::ReadObject;

  // 1. the current object when it is a value of the type; 2. a current list converted item by
  // item when the type is an array; 3. the conversion of the current text.
  Base::Any ReadTypedValue(const ValueOps& type) override;
  using NamedSerializer::ReadTypedValue;

  void WriteObject(const Base::Any&, std::string_view) override {}
  Base::Any ReadObject(const Base::Reflection::Type* type) override;
  void WriteArray(const Base::Any&, std::string_view) override {}
  Base::Any ReadArray(const ValueOps& arrayType) override;
  void WriteEnum(const Base::Any&, std::string_view) override {}
  Base::Any ReadEnum(const ValueOps& enumType) override;

  using NamedSerializer::Write;
  void Write(std::optional<std::string_view>, std::string_view) override {}
  std::optional<std::string> ReadString() override { return value_; }
  void Write(bool, std::string_view) override {}
  bool ReadBool() override;
  void Write(std::uint8_t, std::string_view) override {}
  std::uint8_t ReadByte() override;
  void Write(std::uint16_t, std::string_view) override {}
  std::uint16_t ReadUShort() override;
  void Write(std::int32_t, std::string_view) override {}
  std::int32_t ReadInt() override;
  void Write(float, std::string_view) override {}
  float ReadFloat() override;
  void Write(std::uint32_t, std::string_view) override {}
  std::uint32_t ReadUInt() override;
  void Write(std::int64_t, std::string_view) override {}
  std::int64_t ReadLong() override;
  void Write(FInt, std::string_view) override {}
  FInt ReadScalar() override;
  void Write(const Integer2&, std::string_view) override {}
  Integer2 ReadInteger2() override;
  void Write(const Scalar2&, std::string_view) override {}
  Scalar2 ReadScalar2() override;
  void Write(const RangedProperty&, std::string_view) override {}
  RangedProperty ReadRangedProperty() override;
  void Write(const ModifiablePropertyScalar&, std::string_view) override {}
  ModifiablePropertyScalar ReadModifiedProperty() override;
  void Write(const ScalarChecker&, std::string_view) override {}
  ScalarChecker ReadScalarCheckerProperty() override;
  void Write(const RangeFloat&, std::string_view) override {}
  RangeFloat ReadRangeSingle() override;
  void Write(const RangeInt&, std::string_view) override {}
  RangeInt ReadRangeInt() override;
  void Write(const Base::Guid&, std::string_view) override {}
  Base::Guid ReadGuid() override;

 private:
  std::string_view Text() const { return value_ ? std::string_view(*value_) : std::string_view(); }
  // One element of an array: an enumeration or a simple type.
  Base::Any ReadElement(const ValueOps& element);

  std::shared_ptr<INameTypeCreator> creator_;
  std::optional<std::string> value_;
  Base::Any object_;
};

}  // namespace Quarn::Serialization
