// The bridge puzzle: the tile stream, right and wrong taps, completion, the help and the built
// bridge.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/numbers/unlock/NumbersBridgeUnlockInformer.h"
#include "games/numbers/unlock/NumbersElement.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/numbers/unlock/UnlockFixture.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

using Element = std::shared_ptr<NumbersElement>;

// Plays the bridge puzzle on a simulated clock: numbered tiles drift left past a row of slots, and
// a tap sends one to the slot that is next. The fixture fixes the random draws, so tile positions
// can be worked out from the time passed at 2 units a second. Taps go in through the tile's
// pointer component, and results come back through the tile list, the slot index and the two
// recorded events. Waits in a test add up, so changing one moves the expected positions after it.
struct TestBridge : NumbersBridgeUnlockInformer {
  void Wire(std::vector<Ref<Platform::GameObject>> slots, Ref<Platform::Camera> camera,
            std::int32_t id = 0) {
    _puzzleId = id;
    _correctSequence = {1, 2, 3};
    _randomSequence = {2, 3, 5, 7, 9};
    _elements = std::move(slots);
    _levelCamera = std::move(camera);
  }
};

// The bridge at x -6 with slots 1, 2, 3 at y -3 and tiles 2, 3, 5, 7, 9. The first tiles draw
// height -3 (so y -3 and the camera's depth), keep their order and come 4.8 apart: x -6, -1.2,
// 3.6, 8.4 and 13.2 (beyond the view's right edge at 8.89); later ones appear at x 13.2 every
// 4.8 units travelled (2.4 s).
class BridgeUnlockTest : public UnlockPuzzleTest {
 protected:
  void SetUp() override {
    UnlockPuzzleTest::SetUp();
    MakeBridge(0);
  }

  // Can run twice in one test: the new bridge takes over the member while the earlier one stays in
  // the scene, and both report into the same two lists.
  void MakeBridge(std::int32_t id) {
    Ref<Platform::GameObject> root = CreateObject("Bridge");
    root->Transform()->SetPosition({-6.0f, 0.0f, 0.0f});
    std::vector<Ref<Platform::GameObject>> slots;
    for (int i = 0; i < 3; ++i) {
      Ref<Platform::GameObject> slot = CreateObject("Slot" + std::to_string(i), root->Transform());
      slot->Transform()->SetPosition({-6.0f + 2.0f * static_cast<float>(i), -3.0f, 0.0f});
      slot->AddComponent<Platform::BoxCollider2D>();
      slot->AddComponent<Platform::SpriteRenderer>();
      slot->AddComponent<Lib::Util::SimpleDraggableBehaviour>();
      slots.push_back(slot);
    }
    bridge = root->AddComponent<TestBridge>();
    bridge->Wire(slots, camera, id);
    bridge->OnPuzzleCompleted().Subscribe(
        [this](INumbersCustomPuzzleInformer&, std::int32_t puzzle) {
          completed.push_back(puzzle);
        });
    bridge->OnPuzzleFailed().Subscribe(
        [this](INumbersCustomPuzzleInformer&, std::int32_t puzzle) { failed.push_back(puzzle); });
    // The values are used up in the order in which the puzzle draws them. A draw added, dropped or
    // moved there shifts the later ones and with them the heights and gaps these tests count on.
    Platform::Random::Script({-3.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f,
                              1.2f, -3.0f, 1.2f, -3.0f});
  }

  // Gives the first match in the stream, or null when there is none. Numbers repeat over time and
  // a laid tile leaves the list, so tests fetch a tile early and keep the pointer.
  Element TileOf(std::int32_t number) const {
    for (const Element& tile : bridge->Tiles())
      if (tile->Number() == number) return tile;
    return nullptr;
  }
  // Compares the tile itself and not its number, which tells two tiles with a 2 apart.
  bool Drifting(const Element& tile) const {
    return std::find(bridge->Tiles().begin(), bridge->Tiles().end(), tile) != bridge->Tiles().end();
  }
  // A tap as the tile's pointer component hands it on.
  void Tap(const Element& tile, int pointerId = 0) {
    // The click skips the hit test, so a disabled collider does not stop it. Tappable is therefore
    // checked on its own.
    Platform::PointerEventData data(events);
    data.SetPointerId(pointerId);
    tile->GameObject()->GetComponent<Lib::Util::SimpleDraggableBehaviour>()->OnPointerClick(data);
  }
  static bool Tappable(const Element& tile) {
    return tile->GameObject()->GetComponent<Platform::Collider2D>()->Enabled();
  }
  static std::string Layer(const Element& tile) {
    return tile->GameObject()->GetComponent<Platform::SpriteRenderer>()->SortingLayerName();
  }

  Ref<TestBridge> bridge;
  std::vector<std::int32_t> completed;
  std::vector<std::int32_t> failed;
};

