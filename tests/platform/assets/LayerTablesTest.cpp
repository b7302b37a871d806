// The project's layer tables: their document, what applying them does to the engine, how a
// resources root brings them, and what becomes of a layer name that is in no table.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/LayerTables.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

using nlohmann::json;

// Builds a full 32-entry list with the built-in names in place, then lays the given names over it.
// An index must be 0 to 31: a larger one would make the JSON array longer, and the list would no
// longer have the length Parse asks for.
json Layers(std::initializer_list<std::pair<int, const char*>> user) {
  json layers = json::array();
  for (int i = 0; i < 32; ++i) layers.push_back("");
  layers[0] = "Default";
  layers[1] = "TransparentFX";
  layers[2] = "Ignore Raycast";
  layers[4] = "Water";
  layers[5] = "UI";
  for (const auto& [index, name] : user) layers[static_cast<std::size_t>(index)] = name;
  return layers;
}

// The valid document that the other tests apply, write to disk or spoil in one place. The
// collision pairs need explicit json::array calls, because a braced list whose items are all
// two-element lists starting with a string would become a JSON object, with "Cargo" and
// "ClickableOnly" as keys.
json Document() {
  return {{"layers", Layers({{9, "HUD"}, {13, "Cargo"}, {14, "Rails"}, {17, "ClickableOnly"}})},
          {"sortingLayers", {"Background", "Default", "Objects", "UI"}},
          {"ignoredCollisions2D",
           json::array({json::array({"Cargo", "Rails"}), json::array({"ClickableOnly", "*"})})}};
}

class LayerTablesTest : public EngineTest {
 protected:
  void WriteTables(const std::filesystem::path& root, const std::string& text) {
    // An ofstream creates the file but not its folder. The stream closes at the end of its
    // statement, so a following SetRoot reads the complete text.
    std::filesystem::create_directories(root / "ProjectSettings");
    std::ofstream(root / LayerTables::kDocumentPath) << text;
  }
};

TEST_F(LayerTablesTest, ApplyingNamesTheLayersOrdersTheSortingLayersAndSetsTheMatrix) {
  LayerTables::Parse(Document(), "Layers.json").Apply();
  EXPECT_EQ(LayerMask::NameToLayer("HUD"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(8), "");
  // A mask has one bit per layer index: 8192 for 13 plus 16384 for 14.
  EXPECT_EQ(LayerMask::GetMask({"Cargo", "Rails"}), (1 << 13) | (1 << 14));
  // A sorting layer's value is its position in the list, so with "Background" listed first,
  // "Default" has the value 1.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Background"), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 1);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 3);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(13, 14));
  // The document lists the pair once, as Cargo then Rails, and it holds in both directions.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(14, 13));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(13, 13)) << "the gate holds back its own layer";
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 0));
  // "*" pairs the layer with all others, including itself and indices to which the table gives no
  // name.
  for (int other : {0, 8, 17, 31}) EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(17, other));
}

TEST_F(LayerTablesTest, ApplyingAgainStartsTheMatrixFromEveryPairMeeting) {
  // The document does not list this pair, so it can only be cleared by Apply resetting the matrix
  // before it sets its own pairs.
  Physics2D::IgnoreLayerCollision(3, 4);
  LayerTables::Parse(Document(), "Layers.json").Apply();
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}

