// The pot: the healthfulness scale, what each ingredient does, spoiling, readiness, cooking and
// the ingredient tip.

#include <gtest/gtest.h>

#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/cafe/play/CafePlayFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

using State = CookingMiniGameCafeInformer::CookingState;

// Plays the pot from the choice of a meal to the cooked plate and checks how each ingredient moves
// the healthfulness scale. Porridge() starts a game and chooses the meal, PutInPot adds
// ingredients, and SetHealthfulness sets a scale directly where a case needs an exact one. The
// scale starts at 5 and runs from 0 to 10; reaching 0 through an unhealthy ingredient spoils the
// dish, and the value at cooking decides the plate's quality. Tests that need several games take
// the old one down before starting the next.
class PotTest : public CafePlayTest {
 protected:
  // A turn at lunch with Porridge chosen (base Oats).
  Ref<CookingMiniGameCafeInformer> Porridge(const char* save = kDone) {
    StartGame(save);
    ChooseMeal("Porridge");
    return Cooking();
  }
  // Read from the animator, not from the view's value, and counted from the middle of the scale: a
  // healthfulness of 7 shows as 2.
  int Pointer() const { return Cooking()->_scaleAnimator->GetInteger("PointerPosition"); }
  int ClosedCells() const { return Cooking()->_scaleAnimator->GetInteger("ClosedCells"); }
  // The smiles in flight (the template stays switched off).
  int Smiles() const {
    int count = 0;
    // The argument false leaves out inactive objects, and with them the switched-off template.
    for (const auto& renderer :
         Cooking()->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
      // rfind at position 0 tests for a prefix, so numbered or suffixed copies count too. The
      // parent check keeps out smiles that sit deeper in the view.
      if (renderer->GameObject()->Name().rfind("Smile", 0) == 0 &&
          renderer->Transform()->Parent() == Cooking()->Transform())
        ++count;
    }
    return count;
  }
};

TEST_F(PotTest, TheScaleClampsUnderItsClosedCellsButThePointerLeans) {
  const auto view = Porridge();
  EXPECT_EQ(view->Healthfulness(), 5);
  EXPECT_EQ(view->HealthfulnessMaxShift(), 0);
  view->AddHealthfulness(2);
  EXPECT_EQ(view->Healthfulness(), 7);
  EXPECT_EQ(Pointer(), 2);
  // Three unhealthy ingredients close one cell.
  for (int i = 0; i < 3; ++i) PutInPot("Candy");
  EXPECT_EQ(view->BadIngredientCount(), 3);
  // One closed cell lowers the top of the scale from 10 to 9.
  EXPECT_EQ(view->HealthfulnessMaxShift(), 1);
  EXPECT_EQ(ClosedCells(), 1);
  // The candies have brought the scale down. It is set to 8 first so that the request for 10
  // starts below the limit: the value stops at 9 while the pointer still goes to 5, the place of
  // 10.
  view->SetHealthfulness(8);
  view->SetHealthfulness(10);
  EXPECT_EQ(view->Healthfulness(), 9);
  EXPECT_EQ(Pointer(), 5);
  view->SetHealthfulness(4);
  view->SetHealthfulness(9);
  // The pointer is moved by hand, so any write by the next call would show.
  view->_scaleAnimator->SetInteger("PointerPosition", 0);
  view->SetHealthfulness(10);
  // From 9 a request for more changes nothing at all.
  EXPECT_EQ(view->Healthfulness(), 9);
  EXPECT_EQ(Pointer(), 0);
}

TEST_F(PotTest, AnUnhealthyIngredientSpoilsOnlyAnAlmostEmptyScale) {
  struct Case {
    int scale;
    bool spoiled;
    int after;
  };
  // Candy takes 2 away: from 2 the scale reaches 0 and spoils, from 3 it stops at 1 and the choice
  // goes on.
  for (const Case c : {Case{2, true, 0}, Case{3, false, 1}}) {
    const auto view = Porridge();
    view->SetHealthfulness(c.scale);
    PutInPot("Candy");  // -2 in Porridge
    EXPECT_EQ(view->Healthfulness(), c.after) << c.scale;
    EXPECT_EQ(view->State() == State::Reseting, c.spoiled) << c.scale;
    if (c.spoiled) {
      EXPECT_TRUE(view->FoodItemsInPot().empty());
      EXPECT_EQ(MentorLine(), "Spoiled");
      // 3 s later the pot starts over.
      StepSeconds(3.1f);
      EXPECT_EQ(view->State(), State::IngredientChoice);
      EXPECT_EQ(view->Healthfulness(), 5);
      EXPECT_EQ(view->BadIngredientCount(), 0);
    }
    // The controller is reached through the game, so it is destroyed first. A step then passes
    // before the next case starts a new game.
    game->CafeController()->Destroy();
    game.reset();
    Step();
  }
}