TEST_F(BridgeUnlockTest, ShowLaysTheFirstSlotAndStartsTheStreamFromThePuzzle) {
  bridge->Show();
  // Slot 0 is laid by Show itself, so the next number wanted is the 2 at index 1.
  EXPECT_EQ(bridge->CurrentSlotIndex(), 1);
  EXPECT_TRUE(bridge->Slots()[0]->GameObject()->ActiveSelf());
  EXPECT_FALSE(bridge->Slots()[1]->GameObject()->ActiveSelf());
  ASSERT_EQ(bridge->Tiles().size(), 5u);
  const float xs[] = {-6.0f, -1.2f, 3.6f, 8.4f, 13.2f};
  for (std::size_t i = 0; i < 5; ++i) {
    const Element& tile = bridge->Tiles()[i];
    EXPECT_EQ(tile->Number(), (std::vector<std::int32_t>{2, 3, 5, 7, 9})[i]);
    EXPECT_NEAR(tile->Transform()->Position().x, xs[i], 1e-4f);
    EXPECT_EQ(tile->Transform()->Position().y, -3.0f);
    EXPECT_EQ(tile->Transform()->Position().z, -10.0f);
    EXPECT_EQ(tile->Transform()->Parent(), bridge->Transform());
    EXPECT_TRUE(Tappable(tile));
    EXPECT_EQ(Layer(tile), "Default");
  }
  EXPECT_EQ(Layer(bridge->Slots()[0]), "Ground");
  EXPECT_FALSE(Tappable(bridge->Slots()[0]));

  bridge->Show();  // once activated, nothing more
  EXPECT_EQ(bridge->Tiles().size(), 5u);
  // A new tile is due after 4.8 units, or 2.4 s. In the 0.05 s left over it drifts about 0.1,
  // which the tolerance of 0.15 below allows for.
  StepSeconds(2.45f);
  ASSERT_EQ(bridge->Tiles().size(), 6u);
  EXPECT_EQ(bridge->Tiles().back()->Number(), 2);
  EXPECT_NEAR(bridge->Tiles().back()->Transform()->Position().x, 13.2f, 0.15f);
}

TEST_F(BridgeUnlockTest, AWrongTileFliesToTheSlotAndBackIntoTheStreamAndCanBeTappedAgain) {
  bridge->Show();
  const Element three = TileOf(3);
  // The open slot wants a 2, so this 3 is wrong.
  Tap(three);
  EXPECT_EQ(three->IsDragging(), true);
  EXPECT_FALSE(Tappable(three));
  EXPECT_EQ(Layer(three), "UI");
  StepSeconds(0.62f);
  EXPECT_NEAR(three->Transform()->Position().x, -4.0f, 1.05f);  // at the slot, shaking
  StepSeconds(1.2f);
  EXPECT_EQ(three->IsDragging(), false);
  EXPECT_EQ(three->IsMoving(), true);
  EXPECT_TRUE(Drifting(three));
  EXPECT_TRUE(Tappable(three));
  EXPECT_EQ(Layer(three), "Default");
  // Back where it would have drifted to: 1.82 s at 2 units a second from x -1.2.
  EXPECT_NEAR(three->Transform()->Position().x, -1.2f - 2.0f * 1.82f, 0.1f);
  EXPECT_EQ(three->Transform()->Position().y, -3.0f);
  EXPECT_EQ(bridge->CurrentSlotIndex(), 1);
  StepSeconds(1.2f);
  EXPECT_EQ(failed, std::vector<std::int32_t>{0});

  Tap(three);
  // The second tap comes at 3.02 s, so this wait ends at 6.12 s with the tile near -1.2 - 12.24 =
  // -13.44. Tiles are dropped at -13.89, so a slightly longer wait would fail the Drifting check.
  StepSeconds(3.1f);
  EXPECT_EQ(failed, (std::vector<std::int32_t>{0, 0}));
  EXPECT_TRUE(Drifting(three));
  EXPECT_TRUE(completed.empty());
}

