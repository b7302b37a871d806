/*
 * Splits small line pictures into numbered zones and checks how colours are marked, faded, saved
 * and filled into them. A pixel holds -1 for a line, 1 for the background, or 2 and up for a zone
 * that can be painted. The canvas keeps two colour buffers, shown and committed: a masked mark
 * changes only the committed one, and a fade then carries the shown one toward it. The painter
 * tests go through the whole path, from a press on the touch area through the camera to a texture
 * pixel, its zone, the fill and the fade.
 */
#include "framework/widgets/painting/DrawingCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/painting/FillPainter.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Velmoor::Wordvale::Drawing {
namespace {

using Platform::Color32;
using Platform::Ref;
using Platform::Vector2Int;
using Platform::Vector3;

const Color32 kRed(255, 0, 0, 255);

// A clear picture with line pixels (alpha `alpha`) where `line` says so.
template <class F>
Ref<Platform::Texture2D> Picture(int width, int height, F line, std::uint8_t alpha = 255) {
  // Only alpha separates lines from clear pixels here; the colour is black throughout.
  Ref<Platform::Texture2D> texture =
      Platform::Object::CreateAsset<Platform::Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, Color32(0, 0, 0, line(x, y) ? alpha : 0));
  texture->Apply();
  return texture;
}

// 100 × 60: box A (lines at x 24 and 40, y 22 and 38), box B (x 56 and 72), and a solid 3 × 3
// block of lines at x 85..87, y 28..30. Outside is one region (1), A's inside 2, B's inside 3.
bool Boxes(int x, int y) {
  // True on the outline of a box 17 pixels on each side, which leaves an inside of 15 × 15. Pixels
  // (32, 30) and (64, 30), used throughout the tests, are the middles of boxes A and B.
  auto box = [&](int x0, int x1) {
    return x >= x0 && x <= x1 && y >= 22 && y <= 38 && (x == x0 || x == x1 || y == 22 || y == 38);
  };
  return box(24, 40) || box(56, 72) || (x >= 85 && x <= 87 && y >= 28 && y <= 30);
}

class DrawingCanvasTest : public Quarn::WidgetsTests::WidgetsTest {
 protected:
  // A sprite renderer at the origin showing the picture one world unit a pixel.
  Ref<Platform::SpriteRenderer> Borders(const Ref<Platform::Texture2D>& texture) {
    // With one pixel to a unit and the pivot in the middle, the centre of pixel (x, y) in a 100 ×
    // 60 picture lies at world (x - 49.5, y - 29.5).
    Ref<Platform::SpriteRenderer> renderer = CreateWith<Platform::SpriteRenderer>("Borders");
    renderer->SetSprite(
        Platform::Sprite::Create(texture,
                                 Platform::Rect(0, 0, static_cast<float>(texture->Width()),
                                                static_cast<float>(texture->Height())),
                                 {0.5f, 0.5f}, 1.0f, 0, Platform::SpriteMeshType::FullRect));
    renderer->SetSortingOrder(5);
    return renderer;
  }
};

TEST_F(DrawingCanvasTest, Alpha221IsALineAnd220IsNot) {
  // Three-wide columns: the middle one of a line keeps -1 after the correction.
  DrawingCanvas lines(Borders(Picture(
                          9, 3, [](int x, int) { return x >= 1 && x <= 3; }, 221)),
                      {}, {});
  // Lines fill columns 1 to 3. Column 1 touches zone 1 at column 0 and column 3 touches zone 2 at
  // column 4, so both are absorbed; column 2 touches lines only. It stays -1 only if the
  // correction reads its neighbours as they were before any were corrected.
  EXPECT_EQ(lines.GetZoneAtPoint(2, 1), -1);
  EXPECT_EQ(lines.TotalZoneCount(), 2);
  DrawingCanvas clear(Borders(Picture(
                          9, 3, [](int x, int) { return x >= 1 && x <= 3; }, 220)),
                      {}, {});
  // One step less alpha and the same columns are open picture, so everything joins into one zone.
  EXPECT_EQ(clear.GetZoneAtPoint(2, 1), 1);
  EXPECT_EQ(clear.TotalZoneCount(), 1);
  EXPECT_TRUE(ExpectLog("TotalZoneCount = 1"));
}

