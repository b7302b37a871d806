// Spawning into layouts and the horizontal tile generators.
#include "framework/engine/scene/SpawnSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Type.h"
#include "framework/engine/SceneLoader.h"
#include "framework/engine/scene/HorizontalTileGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/SetField.h"
#include "tests/framework/engine/scene/SceneKitFixture.h"

namespace Velmoor::Lib {
namespace {

using Platform::Ref;
using Platform::Vector3;
using GameObjectRef = Ref<Platform::GameObject>;

using Platform::Testing::SetField;

// Base for the spawning and tile tests. The scene-loading callbacks and the loaded tiles are
// reached through static calls, so what one test leaves there would be seen by the next; both are
// cleared before and after each test.
class SpawningTest : public Quarn::SceneKitTests::SceneKitTest {
 protected:
  void SetUp() override {
    SceneKitTest::SetUp();
    Quarn::Engine::SceneLoader::CallbacksLoadingScenes().clear();
    TileGenerator::SceneHorizontalTileGenerator::LoadedTiles().clear();
    // The templates are inactive, so they do not act in the scene themselves. Their order matters:
    // tests take templates[0] or the first few by index.
    for (const char* name : {"A", "B", "C"}) {
      GameObjectRef t = CreateObject(std::string("Template") + name);
      t->SetActive(false);
      templates.push_back(t);
    }
  }
  void TearDown() override {
    Quarn::Engine::SceneLoader::CallbacksLoadingScenes().clear();
    TileGenerator::SceneHorizontalTileGenerator::LoadedTiles().clear();
    SceneKitTest::TearDown();
  }
  // Builds a layout asset and fills its point list by field name, so the string has to match the
  // field as the type was registered.
  Ref<Spawning::SpawnLayout> Layout(std::vector<Vector3> points) {
    Ref<Spawning::SpawnLayout> layout = Platform::Object::CreateAsset<Spawning::SpawnLayout>();
    SetField(layout.Get(), "_points", points);
    return layout;
  }
  std::vector<GameObjectRef> templates;
};

TEST_F(SpawningTest, TemplatesGoToTheLayoutsPointsUnderTheContainer) {
  Ref<Spawning::SpawnSystem> spawner = CreateWith<Spawning::SpawnSystem>("River");
  ASSERT_TRUE(spawner->Container());
  EXPECT_EQ(spawner->Container()->Name(), "RiverContainer");
  Spawning::SpawnInfo info{Layout({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}),
                           templates};
  // The shorter of the two lists sets the count: three templates on five points place 3 objects,
  // and further down three templates on two points place 2.
  const auto placed = spawner->Load(&info, false);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[2]->Transform()->LocalPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(placed[2]->Transform()->Parent(), spawner->Container());
  info.Layout = Layout({{0, 0, 0}, {5, 0, 0}});
  EXPECT_EQ(spawner->Load(&info, true).size(), 2u);
  // The count is read one frame after the clearing load. Three old objects and two new ones would
  // make 5 children; 2 remain once the old ones have gone.
  Step();
  EXPECT_EQ(spawner->Container()->ChildCount(), 2);  // the first three were cleared

  // Shuffled points keep template i on the i-th point of the shuffled order.
  info.Layout = Layout({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // With as many points as templates, each point is used whatever the shuffle gives. The x values
  // are sorted before the comparison, so the check holds for any order.
  const auto shuffled = spawner->Load(&info, true, true);
  std::vector<float> xs;
  for (const auto& o : shuffled) xs.push_back(o->Transform()->LocalPosition().x);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{0, 1, 2}));

  // A missing info and an info without a layout fail with different exception types, so a caller
  // can tell a bad argument from an asset that is not set up.
  EXPECT_THROW(spawner->Load(nullptr, false), Base::ArgumentNullException);
  Spawning::SpawnInfo noLayout{nullptr, templates};
  EXPECT_THROW(spawner->Load(&noLayout, false), Base::InvalidOperationException);
  EXPECT_FALSE(noLayout.ContainsNullPrefabs());
  noLayout.Prefabs.push_back(nullptr);
  EXPECT_TRUE(noLayout.ContainsNullPrefabs());
}

// The spawned object becomes a child of the helper and stands at its position. The step of 0.6 s
// goes past the life time of 0.5 s, after which the reference to the destroyed object tests false.
TEST_F(SpawningTest, SpawnedHelpersGoAwayAfterTheirLifeTime) {
  Ref<Util::SpawnHelper> helper = CreateWith<Util::SpawnHelper>("Sparkles");
  helper->Transform()->SetPosition({3, 4, 0});
  SetField(helper.Get(), "_prefab", templates[0]);
  SetField(helper.Get(), "_spawnObjectLifeTime", 0.5f);
  helper->Spawn();
  ASSERT_EQ(helper->Transform()->ChildCount(), 1);
  GameObjectRef spark = helper->Transform()->GetChild(0)->GameObject();
  EXPECT_EQ(spark->Transform()->Position(), Vector3(3, 4, 0));
  StepSeconds(0.6f);
  EXPECT_FALSE(spark);
}

// Tiles 2 units wide under a camera showing x -8.9 … 8.9: cells -5 … 5.
class TilesTest : public SpawningTest {
 protected:
  // Makes a strip that picks from the first `sources` templates. The component is added while its
  // object is inactive, so that Tiles and TileSize are in place when activation starts it; set
  // later, they would miss the first fill.
  Ref<TileGenerator::GameObjectHorizontalTileGenerator> Generator(int sources) {
    GameObjectRef object = CreateObject("Strip");
    object->SetActive(false);
    auto generator = object->AddComponent<TileGenerator::GameObjectHorizontalTileGenerator>();
    generator->Tiles.assign(templates.begin(), templates.begin() + sources);
    generator->TileSize = {2, 1};
    object->SetActive(true);
    return generator;
  }
};

TEST_F(TilesTest, CellsOfTheViewGetTilesUnlikeTheirNeighbours) {
  auto generator = Generator(2);
  for (int cell = -5; cell <= 5; ++cell) {
    const auto* tile = generator->TileAt(cell);
    ASSERT_NE(tile, nullptr) << cell;
    EXPECT_EQ(tile->Content->Name(), "->" + std::to_string(cell));
    EXPECT_FLOAT_EQ(tile->Content->Transform()->LocalPosition().x, 2.0f * static_cast<float>(cell));
    // With two sources this forces a strict alternation along the strip. Cell 5 has no right
    // neighbour, so its lookup of cell 6 gives null and the comparison is skipped.
    if (const auto* next = generator->TileAt(cell + 1)) {
      EXPECT_NE(next->Source, tile->Source);
    }
  }
  EXPECT_EQ(generator->TileAt(6), nullptr);
}

// With the strip at x = -6 the view runs from -2.9 to 14.9 in its own space, or -1.45 to 7.45 tile
// widths, which rounded outwards gives cells -2 to 8.
TEST_F(TilesTest, MovingTheGeneratorReusesTilesLowestPositionFirst) {
  auto generator = Generator(2);
  const std::size_t made = generator->CurrentTiles().size();
  // Three tile widths to the left: the covered cells shift by +3.
  generator->Transform()->SetPosition({-6, 0, 0});
  Step();
  for (int cell = -2; cell <= 8; ++cell) EXPECT_NE(generator->TileAt(cell), nullptr) << cell;
  // The tiles that left came back for the new cells whose source they have; a third new cell
  // may need a source none of them has.
  EXPECT_EQ(generator->TileAt(-5), nullptr);
  // Say the odd cells hold X and the even ones Y. Cells -5, -4 and -3 free X, Y and X, but cells
  // 6, 7 and 8 need Y, X and Y to differ from their neighbours, so one more Y has to be made.
  EXPECT_LE(generator->CurrentTiles().size(), made + 1);
}

TEST_F(TilesTest, ASingleSourceFillsEveryCellAndTheLowestTileGoesFirst) {
  // Neighbours of the same source cannot be avoided: the pick is among all sources.
  auto generator = Generator(1);
  // The contents are noted before the move, lowest cell first, so index i can be compared with
  // cell 6 + i: what stood at -5 must now stand at 6, -4 at 7 and -3 at 8.
  std::vector<GameObjectRef> left;
  for (const int cell : {-5, -4, -3}) left.push_back(generator->TileAt(cell)->Content);
  generator->Transform()->SetPosition({-6, 0, 0});
  Step();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(generator->TileAt(6 + i)->Content, left[static_cast<std::size_t>(i)]);
  // Cells -5 to 5 needed 11 tiles, and the moved strip still has 11: with one source each freed
  // tile fits each new cell.
  EXPECT_EQ(generator->CurrentTiles().size(), 11u);
}

// The registered scene has two root objects, so a filled tile has two children. Two cells wait for
// the same scene, and one load has to serve both.
TEST_F(TilesTest, OneSceneLoadFillsEveryCellWaitingForIt) {
  Platform::SceneManager::RegisterScene("Assets/Scenes/Tiles/Hill.unity", [](Platform::Scene) {
    Platform::GameObject::Create("Grass");
    Platform::GameObject::Create("Tree");
  });
  GameObjectRef object = CreateObject("Scenery");
  object->SetActive(false);
  auto generator = object->AddComponent<TileGenerator::SceneHorizontalTileGenerator>();
  generator->Tiles = {Quarn::Engine::SceneReference("Assets/Scenes/Tiles/Hill.unity")};
  generator->TileSize = {20, 1};
  camera->Transform()->SetPosition({10, 0, -10});  // the view spans x 1.1 … 18.9: cells 0 and 1
  std::vector<int> pending;
  // Subscribed before activation, because activation starts the loading and an earlier report
  // would be missed.
  generator->OnSceneLoaded().Subscribe([&](int count) { pending.push_back(count); });
  object->SetActive(true);
  // The tiles exist as soon as the object is active but stay empty until the load ends, some
  // frames later.
  ASSERT_EQ(object->Transform()->ChildCount(), 2);
  EXPECT_EQ(object->Transform()->GetChild(0)->Name(), "->0");
  EXPECT_EQ(object->Transform()->GetChild(0)->ChildCount(), 0);
  StepSeconds(0.2f);
  // The event carries the number of cells still waiting: 1 after the first is filled, 0 after the
  // second.
  EXPECT_EQ(pending, (std::vector<int>{1, 0}));
  for (int i = 0; i < 2; ++i) {
    const auto tile = object->Transform()->GetChild(i);
    ASSERT_EQ(tile->ChildCount(), 2);
    EXPECT_TRUE(tile->GetChild(0)->GameObject()->ActiveSelf());
  }
  // The loaded scene's own root is inactive while the tiles' children are active, so the tiles
  // hold other objects than the scene's roots.
  EXPECT_FALSE(
      Platform::SceneManager::GetSceneByName("Hill").GetRootGameObjects()[0]->ActiveSelf());
  // Destroying the generator has to release its scene too; the steps after it give the unload time
  // to finish.
  Platform::Object::Destroy(object);
  StepSeconds(0.2f);
  EXPECT_FALSE(Platform::SceneManager::GetSceneByName("Hill").IsLoaded());
}

}  // namespace
}  // namespace Velmoor::Lib
