// The flight's endless background column and the blinking sprites.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/reflection/Registry.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/rocket/lanes/GameObjectVerticalTileGenerator.h"
#include "games/rocket/lanes/SpriteRendererBlinkerComponent.h"
#include "platform/engine/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Ref;

// Sets a camera and an empty tile column side by side without joining them. A test first assigns
// Tiles and then calls Init with the camera, since the column needs both before it lays anything
// out.
class ScrollingBackgroundTest : public Platform::Testing::EngineTest {
 public:
  static void SetUpTestSuite() { RegisterZorbitGameTypes(Base::Reflection::Registry::Global()); }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sources = CreateObject("Sources");
    sources->SetActive(false);
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(12.5f);  // the view from y 0 to 25
    camera->Transform()->SetPosition({0.0f, 12.5f, -10.0f});
    generator = CreateWith<GameObjectVerticalTileGenerator>("Column");
    // Tiles are 10 high and tile i sits at y = 10 * i. The view from 0 to 25 rounds outwards to 0
    // and 3, and one extra tile at each end gives the indices -1 to 4.
    generator->TileSize = {20.0f, 10.0f};
    generator->ExtraTiles = 1;
  }

  Ref<Platform::GameObject> Source(const char* name) {
    return CreateObject(name, sources->Transform());
  }

  std::vector<int> Positions() const {
    std::vector<int> positions;
    for (const auto& tile : generator->CurrentTiles()) positions.push_back(tile.Position);
    // The list's order says nothing about height once tiles have been moved, so the indices are
    // sorted before they are compared.
    std::sort(positions.begin(), positions.end());
    return positions;
  }

  Ref<Platform::GameObject> sources;
  Ref<Platform::Camera> camera;
  Ref<GameObjectVerticalTileGenerator> generator;
};

TEST_F(ScrollingBackgroundTest, TheColumnCoversTheViewAndOneTileBeyondEachEdge) {
  generator->Tiles = {Source("A")};
  generator->Init(camera);
  EXPECT_EQ(Positions(), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
  const auto* tile = generator->TileAt(2);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Content->Name(), "->2");
  EXPECT_FLOAT_EQ(tile->Content->Transform()->LocalPosition().y, 20.0f);
  EXPECT_EQ(tile->Content->Transform()->Parent(), generator->Transform());
  // Compares the source object itself, not the tile's content, which carries a name made from its
  // index.
  EXPECT_EQ(generator->SourceAt(4), generator->Tiles[0]);  // one source: every tile uses it
  EXPECT_EQ(generator->TileAt(5), nullptr);
}

TEST_F(ScrollingBackgroundTest, NeighboursDifferWhereTheChoiceAllows) {
  generator->Tiles = {Source("A"), Source("B")};
  generator->Init(camera);
  // Six tiles make five neighbouring pairs. With two sources the column has to alternate strictly,
  // whatever the random draws are.
  for (int i = -1; i < 4; ++i) EXPECT_NE(generator->SourceAt(i), generator->SourceAt(i + 1)) << i;
}

TEST_F(ScrollingBackgroundTest, TilesLeftBelowAreMovedUpWhenTheirSourceIsDrawn) {
  generator->Tiles = {Source("A"), Source("B"), Source("C")};
  generator->Init(camera);
  const std::size_t made = generator->CurrentTiles().size();
  // The camera jumps far enough to leave tiles -1 to 2 below the window in a single frame, instead
  // of one at a time.
  camera->Transform()->SetPosition({0.0f, 52.5f, -10.0f});  // the view from 40 to 65
  Step();
  // Window 3 … 8: indices 3 and 4 stay, 5 … 8 come from the tiles below or are made anew.
  for (int i = 3; i <= 8; ++i) EXPECT_NE(generator->TileAt(i), nullptr) << i;
  // Four new indices would bring the column to made + 4 = 10 tiles if nothing were reused, so each
  // tile short of that is one that was moved up. With 8 tiles left, for example, 2 were reused.
  // The number depends on the sources drawn, so only a value above zero is asked for.
  const std::size_t reused = made + 4 - generator->CurrentTiles().size();
  EXPECT_GT(reused, 0u);
  // This includes tiles still waiting below the window: index and height must change together, or
  // a moved tile would be drawn in the wrong place.
  for (const auto& tile : generator->CurrentTiles())
    EXPECT_FLOAT_EQ(tile.Content->Transform()->LocalPosition().y,
                    10.0f * static_cast<float>(tile.Position));
}

TEST_F(ScrollingBackgroundTest, AColumnWithoutSourcesOrCameraLaysOutNothing) {
  // Init without sources still keeps the camera, which is why the later step can lay out the
  // column without a second Init.
  generator->Init(camera);
  EXPECT_TRUE(generator->CurrentTiles().empty());
  generator->Tiles = {Source("A")};
  Step();
  EXPECT_EQ(Positions().size(), 6u);  // laid out on the frame the sources arrived
  // The opposite case: this column has a source but never receives a camera, so the frame must
  // pass without a tile.
  auto idle = CreateWith<GameObjectVerticalTileGenerator>("Idle");
  idle->Tiles = {Source("A")};
  Step();
  EXPECT_TRUE(idle->CurrentTiles().empty());
}

TEST_F(ScrollingBackgroundTest, ABlinkWaveFadesAShareOfTheSpritesOutAndBack) {
  Ref<SpriteRendererBlinkerComponent> blinker = CreateWith<SpriteRendererBlinkerComponent>("Stars");
  // The delays are set before the first step, because that is when Start runs.
  blinker->DelayMin = blinker->DelayMax = 100.0f;  // no wave of its own during the test
  for (int i = 0; i < 25; ++i) CreateWith<Platform::SpriteRenderer>("Star", blinker->Transform());
  Step();  // Start
  // Start collects the sprites below the blinker in the order they were created, so a scripted
  // draw of 3 means the fourth star.
  ASSERT_EQ(blinker->Objects().size(), 25u);
  Platform::Random::Script({3, 7});
  blinker->Blink();  // 25 × 0.1 → 2 draws
  // Half a second is the low point of the fade; by 1.05 seconds the sprite is fully opaque again.
  StepSeconds(0.5f);
  std::vector<std::size_t> faded;
  for (std::size_t i = 0; i < 25; ++i)
    if (blinker->Objects()[i]->Color().a < 0.1f) faded.push_back(i);
  // The whole list is compared, so a third faded sprite would fail the test just like a missing
  // one.
  EXPECT_EQ(faded, (std::vector<std::size_t>{3, 7}));
  StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(blinker->Objects()[3]->Color().a, 1.0f);

  Platform::Random::Script({5, 5});  // drawn twice in one wave: one blink
  blinker->Blink();
  StepSeconds(0.5f);
  EXPECT_LT(blinker->Objects()[5]->Color().a, 0.1f);

  auto empty = CreateWith<SpriteRendererBlinkerComponent>("Empty");
  Step();
  // With no sprites below it the blinker switches itself off on its first frame.
  EXPECT_FALSE(empty->Enabled());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
