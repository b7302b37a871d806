/*
 * Holds the non-template helpers behind the property value conversions: the cast errors that the
 * header's templates throw, the type names in their messages, number parsing and float equality.
 */
#include "framework/binding/detail/PropertyValue.h"

#include "base/reflection/Registry.h"

namespace UIBinding::Base::detail {

std::string TypeName(const ::Base::Reflection::Type* type) {
  // A null type still gets a name, so that building an error message cannot itself fail on it.
  return type == nullptr ? std::string("null") : type->FullName();
}

void ThrowCast(const ::Base::Reflection::Type* from, const ::Base::Reflection::Type* to) {
  throw ::Base::InvalidCastException("Invalid cast from '" + TypeName(from) + "' to '" +
                                     TypeName(to) + "'.");
}

void ThrowNullToValue(const ::Base::Reflection::Type* to) {
  throw ::Base::InvalidCastException("Null object cannot be converted to a value type ('" +
                                     TypeName(to) + "').");
}

void ThrowNoNumber(const ::Base::Reflection::Type* from) {
  ThrowCast(from, ::Base::Reflection::TypeOf<float>());
}

std::string ObjectTypeName(const std::type_info& type) {
  return ::Base::Reflection::Registry::Global().TypeOf(type)->FullName();
}

std::optional<float> ParseNumber(std::string_view text) {
  float number = 0;
  // The current culture decides the separators: where a comma groups digits, "1,234" reads as
  // 1234. Text that does not parse gives no value instead of an exception.
  if (!::Base::TryParseFloat(text,
                             ::Base::NumberStyles::Float | ::Base::NumberStyles::AllowThousands,
                             ::Base::CultureInfo::CurrentCulture(), number)) {
    return std::nullopt;
  }
  return number;
}

// NaN is unequal to itself under ==, so without the second test setting NaN over NaN would count
// as a change.
bool SameFloat(float a, float b) noexcept { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace UIBinding::Base::detail