TEST_F(DrawingCanvasTest, ZonesAreNumberedInColumnOrderAfterTheBackground) {
  auto boxes = Picture(100, 60, Boxes);
  // The scan meets (0, 0) first, then the inside of box A from x 25 and that of box B from x 57,
  // which gives 1, 2 and 3.
  DrawingCanvas plain(Borders(boxes), {}, {});
  EXPECT_EQ(plain.GetZoneAtPoint(0, 0), 1) << "no seed: the first region met is 1";
  EXPECT_EQ(plain.GetZoneAtPoint(32, 30), 2);
  EXPECT_EQ(plain.GetZoneAtPoint(64, 30), 3);
  EXPECT_EQ(plain.TotalZoneCount(), 3);

  // A seed in box B makes it the background; the outside then comes first in the scan.
  DrawingCanvas seeded(Borders(boxes), {}, {{64, 30}});
  EXPECT_EQ(seeded.GetZoneAtPoint(64, 30), 1);
  EXPECT_EQ(seeded.GetZoneAtPoint(0, 0), 2);
  EXPECT_EQ(seeded.GetZoneAtPoint(32, 30), 3);
  EXPECT_EQ(seeded.TotalZoneCount(), 3);

  // Seeds on a line or on a region already filled add nothing; two regions both get 1.
  DrawingCanvas two(Borders(boxes), {}, {{24, 30}, {64, 30}, {60, 30}, {32, 30}});
  EXPECT_EQ(two.GetZoneAtPoint(64, 30), 1);
  EXPECT_EQ(two.GetZoneAtPoint(32, 30), 1);
  EXPECT_EQ(two.GetZoneAtPoint(0, 0), 2);
  // The total counts numbers, not regions: three separate regions remain, but two of them share
  // number 1.
  EXPECT_EQ(two.TotalZoneCount(), 2);
}

TEST_F(DrawingCanvasTest, ALinePixelTiedBetweenTwoZonesTakesTheOneMetFirst) {
  // A one-pixel column at x 2: its middle pixel has three neighbours in zone 1 (left, met first
  // with dx = -1) and three in zone 2 (right).
  DrawingCanvas canvas(Borders(Picture(5, 3, [](int x, int) { return x == 2; })), {}, {});
  EXPECT_EQ(canvas.GetZoneAtPoint(2, 1), 1);
  EXPECT_EQ(canvas.GetZoneAtPoint(3, 1), 2);
  // The block's middle touches no zone and stays a line; its edge joins the outside.
  DrawingCanvas block(Borders(Picture(100, 60, Boxes)), {}, {});
  EXPECT_EQ(block.GetZoneAtPoint(86, 29), -1);
  // The three pixels at x 84 beside it belong to zone 1 and its other neighbours are lines, so
  // there is no tie to settle.
  EXPECT_EQ(block.GetZoneAtPoint(85, 29), 1);
}

