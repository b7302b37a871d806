#pragma once
// The app's content descriptors replaced for one test: each (name, document fields) becomes
// "Configs/Contents/<name>" of the type given, listed in that order as the app's contents, in a
// resources folder searched before the content's own.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"

namespace Velmoor::App::Testing {

inline void UseAppContents(const std::filesystem::path& folder, const std::string& type,
                           const std::vector<std::pair<std::string, nlohmann::json>>& contents,
                           const std::filesystem::path& contentDir) {
  const std::filesystem::path resources = folder / "Resources";
  std::filesystem::create_directories(resources / "Configs" / "Contents");
  nlohmann::json items = nlohmann::json::array();
  for (const auto& [name, fields] : contents) {
    std::ofstream(resources / "Configs" / "Contents" / (name + ".asset.json"))
        << nlohmann::json{{"type", type}, {"fields", fields}}.dump();
    items.push_back({{"asset", "Configs/Contents/" + name}});
  }
  std::ofstream(resources / "Configs" / "AppContents.asset.json") << nlohmann::json{
      {"type", "Velmoor.App.AppContentCollector"},
      {"fields", {{"_items", items}}}}.dump();
  Platform::Resources::SetRoot(resources);
  Platform::Resources::AddRoot(contentDir / "Resources");
  Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Resources");
}

}  // namespace Velmoor::App::Testing
