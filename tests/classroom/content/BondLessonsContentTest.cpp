// The number-bond lessons' shipped content: each lesson's bundle, its descriptor with debug levels
// and its view, whose root is the lesson with the fields it cannot run without.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/bonds/DropPointStone.h"
#include "classroom/activities/bonds/Gear.h"
#include "classroom/activities/bonds/MathNumberBondsChooseAllTermsWithSumActivity.h"
#include "classroom/activities/bonds/MathNumberBondsChooseSumWithCounterActivity.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsActivity.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithCounterActivity.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithSum.h"
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondGearsActivity.h"
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity.h"
#include "classroom/activities/bonds/PlateNumber.h"
#include "classroom/activities/bonds/Stone.h"
#include "classroom/activities/bonds/TwoDrumsLightableTextNumber.h"
#include "classroom/activities/bonds/Window.h"
#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
namespace {
// Apart from the other content tests' helpers, which share a unity file with these.
namespace bond_content {

using Platform::Ref;
using Testing::ClassroomContentTest;
using Testing::ExpectActivityBase;
using Testing::ExpectParameters;
using Testing::ShippedLesson;

// The renderer's drawn rectangle (world units, unscaled templates) holds the point.
bool Covers(const Ref<Platform::SpriteRenderer>& renderer, const Platform::Vector3& point) {
  if (!renderer) return false;
  const auto at = renderer->Transform()->Position();
  const auto size = renderer->Size();
  return std::abs(point.x - at.x) <= size.x / 2 && std::abs(point.y - at.y) <= size.y / 2;
}

// A drop point is found only where a slot is drawn: some sibling backing of the target covers it.
void ExpectOnSlot(const Ref<Platform::Transform>& target, const std::string& what) {
  ASSERT_TRUE(target) << what;
  const auto parent = target->Parent();
  ASSERT_TRUE(parent) << what;
  bool covered = false;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const auto child = parent->GetChild(i);
    if (child == target) continue;
    covered =
        covered || Covers(child->GetComponent<Platform::SpriteRenderer>(), target->Position());
  }
  EXPECT_TRUE(covered) << what << " is not drawn over a slot";
}

// A hint shows an outline by activating its object: the renderer itself must be on.
void ExpectHintOutline(const Ref<Platform::SpriteRenderer>& outline, const std::string& what) {
  if (!outline) return;
  EXPECT_TRUE(outline->Enabled()) << what << ": a hint would show an outline that draws nothing";
  EXPECT_FALSE(outline->GameObject()->ActiveSelf()) << what << ": an outline shown from the start";
}

// A number plate shows its number and has an outline for the hints; a plate the child drags is
// picked up by a collider that covers its board.
void ExpectPlate(const Ref<PlateNumber>& plate, bool draggable, const std::string& what) {
  ASSERT_TRUE(plate) << what;
  EXPECT_TRUE(plate->_text) << what << " shows no number";
  EXPECT_TRUE(plate->_outLine) << what << " has no outline";
  ExpectHintOutline(plate->_outLine, what);
  if (!draggable) return;
  EXPECT_TRUE(plate->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>())
      << what << " cannot be dragged";
  const auto collider = plate->GetComponent<Platform::BoxCollider2D>();
  const auto board = plate->GetComponent<Platform::SpriteRenderer>();
  ASSERT_TRUE(collider && board) << what;
  EXPECT_GE(collider->Size().x, board->Size().x * 0.8f) << what;
  EXPECT_GE(collider->Size().y, board->Size().y * 0.8f) << what;
}

// Items laid out from the template glow through their first child.
void ExpectDice(const Ref<Dice>& dice, const std::string& what) {
  ASSERT_TRUE(dice) << what;
  ASSERT_TRUE(dice->Prefab()) << what << " has no item template";
  const auto item = dice->Prefab()->Transform();
  ASSERT_GT(item->ChildCount(), 0) << what << "'s item has no outline";
  const auto outline = item->GetChild(0)->GetComponent<Platform::SpriteRenderer>();
  EXPECT_TRUE(outline) << what;
  ExpectHintOutline(outline, what + "'s item");
}

std::vector<std::string> ExpectCrystals(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectParameters(lesson->_gates, {"Idle", "Right", "Wrong"});
  EXPECT_TRUE(lesson->_sumText) << "the whole is not shown";
  ExpectDice(lesson->_number1Dice, "the first kind");
  ExpectDice(lesson->_number2Dice, "the second kind");
  ExpectPlate(lesson->_number1, false, "the first part");
  ExpectPlate(lesson->_number2, false, "the second part");
  if (lesson->_number1) ExpectOnSlot(lesson->_number1->Transform(), "the first part");
  if (lesson->_number2) ExpectOnSlot(lesson->_number2->Transform(), "the second part");
  // Plate k shows k + 1; ten plates hold every part of a bond up to ten.
  EXPECT_EQ(lesson->_inventoryPlates.size(), 10u);
  float right = -1e9f;
  for (std::size_t k = 0; k < lesson->_inventoryPlates.size(); ++k) {
    const auto& plate = lesson->_inventoryPlates[k];
    ExpectPlate(plate, true, Base::Format("inventory plate {0}", k));
    if (!plate) continue;
    EXPECT_EQ(plate->_defaultNumber, static_cast<std::int32_t>(k) + 1);
    // Plates that overlap take each other's presses.
    const auto collider = plate->GetComponent<Platform::BoxCollider2D>();
    const float x = plate->Transform()->Position().x;
    const float half = collider ? collider->Size().x / 2 : 0.0f;
    EXPECT_LE(right, x - half) << "inventory plate " << k << " overlaps the one before it";
    right = x + half;
  }
  EXPECT_TRUE(lesson->_plateTakeSound && lesson->_platePutSound);
  phrases.insert(
      phrases.end(),
      {lesson->_firstFailExplanationPhrase,
       lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2,
       lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1,
       lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2,
       lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3});
  return phrases;
}

// A piece that flies home moves to local zero: it must rest there under its own home.
void ExpectAtHome(const Ref<Platform::Transform>& piece, const std::string& what) {
  ASSERT_TRUE(piece) << what;
  const auto at = piece->LocalPosition();
  EXPECT_TRUE(std::abs(at.x) < 1e-4f && std::abs(at.y) < 1e-4f)
      << what << " rests away from where it flies home";
}

// A slot hidden until a gear is placed, drawn over its marking, where the gear is dropped.
void ExpectWallSlot(const Ref<TextNumber>& slot, const std::string& what) {
  ASSERT_TRUE(slot) << what;
  EXPECT_TRUE(slot->_text) << what << " shows no number";
  EXPECT_FALSE(slot->GameObject()->ActiveSelf()) << what << " shown before a gear is placed";
  ExpectOnSlot(slot->Transform(), what);
}

void ExpectInventoryGear(const Ref<Gear>& gear, const std::string& what) {
  ASSERT_TRUE(gear) << what;
  ExpectAtHome(gear->Transform(), what);
  // Its first child is what a placed gear hides, its number with it; the gear keeps its
  // collider, so it can be picked up again from its slot.
  ASSERT_GT(gear->Transform()->ChildCount(), 0) << what << " has nothing to hide";
  const auto body = gear->Transform()->GetChild(0);
  ASSERT_TRUE(gear->_text) << what << " shows no number";
  EXPECT_TRUE(gear->_text->Transform()->IsChildOf(body))
      << what << ": its number stays in sight when it is placed";
  const auto draggable =
      gear->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
  ASSERT_TRUE(draggable) << what << " cannot be dragged";
  EXPECT_FALSE(draggable->Transform()->IsChildOf(body)) << what << " is hidden with its body";
  EXPECT_TRUE(draggable->GetComponent<Platform::Collider2D>()) << what << " cannot be pressed";
}

std::vector<std::string> ExpectGears(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathNumberBondsMakeNumberBondGearsActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectParameters(lesson->_gates, {"Idle", "Right", "Wrong"});
  constexpr std::size_t kSlots = MathNumberBondsMakeNumberBondGearsActivity::SlotsCount;
  EXPECT_EQ(lesson->_wallNumbers.size(), kSlots);
  for (std::size_t i = 0; i < lesson->_wallNumbers.size(); ++i)
    ExpectWallSlot(lesson->_wallNumbers[i], Base::Format("wall slot {0}", i));
  EXPECT_EQ(lesson->_inventoryNumbers.size(), 3u);
  for (std::size_t i = 0; i < lesson->_inventoryNumbers.size(); ++i)
    ExpectInventoryGear(lesson->_inventoryNumbers[i], Base::Format("gear {0}", i));
  ExpectParameters(lesson->_gearsAnimator, {"Idle", "Action", "Right", "Gear1_enabled",
                                            "Gear_2_enabled", "Gear_3_enabled"});
  if (lesson->_gearsAnimator && lesson->_gearsAnimator->RuntimeAnimatorController()) {
    for (const char* state : {"RightAnswer", "WrongAnswer"}) {
      EXPECT_TRUE(lesson->_gearsAnimator->HasState(0, Platform::Animator::StringToHash(state)))
          << "the lesson waits for the mechanism's " << state;
    }
  }
  EXPECT_EQ(lesson->_gearsLines.size(), kSlots);
  EXPECT_EQ(lesson->_tenFrames.size(), kSlots);
  for (const auto& frame : lesson->_tenFrames) {
    EXPECT_TRUE(frame && frame->_items.size() >= 10u) << "the whole is joined in its frame";
  }
  EXPECT_EQ(lesson->_tenFrameSprites.size(), kSlots);
  for (const auto& board : lesson->_tenFrameSprites) {
    EXPECT_TRUE(board && !board->GameObject()->ActiveSelf()) << "a frame shown before the hint";
  }
  EXPECT_EQ(lesson->_gearsOutlines.size(), kSlots);
  for (const auto& outline : lesson->_gearsOutlines) {
    EXPECT_TRUE(outline);
    ExpectHintOutline(outline, "a slot's outline");
  }
  EXPECT_TRUE(lesson->_gearTakeSound && lesson->_gearPutSound && lesson->_gearsRightSound &&
              lesson->_gearsWrongSound);
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase1,
                  lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2,
                  lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15,
                  lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1,
                  lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2,
                  lesson->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3});
  return phrases;
}