TEST_F(DrawingCanvasTest, MarkingFadesOutWithinTwentyPixelsOfTheEdges) {
  DrawingCanvas canvas(Borders(Picture(200, 60, [](int, int) { return false; })), {}, {});
  struct Case {
    int x;
    int alpha;
  };
  // Alpha is 255 × distance / 20, cut to a whole number. The distance is x from the left but 200 -
  // x from the right: x 19 gives 242.25, so 242, and x 199 gives 255 / 20 = 12.75, so 12. Row 30
  // is far enough from the top and bottom to play no part.
  for (const Case& c : {Case{0, 0}, Case{19, 242}, Case{20, 255}, Case{199, 12}}) {
    canvas.MarkPixelToChange(c.x, 30, Color32(0, 0, 0, 255), false);
    const Color32 shown =
        canvas.ShownColors()[static_cast<std::size_t>(canvas.GetIndexInBuffer(c.x, 30))];
    EXPECT_EQ(shown.a, c.alpha) << c.x;
    EXPECT_EQ(shown.r, 0) << "opaque black replaces the blank";
  }
  // Half-transparent red over the blank cream: two integer quotients added.
  canvas.MarkPixelToChange(100, 30, Color32(255, 0, 0, 128), false);
  const Color32 shown =
      canvas.ShownColors()[static_cast<std::size_t>(canvas.GetIndexInBuffer(100, 30))];
  // In numbers (252, 120, 107, 255): red is 31623 / 255 = 124 plus 128. Dividing before adding
  // matters, as each quotient loses its own fraction. The resulting alpha comes from the distance
  // to the edges, not from the colour's 128.
  EXPECT_EQ(shown, Color32(249 * 127 / 255 + 128, 241 * 127 / 255, 216 * 127 / 255, 255));
  EXPECT_EQ(canvas.CommittedColors()[static_cast<std::size_t>(canvas.GetIndexInBuffer(100, 30))],
            DrawingCanvas::BlankColor)
      << "unmasked: shown, not committed";

  // x -1 and y 60 are each one step outside the valid ranges 0..199 and 0..59.
  canvas.MarkPixelToChange(-1, 30, kRed, true);
  canvas.MarkPixelToChange(0, 60, kRed, true);
  EXPECT_TRUE(ExpectLog("is off the canvas", Platform::LogType::Error));
}

TEST_F(DrawingCanvasTest, AFadeMovesShownTowardCommittedAndClampsItsValue) {
  DrawingCanvas canvas(Borders(Picture(100, 60, [](int, int) { return false; })), {}, {});
  const std::size_t i = static_cast<std::size_t>(canvas.GetIndexInBuffer(50, 30));
  // Pixel (50, 30) is at least 20 from every edge, so the edge fade leaves the black at full
  // strength.
  canvas.MarkPixelToChange(50, 30, Color32(0, 0, 0, 255), true);
  EXPECT_EQ(canvas.ShownColors()[i], DrawingCanvas::BlankColor) << "masked: committed only";
  // Values below 0 act as 0 and values above 1 as 1, so -1 must leave the blank colour and 2 must
  // land exactly on the committed one.
  canvas.ApplyFade(-1);
  EXPECT_EQ(canvas.ShownColors()[i], DrawingCanvas::BlankColor);
  canvas.ApplyFade(0.5f);
  // Halfway from blank (249, 241, 216, 0) to opaque black: 124.5, 120.5, 108 and 127.5, each cut
  // down.
  EXPECT_EQ(canvas.ShownColors()[i], Color32(124, 120, 108, 127)) << "truncated toward zero";
  canvas.ApplyFade(2);
  EXPECT_EQ(canvas.ShownColors()[i], canvas.CommittedColors()[i]);
  EXPECT_EQ(canvas.DrawingTexture()->GetPixels32()[i], canvas.CommittedColors()[i]) << "uploaded";
}

TEST_F(DrawingCanvasTest, ASavedPaintingOfTheSameSizeIsRestoredAnotherIgnored) {
  auto boxes = Picture(100, 60, Boxes);
  Ref<Platform::Texture2D> saved = Platform::Object::CreateAsset<Platform::Texture2D>(100, 60);
  saved->SetPixel(32, 30, Platform::Color(1, 0, 0, 1));
  saved->Apply();
  DrawingCanvas restored(Borders(boxes), saved, {});
  EXPECT_EQ(restored.CommittedColors()[static_cast<std::size_t>(restored.GetIndexInBuffer(32, 30))],
            kRed);
  // A single painted pixel is enough for its zone to count as drawn.
  EXPECT_EQ(restored.GetDrawnZones(), std::vector<int>{2});
  // A painting of another size does not match the canvas pixel for pixel, so the canvas starts
  // blank.
  Ref<Platform::Texture2D> other = Platform::Object::CreateAsset<Platform::Texture2D>(10, 10);
  DrawingCanvas fresh(Borders(boxes), other, {});
  EXPECT_TRUE(fresh.GetDrawnZones().empty());
}

