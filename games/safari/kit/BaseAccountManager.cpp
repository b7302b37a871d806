/*
 * Builds the "$type" tag of a reflected type and checks a parsed JSON tree, at any depth, so that
 * each such tag names one of two given types.
 */
#include "games/safari/kit/BaseAccountManager.h"

namespace Velmoor::App::Safari::detail {

std::string AccountTypeTag(const Base::Reflection::Type* type) {
  if (type == nullptr) return {};
  std::string name = type->FullName();
  if (type->Module() != nullptr) name += ", " + type->Module()->FullName();
  return name;
}

bool AccountTypeTagsAllowed(const nlohmann::json& json, const Base::Reflection::Type* userType,
                            const Base::Reflection::Type* childType) {
  if (json.is_array()) {
    for (const nlohmann::json& item : json) {
      if (!AccountTypeTagsAllowed(item, userType, childType)) return false;
    }
    return true;
  }
  if (!json.is_object()) return true;
  for (const auto& [key, value] : json.items()) {
    if (key == "$type") {
      // A tag that is not a string refuses the whole tree here; get_ref on the next line would
      // throw for it instead of returning false.
      if (!value.is_string()) return false;
      const std::string& tag = value.get_ref<const std::string&>();
      if (tag != AccountTypeTag(userType) && tag != AccountTypeTag(childType)) return false;
    } else if (!AccountTypeTagsAllowed(value, userType, childType)) {
      return false;
    }
  }
  return true;
}

}  // namespace Velmoor::App::Safari::detail