// A coconut is tapped on its whole picture, glows through its "Outline" and shows its number.
void ExpectCoconut(const Ref<Button2D>& coconut, const std::string& what) {
  ASSERT_TRUE(coconut) << what;
  const auto picture = coconut->GetComponent<Platform::SpriteRenderer>();
  const auto collider = coconut->GetComponent<Platform::CircleCollider2D>();
  ASSERT_TRUE(picture && collider) << what << " cannot be tapped";
  EXPECT_GE(collider->Radius() * 2, std::min(picture->Size().x, picture->Size().y) * 0.8f)
      << what << " is tapped on a part of its picture only";
  const auto outline = coconut->Transform()->Find("Outline");
  ASSERT_TRUE(outline) << what << " cannot glow";
  ExpectHintOutline(outline->GetComponent<Platform::SpriteRenderer>(), what);
  EXPECT_TRUE(coconut->GetComponentInChildren<Platform::RichTextLabel>(true))
      << what << " shows no number";
}

std::vector<std::string> ExpectCoconuts(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathNumberBondsChooseTermsWithSum>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_EQ(lesson->_palmCoconuts.size(), 5u) << "two pairs of the sum and one more";
  for (std::size_t k = 0; k < lesson->_palmCoconuts.size(); ++k)
    ExpectCoconut(lesson->_palmCoconuts[k], Base::Format("coconut {0}", k));
  // Both pressed coconuts land on the bridge apart, the plus between them hidden until success.
  EXPECT_EQ(lesson->_termsPosition.size(), 2u);
  if (lesson->_termsPosition.size() == 2u && lesson->_termsPosition[0] &&
      lesson->_termsPosition[1] && !lesson->_palmCoconuts.empty() && lesson->_palmCoconuts[0]) {
    const auto picture = lesson->_palmCoconuts[0]->GetComponent<Platform::SpriteRenderer>();
    const float apart =
        std::abs(lesson->_termsPosition[1]->Position().x - lesson->_termsPosition[0]->Position().x);
    EXPECT_GT(apart, picture ? picture->Size().x : 0.0f) << "the landed coconuts overlap";
  }
  const auto plus = lesson->_plusText.As<Platform::Component>();
  EXPECT_TRUE(plus && !plus->GameObject()->ActiveSelf()) << "the plus is shown from the start";
  EXPECT_TRUE(lesson->_stoneText) << "the sum is not shown";
  EXPECT_TRUE(lesson->_handPosition);
  // Tile k of the strip is k + 1: the demonstration counts on it up to the sum.
  EXPECT_TRUE(lesson->_mathpath && lesson->_mathpath->NumbersCount() >= 10);
  // The mascot throws the boomerang and rests again.
  ExpectParameters(lesson->_mossel, {"Action", "Reset", "Right"});
  EXPECT_TRUE(lesson->_coconutTapSound && lesson->_boomerangFlightSound &&
              lesson->_coconutFall1Sound && lesson->_coconutFall2Sound);
  phrases.insert(
      phrases.end(),
      {lesson->_chooseTwoCoconutsAudioName, lesson->_thisTaskCanBeSolvedInManyWaysAudioName,
       lesson->_letSeeWhichCoconutsAudioName, lesson->_lookAtTheNumbersOnThisCoconutsAudioName,
       lesson->_thisNumbersJoinedGives5AudioName, lesson->_aaandAudioName,
       lesson->_andNowPressAnyPairOfCoconutsAudioName});
  return phrases;
}

