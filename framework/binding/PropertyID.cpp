/*
 * Builds the identifier text used in logs and in custom-id storage keys.
 */
#include "framework/binding/PropertyID.h"

namespace UIBinding::Base {

std::string PropertyID::ToString() const {
  std::string text = Name + " ";
  if (IsByIndex()) text += ":" + std::to_string(CustomID());
  return text;
}

}  // namespace UIBinding::Base
