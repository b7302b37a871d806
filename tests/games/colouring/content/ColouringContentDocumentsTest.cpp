// The shipped colouring content (tools/colouring writes it), read as the documents it is made
// of: the descriptor and its bundles, the two rooms as header and content bundles, the localized
// bundle with the rabbit's greeting, the pictures' layers, and every reference a document holds
// leading to what it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velmoor::App::Artgame {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kNs = "Velmoor.App.Artgame.";
constexpr const char* kGameBundle = "artgame-content";
constexpr const char* kLocalized = "artgame-content-loc-english";
constexpr std::string_view kAssetRoot = "Assets/AssetBundle/";

fs::path Content() { return fs::path(FUNVALE_CONTENT_DIR); }
fs::path Bundles() { return Content() / "Bundles"; }

json Read(const fs::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  return in ? json::parse(in) : json();
}

// The colouring game's bundle folders ("artgame-…").
std::vector<std::string> GameBundles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Bundles()))
    if (entry.path().filename().string().starts_with("artgame-"))
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The rooms' header bundles, "artgame-level-<nn>", in order.
std::vector<std::string> HeaderBundles() {
  std::vector<std::string> names;
  for (const std::string& name : GameBundles())
    if (name.starts_with("artgame-level-") && !name.ends_with("-content")) names.push_back(name);
  return names;
}

std::vector<std::string> Dependencies(const std::string& bundle) {
  const fs::path settings = Bundles() / bundle / ".bundle.json";
  std::vector<std::string> names;
  if (fs::exists(settings))
    for (const json& name : Read(settings).value("dependencies", json::array()))
      names.push_back(name.get<std::string>());
  return names;
}

// The file behind an asset path of a bundle: the path itself or its document (".json").
fs::path AssetFile(const std::string& bundle, const std::string& path) {
  if (!path.starts_with(kAssetRoot)) return {};
  const fs::path file = Bundles() / bundle / path.substr(kAssetRoot.size());
  if (fs::is_regular_file(file)) return file;
  if (fs::is_regular_file(file.string() + ".json")) return file.string() + ".json";
  return {};
}

// Every document of a bundle (".json" files but the hidden settings), by asset path.
std::map<std::string, fs::path> Documents(const std::string& bundle) {
  std::map<std::string, fs::path> documents;
  for (const auto& entry : fs::recursive_directory_iterator(Bundles() / bundle)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.ends_with(".json") || name.starts_with(".")) continue;
    std::string path = fs::relative(entry.path(), Bundles() / bundle).generic_string();
    documents[std::string(kAssetRoot) + path.substr(0, path.size() - 5)] = entry.path();
  }
  return documents;
}

// An object template: its objects by path from the root ("" the root) with their component
// types, the transform every object has among them.
std::map<std::string, std::vector<std::string>> Objects(const json& root) {
  std::map<std::string, std::vector<std::string>> objects;
  std::function<void(const json&, const std::string&)> walk = [&](const json& node,
                                                                  const std::string& path) {
    auto& types = objects[path];
    types.push_back("Platform.Transform");
    if (node.contains("rectTransform")) types.push_back("Platform.RectTransform");
    for (const json& component : node.value("components", json::array()))
      types.push_back(component.value("type", ""));
    for (const json& child : node.value("children", json::array()))
      walk(child, path.empty() ? child.value("name", "") : path + "/" + child.value("name", ""));
  };
  walk(root, "");
  return objects;
}

// The components of a template of the given type, with the path of their object.
std::vector<std::pair<std::string, json>> ComponentsOf(const json& root, const std::string& type) {
  std::vector<std::pair<std::string, json>> found;
  std::function<void(const json&, const std::string&)> walk = [&](const json& node,
                                                                  const std::string& path) {
    for (const json& component : node.value("components", json::array()))
      if (component.value("type", "") == type)
        found.emplace_back(path, component.value("fields", json()));
    for (const json& child : node.value("children", json::array()))
      walk(child, path.empty() ? child.value("name", "") : path + "/" + child.value("name", ""));
  };
  walk(root, "");
  return found;
}

