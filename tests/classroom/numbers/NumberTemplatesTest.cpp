// Templates carry the widgets' fields: a plate with its halves loads from a document and its
// copies keep their own parts.

#include <gtest/gtest.h>

#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/numbers/NumberWidgetsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace number_templates_tests {

// The test loads a plate template from a JSON document, makes two copies of it and checks that
// each copy works on its own halves. A "ref" is a path of object names from below the plate's
// root, such as Left/Root/Part/Text, so renaming or moving a child means changing each path
// through it. The halves carry 4 and 6 as default infos, and the whole plate's renderer starts
// disabled; later checks rely on both.
constexpr const char* kPlateTemplate = R"({
  "name": "Plate",
  "components": [{"type": "Velmoor.App.Classroom.Plate", "fields": {
    "_plate": {"ref": "Whole"},
    "_left": {"ref": "Left"}, "_right": {"ref": "Right"}, "_plus": {"ref": "Plus"}}}],
  "children": [
    {"name": "Whole", "components": [{"type": "Platform.SpriteRenderer", "enabled": false}]},
    {"name": "Plus", "components": [{"type": "Platform.RichTextWorld"}]},
    {"name": "Left", "components": [{"type": "Velmoor.App.Classroom.PlatePart", "fields": {
       "_text": {"ref": "Left/Root/Part/Text"},
       "_platePart": {"ref": "Left/Root/Part"}, "_sprites": [null, null],
       "_part": {"ref": "Left/Root/Part"}, "_root": {"ref": "Left/Root"},
       "_defaultInfo": {"Side": "Left", "Number": 4}}}],
     "children": [{"name": "Root", "transform": {"position": [-0.8, 0, 0]}, "children": [
       {"name": "Part", "components": [{"type": "Platform.SpriteRenderer"}], "children": [
         {"name": "Text", "components": [{"type": "Platform.RichTextWorld"}]}]}]}]},
    {"name": "Right", "components": [{"type": "Velmoor.App.Classroom.PlatePart", "fields": {
       "_text": {"ref": "Right/Root/Part/Text"},
       "_platePart": {"ref": "Right/Root/Part"}, "_sprites": [null, null],
       "_part": {"ref": "Right/Root/Part"}, "_root": {"ref": "Right/Root"},
       "_defaultInfo": {"Side": "Right", "Number": 6}}}],
     "children": [{"name": "Root", "transform": {"position": [0.8, 0, 0]}, "children": [
       {"name": "Part", "components": [{"type": "Platform.SpriteRenderer"}], "children": [
         {"name": "Text", "components": [{"type": "Platform.RichTextWorld"}]}]}]}]}]
})";

TEST_F(NumberWidgetsTest, APlateTemplateCarriesItsHalvesAndTheirDefaultInfos) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kPlateTemplate, "Plate.prefab.json", "Plate");
  ASSERT_TRUE(holder);
  // Copying by the Plate component copies the whole object with its children and returns the
  // copy's Plate.
  const auto first = Platform::Object::Instantiate(holder->GetComponent<Plate>());
  const auto second = Platform::Object::Instantiate(holder->GetComponent<Plate>());
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->Left() && first->Right());
  // References inside the template must point to the copy's own children after copying. If they
  // still led to the template, both plates would share one set of halves.
  EXPECT_EQ(first->Left()->Transform()->Parent(), first->Transform());
  EXPECT_NE(first->Left(), second->Left());

  for (const auto& half : {first->Left(), first->Right()}) {
    // Each copy wakes with its own default info.
    ASSERT_TRUE(half->CurrentInfo());
    // Each call fills the half named by the info's side: 4 goes to the left, 6 to the right. Only
    // the first plate gets them.
    first->SetInfo(half->CurrentInfo());
  }
  EXPECT_EQ(first->Left()->CurrentSide(), PlatePart::Side::Left);
  EXPECT_EQ(first->Right()->CurrentSide(), PlatePart::Side::Right);
  EXPECT_EQ(first->Left()->_text->Text(), "4");
  EXPECT_EQ(first->Right()->_text->Text(), "6");
  // The renderer was off in the template, so the calls above turned it on; the second plate's
  // renderer shows that the change stayed within one copy.
  EXPECT_TRUE(first->PlateSprite()->Enabled());
  EXPECT_FALSE(second->PlateSprite()->Enabled());
  // A default info is not yet a number: the template gives this half a 4, but it reads −1 until an
  // info is set.
  EXPECT_EQ(second->Left()->CurrentNumber(), -1);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace number_templates_tests
}  // namespace Velmoor::App::Classroom::Testing
