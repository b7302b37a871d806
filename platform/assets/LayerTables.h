#pragma once
// The project's layer tables: the names of the 32 object layers, the sorting layers in drawing
// order (back first) and the 2D collision matrix, as the engine's project settings hold them. The
// app keeps them in one content document, "ProjectSettings/Layers.json" under the resources root:
//
//   {"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", ... 32],
//    "sortingLayers": ["Background", "Default", "Objects", "UI"],
//    "ignoredCollisions2D": [["Cargo", "Rails"], ["ClickableOnly", "*"]]}
//
// "" leaves a layer without a name; layers 0, 1, 2, 4 and 5 keep the engine's built-in names.
// An ignored pair names two object layers ("*" is every layer); every other pair collides.
//
// Setting a resources root that holds the document applies it to the current engine
// (Resources::SetRoot), so every layer the content names exists before a document is loaded. A
// document that cannot be read or is malformed is one logged error; the tables stay as they were.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

struct LayerTables {
  // Below the resources root.
  static constexpr std::string_view kDocumentPath = "ProjectSettings/Layers.json";

  std::array<std::string, 32> layers;
  std::vector<std::string> sortingLayers{"Default"};
  std::vector<std::pair<std::string, std::string>> ignoredCollisions2D;

  // Base::FormatException naming `documentName` for anything but the form above: not 32 layers,
  // a built-in layer renamed, a name listed twice, an ignored pair naming a layer that is not in
  // the table.
  static LayerTables Parse(const nlohmann::json& document, std::string_view documentName);
  // Names the object layers, defines the sorting layers and sets the 2D collision matrix (when
  // the engine has a 2D physics world) of the current engine.
  void Apply() const;
  // Reads and applies `resourcesRoot` / kDocumentPath; false when there is none (nothing
  // changes) or it is bad (logged).
  static bool ApplyProjectTables(const std::filesystem::path& resourcesRoot);
};

}  // namespace Platform