TEST_F(BridgeUnlockTest, RightTilesStayInTheirSlotsAndTheLastCompletesTheBridge) {
  bridge->Show();
  const Element two = TileOf(2);
  const Element nine = TileOf(9);
  Tap(two);
  // The index moves on at the tap, before the tile has arrived.
  EXPECT_EQ(bridge->CurrentSlotIndex(), 2);
  StepSeconds(0.7f);
  EXPECT_FALSE(Drifting(two));
  EXPECT_EQ(two->IsMoving(), false);
  // The laid tile also takes the slot's depth of 0 in place of the stream's -10.
  EXPECT_EQ(two->Transform()->Position(), Vector3(-4.0f, -3.0f, 0.0f));
  EXPECT_EQ(Layer(two), "Ground");
  EXPECT_FALSE(Tappable(two));

  const Element three = TileOf(3);
  Tap(three);
  EXPECT_EQ(bridge->CurrentSlotIndex(), 3);
  // Only what is beyond the view's right edge goes; the rest drifts on.
  EXPECT_FALSE(Drifting(nine));
  // After 0.7 s the tiles have moved 1.4 units: 9 is at 11.8, beyond the edge at 8.89, while 7 is
  // at 7.0 and 5 at 2.2.
  EXPECT_TRUE(Drifting(TileOf(5)));
  EXPECT_TRUE(Drifting(TileOf(7)));
  // The tile leaves the list during the tap, but its object is looked for only after a frame has
  // passed.
  Step();
  EXPECT_FALSE(nine->GameObject());

  Tap(TileOf(5));  // the bridge is built: taps are ignored
  EXPECT_EQ(TileOf(5)->IsDragging(), false);
  // Tiles 5 and 7 stay within range for the rest of the test, so a newly spawned tile would push
  // the count above this.
  const std::size_t left = bridge->Tiles().size();
  StepSeconds(2.8f);
  EXPECT_TRUE(completed.empty());
  // Completion comes about 3 s after the last right tap: not yet at 2.8 s, but by 3.1 s.
  StepSeconds(0.3f);
  EXPECT_EQ(completed, std::vector<std::int32_t>{0});
  EXPECT_EQ(three->Transform()->Position(), Vector3(-2.0f, -3.0f, 0.0f));
  EXPECT_LE(bridge->Tiles().size(), left);  // no new tiles
  EXPECT_TRUE(failed.empty());
}

TEST_F(BridgeUnlockTest, TheHelpMovesToTheNewestRightTileWhenItsTileDriftsOut) {
  RunNumbersState();
  Platform::LayerMask::SetLayerName(8, "Ground");
  bridge->Show();
  const Element first = TileOf(2);
  EXPECT_EQ(bridge->HelpTile(), first);
  StepSeconds(3.0f);  // a second 2 appeared at x 13.2 at 2.4 s
  // Nothing has been dropped by 3 s, so the sixth tile is still at index 5.
  const Element second = bridge->Tiles()[5];
  ASSERT_EQ(second->Number(), 2);
  // The first 2 is at x -12 by now, out of view on the left, but it keeps the help until it is
  // dropped.
  EXPECT_EQ(bridge->HelpTile(), first);
  StepSeconds(1.0f);  // the first 2 passed x -13.89
  EXPECT_FALSE(first->GameObject());
  EXPECT_EQ(bridge->HelpTile(), second);
  EXPECT_FALSE(bridge->Hand());

  // The hand comes 7 s after the tile came into view, and drifts with it.
  StepSeconds(7.4f);  // in view from 4.56 s
  EXPECT_FALSE(bridge->Hand());
  // Seven seconds from 4.56 s is 11.56 s. The wait before this one ends at 11.4 s and this one at
  // 12.0 s, with the tile at x -6 and still in view.
  StepSeconds(0.6f);
  ASSERT_TRUE(bridge->Hand());
  EXPECT_EQ(bridge->Hand()->Transform()->Parent(), second->Transform());
  EXPECT_NEAR(bridge->Hand()->Transform()->Position().x - second->Transform()->Position().x, 3.38f,
              1e-3f);
  EXPECT_EQ(bridge->Hand()->GetComponentInChildren<Platform::Renderer>()->SortingOrder(), 100);
  EXPECT_EQ(bridge->Hand()->Layer(), 8);

  Tap(second);  // a right tap takes the hand away
  Step();
  EXPECT_FALSE(bridge->Hand());
}

TEST_F(BridgeUnlockTest, HideBuildsTheBridgeAtOnceAndShowThenDoesNothing) {
  bridge->Hide();
  EXPECT_TRUE(bridge->Activated());
  EXPECT_EQ(bridge->CurrentSlotIndex(), 3);
  for (const Element& slot : bridge->Slots()) {
    EXPECT_EQ(Layer(slot), "Ground");
    EXPECT_TRUE(slot->GameObject()->ActiveSelf());  // visibility is left as it was
  }
  bridge->Show();
  // Longer than the 2.4 s between tiles, so a stream that had started would show here.
  StepSeconds(3.0f);
  EXPECT_TRUE(bridge->Tiles().empty());
}

TEST_F(BridgeUnlockTest, APuzzleIdOfMinusOneStartsByItself) {
  Step();
  EXPECT_FALSE(bridge->Activated());
  // The frame above left the bridge with id 0 inactive. This one differs in its id alone and must
  // start within one frame without Show.
  MakeBridge(-1);
  Step();
  EXPECT_TRUE(bridge->Activated());
  EXPECT_EQ(bridge->Tiles().size(), 5u);
  EXPECT_TRUE(ExpectLog("SpawnOnActivate [-1] False"));
}

TEST(NumbersElementCaption, EachDigitIsAnInlineSprite) {
  EXPECT_EQ(NumbersElement::GetCaption(7), "<sprite=7>");
  // Digits run from the highest to the lowest, and zero still gives one sprite rather than an
  // empty caption.
  EXPECT_EQ(NumbersElement::GetCaption(12), "<sprite=1><sprite=2>");
  EXPECT_EQ(NumbersElement::GetCaption(0), "<sprite=0>");
}

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