// The drum: a tile template that is a number, its strip and scroller, the first hint's phrase.
void ExpectDrum(const MathNumberGatesWithCounterActivity& lesson) {
  ASSERT_TRUE(lesson._numberTemplate) << "no drum tile";
  EXPECT_TRUE(lesson._numberTemplate->GetComponent<LightableTextNumber>());
  EXPECT_TRUE(lesson._numbersLayout && lesson._numbersScroll) << "the drum cannot turn";
  EXPECT_FALSE(lesson._firstFailExplanationPhrase1.empty());
}

void ExpectLitNumber(const Ref<LightableTextNumber>& number, const std::string& what) {
  EXPECT_TRUE(number && number->_text) << what << " shows no number";
}

std::vector<std::string> ExpectSumDrum(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathNumberBondsChooseSumWithCounterActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectParameters(lesson->_gates, {"Idle", "Right", "Wrong"});
  ExpectDrum(*lesson);
  ExpectLitNumber(lesson->_number1Text, "the first term");
  ExpectLitNumber(lesson->_number2Text, "the second term");
  ExpectDice(lesson->_number1Dice, "the first term's dots");
  ExpectDice(lesson->_number2Dice, "the second term's dots");
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase1,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2});
  return phrases;
}

std::vector<std::string> ExpectTwoDrums(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathNumberBondsChooseTermsWithCounterActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectParameters(lesson->_gates, {"Idle", "Right", "Wrong"});
  ExpectDrum(*lesson);
  // Both drums build their tiles from the template, which sinks while its drum spins.
  if (lesson->_numberTemplate) {
    const auto tile = lesson->_numberTemplate->GetComponent<TwoDrumsLightableTextNumber>();
    EXPECT_TRUE(tile && tile->_background) << "the drums' tiles do not sink under the frame";
  }
  // A second drum on the first one's strip or scroller would turn both at once.
  EXPECT_TRUE(lesson->_numbers2Layout && lesson->_numbers2Scroll) << "no second drum";
  EXPECT_NE(lesson->_numbers2Layout, lesson->_numbersLayout);
  EXPECT_NE(lesson->_numbers2Scroll, lesson->_numbersScroll);
  // Each drum has its own mark for the hint, hidden until then.
  const auto& mark1 = lesson->_gatesHighlight;
  const auto& mark2 = lesson->_gatesHighlight2;
  EXPECT_TRUE(mark1 && mark2 && mark1 != mark2) << "the drums do not have a mark each";
  EXPECT_FALSE((mark1 && mark1->ActiveSelf()) || (mark2 && mark2->ActiveSelf()))
      << "a drum marked from the start";
  ExpectLitNumber(lesson->_sumText, "the sum");
  ExpectDice(lesson->_number1Dice, "the first term's dots");
  ExpectDice(lesson->_number2Dice, "the second term's dots");
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase1,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_1,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_2,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_3,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5});
  return phrases;
}

