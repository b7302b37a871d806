// The manipulative lessons' shipped content: each lesson's bundle, its descriptor with debug
// levels and its view, whose root is the lesson with the fields it cannot run without.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarPutWhiteRodsActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeAnimalActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeTrainActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsWall.h"
#include "classroom/activities/manipulatives/MathHideAndSickMathrack5Activity.h"
#include "classroom/activities/manipulatives/MathMakeTraysOneMoreOneLess.h"
#include "classroom/activities/manipulatives/MathMoveApplesByBubbleMathrackActivity.h"
#include "classroom/activities/manipulatives/MathMoveApplesTwoRopes.h"
#include "classroom/activities/manipulatives/Stick.h"
#include "classroom/activities/manipulatives/Wagon.h"
#include "classroom/activities/numbers/Card.h"
#include "classroom/activities/numbers/MathChooseCardsByNumberActivity.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/Hands.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
namespace {
// Apart from the other content tests' helpers, which share a unity file with these.
namespace manipulative_content {

using Platform::Ref;
using Testing::ClassroomContentTest;
using Testing::ExpectActivityBase;
using Testing::ExpectParameters;
using Testing::ShippedLesson;

// Every checker for a lesson has this shape: take the lesson component from the view's root, test
// its fields, and return the phrase names it uses. The list starts with what ExpectActivityBase
// gives back and grows with the lesson's own names, so a phrase field added to a lesson must be
// added to its checker as well.
std::vector<std::string> ExpectTrays(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathMakeTraysOneMoreOneLess>();
  EXPECT_TRUE(lesson);
  // EXPECT_TRUE records the failure and carries on, so this return is what keeps the lines below
  // from reading through a null lesson. The empty list means that no phrase names are reported for
  // it.
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_EQ(lesson->_trays.size(), 3u) << "left, centre and right";
  for (const auto& tray : lesson->_trays) {
    if (!tray) {
      ADD_FAILURE() << "a missing tray";
      // A missing entry is reported and skipped, not fatal, so the remaining trays are still
      // tested in the same run.
      continue;
    }
    // The apples are laid out from the tray's own template, and glow when counted.
    EXPECT_TRUE(tray->Prefab() && tray->Prefab()->Transform()->Find("Outline"));
    EXPECT_TRUE(tray->Transform()->Find("Outline"));
    EXPECT_TRUE(tray->GetComponentInChildren<Platform::TextMesh>(true)) << "no count";
    EXPECT_TRUE(tray->GetComponent<Platform::Collider2D>()) << "takes no apples";
  }
  EXPECT_FALSE(lesson->_monkeys.empty());
  for (const auto& monkey : lesson->_monkeys) ExpectParameters(monkey, {"Fun", "Sad"});
  // The dragged apple: pressed on its collider, its picture shown once it is taken.
  const auto& apple = lesson->_appleTemplate;
  EXPECT_TRUE(apple) << "no apple can be taken";
  if (apple) {
    EXPECT_TRUE(apple->GetComponent<Platform::Collider2D>());
    EXPECT_TRUE(apple->Transform()->Find("Sprite"));
  }
  EXPECT_TRUE(lesson->_appleInBasketPosition);
  // The count is read only when the path exists, because && stops at a null reference. Ten marks
  // fit the loop at the end of this function: its n runs to 8, which is one less than 9, and the
  // hint for 9 marks up to 10.
  EXPECT_TRUE(lesson->_mathPath && lesson->_mathPath->NumbersCount() >= 10)
      << "the counting hint marks up to number + 1";
  EXPECT_TRUE(lesson->_monkeyFunClip && lesson->_monkeySadClip && lesson->_fruitTrayClip &&
              lesson->_fruitPutClip && lesson->_traySelectedClip);
  // The vector stores copies of the strings, so the returned names do not depend on the lesson or
  // its view staying alive.
  phrases.insert(
      phrases.end(),
      {lesson->_youNeedToGiveApplesToMonkeysAudioName, lesson->_letsCountApplesInCenterAudioName,
       lesson->_andOneMoreAudioName, lesson->_excellentThisIsExactCountAudioName,
       lesson->_letsPutApplesOnTheRightAudioName,
       lesson->_nowLetSeeHowManyApplesLeftMonkeyWantsAudioName,
       lesson->_whatNumberIsOneLessAudioName, lesson->_letsPutApplesOnTheLeftAudioName});
  // The second hint names one less than every debug level's number.
  for (int n = 0; n <= 8; ++n)
    phrases.push_back(Base::Format(lesson->_someNumberIsOneLessThanAudioNameTemplate, n));
  return phrases;
}

// A rope with room for its ten apples, from its two looks: each slides on the rope alone (no
// gravity, no turning, y held), is grabbed by its drag trigger and glows by its outline.
void ExpectRopes(std::initializer_list<Ref<AbacusRow>> rows,
                 const std::vector<Ref<Platform::Collider2D>>& apples) {
  // Filled from the rows and then used to judge the apples. With several rows the last present one
  // sets it. With no row at all it stays 0, and then the circle check below fails too, since no
  // diameter is less than 0.
  float itemSize = 0.0f;
  for (const auto& row : rows) {
    EXPECT_TRUE(row) << "a missing rope";
    if (!row) continue;
    itemSize = row->_itemSize;
    // Needed beside the next check: with an item size of 0, ten apples would need a span of 0, and
    // any row whose right end is not left of its left end would pass.
    EXPECT_GT(row->_itemSize, 0.0f);
    // With an item size of 0.5 the rope must span at least 5 units, for example from -2.5 to 2.5.
    EXPECT_GE(row->_rightX - row->_leftX, 10 * row->_itemSize) << "ten apples do not fit";
  }
  EXPECT_EQ(apples.size(), 2u) << "apples 1-5 and 6-10 of a group";
  for (const auto& apple : apples) {
    if (!apple) {
      ADD_FAILURE() << "a missing apple template";
      continue;
    }
    const auto body = apple->GetComponent<Platform::Rigidbody2D>();
    EXPECT_TRUE(body);
    if (body) {
      EXPECT_EQ(body->GravityScale(), 0.0f) << "apples fall off the rope";
      // The whole set of constraints is compared, not just the two flags. A body that also froze
      // its x position would fail here, as it could not slide along the rope.
      EXPECT_EQ(body->Constraints(), Platform::RigidbodyConstraints2D::FreezePositionY |
                                         Platform::RigidbodyConstraints2D::FreezeRotation);
    }
    const auto circle = apple->GetComponent<Platform::CircleCollider2D>();
    EXPECT_TRUE(circle);
    if (circle) {
      // The comparison is strict, so circles that would exactly touch also fail. With an item size
      // of 0.5, a radius of 0.24 gives a diameter of 0.48 and passes, while 0.25 gives 0.5 and
      // does not. The radius is taken as set on the collider, with no transform scale applied.
      EXPECT_LT(2 * circle->Radius(), itemSize) << "resting apples push";
    }
    EXPECT_TRUE(apple->GetComponent<Velmoor::Lib::Util::DraggableEventTrigger>());
    EXPECT_TRUE(apple->Transform()->Find("Outline"));
  }
}

// A sign flips by its transform and glows by its "Outline" sprite.
void ExpectSign(const Ref<Platform::Transform>& sign, const Ref<Platform::RichTextLabel>& text) {
  // The sign is tested before Find is called on it, so a null sign gives a plain failure instead
  // of a crash. The same order is used in the other joined conditions of these checkers.
  EXPECT_TRUE(sign && sign->Find("Outline"));
  EXPECT_TRUE(text);
}

std::vector<std::string> ExpectBubbleAbacus(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathMoveApplesByBubbleMathrackActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // The braces make a list of one rope. ExpectRopes takes a list so that lessons with one rope and
  // lessons with two share the same checks.
  ExpectRopes({lesson->_abacusRow}, lesson->_appleTemplates);
  // One basket position for each of the ten apples that ExpectRopes requires the rope to hold.
  // More are allowed.
  EXPECT_GE(lesson->_appleBasketPositions.size(), 10u);
  ExpectParameters(lesson->_animator, {"Fun", "Sad"});
  ExpectSign(lesson->_roundNumber, lesson->_roundNumberText);
  EXPECT_TRUE(lesson->_bubblePoint);
  phrases.insert(phrases.end(), {lesson->_letsCountApplesTogetherAudioName,
                                 lesson->_nowLetsMoveThatAppleToTheLeftAudioName,
                                 lesson->_excellentThisIsRightNumberOfApplesAudioName});
  return phrases;
}

std::vector<std::string> ExpectTwoRopes(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathMoveApplesTwoRopes>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // Both ropes are filled from the same two apple templates. The lower rope is listed last, so its
  // item size is the one the apples' circles are measured against.
  ExpectRopes({lesson->_abacusRowUpper, lesson->_abacusRowLower}, lesson->_apples);
  EXPECT_GE(lesson->_appleBasketPositions.size(), 10u) << "counted apples beyond fly to one";
  ExpectParameters(lesson->_animator, {"Fun", "Sad"});
  ExpectSign(lesson->_roundNumberUpper, lesson->_roundNumberTextUpper);
  ExpectSign(lesson->_roundNumberLower, lesson->_roundNumberTextLower);
  EXPECT_TRUE(lesson->_bubblePoint && lesson->_handStart && lesson->_handTarget);
  // The list holds pointers so that each string is copied just once, by push_back. A braced list
  // of strings would copy each one into the list and again into the vector. The pointers stay
  // valid because the lesson is held by its reference for the whole loop.
  for (const std::string* phrase : {&lesson->_moveHowManyApplesMoneyWantsAudioName,
                                    &lesson->_howDoYouThinkAudioName,
                                    &lesson->_letsUseBothRopesAudioName,
                                    &lesson->_monkeyNeedsApplesAudioName,
                                    &lesson->_moveApplesToTheLeftAudioName,
                                    &lesson->_moveApplesToTheRightAudioName,
                                    &lesson->_excellentThisIsRightNumberOfApplesAudioName,
                                    &lesson->_fourPlusOneIsFiveAudioName,
                                    &lesson->_twoPlusThreeIsFiveAudioName,
                                    &lesson->_canWeRemoveFromUpperAudioName,
                                    &lesson->_ofCourseWeCanAudioName,
                                    &lesson->_goodJobNowAddOnLowerRopeAudioName,
                                    &lesson->_thatAllSimpleNowTryWithoutMeAudioName,
                                    &lesson->_letsCountApplesTogetherAudioName,
                                    &lesson->_howManyApplesTillFiveAudioName,
                                    &lesson->_lessThanFiveAudioName,
                                    &lesson->_moreThanFiveRemoveByOneAudioName,
                                    &lesson->_letsAddApplesOnAnyRopeOneAudioName,
                                    &lesson->_letsCountHowManyApplesWeAddedAudioName,
                                    &lesson->_howManyApplesWereAtBeginningAudioName,
                                    &lesson->_howManyApplesWeAddedAudioName,
                                    &lesson->_andTogetherTheyAreFiveAudioName})
    phrases.push_back(*phrase);
  return phrases;
}

std::vector<std::string> ExpectHideAndSeek(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathHideAndSickMathrack5Activity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // The same rope rules as in the two-rope lesson apply here: ten items must fit each rope, and
  // two templates serve both.
  ExpectRopes({lesson->_abacusRowUpper, lesson->_abacusRowLower}, lesson->_apples);
  ExpectSign(lesson->_roundNumberUpper, lesson->_roundNumberTextUpper);
  ExpectSign(lesson->_roundNumberLower, lesson->_roundNumberTextLower);
  EXPECT_FALSE(lesson->_monkeys.empty());
  for (const auto& monkey : lesson->_monkeys) {
    ExpectParameters(monkey, {"Idle", "Tap", "Action", "Right"});
    // A tap on a monkey reaches the lesson.
    const auto button = monkey ? monkey->GetComponent<Button2D>() : Ref<Button2D>();
    // Exactly one listener is expected. With none the tap would do nothing, and with two a single
    // tap would call two handlers. Persistent listeners are those saved with the view, so this
    // tests the shipped wiring and not something added while running.
    EXPECT_TRUE(button && button->_onButtonClick.GetPersistentEventCount() == 1);
    EXPECT_TRUE(monkey && monkey->GetComponent<Platform::Collider2D>());
  }
  EXPECT_TRUE(lesson->_monkeySounds && lesson->_numberSounds);
  // The count is exact, so adding or removing a phrase means changing this number. Whatever the
  // list holds is still passed on below, even when the count is wrong.
  EXPECT_EQ(lesson->_secondFailExplanationPhrases.size(), 10u);
  phrases.push_back(lesson->_firstFailExplanationPhrase1);
  phrases.insert(phrases.end(), lesson->_secondFailExplanationPhrases.begin(),
                 lesson->_secondFailExplanationPhrases.end());
  return phrases;
}

// A card burns through its animator and shows each of its four forms, every form off until the
// card shows it.
void ExpectCard(const Ref<Card>& card) {
  // ASSERT_TRUE returns from the function it stands in and so can be used only where the function
  // returns void. That is why this helper returns nothing, while the checkers that return phrases
  // use EXPECT_TRUE with an explicit return.
  ASSERT_TRUE(card);
  ExpectParameters(card->_animator, {"Delete"});
  // ExpectParameters covers the trigger, and this covers the states. They are separate in an
  // animator: the "Delete" parameter can exist while a state of the expected name does not. States
  // are looked up in layer 0 by the hash of their name, so renaming one in the controller shows up
  // here.
  if (card->_animator) {
    for (const char* state : {Card::IdleState, Card::BurnState})
      EXPECT_TRUE(card->_animator->HasState(0, Platform::Animator::StringToHash(state))) << state;
  }
  EXPECT_TRUE(card->_collider);
  // The four getters can share one list because they return the same type. What is common to all
  // forms is tested here, and the blocks below cast back to each concrete form for its own fields.
  for (const auto& form : {card->TenFrame(), card->Hands(), card->Dice(), card->SimpleNumber()}) {
    EXPECT_TRUE(form) << "a form the card cannot show";
    if (form) {
      EXPECT_FALSE(form->GameObject()->ActiveSelf()) << "shown before it is dealt";
    }
  }
  if (const auto cells = card->TenFrame().As<TenFrame>()) {
    EXPECT_EQ(cells->_items.size(), 10u);
    // Each cell must be present and start disabled. This goes further than the check above, which
    // only asks that the form as a whole is inactive: a cell left enabled would be visible as soon
    // as the form is switched on.
    for (const auto& cell : cells->_items) EXPECT_TRUE(cell && !cell->Enabled());
  }
  if (const auto fingers = card->Hands().As<Hands>()) {
    EXPECT_EQ(fingers->_numbers.size(), 5u) << "one to five fingers";
    EXPECT_TRUE(fingers->SpriteRenderer() && fingers->_left && fingers->_right);
  }
  if (const auto dots = card->Dice().As<Dice>()) {
    EXPECT_TRUE(dots->Prefab());
  }
}

std::vector<std::string> ExpectCards(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseCardsByNumberActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_gates && lesson->_number);
  // Places and cards are counted separately but must both be three, so that each dealt card has a
  // place. The next card and the dragged card are extra objects outside this count.
  EXPECT_EQ(lesson->_cardPlaces.size(), 3u);
  for (const auto& place : lesson->_cardPlaces) EXPECT_TRUE(place);
  EXPECT_EQ(lesson->_cards.size(), 3u);
  for (const auto& card : lesson->_cards) ExpectCard(card);
  ExpectCard(lesson->_nextCard);
  // A failed ASSERT_TRUE inside ExpectCard leaves only that helper, so a null card still comes
  // back to this function. The block below therefore tests the card again before using it.
  ExpectCard(lesson->_draggableCard);
  // The dragged card is dragged and tapped; the bin is tapped.
  if (lesson->_draggableCard) {
    EXPECT_TRUE(lesson->_draggableCard->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>());
    const auto tap = lesson->_draggableCard->GetComponent<Button2D>();
    EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1);
  }
  EXPECT_TRUE(lesson->_deleteButton);
  if (lesson->_deleteButton) {
    // The button component is looked up on the object that carries _deleteButton, so the tap must
    // sit on that very object and not on a parent or child.
    const auto bin = lesson->_deleteButton->GameObject()->GetComponent<Button2D>();
    EXPECT_TRUE(bin && bin->_onButtonClick.GetPersistentEventCount() == 1);
  }
  phrases.insert(phrases.end(),
                 {lesson->_taskExplanationPhrase2, lesson->_placeOnlyCorrectCardsAudioName,
                  lesson->_letsWhatCardsAudioName, lesson->_nowFindCardSameOnGateAudioName,
                  lesson->_throwIncorrectCardsAudioName});
  return phrases;
}

