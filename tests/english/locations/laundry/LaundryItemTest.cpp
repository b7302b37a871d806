// The pieces of clothing: dirt fading, the tap bounce, the drop rules of the basket and the drum,
// the glow hint, the show behaviour's hiding, the swirl and the clothespins.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "english/awards/UfoController.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/state/WordvaleGameState.h"
#include "tests/english/locations/laundry/LaundryFixture.h"

namespace Velmoor::App::Wordvale::Laundry::Testing {
namespace {

// Exercises one clothing piece at a time, with no stage or machine around it. A test calls Piece()
// for a new hierarchy and controller, usually gives the controller a behaviour, then drives it
// with direct drag calls or a press and steps time before reading transforms, colours and
// counters. Both members hold only the latest piece, so tests that loop over cases dispose the
// controller at the end of each round. TearDown then disposes the last one again, which means
// Dispose has to bear a repeated call.
class LaundryItemTest : public LaundryFixture {
 protected:
  // The tests rely on two fixed values here: the piece starts at (1, 2, 0), where a failed basket
  // drop must bring it back, and its base sorting order is 3.
  std::shared_ptr<LaundryItemController> Piece(int dirt = 2) {
    hierarchy = MakePiece("Shirt", dirt, {1, 2, 0});
    item = std::make_shared<LaundryItemController>(nullptr, hierarchy, 3, nullptr, nullptr);
    return item;
  }
  void TearDown() override {
    if (item) item->Dispose();
    item.reset();
    LaundryFixture::TearDown();
  }