// A loose stone rests at local zero under its own slot (it goes back there), is dragged or
// tapped on a collider that covers its picture, and shows its number and outline.
void ExpectLooseStone(const Ref<Stone>& stone, const std::string& what) {
  ASSERT_TRUE(stone) << what;
  ExpectAtHome(stone->Transform(), what);
  EXPECT_TRUE(stone->_text) << what << " shows no number";
  EXPECT_TRUE(stone->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true))
      << what << " cannot be dragged";
  const auto tap = stone->GetComponent<Button2D>();
  EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1) << what;
  ASSERT_TRUE(stone->_stone && stone->_collider) << what << " is blocked";
  const auto circle = stone->_collider.As<Platform::CircleCollider2D>();
  if (circle) {
    EXPECT_GE(circle->Radius() * 2, stone->_stone->Size().y) << what << " is pressed on a part";
  }
  ASSERT_TRUE(stone->_outline) << what;
  ExpectHintOutline(stone->_outline, what);
}

std::vector<std::string> ExpectStones(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathNumberBondsChooseTermsActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_sumNumber && lesson->_sumNumber->_text) << "the sum is not shown";
  EXPECT_GE(lesson->_draggableStones.size(), 5u) << "the tutorial needs five stones";
  for (std::size_t i = 0; i < lesson->_draggableStones.size(); ++i)
    ExpectLooseStone(lesson->_draggableStones[i], Base::Format("stone {0}", i));
  EXPECT_GE(lesson->_dropPointStones.size(), 2u);
  for (std::size_t i = 0; i < lesson->_dropPointStones.size(); ++i) {
    const auto& gap = lesson->_dropPointStones[i];
    EXPECT_TRUE(gap && gap->_stone && gap->_text && gap->_dropPoint)
        << "gap " << i << " cannot show its stone or its marker";
    // The marker is where stones are dropped.
    if (gap && gap->_dropPoint) {
      EXPECT_TRUE(Covers(gap->_dropPoint, gap->Transform()->Position()));
    }
  }
  // The mascot's jump ends in the states the lesson waits for, and its events reach the lesson.
  ExpectParameters(lesson->_mossel, {"Idle", "Jump", "RightAnswer"});
  if (lesson->_mossel && lesson->_mossel->RuntimeAnimatorController()) {
    for (const char* state : {"Idle_start", "Idle_end", "Sad_idle_loop"}) {
      EXPECT_TRUE(lesson->_mossel->HasState(0, Platform::Animator::StringToHash(state)))
          << "the lesson waits for the mascot's " << state;
    }
    const auto relay = lesson->_mossel->GetComponent<AnimationEventRelay>();
    EXPECT_TRUE(relay && relay->_target == lesson) << "the jump's sounds are lost";
  }
  EXPECT_TRUE(lesson->_tenFrame && lesson->_tenFrame->_items.size() >= 10u);
  EXPECT_TRUE(lesson->_tenFrameSpriteRenderer);
  EXPECT_TRUE(lesson->_stoneTapSound && lesson->_stoneDropSound && lesson->_jumpSound &&
              lesson->_stepsSound && lesson->_jumpWrongSound);
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase1,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_1,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_2,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_3,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_4});
  return phrases;
}