std::vector<std::string> ExpectRodWall(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathCuisenaireRodsWall>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_gates && lesson->_numberText);
  // Row i is the row of i + 1: its area with its outline, and i + 1 places with theirs.
  EXPECT_GE(lesson->_dropRows.size(), 5u);
  // The index is needed because the expected number of places depends on the position: the entry
  // at index 2 must have three places. The order of the rows in the view matters, and two swapped
  // rows fail. The index in the failure message counts from zero, so "row 2" is the row of three.
  for (std::size_t i = 0; i < lesson->_dropRows.size(); ++i) {
    const auto& row = lesson->_dropRows[i];
    EXPECT_TRUE(row.Collider() && row.Collider()->Transform()->Find("Outline")) << "row " << i;
    EXPECT_EQ(row.DropPoints().size(), i + 1);
    for (const auto& place : row.DropPoints()) EXPECT_TRUE(place && place->Find("Outline"));
  }
  const auto& cube = lesson->_cubeTemplate;
  EXPECT_TRUE(cube && cube->GetComponent<Platform::Collider2D>() &&
              cube->Transform()->Find("Sprite"));
  EXPECT_TRUE(lesson->_cubeInBasket && lesson->_handTarget);
  phrases.insert(
      phrases.end(),
      {lesson->_chooseRightRowAudioName, lesson->_letsSeeHowManyCubesAudioName,
       lesson->_howManyCubesWeNeedToPlaceAudioName, lesson->_inWhatRowWeNeedToPlaceAudioName});
  return phrases;
}

