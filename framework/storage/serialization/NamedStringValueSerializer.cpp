/*
 * Converts one current value, either a text in value_ or an object in object_, to the type a
 * member asks for. SetCurrentStringValue and SetCurrentObjectValue fill one, clear the other and
 * reset the error, so one of them comes before each read. ReadTypedValue hands over a fitting
 * object as it is, converts a list item by item, and leaves the rest to the base class, which
 * calls back into the readers here. Array reading reuses value_ for each element, so the element
 * readers work unchanged. Some readers report bad text as WrongValue, others let the parser's
 * exception through.
 */
#include "framework/storage/serialization/NamedStringValueSerializer.h"

#include <algorithm>
#include <limits>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "base/reflection/Type.h"
#include "framework/math/Scalar2Util.h"

namespace Quarn::Serialization {

namespace {

using Base::detail::ValueShape;

// On failure it returns a fresh V{}, so nothing a parser may have half written gets out; the
// caller has to look at Error to tell a failed "abc" from a real 0.
template <class V, class F>
V TryOrWrong(std::string_view text, F tryParse, NamedSerializer& serializer) {
  V value{};
  if (!tryParse(text, value)) {
    serializer.SetError(NamedSerializer::ErrorCode::WrongValue);
    return V{};
  }
  return value;
}

bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }

// Names (any case) joined by ",", OR-ed, or an integer, as the runtime's Enum.Parse reads them.
std::int64_t ParseEnumText(const Base::Reflection::Type& type, std::string_view text) {
  const std::string trimmed = Base::Text::Trim(text);
  if (!trimmed.empty() && IsNumberStart(trimmed.front())) {
    std::int64_t number = 0;
    // The number is taken as it is, without a check that the enumeration declares it.
    if (Base::TryParseInt64(trimmed, number)) return number;
    std::uint64_t unsignedNumber = 0;
    // Reached by numbers above the signed range: "18446744073709551615" fits only the unsigned
    // parse, and the cast keeps its 64 bits, giving -1. Text that fails both, such as "12abc",
    // falls through to the names and is refused there.
    if (Base::TryParseUInt64(trimmed, unsignedNumber)) {
      return static_cast<std::int64_t>(unsignedNumber);
    }
  }
  std::int64_t bits = 0;
  for (const std::string& part : Base::Text::Split(trimmed, U',')) {
    const std::string name = Base::Text::Trim(part);
    const auto& values = type.EnumValues();
    auto it = std::find_if(values.begin(), values.end(), [&](const Base::Reflection::EnumValue& v) {
      return Base::Text::EqualsOrdinalIgnoreCase(v.name, name);
    });
    // An empty part is refused as well, so "A,,B" throws instead of skipping the gap.
    if (name.empty() || it == values.end()) {
      throw Base::ArgumentException(
          Base::Format("Requested value '{0}' was not found in {1}.", name, type.FullName()));
    }
    // With A = 1 and B = 4, "A, b" gives 1 | 4 = 5.
    bits |= it->value;
  }
  return bits;
}

// How a list item reads as text: a text as itself, anything else as its type's name.
std::optional<std::string> ItemText(const Base::Any& item) {
  // A missing item stays distinct from an empty text.
  if (!item.HasValue()) return std::nullopt;
  if (const std::string* text = item.TryGet<std::string>()) return *text;
  return item.Type() == nullptr ? std::string() : item.Type()->FullName();
}

Base::Any NewArray(const Base::detail::ValueOps& arrayType) {
  Base::Any array;
  // Checked once here, so Append can call add without testing it again.
  if (arrayType.create == nullptr || arrayType.add == nullptr) {
    throw Base::NotSupportedException("The array type cannot be made.");
  }
  arrayType.create(array);
  return array;
}

void Append(const Base::detail::ValueOps& arrayType, Base::Any& array, Base::Any element) {
  arrayType.add(array.Data(), nullptr, element);
}

}  // namespace

// Clearing the error matters, because the converting SetParameter does not, and an old error would
// block the next assignment.
void NamedStringValueSerializer::SetCurrentStringValue(std::optional<std::string> text) {
  SetError(ErrorCode::None);
  value_ = std::move(text);
  object_ = Base::Any();
}