  Ref<LaundryItemHierarchy> hierarchy;
  std::shared_ptr<LaundryItemController> item;
};

TEST_F(LaundryItemTest, CreationSortsAtBaseMinusHundredOnTheHudLayer) {
  Piece();
  // With base 3 the resting order is -97, while the drag order below is 803, so a dragged piece is
  // drawn 900 above a resting one.
  EXPECT_EQ(hierarchy->SortingGroup->SortingOrder(), 3 - 100);
  EXPECT_EQ(item->DragSortingOrder(), 803);
  EXPECT_EQ(hierarchy->RigidBody->GameObject()->Layer(),
            WordvaleGameState::MarketCollectItemsLayerIndex());
}

TEST_F(LaundryItemTest, CleaningFadesTheDirtAndOnlyOneSwitchesItOff) {
  struct Case {
    float value;
    float alpha;
    bool active;
  };
  // Expected alpha is 1 minus the cleaning value. The 0.999 case guards the boundary: its dirt is
  // almost invisible at 0.001, yet the object must stay active until the value is exactly 1.
  for (const Case c :
       {Case{0, 1, true}, Case{0.5f, 0.5f, true}, Case{0.999f, 0.001f, true}, Case{1, 0, false}}) {
    Piece();
    item->Clean(c.value);
    for (const auto& dirt : hierarchy->DirtSprites) {
      EXPECT_EQ(dirt->GameObject()->ActiveSelf(), c.active) << c.value;
      // Once the object is switched off its alpha no longer matters, so the colour is compared
      // only for active dirt.
      if (c.active) {
        EXPECT_NEAR(dirt->Color().a, c.alpha, 1e-6) << c.value;
      }
    }
    item->Dispose();
  }
}

TEST_F(LaundryItemTest, TheShowBehaviourHidesThePieceAndHoldsItsBody) {
  Piece();
  // Starting from a dynamic body shows that the behaviour itself makes it kinematic.
  hierarchy->RigidBody->SetBodyType(Platform::RigidbodyType2D::Dynamic);
  item->SetBehaviour(std::make_shared<LaundryItemShowBehaviour>());
  EXPECT_TRUE(hierarchy->RigidBody->IsKinematic());
  EXPECT_FLOAT_EQ(hierarchy->ItemSprite->Color().a, 0);
  for (const auto& dirt : hierarchy->DirtSprites) EXPECT_FLOAT_EQ(dirt->Color().a, 0);
}

TEST_F(LaundryItemTest, ATapBouncesSevenStepsAndASecondTapStartsFromTheRestingScale) {
  Piece();
  auto basket = std::make_shared<MoveToBasketLaundryItemBehaviour>(nullptr, nullptr);
  item->SetBehaviour(basket);
  int clicks = 0;
  auto clicked = basket->Clicked().Subscribe([&](LaundryItemController&) { ++clicks; });
  const auto root = hierarchy->Transform();
  Press(hierarchy->PointerEventProxy);
  EXPECT_EQ(clicks, 1);
  // The second step's peak: 1.5 × the resting scale at 0.32 s.
  StepSeconds(0.32f, 0.01f);
  EXPECT_NEAR(root->LocalScale().x, 1.5f, 0.05f);
  // This press lands mid-bounce, with the scale near 1.5. The scale must read 1 before any time
  // passes; a bounce that took the current scale as its base would grow with every quick tap.
  Press(hierarchy->PointerEventProxy);
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(root->LocalScale().x, 1);
  // The first step squeezes to 0.85 at 0.16 s. Seven steps at that pace take 1.12 s, so the
  // further second below, 1.16 s in total, runs past the end of the bounce.
  StepSeconds(0.16f, 0.01f);
  EXPECT_NEAR(root->LocalScale().x, 0.85f, 0.02f);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(root->LocalScale().x, 1);
  // A drag that ends is no tap.
  Press(hierarchy->PointerEventProxy, true);
  EXPECT_EQ(clicks, 2);
}

TEST_F(LaundryItemTest, TheBasketTakesOnlyTheAskedPieceAndAWrongOneIsAWrongTryAnywhere) {
  struct Case {
    bool inZone;
    bool allowed;
    bool added;
    bool wrong;
  };
  // Two independent rules meet here: a piece is added only if it is both allowed and in the zone,
  // and a try is wrong whenever the piece is not allowed, wherever it is dropped. The last case,
  // allowed but outside, therefore raises neither event.
  for (const Case c : {Case{true, true, true, false}, Case{true, false, false, true},
                       Case{false, false, false, true}, Case{false, true, false, false}}) {
    Piece();
    auto basket = std::make_shared<MoveToBasketLaundryItemBehaviour>(nullptr, nullptr);
    item->SetBehaviour(basket);
    basket->AllowDropInContainer = c.allowed;
    int added = 0, wrong = 0;
    auto a = basket->AddToContainer().Subscribe([&](LaundryItemController&) { ++added; });
    auto w = basket->WrongTry().Subscribe([&](LaundryItemController&) { ++wrong; });
    Platform::PointerEventData data({});
    basket->HandleBeginDrag(data);
    EXPECT_TRUE(hierarchy->RigidBody->IsKinematic());
    // Moving the piece away from its place gives the return something to undo; without this the
    // distance check below would pass even if nothing flew back.
    hierarchy->Transform()->SetPosition({5, 5, 0});
    basket->SetInZone(c.inZone);
    basket->HandleEndDrag(data);
    EXPECT_EQ(added, c.added ? 1 : 0) << c.inZone << c.allowed;
    EXPECT_EQ(wrong, c.wrong ? 1 : 0) << c.inZone << c.allowed;
    // Long enough for the flight back to end, so position and grabbing are read at rest.
    StepSeconds(0.6f);
    if (c.added) {
      EXPECT_FALSE(hierarchy->RigidBody->IsKinematic());
      EXPECT_EQ(hierarchy->SortingGroup->SortingOrder(), item->InContainerSortingOrder());
    } else {
      // Back where it hung, grabbable again.
      EXPECT_LT((hierarchy->Transform()->Position() - Platform::Vector3(1, 2, 0)).Magnitude(),
                1e-4);
      EXPECT_TRUE(hierarchy->PointerEventProxy->Enabled());
    }
    // The handlers refer to this round's counters, so they are ended before those go out of scope.
    a.Dispose();
    w.Dispose();
    item->Dispose();
  }
}

TEST_F(LaundryItemTest, TheDrumReturnsADropOutsideToWhereTheDragBeganAndDropsItThere) {
  Piece();
  auto wash = std::make_shared<WashLaundryItemBehaviour>(nullptr, nullptr);
  item->SetBehaviour(wash);
  std::vector<float> drags;
  int wrong = 0;
  // The second argument is the time since the drag began, in seconds: after the one-second step
  // below it must be close to 1.
  auto d = wash->ItemDrag().Subscribe([&](LaundryItemController&, float s) { drags.push_back(s); });
  auto w = wash->WrongTry().Subscribe([&](LaundryItemController&) { ++wrong; });
  Platform::PointerEventData data({});
  wash->HandleBeginDrag(data);
  StepSeconds(1);
  wash->HandleDrag(data);
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_NEAR(drags[0], 1, 0.05f);
  hierarchy->Transform()->SetPosition({4, 4, 0});
  wash->HandleEndDrag(data);
  EXPECT_EQ(wrong, 1);
  // The piece cannot be grabbed while it flies back; input returns only after the flight, checked
  // at 0.55 s.
  EXPECT_FALSE(hierarchy->PointerEventProxy->Enabled());
  StepSeconds(0.55f);
  EXPECT_TRUE(hierarchy->PointerEventProxy->Enabled());
  // The body is released after the return, so physics moves the piece again instead of it staying
  // pinned in the air.
  EXPECT_FALSE(hierarchy->RigidBody->IsKinematic());
}

TEST_F(LaundryItemTest, TheGlowComesOnceAndSwitchingOffANeverLitPieceDoesNothing) {
  Piece();
  auto basket = std::make_shared<MoveToBasketLaundryItemBehaviour>(nullptr, nullptr);
  item->SetBehaviour(basket);
  // Switching off before any Highlight must not create the glow as a side effect.
  basket->DisableHighlight();
  EXPECT_FALSE(basket->Glow());
  basket->Highlight();
  const auto glow = basket->Glow();
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->SortingOrder(), hierarchy->ItemSprite->SortingOrder() + 50);
  // A second call must keep the same glow object, not stack another on the piece.
  basket->Highlight();
  EXPECT_EQ(basket->Glow(), glow);
  EXPECT_TRUE(basket->IsHintPlayed());
  StepSeconds(0.4f);
  EXPECT_NEAR(glow->Color().a, 1, 0.05f);
  basket->DisableHighlight();
  EXPECT_FALSE(glow->GameObject()->ActiveSelf());
  // The played mark outlives the glow, so a piece that was hinted once still counts as hinted
  // after the light is off.
  EXPECT_TRUE(basket->IsHintPlayed());
}

TEST_F(LaundryItemTest, AfterTheCarryThePieceHangsWithOneClothespinPerOffset) {
  // The empty list checks that a piece without offsets gets no pin and is still hung in place.
  for (const std::vector<float>& pins : {std::vector<float>{-0.3f, 0.3f}, std::vector<float>{}}) {
    Piece();
    hierarchy->ClothesPinPositions = pins;
    const auto ufoObject = CreateObject("Ufo");
    auto ufo = std::make_shared<UfoController>(ufoObject->AddComponent<UfoHierarchy>());
    ufo->SetStartAndFinishPositions({25, 5, -9.5f}, {25, 5, -9.5f});
    item->ContinueMove(*ufo, {14, 2, 0}, nullptr);
    StepSeconds(3);
    int count = 0;
    for (const auto& child :
         item->ItemTransform()->GetComponentsInChildren<Platform::Transform>(true))
      if (child->GameObject()->Name() == "Clothespin") ++count;
    EXPECT_EQ(count, static_cast<int>(pins.size()));
    // The piece comes to rest half a unit below the requested point: a target y of 2 gives 1.5.
    EXPECT_LT((item->ItemTransform()->Position() - Platform::Vector3(14, 1.5f, 0)).Magnitude(),
              0.05f);
    ufo->Dispose();
    item->Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Laundry::Testing