TEST_F(PotTest, ATerribleIngredientSpoilsWhateverTheScaleShows) {
  const auto view = Porridge();
  // Flights of 100 s keep every smile in the air, so none has landed when they are counted.
  view->_smileFlightTime = {100.0f, 100.0f};
  view->SetHealthfulness(10);
  PutInPot("Cake");  // -1500
  EXPECT_EQ(view->Healthfulness(), 0);
  EXPECT_EQ(view->State(), State::Reseting);
  StepSeconds(2.0f);
  // Ten smiles, though the ingredient's value is -1500: the number shown does not follow the raw
  // value.
  EXPECT_EQ(Smiles(), 10);
}

TEST_F(PotTest, ThePotIsReadyWithThreeItemsAndAScaleAboveZero) {
  const auto view = Porridge();
  PutInPot("Oats");
  PutInPot("Milk");
  // The base is in and the scale is above zero, so only the third item is lacking.
  EXPECT_FALSE(view->IsPotButtonShown());
  PutInPot("Carrot");
  EXPECT_TRUE(view->IsPotButtonShown());
  EXPECT_TRUE(view->_potAnimator->GetBool("ButtonSwitch"));

  game->CafeController()->Destroy();
  game.reset();
  Step();
  const auto low = Porridge();
  PutInPot("Oats");
  PutInPot("Milk");
  // Set by hand before the third item, so this pot differs from the ready one in its scale and not
  // in its number of items.
  low->SetHealthfulness(0);
  PutInPot("Oats");  // the base again: 0, the scale stays at 0
  EXPECT_EQ(low->Healthfulness(), 0);
  EXPECT_FALSE(low->IsPotButtonShown());
}

TEST_F(PotTest, TheBaseGivesFiveSmilesAndAgreementWithoutARemark) {
  const auto view = Porridge();
  StepSeconds(4.5f);  // the meal's name is said
  ASSERT_EQ(MentorLine(), "");
  view->_smileFlightTime = {100.0f, 100.0f};
  PutInPot("Oats");
  EXPECT_TRUE(view->IsBaseIngredientAdded());
  EXPECT_EQ(view->Healthfulness(), 5);
  EXPECT_EQ(MentorLine(), "");
  StepSeconds(1.0f);
  // The base adds nothing to the scale, yet five smiles fly; their number is not the change in
  // healthfulness.
  EXPECT_EQ(Smiles(), 5);
  // A good ingredient (3) gets the remark.
  PutInPot("Apple");
  EXPECT_EQ(MentorLine(), "Good");
  // 5 + 3 = 8, which also shows that the base left the scale alone.
  EXPECT_EQ(view->Healthfulness(), 8);
}

TEST_F(PotTest, CookingWithoutTheBaseAsksForItAndPointsAtIt) {
  const auto view = Porridge();
  StepSeconds(4.5f);
  StepSeconds(2.0f);
  view->CommandCook();
  // Cooking is refused without the base, and the player stays in the choice of ingredients.
  EXPECT_EQ(view->State(), State::IngredientChoice);
  EXPECT_EQ(MentorLine(), "PorridgeRequire");
  ASSERT_TRUE(view->IngredientHand());
  // The hand hangs on the item itself, so it moves along with it on the conveyor.
  EXPECT_EQ(view->IngredientHand()->Transform()->Parent(), ItemOf("Oats")->Transform());
}

TEST_F(PotTest, TheScaleAtCookingGivesThePlatesQuality) {
  struct Case {
    int scale;
    MealQuality quality;
    bool effect;
  };
  // The cases sit on both sides of a limit: 3 and 4 are both bad, but only 3 shows the effect; 9
  // is already excellent, as 10 is.
  for (const Case c :
       {Case{3, MealQuality::Bad, true}, Case{4, MealQuality::Bad, false},
        Case{9, MealQuality::Excellent, false}, Case{10, MealQuality::Excellent, false}}) {
    const auto view = Porridge();
    // The base goes in first, or CommandCook would ask for it. One item is enough here, as the
    // three-item rule governs the button and not this call.
    PutInPot("Oats");
    view->SetHealthfulness(c.scale);
    view->CommandCook();
    EXPECT_EQ(view->State(), State::Cooking) << c.scale;
    EXPECT_EQ(view->_badFoodEffect->ActiveSelf(), c.effect) << c.scale;
    StepSeconds(1.1f);  // the state's CookingDuration
    EXPECT_EQ(view->State(), State::None);
    ASSERT_TRUE(view->CookedPlate()) << c.scale;
    EXPECT_EQ(view->CookedPlate()->Quality, c.quality) << c.scale;
    // 2 s later the plate goes to feeding and the meal is cooked once.
    StepSeconds(2.2f);
    EXPECT_TRUE(Feeding()) << c.scale;
    // The meal is recorded as "Oat porridge", not under the name used to choose it. Each case has
    // a fresh game, so the list holds one entry.
    EXPECT_EQ(Data()->CookedMeals, std::vector<std::string>{"Oat porridge"});
    game->CafeController()->Destroy();
    game.reset();
    Step();
  }
}

TEST_F(PotTest, AHealthyIngredientsThirdUseTipsOncePerVisit) {
  Porridge();
  StepSeconds(4.5f);
  PutInPot("Oats");
  PutInPot("Apple");
  PutInPot("Apple");
  EXPECT_EQ(Data()->UsedIngredients["Apple"], 2);
  // Waits out any earlier remark, so that the line heard next belongs to the third apple.
  StepSeconds(4.5f);
  PutInPot("Apple");
  EXPECT_EQ(MentorLine(), "AppleTip1");
  EXPECT_TRUE(game->IsIngredientTipSounded);
  StepSeconds(4.5f);
  // Counted no more, and no tip, for the rest of the visit.
  for (int i = 0; i < 3; ++i) PutInPot("Milk");
  // count() looks without adding; reading with [] would create an entry for Milk.
  EXPECT_EQ(Data()->UsedIngredients.count("Milk"), 0u);
  EXPECT_NE(MentorLine(), "MilkTip1");
  EXPECT_EQ(Data()->UsedIngredients["Apple"], 3);
}

TEST_F(PotTest, ATooShortTipListPlaysNoTip) {
  Ingredient("Apple")->TipSounds.resize(1);
  Porridge();
  StepSeconds(4.5f);
  for (int i = 0; i < 3; ++i) PutInPot("Apple");
  // With no tip to play the visit's one tip is not used up, though the third use is still counted.
  EXPECT_FALSE(game->IsIngredientTipSounded);
  EXPECT_EQ(Data()->UsedIngredients["Apple"], 3);
}

TEST_F(PotTest, TheTutorialsPotFillsUpAndWaitsForTheButton) {
  const auto view = Porridge("{}");
  PutInPot("Oats");
  PutInPot("Carrot");
  PutInPot("Apple");
  EXPECT_EQ(view->State(), State::IngredientChoice);
  // In the tutorial the fourth item fills the pot; after three the choice was still open.
  PutInPot("Milk");
  EXPECT_EQ(view->State(), State::Waiting);
  EXPECT_TRUE(view->IsPotButtonShown());
  EXPECT_TRUE(view->PotHand()->ActiveSelf());
  EXPECT_EQ(view->ConveyorSpeed(), view->_fastConveyorSpeed);
  view->CommandCook();
  EXPECT_EQ(view->State(), State::Cooking);
  EXPECT_FALSE(view->PotHand()->ActiveSelf());
}

TEST_F(PotTest, ASpiceWorksOverThePotAndGoesBackWithoutTouchingTheScale) {
  const auto view = Porridge();
  const auto oil = view->_liquidSpices.front();
  const auto center = oil->Transform()->Find("Center");
  // Brought in from below when choosing starts.
  StepSeconds(1.1f);
  EXPECT_NEAR(oil->Transform()->Position().y, 0.0f, 1e-3f);
  // Started before the spice is moved, so the place to return to is taken at rest and not over the
  // pot.
  view->OnSpiceDragStarted(center);
  EXPECT_TRUE(oil->GetBool("Drag"));
  oil->Transform()->SetPosition(view->_pot->Transform()->Position() -
                                Platform::Vector3(0.0f, 0.5f, 0.0f));
  // The position is set directly, so a few steps are needed for the overlap with the pot to be
  // noticed.
  Step(3);
  EXPECT_TRUE(oil->GetBool("Work_area"));
  oil->Transform()->SetPosition({-3.0f, 3.0f, 0.0f});
  Step(3);
  EXPECT_FALSE(oil->GetBool("Work_area"));
  view->OnSpiceDragEnded(center);
  StepSeconds(1.1f);
  // Back where the drag began.
  EXPECT_NEAR(oil->Transform()->Position().x, -3.0f, 1e-3f);
  EXPECT_NEAR(oil->Transform()->Position().y, 0.0f, 1e-3f);
  EXPECT_FALSE(oil->GetBool("Drag"));
  // Still the starting value: a spice is not an ingredient and leaves the scale alone.
  EXPECT_EQ(view->Healthfulness(), 5);
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