// Takes over the object and drops the text, so a text from an earlier field cannot be read in its
// place.
void NamedStringValueSerializer::SetCurrentObjectValue(Base::Any object) {
  SetError(ErrorCode::None);
  object_ = std::move(object);
  value_.reset();
}

Base::Any NamedStringValueSerializer::ReadTypedValue(const ValueOps& type) {
  const Base::Reflection::Type* target = type.type();
  // An object that already fits is returned untouched, before any conversion through text.
  if (object_.HasValue() && target != nullptr && object_.Type() != nullptr &&
      target->IsAssignableFrom(object_.Type())) {
    return object_;
  }
  // A list whose own type does not fit is rebuilt element by element in the target's array type.
  if (object_.HasValue() && object_.Ops()->shape == ValueShape::Sequence &&
      type.shape == ValueShape::Sequence) {
    const ValueOps& element = type.element();
    const Base::Reflection::Type* elementType = element.type();
    Base::Any array = NewArray(type);
    for (const Base::Any& item : object_.Elements()) {
      // Objects that fit the element type go in directly; going through ItemText would reduce them
      // to their type's name.
      if (element.shape == ValueShape::Object && item.HasValue() && item.Type() != nullptr &&
          elementType->IsAssignableFrom(item.Type())) {
        Append(type, array, item);
        continue;
      }
      value_ = ItemText(item);
      Base::Any converted = ReadElement(element);
      // Stops at the first bad item: "1", "x", "3" read as integers leave an array of just 1 with
      // WrongValue set, and SetMember then does not assign it.
      if (Error() != ErrorCode::None) break;
      Append(type, array, std::move(converted));
    }
    // value_ only carried the items; emptying it restores the state in which object_ alone holds
    // the current value.
    value_.reset();
    return array;
  }
  return NamedSerializer::ReadTypedValue(type);
}

// Has no branch for sequences, so the items of an array are not split into arrays again.
Base::Any NamedStringValueSerializer::ReadElement(const ValueOps& element) {
  if (element.shape == ValueShape::Enum) return ReadEnum(element);
  if (SimpleReader reader = FindSimpleReader(element)) return reader(*this);
  SetError(ErrorCode::WrongValue);
  return Base::Any();
}

Base::Any NamedStringValueSerializer::ReadObject(const Base::Reflection::Type* type) {
  if (object_.HasValue() && type != nullptr && object_.Type() != nullptr &&
      type->IsAssignableFrom(object_.Type())) {
    return object_;
  }
  // No match gives a none of the requested type and sets no error, so the caller has to test the
  // result.
  return Base::Any::None(type);
}

Base::Any NamedStringValueSerializer::ReadArray(const ValueOps& arrayType) {
  if (arrayType.shape != ValueShape::Sequence) {
    SetError(ErrorCode::WrongValue);
    return Base::Any();
  }
  if (object_.HasValue()) {
    // Returned without converting its elements. Calls through ReadTypedValue have already handled
    // a list for an array type, so this serves direct calls.
    if (object_.Ops()->shape == ValueShape::Sequence) return object_;
    Base::Any array = NewArray(arrayType);
    // A single object becomes an array of one element.
    Append(arrayType, array, object_);
    return array;
  }
  // Raised rather than reported through Error, and SetMember does not catch it.
  if (!value_) throw Base::NullReferenceException("An array needs a text to read.");
  // The parts are split off before the loop because value_ is overwritten for each one. After
  // "1,2,3" it holds "3", so the current value must be set again before another read.
  const std::vector<std::string> parts = Base::Text::Split(*value_, U',');
  const ValueOps& element = arrayType.element();
  Base::Any array = NewArray(arrayType);
  for (const std::string& part : parts) {
    value_ = part;
    Base::Any converted = ReadElement(element);
    if (Error() != ErrorCode::None) break;
    Append(arrayType, array, std::move(converted));
  }
  return array;
}

