// The summative lessons' shipped content: each lesson's bundle, its descriptor with debug levels
// and its view, whose root is the lesson with the fields it cannot run without; the block-1 level
// that plays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/AnimatedMixedNumber.h"
#include "classroom/activities/summative/MathSummativeBlock1Activity.h"
#include "classroom/activities/summative/MathSummativeChoosePlateWithAmountActivity.h"
#include "classroom/activities/summative/MathSummativeChoosePlateWithPatternsActivity.h"
#include "classroom/activities/summative/MathSummativeMakeBridge.h"
#include "classroom/activities/summative/MathSummativeMakePlateWithNumberActivity.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "classroom/numbers/MaskInteractiveMixedNumber.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
namespace {
// Apart from the other content tests' helpers, which share a unity file with these.
namespace summative_content {

using Platform::Ref;
using Side = PlatePart::Side;
using Testing::ClassroomContentTest;
using Testing::ExpectActivityBase;
using Testing::ExpectParameters;
using Testing::ShippedLesson;

// A plate half shows its number on the half-plate picture of either side.
void ExpectHalf(const Ref<PlatePart>& half, Side side, const std::string& what) {
  ASSERT_TRUE(half) << what;
  EXPECT_TRUE(half->_text) << what << " shows no number";
  EXPECT_TRUE(half->_platePart) << what << " has no picture";
  EXPECT_EQ(half->_sprites.size(), 2u) << what << " lacks a side's picture";
  for (const auto& picture : half->_sprites) EXPECT_TRUE(picture) << what;
  ASSERT_TRUE(half->_part) << what << " cannot be hidden";
  ASSERT_TRUE(half->_defaultInfo) << what;
  EXPECT_EQ(half->_defaultInfo->Side, side) << what << " belongs to the other side";
}

// A tray piece rests at local zero under its slot (both a drag let go and a tap fly it there),
// is dragged by its own object (the one a tap flies back: its visible part's parent), and a tap
// on it reaches the lesson with its index.
void ExpectPiece(const Ref<PlatePart>& piece, Side side, const std::string& what) {
  ExpectHalf(piece, side, what);
  if (!piece || !piece->_part) return;
  const auto draggable =
      piece->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
  ASSERT_TRUE(draggable) << what << " cannot be dragged";
  const auto moved = draggable->Transform();
  EXPECT_EQ(piece->_part->Transform()->Parent(), moved)
      << what << ": a tap flies home another object than the drag moves";
  const auto at = moved->LocalPosition();
  EXPECT_TRUE(std::abs(at.x) < 1e-4f && std::abs(at.y) < 1e-4f)
      << what << " rests away from where it flies home";
  // A placed piece hides its part but keeps this collider: the bridge half is picked up by it.
  const auto collider = moved->GetComponent<Platform::BoxCollider2D>();
  ASSERT_TRUE(collider) << what << " cannot be touched";
  if (piece->_platePart) {
    EXPECT_GE(collider->Size().x, piece->_platePart->Size().x * 0.8f) << what;
    EXPECT_GE(collider->Size().y, piece->_platePart->Size().y * 0.8f) << what;
  }
  const auto tap = moved->GetComponent<Button2D>();
  EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1)
      << what << " gives no tap to the lesson";
}

std::vector<std::string> ExpectBridge(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathSummativeMakeBridge>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // Without one of its own the lesson adds a drag component, with a warning, at every start.
  EXPECT_TRUE(view->GetComponent<DragAndDropLogic>()) << "the bridge has no drag component";
  EXPECT_GT(lesson->_sum, 0);
  EXPECT_TRUE(lesson->_sumText) << "the sum is not shown";
  const auto needed = static_cast<std::size_t>(lesson->_sum) + 1;
  EXPECT_EQ(lesson->_bridgePlates.size(), needed);
  EXPECT_EQ(lesson->_leftPlateParts.size(), needed);
  EXPECT_EQ(lesson->_rightPlateParts.size(), needed);
  EXPECT_TRUE(lesson->_plateTakeSound && lesson->_platePutSound && lesson->_bridgeDestroySound &&
              lesson->_bridgeDoneSound);
  if (lesson->_completeFx) {
    EXPECT_FALSE(lesson->_completeFx->ActiveSelf()) << "the success shown from the start";
  }
  // The drop points are the bridge halves' places; a piece let go finds the nearest one, so the
  // places must lie apart by more than half a piece, and away from the trays.
  std::vector<Platform::Vector3> points;
  for (std::size_t j = 0; j < lesson->_bridgePlates.size(); ++j) {
    const auto& plate = lesson->_bridgePlates[j];
    const std::string what = Base::Format("bridge plate {0}", j);
    EXPECT_TRUE(plate) << what;
    if (!plate) continue;
    EXPECT_TRUE(plate->_plate && plate->_plus) << what << " cannot flash or show its plus";
    if (plate->_plate) {
      EXPECT_TRUE(plate->_plate->GameObject()->ActiveSelf()) << what << " is never whole";
    }
    if (plate->_plus) {
      // The plate shows and hides its plus and whole picture by their components only.
      EXPECT_TRUE(plate->_plus->GameObject()->ActiveSelf()) << what << "'s plus never shows";
      EXPECT_FALSE(plate->_plus->Enabled()) << what << " shows its plus";
    }
    ExpectHalf(plate->_left, Side::Left, what + "'s left half");
    ExpectHalf(plate->_right, Side::Right, what + "'s right half");
    if (!plate->_left || !plate->_right || !plate->_left->_part || !plate->_right->_part) continue;
    for (const auto& half : {plate->_left, plate->_right}) {
      // Hiding the half rewinds its fall; an animator outside what hides would keep the next
      // bridge's half in the river.
      const auto fall = half->GetComponentInChildren<Platform::Animator>(true);
      EXPECT_TRUE(fall) << what << "'s halves cannot fall";
      if (!fall) continue;
      EXPECT_TRUE(fall->Transform() == half->_part->Transform() ||
                  fall->Transform()->IsChildOf(half->_part->Transform()))
          << what << ": a fallen half stays fallen";
      ExpectParameters(fall, {"DropIndex"});
    }
    const auto left = plate->_left->_part->Transform()->Position();
    const auto right = plate->_right->_part->Transform()->Position();
    EXPECT_LT(left.x, right.x) << what << "'s halves are swapped";
    points.push_back(left);
    points.push_back(right);
  }
  std::vector<Platform::Vector3> homes;
  for (std::size_t k = 0; k < lesson->_leftPlateParts.size(); ++k) {
    ExpectPiece(lesson->_leftPlateParts[k], Side::Left, Base::Format("left piece {0}", k));
    if (lesson->_leftPlateParts[k])
      homes.push_back(lesson->_leftPlateParts[k]->Transform()->Position());
  }
  for (std::size_t k = 0; k < lesson->_rightPlateParts.size(); ++k) {
    ExpectPiece(lesson->_rightPlateParts[k], Side::Right, Base::Format("right piece {0}", k));
    if (lesson->_rightPlateParts[k])
      homes.push_back(lesson->_rightPlateParts[k]->Transform()->Position());
  }
  const auto apart = [](const Platform::Vector3& a, const Platform::Vector3& b, float d) {
    return std::abs(a.x - b.x) >= d || std::abs(a.y - b.y) >= d;
  };
  for (std::size_t a = 0; a < points.size(); ++a) {
    for (std::size_t b = a + 1; b < points.size(); ++b)
      EXPECT_TRUE(apart(points[a], points[b], 0.5f)) << "places " << a << " and " << b;
    for (std::size_t h = 0; h < homes.size(); ++h)
      EXPECT_TRUE(apart(points[a], homes[h], 0.8f)) << "place " << a << " lies on a tray";
  }
  return phrases;
}

// The drum and plate every block-1 summative lesson plays with.
void ExpectDrumAndPlate(const MathSummativeBlock1Activity& lesson, std::int32_t tiles = 5) {
  ASSERT_TRUE(lesson._dropPointNumber) << "nothing can be put on the plate";
  EXPECT_TRUE(lesson._dropPointNumber->_text) << "the plate shows no number";
  ASSERT_TRUE(lesson._dropPointNumberCollider) << "every drop goes home";
  // The base hides the number's object while the plate is empty: the drop area must stay.
  EXPECT_FALSE(
      lesson._dropPointNumberCollider->Transform()->IsChildOf(lesson._dropPointNumber->Transform()))
      << "an empty plate takes no number";
  const auto plateTap = lesson._dropPointNumberCollider->GetComponent<Button2D>();
  EXPECT_TRUE(plateTap && plateTap->_onButtonClick.GetPersistentEventCount() == 1)
      << "a tap on the plate does not give its number back";
  ASSERT_TRUE(lesson._numbersLayoutGroup && lesson._scroll) << "the drum cannot turn";
  EXPECT_EQ(lesson._scroll->Content(), lesson._numbersLayoutGroup->Transform())
      << "the scroll turns another strip than the drum's";
  EXPECT_EQ(lesson._numbersCount, tiles) << "the drum's moves are laid out for another count";
  EXPECT_GT(lesson._numbersLayoutGroup->Step(), 0.0f);
  // A tile is a slot the layout places, with the dragged number below it: a number on the slot
  // itself would be moved by both.
  ASSERT_TRUE(lesson._draggableNumberPrefab) << "the drum stays empty";
  const auto slot = lesson._draggableNumberPrefab->Transform();
  EXPECT_FALSE(
      lesson._draggableNumberPrefab->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>())
      << "the tile's slot is dragged";
  const auto tile = lesson._draggableNumberPrefab
                        ->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
  ASSERT_TRUE(tile) << "a tile cannot be dragged";
  const auto number = tile->GetComponentInChildren<MaskInteractiveDoubleNumber>(true);
  ASSERT_TRUE(number && number->_text) << "a tile shows no number";
  const auto tap = tile->GetComponent<Button2D>();
  EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1)
      << "a tapped tile does not turn to the centre";
  EXPECT_TRUE(slot->ChildCount() > 0);
  EXPECT_TRUE(lesson._numberTakeSound && lesson._numberPutSound && lesson._arrow_tap);
}