// Drives the painter as a player would, by presses on the touch area, and records its two events:
// draws gets the volume of each press, endZones and lastPoints what a finished fill reported.
class FillPainterTest : public DrawingCanvasTest {
 protected:
  void SetUp() override {
    DrawingCanvasTest::SetUp();
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(540);  // one world unit a screen pixel
    camera->Transform()->SetPosition({0, 0, -10});
    area = CreateWith<Quarn::Components::Events::PointerEventProxyComponent>("TouchArea");
    // With no saved painting and no seeds, the outside of the boxes is the background, 1, and the
    // insides are 2 and 3.
    painter = std::make_unique<FillPainter>(Borders(Picture(100, 60, Boxes)), area, nullptr,
                                            std::vector<Vector2Int>{}, camera);
    DrawingPencil pencil;
    pencil.Color = Platform::Color::Red();
    painter->SetPencil(pencil);
    painter->Draw().Subscribe([this](float volume) { draws.push_back(volume); });
    painter->EndDraw().Subscribe(
        [this](const std::vector<int>& zones, const std::vector<Vector3>& points) {
          endZones.push_back(zones.front());
          lastPoints = points;
        });
  }
  void TearDown() override {
    // The painter uses the camera, the touch area and the renderer, so it goes before the engine
    // is torn down.
    painter.reset();
    DrawingCanvasTest::TearDown();
  }
  // A press on the touch area over texture pixel (x, y).
  void TapPixel(float x, float y) {
    // The added half aims at the pixel's centre. Pixel (32, 30) becomes world (-17.5, 0.5), which
    // is screen (942.5, 540.5) on the 1920 × 1080 screen.
    const Vector3 world(x + 0.5f - 50.0f, y + 0.5f - 30.0f, 0.0f);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    Platform::PointerEventData data({});
    data.SetPosition({screen.x, screen.y});
    area->OnPointerDown(data);
  }
  Color32 Shown(int x, int y) const {
    return painter->Canvas()
        .ShownColors()[static_cast<std::size_t>(painter->Canvas().GetIndexInBuffer(x, y))];
  }
  Color32 Committed(int x, int y) const {
    return painter->Canvas()
        .CommittedColors()[static_cast<std::size_t>(painter->Canvas().GetIndexInBuffer(x, y))];
  }

  Ref<Platform::Camera> camera;
  Ref<Quarn::Components::Events::PointerEventProxyComponent> area;
  std::unique_ptr<FillPainter> painter;
  std::vector<float> draws;
  std::vector<int> endZones;
  std::vector<Vector3> lastPoints;
};

TEST_F(FillPainterTest, ATapFillsItsZoneWhichFadesInOverHalfASecond) {
  TapPixel(32, 30);
  EXPECT_EQ(draws, std::vector<float>{1.0f});
  EXPECT_EQ(endZones, std::vector<int>{2});
  EXPECT_EQ(painter->CurrentDrawingZone(), 2);
  EXPECT_EQ(lastPoints.size(), painter->GetZoneWorldPoints(2).size());
  EXPECT_EQ(lastPoints.front(), painter->GetZoneWorldPoints(2).front());
  // The fill is committed in full at the tap, while the shown colours wait for the fade. Code that
  // saves or examines the painting therefore need not wait for the animation.
  EXPECT_EQ(Committed(32, 30), kRed) << "no pattern: the pencil's colour, opaque";
  EXPECT_EQ(Shown(32, 30), DrawingCanvas::BlankColor) << "still the old colours";
  EXPECT_EQ(Committed(64, 30), DrawingCanvas::BlankColor) << "only its own zone";
  StepSeconds(0.25f);
  EXPECT_NE(Shown(32, 30), DrawingCanvas::BlankColor);
  EXPECT_NE(Shown(32, 30), kRed);
  // 0.55 s in all, just past the half second.
  StepSeconds(0.3f);
  EXPECT_EQ(Shown(32, 30), kRed);
  EXPECT_EQ(painter->GetDrawnZones(), std::vector<int>{2});
}