// A wagon shows the rod of each length as wide as that many units, its back and outline follow
// it, and it is dragged by its handle.
void ExpectWagon(const Ref<Wagon>& wagon, float step) {
  ASSERT_TRUE(wagon);
  EXPECT_TRUE(wagon->_draggableObject && wagon->_collider && wagon->_back && wagon->_outline);
  EXPECT_GE(wagon->_numbers.size(), 5u) << "lengths 1 to 5";
  // n is the length of the rod and its picture is at n - 1, so the list must be ordered from the
  // shortest rod up without gaps.
  for (std::size_t n = 1; n <= wagon->_numbers.size(); ++n) {
    const auto& rod = wagon->_numbers[n - 1];
    if (!rod) {
      ADD_FAILURE() << "no rod of length " << n;
      continue;
    }
    // A sprite's width in pixels divided by its pixels per unit is its width in scene units. With
    // a step of 0.5, the rod of 3 must be 1.5 units wide, which is 150 pixels at 100 pixels per
    // unit. The tolerance is the same for every length and absorbs rounding to whole pixels.
    EXPECT_NEAR(rod->Rect().Width() / rod->PixelsPerUnit(), step * static_cast<float>(n), 0.01f)
        << "the rod of " << n << " does not fit its units";
  }
  // The wagon keeps its own unit size while the lesson keeps the step between units. They are two
  // separate settings, so changing one in the view without the other fails here.
  EXPECT_FLOAT_EQ(wagon->_colliderSize, step);
}

