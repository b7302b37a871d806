// The patterns lesson's view template: every field loads from a document, the creation builds
// the drum from the template's tile, and a tile, the arrows and the plate answer the child.

#include <gtest/gtest.h>

#include <vector>

#include "base/DateTime.h"

#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/AnimatedMixedNumber.h"
#include "classroom/activities/summative/MathSummativeChoosePlateWithPatternsActivity.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace summative_patterns_template_tests {

using Platform::Ref;

// Loads a whole patterns lesson from a document, makes a copy of it and plays one right answer on
// the copy. The document links fields to objects by their path under the root, plus a component
// type where the field holds a component, so renaming a child means changing each path that runs
// through it. The test first checks that the fields and the cloned tiles arrived, then shows the
// lesson and drags a tile to the plate. Unlike the lessons built in code, the scene here comes
// from the document alone, apart from the camera, which the test sets.
constexpr const char* kPatternsLesson = R"({
  "name": "Patterns",
  "components": [{"type": "Velmoor.App.Classroom.MathSummativeChoosePlateWithPatternsActivity",
    "fields": {
    "_dropPointNumber": {"ref": "Plate/Number", "component": "Velmoor.App.Classroom.DoubleNumber"},
    "_dropPointNumberCollider": {"ref": "Plate", "component": "Platform.BoxCollider2D"},
    "_draggableNumberPrefab": {"ref": "Slot"},
    "_numbersLayoutGroup": {"ref": "Drum/Column",
                            "component": "Velmoor.App.Classroom.VerticalLoopLayoutGroup2D"},
    "_scroll": {"ref": "Drum", "component": "Velmoor.App.Classroom.Scroll2D"},
    "_block": {"ref": "Block"},
    "_numbersCount": 5,
    "_pattern": {"ref": "Pattern", "component": "Velmoor.App.Classroom.AnimatedMixedNumber"},
    "_joy": {"ref": "Joy"},
    "_sad": {"ref": "Sad"},
    "_showTime": 1.5,
    "_hideTime": 0.5}}],
  "children": [
    {"name": "Plate", "transform": {"position": [3, 0, 0]}, "components": [
      {"type": "Platform.BoxCollider2D"}], "children": [
      {"name": "Number", "components": [{"type": "Platform.RichTextWorld"},
        {"type": "Velmoor.App.Classroom.DoubleNumber", "fields": {
          "_text": {"ref": "Plate/Number", "component": "Platform.RichTextWorld"}}}]}]},
    {"name": "Drum", "components": [
      {"type": "Velmoor.App.Classroom.Scroll2D", "fields": {
        "_content": {"ref": "Drum/Column", "component": "Platform.Transform"},
        "_vertical": true, "_centering": true}}], "children": [
      {"name": "Column", "components": [
        {"type": "Velmoor.App.Classroom.VerticalLoopLayoutGroup2D", "fields": {
          "_step": 1, "_maxDelta": 2.5, "_startY": -2,
          "_scroll": {"ref": "Drum", "component": "Velmoor.App.Classroom.Scroll2D"}}}]}]},
    {"name": "Slot", "active": false, "transform": {"position": [100, 100, 0]}, "children": [
      {"name": "Tile", "components": [
        {"type": "Platform.BoxCollider2D"}, {"type": "Velmoor.Lib.Util.DraggableObject"},
        {"type": "Platform.RichTextWorld"},
        {"type": "Velmoor.App.Classroom.MaskInteractiveDoubleNumber", "fields": {
          "_text": {"ref": "Slot/Tile", "component": "Platform.RichTextWorld"}}}]}]},
    {"name": "Block", "active": false},
    {"name": "Pattern", "components": [
      {"type": "Velmoor.App.Classroom.AnimatedMixedNumber", "fields": {
        "_tenFrame": {"ref": "Pattern/TenFrame", "component": "Velmoor.App.Classroom.DoubleNumber"},
        "_hands": {"ref": "Pattern/Hands", "component": "Velmoor.App.Classroom.DoubleNumber"},
        "_dice": {"ref": "Pattern/Dice", "component": "Velmoor.App.Classroom.DoubleNumber"}}}],
      "children": [
        {"name": "TenFrame", "active": false, "components": [{"type": "Platform.RichTextWorld"},
          {"type": "Velmoor.App.Classroom.DoubleNumber", "fields": {
            "_text": {"ref": "Pattern/TenFrame", "component": "Platform.RichTextWorld"}}}]},
        {"name": "Hands", "active": false, "components": [{"type": "Platform.RichTextWorld"},
          {"type": "Velmoor.App.Classroom.DoubleNumber", "fields": {
            "_text": {"ref": "Pattern/Hands", "component": "Platform.RichTextWorld"}}}]},
        {"name": "Dice", "active": false, "components": [{"type": "Platform.RichTextWorld"},
          {"type": "Velmoor.App.Classroom.DoubleNumber", "fields": {
            "_text": {"ref": "Pattern/Dice", "component": "Platform.RichTextWorld"}}}]}]},
    {"name": "Joy"},
    {"name": "Sad"}
  ]
})";