std::string FolderOfDrawing(const std::string& path) {
  const std::size_t end = path.rfind('/');
  const std::size_t start = path.rfind('/', end - 1);
  return path.substr(start + 1, end - start - 1);
}

struct Room {
  std::string header;
  json level;
};

std::vector<Room> Rooms() {
  std::vector<Room> rooms;
  for (const std::string& header : HeaderBundles())
    for (const auto& [path, file] : Documents(header)) rooms.push_back({header, Read(file)});
  return rooms;
}

json Template(const json& reference) {
  const fs::path file = AssetFile(reference.value("_bundleName", ""), reference.value("_path", ""));
  EXPECT_FALSE(file.empty()) << reference.dump();
  return file.empty() ? json() : Read(file);
}

TEST(ColouringContent, TheDescriptorIsTheGamesContentWithItsSaveBundlesAndWagon) {
  const json descriptor = Read(Content() / "Resources/Configs/Contents/Artgame.asset.json");
  EXPECT_EQ(descriptor["type"], std::string(kNs) + "ArtgameGameContent");
  const json& fields = descriptor["fields"];
  EXPECT_EQ(fields["_id"], 8);
  EXPECT_EQ(fields["_saveFileName"], "artgame.json");
  EXPECT_EQ(fields["_bundleBaseName"], "artgame");
  EXPECT_EQ(fields["_contentBundleName"], kGameBundle);
  EXPECT_TRUE(fs::is_directory(Bundles() / kGameBundle));
  // The wagon the menu draws stays the game's.
  EXPECT_EQ(fields["_mainMenuVisual"]["_path"], "Assets/AssetBundle/MainMenu/WagonArtgame.prefab");
  EXPECT_EQ(fields["_mainMenuVisual"]["_bundleName"], "main-menu");
  // The rooms' headers and the localized bundle come with the game; the rooms' contents wait
  // for the rooms.
  std::vector<std::string> additional;
  for (const json& name : fields["_additionalContentBundleNames"]) additional.push_back(name);
  std::vector<std::string> expected = HeaderBundles();
  expected.push_back(kLocalized);
  EXPECT_EQ(additional, expected);
  // The game-wide localized bundle in English is the one shipped.
  const std::string localized = fields["_localizationTemplateBundleName"];
  ASSERT_NE(localized.find("{language}"), std::string::npos);
  EXPECT_EQ(localized.substr(0, localized.find("{language}")) + "english", kLocalized);
  ASSERT_FALSE(fields["_levelBundleNames"].empty());
  EXPECT_EQ(fields["_levelBundleNames"][0]["_startLevel"], 1) << "room 1 has a group bundle";
  EXPECT_FALSE(AssetFile(fields["_config"]["_bundleName"], fields["_config"]["_path"]).empty());
  const json exercise =
      Read(Content() / "Resources/Configs/Skills/ArtgameSkillExercise.asset.json");
  EXPECT_EQ(exercise["type"], std::string(kNs) + "ArtgameSkillExercise");
}

