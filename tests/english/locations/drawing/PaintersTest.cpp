/*
 * Tests the two ways of painting on a line picture: filling a whole zone with a tap, and stamping
 * a brush along a stroke. Presses go in through the pointer proxy at the screen position of a
 * texture pixel, and the result is read back from the painter's canvas. The canvas keeps committed
 * colours, which hold the final result at once, apart from the shown ones, which fade towards it.
 * The painters also report through Draw and EndDraw, which the tests record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "english/locations/drawing/Painter.h"
#include "english/locations/drawing/WQKFillPainter.h"
#include "tests/english/locations/drawing/DrawingFixture.h"

namespace Velmoor::App::Wordvale {
namespace {

using Platform::Color32;
using Platform::Ref;
using Platform::Vector2Int;
using Platform::Vector3;
using Velmoor::Wordvale::Drawing::DrawingCanvas;
using Velmoor::Wordvale::Drawing::DrawingPencil;

// 120 × 80: a box with walls 7 pixels thick (x 30..36 and 83..89, y 20..26 and 53..59); its
// inside is zone 2, everything outside the background.
bool ThickBox(int x, int y) {
  // The inside is x 37..82 and y 27..52. The walls are thick enough for a tap to land on one and
  // still be a few pixels away from the zone.
  const bool inX = x >= 30 && x <= 89, inY = y >= 20 && y <= 59;
  return inX && inY && (x <= 36 || x >= 83 || y <= 26 || y >= 53);
}

class FillPainterTest : public Testing::DrawingFixture {
 protected:
  // Sets up a fill painter with an opaque magenta pencil. The background points mark the areas
  // that are not to be filled, and a picture whose outside falls into separate parts needs a point
  // in each of them.
  void Make(const Ref<Platform::Texture2D>& picture,
            std::vector<Vector2Int> background = {{0, 0}}) {
    painter = std::make_unique<WQKFillPainter>(Borders(picture), area, nullptr, background, camera);
    DrawingPencil pencil;
    pencil.Color = Platform::Color(1.0f, 0.0f, 1.0f, 1.0f);
    painter->SetPencil(pencil);
    painter->Draw().Subscribe([this](float) { ++draws; });
    // Both lists grow together, one entry per finished fill, so the same index in each belongs to
    // the same tap.
    painter->EndDraw().Subscribe(
        [this](const std::vector<int>& zones, const std::vector<Vector3>& points) {
          endZones.push_back(zones);
          pointCounts.push_back(points.size());
        });
  }
  void TearDown() override {
    // One test has already disposed its painter by now, so Dispose must stand being called twice.
    if (painter) painter->Dispose();
    painter.reset();
    DrawingFixture::TearDown();
  }
  Color32 Committed(int x, int y) const {
    const auto& canvas = painter->Canvas();
    return canvas.CommittedColors()[static_cast<std::size_t>(canvas.GetIndexInBuffer(x, y))];
  }
  // Differs from Committed while a fade is running and equals it once the fade has ended.
  Color32 Shown(int x, int y) const {
    const auto& canvas = painter->Canvas();
    return canvas.ShownColors()[static_cast<std::size_t>(canvas.GetIndexInBuffer(x, y))];
  }
  void UsePattern(Color32 colour, bool sparkles) {
    DrawingPencil pencil;
    pencil.Color = Platform::Color(1.0f, 0.0f, 1.0f, 1.0f);
    pencil.Pattern = Testing::PlainTexture(2, 2, colour);
    pencil.HasSparkles = sparkles;
    painter->SetPencil(pencil);
  }

  std::unique_ptr<WQKFillPainter> painter;
  int draws = 0;
  std::vector<std::vector<int>> endZones;
  std::vector<std::size_t> pointCounts;
};

TEST_F(FillPainterTest, ATapThreePixelsFromAZoneOnItsBorderFillsIt) {
  Make(Testing::LinePicture(120, 80, ThickBox));
  ASSERT_EQ(painter->Canvas().GetZoneAtPoint(34, 40), -1) << "the tap is on the wall";
  ASSERT_EQ(painter->Canvas().GetZoneAtPoint(37, 40), 2);
  // Pixel 34 lies on the wall, 3 pixels from the first inside pixel at 37, so the tap is taken for
  // the nearby zone 2.
  PressPixel(34, 40);
  EXPECT_EQ(draws, 1);
  ASSERT_EQ(endZones, (std::vector<std::vector<int>>{{2}}));
  EXPECT_EQ(pointCounts.front(), painter->GetZoneWorldPoints(2).size());
  EXPECT_EQ(Committed(60, 40), Color32(255, 0, 255, 255));
  EXPECT_EQ(Committed(10, 10), DrawingCanvas::BlankColor) << "the background is not filled";
  EXPECT_TRUE(CountLog("Zone = 2 Point 34;40") == 1);
}

TEST_F(FillPainterTest, TapsOnTheBackgroundOrLockedFillNothingButTheFirstStillSounds) {
  Make(Testing::LinePicture(120, 80, ThickBox));
  PressPixel(5, 5);
  // The tap raised Draw although nothing was filled; the empty endZones below shows that EndDraw
  // did not follow.
  EXPECT_EQ(draws, 1);
  painter->SetLocked(true);
  PressPixel(60, 40);
  EXPECT_EQ(draws, 1) << "locked: not even the sound";
  EXPECT_TRUE(endZones.empty());
}

TEST_F(FillPainterTest, OnlyTheWindowOf512PixelsAroundTheTapIsFilled) {
  // 1200 × 60: lines across the whole width at y 20 and 40; the band between is zone 2.
  Make(Testing::LinePicture(1200, 60, [](int, int y) { return y == 20 || y == 40; }),
       {{0, 0}, {0, 59}});
  PressPixel(600, 30);
  const Color32 filled(255, 0, 255, 255);
  // The window reaches 512 pixels to each side of the tap: 600 - 512 = 88 and 600 + 512 = 1112 are
  // the last filled columns, 1025 in all.
  EXPECT_EQ(Committed(88, 30), filled);
  EXPECT_EQ(Committed(1112, 30), filled);
  EXPECT_EQ(Committed(87, 30), DrawingCanvas::BlankColor);
  EXPECT_EQ(Committed(1113, 30), DrawingCanvas::BlankColor);
  // The band has 19 rows between the lines, y 21..39; the upper bound of 21 allows for the two
  // line rows as well.
  EXPECT_GE(pointCounts.front(), std::size_t{1025 * 19});
  EXPECT_LE(pointCounts.front(), std::size_t{1025 * 21});
}

TEST_F(FillPainterTest, APatternAtHalfAlphaIsOpaqueWithAPlainPencilAndHalfWithASparkleOne) {
  Make(Testing::LinePicture(120, 80, ThickBox));
  const Color32 pattern(200, 100, 50, 128);
  UsePattern(pattern, false);
  PressPixel(60, 40);
  // The pencil's green is 0 and its red and blue are full, so 200, 100, 50 becomes 200, 0, 50. The
  // pattern's alpha of 128 is not kept.
  EXPECT_EQ(Committed(60, 40), Color32(200, 0, 50, 255)) << "pencil × pattern, opaque";

  // Back to the blank colour, because the half transparent fill mixes with what is already there.
  painter->Clear();
  UsePattern(pattern, true);
  PressPixel(60, 40);
  const Color32 sparkle = Committed(60, 40);
  // Half way between the blank colour and the pattern's own colour.
  EXPECT_NEAR(sparkle.r, (DrawingCanvas::BlankColor.r + 200) / 2, 2);
  // Green tells the two pencils apart: the pencil's zero green is not multiplied in here. The
  // tolerance of 2 covers rounding and 128 being slightly more than half of 255.
  EXPECT_NEAR(sparkle.g, (DrawingCanvas::BlankColor.g + 100) / 2, 2);
  EXPECT_NEAR(sparkle.b, (DrawingCanvas::BlankColor.b + 50) / 2, 2);
}

TEST_F(FillPainterTest, ASecondTapCompletesTheFirstFadeAtOnceAndDisposalKillsIt) {
  // Two boxes side by side: zones 2 and 3.
  Make(Testing::LinePicture(120, 80, [](int x, int y) {
    return y >= 20 && y <= 59 && ((x >= 25 && x <= 55) || (x >= 65 && x <= 95)) &&
           (x == 25 || x == 55 || x == 65 || x == 95 || y == 20 || y == 59);
  }));
  PressPixel(40, 40);
  // Part of the way through the fade; the 0.6 seconds used further down are enough to finish one.
  StepSeconds(0.2f);
  ASSERT_NE(Shown(40, 40), Committed(40, 40)) << "still fading in";
  PressPixel(80, 40);
  EXPECT_EQ(Shown(40, 40), Committed(40, 40)) << "the first fade ended at once";
  EXPECT_EQ(Shown(80, 40), DrawingCanvas::BlankColor) << "the second starts from the old colour";
  StepSeconds(0.6f);
  EXPECT_EQ(Shown(80, 40), Committed(80, 40));

  PressPixel(40, 40);
  // Disposed right after the tap, while its fade has only begun.
  painter->Dispose();
  StepSeconds(0.6f);  // a killed fade touches the disposed canvas no more
  PressPixel(40, 40);
  // Three taps before the disposal were counted, the fourth was not.
  EXPECT_EQ(draws, 3) << "a disposed painter takes no taps";
}

class BrushTest : public Testing::DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    painter = std::make_unique<Painter>(Borders(Testing::LinePicture(120, 80, ThickBox)), area,
                                        nullptr, std::vector<Vector2Int>{{0, 0}}, camera);
    DrawingPencil pencil;
    pencil.Color = Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
    painter->SetPencil(pencil);
  }
  void TearDown() override {
    painter->Dispose();
    painter.reset();
    DrawingFixture::TearDown();
  }
  // Tells paint by the blue channel, so it works for pencils whose blue differs from that of the
  // blank colour, such as the blue one used here.
  bool Painted(int x, int y) const {
    const auto& canvas = painter->Canvas();
    // A clear stamp pixel still marks the pixel; only the colour tells paint.
    return canvas.CommittedColors()[static_cast<std::size_t>(canvas.GetIndexInBuffer(x, y))].b !=
           DrawingCanvas::BlankColor.b;
  }
  std::unique_ptr<Painter> painter;
};

TEST_F(BrushTest, AStrokeOf25PixelsStampsAt0And10And20) {
  // With a width of 0 a stamp is a single pixel, which makes the spacing visible. The stroke's end
  // at 65 gets no stamp, being only 5 pixels past the one at 60.
  painter->PaintBetween({40, 40}, {65, 40}, 0);
  std::vector<int> stamped;
  // The range starts before the stroke and runs past its end, so a stamp outside it would show up
  // too.
  for (int x = 38; x <= 68; ++x)
    if (Painted(x, 40)) stamped.push_back(x);
  EXPECT_EQ(stamped, (std::vector<int>{40, 50, 60}));

  painter->Clear();
  painter->PaintBetween({45, 45}, {45, 45}, 0);
  EXPECT_TRUE(Painted(45, 45)) << "a zero-length segment stamps once";
}

TEST_F(BrushTest, APatternSmallerThanTheBrushWrapsAroundItsCentre) {
  // 3 × 3, only the middle pixel opaque: the stamp repeats every 3 pixels from the point.
  auto pattern = Platform::Object::CreateAsset<Platform::Texture2D>(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      pattern->SetPixel(x, y, Color32(255, 255, 255, x == 1 && y == 1 ? 255 : 0));
  pattern->Apply();
  DrawingPencil pencil;
  pencil.Color = Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
  pencil.Pattern = pattern;
  painter->SetPencil(pencil);
  painter->Paint({60, 40}, 10);
  EXPECT_TRUE(Painted(60, 40));
  // 69 is 60 + 3 × 3, and 51, 31 is 9 pixels back on both axes, so all of them meet the opaque
  // middle pixel; 61 is one off and meets a clear one.
  EXPECT_TRUE(Painted(69, 40));
  EXPECT_TRUE(Painted(51, 31));
  EXPECT_FALSE(Painted(61, 40));
  EXPECT_FALSE(Painted(70, 40)) << "the stamp ends at the brush width";
}

TEST_F(BrushTest, AConfinedStrokeKeepsOnlyItsZoneAndReportsIt) {
  std::vector<int> zones;
  std::size_t discarded = 0;
  painter->EndDraw().Subscribe([&](const std::vector<int>& z, const std::vector<Vector3>& p) {
    zones = z;
    discarded = p.size();
  });
  Platform::PointerEventData data({});
  data.SetPosition(ScreenOfPixel(40, 40));
  data.SetPressPosition(ScreenOfPixel(40, 40));
  area->OnPointerDown(data);
  EXPECT_FALSE(data.UseDragThreshold()) << "the first movement draws";
  // The stroke goes from the zone out to the wall's outer edge at x 30, crossing the wall at
  // 36..30. The delta must match the 10 pixels moved, and the end of the drag is what finishes the
  // stroke.
  data.SetPosition(ScreenOfPixel(30, 40));
  data.SetDelta(ScreenOfPixel(30, 40) - ScreenOfPixel(40, 40));
  area->OnEndDrag(data);
  EXPECT_EQ(zones, std::vector<int>{2});
  EXPECT_GT(discarded, 0u) << "the paint over the wall fades away";
  EXPECT_TRUE(Painted(40, 40));
  EXPECT_FALSE(Painted(33, 40)) << "the wall is not kept";
}

TEST_F(BrushTest, AConfinedStrokeFromTheFarBackgroundPaintsNothing) {
  // This pixel is 25 columns and 15 rows away from the box, too far for the press to be taken for
  // the zone inside.
  PressPixel(5, 5);
  EXPECT_FALSE(painter->IsDrawableZone());
  EXPECT_FALSE(Painted(5, 5));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale
