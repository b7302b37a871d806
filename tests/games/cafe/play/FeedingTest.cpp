// The feeding mini-game: the cutlery choice, scooping and bites, the bubble, the reactions, the
// napkin and the guest's leaving.

#include <gtest/gtest.h>

#include <set>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeCutleryItem.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "tests/games/cafe/play/CafePlayFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

using Platform::Vector3;

class FeedingTest : public CafePlayTest {
 protected:
  // A meal cooked at that scale and handed to feeding; the buttons are shown.
  Ref<FeedingMiniGameCafeInformer> Serve(const std::string& meal, const std::string& base,
                                         int scale, const char* save = kDone) {
    StartGame(save);
    ChooseMeal(meal);
    PutInPot(base);
    PutInPot("Apple");
    PutInPot("Carrot" == base ? "Oats" : "Carrot");
    Cooking()->SetHealthfulness(scale);
    Cooking()->CommandCook();
    StepSeconds(1.1f + 2.1f);
    const auto view = Feeding();
    if (view) StepSeconds(2.1f);
    return view;
  }
  Ref<Platform::Animator> Guest() const {
    return Feeding()->Guest()->GetComponent<Platform::Animator>();
  }
  Vector3 Mouth() const { return Feeding()->MouthCollider()->Transform()->Position(); }
  // Where the cutlery goes, one physics step for the colliders to see it, then a drag step.
  void DragTo(const Ref<CafeCutleryItem>& cutlery, const Vector3& at) {
    cutlery->Transform()->SetPosition(at);
    Step(2);
    Feeding()->DragCutlery(cutlery);
  }
  // From the plate into the mouth and away: one bite.
  void Spoonful(const Ref<CafeCutleryItem>& cutlery) {
    DragTo(cutlery, Feeding()->_mealPosition->Position());
    DragTo(cutlery, Mouth());
    Feeding()->DragCutlery(cutlery);
    DragTo(cutlery, {-6.0f, 3.0f, 0.0f});
    // The reaction comes 0.7 s later and blocks bites for 1.5 s.
    StepSeconds(2.4f);
  }
};

TEST_F(FeedingTest, AWrongCutleryGetsTheMealsSpeechThenTheHandTheRightOneCancelsBoth) {
  const auto view = Serve("Porridge", "Oats", 7);  // the spoon only
  ASSERT_TRUE(view);
  StepSeconds(4.0f);
  view->OnForkClicked();
  StepSeconds(2.9f);
  EXPECT_EQ(MentorLine(), "");
  StepSeconds(0.2f);
  EXPECT_EQ(MentorLine(), "PorridgeForkWrong");
  StepSeconds(11.5f);
  EXPECT_FALSE(view->CutleryHand());
  StepSeconds(0.5f);
  ASSERT_TRUE(view->CutleryHand());
  EXPECT_EQ(view->CutleryHand()->Transform()->Parent(), view->_spoonButton->Transform());
  view->OnSpoonClicked();
  Step();
  EXPECT_FALSE(view->CutleryHand());
}

TEST_F(FeedingTest, TheTutorialPointsAtARightButtonAfterSevenSeconds) {
  // Served some 2.3 s after the feeding began.
  const auto view = Serve("Porridge", "Oats", 9, R"({"TimeOfDay": "Lunch"})");
  ASSERT_TRUE(view);
  StepSeconds(3.9f);
  EXPECT_FALSE(view->CutleryHand());
  StepSeconds(1.2f);
  ASSERT_TRUE(view->CutleryHand());
  EXPECT_EQ(view->CutleryHand()->Transform()->Parent(), view->_spoonButton->Transform());
  view->OnSpoonClicked();
  Step();
  EXPECT_FALSE(view->CutleryHand());
}

TEST_F(FeedingTest, EitherOfTwoAllowedCutleriesIsRight) {
  const auto view = Serve("Salad", "Carrot", 7);  // fork or paw
  ASSERT_TRUE(view);
  StepSeconds(4.0f);
  view->OnForkClicked();
  StepSeconds(3.5f);
  EXPECT_EQ(MentorLine(), "");
  view->OnPawClicked();
  StepSeconds(3.5f);
  EXPECT_EQ(MentorLine(), "");
  view->OnSpoonClicked();
  StepSeconds(3.5f);
  EXPECT_EQ(MentorLine(), "SaladSpoonWrong");
  std::set<std::string> buttons;
  for (int i = 0; i < 40; ++i)
    buttons.insert(view->GetCutleryButton(view->AllowedCutlery())->Name());
  EXPECT_EQ(buttons, (std::set<std::string>{"ForkButton", "PawButton"}));
}

