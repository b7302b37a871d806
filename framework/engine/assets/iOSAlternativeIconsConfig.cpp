/*
 * Loads the icon names on first access and hands out the same list afterwards. Only a fully valid
 * list reaches the cache, so each failure leaves it unset.
 */
#include "framework/engine/assets/iOSAlternativeIconsConfig.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/serialization/Loader.h"

namespace Quarn::Engine::Editor {

namespace {
std::optional<std::vector<std::string>>& Cache() {
  static std::optional<std::vector<std::string>> icons;
  return icons;
}
}  // namespace

const std::vector<std::string>& iOSAlternativeIconsConfig::Icons() {
  // A lasting empty list, because the method returns a reference even on failure.
  static const std::vector<std::string> none;
  if (Cache()) return *Cache();
  const std::optional<std::string> text = Serialization::Loader::LoadTextFile(
      "AlternativeIcons.json", Serialization::PathType::Resource);
  if (!text) {
    LogUtil::LogError("AlternativeIcons.json is missing from the resources");
    return none;
  }
  // With exceptions off, malformed text gives a discarded value, which is no array and so fails
  // the next check.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_array()) {
    LogUtil::LogError("AlternativeIcons.json is not a JSON array of texts");
    return none;
  }
  std::vector<std::string> icons;
  for (const nlohmann::json& item : json) {
    if (!item.is_string()) {
      LogUtil::LogError("AlternativeIcons.json is not a JSON array of texts");
      return none;
    }
    icons.push_back(item.get<std::string>());
  }
  // An empty array is cached too, as a set but empty list.
  Cache() = std::move(icons);
  return *Cache();
}

}  // namespace Quarn::Engine::Editor