// A window shows its number on the left sash, marks its empty right place (where a sash is
// dropped and rests) and has a parrot that reacts to the answer and to taps.
void ExpectWindow(const Ref<Window>& window, const std::string& what) {
  ASSERT_TRUE(window) << what;
  ASSERT_TRUE(window->_leftSash && window->_leftSash->_text) << what << " shows no number";
  ExpectHintOutline(window->_leftSash->_outline, what + "'s sash");
  ASSERT_TRUE(window->_rightSash) << what << " has no place for a sash";
  ASSERT_TRUE(window->_dropPoint) << what;
  EXPECT_TRUE(Covers(window->_dropPoint, window->_rightSash->Position()))
      << what << ": a sash is dropped away from the marked place";
  ExpectHintOutline(window->_dropPointOutLine, what + "'s place");
  ExpectParameters(window->_parrot, {"Idle", "Tap", "Action", "Right"});
  if (window->_parrot && window->_parrot->RuntimeAnimatorController()) {
    EXPECT_TRUE(window->_parrot->HasState(0, Platform::Animator::StringToHash("Idle")))
        << what << "'s parrot never takes a tap";
    const auto tap = window->_parrot->GetComponent<Button2D>();
    EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1) << what;
  }
}

void ExpectSash(const Ref<DraggableTextNumberWithOutline>& sash, std::int32_t index,
                const std::string& what) {
  ASSERT_TRUE(sash) << what;
  ExpectAtHome(sash->Transform(), what);
  EXPECT_EQ(sash->Index, index) << what << " goes home to another slot";
  EXPECT_TRUE(sash->_text) << what << " shows no number";
  EXPECT_TRUE(sash->_draggableObject && sash->_collider) << what << " cannot be dragged";
  ExpectHintOutline(sash->_outline, what);
  const auto tap = sash->GetComponent<Button2D>();
  EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1) << what;
}