Base::Any NamedStringValueSerializer::ReadEnum(const ValueOps& enumType) {
  const Base::Reflection::Type* type = enumType.type();
  std::int64_t bits = 0;
  if (Text().empty()) {
    // The lowest value compared as unsigned numbers: non-negative values come first.
    const auto& values = type->EnumValues();
    // An enumeration without values keeps bits at 0.
    if (!values.empty()) {
      // With values -1, 2 and 5 the result is 2, since -1 as an unsigned number is the largest of
      // all.
      bits = std::min_element(values.begin(), values.end(), [](const auto& a, const auto& b) {
               return static_cast<std::uint64_t>(a.value) < static_cast<std::uint64_t>(b.value);
             })->value;
    }
  } else {
    // "|" joins flags like ",". In an array the commas are already used up as separators, so
    // "A|B,C" gives two elements, A with B and then C.
    bits = ParseEnumText(*type, Base::Text::Replace(Text(), "|", ","));
  }
  Base::Any value;
  // Builds a value of the enumeration's own type from the bits, as the member would not take a
  // bare integer.
  enumType.fromInteger(bits, value);
  return value;
}

bool NamedStringValueSerializer::ReadBool() {
  // Empty text means false here and never reaches the parser.
  if (Text().empty()) return false;
  return Base::ParseBool(Text());
}
// Does not go through TryOrWrong, so this reader sets no error code; an exception from the parser
// goes to the caller. The same holds for ReadUShort.
std::uint8_t NamedStringValueSerializer::ReadByte() { return Base::ParseByte(Text()); }
std::uint16_t NamedStringValueSerializer::ReadUShort() { return Base::ParseUInt16(Text()); }
std::int32_t NamedStringValueSerializer::ReadInt() {
  // Bad text gives 0 with WrongValue and raises nothing, unlike the readers that call a Parse
  // function directly.
  return TryOrWrong<std::int32_t>(
      Text(), [](std::string_view t, std::int32_t& v) { return Base::TryParseInt32(t, v); }, *this);
}
float NamedStringValueSerializer::ReadFloat() {
  return TryOrWrong<float>(
      Text(), [](std::string_view t, float& v) { return Base::TryParseFloat(t, v); }, *this);
}
std::uint32_t NamedStringValueSerializer::ReadUInt() {
  return TryOrWrong<std::uint32_t>(
      Text(), [](std::string_view t, std::uint32_t& v) { return Base::TryParseUInt32(t, v); },
      *this);
}
std::int64_t NamedStringValueSerializer::ReadLong() {
  return TryOrWrong<std::int64_t>(
      Text(), [](std::string_view t, std::int64_t& v) { return Base::TryParseInt64(t, v); }, *this);
}
// From here to ReadScalarCheckerProperty the type's own Parse decides what is valid, and what it
// throws is not turned into WrongValue.
FInt NamedStringValueSerializer::ReadScalar() { return FInt::Parse(Text()); }
Integer2 NamedStringValueSerializer::ReadInteger2() { return Integer2::Parse(Text()); }
Scalar2 NamedStringValueSerializer::ReadScalar2() { return Scalar2Util::Parse(Text()); }
RangedProperty NamedStringValueSerializer::ReadRangedProperty() {
  return RangedProperty::Parse(Text());
}
ModifiablePropertyScalar NamedStringValueSerializer::ReadModifiedProperty() {
  return ModifiablePropertyScalar::Parse(Text());
}
ScalarChecker NamedStringValueSerializer::ReadScalarCheckerProperty() {
  return ScalarChecker::Parse(Text());
}
RangeFloat NamedStringValueSerializer::ReadRangeSingle() {
  // Back to the reporting form: a range that does not parse sets WrongValue and gives a default
  // range.
  return TryOrWrong<RangeFloat>(
      Text(), [](std::string_view t, RangeFloat& v) { return RangeFloat::TryParse(t, v); }, *this);
}
RangeInt NamedStringValueSerializer::ReadRangeInt() {
  return TryOrWrong<RangeInt>(
      Text(), [](std::string_view t, RangeInt& v) { return RangeInt::TryParse(t, v); }, *this);
}
Base::Guid NamedStringValueSerializer::ReadGuid() { return Base::Guid::Parse(Text()); }

}  // namespace Quarn::Serialization
