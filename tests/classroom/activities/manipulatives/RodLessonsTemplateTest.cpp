// The rod lessons' view templates: their fields load from documents, a wagon's button puts it on
// the train, and the wall's rows are records with their areas and places.

#include <gtest/gtest.h>

#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeTrainActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsWall.h"
#include "classroom/activities/manipulatives/Wagon.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace rod_template_tests {

using Platform::Ref;

// References are paths below the root, so "Place/White/Outline" is found through two parents.
// White stands at the origin of Place, and Place alone carries the position (3, −4, 0). White's
// wagon names an outline and a collider size and Slot0's names neither, so wagons load both with
// and without those fields. The Mis2_16 phrase is overridden and Mis2_15 is left out, which lets
// the test compare a loaded value with a default.
constexpr const char* kRodTrainLesson = R"({
  "name": "Train",
  "components": [{"type": "Velmoor.App.Classroom.MathCuisenaireRodsMakeTrainActivity", "fields": {
    "_trainWagons": [{"ref": "Slot0", "component": "Velmoor.App.Classroom.Wagon"}],
    "_inventoryWagons": [{"ref": "Place/White", "component": "Velmoor.App.Classroom.Wagon"}],
    "_rails": {"ref": "Rails", "component": "Platform.BoxCollider2D"},
    "_inventory": {"ref": "Inventory", "component": "Platform.BoxCollider2D"},
    "_yellowRodStart": {"ref": "Start", "component": "Platform.Transform"},
    "_trainWagonsStep": 2.5,
    "_currentWagonNumberText": {"ref": "Text"},
    "_railOutlines": [{"ref": "Rail0", "component": "Platform.SpriteRenderer"}],
    "_firstFailExplanationPhrases": ["Five", "Four", "Three", "Two"],
    "_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_16": "Sixteen"}}],
  "children": [
    {"name": "Slot0", "components": [
      {"type": "Platform.SpriteRenderer"}, {"type": "Platform.BoxCollider2D"},
      {"type": "Velmoor.Lib.Util.DraggableObjectForButton"},
      {"type": "Velmoor.App.Classroom.Wagon", "fields": {
        "_sprite": {"ref": "Slot0", "component": "Platform.SpriteRenderer"},
        "_collider": {"ref": "Slot0", "component": "Platform.BoxCollider2D"},
        "_draggableObject": {"ref": "Slot0",
                             "component": "Velmoor.Lib.Util.DraggableObjectForButton"}}}]},
    {"name": "Place", "transform": {"position": [3, -4, 0]}, "children": [
      {"name": "White", "components": [
        {"type": "Platform.SpriteRenderer"}, {"type": "Platform.BoxCollider2D"},
        {"type": "Velmoor.Lib.Util.DraggableObjectForButton"},
        {"type": "Velmoor.App.Classroom.Wagon", "fields": {
          "_sprite": {"ref": "Place/White", "component": "Platform.SpriteRenderer"},
          "_collider": {"ref": "Place/White", "component": "Platform.BoxCollider2D"},
          "_draggableObject": {"ref": "Place/White",
                               "component": "Velmoor.Lib.Util.DraggableObjectForButton"},
          "_outline": {"ref": "Place/White/Outline", "component": "Velmoor.App.Classroom.Number"},
          "_colliderSize": 2.0}},
        {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
          {"target": {"ref": "Place/White", "component": "Velmoor.App.Classroom.Wagon"},
           "method": "ButtonClickHandler"}]}}],
       "children": [{"name": "Outline", "components": [
         {"type": "Platform.SpriteRenderer"},
         {"type": "Velmoor.App.Classroom.Number", "fields": {
           "_sprite": {"ref": "Place/White/Outline", "component": "Platform.SpriteRenderer"}}}]}]}]},
    {"name": "Rails", "components": [{"type": "Platform.BoxCollider2D"}]},
    {"name": "Inventory", "components": [{"type": "Platform.BoxCollider2D"}]},
    {"name": "Start", "transform": {"position": [-1, 0, 0]}},
    {"name": "Text", "components": [{"type": "Platform.RichTextWorld"}]},
    {"name": "Rail0", "components": [{"type": "Platform.SpriteRenderer"}]}
  ]
})";

// The rows are written out in place as objects with fields of their own, while the area and places
// inside them are references. Row1 has one place and Row2 has two, so rows loaded in the wrong
// order would show in the sizes. Both rows have a child called Place1, and only the full path
// tells the two apart.
constexpr const char* kRodWallLesson = R"({
  "name": "Wall",
  "components": [{"type": "Velmoor.App.Classroom.MathCuisenaireRodsWall", "fields": {
    "_dropRows": [
      {"_collider": {"ref": "Row1", "component": "Platform.BoxCollider2D"},
       "_dropPoints": [{"ref": "Row1/Place1", "component": "Platform.Transform"}]},
      {"_collider": {"ref": "Row2", "component": "Platform.BoxCollider2D"},
       "_dropPoints": [{"ref": "Row2/Place1", "component": "Platform.Transform"},
                       {"ref": "Row2/Place2", "component": "Platform.Transform"}]}],
    "_cubeInBasket": {"ref": "Basket", "component": "Platform.Transform"},
    "_numberText": {"ref": "Text"},
    "_inWhatRowWeNeedToPlaceAudioName": "Which"}}],
  "children": [
    {"name": "Row1", "components": [{"type": "Platform.BoxCollider2D"}],
     "children": [{"name": "Place1"}]},
    {"name": "Row2", "components": [{"type": "Platform.BoxCollider2D"}],
     "children": [{"name": "Place1"}, {"name": "Place2"}]},
    {"name": "Basket", "transform": {"position": [-5, -3, 0]}},
    {"name": "Text", "components": [{"type": "Platform.RichTextWorld"}]}
  ]
})";

