// The placement test's shipped content: each lesson's bundle, its descriptor with debug levels and
// its view, whose root is the lesson with the fields it cannot run without; the phrases it names
// are in the section's localized bundle. And the placement level itself: its lessons in order,
// with the properties that let a child who gets everything right reach the ideal goals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "base/Text.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/placement/LiveHiddenObject.h"
#include "classroom/activities/placement/MathPreassesmentAmountDigitActivity.h"
#include "classroom/activities/placement/MathPreassesmentColoringActivity.h"
#include "classroom/activities/placement/MathPreassesmentMakeNumberWallActivity.h"
#include "classroom/activities/placement/MathPreassesmentSearchForNumbersActivity.h"
#include "classroom/activities/placement/MathSearchActivity.h"
#include "classroom/activities/placement/MathTutorialGate.h"
#include "classroom/activities/placement/PaintNumber.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/numbers/MixedNumber.h"
#include "classroom/numbers/NumberBase.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/Sprite.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/text/RichTextLabel.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
// Its own namespace: unity builds compile it beside the other content tests.
namespace PlacementContent {
namespace {

using Platform::Ref;
using Testing::ClassroomContentTest;
using Testing::ExpectActivityBase;
using Testing::ExpectParameters;
using Testing::ShippedLesson;

constexpr const char* kPlacementLevel = "MathBlock1Level2";

std::vector<std::string> ExpectGate(const Ref<Platform::GameObject>& view) {
  const auto gate = view->GetComponent<MathTutorialGate>();
  EXPECT_TRUE(gate);
  if (!gate) return {};
  // The gate says its own phrases: no welcome or explanation of the base.
  EXPECT_TRUE(gate->_camera && gate->_mossel && gate->_helpHand);
  EXPECT_TRUE(gate->_button && gate->_button->GetComponent<Platform::Collider2D>())
      << "the gold button takes the press on its collider";
  EXPECT_TRUE(gate->_button && gate->_button->GetComponent<Platform::EventTrigger>());
  EXPECT_TRUE(gate->_buttonFX);
  return {"Classroom_Tutorial_1", "Classroom_Tutorial_2", "Classroom_Tutorial_3",
          "Classroom_Tutorial_6", "Classroom_Tutorial_7"};
}

// The texts of the hidden numbers: each a number, none twice.
void ExpectNumberTexts(const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_TRUE(MathSearchActivity::ParseHiddenNumber(texts[i])) << texts[i];
    const auto before = texts.begin() + static_cast<std::ptrdiff_t>(i);
    EXPECT_EQ(std::count(texts.begin(), before, texts[i]), 0) << texts[i];
  }
}

std::vector<std::string> ExpectHiddenSearch(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathSearchActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // The talking character, and the five numbers the hint needs (it points at the fifth).
  ExpectParameters(lesson->_animator, {"Talk"});
  EXPECT_GE(lesson->_hiddenObjects.size(), 5u);
  EXPECT_TRUE(lesson->_numberSounds);
  std::vector<std::string> texts;
  for (const auto& hidden : lesson->_hiddenObjects) {
    EXPECT_TRUE(hidden && hidden->_found);
    EXPECT_TRUE(hidden && hidden->GetComponent<Platform::Collider2D>());
    EXPECT_TRUE(hidden && hidden->GetComponent<Button2D>()) << "a tap finds it";
    if (hidden) texts.push_back(hidden->NumberText());
  }
  ExpectNumberTexts(texts);
  return phrases;
}

std::vector<std::string> ExpectSearch(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathPreassesmentSearchForNumbersActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // The short hint points at the third number; every number has a cell to fly to.
  EXPECT_GE(lesson->_hiddenObjects.size(), 3u);
  EXPECT_GE(lesson->_scaleCells.size(), lesson->_hiddenObjects.size());
  for (const auto& cell : lesson->_scaleCells) EXPECT_TRUE(cell);
  EXPECT_TRUE(lesson->_numberSounds);
  EXPECT_TRUE(lesson->_scaleShadow);
  std::vector<std::string> texts;
  for (const auto& hidden : lesson->_hiddenObjects) {
    EXPECT_TRUE(hidden);
    if (!hidden) continue;
    SCOPED_TRACE(hidden->GameObject()->Name());
    EXPECT_TRUE(hidden->_found);
    EXPECT_TRUE(hidden->GetComponent<Platform::Collider2D>());
    EXPECT_TRUE(hidden->GetComponent<Button2D>()) << "a tap finds it";
    ExpectParameters(hidden->_animator, {"Tap", "Reset"});
    texts.push_back(hidden->NumberText());
  }
  // The texts key the result details the analyser reads.
  ExpectNumberTexts(texts);
  for (const std::string& phrase :
       {lesson->_firstTipTutorialPhrase, lesson->_clickOnQuestionTutorialPhrase,
        lesson->_tryToFindHiddenNumbersTutorialPhrase, lesson->_clickOnQuestionAlwaysTutorialPhrase,
        lesson->_acceptTutorialPhrase})
    phrases.push_back(phrase);
  return phrases;
}

using Draggable = Velmoor::Lib::Util::BaseDraggableObject;

void ExpectGates(const MathNumberGatesActivity& lesson) {
  ExpectParameters(lesson._gates, {"Idle", "Right", "Wrong"});
  EXPECT_TRUE(lesson._gatesOpenSound && lesson._gatesTrembleFailSound);
}

std::vector<std::string> ExpectAmountDigit(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathPreassesmentAmountDigitActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_movingHelpHand) << "the hint moves a card to a plate";
  ExpectGates(*lesson);
  // Three of everything; a card is dragged by its own draggable and hit by its collider.
  EXPECT_EQ(lesson->_textNumbers.size(), 3u);
  EXPECT_EQ(lesson->_plates.size(), 3u);
  EXPECT_EQ(lesson->_tenFrames.size(), 3u);
  for (const auto& card : lesson->_textNumbers) {
    EXPECT_TRUE(card && card->_text);
    EXPECT_TRUE(card && card->GetComponentInChildren<Draggable>(true));
    EXPECT_TRUE(card && card->GetComponentInChildren<Platform::Collider2D>(true));
  }
  for (const auto& plate : lesson->_plates) EXPECT_TRUE(plate);
  // Up to ten apples each.
  for (const auto& frame : lesson->_tenFrames) EXPECT_TRUE(frame && frame->_items.size() == 10u);
  EXPECT_TRUE(lesson->_plateTakeSound && lesson->_platePutSound);
  return phrases;
}