std::vector<std::string> ExpectLights(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathSummativeChoosePlateWithAmountActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectDrumAndPlate(*lesson);
  // The drum holds 10 .. 1: a level may ask for any of them.
  EXPECT_EQ(lesson->_lights.size(), 10u) << "a number of the drum cannot be shown";
  EXPECT_TRUE(lesson->_house) << "every light goes back";
  if (!lesson->_house) return phrases;
  for (std::size_t i = 0; i < lesson->_lights.size(); ++i) {
    const auto& light = lesson->_lights[i];
    EXPECT_TRUE(light && light->GetComponent<Platform::Collider2D>())
        << "light " << i << " cannot be dragged";
    if (!light) continue;
    // A light that starts in the house could not be told from one the child counted.
    const auto at = light->Transform()->Position();
    const auto houseAt = lesson->_house->Transform()->Position();
    const auto house = lesson->_house.As<Platform::BoxCollider2D>();
    if (house) {
      EXPECT_TRUE(std::abs(at.x - houseAt.x) > house->Size().x / 2 ||
                  std::abs(at.y - houseAt.y) > house->Size().y / 2)
          << "light " << i << " starts in the house";
    }
  }
  EXPECT_TRUE(lesson->_lightTakeSound && lesson->_lightPutSound);
  return phrases;
}