std::vector<std::string> ExpectRodTrain(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathCuisenaireRodsMakeTrainActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_GE(lesson->_trainWagons.size(), 5u);
  for (const auto& slot : lesson->_trainWagons) {
    // Train slots and inventory wagons are both measured with the lesson's single step, so a rod
    // has the same width in the inventory and in the train.
    ExpectWagon(slot, lesson->_trainWagonsStep);
    if (slot) {
      EXPECT_FALSE(slot->GameObject()->ActiveSelf()) << "a train slot shown before it is used";
    }
  }
  EXPECT_GE(lesson->_inventoryWagons.size(), 4u);
  for (std::size_t k = 0; k < lesson->_inventoryWagons.size(); ++k) {
    const auto& wagon = lesson->_inventoryWagons[k];
    ExpectWagon(wagon, lesson->_trainWagonsStep);
    if (!wagon) continue;
    // The inventory must be listed by length: index 0 holds the rod of 1 and index 3 the rod of 4.
    // The cast makes both sides the same signed type.
    EXPECT_EQ(wagon->_defaultNumber, static_cast<std::int32_t>(k) + 1);
    const auto tap = wagon->GetComponent<Button2D>();
    EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1);
  }
  EXPECT_TRUE(lesson->_rails && lesson->_inventory && lesson->_yellowRodStart);
  // The list is one longer than the yellow rod: a length of 5 needs six outlines. The number is
  // derived from the lesson's own field, so changing the length in the view means changing the
  // outlines with it.
  EXPECT_EQ(lesson->_railOutlines.size(), static_cast<std::size_t>(lesson->_yellowRodLength) + 1);
  ExpectParameters(lesson->_monkey, {"Idle", "Tap", "Jump", "SadInStartPos", "Right"});
  if (lesson->_monkey) {
    const auto tap = lesson->_monkey->GetComponent<Button2D>();
    EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1);
  }
  EXPECT_TRUE(lesson->_arm && lesson->_currentWagonNumberText && lesson->_monkeySounds);
  EXPECT_EQ(lesson->_firstFailExplanationPhrases.size(), 4u) << "numbers 5 to 2";
  phrases.insert(phrases.end(), lesson->_firstFailExplanationPhrases.begin(),
                 lesson->_firstFailExplanationPhrases.end());
  phrases.push_back(lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2);
  // These names are built from a literal here, not read from a field, and end in 1 to 16. If the
  // clips are renamed or their number changes, this loop has to be changed by hand.
  for (int i = 1; i <= 16; ++i)
    phrases.push_back(Base::Format("Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_{0}", i));
  return phrases;
}

