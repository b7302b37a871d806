/*
 * Tests Texture2D and Sprite, first on their own and then as assets loaded from picture files. The
 * texture tests write pixels, encode or reload them and read them back, with row 0 at the bottom
 * throughout. The sprite tests check the geometry derived from a rectangle, a pivot and a scale,
 * then how a .sprite.json sidecar supplies those values. Bad input is checked for leaving the
 * object unchanged, for giving none or for throwing.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/assets/Resources.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

using TextureSpriteTest = AssetsTest;

TEST_F(TextureSpriteTest, PixelsRoundTripThroughPng) {
  Texture2D texture(3, 2);
  texture.SetPixel(0, 0, Color(1, 0, 0, 1));     // lower left
  // An alpha of 0.5 is 127.5 of 255 and is stored rounded up, as the 128 below shows.
  texture.SetPixel(2, 1, Color(0, 0, 1, 0.5f));  // upper right
  std::vector<std::uint8_t> png = texture.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');

  Texture2D loaded;
  ASSERT_TRUE(loaded.LoadImage(png));
  EXPECT_EQ(loaded.Width(), 3);
  EXPECT_EQ(loaded.Height(), 2);
  // The empty texture takes its size and format from the picture.
  EXPECT_EQ(loaded.Format(), TextureFormat::RGBA32);
  EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());
  EXPECT_EQ(Color32(loaded.GetPixel(0, 0)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(loaded.GetPixel(2, 1)), Color32(0, 0, 255, 128));
  EXPECT_EQ(loaded.GetPixels32()[0], Color32(255, 0, 0, 255));  // rows run from the bottom

  Texture2D rgb(2, 2, TextureFormat::RGB24);
  // RGB24 has no room for alpha: the 40 is dropped and every pixel reads back as opaque.
  rgb.SetPixels32(std::vector<Color32>(4, Color32(10, 20, 30, 40)));
  EXPECT_EQ(Color32(rgb.GetPixel(1, 1)), Color32(10, 20, 30, 255));
  ASSERT_TRUE(loaded.LoadImage(rgb.EncodeToPNG()));
  EXPECT_EQ(loaded.GetPixels32(), std::vector<Color32>(4, Color32(10, 20, 30, 255)));

  Texture2D alpha(1, 1, TextureFormat::Alpha8);
  // Alpha8 keeps one byte per pixel, here 0.6 x 255 = 153. The colour given is lost and reads as
  // white.
  alpha.SetPixel(0, 0, Color(0.2f, 0.3f, 0.4f, 0.6f));
  EXPECT_EQ(Color32(alpha.GetPixel(0, 0)), Color32(255, 255, 255, 153));
  EXPECT_EQ(alpha.GetRawTextureData().size(), 1u);
}

TEST_F(TextureSpriteTest, CoordinatesOutsideWrapOrClamp) {
  Texture2D texture(4, 1);
  for (int x = 0; x < 4; ++x)
    texture.SetPixel(x, 0, Color32(static_cast<std::uint8_t>(x), 0, 0, 255));
  struct Case {
    TextureWrapMode mode;
    int x;
    int expected;
  };
  // The width is 4. Repeat takes the remainder, so 5 gives 1 and -1 gives 3. Mirror runs 0 1 2 3 3
  // 2 1 0 and starts over at 8, so 4 gives 3 and 9 gives 1. MirrorOnce reflects about zero, so -2
  // gives 1, and then holds the edge, so 7 gives 3 where Mirror would give 0.
  const Case cases[] = {
      {TextureWrapMode::Repeat, 5, 1},     {TextureWrapMode::Repeat, -1, 3},
      {TextureWrapMode::Clamp, 9, 3},      {TextureWrapMode::Clamp, -4, 0},
      {TextureWrapMode::Mirror, 4, 3},     {TextureWrapMode::Mirror, -1, 0},
      {TextureWrapMode::Mirror, 9, 1},     {TextureWrapMode::MirrorOnce, -2, 1},
      {TextureWrapMode::MirrorOnce, 7, 3},
  };
  for (const Case& c : cases) {
    texture.SetWrapMode(c.mode);
    EXPECT_EQ(Color32(texture.GetPixel(c.x, 0)).r, c.expected)
        << static_cast<int>(c.mode) << " at " << c.x;
  }
}

TEST_F(TextureSpriteTest, BadInputIsRefusedWithoutChangingTheTexture) {
  Texture2D texture(2, 2);
  texture.SetPixel(0, 0, Color(1, 1, 1, 1));
  std::vector<std::uint8_t> png = Png(2, 2);
  // Half a file still opens like a PNG and fails later in decoding, while the noise is wrong from
  // its first byte.
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  std::vector<std::uint8_t> noise = {'n', 'o', 't', ' ', 'p', 'n', 'g'};
  for (const auto* bytes : {&truncated, &noise}) {
    EXPECT_FALSE(texture.LoadImage(*bytes));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(255, 255, 255, 255));
  }
  EXPECT_FALSE(texture.LoadImage({}));
  // One error each for the truncated, the noisy and the empty input.
  EXPECT_EQ(CountLog("Texture2D.LoadImage", LogType::Error), 3);

  EXPECT_THROW(Texture2D(0, 4), Base::ArgumentException);
  EXPECT_THROW(Texture2D(Texture2D::kMaxSize + 1, 1), Base::ArgumentException);
  // The array must match the texture exactly: 2 x 2 needs four colours, not three.
  EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), Base::ArgumentException);

  // The second argument gives up the readable copy of the pixels, so reading and encoding throw
  // from here on. The count of 1 also shows that the refused loads above were not counted as
  // updates.
  texture.Apply(false, true);
  EXPECT_FALSE(texture.IsReadable());
  EXPECT_EQ(texture.UpdateCount(), 1);
  EXPECT_THROW(texture.GetPixel(0, 0), Base::InvalidOperationException);
  EXPECT_THROW(texture.EncodeToPNG(), Base::InvalidOperationException);
}

TEST_F(TextureSpriteTest, SpriteGeometry) {
  Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(64, 32);
  // The pivot is given as a fraction of the rectangle: 0.25 x 32 = 8 and 0.5 x 16 = 8 pixels. At
  // 16 pixels per unit the sprite is 2 x 1 units. Its middle lies 16 - 8 = 8 pixels right of the
  // pivot, hence a centre at x = 0.5.
  Ref<Sprite> sprite = Sprite::Create(texture, Rect(16, 8, 32, 16), Vector2(0.25f, 0.5f), 16.0f, 0,
                                      SpriteMeshType::FullRect, Vector4(1, 2, 3, 4));
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->Texture() == texture);
  EXPECT_EQ(sprite->Rect(), Rect(16, 8, 32, 16));
  EXPECT_EQ(sprite->TextureRect(), Rect(16, 8, 32, 16));
  EXPECT_EQ(sprite->Pivot(), Vector2(8, 8));  // pixels in the rect
  EXPECT_EQ(sprite->Border(), Vector4(1, 2, 3, 4));
  EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 16.0f);
  EXPECT_EQ(sprite->Bounds().Center(), Vector3(0.5f, 0, 0));
  EXPECT_EQ(sprite->Bounds().Size(), Vector3(2, 1, 0.2f));

  // 40 + 32 = 72 goes past the width of 64. A scale of zero or a missing texture gives none as
  // well.
  EXPECT_FALSE(Sprite::Create(texture, Rect(40, 0, 32, 16), Vector2(0.5f, 0.5f)));
  EXPECT_TRUE(
      ExpectLog("Could not create sprite (40, 0, 32, 16) from a 64x32 texture.", LogType::Error));
  EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), 0.0f));
  EXPECT_FALSE(Sprite::Create(nullptr, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f)));
}

TEST_F(TextureSpriteTest, PicturesLoadAsTexturesAndSpritesWithTheirSidecars) {
  WriteBytes("Sprites/Plain.png", Png(8, 4));
  WriteBytes("Sprites/Atlas.png", Png(8, 8));
  // Scale and filter mode stand once for the whole picture. A rectangle may be written as a list
  // or as an object with named sides.
  Write("Sprites/Atlas.sprite.json", R"({"pixelsPerUnit": 8, "filterMode": "Point",
      "sprites": [{"name": "Bell", "rect": [0, 0, 4, 4], "border": [1, 1, 1, 1]},
                  {"name": "Star", "rect": {"x": 4, "y": 4, "width": 4, "height": 4},
                   "pivot": [0, 0]}]})");
  Write("Sprites/Bad.sprite.json", R"({"rect": [0, 0, 99, 99]})");
  WriteBytes("Sprites/Bad.png", Png(4, 4));

  Ref<Texture2D> plainTexture = Resources::Load<Texture2D>("Sprites/Plain");
  Ref<Sprite> plain = Resources::Load<Sprite>("Sprites/Plain");
  ASSERT_TRUE(plainTexture && plain);
  EXPECT_EQ(plainTexture->Name(), "Plain");
  EXPECT_EQ(Color32(plainTexture->GetPixel(3, 2)), Color32(30, 20, 100, 255));
  EXPECT_TRUE(plain->Texture() == plainTexture);  // one texture for both
  // Without a sidecar the sprite covers the whole picture, with its pivot in the middle and 100
  // pixels per unit.
  EXPECT_EQ(plain->Rect(), Rect(0, 0, 8, 4));
  EXPECT_EQ(plain->Pivot(), Vector2(4, 2));
  EXPECT_FLOAT_EQ(plain->PixelsPerUnit(), 100.0f);

  auto atlas = Resources::LoadAll<Sprite>("Sprites/Atlas");
  ASSERT_EQ(atlas.size(), 2u);
  EXPECT_EQ(atlas[0]->Name(), "Bell");
  EXPECT_EQ(atlas[0]->Border(), Vector4(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(atlas[0]->PixelsPerUnit(), 8.0f);
  EXPECT_EQ(atlas[1]->Name(), "Star");
  EXPECT_EQ(atlas[1]->Rect(), Rect(4, 4, 4, 4));
  EXPECT_EQ(atlas[1]->Pivot(), Vector2(0, 0));
  // Loading a single sprite from a picture that holds several gives the first one in the sidecar.
  EXPECT_TRUE(Resources::Load<Sprite>("Sprites/Atlas") == atlas[0]);
  EXPECT_EQ(atlas[0]->Texture()->FilterMode(), FilterMode::Point);
  // One from Plain and two from Atlas. The failure of Bad does not spoil the rest of the listing.
  EXPECT_EQ(Resources::LoadAll<Sprite>("Sprites").size(), 3u);  // Bad gives none

  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Bad"));
  EXPECT_TRUE(ExpectLog("sprite 'Bad' does not fit the picture", LogType::Error));
}

}  // namespace
}  // namespace Platform::Testing