std::vector<std::string> ExpectPatterns(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathSummativeChoosePlateWithPatternsActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectDrumAndPlate(*lesson);
  const auto& pattern = lesson->_pattern;
  EXPECT_TRUE(pattern) << "no pattern is shown";
  if (!pattern) return phrases;
  // The cycle goes through the three forms; each must be there and come and go.
  EXPECT_TRUE(pattern->TenFrame() && pattern->Hands() && pattern->Dice())
      << "the pattern lacks a form";
  for (const auto& animator :
       {pattern->_tenFrameAnimator, pattern->_handsAnimator, pattern->_diceAnimator}) {
    ExpectParameters(animator, {"Show", "Hide"});
  }
  EXPECT_GT(lesson->_showTime, 0.0f) << "a form is never seen";
  // The outcome pictures cover the pattern only after the accept.
  for (const auto& picture : {lesson->_joy, lesson->_sad}) {
    EXPECT_TRUE(picture && !picture->ActiveSelf()) << "an outcome shown from the start";
  }
  return phrases;
}

// The pattern drum and the plates its patterns go on.
void ExpectPatternDrum(const MathSummativeMakePlateWithNumberActivity& lesson) {
  ASSERT_TRUE(lesson._patternsLayoutGroup && lesson._patternsScroll) << "no pattern drum";
  EXPECT_EQ(lesson._patternsScroll->Content(), lesson._patternsLayoutGroup->Transform());
  EXPECT_NE(lesson._patternsLayoutGroup, lesson._numbersLayoutGroup);
  ASSERT_TRUE(lesson._draggablePatternPrefab) << "the pattern drum stays empty";
  const auto tile = lesson._draggablePatternPrefab
                        ->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
  ASSERT_TRUE(tile) << "a pattern cannot be dragged";
  EXPECT_NE(tile->GameObject(), lesson._draggablePatternPrefab) << "the slot is dragged";
  const auto pattern = tile->GetComponentInChildren<MaskInteractiveMixedNumber>(true);
  ASSERT_TRUE(pattern) << "a pattern tile shows nothing";
  EXPECT_TRUE(pattern->TenFrame() && pattern->Hands() && pattern->Dice())
      << "a pattern tile lacks a form";
  EXPECT_FALSE(lesson._patternDropPoints.empty()) << "no answer can be right";
  for (std::size_t p = 0; p < lesson._patternDropPoints.size(); ++p) {
    const auto& plate = lesson._patternDropPoints[p];
    EXPECT_TRUE(plate) << "pattern plate " << p;
    if (!plate) continue;
    EXPECT_TRUE(plate->TenFrame() && plate->Hands() && plate->Dice())
        << "pattern plate " << p << " cannot show every form";
    // The plate's pattern hides while it is empty; its tap must stay.
    const auto board = plate->Transform()->Parent();
    const auto tap = board ? board->GetComponent<Button2D>() : Ref<Button2D>{};
    EXPECT_TRUE(tap && tap->_onButtonClick.GetPersistentEventCount() == 1)
        << "pattern plate " << p << " gives no pattern back";
  }
  EXPECT_TRUE(lesson._patternTakeSound && lesson._patternPutSound);
}