std::vector<std::string> ExpectColoring(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathPreassesmentColoringActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  // Without the outline or its touch area no painter is made and nothing can be coloured.
  EXPECT_TRUE(lesson->_borders && lesson->_borders->Sprite() &&
              lesson->_borders->Sprite()->Texture());
  EXPECT_TRUE(lesson->_drawingZone &&
              lesson->_drawingZone->GetComponent<Platform::Collider2D>());
  EXPECT_FALSE(lesson->_backgroundZones.empty());
  ExpectParameters(lesson->_coloring, {"Idle", "Right", "Wrong"});
  EXPECT_TRUE(lesson->_wall && lesson->_disappearParticleSystem);
  // A pot for each label's number, each pot tappable.
  std::vector<std::int32_t> pots;
  for (const auto& paint : lesson->_paints) {
    EXPECT_TRUE(paint && paint->_paint && paint->GetComponent<Button2D>());
    if (paint) pots.push_back(paint->_number);
  }
  EXPECT_FALSE(lesson->_numbers.empty());
  for (const auto& label : lesson->_numbers) {
    EXPECT_TRUE(label && label->_simpleNumber) << "the label shows its number";
    if (!label) continue;
    EXPECT_NE(std::count(pots.begin(), pots.end(), label->_number), 0) << label->_number;
  }
  EXPECT_FALSE(lesson->_drawingTapSounds.empty());
  return phrases;
}

void ExpectHalf(const Ref<PlatePart>& half) {
  ASSERT_TRUE(half);
  SCOPED_TRACE(half->GameObject()->Name());
  EXPECT_TRUE(half->_platePart && half->_part && half->_root && half->_collider);
  EXPECT_EQ(half->_sprites.size(), 2u) << "a picture for each side";
  EXPECT_TRUE(half->_text) << "the half shows its number";
  EXPECT_TRUE(half->GetComponentInChildren<Draggable>(true));
}

std::vector<std::string> ExpectNumberWall(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathPreassesmentMakeNumberWallActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_movingHelpHand);
  ExpectGates(*lesson);
  // Without the templates, rows and scroll the belt is not built.
  EXPECT_TRUE(lesson->_conveyorPlatePartPrefab && lesson->_conveyorItemPrefab);
  if (lesson->_conveyorPlatePartPrefab)
    ExpectHalf(lesson->_conveyorPlatePartPrefab->GetComponent<PlatePart>());
  EXPECT_TRUE(lesson->_conveyorPlatePartsLayout && lesson->_conveyorItemsLayout &&
              lesson->_conveyorScroll);
  EXPECT_GT(lesson->_conveyorItemCount, 0);
  EXPECT_GT(lesson->_sum, 0);
  EXPECT_TRUE(lesson->_sumText);
  EXPECT_FALSE(lesson->_wallPlates.empty());
  for (const auto& plate : lesson->_wallPlates) {
    EXPECT_TRUE(plate);
    if (!plate) continue;
    EXPECT_TRUE(plate->_plate && plate->_plus);
    ExpectHalf(plate->_left);
    ExpectHalf(plate->_right);
  }
  if (lesson->_fakePlatePart) ExpectHalf(lesson->_fakePlatePart);
  EXPECT_TRUE(lesson->_completed);
  return phrases;
}

