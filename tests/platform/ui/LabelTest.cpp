/*
 * Checks how text components measure, wrap, style and draw their text. Expected sizes mostly come
 * from a second layout made directly with the same default font, so the tests do not depend on
 * that font's exact metrics, and they are skipped when it is absent. Text info and preferred sizes
 * are read straight after a setter, while canvas meshes are read after Step or ForceMeshUpdate has
 * rebuilt them. World labels are checked through their bounds, their corners and the vertices a
 * camera gathers, with ten text points to one unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/SpriteAsset.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

class LabelTest : public UiTest {
 protected:
  // The base fixture is set up first because MakeCanvas builds on it. GTEST_SKIP returns from
  // SetUp and keeps the test body from running, so the bodies can use FontAsset::Default() without
  // a null check.
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
    if (!FontAsset::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }

  // The font size is fixed at 20 so that a label can be compared with Direct(text, 20, rect). The
  // canvas is the parent, which means canvas_ must exist before this is called.
  Ref<RichTextUI> MakeLabel(std::string_view text, Vector2 size = {400, 100}) {
    Ref<RichTextUI> label = MakeWith<RichTextUI>("Label", canvas_->Transform(), size);
    label->SetText(text);
    label->SetFontSize(20);
    return label;
  }

  // The same text laid out directly, for comparison.
  static TextLayoutResult Direct(std::string_view text, float size, Vector2 rect) {
    // Only the font, its fallbacks, the size and the rect are set; the rest keeps the defaults of
    // TextSettings. A label setting such as a margin is therefore not in the result, and a test
    // has to add it by hand.
    TextSettings s;
    s.font = FontAsset::Default()->SourceFont();
    s.fallbackFonts = FontAsset::Default()->FallbackFonts();
    s.fontSize = size;
    s.rectSize = rect;
    return TextLayout::Layout(s, text);
  }

  Ref<Canvas> canvas_;
};

TEST_F(LabelTest, PreferredSizesComeFromTheTextAndMargins) {
  // The rect is 120 wide so that the sentence has to wrap, and Direct gets the same rect so that
  // both break their lines alike.
  Ref<RichTextUI> label = MakeLabel("Hello world, this wraps", {120, 50});
  const TextLayoutResult direct = Direct("Hello world, this wraps", 20, {120, 50});
  EXPECT_NEAR(label->PreferredWidth(), direct.preferredWidth, 0.01f);
  EXPECT_NEAR(label->PreferredHeight(), direct.preferredHeight, 0.01f);
  const float oneLine = Direct("Hello", 20, {400, 50}).preferredHeight;
  // One and a half line heights lie between one line and two, so this fails if the text was
  // measured unwrapped.
  EXPECT_GT(label->PreferredHeight(), oneLine * 1.5f);  // wrapped at the rect's width

  // Margins add to the preferred size: 5 + 7 = 12 across and 1 + 3 = 4 down.
  label->SetMargin({5, 1, 7, 3});  // left, top, right, bottom
  EXPECT_NEAR(label->PreferredWidth(), direct.preferredWidth + 12, 0.01f);
  // This measures a text other than the one the label holds. The zero sizes must not squeeze it:
  // "Hi" is expected to be as wide as in a 400 wide rect, plus the margins.
  const Vector2 other = label->GetPreferredValues("Hi", 0, 0);
  EXPECT_NEAR(other.x, Direct("Hi", 20, {400, 50}).preferredWidth + 12, 0.01f);
  EXPECT_NEAR(other.y, oneLine + 4, 0.01f);
}

TEST_F(LabelTest, AutoSizingFitsBetweenTheLimits) {
  Ref<RichTextUI> label =
      MakeLabel("A fairly long sentence that cannot fit at the largest size", {200, 40});
  // With auto sizing on, the size of 20 from MakeLabel no longer decides; the result must lie
  // between the two limits set next.
  label->SetEnableAutoSizing(true);
  label->SetFontSizeMin(8);
  label->SetFontSizeMax(72);
  const float used = label->FontSizeUsed();
  EXPECT_LT(used, 72.0f);
  EXPECT_GE(used, 8.0f);
  // The size found must also make the wrapped text fit, not merely lie within the limits.
  EXPECT_FALSE(label->IsTextOverflowing());
  label->SetText("Hi");
  // Two characters have ample room in 400 x 200, so the search must end exactly at the upper
  // limit. No frame is stepped: the next read has to notice both the new text and the new rect.
  label->RectTransform()->SetSizeDelta({400, 200});
  EXPECT_FLOAT_EQ(label->FontSizeUsed(), 72.0f);

  // Without auto sizing the size stays at 40, and the sentence cannot fit a rect of 200 x 40, so
  // the overflow has to be reported.
  label->SetEnableAutoSizing(false);
  label->SetText("A fairly long sentence that cannot fit at the largest size");
  label->SetFontSize(40);
  label->RectTransform()->SetSizeDelta({200, 40});
  EXPECT_TRUE(label->IsTextOverflowing());
}

TEST_F(LabelTest, TextInfoListsCharactersLinesAndLinks) {
  Ref<RichTextUI> label = MakeLabel("ab\n<link=go>cd</link>");
  label->RectTransform()->SetPivot({0, 1});
  const TextInfo& info = label->TextInfo();
  // The five are 'a', 'b', the line break, 'c' and 'd'; the link tags do not count. The assertion
  // stops the test before the fixed indices below could run past the end.
  ASSERT_EQ(info.characterCount, 5);
  EXPECT_EQ(info.lineCount, 2);
  EXPECT_EQ(info.characterInfo[0].character, U'a');
  EXPECT_EQ(info.characterInfo[0].lineNumber, 0);
  EXPECT_EQ(info.characterInfo[3].character, U'c');
  EXPECT_EQ(info.characterInfo[3].lineNumber, 1);
  EXPECT_TRUE(info.characterInfo[3].isVisible);
  // Label space: the pivot at the top left, so text runs right and down from (0, 0).
  EXPECT_GE(info.characterInfo[0].bottomLeft.x, 0.0f);
  EXPECT_LT(info.characterInfo[0].topRight.y, 0.01f);
  EXPECT_LT(info.characterInfo[3].topLeft.y, info.characterInfo[0].bottomLeft.y);
  // Index 2 of a character's vertices is its top right corner.
  EXPECT_EQ(info.characterInfo[3].vertices[2], info.characterInfo[3].topRight);
  ASSERT_EQ(info.linkCount, 1);
  EXPECT_EQ(info.linkInfo[0].GetLinkID(), "go");
  // The link starts at 3 because the line break takes index 2; its length covers "cd" without the
  // tags.
  EXPECT_EQ(info.linkInfo[0].linkTextfirstCharacterIndex, 3);
  EXPECT_EQ(info.linkInfo[0].linkTextLength, 2);
  // Only 'c' and 'd' belong to the second line, so the line break is not counted there.
  EXPECT_EQ(info.lineInfo[1].characterCount, 2);
}

TEST_F(LabelTest, RightToLeftTextFillsLinesFromItsEnd) {
  // At 70 wide the two words need a line each. Indices 0 to 3 are the 'a's, 4 is the space and 5
  // to 8 are the 'b's.
  Ref<RichTextUI> label = MakeLabel("aaaa bbbb", {70, 100});
  EXPECT_EQ(label->TextInfo().characterInfo[0].lineNumber, 0);
  // The flag is cleared by hand so that the check after the next setter shows that the direction
  // change raised it.
  label->SetHavePropertiesChanged(false);
  label->SetIsRightToLeftText(true);
  EXPECT_TRUE(label->HavePropertiesChanged());
  // Reading the text info does the pending layout, which also clears the flag.
  const TextInfo& info = label->TextInfo();
  EXPECT_FALSE(label->HavePropertiesChanged());
  ASSERT_EQ(info.lineCount, 2);
  EXPECT_EQ(info.characterInfo[8].lineNumber, 0);  // the last 'b' is read first
  // Indices keep the order of the source text even though the lines fill from its end, so index 0
  // moves to the second line.
  EXPECT_EQ(info.characterInfo[0].lineNumber, 1);
}

TEST_F(LabelTest, MeshHoldsTheVisibleGlyphsUpToMaxVisibleCharacters) {
  Ref<RichTextUI> label = MakeLabel("abc de");
  Step();
  // The space has no quad: five letters at four vertices each make 20.
  EXPECT_EQ(label->CanvasRenderer()->GetMesh().vertices.size(), 5u * 4u);
  EXPECT_EQ(label->CanvasRenderer()->GetTexture(), label->MainTexture());
  label->SetMaxVisibleCharacters(2);
  Step();
  EXPECT_EQ(label->CanvasRenderer()->GetMesh().vertices.size(), 2u * 4u);
  label->SetText("<u>ab</u>");
  // A limit far above the text's length lifts the earlier limit of 2, which would otherwise still
  // apply to the new text.
  label->SetMaxVisibleCharacters(99999);
  // Rebuilds the mesh at once, so no Step is needed before reading it.
  label->ForceMeshUpdate();
  EXPECT_EQ(label->CanvasRenderer()->GetMesh().vertices.size(), 3u * 4u);  // 2 glyphs + underline
}

TEST_F(LabelTest, InlineSpritesDrawWithTheirOwnTexture) {
  Ref<SpriteAsset> sprites = Object::CreateAsset<SpriteAsset>();
  Ref<Sprite> star = MakeSprite(32, 32);
  // The first sprite gets index 0, so the asset holds nothing for the tag that asks for index 7.
  sprites->Add(star, "star");
  Ref<RichTextUI> label = MakeLabel("go <sprite name=\"star\"> now <sprite=7>");
  label->SetSpriteAsset(sprites);
  Step();
  EXPECT_EQ(label->TextInfo().spriteCount, 1);  // index 7 does not exist: shown as text
  const auto& subMeshes = label->CanvasRenderer()->SubMeshes();
  // A sprite lives in another texture than the glyphs, so its quad goes into a submesh. The
  // unknown sprite must not add one.
  ASSERT_EQ(subMeshes.size(), 1u);
  EXPECT_EQ(subMeshes[0].texture, Ref<Texture>(star->Texture()));
  EXPECT_EQ(subMeshes[0].mesh.vertices.size(), 4u);
}

TEST_F(LabelTest, LabelsDriveLayoutGroups) {
  Ref<HorizontalLayoutGroup> row = MakeWith<HorizontalLayoutGroup>("Row", canvas_->Transform());
  row->SetChildForceExpandWidth(false);
  // The width travels from the label's preferred width to the row, whose rect the fitter resizes,
  // and back to the label, whose rect the row sets. One Step has to settle all of it.
  Ref<ContentSizeFitter> fitter = row->GameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  Ref<RichTextUI> label = MakeWith<RichTextUI>("Label", row->Transform());
  label->SetText("Wide label text");
  // Wrapping is off so that the wanted width does not depend on the width the label has at the
  // moment.
  label->SetEnableWordWrapping(false);
  Step();
  const float expected = label->GetPreferredValues("Wide label text", 0, 0).x;
  EXPECT_NEAR(row->Transform().As<RectTransform>()->Rect().Width(), expected, 0.01f);
  EXPECT_NEAR(label->RectTransform()->Rect().Width(), expected, 0.01f);
  label->SetText("Wide label text, longer");
  Step();
  EXPECT_GT(row->Transform().As<RectTransform>()->Rect().Width(), expected + 10);
}

TEST_F(LabelTest, PlainLabelBestFitAndItsTagSubset) {
  Ref<Label> label = MakeWith<Label>("Text", canvas_->Transform(), {200, 40});
  label->SetText("<b>x</b>");
  Step();
  EXPECT_EQ(label->CachedTextGenerator().CharacterCount(), 1);
  label->SetText("<u>x</u>");  // not one of the plain label's tags: shown as written
  Step();
  // All eight characters count: three for "<u>", one for "x" and four for "</u>".
  EXPECT_EQ(label->CachedTextGenerator().CharacterCount(), 8);

  label->SetText("A sentence much too long to fit this small rectangle at forty");
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(6);
  label->SetResizeTextMaxSize(40);
  Step();
  // Kept as the reference for the scaled run further down.
  const int best = label->CachedTextGenerator().FontSizeUsedForBestFit();
  EXPECT_GE(best, 6);
  EXPECT_LT(best, 40);
  // Text generation settings are in pixels: a canvas scale of 2 doubles the sizes.
  canvas_->SetScaleFactor(2.0f);
  label->CachedTextGenerator().Invalidate();
  // Zero is what the generator reports until it is populated again, so the later value cannot be
  // left over from the first run.
  EXPECT_EQ(label->CachedTextGenerator().FontSizeUsedForBestFit(), 0);
  TextGenerationSettings settings = label->GetGenerationSettings({200, 40});
  EXPECT_FLOAT_EQ(settings.scaleFactor, 2.0f);
  label->CachedTextGenerator().Populate(label->Text(), settings);
  // The allowance of 2 covers whole-number steps: if 15 fits and 16 does not, the doubled run may
  // settle on 30 or 31.
  EXPECT_NEAR(label->CachedTextGenerator().FontSizeUsedForBestFit(), 2 * best, 2);

  label->SetResizeTextForBestFit(false);
  label->SetText("Hi");
  canvas_->SetScaleFactor(1.0f);
  // No font size is set in this test, so 14 is the size a plain label starts with. The scale is
  // back at 1, which makes pixels and label units equal again.
  EXPECT_NEAR(label->PreferredWidth(), Direct("Hi", 14, {0, 0}).preferredWidth, 0.01f);
}

TEST_F(LabelTest, PlainLabelShowsAnOpeningTagNeverClosedAsWritten) {
  Ref<Label> label = MakeWith<Label>("Text", canvas_->Transform(), {400, 40});
  const struct {
    const char* text;
    // The expected character count, with tags shown as written included: "<size=20>big" gives 9 +
    // 3 = 12.
    int shown;
  } cases[] = {
      {"<b>bold", 7},  // all of it, the tag included
      {"<size=20>big", 12},
      {"<b>a<b>b</b>", 5},              // the inner pair styles; the outer tag shows
      {"<b><i>x</i>", 4},               // "<b>" and "x"
      {"<color=red>x</color><b>y", 5},  // "x", "<b>" and "y"
      {"<B>x</b>", 1},                  // names in any case
      {"x</b>", 1},                     // a closing tag with nothing open is dropped
  };
  // One label serves all cases, so each SetText must also clear what the text before it left
  // behind.
  for (const auto& c : cases) {
    label->SetText(c.text);
    Step();
    EXPECT_EQ(label->CachedTextGenerator().CharacterCount(), c.shown) << c.text;
  }
}

TEST_F(LabelTest, WorldTextAndTextMeshDrawInTheirTransformSpace) {
  Ref<TextMesh> mesh = CreateWith<TextMesh>("3D");
  mesh->SetText("Hi");
  mesh->SetAnchor(TextAnchor::MiddleCenter);
  mesh->SetFontSize(20);
  Bounds bounds = mesh->Bounds();
  // The tolerance is needed because the bounds of the drawn letters need not be centred exactly on
  // the anchor.
  EXPECT_NEAR(bounds.Center().x, 0.0f, 0.3f);
  EXPECT_GT(bounds.Size().y, 0.5f);  // about 20 points x 0.1
  EXPECT_LT(bounds.Size().y, 3.0f);
  mesh->SetAnchor(TextAnchor::UpperLeft);
  // Anchored at its upper left, the text runs right and down from the origin, so x stays at or
  // above 0 and y at or below 0.
  EXPECT_GT(mesh->Bounds().Min().x, -0.01f);
  EXPECT_LT(mesh->Bounds().Max().y, 0.01f);

  Ref<RichTextWorld> world = CreateWith<RichTextWorld>("World");
  world->SetText("Hello");
  world->SetRectSize({200, 50});
  world->Transform()->SetPosition({5, 0, 0});
  // The rect is 200 points, or 20 units, wide. Centred on x = 5 it starts at 5 - 10 = -5, and
  // bounds that ignored the position would begin further left.
  EXPECT_GT(world->Bounds().Min().x, -5.0f);
  Ref<GameObject> cameraObject = CreateObject("Camera");
  Ref<Camera> camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(20);
  cameraObject->Transform()->SetPosition({0, 0, -10});
  RenderList list;
  list.Gather(*camera);
  int glyphItems = 0;
  for (const RenderItem& item : list.Items())
    if (item.renderer == Ref<Renderer>(world)) glyphItems += static_cast<int>(item.vertexCount);
  EXPECT_EQ(glyphItems, 5 * 4);
}

// A world label's glyphs are rasterised at the size the camera shows them: each glyph's texels
// span as many screen pixels as they are, at any screen size, label scale and camera zoom (up to
// the atlas's largest glyph size, which half a unit at every case below stays under).
TEST_F(LabelTest, WorldTextIsRasterisedAtItsSizeOnTheScreen) {
  Ref<RichTextWorld> world = CreateWith<RichTextWorld>("World");
  world->SetText("Ab");
  world->SetFontSize(5);
  world->SetRectSize({200, 50});
  // Both labels stay in view at every zoom and scale below (the camera culls what it does not
  // see): the world text centred on its rect, the 3D text just under it.
  world->SetAlignment(TextAlignmentOptions::Center);
  Ref<TextMesh> mesh = CreateWith<TextMesh>("3D");
  mesh->SetText("Ab");
  mesh->SetFontSize(5);
  mesh->Transform()->SetPosition({0, -1, 0});
  Ref<GameObject> cameraObject = CreateObject("Camera");
  Ref<Camera> camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographic(true);
  cameraObject->Transform()->SetPosition({0, 0, -10});
  const GlyphAtlas& atlas = FontAsset::Default()->Atlas();
  struct Case {
    int screenHeight;
    float orthographicSize, scale;
  };
  // Half a unit of text is 36 pixels in the first case (720 / 10 = 72 pixels a unit), then 54, 162
  // at scale 3, and 135 at the closer zoom.
  for (const Case& c : {Case{720, 5, 1}, Case{1080, 5, 1}, Case{1080, 5, 3}, Case{1080, 2, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.screenHeight << " " << c.orthographicSize << " "
                                      << c.scale);
    // Multiplying before dividing keeps the integer width exact: 720 * 16 / 9 = 1280.
    Screen::SetResolution(c.screenHeight * 16 / 9, c.screenHeight, false);
    camera->SetOrthographicSize(c.orthographicSize);
    // Only the world label is scaled, so at scale 3 the two texts need different glyph sizes in
    // the same frame.
    world->Transform()->SetLocalScale({c.scale, c.scale, 1});
    // The orthographic size is half the height of the view, hence the factor of 2.
    const float pixelsPerUnit = c.screenHeight / (2 * c.orthographicSize);
    for (int pass = 0; pass < 2; ++pass) {  // the first draw finds the size, the next keeps it
      RenderList list;
      list.Gather(*camera);
      int glyphs = 0;
      for (const RenderItem& item : list.Items()) {
        if (item.renderer != Ref<Renderer>(world) && item.renderer != Ref<Renderer>(mesh))
          continue;
        // A quad is four vertices in a row, and the bound q + 3 keeps the reads inside the item.
        // The glyph count runs on across items and both renderers.
        for (std::uint32_t q = 0; q + 3 < item.vertexCount; q += 4, ++glyphs) {
          // The first two vertices of a quad are the bottom and top of its left edge, so their
          // difference is the glyph's height.
          const RenderVertex& bottom = list.Vertices()[item.firstVertex + q];
          const RenderVertex& top = list.Vertices()[item.firstVertex + q + 1];
          const float texels = std::abs(top.uv.y - bottom.uv.y) * atlas.Height();
          // The positions already contain the label's scale, so only the zoom and the screen
          // height are applied here.
          const float pixels = std::abs(top.position.y - bottom.position.y) * pixelsPerUnit;
          if (pass == 1) {
            EXPECT_NEAR(texels / pixels, 1.0f, 0.06f) << glyphs;
          }
        }
      }
      // Two letters from each of the two labels. Without this, a label culled from view would pass
      // because nothing was compared.
      EXPECT_EQ(glyphs, 4);
    }
  }
}

// The world label's own-space measures are the layout's, in local units (ten points a unit),
// and do not move with the label's transform.
TEST_F(LabelTest, WorldLabelTextBoundsAndCharacterCornersAreInLocalUnits) {
  Ref<RichTextWorld> world = CreateWith<RichTextWorld>("World");
  world->SetText("Ab c");
  world->SetFontSize(20);
  world->SetRectSize({200, 50});
  // An offset and a scale are set so that a measure that wrongly included the transform would miss
  // the values below.
  world->Transform()->SetPosition({5, 3, 0});
  world->Transform()->SetLocalScale({2, 2, 2});
  const TextLayoutResult& layout = world->LayoutResult();
  const Rect rendered = layout.renderedBounds;
  const Bounds text = world->TextBounds();
  EXPECT_NEAR(text.Center().x, rendered.Center().x * 0.1f, 1e-4f);
  EXPECT_NEAR(text.Center().y, rendered.Center().y * 0.1f, 1e-4f);
  // Extents are half sizes, so the 0.1 units a point are halved to 0.05.
  EXPECT_NEAR(text.Extents().x, rendered.Width() * 0.05f, 1e-4f);
  EXPECT_NEAR(text.Extents().y, rendered.Height() * 0.05f, 1e-4f);
  // Guards against empty bounds, which would satisfy the comparisons above with zeros on both
  // sides.
  EXPECT_GT(text.Extents().y, 0.2f);

  ASSERT_EQ(world->TextInfo().characterCount, 4);
  // Index 2 is the space, which must have corners too although it draws nothing.
  for (int i = 0; i < 4; ++i) {
    const TextCharacterInfo& c = layout.characters[static_cast<std::size_t>(i)];
    auto corners = world->CharacterCorners(i);
    ASSERT_TRUE(corners.has_value());
    // Corners run from the bottom left over the top left and top right to the bottom right.
    EXPECT_NEAR((*corners)[0].x, c.bottomLeft.x * 0.1f, 1e-4f);
    EXPECT_NEAR((*corners)[0].y, c.bottomLeft.y * 0.1f, 1e-4f);
    EXPECT_NEAR((*corners)[1].y, c.topRight.y * 0.1f, 1e-4f);
    EXPECT_NEAR((*corners)[2].x, c.topRight.x * 0.1f, 1e-4f);
    EXPECT_NEAR((*corners)[3].x, c.topRight.x * 0.1f, 1e-4f);
    EXPECT_NEAR((*corners)[3].y, c.bottomLeft.y * 0.1f, 1e-4f);
  }
  auto a = world->CharacterCorners(0), b = world->CharacterCorners(1);
  EXPECT_LT((*a)[0].x, (*b)[0].x);
  // Valid indices are 0 to 3; one past the end and a negative one both give no value.
  EXPECT_FALSE(world->CharacterCorners(4).has_value());
  EXPECT_FALSE(world->CharacterCorners(-1).has_value());

  // Empty text must give bounds of zero size.
  world->SetText("");
  EXPECT_EQ(world->TextBounds().Size().x, 0.0f);
}

}  // namespace
}  // namespace Platform::Testing