std::vector<std::string> ExpectWindows(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathNumberBondsChooseAllTermsWithSumActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_sumText) << "the sum is not shown";
  // An odd sum has a window for each of 0 .. sum, an even one for 1 .. sum; a sash for each.
  const auto windows = static_cast<std::size_t>(lesson->_sum % 2 ? lesson->_sum + 1 : lesson->_sum);
  EXPECT_EQ(lesson->_windows.size(), windows);
  EXPECT_EQ(lesson->_inventory.size(), lesson->_windows.size());
  for (std::size_t i = 0; i < lesson->_windows.size(); ++i)
    ExpectWindow(lesson->_windows[i], Base::Format("window {0}", i));
  for (std::size_t i = 0; i < lesson->_inventory.size(); ++i) {
    ExpectSash(lesson->_inventory[i], static_cast<std::int32_t>(i), Base::Format("sash {0}", i));
  }
  EXPECT_TRUE(lesson->_tenFrame &&
              lesson->_tenFrame->_items.size() >= static_cast<std::size_t>(lesson->_sum));
  EXPECT_TRUE(lesson->_tenFrameSpriteRenderer);
  EXPECT_TRUE(lesson->_sashTakeSound && lesson->_sashPutSound && lesson->_parrotCrySound &&
              lesson->_parrotTapSound && lesson->_parrotSleepSound);
  phrases.insert(phrases.end(),
                 {lesson->_firstFailExplanationPhrase,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_1,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_2,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_3,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_4,
                  lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n});
  return phrases;
}

std::vector<ShippedLesson> BondLessons() {
  return {
      {"MathNumberBondsMakeNumberBondTwoTypesCrystals", "classroom-activity-bond-crystals",
       ExpectCrystals},
      {"MathNumberBondsMakeNumberBondGears", "classroom-activity-bond-gears", ExpectGears},
      {"MathNumberBondsChooseTermsWithSum", "classroom-activity-bond-coconuts", ExpectCoconuts},
      {"MathNumberBondsChooseSumWithCounter", "classroom-activity-bond-sum-drum", ExpectSumDrum},
      {"MathNumberBondsChooseTermsWithCounter", "classroom-activity-bond-two-drums",
       ExpectTwoDrums},
      {"MathNumberBondsChooseTerms", "classroom-activity-bond-stones", ExpectStones},
      {"MathNumberBondsChooseAllTermsWithSum", "classroom-activity-bond-windows", ExpectWindows},
  };
}

// Every number-bond lesson ships in a bundle of its own with a descriptor that the debug menu can
// start (a debug level in a block), and a view whose root is the lesson with what it cannot run
// without; each phrase it names is in the section's localized bundle.
TEST_F(ClassroomContentTest, EveryBondLessonShipsItsViewDescriptorAndPhrases) {
  ExpectShipped(BondLessons());
}

using Properties = std::map<std::string, std::string>;

int Read(const Properties& properties, const std::string& name) {
  const auto found = properties.find(name);
  return found == properties.end() ? 0 : std::stoi(found->second);
}

// Each block-2 bond level plays one shipped lesson with parameters that make a task the child
// can solve with what the lesson's view holds.
struct BondLevel {
  const char* level;
  const char* descriptor;
  bool (*playable)(const Properties&);
};

