/*
 * Turns the project's JSON layer document into a checked LayerTables value and pushes that value
 * into the engine's layer names, sorting layers and 2D collision matrix. Parse either returns a
 * complete table or throws, and it touches no engine state. ApplyProjectTables calls Apply only on
 * what Parse returned, which is why a rejected document leaves the layers as they were. It also
 * turns parse and format exceptions into one logged error and false.
 */
#include "platform/assets/LayerTables.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/SortingLayer.h"

namespace Platform {

namespace {

using nlohmann::json;

// The engine's own layers, which a project cannot rename.
constexpr std::pair<int, std::string_view> kBuiltIn[] = {
    {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
constexpr std::string_view kEveryLayer = "*";

// Whether the current engine lists the extension: an engine without rendering or 2D physics
// takes the tables it has the worlds for.
bool EngineHas(std::string_view extension) {
  const Engine* engine = Engine::CurrentOrNull();
  // Without a current engine the answer is no, so Apply then sets the layer names only.
  if (engine == nullptr) return false;
  const std::vector<std::string> names = engine->ExtensionNames();
  return std::find(names.begin(), names.end(), extension) != names.end();
}

// Gives the indexes of the layers a name stands for: all 32 for "*", unnamed ones included,
// otherwise those with exactly that name. Parse refuses repeated names, so a real name gives at
// most one. An empty string would match each unnamed layer, so Parse rejects it before asking.
std::vector<int> LayersNamed(const LayerTables& tables, const std::string& name) {
  std::vector<int> found;
  for (int i = 0; i < 32; ++i)
    if (name == kEveryLayer || tables.layers[static_cast<std::size_t>(i)] == name)
      found.push_back(i);
  return found;
}

}  // namespace

LayerTables LayerTables::Parse(const json& document, std::string_view documentName) {
  const std::string where(documentName);
  // Throws on every call, so the code after a failed test never runs and may rely on the condition
  // tested.
  const auto fail = [&where](const std::string& what) -> void {
    throw Base::FormatException(where + ": " + what);
  };
  if (!document.is_object()) fail("the layer tables must be an object");
  for (const auto& [key, value] : document.items())
    if (key != "layers" && key != "sortingLayers" && key != "ignoredCollisions2D")
      fail("unknown key '" + key + "'");
  LayerTables tables;

  const auto layers = document.find("layers");
  if (layers == document.end() || !layers->is_array() || layers->size() != 32)
    fail("\"layers\" must list the 32 object layers");
  for (std::size_t i = 0; i < 32; ++i) {
    const json& name = (*layers)[i];
    if (!name.is_string()) fail("layer " + std::to_string(i) + " must be a name or \"\"");
    tables.layers[i] = name.get<std::string>();
    // Unnamed layers may repeat, so only real names go through the duplicate check against the
    // earlier layers.
    if (tables.layers[i].empty()) continue;
    for (std::size_t j = 0; j < i; ++j)
      if (tables.layers[j] == tables.layers[i])
        fail("the layer '" + tables.layers[i] + "' is listed twice");
  }
  // Needs the filled table, so it runs after the loop. Index 3 is not in the list and may carry a
  // project name.
  for (const auto& [index, name] : kBuiltIn)
    if (tables.layers[static_cast<std::size_t>(index)] != name)
      fail("layer " + std::to_string(index) + " is the engine's '" + std::string(name) + "'");

  const auto sorting = document.find("sortingLayers");
  if (sorting == document.end() || !sorting->is_array())
    fail("\"sortingLayers\" must list the sorting layers back to front");
  // A new LayerTables already holds "Default" here. Without the clear, a document that lists
  // "Default" would be refused as listing it twice.
  tables.sortingLayers.clear();
  for (const json& name : *sorting) {
    if (!name.is_string() || name.get<std::string>().empty())
      fail("a sorting layer must be a name");
    const std::string text = name.get<std::string>();
    if (std::find(tables.sortingLayers.begin(), tables.sortingLayers.end(), text) !=
        tables.sortingLayers.end())
      fail("the sorting layer '" + text + "' is listed twice");
    tables.sortingLayers.push_back(text);
  }
  if (std::find(tables.sortingLayers.begin(), tables.sortingLayers.end(), "Default") ==
      tables.sortingLayers.end())
    fail("the sorting layers must include \"Default\"");

  if (const auto ignored = document.find("ignoredCollisions2D"); ignored != document.end()) {
    if (!ignored->is_array()) fail("\"ignoredCollisions2D\" must list pairs of layers");
    for (const json& pair : *ignored) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        fail("an ignored collision must be a pair of layer names");
      std::pair<std::string, std::string> names{pair[0].get<std::string>(),
                                                pair[1].get<std::string>()};
      // The lookup uses the object layers read above, so they must be parsed before the pairs. "*"
      // passes because it finds all 32.
      for (const std::string& name : {names.first, names.second})
        if (name.empty() || LayersNamed(tables, name).empty())
          fail("the ignored collision names the layer '" + name + "', which is not in the table");
      tables.ignoredCollisions2D.push_back(std::move(names));
    }
  }
  return tables;
}

void LayerTables::Apply() const {
  for (int i = 0; i < 32; ++i) LayerMask::SetLayerName(i, layers[static_cast<std::size_t>(i)]);
  if (EngineHas("Render")) SortingLayer::Define(sortingLayers);
  if (!EngineHas("Physics2D")) return;
  // First makes every pair collide, so that pairs ignored by an earlier table do not linger, then
  // marks the ignored ones. Starting b at a visits each unordered pair once, a layer with itself
  // included: 32 * 33 / 2 = 528 calls.
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) Physics2D::IgnoreLayerCollision(a, b, false);
  // A name paired with "*" expands to 32 calls, one for each layer, including the named layer
  // against itself.
  for (const auto& [first, second] : ignoredCollisions2D)
    for (int a : LayersNamed(*this, first))
      for (int b : LayersNamed(*this, second)) Physics2D::IgnoreLayerCollision(a, b, true);
}

bool LayerTables::ApplyProjectTables(const std::filesystem::path& resourcesRoot) {
  const std::filesystem::path file = resourcesRoot / kDocumentPath;
  std::error_code error;
  // The error code overload makes a path that cannot be examined count as no document instead of
  // throwing.
  if (!std::filesystem::is_regular_file(file, error)) return false;
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    // A failed open sets the fail bit without the end-of-file bit, which this test tells apart
    // from an empty file; an empty file goes on to the JSON parser and is refused there.
    if (!in.good() && !in.eof()) throw Base::FormatException(file.string() + ": cannot be read");
    const json document = json::parse(text, nullptr, true);
    Parse(document, file.string()).Apply();
    return true;
  } catch (const json::exception& e) {
    Debug::LogError("The layer tables " + file.string() + " are not JSON: " + e.what() +
                    "; the layers stay as they were.");
  } catch (const Base::Exception& e) {
    Debug::LogError("The layer tables are malformed: " + e.Message() +
                    "; the layers stay as they were.");
  }
  return false;
}

}  // namespace Platform
