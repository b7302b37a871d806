// The choice-set lessons' shipped content: each lesson's bundle, its descriptor with debug levels
// and its view, whose root is the lesson with the fields it cannot run without; the phrases it
// names are in the section's localized bundle.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/MathChooseTraysBiggestSmallest.h"
#include "classroom/activities/manipulatives/MathChooseTraysEqual.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarChooseRod.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeLadder.h"
#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/numbers/MathChooseBeadOneMoreOneLessActivity.h"
#include "classroom/activities/numbers/MathChooseLastTurtleActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByBubbleBoxActivity.h"
#include "classroom/activities/numbers/MathMoveNumbers5_1.h"
#include "classroom/activities/numbers/MathMoveNumbersActivity.h"
#include "classroom/activities/numbers/MathMoveNumbersDropPoint.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
// Its own namespace: unity builds compile it beside the number lessons' content test.
namespace ChoiceContent {
namespace {

using Platform::Ref;
using Testing::AnimatorParameters;
using Testing::ClassroomContentTest;
using Testing::ExpectActivityBase;
using Testing::ExpectParameters;
using Testing::ShippedLesson;
using Draggable = Velmoor::Lib::Util::BaseDraggableObject;

// The choice lessons' hints move a hand too.
std::vector<std::string> ExpectChoiceActivityBase(const ClassroomActivityBase& lesson) {
  // A missing hand is recorded as a failure without ending the check, so the base fields are still
  // examined and their phrase names still returned. Each lesson's function below starts its phrase
  // list from this result and appends its own names.
  EXPECT_TRUE(lesson._movingHelpHand);
  return ExpectActivityBase(lesson);
}

// A descendant by name, depth first.
Ref<Platform::Transform> FindBelow(const Ref<Platform::Transform>& parent, const std::string& name) {
  // A null parent gives an empty reference, so a caller tests the result alone and needs no check
  // of its own before the search.
  if (!parent) return {};
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const auto child = parent->GetChild(i);
    // A child is tested before its own subtree, and that subtree before the next sibling. If the
    // first child contains an X and the second child is itself named X, the nested one is
    // returned. The parent's own name is not tested.
    if (child->GameObject()->Name() == name) return child;
    if (const auto found = FindBelow(child, name)) return found;
  }
  return {};
}

// A null object counts as lacking the child, so an unset reference ends as a failed expectation at
// the caller and is not dereferenced here.
bool HasChild(const Ref<Platform::GameObject>& object, const std::string& name) {
  return object && object->Transform()->Find(name);
}

std::vector<std::string> ExpectBeads(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseBeadOneMoreOneLessActivity>();
  EXPECT_TRUE(lesson);
  // The rest of the function dereferences the lesson, so a view without the component stops here
  // with no phrases. The failure is already recorded above, and the other lesson functions open
  // the same way.
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  EXPECT_TRUE(lesson->_dropPoint);
  ExpectParameters(lesson->_animator, {"Reset", "Right", "Wrong", "Unhappy"});
  // The null test comes first in the same expression, so a missing animator fails the expectation
  // instead of being dereferenced for its collider.
  EXPECT_TRUE(lesson->_animator && lesson->_animator->GetComponent<Platform::Collider2D>())
      << "the bear lady's collider, switched off while a bead is held";
  EXPECT_TRUE(lesson->_beadContour);
  // A bead is dragged, hit, numbered, shadowed and outlined; its body is its first sprite (the
  // lesson sets its order).
  EXPECT_GE(lesson->_beadTemplates.size(), 3u);
  for (const auto& bead : lesson->_beadTemplates) {
    EXPECT_TRUE(bead);
    // EXPECT_TRUE doesn't leave the loop body, so a null bead has to be skipped explicitly before
    // its components are read. The remaining beads are still checked.
    if (!bead) continue;
    EXPECT_TRUE(bead->GetComponentInChildren<Draggable>(true));
    EXPECT_TRUE(bead->GetComponentInChildren<Platform::Collider2D>(true));
    EXPECT_TRUE(bead->GetComponentInChildren<Platform::TextMesh>(true));
    // This lookup is on the bead's own object, while the three above also search its children.
    // Moving the sprite onto a child would fail here.
    EXPECT_TRUE(bead->GetComponent<Platform::SpriteRenderer>());
    // The message names both the bead and the child, because one line serves every combination:
    // three beads already give nine checks.
    for (const char* child : {"Shadow", "ShadowFlat", "Outline"})
      EXPECT_TRUE(HasChild(bead, child)) << bead->Name() << " " << child;
  }
  // The number of variants is fixed at three, and the lists below are measured against it. The
  // bears' beads and the dice positions must match it exactly, while the choice positions may be
  // more. With 3 variants, 5 choice positions pass but 4 dice positions fail.
  EXPECT_EQ(lesson->_variants.size(), 3u);
  EXPECT_GE(lesson->_choicePositions.size(), lesson->_variants.size());
  EXPECT_EQ(lesson->_bearessBeads.size(), lesson->_variants.size());
  EXPECT_EQ(lesson->_crystalDicePositions.size(), lesson->_variants.size());
  // The braces build a temporary list holding copies of the four vectors, which compiles because
  // they share one element type. A list of another type would need its own loop.
  for (const auto& list : {lesson->_variants, lesson->_choicePositions, lesson->_bearessBeads,
                           lesson->_crystalDicePositions})
    for (const auto& place : list) EXPECT_TRUE(place);
  EXPECT_TRUE(lesson->_moveHandStart && lesson->_bubblePoint);
  // The second hint's die: two backs and a crystal with both glows.
  const auto& dice = lesson->_crystalDiceTemplate;
  EXPECT_TRUE(dice);
  if (dice) {
    // The two halves of the die are looked up in different places: the backs on the template's own
    // object, the glows on the prefab it refers to. Renaming a child in either one breaks just
    // that half.
    EXPECT_TRUE(HasChild(dice->GameObject(), "Back_1") && HasChild(dice->GameObject(), "Back_2"));
    EXPECT_TRUE(dice->Prefab());
    EXPECT_TRUE(HasChild(dice->Prefab(), "Outline") && HasChild(dice->Prefab(), "Outline2"));
  }
  EXPECT_TRUE(lesson->_beadTakeClip && lesson->_beadPutClip && lesson->_bearWomanHappy &&
              lesson->_bearWomanAngry && lesson->_bearCount);
  // The lesson's own phrase names go after the shared ones already in the list. A phrase field
  // added to the lesson has to be added here too, or its name never enters the returned list.
  phrases.insert(phrases.end(),
                 {lesson->_letsUnderstandWhatOneMoreMeansAudioName,
                  lesson->_letsUnderstandWhatOneLessMeansAudioName, lesson->_andOneMoreAudioName,
                  lesson->_andOneLessAudioName, lesson->_thisIsCorrectBeadAudioName,
                  lesson->_nowPlaceTheCorrectBeadAudioName});
  return phrases;
}

// The car battery: the car with its cubes and monkey, the slot device, and the list whose
// batteries are rect-transform entries (so the snapper can centre them) with a drag handle and an
// outline per cube.
std::vector<std::string> ExpectBattery(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathCuisenaireRodsCarChooseRod>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  // The drop point is tested before its game object is asked for, so an unset slot shows up as a
  // failed expectation.
  EXPECT_TRUE(lesson->_dropPoint && HasChild(lesson->_dropPoint->GameObject(), "Outline"))
      << "the slot and the outline its first hint blinks";
  ExpectParameters(lesson->_monkey1, {"Fun", "Sad"});
  ExpectParameters(lesson->_batterySlotDeviceAnimator, {"Lightning", "Rod"});
  EXPECT_TRUE(lesson->_trolley);
  EXPECT_GE(lesson->_batteryTemplates.size(), 7u);
  // The index is needed as well as the battery, because position decides size: battery i must have
  // i + 1 cube outlines. Reordering the templates in the view therefore breaks the checks below.
  for (std::size_t i = 0; i < lesson->_batteryTemplates.size(); ++i) {
    const auto& battery = lesson->_batteryTemplates[i];
    EXPECT_TRUE(battery);
    if (!battery) continue;
    EXPECT_TRUE(battery->GetComponent<Platform::RectTransform>()) << battery->Name();
    const auto handle = battery->GetComponentInChildren<Draggable>(true);
    // The draggable may sit on a child of the battery, but the collider must be on the same object
    // as the draggable.
    EXPECT_TRUE(handle && handle->GetComponent<Platform::Collider2D>()) << battery->Name();
    // Outlines are numbered from 1. For i = 2 the loop asks for Outline_1, Outline_2 and
    // Outline_3, and the check after it requires that Outline_4 is absent.
    for (std::size_t k = 1; k <= i + 1; ++k) {
      // The search goes through all depths, so the outlines may be grouped under other objects in
      // the battery. Each must carry the sprite renderer itself.
      const auto outline = FindBelow(battery->Transform(), "Outline_" + std::to_string(k));
      EXPECT_TRUE(outline && outline->GetComponent<Platform::SpriteRenderer>())
          << battery->Name() << " cube " << k;
    }
    // This sets the upper limit that the loop above can't: a battery with a cube too many would
    // pass every lookup there, since those ask just for the outlines that should exist.
    EXPECT_FALSE(FindBelow(battery->Transform(), "Outline_" + std::to_string(i + 2)))
        << battery->Name() << " has one cube too many";
  }
  // The glow is required on the die's prefab, not on the die object, so the prefab reference has
  // to be set as well.
  EXPECT_TRUE(lesson->_trainDice && lesson->_trainDice->Prefab() &&
              HasChild(lesson->_trainDice->Prefab(), "Outline"));
  const auto& snapper = lesson->_scrollViewElementSnapper;
  EXPECT_TRUE(snapper);
  if (snapper) {
    // The scroll rect is taken from the snapper's own object, so the two components have to stay
    // together.
    const auto scroll = snapper->GetComponent<Platform::ScrollRect>();
    EXPECT_TRUE(scroll && scroll->Content());
    if (scroll && scroll->Content() && lesson->_batteryScrollContents) {
      // The lesson and the scroll rect each hold a reference to the list. They are compared by
      // game object, so that both act on the same list and not on two similar ones.
      EXPECT_EQ(scroll->Content()->GameObject(), lesson->_batteryScrollContents->GameObject());
    }
  }
  EXPECT_TRUE(lesson->_batteryScrollViewport && lesson->_rightArrow &&
              lesson->_batteryChoicePoint);
  // Both arrows step the list and tell the lesson.
  for (const char* arrow : {"LeftArrow", "RightArrow"}) {
    const auto found = view->Transform()->Find(arrow);
    // Both branches must have one type, hence the explicit empty reference. An arrow missing from
    // the view becomes a null button, and the expectation below fails with the arrow's name.
    const auto button = found ? found->GetComponent<Button2D>() : Ref<Button2D>();
    // The count is exact, so losing either listener or adding a third one fails.
    EXPECT_TRUE(button && button->_onButtonClick.GetPersistentEventCount() == 2) << arrow;
  }
  EXPECT_TRUE(lesson->_monkeyFunClip && lesson->_monkeySadClip);
  phrases.insert(phrases.end(),
                 {lesson->_howManyCubesAreOnCarAudioName,
                  lesson->_nowFindBatteryWithSuitableNumberAudioName,
                  lesson->_letsSeeHowManyCubesAreOnCarAudioName,
                  lesson->_howDoYouThinkHowManyAudioName, lesson->_howManyCubesInBatteryNowAudioName,
                  lesson->_thisBatteryIsLessThanWeNeedAudioName,
                  lesson->_thisBatteryIsMoreThanWeNeedAudioName,
                  lesson->_thisBatteryIsJustWhatWeNeedAudioName});
  return phrases;
}

// What both tray lessons need: a tray that is a dragged Dice of apples with its count and
// outline, its places, the counting strip and the sounds.
void ExpectTrays(const MathChooseTraysBase& lesson, std::size_t trays) {
  // Shared by the two tray lesson types, which differ here in the number of places they pass: 3
  // for the biggest or smallest tray, 4 for equal trays. It returns nothing, because each caller
  // gathers its own phrases.
  const auto& tray = lesson._tray;
  EXPECT_TRUE(tray);
  if (tray) {
    EXPECT_TRUE(tray->GetComponentInChildren<Draggable>(true));
    EXPECT_TRUE(tray->GetComponentInChildren<Platform::Collider2D>(true));
    EXPECT_TRUE(tray->GetComponentInChildren<Platform::TextMesh>(true));
    // Two separate outlines are needed: one on the tray object and one on the prefab the tray
    // refers to. Having one doesn't satisfy the check for the other.
    EXPECT_TRUE(HasChild(tray->GameObject(), "Outline"));
    EXPECT_TRUE(tray->Prefab() && HasChild(tray->Prefab(), "Outline"));
  }
  // The number must match exactly, so a spare place in the view fails just as a missing one does.
  EXPECT_EQ(lesson._trayPlaces.size(), trays);
  for (const auto& place : lesson._trayPlaces) EXPECT_TRUE(place);
  // Ten is a lower limit here, so a longer strip passes. The rod ladder, by contrast, requires an
  // exact count.
  EXPECT_TRUE(lesson._mathPath && lesson._mathPath->NumbersCount() >= 10);
  EXPECT_TRUE(lesson._handStartLeft && lesson._handStartRight);
  EXPECT_TRUE(lesson._monkeyFunClip && lesson._monkeySadClip && lesson._takeTrayClip &&
              lesson._placeTrayClip);
}

bool HasSprite(const Ref<Platform::Transform>& place) {
  // A null place gives false, so the callers can pass a field straight in. The sprite may be
  // anywhere below the place.
  return place && place->GetComponentInChildren<Platform::SpriteRenderer>(true);
}

// Two rows of the table at the end use this function, one for the biggest tray and one for the
// smallest. Both views must therefore fill the fields and phrases of both directions, whichever
// one they play.
std::vector<std::string> ExpectBiggestSmallestTray(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseTraysBiggestSmallest>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  // Three places are expected, one fewer than in the equal trays lesson.
  ExpectTrays(*lesson, 3);
  ExpectParameters(lesson->_monkey1, {"Fun", "Sad", "WantEat"});
  ExpectParameters(lesson->_monkeyThin, {"Fun", "Sad", "WantEat"});
  EXPECT_TRUE(HasSprite(lesson->_trayPlace1)) << "the place's outline";
  EXPECT_TRUE(lesson->_handTargetLeft && lesson->_handTargetRight);
  phrases.insert(phrases.end(), {lesson->_placeTrayWithBiggestNumberAudioName,
                                 lesson->_placeTrayWithSmallestNumberAudioName,
                                 lesson->_lookTrayWithBiggestNumberAudioName,
                                 lesson->_lookTrayWithSmallestNumberAudioName,
                                 lesson->_letsCountApplesTogetherAudioName});
  // The smallest names are tested for being filled in because the component holds both sets of
  // names, and this function also runs on the view that asks for the biggest tray.
  EXPECT_FALSE(lesson->_placeTrayWithSmallestNumberAudioName.empty());
  EXPECT_FALSE(lesson->_lookTrayWithSmallestNumberAudioName.empty());
  return phrases;
}

std::vector<std::string> ExpectEqualTrays(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseTraysEqual>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  // Four places are expected. The two target places are separate fields, checked below for a
  // sprite each.
  ExpectTrays(*lesson, 4);
  ExpectParameters(lesson->_monkey1, {"Fun", "Sad", "WantEat"});
  ExpectParameters(lesson->_monkey2, {"Fun", "Sad", "WantEat"});
  EXPECT_TRUE(lesson->_equalSign);
  EXPECT_TRUE(HasSprite(lesson->_trayPlace1) && HasSprite(lesson->_trayPlace2));
  EXPECT_TRUE(lesson->_leftPlaceOutline && lesson->_rightPlaceOutline);
  EXPECT_FALSE(lesson->_findTwoTraysWithEqualCountAudioName.empty());
  phrases.insert(phrases.end(), {lesson->_findTwoTraysWithEqualCountAudioName,
                                 lesson->_letsCountApplesTogetherAudioName,
                                 lesson->_hereTheyAreAudioName,
                                 lesson->_onTheseTraysApplesAreEqualAudioName});
  return phrases;
}

// The rod ladder: five columns of 1 to 5 "block" children on five places, the monkey whose
// states the lesson waits for (its clip events relayed to the lesson), the strip of 0 to 5.
std::vector<std::string> ExpectRodLadder(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathCuisenaireRodsMakeLadder>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  // Columns, drop points and colours are three lists of the same fixed length. A sixth column
  // would mean changing all three numbers here as well as the view.
  EXPECT_EQ(lesson->_columns.size(), 5u);
  EXPECT_EQ(lesson->_dropPoints.size(), 5u);
  EXPECT_EQ(lesson->_columnColors.size(), 5u);
  for (std::size_t k = 0; k < lesson->_columns.size(); ++k) {
    const auto& column = lesson->_columns[k];
    EXPECT_TRUE(column && column->GetComponent<Platform::Collider2D>()) << k;
    if (!column) continue;
    std::size_t blocks = 0;
    // Just the direct children are counted. Searching backwards from position 0 can match only at
    // the start of the name, so "block_2" counts and "my_block" doesn't. The match is
    // case-sensitive.
    for (int i = 0; i < column->Transform()->ChildCount(); ++i)
      if (column->Transform()->GetChild(i)->GameObject()->Name().rfind("block", 0) == 0) ++blocks;
    // Column 0 must have 1 block and column 4 must have 5, so the order of the list matters as
    // well as its length.
    EXPECT_EQ(blocks, k + 1) << "column " << k;
  }
  ExpectParameters(lesson->_monkey1, {"Reset", "Jump", "WrongRodIndex", "JumpWait"});
  // The relay is looked up on the monkey's own object. With no monkey the result is a null relay,
  // and the next expectation fails without a dereference.
  const auto relay = lesson->_monkey1 ? lesson->_monkey1->GetComponent<AnimationEventRelay>()
                                      : Ref<AnimationEventRelay>();
  EXPECT_TRUE(relay && relay->_target == lesson);
  // The count is exact because the strip includes zero: 0, 1, 2, 3, 4 and 5 make six numbers.
  EXPECT_TRUE(lesson->_mathpath && lesson->_mathpath->NumbersCount() == 6);
  EXPECT_TRUE(lesson->_handStart && lesson->_handTarget);
  EXPECT_TRUE(lesson->_monkeyFunClip && lesson->_monkeySadClip && lesson->_monkeyJumpClip);
  phrases.insert(phrases.end(),
                 {lesson->_weNeedToSwapColumnsAudioName, lesson->_letsHelpMonkeyAudioName});
  // The field holds a template, not a phrase name, so it is expanded for each n from 1 to 11. That
  // adds eleven names to the two above.
  for (int n = 1; n <= 11; ++n)
    phrases.push_back(Base::Format(lesson->_columnsOneAudioNameTemplate, n));
  return phrases;
}

// The mascot of a lesson that waits for its named states: every state the lesson names is on its
// controller, and its clip events reach the lesson through the relay beside it.
void ExpectOwnMascot(const ClassroomActivityBase& lesson, const std::vector<std::string>& states) {
  // ASSERT leaves this function at once, which is possible because it returns void. The lines
  // below dereference the mascot. The calling function carries on with its own checks.
  ASSERT_TRUE(lesson._mossel && lesson._mossel->RuntimeAnimatorController());
  // States are looked up by the hash of their name on layer 0, so a state kept on another layer
  // doesn't count. The message gives the plain name, since a hash would say nothing.
  for (const std::string& state : states)
    EXPECT_TRUE(lesson._mossel->HasState(0, Platform::Animator::StringToHash(state))) << state;
  const auto relay = lesson._mossel->GetComponent<AnimationEventRelay>();
  // The lesson arrives as a plain reference, so the relay's raw pointer is compared with its
  // address. A relay that points to another lesson fails.
  EXPECT_TRUE(relay && relay->_target.Get() == &lesson);
}

// A box dragged by itself with its number on a rich-text label.
void ExpectNumberBox(const Ref<Draggable>& box) {
  EXPECT_TRUE(box);
  // A null box is reported and skipped here, so callers can pass list entries unchecked. They
  // still have to test the box themselves before using it further.
  if (!box) return;
  EXPECT_TRUE(box->GetComponentInChildren<Platform::RichTextWorld>(true)) << box->Name();
  // The collider must be on the dragged object itself, whereas the label above may sit on a child.
  EXPECT_TRUE(box->GetComponent<Platform::Collider2D>()) << box->Name();
}

std::vector<std::string> ExpectStairs(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathMoveNumbersActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  // These are states on the controller, and the next check covers its parameters. The two are
  // separate sets: "Idle" appears in both and must exist as each.
  ExpectOwnMascot(*lesson, {"Idle", "Jump_move", "Jump_end", "Fall_start", "Fall_move",
                            "Fall_end", "Win_end"});
  ExpectParameters(lesson->_mossel, {"Jump", "Win", "Idle", "Fall"});
  // There is one box for each step. The view decides how many, and the next line rules out two
  // empty lists, which would otherwise compare equal.
  EXPECT_EQ(lesson->_dragBoxes.size(), lesson->_dropPoints.size());
  EXPECT_FALSE(lesson->_dropPoints.empty());
  for (const auto& box : lesson->_dragBoxes) ExpectNumberBox(box);
  for (std::size_t k = 0; k < lesson->_dropPoints.size(); ++k) {
    const auto& step = lesson->_dropPoints[k];
    EXPECT_TRUE(step);
    if (!step) continue;
    // Step 0 in the list has value 1, step 1 has value 2, and so on. The index is cast so that two
    // signed numbers are compared.
    EXPECT_EQ(step->_value, static_cast<std::int32_t>(k) + 1) << "steps rise by one";
    EXPECT_TRUE(step->StandPoint && step->HelpNumber && step->Number && step->FinishFallPoint);
    // The crystal step must be greater than zero. A field left at 0 fails even when the layout and
    // the template are set.
    EXPECT_TRUE(step->CrystalsLayout && step->_crystalTemplate && step->_crystalStep > 0.0f);
  }
  // The sixth box is a field of its own outside the list of steps. Its points are found by child
  // name, so renaming those children breaks it, while the steps hold their points as fields.
  EXPECT_TRUE(lesson->_box6 && lesson->_box6->Find("StandPoint") &&
              lesson->_box6->Find("HelpNumber"));
  EXPECT_TRUE(lesson->_mathPath && lesson->_dragHandStart && lesson->_dragHandTarget &&
              lesson->_finishWinPoint);
  EXPECT_TRUE(lesson->_stairsNumberTakeSound && lesson->_stairsNumberPutSound &&
              lesson->_stairsJumpSound && lesson->_stairsFallSound &&
              lesson->_stairsFallStepSound);
  phrases.insert(phrases.end(),
                 {lesson->_letsPlaceNumbersInOrderAudioName, lesson->_lookAtNumbersOrderAudioName,
                  lesson->_letsFindStepWithSameNumberAudioName, lesson->_andOneMoreAudioName});
  return phrases;
}

std::vector<std::string> ExpectLadders(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathMoveNumbers5_1>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  // These three have no numbered family and are written out. The loop adds four forms for each k
  // from 1 to 5, which makes 23 states in all. For k = 2 it adds Jump_2, Fall_2, Jump_down_2 and
  // Fall_Right_2.
  std::vector<std::string> states = {"Idle_Start", "Jump_6", "Idle_End"};
  for (int k = 1; k <= 5; ++k) {
    for (const char* form : {"Jump_{0}", "Fall_{0}", "Jump_down_{0}", "Fall_Right_{0}"})
      states.push_back(Base::Format(form, k));
  }
  ExpectOwnMascot(*lesson, states);
  ExpectParameters(lesson->_mossel, {"Jump", "Reset", "FailIndex"});
  EXPECT_EQ(lesson->_dragBoxesLeft.size(), 5u);
  EXPECT_EQ(lesson->_dragBoxesRight.size(), 5u);
  // Pointers are used so that the loop visits the lesson's own lists without copying them.
  for (const auto* boxes : {&lesson->_dragBoxesLeft, &lesson->_dragBoxesRight})
    for (const auto& box : *boxes) ExpectNumberBox(box);
  // Left step k counts 1 + k crystals, right step k 5 - k; each crystal has its outline.
  for (const auto* side : {&lesson->_dropPointsLeft, &lesson->_dropPointsRight}) {
    EXPECT_EQ(side->size(), 5u);
    for (std::size_t k = 0; k < side->size(); ++k) {
      // A null step gives a null transform, so an unset step and a step without a Crystals child
      // end in the same failure, and the loop goes on to the next step.
      const auto crystals = (*side)[k] ? (*side)[k]->Find("Crystals") : Ref<Platform::Transform>();
      EXPECT_TRUE(crystals);
      if (!crystals) continue;
      // The side is recognised by its address, which works because the outer loop holds pointers
      // to the fields and not copies. From k = 0 to k = 4 the left side wants 1, 2, 3, 4, 5
      // crystals and the right side 5, 4, 3, 2, 1.
      const int wanted = side == &lesson->_dropPointsLeft ? 1 + static_cast<int>(k)
                                                          : 5 - static_cast<int>(k);
      // The count covers every direct child, so an extra object placed under Crystals would be
      // taken for a crystal.
      EXPECT_EQ(crystals->ChildCount(), wanted);
      for (int c = 0; c < crystals->ChildCount(); ++c)
        EXPECT_TRUE(crystals->GetChild(c)->Find("Outline"));
    }
  }
  EXPECT_TRUE(lesson->_box6 && lesson->_box6->Find("Crystals"));
  EXPECT_TRUE(lesson->_dragHandStart && lesson->_dragHandTarget);
  phrases.insert(phrases.end(), {lesson->_letsPlaceNumbersInOrderAudioName,
                                 lesson->_lookAtNumbersOrderAudioName,
                                 lesson->_firstLetsBuildLadderToUpAudioName,
                                 lesson->_letsFindStepWithSameNumberAudioName,
                                 lesson->_andOneMoreAudioName});
  // Two templates are expanded with different ranges: the comparison phrase for 1 to 6 and the
  // one-less phrase for 1 to 5. Together they add eleven names to the five above.
  for (int c = 1; c <= 6; ++c)
    phrases.push_back(Base::Format(lesson->_nowLetsCompareAudioNameTemplate, c));
  for (int n = 1; n <= 5; ++n) phrases.push_back(Base::Format(lesson->_oneLessAudioNameTemplate, n));
  return phrases;
}

std::vector<std::string> ExpectLastTurtle(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseLastTurtleActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  ExpectOwnMascot(*lesson, {"Idle_End", "Fall_3", "Fall_4"});
  // The idle parameter is written in lower case here, unlike the "Idle" expected of the stairs
  // mascot. The two lists can't be merged or tidied to one spelling without changing what is
  // checked.
  ExpectParameters(lesson->_mossel, {"Jump", "idle", "FailIndex"});
  EXPECT_TRUE(lesson->_dropPoint);
  EXPECT_GE(lesson->_turtles.size(), 3u);
  for (const auto& turtle : lesson->_turtles) {
    ExpectNumberBox(turtle);
    // The box check above returns quietly on null and can't skip this iteration, so the turtle is
    // tested again before its game object is read.
    EXPECT_TRUE(turtle && HasChild(turtle->GameObject(), "Outline"));
  }
  EXPECT_FALSE(lesson->_turtlesInRiver.empty());
  // The turtles in the river need a number and an outline but no draggable or collider, so they
  // don't go through the box check used for the others.
  for (const auto& turtle : lesson->_turtlesInRiver) {
    EXPECT_TRUE(turtle && turtle->GetComponentInChildren<Platform::RichTextWorld>(true));
    EXPECT_TRUE(HasChild(turtle, "Outline"));
  }
  EXPECT_TRUE(lesson->_turtleShadow && lesson->_mathpath && lesson->_shadowGlow);
  EXPECT_TRUE(lesson->_turleTake && lesson->_turlePut && lesson->_stepSound && lesson->_fallSound);
  phrases.insert(phrases.end(),
                 {lesson->_letsLookAtNumbersOnTurtlesAudioName,
                  lesson->_whatNumberWillBeNextAudioName, lesson->_allNumbersGoInOrderAudioName,
                  lesson->_nextNumberInThisOrderIsAudioName,
                  lesson->_nowTryToPlaceCorrectTurtleAudioName});
  return phrases;
}

std::vector<std::string> ExpectBubbleBox(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseNumberByBubbleBoxActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectChoiceActivityBase(*lesson);
  ExpectParameters(lesson->_animator, {"Fun", "Sad"});
  // Both reactions end with the event the accept waits for, relayed to the lesson.
  const auto relay = lesson->_animator ? lesson->_animator->GetComponent<AnimationEventRelay>()
                                       : Ref<AnimationEventRelay>();
  // The relay must be on the same object as the animator and must point to this very lesson, not
  // just to some target.
  EXPECT_TRUE(relay && relay->_target == lesson);
  EXPECT_TRUE(lesson->_dropPoint && lesson->_contourBox);
  EXPECT_GE(lesson->_boxes.size(), 3u);
  for (const auto& box : lesson->_boxes) {
    ExpectNumberBox(box);
    if (!box) continue;
    // ClosedParts must carry the sprite itself; a sprite on one of its children is not enough.
    const auto closed = box->Transform()->Find("ClosedParts");
    EXPECT_TRUE(closed && closed->GetComponent<Platform::SpriteRenderer>());
    // The slash makes this a path: Apples is looked for inside OpenParts. Ten children is a
    // minimum, so a box may hold more.
    const auto apples = box->Transform()->Find("OpenParts/Apples");
    EXPECT_TRUE(apples && apples->ChildCount() >= 10) << "apples for the largest count";
  }
  EXPECT_TRUE(lesson->_patterns) << "the bubble's dot patterns";
  EXPECT_TRUE(lesson->_bubblePoint && lesson->_bubbleAppleTemplate &&
              HasChild(lesson->_bubbleAppleTemplate, "Outline"));
  EXPECT_TRUE(lesson->_boxTapClip && lesson->_boxPlaceClip && lesson->_monkeyFunClip &&
              lesson->_monkeySadClip);
  phrases.insert(phrases.end(), {lesson->_nowMonkeyWillShowYouHowManyAudioName,
                                 lesson->_letsCountApplesTogetherAudioName,
                                 lesson->_nowFindBoxWithThisAppleCountAudioName});
  return phrases;
}

// Each row joins a lesson's name and its bundle to the function that checks its view. A new lesson
// needs such a function, returning its phrase names, and a row here. The two single-tray lessons
// share both bundle and function.
const std::vector<ShippedLesson>& ChoiceLessons() {
  // The table is built on the first call and lives until the program ends, so the returned
  // reference stays valid.
  static const std::vector<ShippedLesson> lessons = {
      {"MathChooseBeadOneMoreOneLess", "classroom-activity-beads", ExpectBeads},
      {"MathChooseLastTurtle", "classroom-activity-last-turtle", ExpectLastTurtle},
      {"MathChooseNumberByBubbleBox", "classroom-activity-bubble-box", ExpectBubbleBox},
      {"MathMoveNumbers", "classroom-activity-stairs", ExpectStairs},
      {"MathMoveNumbers5_1", "classroom-activity-ladders", ExpectLadders},
      {"MathChooseTraysBiggest", "classroom-activity-trays", ExpectBiggestSmallestTray},
      {"MathChooseTraysSmallest", "classroom-activity-trays", ExpectBiggestSmallestTray},
      {"MathChooseTraysEqual", "classroom-activity-trays-equal", ExpectEqualTrays},
      {"MathCuisenaireRodsCarChooseRod", "classroom-activity-car-battery", ExpectBattery},
      {"MathCuisenaireRodsMakeLadder", "classroom-activity-rod-ladder", ExpectRodLadder},
  };
  return lessons;
}

TEST_F(ClassroomContentTest, EveryChoiceLessonShipsItsViewDescriptorAndPhrases) {
  // One test runs the whole table, so a lesson added as a row is covered without a test of its
  // own.
  ExpectShipped(ChoiceLessons());
}

}  // namespace
}  // namespace ChoiceContent
}  // namespace Velmoor::App::Classroom
