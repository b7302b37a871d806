/*
 * Checks which pixels survive sprite masks, nested UI masks and a soft-edged rect mask. Each test
 * builds a small scene, draws it and reads single pixels on both sides of an edge. The filled
 * shapes are larger than the masks cutting them, at least across the width, so a black pixel
 * beside a mask means that the mask cut it and not that the fill ended there. World positions map
 * to the screen at 100 pixels per unit around the centre (160, 120).
 */
#include <gtest/gtest.h>

#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteMask.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

class GlMaskTest : public GlTest {
 protected:
  // A round mask of `pixels` across at `position`.
  Ref<SpriteMask> MakeRoundMask(Vector3 position, int pixels = 100) {
    Ref<SpriteMask> mask = CreateWith<SpriteMask>("Mask");
    mask->SetSprite(MakeSprite(MakeDisc(pixels)));
    mask->Transform()->SetPosition(position);
    return mask;
  }
};

TEST_F(GlMaskTest, RoundSpriteMaskLeavesTheSquaresCornersBackground) {
  MakeCamera();
  // The sprite spans x 60..260, so it reaches well past the mask on both sides.
  MakeSpriteAt({}, Color::Red(), 200)->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  MakeRoundMask({});
  Draw();
  // The disc spans x 110..210, y 70..170 around the centre (160, 120).
  EXPECT_EQ(At(160, 120), kRed);
  EXPECT_EQ(At(200, 120), kRed);
  EXPECT_EQ(At(160, 80), kRed);
  // Inside the mask's square, outside its disc: the corners.
  for (auto [x, y] : {std::pair{113, 73}, {206, 73}, {113, 166}, {206, 166}})
    EXPECT_EQ(At(x, y), kBlack) << x << ", " << y;
  // Still 20 pixels inside the sprite's own right edge.
  EXPECT_EQ(At(240, 120), kBlack) << "the sprite outside the mask's square";
}

TEST_F(GlMaskTest, VisibleOutsideMaskShowsAroundTheShapeOnly) {
  MakeCamera();
  MakeSpriteAt({}, Color::Blue(), 200)
      ->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  MakeRoundMask({});
  Draw();
  EXPECT_EQ(At(160, 120), kBlack);
  // This point is 47 pixels left of the centre and 47 below it, about 66 away, so it is outside
  // the radius of 50 although inside the square. Blue here shows that the hole is round.
  EXPECT_EQ(At(113, 73), kBlue) << "a corner of the disc's square";
  EXPECT_EQ(At(240, 120), kBlue);
}

// The sprite sets no interaction, so the mask lying over it must change nothing.
TEST_F(GlMaskTest, SpritesWithoutInteractionIgnoreMasks) {
  MakeCamera();
  MakeSpriteAt({}, Color::Red(), 200);
  MakeRoundMask({});
  Draw();
  EXPECT_EQ(At(113, 73), kRed);
  EXPECT_EQ(At(240, 120), kRed);
}

TEST_F(GlMaskTest, AlphaCutoffDecidesWhichPixelsMask) {
  // Left half faint (alpha 0.3), right half strong (alpha 0.8).
  Ref<Texture2D> picture = MakeTexture(100, 100, Color(1, 1, 1, 0.8f));
  // The picture spans x 110..210 on screen, so the faint half ends at x 160; the samples at 130
  // and 190 fall one in each half.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) picture->SetPixel(x, y, Color(1, 1, 1, 0.3f));
  picture->Apply();
  MakeCamera();
  MakeSpriteAt({}, Color::Red(), 100)->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  Ref<SpriteMask> mask = CreateWith<SpriteMask>("Mask");
  mask->SetSprite(MakeSprite(picture));
  // Both 0.3 and 0.8 lie above 0.2, so the whole square masks.
  mask->SetAlphaCutoff(0.2f);
  Draw();
  EXPECT_EQ(At(130, 120), kRed);
  EXPECT_EQ(At(190, 120), kRed);
  // Now only 0.8 passes. The same mask is drawn again, so the cutoff must be taken afresh for the
  // second frame.
  mask->SetAlphaCutoff(0.5f);
  Draw();
  EXPECT_EQ(At(130, 120), kBlack) << "below the cutoff";
  EXPECT_EQ(At(190, 120), kRed);
}

