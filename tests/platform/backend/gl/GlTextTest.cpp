// Text drawn in the frame its font's glyph atlas grows: a label whose glyphs went into the atlas
// before another label made it grow draws them as it does once the atlas has settled, for every
// kind of label (world text is rasterised while the frame is gathered, canvas text while the
// canvases are rebuilt).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/GlyphAtlas.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

enum class LabelKind { RichTextWorld, TextMesh, Label, RichTextUI };

struct GrowthCase {
  const char* name;
  LabelKind small;  // drawn first
  LabelKind big;    // grows the atlas
};

// More large glyphs than the atlas's first size holds.
constexpr const char* kManyGlyphs =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

class GlyphAtlasGrowthTest : public GlTest, public ::testing::WithParamInterface<GrowthCase> {
 protected:
  // A label of `text` on one line, `em` screen pixels to the em, centred `y` pixels above the
  // screen's centre.
  void MakeLabel(LabelKind kind, const std::string& text, int em, float y) {
    switch (kind) {
      case LabelKind::RichTextWorld: {
        Ref<RichTextWorld> label = CreateWith<RichTextWorld>("World " + text.substr(0, 4));
        label->SetFontSize(static_cast<float>(em) / 10.0f);  // ten points a unit: 100 pixels
        label->SetEnableWordWrapping(false);
        label->SetAlignment(TextAlignmentOptions::Center);
        label->SetText(text);
        label->Transform()->SetPosition({0, y / 100.0f, 0});
        return;
      }
      case LabelKind::TextMesh: {
        Ref<TextMesh> label = CreateWith<TextMesh>("Mesh " + text.substr(0, 4));
        label->SetFontSize(em / 10);  // a line of ten points is a unit
        label->SetAnchor(TextAnchor::MiddleCenter);
        label->SetText(text);
        label->Transform()->SetPosition({0, y / 100.0f, 0});
        return;
      }
      case LabelKind::Label: {
        Ref<Label> label = MakeRect("Label " + text.substr(0, 4), Canvas()->Transform(),
                                    RectSize(text, em), {0, y})
                               ->GameObject()
                               ->AddComponent<Label>();
        label->SetFontSize(em);
        label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        label->SetVerticalOverflow(VerticalWrapMode::Overflow);
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetColor(Color::White());
        label->SetText(text);
        return;
      }
      case LabelKind::RichTextUI: {
        Ref<RichTextUI> label =
            MakeRect("Rich " + text.substr(0, 4), Canvas()->Transform(), RectSize(text, em), {0, y})
                ->GameObject()
                ->AddComponent<RichTextUI>();
        label->SetFontSize(static_cast<float>(em));
        label->SetEnableWordWrapping(false);
        label->SetAlignment(TextAlignmentOptions::Center);
        label->SetText(text);
        return;
      }
    }
  }

  // Room for the whole line, which runs off the screen on both sides.
  static Vector2 RectSize(const std::string& text, int em) {
    return {static_cast<float>(text.size() * em), 2.0f * static_cast<float>(em)};
  }

  Ref<Platform::Canvas> Canvas() {
    if (!canvas_) canvas_ = MakeCanvas();
    return canvas_;
  }

  // The upper half of the frame, where the small label is.
  std::vector<Color32> UpperHalf() const {
    std::vector<Color32> pixels;
    for (int y = kHeight / 2 + 10; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(At(x, y));
    return pixels;
  }

 private:
  Ref<Platform::Canvas> canvas_;
};

TEST_P(GlyphAtlasGrowthTest, EarlierTextKeepsItsGlyphsInTheFrameTheAtlasGrows) {
  MakeCamera();
  MakeLabel(GetParam().small, "Hi", 40, 65);
  MakeLabel(GetParam().big, kManyGlyphs, 90, -70);
  GlyphAtlas& atlas = FontAsset::Default()->Atlas();
  const int firstSize = atlas.Width();

  Draw();
  ASSERT_GT(atlas.Width(), firstSize) << "the big label grew the atlas";
  const std::vector<Color32> growing = UpperHalf();
  const int lit = CountNot(kBlack, 0, kHeight / 2 + 10, kWidth, kHeight);
  Draw(2);
  const std::vector<Color32> settled = UpperHalf();

  EXPECT_GT(lit, 100) << "the small label shows";
  EXPECT_LT(lit, 40 * 40) << "as letters, not as boxes";
  int differing = 0;
  for (std::size_t i = 0; i < settled.size(); ++i)
    if (!Near(growing[i], settled[i], 8)) ++differing;
  EXPECT_EQ(differing, 0) << "the frame the atlas grew in draws the small label as later ones";
  EXPECT_EQ(CountNot(kBlack, 0, kHeight / 2 + 10, kWidth, kHeight), lit);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, GlyphAtlasGrowthTest,
    ::testing::Values(
        GrowthCase{"WorldRichText", LabelKind::RichTextWorld, LabelKind::RichTextWorld},
        GrowthCase{"TextMesh", LabelKind::TextMesh, LabelKind::TextMesh},
        GrowthCase{"CanvasLabel", LabelKind::Label, LabelKind::Label},
        GrowthCase{"CanvasRichText", LabelKind::RichTextUI, LabelKind::RichTextUI},
        // The canvas is built before the frame is gathered, where world text grows the atlas.
        GrowthCase{"CanvasTextBeforeWorldText", LabelKind::RichTextUI, LabelKind::RichTextWorld}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Platform::Testing