// An engine that neither draws nor simulates (a tool's, a benchmark's) takes the object layers.
TEST(LayerTablesWithoutWorlds, AnEngineWithoutRenderingOrPhysicsTakesTheObjectLayers) {
  // With no extensions, the sorting layers and collision pairs of the document have nothing to act
  // on; Apply has to pass over them and still set the object layers.
  Engine engine{{.persistentDataPath = {}, .extensions = {}}};
  EXPECT_NO_THROW(LayerTables::Parse(Document(), "Layers.json").Apply());
  EXPECT_EQ(LayerMask::NameToLayer("HUD"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Rails"), 14);
}

// One way to break the valid document, with a fragment of the message it must cause.
struct BadTables {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores and
  // must be unique in the list.
  const char* name;
  // A plain function pointer, so the lambdas in the list cannot capture anything.
  void (*spoil)(json& document);
  const char* message;
};

// Adds the parameter to the shared fixture, as TEST_P requires.
class LayerTablesParse : public LayerTablesTest, public ::testing::WithParamInterface<BadTables> {};

TEST_P(LayerTablesParse, RefusesTablesThatAreNotTheProjectsForm) {
  // Each case spoils its own fresh document, so no case sees the damage of another.
  json document = Document();
  GetParam().spoil(document);
  try {
    // Apply is not called: the refusal has to come from Parse, before the engine's layers are
    // touched.
    LayerTables::Parse(document, "Layers.json");
    FAIL() << "parsed";
  } catch (const Base::FormatException& e) {
    EXPECT_NE(e.Message().find("Layers.json: "), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find(GetParam().message), std::string::npos) << e.Message();
  }
}

// Each case breaks one rule. Erasing entry 31 leaves 31 layers instead of 32, and writing "HUD" at
// 20 repeats the name already held by 9. Layer 5 is built in as "UI" and cannot be renamed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerTablesParse,
    ::testing::Values(
        BadTables{"NotAnObject", [](json& d) { d = json::array(); }, "must be an object"},
        BadTables{"UnknownKey", [](json& d) { d["tags"] = json::array(); }, "unknown key 'tags'"},
        BadTables{"ShortLayerList", [](json& d) { d["layers"].erase(31); }, "the 32 object"},
        BadTables{"LayerNotAName", [](json& d) { d["layers"][9] = 9; }, "layer 9 must be"},
        BadTables{"BuiltInRenamed", [](json& d) { d["layers"][5] = "Menus"; }, "layer 5 is"},
        BadTables{"LayerTwice", [](json& d) { d["layers"][20] = "HUD"; }, "'HUD' is listed twice"},
        BadTables{"NoSortingLayers", [](json& d) { d.erase("sortingLayers"); }, "sortingLayers"},
        BadTables{"SortingWithoutDefault",
                  [](json& d) {
                    // "Default" must be in the list; unknown sorting layers fall back to it, as a
                    // later test shows.
                    d["sortingLayers"] = {"Background", "UI"};
                  },
                  "\"Default\""},
        BadTables{"SortingTwice",
                  [](json& d) {
                    d["sortingLayers"] = {"Default", "UI", "UI"};
                  },
                  "'UI' is listed"},
        BadTables{"EmptySortingName",
                  [](json& d) {
                    d["sortingLayers"] = {"Default", ""};
                  },
                  "must be a name"},
        BadTables{"PairOfOne",
                  [](json& d) { d["ignoredCollisions2D"] = json::array({json::array({"Cargo"})}); },
                  "a pair"},
        BadTables{"PairNamesNoLayer",
                  [](json& d) {
                    // "Water" is layer 4, so only the second name of this pair is unknown.
                    d["ignoredCollisions2D"] = json::array({json::array({"Cargo", "Water2"})});
                  },
                  "the layer 'Water2', which is not in the table"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTablesTest, AResourcesRootBringsItsTables) {
  const std::filesystem::path root = TempFolder() / "Resources";
  // The tables have to be on disk first, because SetRoot is what reads and applies them; the test
  // never calls Apply itself.
  WriteTables(root, Document().dump());
  Resources::SetRoot(root);
  EXPECT_EQ(LayerMask::NameToLayer("Rails"), 14);
  EXPECT_EQ(SortingLayer::Layers().size(), 4u);
}

TEST_F(LayerTablesTest, ARootWithoutTablesOrWithBadOnesKeepsTheLayersAsTheyWere) {
  LayerTables::Parse(Document(), "Layers.json").Apply();
  // This folder has no tables, which is allowed: nothing is logged and the layers applied above
  // stay.
  Resources::SetRoot(TempFolder() / "Elsewhere");
  EXPECT_EQ(LayerMask::NameToLayer("HUD"), 9);
  EXPECT_EQ(CountLog("layer tables"), 0);

  const std::filesystem::path broken = TempFolder() / "Broken";
  // Cut off in the middle of the list, so it fails as JSON before any rule for layers is checked.
  // SetRoot logs the error and does not throw.
  WriteTables(broken, "{\"layers\": [");
  Resources::SetRoot(broken);
  EXPECT_EQ(CountLog("are not JSON", LogType::Error), 1);
  json renamed = Document();
  // Valid JSON this time, but layer 0 is built in, so Parse refuses it. This reaches the other
  // error message.
  renamed["layers"][0] = "Ground";
  const std::filesystem::path wrong = TempFolder() / "Wrong";
  WriteTables(wrong, renamed.dump());
  Resources::SetRoot(wrong);
  EXPECT_EQ(CountLog("The layer tables are malformed", LogType::Error), 1);
  // Three roots later the first tables still hold, so a refused document leaves nothing half
  // applied.
  EXPECT_EQ(LayerMask::NameToLayer("HUD"), 9);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 3);
}

TEST_F(LayerTablesTest, ADocumentNamingALayerInNoTableLoadsWithOneErrorAndItsObjectsOnDefault) {
  LayerTables::Parse(Document(), "Layers.json").Apply();
  // Names are matched by exact case: "HUD" is layer 9, while "Hud" is in no table. A layer may
  // also be given as a number, and 8 is accepted although the table does not name it.
  const char* document = R"({"name": "Root", "layer": "HUD", "children": [
      {"name": "A", "layer": "Hud"}, {"name": "B", "layer": "Hud"}, {"name": "C", "layer": 8}]})";
  Ref<GameObject> root = DocumentLoader::LoadTemplate(document, "Board.prefab.json", "Board");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Layer(), 9);
  EXPECT_EQ(root->Transform()->Find("A")->GameObject()->Layer(), 0);
  EXPECT_EQ(root->Transform()->Find("B")->GameObject()->Layer(), 0);
  EXPECT_EQ(root->Transform()->Find("C")->GameObject()->Layer(), 8);
  // A and B both ask for "Hud", yet the document logs a single error for that name.
  EXPECT_EQ(CountLog("Board.prefab.json", LogType::Error), 1);
  EXPECT_TRUE(ExpectLog("the layer 'Hud' is not in the project's layer table", LogType::Error));
}

