// The lesson's view template: its fields load from a document and a basket's button calls the
// lesson with the basket's index.

#include <gtest/gtest.h>

#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/numbers/MathMakeTenFrameWithColorsActivity.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace coloured_ten_frame_template_tests {

using Platform::Ref;

// A two-basket, two-plate lesson written as a document, with references given by object name or by
// path, as in "Tutorial/Dot0". Only "Yellow" carries a button, whose call passes 1, its index in
// _draggableApples. The plates have no drag handle, and the texts, monkeys, mascot and sounds are
// not set, so the test below shows the lesson and clicks with those fields left out. The phrase
// lists have five and three entries, the same sizes the fixture's Build gives for two baskets.
constexpr const char* kLesson = R"({
  "name": "Colours",
  "components": [{"type": "Velmoor.App.Classroom.MathMakeTenFrameWithColorsActivity", "fields": {
    "_draggableApples": [{"ref": "Red", "component": "Velmoor.App.Classroom.Apple"},
                         {"ref": "Yellow", "component": "Velmoor.App.Classroom.Apple"}],
    "_dropPointApples": [{"ref": "Plate0", "component": "Velmoor.App.Classroom.Apple"},
                         {"ref": "Plate1", "component": "Velmoor.App.Classroom.Apple"}],
    "_tutorial": {"ref": "Tutorial"},
    "_tutorialPoints": [{"ref": "Tutorial/Dot0", "component": "Platform.SpriteRenderer"},
                        {"ref": "Tutorial/Dot1", "component": "Platform.SpriteRenderer"}],
    "_tutorialPointColors": [[1, 0, 0, 1], [1, 1, 0, 1]],
    "_firstFailExplanationPhrase": "Mis1",
    "_secondFailExplanationPhrase1": ["A", "B", "C", "D", "E"],
    "_secondFailExplanationPhrase2": ["F", "G", "H"]}}],
  "children": [
    {"name": "Red", "components": [
      {"type": "Platform.SpriteRenderer"}, {"type": "Platform.BoxCollider2D"},
      {"type": "Velmoor.Lib.Util.DraggableObject"},
      {"type": "Velmoor.App.Classroom.Apple", "fields": {
        "_spriteRenderer": {"ref": "Red", "component": "Platform.SpriteRenderer"},
        "_collider": {"ref": "Red", "component": "Platform.BoxCollider2D"},
        "_draggableObject": {"ref": "Red", "component": "Velmoor.Lib.Util.DraggableObject"},
        "_appleColor": "Red"}}]},
    {"name": "Yellow", "components": [
      {"type": "Platform.SpriteRenderer"}, {"type": "Platform.BoxCollider2D"},
      {"type": "Velmoor.Lib.Util.DraggableObject"},
      {"type": "Velmoor.App.Classroom.Apple", "fields": {
        "_spriteRenderer": {"ref": "Yellow", "component": "Platform.SpriteRenderer"},
        "_collider": {"ref": "Yellow", "component": "Platform.BoxCollider2D"},
        "_draggableObject": {"ref": "Yellow", "component": "Velmoor.Lib.Util.DraggableObject"},
        "_appleColor": "Yellow"}},
      {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
        {"target": {"ref": "", "component":
           "Velmoor.App.Classroom.MathMakeTenFrameWithColorsActivity"},
         "method": "BasketClickHandler", "int": 1}]}}]},
    {"name": "Plate0", "transform": {"position": [0, 3, 0]}, "components": [
      {"type": "Platform.SpriteRenderer"}, {"type": "Platform.BoxCollider2D"},
      {"type": "Velmoor.App.Classroom.Apple", "fields": {
        "_spriteRenderer": {"ref": "Plate0", "component": "Platform.SpriteRenderer"},
        "_collider": {"ref": "Plate0", "component": "Platform.BoxCollider2D"}}}]},
    {"name": "Plate1", "transform": {"position": [2, 3, 0]}, "components": [
      {"type": "Platform.SpriteRenderer"}, {"type": "Platform.BoxCollider2D"},
      {"type": "Velmoor.App.Classroom.Apple", "fields": {
        "_spriteRenderer": {"ref": "Plate1", "component": "Platform.SpriteRenderer"},
        "_collider": {"ref": "Plate1", "component": "Platform.BoxCollider2D"}}}]},
    {"name": "Tutorial", "children": [
      {"name": "Dot0", "components": [{"type": "Platform.SpriteRenderer"}]},
      {"name": "Dot1", "components": [{"type": "Platform.SpriteRenderer"}]}]}
  ]
})";