std::vector<ShippedLesson> PlacementLessons() {
  return {
      {"MathTutorial", "classroom-activity-tutorial", ExpectGate},
      {"MathSearch", "classroom-activity-search", ExpectHiddenSearch},
      {"MathPreassesmentSearchForNumbers", "classroom-activity-search-numbers", ExpectSearch},
      {"MathPreassesmentAmountDigit", "classroom-activity-amount-digit", ExpectAmountDigit},
      {"MathPreassesmentColoring", "classroom-activity-coloring-numbers", ExpectColoring},
      {"MathPreassesmentMakeNumberWall", "classroom-activity-number-wall", ExpectNumberWall},
  };
}

TEST_F(ClassroomContentTest, EveryPlacementLessonShipsItsViewDescriptorAndPhrases) {
  ExpectShipped(PlacementLessons());
}

std::map<std::string, std::string> Properties(const ClassroomLevelDescriptor::Activity& activity) {
  std::map<std::string, std::string> properties;
  for (const auto& p : activity.Properties) properties[p.Key] = p.Value;
  return properties;
}

// The goal ids of a goals text ("mode|id;id"), each a goal of the math section.
std::vector<std::string> GoalIds(const std::string& goals) {
  const auto parts = Base::Text::Split(goals, U'|');
  if (parts.size() != 2) return {"<" + goals + ">"};
  std::vector<std::string> ids;
  for (const auto& id : Base::Text::Split(parts[1], U';'))
    if (!id.empty()) ids.push_back(id);
  return ids;
}

// All right: the search finds every number and adds the two lessons between it and the wall; each
// lesson's win goals are known goals, and every level the test may place the child at exists.
TEST_F(ClassroomContentTest, ThePlacementLevelLeadsAChildWhoIsAlwaysRightToTheIdealGoals) {
  const auto config = Config();
  const auto math = MathConfig();
  ASSERT_TRUE(config && math);
  const ClassroomLevelDescriptor* level = nullptr;
  for (const auto& block : config->SectionsDataConfigs[0].Blocks)
    for (const auto& candidate : block.Levels)
      if (candidate.Id == kPlacementLevel) level = &candidate;
  ASSERT_TRUE(level);
  ASSERT_EQ(level->Activities.size(), 4u);
  // The runner puts the gate in front only of a level whose first lesson names "Preassesment".
  EXPECT_NE(level->Activities[0].Config.find("Preassesment"), std::string::npos);

  const auto search = Properties(level->Activities[0]);
  ASSERT_EQ(search.count("resultsCount"), 1u);
  EXPECT_EQ(search.at("resultsCount"), "1");
  EXPECT_EQ(search.at("result1"), "1,2,3,4,5") << "the texts of the five hidden numbers";
  EXPECT_EQ(search.at("result1activities"), "2,3") << "amount and digit, colouring";
  const auto coloring = Properties(level->Activities[2]);
  EXPECT_EQ(coloring.at("resultsCount"), "1");
  EXPECT_EQ(coloring.at("result1"), "1,2,3");
  const auto wall = Properties(level->Activities[3]);
  EXPECT_EQ(wall.at("winMistakesCount"), "0");

  std::vector<std::string> goals;
  const auto amount = Properties(level->Activities[1]);
  for (const auto& text : {search.at("result1goals"), amount.at("winGoals"),
                           coloring.at("winGoals"), wall.at("winGoals")})
    for (const auto& id : GoalIds(text)) goals.push_back(id);
  EXPECT_EQ(goals, (std::vector<std::string>{"Numbers", "AmountDigit", "Coloring", "NumberWall"}));
  for (const auto& id : goals) EXPECT_TRUE(math->GetGoal(id)) << id;

  std::vector<std::string> levels;
  for (const auto& block : config->SectionsDataConfigs[0].Blocks)
    for (const auto& candidate : block.Levels) levels.push_back(candidate.Id);
  for (const auto& activity : level->Activities)
    for (const auto& [key, value] : Properties(activity)) {
      if (key.find("Level") == std::string::npos && !key.ends_with("level")) continue;
      EXPECT_NE(std::count(levels.begin(), levels.end(), value), 0) << key << " " << value;
    }
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace PlacementContent
}  // namespace Velmoor::App::Classroom
