/*
 * Checks the exact geometry that Image and RawImage produce for each way of drawing a sprite,
 * along with layout sizes, alpha hit tests and mesh effects. Most tests set properties and call
 * Mesh(), which fills a VertexHelper directly, so no frame has to run. ExpectVertex() then
 * compares single corners and Extent() the whole outline. Effects are added later in the canvas
 * update, so their test runs that update and reads the renderer's mesh instead. Rectangles are
 * relative to the image's pivot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/graphics/RawImage.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

// For positions only. Texture coordinates run from 0 to 1 and get a much tighter limit in
// ExpectVertex(), as 0.01 there would already be a whole pixel of a 100-pixel sprite.
constexpr float kTol = 0.01f;

// Uses EXPECT, so one wrong corner is reported and the test goes on. Callers check the vertex
// count first where an index could be out of range.
void ExpectVertex(const UIVertex& v, Vector2 position, Vector2 uv) {
  EXPECT_NEAR(v.position.x, position.x, kTol);
  EXPECT_NEAR(v.position.y, position.y, kTol);
  EXPECT_NEAR(v.uv0.x, uv.x, 1e-4f);
  EXPECT_NEAR(v.uv0.y, uv.y, 1e-4f);
}

// The smallest rectangle around all vertices. An empty list would give the reversed starting
// values, so it is meant for meshes that have at least one vertex.
Rect Extent(const std::vector<UIVertex>& vertices) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const UIVertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

class ImageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
  }

  // An empty `sprite` is allowed and gives the plain quad. The type is set after the sprite, and
  // both before any mesh is made.
  Ref<Image> MakeImage(Vector2 size, Ref<Sprite> sprite, Image::Type type = Image::Type::Simple) {
    Ref<Image> image = MakeWith<Image>("Image", canvas_->Transform(), size);
    image->SetSprite(sprite);
    image->SetType(type);
    return image;
  }

  // Asks the image for its mesh directly, past the dirty flags and the canvas update. Each call
  // reflects the setters run so far, but leaves out what effects such as Shadow add afterwards.
  static VertexHelper Mesh(Image& image) {
    VertexHelper vh;
    image.OnPopulateMesh(vh);
    return vh;
  }

  Ref<Canvas> canvas_;
};

TEST_F(ImageTest, WithoutASpriteItIsTheColouredQuad) {
  Ref<Image> image = MakeImage({200, 100}, {});
  image->SetColor({1, 0, 0, 1});
  VertexHelper vh = Mesh(*image);
  ASSERT_EQ(vh.CurrentVertCount(), 4);
  // A quad starts at the bottom left and goes round by the top left and top right to the bottom
  // right. The vertex indices in all the tests here rest on that order.
  ExpectVertex(vh.Vertices()[0], {-100, -50}, {0, 0});
  ExpectVertex(vh.Vertices()[2], {100, 50}, {1, 1});
  EXPECT_EQ(vh.Vertices()[0].color, Color32(255, 0, 0, 255));
  // Two triangles that share the diagonal from corner 0 to corner 2.
  EXPECT_EQ(vh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  // With no sprite there is nothing to take a size from.
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 0);
}

TEST_F(ImageTest, FilledWithoutASpriteShowsOnlyItsFilledPartOfTheQuad) {
  Ref<Image> image = MakeImage({200, 100}, {}, Image::Type::Filled);
  image->SetColor({0, 0, 1, 1});
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  VertexHelper vh = Mesh(*image);
  ASSERT_EQ(vh.CurrentVertCount(), 4);
  // A quarter of 200 is 50, counted from the left edge: x runs from -100 to -50. The texture
  // coordinates are cut to 0.25 as well, so a picture would be cropped and not squeezed.
  EXPECT_EQ(Extent(vh.Vertices()), Rect(-100, -50, 50, 100));
  ExpectVertex(vh.Vertices()[0], {-100, -50}, {0, 0});
  ExpectVertex(vh.Vertices()[2], {-50, 50}, {0.25f, 1});
  EXPECT_EQ(vh.Vertices()[0].color, Color32(0, 0, 255, 255));
  image->SetFillAmount(0.0f);
  // Nothing filled means no vertices at all, rather than a quad of zero width.
  EXPECT_EQ(Mesh(*image).CurrentVertCount(), 0);
  image->SetFillAmount(1.0f);
  EXPECT_EQ(Extent(Mesh(*image).Vertices()), Rect(-100, -50, 200, 100));
}

TEST_F(ImageTest, SimpleAndPreserveAspect) {
  Ref<Image> image = MakeImage({200, 200}, MakeSprite(100, 50));
  VertexHelper vh = Mesh(*image);
  ExpectVertex(vh.Vertices()[0], {-100, -100}, {0, 0});
  ExpectVertex(vh.Vertices()[1], {-100, 100}, {0, 1});
  ExpectVertex(vh.Vertices()[2], {100, 100}, {1, 1});
  ExpectVertex(vh.Vertices()[3], {100, -100}, {1, 0});

  image->SetPreserveAspect(true);
  vh = Mesh(*image);
  // The sprite is twice as wide as high, so at the full width of 200 it needs a height of 100. The
  // spare 100 is split evenly by the centred pivot.
  EXPECT_EQ(Extent(vh.Vertices()), Rect(-100, -50, 200, 100));
  // The spare height goes by the pivot.
  image->RectTransform()->SetPivot({0, 0});
  vh = Mesh(*image);
  // The rectangle now starts at the pivot, and with pivot y = 0 all of the spare height is left
  // above the picture.
  EXPECT_EQ(Extent(vh.Vertices()), Rect(0, 0, 200, 100));
  // A tall sprite narrows the width instead.
  image->SetSprite(MakeSprite(50, 100));
  image->RectTransform()->SetPivot({1, 0.5f});
  vh = Mesh(*image);
  // Height 200 allows a width of 100. With pivot x = 1 the rectangle runs from -200 to 0 and the
  // spare width is left on the left side.
  EXPECT_EQ(Extent(vh.Vertices()), Rect(-100, -100, 100, 200));
}

TEST_F(ImageTest, SlicedGeometryAndBordersShrunkToFit) {
  // 300 px sprite, 100 px borders, in a rect 150 wide: both side borders shrink to 75.
  Ref<Image> image =
      MakeImage({150, 400}, MakeSprite(300, 300, {100, 100, 100, 100}), Image::Type::Sliced);
  VertexHelper vh = Mesh(*image);
  // Nine quads of four vertices, with six indices each. Quad n starts at vertex 4n.
  ASSERT_EQ(vh.CurrentVertCount(), 36);
  EXPECT_EQ(vh.CurrentIndexCount(), 54);
  const float third = 1.0f / 3.0f;
  // Each direction shrinks by itself: 200 of borders in a width of 150 gives a factor of 0.75 and
  // so 75 a side, while the height of 400 leaves them at 100.
  ExpectVertex(vh.Vertices()[0], {-75, -200}, {0, 0});
  ExpectVertex(vh.Vertices()[2], {0, -100}, {third, third});
  // Columns outermost: quad 8 is the top-right corner.
  ExpectVertex(vh.Vertices()[32], {0, 100}, {2 * third, 2 * third});
  ExpectVertex(vh.Vertices()[34], {75, 200}, {1, 1});
  // Quad 4 is the centre.
  ExpectVertex(vh.Vertices()[16], {0, -100}, {third, third});
  // The two side borders use up the whole width, so the centre has its left and right edges at x =
  // 0. It is still counted among the nine quads.
  ExpectVertex(vh.Vertices()[18], {0, 100}, {2 * third, 2 * third});

  image->SetFillCenter(false);
  vh = Mesh(*image);
  EXPECT_EQ(vh.CurrentVertCount(), 32);
  // Without the centre the later quads move up by one: the top-right corner goes from quad 8 to
  // quad 7, which starts at vertex 28.
  ExpectVertex(vh.Vertices()[28], {0, 100}, {2 * third, 2 * third});

  EXPECT_FLOAT_EQ(image->PreferredWidth(), 200);  // the border sum, not the sprite width
  EXPECT_FLOAT_EQ(image->PreferredHeight(), 200);
}

TEST_F(ImageTest, SlicedUsesTheMultiplierAndFallsBackToSimpleWithoutBorders) {
  Ref<Image> image =
      MakeImage({400, 400}, MakeSprite(300, 300, {100, 100, 100, 100}), Image::Type::Sliced);
  image->SetPixelsPerUnitMultiplier(2.0f);
  VertexHelper vh = Mesh(*image);
  // A multiplier of 2 halves the borders from 100 to 50, so the inner corner lies at -200 + 50 =
  // -150. The texture coordinates stay at a third, as the sprite itself is not changed.
  ExpectVertex(vh.Vertices()[2], {-150, -150}, {1.0f / 3.0f, 1.0f / 3.0f});

  canvas_->SetReferencePixelsPerUnit(50.0f);
  // Halving the canvas's reference doubles the result from 1 to 2. The preferred width is then 200
  // / 2 = 100; the multiplier, still 2, does not enter into either value.
  EXPECT_FLOAT_EQ(image->PixelsPerUnit(), 2.0f);
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 100.0f);

  image->SetSprite(MakeSprite(300, 300));
  // A sliced image whose sprite has no borders has nothing to slice and comes out as one quad.
  EXPECT_EQ(Mesh(*image).CurrentVertCount(), 4);
}

TEST_F(ImageTest, TiledCountsAndClippedLastTile) {
  Ref<Image> image = MakeImage({250, 100}, MakeSprite(100, 100), Image::Type::Tiled);
  VertexHelper vh = Mesh(*image);
  // A width of 250 holds two tiles of 100 and half of a third. The third starts at -125 + 200 = 75
  // and stops at texture x = 0.5.
  ASSERT_EQ(vh.CurrentVertCount(), 12);
  ExpectVertex(vh.Vertices()[8], {75, -50}, {0, 0});
  ExpectVertex(vh.Vertices()[10], {125, 50}, {0.5f, 1});

  // 25 px borders: tiles of 50 over a 200 x 100 centre, plus strips and corners.
  image->SetSprite(MakeSprite(100, 100, {25, 25, 25, 25}));
  image->RectTransform()->SetSizeDelta({250, 150});
  // In quads: 4 x 2 centre tiles, 2 rows of side strips left and right, 4 columns of strips at the
  // bottom and top, and 4 corners.
  EXPECT_EQ(Mesh(*image).CurrentVertCount(), (8 + 4 + 8 + 4) * 4);
  image->SetFillCenter(false);
  // The centre's 8 quads go and the frame stays. The preferred width is the two borders, 25 + 25.
  EXPECT_EQ(Mesh(*image).CurrentVertCount(), (4 + 8 + 4) * 4);
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 50);

  // A 185 x 90 centre: the last column and row are cut, in the centre and the strips alike.
  image->SetFillCenter(true);
  // Four columns and two rows are still needed, but the last column is 35 wide and the last row 40
  // high out of 50. The tile's texture part runs from 0.25 to 0.75, so the cuts are at 0.25 + 0.5
  // x 35/50 = 0.6 and 0.25 + 0.5 x 40/50 = 0.65.
  image->RectTransform()->SetSizeDelta({235, 140});
  vh = Mesh(*image);
  ASSERT_EQ(vh.CurrentVertCount(), (8 + 4 + 8 + 4) * 4);
  ExpectVertex(vh.Vertices()[30], {92.5f, 45}, {0.6f, 0.65f});   // the top-right centre tile
  // Indices follow the build order: centre quads 0 to 7, side strips 8 to 11, then bottom and top
  // strips in pairs from 12. Vertex 46 is the third of quad 11, and vertex 74 the third of quad
  // 18.
  ExpectVertex(vh.Vertices()[46], {117.5f, 45}, {1, 0.65f});     // the upper right strip
  ExpectVertex(vh.Vertices()[74], {92.5f, -45}, {0.6f, 0.25f});  // the last bottom strip
}

TEST_F(ImageTest, TiledKeepsBelowTheVertexLimitWithAnError) {
  // One-unit tiles over 30000 x 100 would be three million quads.
  Ref<Image> image =
      MakeImage({30000, 100}, MakeSprite(100, 100, {}, 10000.0f), Image::Type::Tiled);
  // The 100-pixel sprite at 10000 pixels per unit, on a canvas reference of 100, gives tiles 1
  // unit wide.
  VertexHelper vh = Mesh(*image);
  EXPECT_GT(vh.CurrentVertCount(), 0);
  EXPECT_LE(vh.CurrentVertCount(), 65000);
  // The whole rectangle is still covered, so staying below the limit must not be done by leaving
  // off the tiles at the end.
  EXPECT_EQ(Extent(vh.Vertices()), Rect(-15000, -50, 30000, 100));
  EXPECT_EQ(CountLog("Too many sprite tiles on Image \"Image\"", LogType::Error), 1);
}

// One row of the table below: the settings to apply and the vertex count they must give.
struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  int vertices;
};

// Builds the table by loops and then runs all of it on one image, so the settings also have to
// work whatever was set before.
TEST_F(ImageTest, FilledVertexCountsForEveryMethodOriginAndDirection) {
  using F = Image::FillMethod;
  std::vector<FillCase> cases;
  for (bool cw : {true, false}) {
    // The straight methods have two origins, the radial ones four. A partly or fully filled
    // straight image is always a single quad.
    for (int o = 0; o < 2; ++o) {
      for (F m : {F::Horizontal, F::Vertical}) {
        cases.push_back({m, o, cw, 0.0f, 0});
        for (float a : {0.25f, 0.5f, 1.0f}) cases.push_back({m, o, cw, a, 4});
      }
    }
    for (int o = 0; o < 4; ++o) {
      for (F m : {F::Radial90, F::Radial180, F::Radial360}) cases.push_back({m, o, cw, 0.0f, 0});
      for (float a : {0.25f, 0.5f, 1.0f}) cases.push_back({F::Radial90, o, cw, a, 4});
      for (float a : {0.25f, 0.5f, 1.0f}) cases.push_back({F::Radial180, o, cw, a, 4});
      // Radial180 works in two halves. Up to 0.5 one half is enough, 0.75 reaches into the second
      // and gives 8 vertices, and a full turn is drawn as one plain quad again.
      cases.push_back({F::Radial180, o, cw, 0.75f, 8});
      cases.push_back({F::Radial360, o, cw, 0.25f, 4});
      cases.push_back({F::Radial360, o, cw, 0.5f, 8});
      // Radial360 works in quarters: 0.6 of a turn is 2.4 quarters, so three quads are touched and
      // 12 vertices come out. At 1.0 it falls back to a single quad.
      cases.push_back({F::Radial360, o, cw, 0.6f, 12});
      cases.push_back({F::Radial360, o, cw, 1.0f, 4});
    }
  }
  Ref<Image> image = MakeImage({100, 100}, MakeSprite(100, 100), Image::Type::Filled);
  for (const FillCase& c : cases) {
    // Names the row in a failure message, since every row fails on the same line.
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                    << c.origin << (c.clockwise ? " cw " : " ccw ") << c.amount);
    // The method has to come first, because changing it resets the origin that the next line sets.
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    EXPECT_EQ(Mesh(*image).CurrentVertCount(), c.vertices);
  }
}

TEST_F(ImageTest, FilledLinearPartsShrinkFromTheirOrigin) {
  Ref<Image> image = MakeImage({100, 100}, MakeSprite(100, 100), Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  VertexHelper vh = Mesh(*image);
  ExpectVertex(vh.Vertices()[0], {-50, -50}, {0, 0});
  ExpectVertex(vh.Vertices()[2], {-25, 50}, {0.25f, 1});
  image->SetFillOrigin(1);
  vh = Mesh(*image);
  // From the right the quarter keeps the sprite's right side: x starts at 50 - 25 = 25 and the
  // texture at 0.75.
  ExpectVertex(vh.Vertices()[0], {25, -50}, {0.75f, 0});
  ExpectVertex(vh.Vertices()[2], {50, 50}, {1, 1});

  image->SetFillMethod(Image::FillMethod::Vertical);  // resets the origin to Bottom
  EXPECT_EQ(image->FillOrigin(), 0);
  image->SetFillAmount(0.5f);
  image->SetFillOrigin(1);
  vh = Mesh(*image);
  // Half of the height, measured from the top: y runs from 0 to 50.
  EXPECT_EQ(Extent(vh.Vertices()), Rect(-50, 0, 100, 50));
  EXPECT_NEAR(vh.Vertices()[0].uv0.y, 0.5f, 1e-5f);

  // An origin out of the method's range (as a document may hold) counts as 0.
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(3);
  vh = Mesh(*image);
  // The amount of 0.5 is still in force, so this is the left half, as for origin 0.
  EXPECT_EQ(Extent(vh.Vertices()), Rect(-50, -50, 50, 100));
  EXPECT_EQ(image->FillOrigin(), 0);
}

TEST_F(ImageTest, FilledRadialPartsSweepFromTheOrigin) {
  Ref<Image> image = MakeImage({100, 100}, MakeSprite(100, 100), Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillAmount(0.25f);
  // A quarter turn from each origin covers one quarter of the square.
  const Vector2 clockwise[] = {{-25, -25}, {25, -25}, {25, 25}, {-25, 25}};
  // Turning the other way from one origin covers the quarter that a clockwise turn from the next
  // origin covers, so this is the first table moved by one.
  const Vector2 counter[] = {{25, -25}, {25, 25}, {-25, 25}, {-25, -25}};
  for (int origin = 0; origin < 4; ++origin) {
    SCOPED_TRACE(origin);
    image->SetFillOrigin(origin);
    image->SetFillClockwise(true);
    // A whole quarter of the 100 x 100 square is 50 x 50, and its centre at 25 either way tells
    // which one it is.
    EXPECT_EQ(Extent(Mesh(*image).Vertices()).Center(), clockwise[origin]);
    image->SetFillClockwise(false);
    EXPECT_EQ(Extent(Mesh(*image).Vertices()).Center(), counter[origin]);
  }

  // Half a turn from the bottom, clockwise: the left half, as two whole quarters.
  image->SetFillOrigin(0);
  image->SetFillClockwise(true);
  image->SetFillAmount(0.5f);
  VertexHelper vh = Mesh(*image);
  // Each quarter keeps its own quad, even where two of them make up a plain rectangle.
  ASSERT_EQ(vh.CurrentVertCount(), 8);
  EXPECT_EQ(Extent(vh.Vertices()), Rect(-50, -50, 50, 100));

  // A Radial90 wedge of a quarter from the bottom-left corner: 22.5 degrees off the left edge.
  image->SetFillMethod(Image::FillMethod::Radial90);
  image->SetFillAmount(0.25f);
  // The method change put the origin back to 0, the bottom-left corner, and the direction is still
  // clockwise from the lines above.
  vh = Mesh(*image);
  ASSERT_EQ(vh.CurrentVertCount(), 4);
  ExpectVertex(vh.Vertices()[0], {-50, -50}, {0, 0});
  ExpectVertex(vh.Vertices()[1], {-50, 50}, {0, 1});
  // The edge of the wedge meets the top at 100 x tan(22.5°) = 41.4214 from the left, that is at
  // -50 + 41.4214 = -8.5786. Corners 2 and 3 fall together there, which makes the quad a triangle.
  ExpectVertex(vh.Vertices()[2], {-8.5786f, 50}, {0.414214f, 1});
  ExpectVertex(vh.Vertices()[3], {-8.5786f, 50}, {0.414214f, 1});
}

TEST_F(ImageTest, NativeSizeAndLayoutSizesFollowTheSprite) {
  Ref<Image> image = MakeImage({10, 10}, MakeSprite(120, 60));
  image->RectTransform()->SetAnchorMin({0, 0});
  image->RectTransform()->SetAnchorMax({1, 1});
  image->SetNativeSize();
  // The image was stretched over its parent. The upper anchor is pulled back to the lower one,
  // otherwise the parent's size would still be added to the native 120 x 60.
  EXPECT_EQ(image->RectTransform()->AnchorMax(), Vector2(0, 0));
  EXPECT_EQ(image->RectTransform()->Rect().Size(), Vector2(120, 60));
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 120);
  EXPECT_FLOAT_EQ(image->PreferredHeight(), 60);
  // -1 means that no flexible width is given, which is not the same as a width of 0.
  EXPECT_FLOAT_EQ(image->FlexibleWidth(), -1);
  EXPECT_EQ(image->LayoutPriority(), 0);
}

TEST_F(ImageTest, AlphaHitTestReadsTheSpritePixels) {
  Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(4, 1);
  texture->SetWrapMode(TextureWrapMode::Clamp);
  // The left two pixels are clear and the right two white, so the two halves of the image differ
  // in alpha alone.
  texture->SetPixels(
      std::vector<Color>{Color::Clear(), Color::Clear(), Color::White(), Color::White()});
  Ref<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 4, 1), {0.5f, 0.5f});
  Ref<Image> image = MakeImage({100, 100}, sprite);
  // x = 920 is 10% into the image and falls on pixel 0, x = 1000 is 90% in and falls on pixel 3.
  const Vector2 left{960 - 40, 540};
  const Vector2 right{960 + 40, 540};
  EXPECT_TRUE(image->Raycast(left, {}));  // threshold 0: the rect decides
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  EXPECT_FALSE(image->Raycast(left, {}));
  EXPECT_TRUE(image->Raycast(right, {}));
  // The image ends at 1010, so x = 1020 misses whatever the pixels hold.
  EXPECT_FALSE(image->Raycast({960 + 60, 540}, {}));  // outside the rect

  // An unreadable texture counts as opaque and is reported once.
  texture->Apply(false, true);
  EXPECT_TRUE(image->Raycast(left, {}));
  // The second ray is there for the log: it hits again but must not add another message.
  EXPECT_TRUE(image->Raycast(left, {}));
  EXPECT_EQ(CountLog("sprite texture cannot be read", LogType::Error), 1);
}

TEST_F(ImageTest, RawImageDrawsItsUvRect) {
  Ref<RawImage> raw = MakeWith<RawImage>("Raw", canvas_->Transform(), {100, 50});
  Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(64, 32);
  raw->SetTexture(texture);
  raw->SetUvRect({0.25f, 0.5f, 0.5f, 0.5f});
  VertexHelper vh;
  raw->OnPopulateMesh(vh);
  ASSERT_EQ(vh.CurrentVertCount(), 4);
  // The rectangle is x, y, width and height: across it goes from 0.25 to 0.75 and up from 0.5 to
  // 1.
  ExpectVertex(vh.Vertices()[0], {-50, -25}, {0.25f, 0.5f});
  ExpectVertex(vh.Vertices()[2], {50, 25}, {0.75f, 1.0f});
  EXPECT_EQ(raw->MainTexture(), texture);
  raw->SetNativeSize();
  // The native size counts only the part shown: half of 64 and half of 32.
  EXPECT_EQ(raw->RectTransform()->Rect().Size(), Vector2(32, 16));
}

TEST_F(ImageTest, ShadowAndOutlineMultiplyTheMesh) {
  Ref<Image> image = MakeImage({100, 100}, {});
  image->SetColor({1, 1, 1, 0.5f});
  Ref<Shadow> shadow = image->GameObject()->AddComponent<Shadow>();
  // Runs the canvas update, in which effects change the mesh after the image has filled it. Mesh()
  // would show the bare quad.
  Canvas::ForceUpdateCanvases();
  const CanvasMesh& mesh = image->CanvasRenderer()->GetMesh();
  // Effects work on separate triangles, so the quad becomes 6 vertices with none shared, and the
  // shadow doubles them.
  ASSERT_EQ(mesh.vertices.size(), 12u);
  EXPECT_EQ(mesh.indices.size(), 12u);
  // The copy comes first, offset by (1, -1), in the effect colour times the vertex alpha.
  EXPECT_NEAR(mesh.vertices[0].position.x, -49, kTol);
  EXPECT_NEAR(mesh.vertices[0].position.y, -51, kTol);
  EXPECT_EQ(mesh.vertices[0].color.a, 64);  // 128 x 128 / 255
  // The original follows its copy from vertex 6 on, so it is drawn over the shadow.
  EXPECT_NEAR(mesh.vertices[6].position.x, -50, kTol);

  // Removed at once, so that the next update does not apply the shadow together with the outline
  // and multiply the count.
  Object::DestroyImmediate(shadow);
  image->GameObject()->AddComponent<Outline>();
  Canvas::ForceUpdateCanvases();
  // The outline adds four copies to the original: 5 x 6 = 30.
  EXPECT_EQ(image->CanvasRenderer()->GetMesh().vertices.size(), 30u);
}

}  // namespace
}  // namespace Platform::Testing