using TenFrameWithColorsTemplateTest = ActivityTest;

// Works in two stages: the fields are checked on a fresh copy before the lesson is shown, then one
// click on the yellow basket's button is followed through to the plates.
TEST_F(TenFrameWithColorsTemplateTest, TheTemplateSetsTheApplesAndABasketButtonFillsAPlate) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kLesson, "Colours.prefab.json", "Colours");
  ASSERT_TRUE(holder);
  // The checks run on an instantiated copy, not on the loaded template, so they also cover how
  // references survive copying.
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<MathMakeTenFrameWithColorsActivity>();
  // The fatal checks guard pointers and indexes used further down; the plain ones let the test go
  // on and report several wrong fields at once.
  ASSERT_TRUE(lesson);
  EXPECT_EQ(lesson->ApplesCount(), 2);
  EXPECT_EQ(lesson->PlatesCount(), 2);
  ASSERT_EQ(lesson->_draggableApples.size(), 2u);
  // Order matters here: yellow must be at index 1, because that is the number its button sends.
  EXPECT_EQ(lesson->_draggableApples[1]->CurrentAppleColor(), AppleColor::Yellow);
  // Compares with the collider found under the copy. A reference still pointing into the template
  // would be a different object and fail here, even though its settings are the same.
  EXPECT_EQ(lesson->_draggableApples[1]->Collider(),
            copy->Transform()->Find("Yellow")->GetComponent<Platform::Collider2D>());
  EXPECT_TRUE(lesson->_draggableApples[0]->DraggableObject());
  // The default position must be the one the document gives "Plate1", which shows that the apple
  // picked up its placed position before the lesson was shown.
  EXPECT_EQ(lesson->_dropPointApples[1]->DefaultPosition(), Platform::Vector3(2, 3, 0));
  EXPECT_EQ(lesson->_tutorialPoints[1]->GameObject()->Name(), "Dot1");
  EXPECT_EQ(lesson->_tutorialPointColors[1], Platform::Color(1, 1, 0, 1));
  EXPECT_EQ(lesson->_secondFailExplanationPhrase1.size(), 5u);
  // Checking the last entry as well as a size shows that the list kept its order.
  EXPECT_EQ(lesson->_secondFailExplanationPhrase2.back(), "H");
  EXPECT_EQ(lesson->_firstFailExplanationPhrase, "Mis1");
  // Both drag logics must already exist before Show is called; the basket one is used on the next
  // line, hence the fatal check.
  ASSERT_TRUE(lesson->BasketLogic() && lesson->PlateLogic());
  // One drag handle for each basket, "Red" and "Yellow".
  EXPECT_EQ(lesson->BasketLogic()->DraggableObjects().size(), 2u);

  lesson->Show(screen, {}, DataWith());
  // Goes through the button's stored call, unlike the fixture's TapBasket. The index 1 from the
  // document has to reach BasketClickHandler: if 0 arrived instead, the plate would turn red and
  // the colour check below would fail.
  copy->Transform()->Find("Yellow")->GetComponent<Button2D>()->CallClicked();
  // No frame is stepped after the click, so the apple has to be visible on the plate by the time
  // the call returns.
  EXPECT_TRUE(lesson->_dropPointApples[0]->Visible());
  EXPECT_EQ(lesson->_dropPointApples[0]->CurrentAppleColor(), AppleColor::Yellow);
  // One click fills one plate, starting from the first, so the second must still be empty.
  EXPECT_FALSE(lesson->_dropPointApples[1]->Visible());
}

}  // namespace coloured_ten_frame_template_tests
}  // namespace Velmoor::App::Classroom::Testing
