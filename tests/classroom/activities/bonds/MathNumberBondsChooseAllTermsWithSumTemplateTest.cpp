// The number-bond windows' view template: its fields load from a document, and a sash's button
// sends it to the first empty window.

#include <gtest/gtest.h>

#include "classroom/activities/bonds/MathNumberBondsChooseAllTermsWithSumActivity.h"
#include "classroom/activities/bonds/Window.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;

// The whole object tree as one JSON literal. A ref is a path of object names from the root, such
// as Window0/Left/Outline, together with the component type to pick there, so renaming a child
// breaks each ref that passes through it. Window0 is fully wired, while Window1 has a Window
// component without any fields. The two sash buttons call the same SashTapHandler and differ in
// their int, 0 or 1, which is the place of the sash in _inventory.
constexpr const char* kWindowsLesson = R"({
  "name": "Windows",
  "components": [{"type": "Velmoor.App.Classroom.MathNumberBondsChooseAllTermsWithSumActivity",
    "fields": {
      "_sum": 2,
      "_sumText": {"ref": "Sum"},
      "_inventory": [
        {"ref": "Slot0/Sash", "component": "Velmoor.App.Classroom.DraggableTextNumberWithOutline"},
        {"ref": "Slot1/Sash", "component": "Velmoor.App.Classroom.DraggableTextNumberWithOutline"}],
      "_windows": [{"ref": "Window0", "component": "Velmoor.App.Classroom.Window"},
                   {"ref": "Window1", "component": "Velmoor.App.Classroom.Window"}],
      "_tenFrameSpriteRenderer": {"ref": "Board", "component": "Platform.SpriteRenderer"},
      "_tenFrame": {"ref": "Frame", "component": "Velmoor.App.Classroom.TenFrame"},
      "_green": "#00FF00",
      "_magenta": {"r": 255, "g": 0, "b": 255, "a": 255},
      "_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n": "Again"}}],
  "children": [
    {"name": "Sum", "components": [{"type": "Platform.RichTextWorld"}]},
    {"name": "Board", "components": [{"type": "Platform.SpriteRenderer"}]},
    {"name": "Frame", "components": [{"type": "Velmoor.App.Classroom.TenFrame", "fields": {
      "_items": [{"ref": "Frame/Cell0", "component": "Platform.SpriteRenderer"},
                 {"ref": "Frame/Cell1", "component": "Platform.SpriteRenderer"}]}}],
     "children": [{"name": "Cell0", "components": [{"type": "Platform.SpriteRenderer"}]},
                  {"name": "Cell1", "components": [{"type": "Platform.SpriteRenderer"}]}]},
    {"name": "Window0", "transform": {"position": [0, 3, 0]},
     "components": [{"type": "Velmoor.App.Classroom.Window", "fields": {
       "_leftSash": {"ref": "Window0/Left", "component": "Velmoor.App.Classroom.TextNumberWithOutline"},
       "_dropPoint": {"ref": "Window0/Drop", "component": "Platform.SpriteRenderer"},
       "_dropPointOutLine": {"ref": "Window0/DropOutline", "component": "Platform.SpriteRenderer"},
       "_rightSash": {"ref": "Window0/Right", "component": "Platform.Transform"}}},
       {"type": "Platform.BoxCollider2D"},
       {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
         {"target": {"ref": "Window0", "component": "Velmoor.App.Classroom.Window"},
          "method": "ParrotTapHandler"}]}}],
     "children": [
       {"name": "Left", "components": [{"type": "Platform.RichTextWorld"},
         {"type": "Velmoor.App.Classroom.TextNumberWithOutline", "fields": {
           "_text": {"ref": "Window0/Left", "component": "Platform.RichTextWorld"},
           "_outline": {"ref": "Window0/Left/Outline", "component": "Platform.SpriteRenderer"}}}],
        "children": [{"name": "Outline", "active": false,
                      "components": [{"type": "Platform.SpriteRenderer"}]}]},
       {"name": "Drop", "components": [{"type": "Platform.SpriteRenderer"}]},
       {"name": "DropOutline", "active": false, "components": [{"type": "Platform.SpriteRenderer"}]},
       {"name": "Right", "transform": {"position": [1, 0, 0]}}]},
    {"name": "Window1", "transform": {"position": [3, 3, 0]},
     "components": [{"type": "Velmoor.App.Classroom.Window"}]},
    {"name": "Slot0", "transform": {"position": [0, -4, 0]}, "children": [
      {"name": "Sash", "components": [
        {"type": "Platform.RichTextWorld"}, {"type": "Platform.BoxCollider2D"},
        {"type": "Velmoor.Lib.Util.DraggableObjectForButton"},
        {"type": "Velmoor.App.Classroom.DraggableTextNumberWithOutline", "fields": {
          "_text": {"ref": "Slot0/Sash", "component": "Platform.RichTextWorld"},
          "_collider": {"ref": "Slot0/Sash", "component": "Platform.BoxCollider2D"},
          "_draggableObject": {"ref": "Slot0/Sash",
                               "component": "Velmoor.Lib.Util.DraggableObjectForButton"}}},
        {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
          {"target": {"ref": "", "component":
             "Velmoor.App.Classroom.MathNumberBondsChooseAllTermsWithSumActivity"},
           "method": "SashTapHandler", "int": 0}]}}]}]},
    {"name": "Slot1", "transform": {"position": [3, -4, 0]}, "children": [
      {"name": "Sash", "components": [
        {"type": "Platform.RichTextWorld"}, {"type": "Platform.BoxCollider2D"},
        {"type": "Velmoor.Lib.Util.DraggableObjectForButton"},
        {"type": "Velmoor.App.Classroom.DraggableTextNumberWithOutline", "fields": {
          "_text": {"ref": "Slot1/Sash", "component": "Platform.RichTextWorld"},
          "_collider": {"ref": "Slot1/Sash", "component": "Platform.BoxCollider2D"},
          "_draggableObject": {"ref": "Slot1/Sash",
                               "component": "Velmoor.Lib.Util.DraggableObjectForButton"}}},
        {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
          {"target": {"ref": "", "component":
             "Velmoor.App.Classroom.MathNumberBondsChooseAllTermsWithSumActivity"},
           "method": "SashTapHandler", "int": 1}]}}]}]}
  ]
})";