TEST_F(FeedingTest, FiveBitesThenTheNapkinThenTheGuestLeavesAndTheDayGoesOn) {
  // A tutorial turn at lunch.
  const auto view = Serve("Porridge", "Oats", 9, R"({"TimeOfDay": "Lunch"})");
  ASSERT_TRUE(view);
  view->OnSpoonClicked();
  for (int bite = 1; bite <= 5; ++bite) {
    Spoonful(view->_spoon);
    ASSERT_EQ(view->EatStep(), bite);
    EXPECT_FLOAT_EQ(Guest()->GetFloat("dirty"), 0.2f * static_cast<float>(bite)) << bite;
    // The bubble comes with the third bite, showing the main ingredient.
    EXPECT_EQ(view->_bubbleLeftContainer->ChildCount(), bite >= 3 ? 1 : 0) << bite;
  }
  EXPECT_TRUE(view->IsFeedingCompleted());
  EXPECT_FALSE(view->LastReaction().empty());
  EXPECT_TRUE(view->LastReaction() == "Yummy" || view->LastReaction() == "Happy");
  // The napkin after 4 s; three wipes on the first napkin, two on the second.
  StepSeconds(2.0f);
  EXPECT_TRUE(view->_napkinAnimator->GetBool("Show"));
  auto wipe = [&](int entries) {
    const auto napkin = view->_napkin;
    const auto draggable = napkin->GetComponent<Lib::Util::BaseDraggableObject>();
    ASSERT_TRUE(draggable->Enabled());
    draggable->SendBeginDrag();
    for (int i = 0; i < entries; ++i) {
      napkin->Transform()->SetPosition(Mouth());
      draggable->SendDrag();
      napkin->Transform()->SetPosition({-7.0f, 3.0f, 0.0f});
      draggable->SendDrag();
    }
    draggable->SendEndDrag();
  };
  wipe(3);
  EXPECT_FLOAT_EQ(Guest()->GetFloat("dirty"), 0.4f);
  EXPECT_FALSE(Data()->IsTutorialCompleted);
  StepSeconds(4.5f);
  wipe(2);
  EXPECT_FLOAT_EQ(Guest()->GetFloat("dirty"), 0.0f);
  // Thanks, leaving, and the next turn at the next time of day.
  StepSeconds(5.5f);
  EXPECT_TRUE(Data()->IsTutorialCompleted);
  EXPECT_EQ(Data()->TimeOfDay, std::optional<std::string>("Dinner"));
  EXPECT_TRUE(Cooking());
}

TEST_F(FeedingTest, ADroppedPortionGoesBackToThePlate) {
  const auto view = Serve("Porridge", "Oats", 9);
  ASSERT_TRUE(view);
  view->OnSpoonClicked();
  DragTo(view->_spoon, view->_mealPosition->Position());
  EXPECT_EQ(view->EatStep(), 1);
  EXPECT_TRUE(view->_spoon->IsFilled());
  view->CutleryEndDrag(nullptr);
  EXPECT_EQ(view->EatStep(), 0);
  EXPECT_FALSE(view->_spoon->IsFilled());
}

TEST_F(FeedingTest, ABadPlateGetsNegativeReactions) {
  const auto view = Serve("Porridge", "Oats", 3);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Plate()->Quality, MealQuality::Bad);
  view->OnSpoonClicked();
  std::set<std::string> reactions;
  for (int bite = 0; bite < 4; ++bite) {
    Spoonful(view->_spoon);
    reactions.insert(view->LastReaction());
  }
  EXPECT_EQ(reactions, (std::set<std::string>{"Yuck", "Sad"}));
}

TEST_F(FeedingTest, AOneEntryReactionListPlaysItAgain) {
  config->CharacterDescriptors.clear();
  const auto guest = AddGuest("Solo");
  guest->PositiveFeedReactions.resize(1);
  const auto view = Serve("Porridge", "Oats", 9);
  ASSERT_TRUE(view);
  view->OnSpoonClicked();
  for (int bite = 0; bite < 2; ++bite) {
    Spoonful(view->_spoon);
    EXPECT_EQ(view->LastReaction(), "Yummy") << bite;
  }
}

TEST_F(FeedingTest, NoQualifyingIngredientShowsNoBubble) {
  // A bad plate of healthy ingredients only: nothing bad to show.
  const auto view = Serve("Porridge", "Oats", 3);
  ASSERT_TRUE(view);
  view->OnSpoonClicked();
  for (int bite = 0; bite < 3; ++bite) Spoonful(view->_spoon);
  EXPECT_EQ(view->_bubbleLeftContainer->ChildCount(), 0);
  EXPECT_EQ(CountLog("All ingredients are bad! Not showing bubble!"), 1);
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
