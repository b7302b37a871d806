/*
 * Resolves an authored type name through the global registry and remembers the result with the
 * name it came from.
 */
#include "framework/engine/assets/TypeReference.h"

#include "base/Text.h"
#include "base/reflection/Registry.h"

namespace Quarn::Engine {

TypeReference::TypeReference(std::string typeName) : _typeName(std::move(typeName)) {}

const Base::Reflection::Type* TypeReference::Type() const {
  // A changed name forces a new lookup. An unknown name is looked up again on each call, so a type
  // registered later is still found.
  if (_resolvedName != _typeName || (_type == nullptr && !_typeName.empty())) {
    _resolvedName = _typeName;
    // An assembly-qualified name: the type's full name comes before the first comma.
    std::string_view fullName = _typeName;
    if (const std::size_t comma = fullName.find(','); comma != std::string_view::npos) {
      fullName = fullName.substr(0, comma);
    }
    const std::string trimmed = Base::Text::Trim(fullName);
    _type = trimmed.empty() ? nullptr : Base::Reflection::Registry::Global().FindType(trimmed);
  }
  return _type;
}

}  // namespace Quarn::Engine
