/*
 * Converts boxed values to numbers or text and writes nested maps as indented lines; the templates
 * in the header look up the entry and pass the boxed value here. The number conversions share one
 * path: none gives zero, text goes to an invariant-culture parser, and a primitive is dispatched
 * on its code. DumpEntries calls itself for nested maps, and every level appends to the same
 * string. Nothing here keeps state between calls.
 */
#include "framework/collections/DictionaryExt.h"

#include <cmath>
#include <limits>

#include "base/CultureInfo.h"
#include "base/Parse.h"

namespace Quarn::Collections::detail {

namespace {

using Base::detail::PrimitiveCode;
using Base::detail::ValueShape;

bool IsUnsigned(PrimitiveCode code) {
  return code == PrimitiveCode::Byte || code == PrimitiveCode::UInt16 ||
         code == PrimitiveCode::UInt32 || code == PrimitiveCode::UInt64;
}

// Round half to even, as the runtime's number conversion does.
double RoundToEven(double value) {
  // Since floor rounds down, the fraction is never negative and one rule serves both signs: 2.5
  // gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives -2. NaN falls through to the last line
  // and stays NaN.
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1.0;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <class T>
T ToInteger(const Base::Any& value) {
  constexpr auto kMin = std::numeric_limits<T>::min();
  constexpr auto kMax = std::numeric_limits<T>::max();
  // Must precede the Ops() dereference below.
  if (!value.HasValue()) return 0;
  const Base::detail::ValueOps& ops = *value.Ops();
  if (ops.shape == ValueShape::Text) {
    const std::string& text = *value.TryGet<std::string>();
    const auto& invariant = Base::CultureInfo::InvariantCulture();
    // The parser is picked by width, so its range matches T and the text needs no second range
    // check.
    if constexpr (sizeof(T) == 4) {
      return Base::ParseInt32(text, Base::NumberStyles::Integer, invariant);
    } else {
      return Base::ParseInt64(text, Base::NumberStyles::Integer, invariant);
    }
  }
  if (ops.shape != ValueShape::Primitive) throw Base::InvalidCastException();
  switch (ops.code) {
    case PrimitiveCode::Boolean:
      return ops.toInteger(value.Data()) != 0 ? 1 : 0;
    case PrimitiveCode::Char:
      // Going through unsigned char keeps codes above 127 positive: a signed -23 becomes 233.
      return static_cast<unsigned char>(ops.toInteger(value.Data()));
    case PrimitiveCode::Single:
    case PrimitiveCode::Double: {
      // Rounding precedes the range test: for 32 bits 2147483647.4 passes, while 2147483647.5
      // rounds to 2147483648 and overflows. The exclusive upper bound is -kMin because the 64-bit
      // kMax has no exact double.
      const double rounded = RoundToEven(ops.toReal(value.Data()));
      // NaN fails both tests; the bounds are exact in double for 32 and 64 bits.
      if (!(rounded >= static_cast<double>(kMin) && rounded < -static_cast<double>(kMin))) {
        throw Base::OverflowException();
      }
      return static_cast<T>(rounded);
    }
    default: {
      const std::int64_t bits = ops.toInteger(value.Data());
      if (IsUnsigned(ops.code)) {
        // A UInt64 above the signed maximum arrives here as negative bits; read as unsigned,
        // 2^64-1 overflows instead of returning -1.
        const auto unsignedValue = static_cast<std::uint64_t>(bits);
        if (unsignedValue > static_cast<std::uint64_t>(kMax)) throw Base::OverflowException();
        return static_cast<T>(unsignedValue);
      }
      if (bits < kMin || bits > kMax) throw Base::OverflowException();
      return static_cast<T>(bits);
    }
  }
}

}  // namespace

std::int32_t LooseToInt32(const Base::Any& value) { return ToInteger<std::int32_t>(value); }
std::int64_t LooseToInt64(const Base::Any& value) { return ToInteger<std::int64_t>(value); }

float LooseToSingle(const Base::Any& value) {
  if (!value.HasValue()) return 0.0f;
  const Base::detail::ValueOps& ops = *value.Ops();
  if (ops.shape == ValueShape::Text) {
    return Base::ParseFloat(*value.TryGet<std::string>(),
                            Base::NumberStyles::Float | Base::NumberStyles::AllowThousands,
                            Base::CultureInfo::InvariantCulture());
  }
  // Characters are refused here, although the integer conversions accept them.
  if (ops.shape != ValueShape::Primitive || ops.code == PrimitiveCode::Char) {
    throw Base::InvalidCastException();
  }
  switch (ops.code) {
    case PrimitiveCode::Boolean:
      return ops.toInteger(value.Data()) != 0 ? 1.0f : 0.0f;
    case PrimitiveCode::Single:
    case PrimitiveCode::Double:
      return static_cast<float>(ops.toReal(value.Data()));
    // Only this unsigned code can fill the top bit; without its own case 2^63 would come out
    // negative.
    case PrimitiveCode::UInt64:
      return static_cast<float>(static_cast<std::uint64_t>(ops.toInteger(value.Data())));
    default:
      return static_cast<float>(ops.toInteger(value.Data()));
  }
}

// Returns a reference, not a copy, so the boxed value must outlive its use.
const std::string& LooseTextValue(const Base::Any& value, bool noneIsArgumentError) {
  if (!value.HasValue()) {
    if (noneIsArgumentError) throw Base::ArgumentNullException("value");
    throw Base::NullReferenceException();
  }
  const std::string* text = value.TryGet<std::string>();
  if (text == nullptr) throw Base::InvalidCastException();
  return *text;
}

void ThrowKeyNotFound(const std::string& key) {
  throw Base::KeyNotFoundException("The given key '" + key +
                                   "' was not present in the dictionary.");
}

namespace {

// A negative space would turn into a huge count; ToLogString rejects it and recursion only adds to
// it.
void AppendLine(std::string& text, std::int32_t space, std::string_view line) {
  text.append(static_cast<std::size_t>(space), ' ');
  text.append(line);
  text.push_back('\n');
}

bool IsMap(const Base::Any& value) {
  return value.HasValue() && value.Ops()->shape == ValueShape::Map;
}

}  // namespace

void DumpEntries(const std::vector<std::pair<Base::Any, Base::Any>>& entries, std::string& text,
                 const DumpPredicate& predicate, std::int32_t space) {
  for (const auto& [key, value] : entries) {
    // Tested per entry, so an empty map with an empty predicate raises nothing.
    if (!predicate) throw Base::NullReferenceException();
    if (!predicate(key, value)) return;
    const std::string keyText = LooseText(key);
    if (IsMap(value)) {
      AppendLine(text, space, keyText + ":");
      // With space 0, a map "a" holding b = 1 gives "a:" and then " b:1".
      DumpEntries(value.Entries(), text, predicate, space + 1);
    } else if (value.HasValue() && value.Ops()->shape == ValueShape::Sequence) {
      AppendLine(text, space, keyText + ":");
      AppendLine(text, space, "[");
      for (const Base::Any& element : value.Elements()) {
        if (IsMap(element)) DumpEntries(element.Entries(), text, predicate, space + 1);
        AppendLine(text, 0, LooseText(element));
      }
      AppendLine(text, space, "]");
    } else {
      // None values land here too, since both shape tests above require a value.
      AppendLine(text, space, keyText + ":" + LooseText(value));
    }
  }
}

}  // namespace Quarn::Collections::detail