TEST_F(GlMaskTest, OverlappingMasksAddUpAndACustomRangeMasksOnlyItsOrders) {
  MakeCamera();
  // Limits a mask to a range of sorting orders. Both uses below put the sprite's order at the
  // front end, 0 in -1..0 and 5 in 4..5, so that end has to belong to the range.
  auto range = [](const Ref<SpriteMask>& mask, int back, int front) {
    mask->SetIsCustomRangeActive(true);
    mask->SetBackSortingOrder(back);
    mask->SetFrontSortingOrder(front);
  };
  // Two discs side by side for order 0: a sprite inside "any mask" shows in both.
  range(MakeRoundMask({-0.5f, 0, 0}), -1, 0);
  // The discs are centred at x 110 and 210 and meet at x 160.
  range(MakeRoundMask({0.5f, 0, 0}), -1, 0);
  MakeSpriteAt({}, Color::Red(), 300)->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  // A third mask for order 5 only: the blue sprite there is cut to it alone.
  range(MakeRoundMask({0, 0.8f, 0}, 60), 4, 5);
  // Spans x 40..280 and the full height, and draws over the red sprite. If the first two masks
  // reached order 5, the samples at x 110 and 210 would be blue instead of red.
  Ref<SpriteRenderer> blue = MakeSpriteAt({}, Color::Blue(), 240);
  blue->SetSortingOrder(5);
  blue->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  Draw();
  EXPECT_EQ(At(110, 120), kRed);
  EXPECT_EQ(At(210, 120), kRed);
  EXPECT_EQ(At(160, 200), kBlue) << "inside the narrow mask";
  EXPECT_EQ(At(160, 30), kBlack) << "outside every mask";
}

TEST_F(GlMaskTest, NestedUiMasksShowOnlyTheirIntersection) {
  Ref<Canvas> canvas = MakeCanvas();
  // Outer 100 x 100 at the centre (x 110..210); inner 100 x 100 shifted 60 right (x 170..270).
  Ref<RectTransform> outer = MakeRect("Outer", canvas->Transform(), {100, 100});
  outer->GameObject()->AddComponent<Image>();
  // A mask graphic that was shown would paint the white image wherever the fill is cut away, and
  // the black samples would fail.
  outer->GameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Ref<RectTransform> inner = MakeRect("Inner", outer, {100, 100}, {60, 0});
  inner->GameObject()->AddComponent<Image>();
  inner->GameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  // Centred on the inner mask at x 220, the fill covers x 70..370 before masking, so all four
  // samples around the masks lie on it. Only x 170..210 is in both masks.
  MakeRect("Fill", inner, {300, 300})->GameObject()->AddComponent<Image>()->SetColor(Color::Red());
  // A sibling after the pair is not masked by either.
  MakeRect("After", canvas->Transform(), {20, 20}, {-120, -90})
      ->GameObject()
      ->AddComponent<Image>()
      ->SetColor(Color::Blue());
  Draw();
  EXPECT_EQ(At(190, 120), kRed) << "in both";
  EXPECT_EQ(At(140, 120), kBlack) << "in the outer only";
  EXPECT_EQ(At(240, 120), kBlack) << "in the inner only";
  EXPECT_EQ(At(190, 175), kBlack) << "in neither";
  EXPECT_EQ(At(40, 30), kBlue);
}

TEST_F(GlMaskTest, UiMaskTakesTheShapeOfItsGraphic) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<RectTransform> frame = MakeRect("Frame", canvas->Transform(), {100, 100});
  frame->GameObject()->AddComponent<Image>()->SetSprite(MakeSprite(MakeDisc(100)));
  frame->GameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  MakeRect("Fill", frame, {300, 300})->GameObject()->AddComponent<Image>()->SetColor(Color::Red());
  Draw();
  EXPECT_EQ(At(160, 120), kRed);
  // 45 pixels from the centre, just inside the radius of 50.
  EXPECT_EQ(At(205, 120), kRed);
  EXPECT_EQ(At(113, 73), kBlack) << "a corner of the mask's rect";
  EXPECT_EQ(At(230, 120), kBlack);
}

TEST_F(GlMaskTest, RectMask2DSoftnessFadesTheEdgesInsideTheRect) {
  Ref<Canvas> canvas = MakeCanvas();
  // x 60..260; 20 pixels of softness on the left and right.
  Ref<RectTransform> frame = MakeRect("Frame", canvas->Transform(), {200, 100});
  frame->GameObject()->AddComponent<RectMask2D>()->SetSoftness({20, 0});
  MakeRect("Fill", frame, {400, 100})->GameObject()->AddComponent<Image>()->SetColor(Color::Red());
  Draw();
  EXPECT_EQ(At(160, 120), kRed);
  EXPECT_EQ(At(90, 120), kRed) << "past the soft edge";
  // The centre of pixel 70 is 10.5 pixels in from the edge at x 60, which gives 255 * 10.5 / 20,
  // about 134. At x 61 the same sum gives 255 * 1.5 / 20, about 19, hence the limit of 30 below.
  EXPECT_NEAR(At(70, 120).r, 255 * 10.5 / 20, 16) << "halfway through it";
  EXPECT_LT(At(61, 120).r, 30);
  EXPECT_EQ(At(57, 120), kBlack);
  EXPECT_EQ(At(160, 172), kBlack) << "cut hard above";
}

}  // namespace
}  // namespace Platform::Testing