TEST_F(LayerTablesTest, ASortingLayerInNoTableIsOneErrorPerNameAndDrawsOnDefault) {
  LayerTables::Parse(Document(), "Layers.json").Apply();
  Ref<SpriteRenderer> first = CreateWith<SpriteRenderer>("First");
  first->SetSortingLayerName("Front");
  Ref<SpriteRenderer> second = CreateObject("Second")->AddComponent<SpriteRenderer>();
  second->SetSortingLayerName("Front");
  // ID 0 belongs to "Default" and is not its position: in this table "Default" has the value 1 but
  // still the ID 0.
  EXPECT_EQ(first->SortingLayerID(), 0);
  EXPECT_EQ(SortingLayer::NameToID("Front"), 0);
  EXPECT_EQ(second->SortingLayerName(), "Default");
  // The name was asked for three times, by two renderers and by NameToID, and reported once.
  EXPECT_EQ(
      CountLog("The sorting layer 'Front' is not in the project's layer table", LogType::Error), 1);
  first->SetSortingLayerName("Objects");
  EXPECT_EQ(first->SortingLayerID(), SortingLayer::NameToID("Objects"));
  EXPECT_EQ(CountLog("sorting layer 'Objects'"), 0);
}

// ---- the shipped tables ----

struct NamedLayers {
  // Sets, so a name used in many documents is checked and reported once.
  std::set<std::string> objectLayers, sortingLayers;
};

bool IsSortingLayerField(std::string key) {
  // Lower-casing lets one test match any spelling of the key. The cast matters because
  // std::tolower is undefined for negative char values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The second key holds a sorting layer without saying so in its name, so it has to be matched
  // whole.
  return key.find("sortinglayer") != std::string::npos || key == "layernameondrag";
}

// Every layer name a document holds: an object's "layer", a sorting layer field of a component,
// an object layer field ("objectLayerOnDrag") and a layer mask given by names.
void Collect(const json& node, NamedLayers& named) {
  if (node.is_array()) {
    for (const json& item : node) Collect(item, named);
    return;
  }
  if (!node.is_object()) return;
  for (const auto& [key, value] : node.items()) {
    // A mask written as a number has no names to check, so only arrays of strings are read for
    // keys ending in "Mask". A "layer" given as a number is passed over as well.
    if (value.is_string() && (key == "layer" || key == "objectLayerOnDrag"))
      named.objectLayers.insert(value.get<std::string>());
    else if (value.is_string() && IsSortingLayerField(key))
      named.sortingLayers.insert(value.get<std::string>());
    else if (value.is_array() && key.ends_with("Mask"))
      for (const json& name : value)
        if (name.is_string()) named.objectLayers.insert(name.get<std::string>());
    // Done for every value, matched or not, so children and component fields at any depth are
    // reached.
    Collect(value, named);
  }
}

TEST(ShippedLayerTables, EveryLayerTheContentOrTheGamesNameIsInThem) {
  const std::filesystem::path content = FUNVALE_CONTENT_DIR;
  std::ifstream in(content / "Resources" / LayerTables::kDocumentPath);
  ASSERT_TRUE(in) << "the layer tables are missing";
  // A syntax error here throws and fails the test, unlike in the loop below, where such files are
  // skipped.
  const LayerTables tables = LayerTables::Parse(json::parse(in), "Layers.json");
  const std::set<std::string> objectLayers(tables.layers.begin(), tables.layers.end());
  const std::set<std::string> sortingLayers(tables.sortingLayers.begin(),
                                            tables.sortingLayers.end());

  NamedLayers named;
  int documents = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    // With exceptions turned off, text that is not JSON comes back as a discarded value instead of
    // ending the scan.
    const json document = json::parse(file, nullptr, false);
    if (document.is_discarded()) continue;
    Collect(document, named);
    ++documents;
  }
  // Guards against a hollow pass: if the folder were wrong or most files unreadable, few names
  // would be collected and the checks below would find nothing missing.
  EXPECT_GT(documents, 1000);
  // What the games ask for by name in their code.
  for (const char* name : {"HUD", "Drag", "UI", "Ground", "Background", "Characters", "Cargo",
                           "Rails", "TrashContainer", "SecondaryCameraObjects", "ClickableOnly"})
    named.objectLayers.insert(name);
  // Object layers and sorting layers are separate tables, so names such as "UI" and "Drag" stand
  // in both lists and are checked in each.
  for (const char* name :
       {"Default", "UI", "UI3", "Objects", "Background", "Ground", "Drag", "SafariDrag"})
    named.sortingLayers.insert(name);
  // EXPECT, not ASSERT, so a single run lists all the missing names.
  for (const std::string& name : named.objectLayers)
    EXPECT_TRUE(objectLayers.count(name)) << "object layer '" << name << "'";
  for (const std::string& name : named.sortingLayers)
    EXPECT_TRUE(sortingLayers.count(name)) << "sorting layer '" << name << "'";
}

}  // namespace
}  // namespace Platform::Testing
