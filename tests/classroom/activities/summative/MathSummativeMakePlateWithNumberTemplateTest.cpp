// The make-plate lesson's view template: its own fields load from a document by name.

#include <gtest/gtest.h>

#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/MathSummativeMakePlateWithNumberActivity.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

// Builds the make-plate lesson from a JSON document and checks that its fields were filled by
// name. The document is loaded as a template, the template is instantiated, and the expectations
// read the lesson component on the copy, so a reference has to survive both steps to pass. A "ref"
// names an object in the document and "component" picks one on it: "Patterns" serves both the
// layout and the scroll, while "PatternTile" has no "component" because the field takes the object
// itself.
constexpr const char* kMakePlateLesson = R"({
  "name": "MakePlate",
  "components": [{"type": "Velmoor.App.Classroom.MathSummativeMakePlateWithNumberActivity",
    "fields": {
      "_numbersCount": 7,
      "_patternDropPoints": [{"ref": "Plate0", "component": "Velmoor.App.Classroom.MixedNumber"},
                             {"ref": "Plate1", "component": "Velmoor.App.Classroom.MixedNumber"}],
      "_draggablePatternPrefab": {"ref": "PatternTile"},
      "_patternsLayoutGroup": {"ref": "Patterns",
                               "component": "Velmoor.App.Classroom.VerticalLoopLayoutGroup2D"},
      "_patternsScroll": {"ref": "Patterns", "component": "Velmoor.App.Classroom.Scroll2D"},
      "_patternPlateAnimators": [{"ref": "Plate0", "component": "Platform.Animator"},
                                 {"ref": "Plate1", "component": "Platform.Animator"}]}}],
  "children": [
    {"name": "Plate0", "components": [{"type": "Velmoor.App.Classroom.MixedNumber"},
                                      {"type": "Platform.Animator"}]},
    {"name": "Plate1", "components": [{"type": "Velmoor.App.Classroom.MixedNumber"},
                                      {"type": "Platform.Animator"}]},
    {"name": "PatternTile", "active": false},
    {"name": "Patterns", "components": [
      {"type": "Velmoor.App.Classroom.VerticalLoopLayoutGroup2D"},
      {"type": "Velmoor.App.Classroom.Scroll2D"}]}]})";

TEST_F(ActivityTest, MakePlateTemplateFieldsLoadByName) {
  // The last argument matches the "name" of the document's root object, which carries the lesson
  // component.
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kMakePlateLesson, "MakePlate.prefab.json", "MakePlate");
  // The pointer checks are fatal because each following step dereferences the result of the one
  // before.
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<MathSummativeMakePlateWithNumberActivity>();
  ASSERT_TRUE(lesson);
  // Seven differs from the two plates, so the selection count checked at the end cannot be this
  // number by coincidence.
  EXPECT_EQ(lesson->_numbersCount, 7);
  // The size is asserted before the elements are indexed, so a list that failed to load stops the
  // test here and is not read out of range.
  ASSERT_EQ(lesson->_patternDropPoints.size(), 2u);
  EXPECT_TRUE(lesson->_patternDropPoints[0] && lesson->_patternDropPoints[1]);
  EXPECT_TRUE(lesson->_draggablePatternPrefab);
  EXPECT_TRUE(lesson->_patternsLayoutGroup);
  EXPECT_TRUE(lesson->_patternsScroll);
  ASSERT_EQ(lesson->_patternPlateAnimators.size(), 2u);
  EXPECT_TRUE(lesson->_patternPlateAnimators[1]);
  // One selection per plate.
  EXPECT_EQ(lesson->PatternsSelectedIndexes().size(), 2u);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
