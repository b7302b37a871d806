/*
 * Picks the text form of a boxed value from its type's operations table, first by shape and then,
 * for primitives, by code.
 */
#include "framework/collections/detail/Text.h"

#include <cstdint>

#include "base/reflection/Enum.h"
#include "base/reflection/Type.h"

namespace Quarn::Collections::detail {

std::string LooseText(const Base::Any& value) {
  if (!value.HasValue()) return {};
  const Base::detail::ValueOps& ops = *value.Ops();
  using Base::detail::PrimitiveCode;
  using Base::detail::ValueShape;
  switch (ops.shape) {
    case ValueShape::Text:
      return *value.TryGet<std::string>();
    case ValueShape::Primitive:
      switch (ops.code) {
        case PrimitiveCode::Boolean:
          return Base::FormatBool(ops.toInteger(value.Data()) != 0);
        case PrimitiveCode::Char:
          return std::string(1, static_cast<char>(ops.toInteger(value.Data())));
        case PrimitiveCode::Single:
          // Narrowed first so that the float itself is formatted: 0.1f widened to double is
          // 0.10000000149011612.
          return Base::FormatNumber(static_cast<float>(ops.toReal(value.Data())));
        case PrimitiveCode::Double:
          return Base::FormatNumber(ops.toReal(value.Data()));
        case PrimitiveCode::UInt64:
          // Cast to unsigned so the upper half of the range prints as positive; an integer of -1
          // becomes 18446744073709551615.
          return Base::FormatNumber(static_cast<std::uint64_t>(ops.toInteger(value.Data())));
        default:
          return Base::FormatNumber(ops.toInteger(value.Data()));
      }
    case ValueShape::Enum:
      return Base::FormatEnum(value.Type(), ops.toInteger(value.Data()));
    default:
      return value.Type() != nullptr ? value.Type()->FullName() : std::string();
  }
}

}  // namespace Quarn::Collections::detail