using SummativePatternsTemplateTest = ActivityTest;

// Runs in stages that rely on each other: load, copy, check the fields, show, drag. The ASSERT
// checks stop the test wherever a later line would dereference a null or index a list that is too
// short.
TEST_F(SummativePatternsTemplateTest, TheTemplateBuildsTheDrumAndTheLessonPlaysOnIt) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kPatternsLesson, "Patterns.prefab.json", "Patterns");
  ASSERT_TRUE(holder);
  // The lesson is played on the copy and not on the loaded holder, so the links between fields and
  // objects have to survive copying as well as loading.
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<MathSummativeChoosePlateWithPatternsActivity>();
  ASSERT_TRUE(lesson);
  // Both times differ from the 2 s and 0.6 s that a lesson built in code runs with, so matching
  // values must have been read from the document.
  EXPECT_FLOAT_EQ(lesson->_showTime, 1.5f);
  EXPECT_FLOAT_EQ(lesson->_hideTime, 0.5f);
  // The hands form stands for the pattern's own nested links; the test does not look at the other
  // two forms.
  ASSERT_TRUE(lesson->_pattern && lesson->_pattern->_hands && lesson->_joy && lesson->_sad);
  // The five comes from _numbersCount in the document, which holds a single tile under Slot.
  ASSERT_EQ(lesson->Numbers().size(), 5u) << "the creation cloned five tiles";
  ASSERT_EQ(lesson->DraggableObjects().size(), 5u);
  for (std::size_t j = 0; j < 5; ++j) {
    // The two lists run in parallel: entry j in each belongs to the same tile, which is why the
    // drag below can choose its object by the position of a number.
    ASSERT_TRUE(lesson->Numbers()[j] && lesson->DraggableObjects()[j]);
    // Slot is inactive in the document, so the clones must have been made active and placed under
    // active parents for this to hold.
    EXPECT_TRUE(lesson->Numbers()[j]->GameObject()->ActiveInHierarchy());
  }
  ASSERT_TRUE(lesson->NumbersDragAndDropLogic());

  // The document has no camera field, so the fixture's camera is set by hand before Show.
  lesson->_camera = camera;
  lesson->Show(screen, {}, DataWith({{"number", "1"}}));
  std::vector<int> shown;
  for (const auto& number : lesson->Numbers()) shown.push_back(number->CurrentNumber());
  // The numbers run downwards from 4 and pass from 1 to 10, which puts the target, 1, at index 3.
  EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 10}));
  // The template gives the pattern no animators, so only the chosen form is checked here, not
  // whether it is visible.
  EXPECT_EQ(lesson->_pattern->CurrentType(), MixedNumber::Type::Hands);

  // The child drops the 1 on the plate and accepts.
  const auto& tile = lesson->DraggableObjects()[3];
  tile->CallBeginDrag(::Base::DateTime::Now());
  // This is the position the document gives Plate, so the tile is let go right over its collider.
  // It must be moved before the drag ends, because the drop is judged from where the tile then is.
  tile->Transform()->SetPosition({3.0f, 0.0f, 0.0f});
  tile->CallEndDrag(::Base::DateTime::Now());
  // Gives the drop time to finish before the result is read.
  StepSeconds(2.0f);
  EXPECT_EQ(lesson->CheckResult(), ClassroomActivityResult::ResultType::Completed);
  // Block starts inactive in the document and must be inactive again, or still, once the drop is
  // over.
  EXPECT_FALSE(copy->Transform()->Find("Block")->GameObject()->ActiveSelf());
}

}  // namespace summative_patterns_template_tests
}  // namespace Velmoor::App::Classroom::Testing