using RodLessonsTemplateTest = ActivityTest;

// Makes five blank pictures, so indexes 0 to 4 are valid. Each call creates new sprites and
// textures, so the wagon, its outline and the train slot share none.
std::vector<Ref<Platform::Sprite>> RodTemplatePictures() {
  std::vector<Ref<Platform::Sprite>> pictures;
  for (int i = 0; i < 5; ++i) {
    pictures.push_back(
        Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                 Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f)));
  }
  return pictures;
}

// Works on an instantiated copy of the loaded template. It first reads the fields, then sends one
// click from the button through the wagon to the lesson, which shows that the references lead to
// live objects and not just to filled fields.
TEST_F(RodLessonsTemplateTest, TheTrainsFieldsLoadAndAWagonsButtonPutsItOnTheTrain) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kRodTrainLesson, "Train.prefab.json", "Train");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  // The ASSERT checks end the test at once, because the lines after them dereference the copy and
  // the lesson and index both wagon lists at 0.
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<MathCuisenaireRodsMakeTrainActivity>();
  ASSERT_TRUE(lesson);
  ASSERT_EQ(lesson->_inventoryWagons.size(), 1u);
  ASSERT_EQ(lesson->_trainWagons.size(), 1u);
  EXPECT_TRUE(lesson->_rails && lesson->_inventory);
  EXPECT_FLOAT_EQ(lesson->_trainWagonsStep, 2.5f);
  // The document gives the root no position, so Start's own (−1, 0, 0) is also its place in the
  // world.
  EXPECT_EQ(lesson->YellowRodStartPosition(), Platform::Vector3(-1, 0, 0));
  // This reference names only the object and no component, yet the label on Text must still reach
  // the field.
  EXPECT_TRUE(lesson->_currentWagonNumberText);
  EXPECT_EQ(lesson->_railOutlines.size(), 1u);
  EXPECT_EQ(lesson->_firstFailExplanationPhrases[3], "Two");
  EXPECT_EQ(lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_16, "Sixteen");
  // The document does not set this phrase, so the field must keep its default, which is the id
  // itself.
  EXPECT_EQ(lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15,
            "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15");
  const Ref<Wagon> white = lesson->_inventoryWagons[0];
  EXPECT_TRUE(white->DraggableObject());
  EXPECT_TRUE(white->Outline());
  EXPECT_FLOAT_EQ(white->_colliderSize, 2.0f);

  // The document names no pictures, so they are supplied here, before SetCurrentNumber gives the
  // wagon a number to display.
  white->_numbers = RodTemplatePictures();
  white->Outline()->_numbers = RodTemplatePictures();
  lesson->_trainWagons[0]->_numbers = RodTemplatePictures();
  white->SetCurrentNumber(1);
  // One call on the wagon must reach both its collider and its outline: number 1 gives the loaded
  // width of 2.0, and the outline takes number 1 too.
  EXPECT_FLOAT_EQ(white->_collider->Size().x, 2.0f);
  EXPECT_EQ(white->Outline()->CurrentNumber(), 1);
  // The phrases run Five, Four, Three, Two, so number 2 has to select index 3, the last one.
  lesson->Show(screen, {}, DataWith({{"number", "2"}}));
  EXPECT_EQ(lesson->FirstFailPhrase(), "Two");
  // The click takes the route stored in the document: the button's _onButtonClick entry calls
  // ButtonClickHandler on White. One wagon of length 1 joins the train, so count and sum are both
  // 1.
  copy->Transform()->Find("Place/White")->GetComponent<Button2D>()->CallClicked();
  EXPECT_EQ(lesson->ActiveTrainWagonsCount(), 1);
  EXPECT_EQ(lesson->ActiveTrainWagonsSum(), 1);
}

// Compares the loaded references with objects looked up in the copy, so a reference still pointing
// into the template would fail even though it is not null.
TEST_F(RodLessonsTemplateTest, TheWallsRowsLoadAsRecordsWithTheirAreasAndPlaces) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kRodWallLesson, "Wall.prefab.json", "Wall");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<MathCuisenaireRodsWall>();
  ASSERT_TRUE(lesson);
  ASSERT_EQ(lesson->_dropRows.size(), 2u);
  // The document asks for a BoxCollider2D and the lookup here uses the base type; both must give
  // the same component.
  EXPECT_EQ(lesson->_dropRows[1].Collider(),
            copy->Transform()->Find("Row2")->GetComponent<Platform::Collider2D>());
  ASSERT_EQ(lesson->_dropRows[1].DropPoints().size(), 2u);
  EXPECT_EQ(lesson->_dropRows[1].DropPoints()[1], copy->Transform()->Find("Row2/Place2"));
  EXPECT_EQ(lesson->_cubeInBasket->Position(), Platform::Vector3(-5, -3, 0));
  EXPECT_EQ(lesson->_inWhatRowWeNeedToPlaceAudioName, "Which");
  // Left out of the document, so this reads the default id, while "Which" above is a loaded value.
  EXPECT_EQ(lesson->_chooseRightRowAudioName, "Classroom_Math_Block2_Cuisenaire_Rods_Wall_Mis1");
  lesson->Show(screen, {}, DataWith({{"number", "2"}}));
  // No cube has been put yet, so the size of 2 is one entry for each of the row's two places,
  // prepared by Show.
  EXPECT_EQ(lesson->_dropRows[1].CubesInRows().size(), 2u);
  EXPECT_EQ(lesson->CorrectAnswer(), 2);
}

}  // namespace rod_template_tests
}  // namespace Velmoor::App::Classroom::Testing