using MathNumberBondsChooseAllTermsWithSumTemplateTest = ActivityTest;

// Follows the path from text to play: load the document, copy the template, compare the copy's
// fields with the literal, then show the lesson and click a button. The steps build on each other,
// so a failed ASSERT ends the test before a null reference or a short vector is used.
TEST_F(MathNumberBondsChooseAllTermsWithSumTemplateTest,
       TheFieldsLoadAndASashsButtonSendsItToTheFirstEmptyWindow) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kWindowsLesson, "Windows.prefab.json", "Windows");
  ASSERT_TRUE(holder);
  // The test plays on a copy, so the values checked below have passed through both the loader and
  // Instantiate.
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<MathNumberBondsChooseAllTermsWithSumActivity>();
  ASSERT_TRUE(lesson);
  EXPECT_EQ(lesson->_sum, 2);
  EXPECT_TRUE(lesson->_sumText);
  // The sizes are asserted, not just expected, because elements 0 and 1 are indexed further down.
  ASSERT_EQ(lesson->_inventory.size(), 2u);
  ASSERT_EQ(lesson->_windows.size(), 2u);
  // A ref whose path or component type does not resolve would show up here as an empty reference.
  EXPECT_TRUE(lesson->_tenFrame && lesson->_tenFrameSpriteRenderer);
  EXPECT_EQ(lesson->_tenFrame->Items().size(), 2u);
  // The document writes its two colours in different notations, a hex string without alpha and an
  // object with four channels. Both must load, and #00FF00 must come out with an alpha of 255.
  EXPECT_EQ(lesson->_green, Platform::Color32(0, 255, 0, 255));
  EXPECT_EQ(lesson->_magenta, Platform::Color32(255, 0, 255, 255));
  EXPECT_EQ(lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n, "Again");
  // The document does not set this field, so the value expected here is the default of the class,
  // which loading must leave alone.
  EXPECT_EQ(lesson->_firstFailExplanationPhrase,
            "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis1");
  const Ref<Window> window = lesson->_windows[0];
  // The outline objects of the sash and of the drop point are inactive in the document, so these
  // two checks also show that refs to inactive children resolve.
  EXPECT_TRUE(window->_leftSash && window->LeftSashOutLine());
  EXPECT_TRUE(window->_dropPoint && window->DropPointOutLine());
  // Right sits at (1, 0, 0) inside Window0, which stands at (0, 3, 0), so the world position is
  // (1, 3, 0). A local position returned by mistake would give (1, 0, 0).
  EXPECT_EQ(window->RightSashPosition(), Platform::Vector3(1, 3, 0));
  EXPECT_TRUE(lesson->_inventory[1]->DraggableObject());

  lesson->Show(screen, {}, DataWith());
  Step();
  // An even sum: the windows show 1 and 2, the sashes 0 and 1.
  const std::int32_t left = window->CurrentNumber();
  // Either number may stand in the first window, so both are accepted. With a sum of 2, a window
  // showing 1 needs the sash 1 and a window showing 2 needs the sash 0.
  EXPECT_TRUE(left == 1 || left == 2);
  // The click goes through the button's loaded _onButtonClick entry with its int of 1, not
  // straight to the lesson. The button must reach the lesson of this copy, or the windows read
  // below would stay empty.
  copy->Transform()->Find("Slot1/Sash")->GetComponent<Button2D>()->CallClicked();
  // Gives the sash time to travel; its position is compared with the end point, not with a point
  // on the way.
  StepSeconds(0.8f);
  // Compares the sash itself, not its number: the tap fills the first empty window whether or not
  // the two numbers make the sum.
  EXPECT_EQ(window->SelectedSash(), lesson->_inventory[1]);
  EXPECT_EQ(lesson->_inventory[1]->Transform()->Position(), Platform::Vector3(1, 3, 0));
  // No parrot in this window: its button does nothing.
  copy->Transform()->Find("Window0")->GetComponent<Button2D>()->CallClicked();
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
