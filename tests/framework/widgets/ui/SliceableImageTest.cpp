/*
 * Builds images of known size and sprite, has them write their mesh into a VertexHelper and
 * compares vertex counts, positions and texture coordinates with numbers worked out by hand. The
 * geometry tests read the mesh straight from the populate call, so they need no frames, while the
 * fill-origin test depends on loaded fields being corrected when the object is activated. Vertices
 * come in the order in which the image emits its quads and arrows, and the fixed indices in the
 * tests rely on that order. The remaining tests cover the pixel scale, the preferred size and
 * pointer hits against the sprite's alpha.
 */
#include "framework/widgets/ui/SliceableImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/VertexHelper.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Quarn::Engine::UI {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Platform::VertexHelper;

class SliceableImageTest : public WidgetsTests::WidgetsTest {
 protected:
  Ref<SliceableImage> Make(Vector2 size) { return MakeWith<SliceableImage>("Image", {}, size); }
  // Populates a fresh helper on each call, so a second call after a setter shows just the new
  // geometry and nothing left over from the first.
  static VertexHelper Mesh(SliceableImage& image) {
    VertexHelper vh;
    image.OnPopulateMesh(vh);
    return vh;
  }
  // Gives the distinct column edges of a mesh. The sort has to come first, because std::unique
  // removes equal neighbours only. Values are compared exactly, so two edges that differ by
  // rounding would count as two.
  static std::vector<float> Xs(const VertexHelper& vh) {
    std::vector<float> xs;
    for (const auto& v : vh.Vertices()) xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
  }
};

TEST_F(SliceableImageTest, ANineSliceHasNineQuadsWithBordersShrunkToFit) {
  Ref<SliceableImage> image = Make({150, 300});
  image->SetSprite(MakeSprite(300, 300, {100, 100, 100, 100}));
  image->SetType(SliceableImage::Type::Sliced);
  VertexHelper vh = Mesh(*image);
  // Nine quads of 4 vertices and 6 indices each give 36 and 54. The zero-width middle column still
  // emits its quads, which is why the count stays at nine while only three distinct x values
  // remain.
  EXPECT_EQ(vh.CurrentVertCount(), 36);
  EXPECT_EQ(vh.CurrentIndexCount(), 54);
  // Borders of 100 and 100 in a width of 150 become 75 and 75: the middle column is empty.
  EXPECT_EQ(Xs(vh), (std::vector<float>{-75, 0, 75}));

  // Leaving out the centre removes one quad: 36 − 4 = 32.
  image->SetFillCenter(false);
  EXPECT_EQ(Mesh(*image).CurrentVertCount(), 32);
  // Preferred size is the border sum, not the sprite's.
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 200.0f);
}

TEST_F(SliceableImageTest, TheHorizontalThreeSliceMirrorsTheLeftCapOntoTheRightEnd) {
  Ref<SliceableImage> image = Make({400, 100});
  image->SetSprite(MakeSprite(300, 100, {50, 20, 80, 20}));
  image->SetType(SliceableImage::Type::Sliced);
  image->Slice = SliceableImage::SliceType::Horizontal;
  VertexHelper vh = Mesh(*image);
  ASSERT_EQ(vh.CurrentVertCount(), 12);
  // The rect runs from -200 to 200. The left border of 50 puts the first inner edge at -150, and
  // the right end takes the same 50, giving 150. The sprite's own right border of 80 would have
  // given 120.
  EXPECT_EQ(Xs(vh), (std::vector<float>{-200, -150, 150, 200}));
  const auto& v = vh.Vertices();
  // Right quad: 50 wide like the left cap, its texture running from the cap's inner edge back
  // to the sprite's left edge; all quads show the bottom border strip.
  EXPECT_FLOAT_EQ(v[8].position.x, 150.0f);
  // Four vertices per quad make 8 to 11 the right quad: 8 and 9 are the lower and upper corners of
  // its inner edge, and 10 lies on the outer edge.
  EXPECT_FLOAT_EQ(v[8].uv0.x, 50.0f / 300.0f);
  EXPECT_FLOAT_EQ(v[10].uv0.x, 0.0f);
  EXPECT_FLOAT_EQ(v[8].uv0.y, 0.0f);
  EXPECT_FLOAT_EQ(v[9].uv0.y, 20.0f / 100.0f);

  // The full variant takes the right end from the sprite's own right border: its inner edge is at
  // 300 − 80 = 220 of 300 and its outer edge at 1, so nothing is mirrored.
  image->Slice = SliceableImage::SliceType::HorizontalFull;
  image->SetVerticesDirty();
  const VertexHelper full = Mesh(*image);
  EXPECT_FLOAT_EQ(full.Vertices()[8].uv0.x, 220.0f / 300.0f);
  EXPECT_FLOAT_EQ(full.Vertices()[10].uv0.x, 1.0f);
}

