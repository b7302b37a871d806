#pragma once
// Marks a text field as holding a localisation key, for the editor: HintLanguage names the
// language whose text the editor shows beside the key.

#include <string>

#include "base/reflection/Attribute.h"

namespace Quarn::Engine::Localization {

class LocalizedTextIdPropertyAttribute final : public Base::Reflection::Attribute {
 public:
  explicit LocalizedTextIdPropertyAttribute(std::string hintLanguage = {})
      : hintLanguage_(std::move(hintLanguage)) {}
  const std::string& HintLanguage() const noexcept { return hintLanguage_; }

 private:
  std::string hintLanguage_;
};

}  // namespace Quarn::Engine::Localization