std::vector<std::string> ExpectRodCar(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathCuisenaireRodsCarPutWhiteRodsActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_inventoryCube &&
              lesson->_inventoryCube->GetComponent<Platform::Collider2D>());
  // Ten places for the numbers above five, each cube tapped back to the bag by its own index.
  EXPECT_EQ(lesson->_wagonCubes.size(), 10u);
  for (const auto& cube : lesson->_wagonCubes) {
    if (!cube) {
      ADD_FAILURE() << "a missing car cube";
      continue;
    }
    // The collider and the button go together: the collider is what a press can hit, and the
    // button turns it into the call to its listener.
    EXPECT_TRUE(cube->GetComponent<Platform::Collider2D>());
    const auto tap = cube->GetComponent<Button2D>();
    EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1);
  }
  // Shadows and outlines each need a prefab, from which their copies are made. The owner is tested
  // first, so a missing one is reported without reading its prefab.
  EXPECT_TRUE(lesson->_wagonCubeShadows && lesson->_wagonCubeShadows->Prefab());
  EXPECT_TRUE(lesson->_wagonCubeOutlines && lesson->_wagonCubeOutlines->Prefab());
  ExpectParameters(lesson->_monkey, {"Fun", "Sad", "Tap"});
  // States belong to the controller, so the question makes sense only when the animator has one.
  if (lesson->_monkey && lesson->_monkey->RuntimeAnimatorController()) {
    EXPECT_TRUE(lesson->_monkey->HasState(0, Platform::Animator::StringToHash("Idle_1")))
        << "the monkey's tap waits for it";
  }
  ExpectParameters(lesson->_battery, {"Battery_type", "Switcher", "Idle"});
  EXPECT_TRUE(lesson->_wagon && lesson->_currentNumberText && lesson->_bagOutline &&
              lesson->_monkeySounds);
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase,
                  lesson->_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2,
                  lesson->_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1});
  return phrases;
}