TEST_F(SliceableImageTest, RadialFillOfHalfFromTheBottomClockwiseDrawsTheLeftHalf) {
  Ref<SliceableImage> image = Make({100, 100});
  image->SetSprite(MakeSprite(100, 100));
  image->SetType(SliceableImage::Type::Filled);
  image->SetFillMethod(SliceableImage::FillMethod::Radial360);
  // Origin and direction stay at their defaults. Half of a full turn covers two quarters, each a
  // quad of 4 vertices, and the unfilled quarters emit nothing. The quarters touch the vertical
  // centre line, so x may equal 0.
  image->SetFillAmount(0.5f);
  VertexHelper vh = Mesh(*image);
  ASSERT_EQ(vh.CurrentVertCount(), 8) << "two whole quarters";
  for (const auto& v : vh.Vertices()) EXPECT_LE(v.position.x, 0.0f);

  // A fill this close to zero gives an empty mesh, not a sliver.
  image->SetFillAmount(0.0005f);
  EXPECT_EQ(Mesh(*image).CurrentVertCount(), 0);
}

TEST_F(SliceableImageTest, LoadedFillOriginsOutsideTheirMethodAreReset) {
  struct Case {
    SliceableImage::FillMethod method;
    int origin;
    int expected;
  };
  const Case cases[] = {{SliceableImage::FillMethod::Horizontal, 3, 0},
                        {SliceableImage::FillMethod::Vertical, 1, 1},
                        {SliceableImage::FillMethod::Radial90, 3, 3},
                        {SliceableImage::FillMethod::Radial360, 4, 0},
                        {SliceableImage::FillMethod::Radial180, -1, 0}};
  for (const Case& c : cases) {
    Ref<Platform::GameObject> object = CreateObject("Loaded", {}, true);
    // The fields are written by name while the object is inactive, so no setter corrects them and
    // activation is the first code to see them, as with loaded data. Horizontal has two origins,
    // so 3 falls back to 0, while Radial90 has four and keeps 3. The amount of 1.5 is clamped to
    // 1.
    object->SetActive(false);
    Ref<SliceableImage> image = object->AddComponent<SliceableImage>();
    Set(*image, "m_FillMethod", c.method);
    Set(*image, "m_FillOrigin", c.origin);
    Set(*image, "m_FillAmount", 1.5f);
    object->SetActive(true);
    EXPECT_EQ(image->FillOrigin(), c.expected) << c.origin;
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
  }
}

TEST_F(SliceableImageTest, ACustomPixelsPerUnitWinsOverTheSprites) {
  Ref<Platform::Canvas> canvas = CreateObject("Canvas", {}, true)->AddComponent<Platform::Canvas>();
  Ref<SliceableImage> image = MakeWith<SliceableImage>("Image", canvas->Transform(), {10, 10});
  image->SetSprite(MakeSprite(100, 100, {}, 50.0f));
  // The result is the sprite's density over the canvas's reference of 100: 50 / 100 = 0.5, and
  // with the custom value 200 / 100 = 2.
  EXPECT_FLOAT_EQ(image->PixelsPerUnit(), 0.5f);
  image->UseCustomPpu = true;
  image->PPU = 200.0f;
  EXPECT_FLOAT_EQ(image->PixelsPerUnit(), 2.0f);
  image->PPU = 0.0f;  // ignored unless positive
  EXPECT_FLOAT_EQ(image->PixelsPerUnit(), 0.5f);
  // Restored because the native size divides by the density: 100 pixels / 2 = 50 units. With the
  // sprite's own density it would be 200.
  image->PPU = 200.0f;
  image->SetNativeSize();
  EXPECT_EQ(image->RectTransform()->SizeDelta(), Vector2(50, 50));
}