// Each room is a header bundle holding its level and needing the room's content bundle; the
// first room's content is the one a first start brings with the game.
TEST(ColouringContent, TwoRoomsComeAsHeadersNeedingTheirContent) {
  const std::vector<std::string> headers = HeaderBundles();
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0] + "-content", "artgame-level-01-content");
  std::set<std::string> pictureNames;
  int number = 0;
  for (const std::string& header : headers) {
    SCOPED_TRACE(header);
    ++number;
    const std::string content = header + "-content";
    EXPECT_EQ(Dependencies(header), std::vector<std::string>{content});
    ASSERT_TRUE(fs::is_directory(Bundles() / content));
    const auto documents = Documents(header);
    ASSERT_EQ(documents.size(), 1u) << "one level a header";
    // The asset manager lists a bundle's levels by their names.
    EXPECT_TRUE(documents.begin()->first.ends_with("Level.asset")) << documents.begin()->first;
    const json level = Read(documents.begin()->second);
    EXPECT_EQ(level["type"], std::string(kNs) + "ArtgameSelectableLevel");
    const json& fields = level["fields"];
    // Ids from 1; the room records are kept by index, from 0.
    EXPECT_EQ(fields["_id"], number);
    EXPECT_EQ(fields["_index"], number - 1);
    EXPECT_FALSE(fields.value("_roomName", "").empty());
    EXPECT_EQ(fields["Room"]["_bundleName"], content);
    EXPECT_FALSE(Template(fields["Room"]).is_null());
    ASSERT_FALSE(fields["Drawings"].empty());
    for (const json& drawing : fields["Drawings"]) {
      const std::string path = drawing["_path"];
      EXPECT_TRUE(path.ends_with("/Drawing.prefab")) << path;
      EXPECT_EQ(drawing["_bundleName"], content);
      EXPECT_FALSE(AssetFile(content, path).empty()) << path;
      // The folder names the picture and keys its saved drawing, so no two pictures share one.
      EXPECT_TRUE(pictureNames.insert(FolderOfDrawing(path)).second) << path;
    }
  }
}

// The greeting's animation: "CommonAudioConfig.asset" in the game-wide localized bundle, whose
// triggers the rabbit of every room has.
TEST(ColouringContent, TheLocalizedBundleHoldsTheGreetingTriggersOfEveryRoomsRabbit) {
  const auto documents = Documents(kLocalized);
  const auto config = std::find_if(documents.begin(), documents.end(), [](const auto& entry) {
    return entry.first.ends_with("/CommonAudioConfig.asset");
  });
  ASSERT_NE(config, documents.end());
  const json document = Read(config->second);
  EXPECT_EQ(document["type"], std::string(kNs) + "ArtgameLocalizedAudioConfig");
  const json& triggers = document["fields"]["_rabbitGreetingSoundAnimationTriggers"];
  ASSERT_FALSE(triggers.empty());
  for (const Room& room : Rooms()) {
    SCOPED_TRACE(room.header);
    const json roomTemplate = Template(room.level["fields"]["Room"]);
    const auto informers = ComponentsOf(roomTemplate, std::string(kNs) + "ArtgameRoomInformer");
    ASSERT_EQ(informers.size(), 1u);
    const std::string rabbit = informers[0].second["_welcomingAnimator"]["ref"];
    const auto animators = ComponentsOf(roomTemplate, "Platform.Animator");
    const auto animator = std::find_if(animators.begin(), animators.end(),
                                       [&](const auto& entry) { return entry.first == rabbit; });
    ASSERT_NE(animator, animators.end());
    const json& controller = animator->second["controller"];
    const json states = Read(AssetFile(controller["bundle"], controller["asset"]));
    std::set<std::string> parameters;
    for (const json& parameter : states["parameters"])
      if (parameter["type"] == "Trigger") parameters.insert(parameter["name"].get<std::string>());
    for (const json& trigger : triggers)
      EXPECT_TRUE(parameters.contains(trigger["TriggerName"].get<std::string>())) << trigger;
    EXPECT_TRUE(parameters.contains("Celebrate"));
  }
}