// A rod shows the picture of each length, as wide as that many cells.
void ExpectStick(const Ref<Stick>& stick, float step) {
  // As in ExpectWagon, a missing rod ends only this helper and the caller goes on. No drag handle
  // is required here, because the helper also serves _stickPrefab. The inventory rods get that
  // check from their caller.
  ASSERT_TRUE(stick);
  EXPECT_TRUE(stick->_collider && stick->_sprite);
  EXPECT_GE(stick->_numbers.size(), 5u) << "lengths 1 to 5";
  for (std::size_t n = 1; n <= stick->_numbers.size(); ++n) {
    const auto& rod = stick->_numbers[n - 1];
    if (!rod) {
      ADD_FAILURE() << "no rod of length " << n;
      continue;
    }
    EXPECT_NEAR(rod->Rect().Width() / rod->PixelsPerUnit(), step * static_cast<float>(n), 0.01f)
        << "the rod of " << n << " does not fit its cells";
  }
  // The rod's own cell size must equal the grid step it is placed on, the same step that the
  // pictures were just measured with.
  EXPECT_FLOAT_EQ(stick->_colliderSize, step);
}

std::vector<std::string> ExpectRodAnimal(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathCuisenaireRodsMakeAnimalActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_gates);
  // The shape is read from the picture's pixels, so it must stay readable and hold cells.
  const auto& picture = lesson->_animalPuzzle;
  EXPECT_TRUE(picture && picture->IsReadable());
  if (picture && picture->IsReadable()) {
    // Pixels can be read only from a readable texture, which is why the condition is tested again
    // above and not just reported.
    const auto pixels = picture->GetPixels32();
    // A pixel counts as a cell when its red channel is exactly 0. A red value of 1 is already not
    // a cell, and green, blue and alpha play no part in this test.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](const auto& p) { return p.r == 0; }),
              0)
        << "nothing to fill";
    // The drop target covers every cell, so a rod over any of them is tested.
    const auto grid = lesson->_grid ? lesson->_grid->GetComponent<Platform::BoxCollider2D>()
                                    : Ref<Platform::BoxCollider2D>();
    EXPECT_TRUE(grid) << "no drop target";
    if (grid) {
      const float step = lesson->_gridStep;
      const auto start = lesson->_gridStartPosition;
      const auto size = grid->Size();
      const auto offset = grid->Offset();
      const auto width = static_cast<float>(picture->Width());
      const auto height = static_cast<float>(picture->Height());
      // The start position is the centre of the first cell, so the covered area begins half a step
      // before it. With a step of 1, a start of 0 and a picture 4 pixels wide, the cells run from
      // -0.5 to 3.5. A collider of width 4 with offset 1.5 covers exactly that and passes.
      EXPECT_LE(offset.x - size.x / 2, start.x - step / 2);
      EXPECT_LE(offset.y - size.y / 2, start.y - step / 2);
      // The last cell's centre is at start + step * (width - 1), and its far edge is half a step
      // further, hence width - 0.5. The full picture is used, so the collider must also cover
      // pixels that are not cells. Both sides are compared directly, so collider and start
      // position must be in the same local space.
      EXPECT_GE(offset.x + size.x / 2, start.x + step * (width - 0.5f));
      EXPECT_GE(offset.y + size.y / 2, start.y + step * (height - 0.5f));
    }
  }
  EXPECT_TRUE(lesson->_platePrefab && lesson->_platePrefab->Transform()->ChildCount() > 0)
      << "a plate without its highlight";
  EXPECT_GE(lesson->_inventorySticks.size(), 1u);
  for (const auto& stick : lesson->_inventorySticks) {
    ExpectStick(stick, lesson->_gridStep);
    if (stick) {
      EXPECT_TRUE(stick->_draggableObject) << "an inventory rod that cannot be dragged";
      // Lengths start at 1 and the picture of length n is at n - 1, so a rod left at 0 would have
      // no picture.
      EXPECT_GT(stick->_defaultNumber, 0);
    }
  }
  // The prefab must follow the same widths as the inventory rods, so that a rod made from it fills
  // the same cells.
  ExpectStick(lesson->_stickPrefab, lesson->_gridStep);
  ExpectParameters(lesson->_animal, {"Start"});
  if (lesson->_animal && lesson->_animal->RuntimeAnimatorController()) {
    EXPECT_TRUE(lesson->_animal->HasState(0, Platform::Animator::StringToHash("Action")))
        << "the gates wait for the animal's action";
  }
  EXPECT_TRUE(lesson->_inventory);
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase,
                  lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2,
                  lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1});
  return phrases;
}