TEST_F(SliceableImageTest, ArrowsLeaveTheBottomNarrowAndTheTopWide) {
  Ref<SliceableImage> image = Make({200, 100});
  image->SetSprite(MakeSprite(200, 100));
  image->Transform()->SetPosition({10, 20, 0});
  // Targets are world positions. Seen from the image at (10, 20) they lie at (0, -520), (300, 400)
  // and (0, 0). The first two tips end 200 from the pivot: (300, 400) has length 500, so its tip
  // is (300, 400) × 200 / 500 = (120, 160).
  image->ArrowTargets = {{10, -500, 0}, {310, 420, 0}, {10, 20, 0}};
  const VertexHelper vh = Mesh(*image);
  ASSERT_EQ(vh.CurrentVertCount(), 4 + 9);
  const auto& v = vh.Vertices();
  // Straight down: tip 200 below the pivot, base (-20, 20) on the bottom edge.
  EXPECT_FLOAT_EQ(v[4].position.y, -200.0f);
  EXPECT_EQ(v[5].position, Vector3(-20, -50, 0));
  EXPECT_EQ(v[6].position, Vector3(20, -50, 0));
  EXPECT_EQ(v[5].uv0, Vector2(1, 1));
  // Up and right (3, 4): tip (120, 160), the wide base on the top edge.
  EXPECT_FLOAT_EQ(v[7].position.x, 120.0f);
  EXPECT_FLOAT_EQ(v[7].position.y, 160.0f);
  EXPECT_EQ(v[8].position, Vector3(-50, 50, 0));
  EXPECT_EQ(v[9].position, Vector3(50, 50, 0));
  // A target at the centre: the tip at the pivot, the base on the top edge.
  EXPECT_EQ(v[10].position, Vector3(0, 0, 0));
  EXPECT_EQ(v[11].position, Vector3(-50, 50, 0));
  // The image's own quad uses indices 0 to 5 and vertices 0 to 3, so the first arrow's triangle
  // starts at index 6 with vertex 4.
  EXPECT_EQ(vh.Indices()[6], 4);
  EXPECT_EQ(vh.Indices()[7], 5);
}

TEST_F(SliceableImageTest, ATiledImageWithoutTileSizeDrawsOneStretchedTile) {
  Ref<SliceableImage> image = Make({300, 100});
  image->SetType(SliceableImage::Type::Tiled);
  for (float border : {50.0f, 60.0f}) {  // tile width 0, then negative
    image->SetSprite(MakeSprite(100, 100, {border, 0, border, 0}));
    const VertexHelper vh = Mesh(*image);
    // The centre once, the two side strips, and the four (empty) corners.
    ASSERT_EQ(vh.CurrentVertCount(), (1 + 2 + 2 + 4) * 4) << border;
    // The centre quad comes first, with vertices 0 and 2 at opposite corners. A border of 50 makes
    // it span -100 to 100, a border of 60 makes it -90 to 90.
    EXPECT_FLOAT_EQ(vh.Vertices()[0].position.x, -150.0f + border);
    EXPECT_FLOAT_EQ(vh.Vertices()[2].position.x, 150.0f - border);
  }
}

TEST_F(SliceableImageTest, PointerHitsFollowTheSpritesAlpha) {
  Ref<Platform::Texture2D> texture = MakeTexture(100, 100, Platform::Color(1, 1, 1, 0));
  for (int y = 0; y < 100; ++y)
    for (int x = 50; x < 100; ++x) texture->SetPixel(x, y, Platform::Color::White());
  texture->Apply();
  Ref<SliceableImage> image = Make({100, 100});
  image->SetSprite(SpriteOver(texture));
  // The image is centred on its pivot, so x = -25 falls on column 25 in the clear left half and x
  // = 25 on column 75 in the opaque right half.
  EXPECT_TRUE(image->IsRaycastLocationValid({-25, 0}, {})) << "threshold 1 hits everywhere";
  image->SetEventAlphaThreshold(0.5f);
  EXPECT_FALSE(image->IsRaycastLocationValid({-25, 0}, {}));
  EXPECT_TRUE(image->IsRaycastLocationValid({25, 0}, {}));

  texture->Apply(false, true);  // no longer readable
  EXPECT_TRUE(image->IsRaycastLocationValid({-25, 0}, {}));
  EXPECT_TRUE(
      ExpectLog("Using clickAlphaThreshold lower than 1 on Image whose sprite texture "
                "cannot be read. "));
}

TEST_F(SliceableImageTest, WithoutASpriteItIsThePlainQuad) {
  Ref<SliceableImage> image = Make({40, 20});
  image->SetEventAlphaThreshold(0.5f);
  EXPECT_EQ(Mesh(*image).CurrentVertCount(), 4);
  EXPECT_EQ(image->PreferredWidth(), 0.0f);
  // The point lies far outside the 40 × 20 rect and still counts as a hit: without a sprite there
  // is no alpha to test, and the rect's bounds are not checked here.
  EXPECT_TRUE(image->IsRaycastLocationValid({100, 100}, {}));
}

}  // namespace
}  // namespace Quarn::Engine::UI