TEST_F(FillPainterTest, ATapDuringAFadeCompletesItFirst) {
  TapPixel(32, 30);
  Step(10);
  // Guards the test itself: if the fade were already over, the next tap would have nothing to
  // complete.
  ASSERT_NE(Shown(32, 30), kRed);
  TapPixel(64, 30);
  // The canvas has one pair of colour buffers, so an unfinished fade has to reach its end before
  // the next one starts from them.
  EXPECT_EQ(Shown(32, 30), kRed) << "the first fade jumped to its end";
  EXPECT_EQ(Shown(64, 30), DrawingCanvas::BlankColor);
  EXPECT_EQ(endZones, (std::vector<int>{2, 3}));
}

TEST_F(FillPainterTest, TapsOnTheBackgroundALineOrOffThePictureFillNothing) {
  TapPixel(5, 5);       // the background, 1
  TapPixel(-400, 900);  // far off the canvas: no zone data is read there
  TapPixel(86, 29);     // the middle of the solid block: no zone within 9 pixels? the outside
  // Each press reports a draw, even one that fills nothing; the end event comes only with a fill.
  EXPECT_EQ(draws.size(), 3u);
  EXPECT_TRUE(endZones.empty());
  // A tap on a line finds the zone beside it through the rings.
  TapPixel(40, 30);
  // Line x 40 has box A's inside at x 39 and the outside at x 41, and the tap must settle on the
  // one that can be painted.
  EXPECT_EQ(endZones, std::vector<int>{2});
}

TEST_F(FillPainterTest, ASparklesPencilUsesThePatternsOwnColours) {
  Ref<Platform::Texture2D> pattern = Platform::Object::CreateAsset<Platform::Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) pattern->SetPixel(x, y, Platform::Color::Green());
  pattern->Apply();
  DrawingPencil pencil;
  pencil.Color = Platform::Color::Red();
  pencil.Pattern = pattern;
  pencil.HasSparkles = true;
  painter->SetPencil(pencil);
  // Setting the pencil also changes the pattern texture it is given: with point filtering its
  // texels are not blended with their neighbours.
  EXPECT_EQ(pattern->FilterMode(), Platform::FilterMode::Point);
  TapPixel(32, 30);
  // Green and not the pencil's red. The pattern is a single colour, so the result does not depend
  // on how its 2 × 2 pixels are laid over the zone.
  EXPECT_EQ(Committed(32, 30), Color32(0, 255, 0, 255));
}

TEST_F(FillPainterTest, WhiteZonesWhitenOnlyUnpaintedPaintablePixels) {
  TapPixel(32, 30);
  StepSeconds(0.6f);
  Ref<Platform::Sprite> sprite = painter->GetSpriteWithWhiteZones();
  const std::vector<Color32> pixels = sprite->Texture()->GetPixels32();
  // The pixels are stored row by row, 100 to a row, starting from the bottom.
  auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(x + y * 100)]; };
  EXPECT_EQ(at(32, 30), kRed);
  EXPECT_EQ(at(64, 30), Color32(255, 255, 255, 255));
  EXPECT_EQ(at(5, 5), DrawingCanvas::BlankColor) << "not the background";
  EXPECT_EQ(at(86, 29), DrawingCanvas::BlankColor) << "not a line";
  EXPECT_EQ(painter->GetSpriteWithWhiteZones(), sprite) << "made once";

  painter->Clear();
  EXPECT_TRUE(painter->GetDrawnZones().empty());
}

TEST_F(FillPainterTest, ADisposedPainterTakesNoMoreTaps) {
  // TearDown destroys the painter later, so destruction has to work after Dispose as well, as does
  // the call at the end of this test.
  painter->Dispose();
  TapPixel(32, 30);
  EXPECT_TRUE(draws.empty());
  painter->SetIsDisabled(false);
}

}  // namespace
}  // namespace Velmoor::Wordvale::Drawing