// One row per lesson: its name, its bundle and the function that checks its view. A new lesson
// needs a checker and a row here, and without the row its checker is never run.
const std::vector<ShippedLesson>& ManipulativeLessons() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<ShippedLesson> lessons = {
      {"MathMakeTraysOneMoreOneLess", "classroom-activity-trays-one-more", ExpectTrays},
      {"MathMoveApplesByBubbleMathrack", "classroom-activity-abacus-bubble", ExpectBubbleAbacus},
      {"MathMoveApplesTwoRopes", "classroom-activity-abacus-two-ropes", ExpectTwoRopes},
      {"MathHideAndSickMathrack5", "classroom-activity-abacus-hide", ExpectHideAndSeek},
      {"MathChooseCardsByNumber", "classroom-activity-cards", ExpectCards},
      {"MathCuisenaireRodsWall", "classroom-activity-rod-wall", ExpectRodWall},
      {"MathCuisenaireRodsMakeTrain", "classroom-activity-rod-train", ExpectRodTrain},
      {"MathCuisenaireRodsCarPutWhiteRods", "classroom-activity-rod-car", ExpectRodCar},
      {"MathCuisenaireRodsMakeAnimal", "classroom-activity-rod-animal", ExpectRodAnimal},
  };
  return lessons;
}

// Every manipulative lesson ships in a bundle of its own with a descriptor that the debug menu can
// start (a debug level in a block), and a view whose root is the lesson with what it cannot run
// without; each phrase it names is in the section's localized bundle.
TEST_F(ClassroomContentTest, EveryManipulativeLessonShipsItsViewDescriptorAndPhrases) {
  // The checkers are not called by name in the test. They travel in the table as its third column,
  // so this single call covers all nine lessons.
  ExpectShipped(ManipulativeLessons());
}

}  // namespace manipulative_content
}  // namespace
}  // namespace Velmoor::App::Classroom