const BondLevel kBondLevels[] = {
    // Ten inventory plates show 1 to 10: each kind's count must be one of them.
    {"MathBlock2Level3", "MathNumberBondsMakeNumberBondTwoTypesCrystals",
     [](const Properties& p) {
       const int a = Read(p, "number"), b = Read(p, "number2");
       return a >= 1 && a <= 10 && b >= 1 && b <= 10;
     }},
    // Two of the three gears must add up to the third.
    {"MathBlock2Level4", "MathNumberBondsMakeNumberBondGears",
     [](const Properties& p) {
       const int g[] = {Read(p, "number1"), Read(p, "number2"), Read(p, "number3")};
       for (int w = 0; w < 3; ++w)
         if (g[(w + 1) % 3] + g[(w + 2) % 3] == g[w] && g[w] > 0) return true;
       return false;
     }},
    // Below four the palm cannot carry two different pairs.
    {"MathBlock2Level5", "MathNumberBondsChooseTermsWithSum",
     [](const Properties& p) { return Read(p, "number") >= 4 && Read(p, "number") <= 10; }},
    // The drum must reach the sum.
    {"MathBlock2Level6", "MathNumberBondsChooseSumWithCounter",
     [](const Properties& p) {
       const int sum = Read(p, "number") + Read(p, "number2");
       return sum >= 1 && sum <= Read(p, "maxNumber");
     }},
    // Each drum must reach its term.
    {"MathBlock2Level7", "MathNumberBondsChooseTermsWithCounter",
     [](const Properties& p) {
       const int a = Read(p, "number"), b = Read(p, "number2"), top = Read(p, "maxNumber");
       return a >= 1 && a <= top && b >= 1 && b <= top;
     }},
    // Two different stones of the default 1 to 5 must make the sum.
    {"MathBlock2Level8", "MathNumberBondsChooseTerms",
     [](const Properties& p) { return Read(p, "sum") >= 3 && Read(p, "sum") <= 9; }},
    // The house's sum is the view's own five; the parameter only names it.
    {"MathBlock2Level9", "MathNumberBondsChooseAllTermsWithSum",
     [](const Properties& p) { return p.empty() || Read(p, "number") == 5; }},
};

// The levels are on the math map, each the first of a road of its own (open from the start), and
// play a lesson the classroom ships with a task that can be solved.
TEST_F(ClassroomContentTest, TheBondLevelsPlayTheirLessonsWithSolvableTasks) {
  const auto config = Config();
  ASSERT_TRUE(config);
  ASSERT_FALSE(config->SectionsDataConfigs.empty());
  const auto& blocks = config->SectionsDataConfigs[0].Blocks;
  ASSERT_GE(blocks.size(), 2u);
  const auto section = MathConfig();
  ASSERT_TRUE(section && section->Blocks.size() >= 2u && section->Blocks[1]);
  for (const auto& expected : kBondLevels) {
    SCOPED_TRACE(expected.level);
    const auto level = std::find_if(blocks[1].Levels.begin(), blocks[1].Levels.end(),
                                    [&](const auto& l) { return l.Id == expected.level; });
    ASSERT_NE(level, blocks[1].Levels.end());
    ASSERT_EQ(level->Activities.size(), 1u);
    EXPECT_EQ(level->Activities[0].Config, expected.descriptor);
    EXPECT_TRUE(Descriptor(expected.descriptor)) << "the level plays no shipped lesson";
    Properties properties;
    for (const auto& p : level->Activities[0].Properties) properties[p.Key] = p.Value;
    EXPECT_TRUE(expected.playable(properties)) << "the task cannot be solved";
    const auto& onMap = section->Blocks[1]->Data.Levels;
    const auto placed = std::find_if(onMap.begin(), onMap.end(),
                                     [&](const auto& l) { return l && l->Id == expected.level; });
    ASSERT_NE(placed, onMap.end()) << "not on the map";
    EXPECT_EQ((*placed)->PreviousLevelId, (*placed)->Id) << "not on a road of its own";
  }
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace bond_content
}  // namespace
}  // namespace Velmoor::App::Classroom
