/*
 * Checks that UI components keep their field values on two routes: cloning a live hierarchy and
 * loading a JSON document. Both tests read the result back through the components' getters. The
 * fixture's suite setup registers the UI types beforehand, and the document names its components
 * by type name. The clone test also runs a frame to see that the copied image gets a mesh.
 */
#include <gtest/gtest.h>

#include "platform/assets/DocumentLoader.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

class UiTypesTest : public UiTest {};

TEST_F(UiTypesTest, ClonesCopyTheSerializedFields) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<HorizontalLayoutGroup> row = MakeWith<HorizontalLayoutGroup>("Row", canvas->Transform());
  row->SetSpacing(7);
  row->SetChildAlignment(TextAnchor::LowerRight);
  row->SetReverseArrangement(true);
  Ref<Image> image = MakeWith<Image>("Icon", row->Transform());
  Ref<Sprite> sprite = MakeSprite(8, 8);
  image->SetSprite(sprite);
  image->SetType(Image::Type::Filled);
  image->SetFillAmount(0.3f);
  image->SetColor({0, 0, 1, 1});
  image->GameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(42);
  Ref<RichTextUI> label = MakeWith<RichTextUI>("Label", row->Transform());
  label->SetText("Hello");
  label->SetFontSize(31);
  label->SetAlignment(TextAlignmentOptions::Midline);

  // Only the row is passed in; the icon and label come along as its children. The lookups below
  // start from the copy, so the source objects are not read by mistake.
  Ref<GameObject> copy = Object::Instantiate(row->GameObject(), canvas->Transform());
  Ref<HorizontalLayoutGroup> row2 = copy->GetComponent<HorizontalLayoutGroup>();
  EXPECT_FLOAT_EQ(row2->Spacing(), 7);
  EXPECT_EQ(row2->ChildAlignment(), TextAnchor::LowerRight);
  EXPECT_TRUE(row2->ReverseArrangement());
  Ref<Image> image2 = copy->Transform()->Find("Icon")->GetComponent<Image>();
  // The copy refers to the same sprite asset, not to a duplicate of it.
  EXPECT_EQ(image2->Sprite(), sprite);
  EXPECT_EQ(image2->GetType(), Image::Type::Filled);
  EXPECT_FLOAT_EQ(image2->FillAmount(), 0.3f);
  EXPECT_EQ(image2->Color(), Color(0, 0, 1, 1));
  EXPECT_TRUE(image2->CanvasRenderer());
  EXPECT_FLOAT_EQ(image2->GetComponent<LayoutElement>()->PreferredWidth(), 42);
  Ref<RichTextUI> label2 = copy->Transform()->Find("Label")->GetComponent<RichTextUI>();
  EXPECT_EQ(label2->Text(), "Hello");
  EXPECT_FLOAT_EQ(label2->FontSize(), 31);
  EXPECT_EQ(label2->Alignment(), TextAlignmentOptions::Midline);
  // The mesh is read only after a frame has run, so that the copied image has been drawn. Each
  // quarter is a quad of 4 vertices, hence 8.
  Step();
  EXPECT_EQ(image2->CanvasRenderer()->GetMesh().vertices.size(), 8u);  // 0.3 of a turn: 2 quarters
}

TEST_F(UiTypesTest, DocumentsSetFieldsByName) {
  const char* document = R"({
    "name": "Panel",
    "rectTransform": {"sizeDelta": {"x": 300, "y": 80}},
    "components": [
      {"type": "Platform.HorizontalLayoutGroup",
       "fields": {"m_Spacing": 12, "m_ChildAlignment": "MiddleCenter", "m_ChildForceExpandWidth": false}},
      {"type": "Platform.Image", "fields": {"m_Type": "Sliced", "m_FillCenter": false}}
    ]})";
  Ref<GameObject> panel = DocumentLoader::LoadTemplate(document, "Panel.prefab.json", "Panel");
  // A failed load ends the test here, before the null panel is dereferenced.
  ASSERT_TRUE(panel);
  Ref<HorizontalLayoutGroup> row = panel->GetComponent<HorizontalLayoutGroup>();
  EXPECT_FLOAT_EQ(row->Spacing(), 12);
  EXPECT_EQ(row->ChildAlignment(), TextAnchor::MiddleCenter);
  EXPECT_FALSE(row->ChildForceExpandWidth());
  Ref<Image> image = panel->GetComponent<Image>();
  // Enum fields are written as enumerator names in the document and must arrive as the matching
  // values.
  EXPECT_EQ(image->GetType(), Image::Type::Sliced);
  EXPECT_FALSE(image->FillCenter());
}

}  // namespace
}  // namespace Platform::Testing