std::vector<std::string> ExpectMakePlate(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathSummativeMakePlateWithNumberActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  ExpectDrumAndPlate(*lesson, MathSummativeMakePlateWithNumberActivity::PatternDrumTiles);
  ExpectPatternDrum(*lesson);
  return phrases;
}

std::vector<ShippedLesson> SummativeLessons() {
  return {
      {"MathSummativeMakeBridge", "classroom-activity-summative-bridge", ExpectBridge},
      {"MathSummativeChoosePlateWithAmount", "classroom-activity-summative-lights", ExpectLights},
      {"MathSummativeChoosePlateWithPatterns", "classroom-activity-summative-patterns",
       ExpectPatterns},
      {"MathSummativeMakePlateWithNumber", "classroom-activity-summative-make-plate",
       ExpectMakePlate}};
}

TEST_F(ClassroomContentTest, EverySummativeLessonShipsItsViewDescriptorAndPhrases) {
  ExpectShipped(SummativeLessons());
}

// Each block-1 summative level is on the math map, the first of a road of its own, and plays one
// shipped lesson.
TEST_F(ClassroomContentTest, TheSummativeLevelsPlayShippedLessons) {
  struct Expected {
    const char* level;
    const char* descriptor;
    // The parameter that names the task's numbers (comma-separated), and the range each must
    // lie in; none for nullptr.
    const char* parameter;
    int low, high;
  };
  // The drums hold 10 .. 1, the lights lesson ten lights, a ten frame shows up to ten.
  const Expected levels[] = {
      {"MathBlock1Level8", "MathSummativeMakeBridge", nullptr, 0, 0},
      {"MathBlock1Level9", "MathSummativeChoosePlateWithAmount", "number", 1, 10},
      {"MathBlock1Level10", "MathSummativeChoosePlateWithPatterns", "number", 1, 10},
      {"MathBlock1Level11", "MathSummativeMakePlateWithNumber", "numbers", 1, 10}};
  const auto config = Config();
  ASSERT_TRUE(config);
  ASSERT_FALSE(config->SectionsDataConfigs.empty());
  const auto& blocks = config->SectionsDataConfigs[0].Blocks;
  ASSERT_FALSE(blocks.empty());
  const auto section = MathConfig();
  ASSERT_TRUE(section && !section->Blocks.empty() && section->Blocks[0]);
  for (const auto& expected : levels) {
    SCOPED_TRACE(expected.level);
    const auto level = std::find_if(blocks[0].Levels.begin(), blocks[0].Levels.end(),
                                    [&](const auto& l) { return l.Id == expected.level; });
    ASSERT_NE(level, blocks[0].Levels.end());
    ASSERT_EQ(level->Activities.size(), 1u);
    EXPECT_EQ(level->Activities[0].Config, expected.descriptor);
    EXPECT_TRUE(Descriptor(expected.descriptor)) << "the level plays no shipped lesson";
    if (expected.parameter) {
      std::string value;
      for (const auto& p : level->Activities[0].Properties)
        if (p.Key == expected.parameter) value = p.Value;
      EXPECT_FALSE(value.empty()) << "the level names no task";
      std::stringstream numbers(value);
      for (std::string number; std::getline(numbers, number, ',');) {
        const int n = std::atoi(number.c_str());
        EXPECT_TRUE(n >= expected.low && n <= expected.high) << "the task cannot be solved";
      }
    }
    const auto& onMap = section->Blocks[0]->Data.Levels;
    const auto placed = std::find_if(onMap.begin(), onMap.end(),
                                     [&](const auto& l) { return l && l->Id == expected.level; });
    ASSERT_NE(placed, onMap.end()) << "not on the map";
    EXPECT_NE((*placed)->PreviousLevelId, (*placed)->Id) << "on the block's road";
  }
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace summative_content
}  // namespace
}  // namespace Velmoor::App::Classroom