// Every picture is coloured region by region and line by line: an area layer whose regions are
// closed curves ending on their first point (the layers move a closed curve's last point onto
// its first), and a line layer of open curves, both in the picture's layer order.
TEST(ColouringContent, EveryPictureHasARegionLayerAndALineLayerInItsOrder) {
  const std::string area = std::string(kNs) + "ArtgameAreaDrawingLayerComponent";
  const std::string lines = std::string(kNs) + "ArtgameLineDrawingLayerComponent";
  int pictures = 0;
  for (const Room& room : Rooms()) {
    for (const json& reference : room.level["fields"]["Drawings"]) {
      SCOPED_TRACE(reference["_path"].get<std::string>());
      ++pictures;
      const json drawing = Template(reference);
      const auto views = ComponentsOf(drawing, std::string(kNs) + "ArtgameDrawingInformer");
      ASSERT_EQ(views.size(), 1u);
      EXPECT_EQ(views[0].first, "") << "the picture view is on the template's root";
      const auto areaLayers = ComponentsOf(drawing, area);
      const auto lineLayers = ComponentsOf(drawing, lines);
      ASSERT_FALSE(areaLayers.empty());
      ASSERT_FALSE(lineLayers.empty());
      const json& order = views[0].second["_layerOrder"];
      EXPECT_EQ(order.size(), areaLayers.size() + lineLayers.size());
      const auto objects = Objects(drawing);
      for (const json& layer : order) {
        const auto found = objects.find(layer["ref"].get<std::string>());
        ASSERT_NE(found, objects.end()) << layer;
        EXPECT_NE(std::find(found->second.begin(), found->second.end(), layer["component"]),
                  found->second.end());
      }
      const auto curveAt = [&](const std::string& path) {
        for (const auto& [at, fields] : ComponentsOf(drawing, "Platform.BezierCurve"))
          if (at == path) return fields;
        ADD_FAILURE() << "no curve at " << path;
        return json();
      };
      for (const auto& [path, fields] : areaLayers) {
        ASSERT_FALSE(fields["_areas"].empty());
        for (const json& region : fields["_areas"]) {
          const json curve = curveAt(region["ref"]);
          const json& points = curve["points"];
          EXPECT_TRUE(curve["closed"]);
          ASSERT_GE(points.size(), 4u);
          EXPECT_EQ(points.front()["position"], points.back()["position"]) << region;
        }
      }
      for (const auto& [path, fields] : lineLayers) {
        ASSERT_FALSE(fields["_lines"].empty());
        for (const json& line : fields["_lines"]) {
          const json curve = curveAt(line["ref"]);
          EXPECT_FALSE(curve["closed"]);
          EXPECT_GE(curve["points"].size(), 2u);
        }
      }
    }
  }
  EXPECT_EQ(pictures, 3);
}

// Every reference of the game's documents leads to what it names: an object (with the named
// component) of the same template, an asset of a bundle or of the resources. A direct asset of
// another bundle may only come from the game's bundle, which is loaded before everything else of
// the game: a room's header is read before its content is on the device.
TEST(ColouringContent, EveryReferenceLeadsToWhatItNames) {
  int checked = 0;
  for (const std::string& bundle : GameBundles()) {
    for (const auto& [assetPath, file] : Documents(bundle)) {
      SCOPED_TRACE(assetPath);
      const json document = Read(file);
      const auto objects = Objects(document);
      std::function<void(const json&)> walk = [&](const json& value) {
        if (value.is_array()) {
          for (const json& item : value) walk(item);
          return;
        }
        if (!value.is_object()) return;
        if (value.contains("ref")) {
          ++checked;
          const auto found = objects.find(value["ref"].get<std::string>());
          ASSERT_NE(found, objects.end()) << value;
          if (value.contains("component")) {
            EXPECT_NE(std::find(found->second.begin(), found->second.end(), value["component"]),
                      found->second.end())
                << value;
          }
        } else if (value.contains("asset") && value.contains("bundle")) {
          ++checked;
          const std::string target = value["bundle"];
          EXPECT_FALSE(AssetFile(target, value["asset"]).empty()) << value;
          EXPECT_TRUE(target == bundle || target == kGameBundle) << value;
        } else if (value.contains("asset")) {
          ++checked;
          const fs::path stem = Content() / "Resources" / value["asset"].get<std::string>();
          bool exists = false;
          for (const auto& entry : fs::directory_iterator(stem.parent_path()))
            exists |= entry.path().stem() == stem.filename() ||
                      entry.path().filename().string().starts_with(stem.filename().string() + ".");
          EXPECT_TRUE(exists) << value;
        } else if (value.contains("_path") && value.contains("_bundleName")) {
          ++checked;
          EXPECT_FALSE(AssetFile(value["_bundleName"], value["_path"]).empty()) << value;
        }
        for (const auto& [key, item] : value.items()) walk(item);
      };
      walk(document);
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace Velmoor::App::Artgame
