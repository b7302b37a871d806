/*
 * Checks the texture that glyph bitmaps are packed into, and the text layout that reads
 * coordinates from it. A glyph is rasterised on its first request and served from the atlas
 * afterwards. The version and the dirty rectangle tell a user of the texture what to upload again,
 * while the generation tells it that coordinates handed out earlier no longer hold. The atlas
 * starts small and grows up to a limit, after which requests return null.
 */
#include "platform/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "tests/platform/text/TextTestSupport.h"

namespace Platform {
namespace {

using TextTesting::Sans;

// Right and bottom edges are exclusive, so an entry that ends exactly on the outer edge is still
// inside.
bool Contains(const RectInt& outer, const GlyphAtlasEntry& e) {
  return e.x >= outer.X() && e.y >= outer.Y() && e.x + e.width <= outer.X() + outer.Width() &&
         e.y + e.height <= outer.Y() + outer.Height();
}

TEST(GlyphAtlas, RasterisesOnceAndReportsWhatChanged) {
  // The first number is the starting side, the second the largest side it may grow to.
  GlyphAtlas atlas(64, 256);
  const Font& font = *Sans();
  EXPECT_EQ(atlas.Width(), 64);
  EXPECT_EQ(atlas.Pixels().size(), 64u * 64u);
  // Whatever a new atlas marks as dirty is dropped first, so the rectangle below can only come
  // from the H.
  atlas.ClearDirty();
  const std::uint64_t version = atlas.Version();

  const GlyphAtlasEntry* h = atlas.Glyph(font, font.GlyphIndex(U'H'), 20);
  ASSERT_NE(h, nullptr);
  EXPECT_GT(h->width, 5);
  EXPECT_GT(h->height, 10);
  // 1493 * 20 / 2048 is about 14.6, which rounds to 15; one pixel either way is allowed for the
  // rasteriser.
  EXPECT_NEAR(h->bitmapTop, 15, 1);  // cap height 1493 / 2048 of 20 pixels
  EXPECT_GT(atlas.Version(), version);
  EXPECT_TRUE(Contains(atlas.DirtyRect(), *h));
  // The bitmap is really there: full coverage inside the H's stem.
  int covered = 0;
  // Pixels are one coverage byte each, stored row by row, so the index is y times the atlas width
  // plus x.
  for (int y = h->y; y < h->y + h->height; ++y) {
    for (int x = h->x; x < h->x + h->width; ++x) covered += atlas.Pixels()[y * 64 + x] == 255;
  }
  EXPECT_GT(covered, 20);

  atlas.ClearDirty();
  const std::uint64_t afterH = atlas.Version();
  // The same pointer, an unchanged version and an empty dirty rectangle together show that nothing
  // was drawn again.
  EXPECT_EQ(atlas.Glyph(font, font.GlyphIndex(U'H'), 20), h);
  EXPECT_EQ(atlas.Version(), afterH);
  EXPECT_EQ(atlas.DirtyRect().Width(), 0);

  // Another size or style is another entry; a space takes no pixels.
  EXPECT_NE(atlas.Glyph(font, font.GlyphIndex(U'H'), 21), h);
  EXPECT_NE(atlas.Glyph(font, font.GlyphIndex(U'H'), 20, SyntheticStyle::Bold), h);
  const GlyphAtlasEntry* space = atlas.Glyph(font, font.GlyphIndex(U' '), 20);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->width, 0);
  // H at 20, H at 21, bold H at 20 and the space: the space is counted although it takes no
  // pixels.
  EXPECT_EQ(atlas.GlyphCount(), 4);
}

TEST(GlyphAtlas, GrowsKeepingItsGlyphsThenRefusesAtTheMaximum) {
  GlyphAtlas atlas(64, 128);
  const Font& font = *Sans();
  // Copied by value, so its position from before the growth can be compared with the pixels
  // afterwards.
  const GlyphAtlasEntry first = *atlas.Glyph(font, font.GlyphIndex(U'A'), 30);
  std::vector<std::uint8_t> firstPixels;
  for (int y = first.y; y < first.y + first.height; ++y) {
    for (int x = first.x; x < first.x + first.width; ++x) {
      firstPixels.push_back(atlas.Pixels()[y * atlas.Width() + x]);
    }
  }
  const std::uint64_t generation = atlas.Generation();
  int added = 0;
  // Stops as soon as the atlas has grown; the assertion after it fails if the letters up to Z were
  // not enough to force that.
  for (char32_t c = U'B'; c <= U'Z' && atlas.Width() == 64; ++c, ++added) {
    ASSERT_NE(atlas.Glyph(font, font.GlyphIndex(c), 30), nullptr);
  }
  ASSERT_EQ(atlas.Width(), 128);
  EXPECT_EQ(atlas.Height(), 128);
  // Coordinates are fractions of the atlas size: a glyph at x 32 was at 0.5 of 64 and is now at
  // 0.25 of 128. Its pixels stay put, yet old coordinates are void, so the generation has to rise.
  EXPECT_GT(atlas.Generation(), generation);
  // The texture is a new, larger one, so all of it needs uploading, not just the latest glyph.
  EXPECT_EQ(atlas.DirtyRect().Width(), 128);
  std::size_t i = 0;
  for (int y = first.y; y < first.y + first.height; ++y) {
    for (int x = first.x; x < first.x + first.width; ++x, ++i) {
      ASSERT_EQ(atlas.Pixels()[y * 128 + x], firstPixels[i]);
    }
  }

  TextTesting::LogCapture log;
  const GlyphAtlasEntry* last = nullptr;
  for (char32_t c = U'a'; c <= U'z'; ++c) {
    // At 60 pixels a few letters fill what is left of 128 x 128. The atlas may not grow further,
    // so one request returns null and logs one error.
    last = atlas.Glyph(font, font.GlyphIndex(c), 60);
    if (last == nullptr) break;
  }
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(atlas.Width(), 128);
  EXPECT_EQ(log.Errors().size(), 1u);

  // Clearing also gives back the growth: the side returns to 64 and large glyphs find room again.
  atlas.Clear();
  EXPECT_EQ(atlas.Width(), 64);
  EXPECT_EQ(atlas.GlyphCount(), 0);
  EXPECT_NE(atlas.Glyph(font, font.GlyphIndex(U'a'), 60), nullptr);
}

TEST(GlyphAtlas, LayoutUsesAtlasCoordinatesAtTheRasterScale) {
  GlyphAtlas atlas;
  TextSettings settings = TextTesting::Settings();
  settings.atlas = &atlas;
  // Laid out without an atlas, this result takes its quads from the outlines and serves as the
  // reference for positions below.
  const TextLayoutResult plain = TextLayout::Layout(TextTesting::Settings(), "Hi there");
  const TextLayoutResult r = TextLayout::Layout(settings, "Hi there");
  EXPECT_EQ(r.atlasGeneration, atlas.Generation());
  for (std::size_t i = 0; i < r.characters.size(); ++i) {
    const TextCharacterInfo& ch = r.characters[i];
    if (!ch.isVisible) continue;
    EXPECT_GT(ch.uvTopRight.x, ch.uvBottomLeft.x);
    // v runs down from the atlas's first row.
    EXPECT_LT(ch.uvTopRight.y, ch.uvBottomLeft.y);
    EXPECT_GE(ch.uvBottomLeft.x, 0.0f);
    EXPECT_LE(ch.uvBottomLeft.y, 1.0f);
    // One pixel per unit at scale 1; the quad is the bitmap's box, close to the outline's.
    EXPECT_NEAR((ch.uvTopRight.x - ch.uvBottomLeft.x) * atlas.Width(),
                ch.topRight.x - ch.bottomLeft.x, 1e-3f);
    EXPECT_NEAR(ch.bottomLeft.x, plain.characters[i].bottomLeft.x, 1.0f);
    EXPECT_NEAR(ch.topRight.y, plain.characters[i].topRight.y, 1.0f);
  }

  // At twice the canvas scale the glyphs have twice the pixels, not twice the size.
  const TextCharacterInfo& h1 = r.characters[0];
  // Worked out before the second layout, which adds glyphs: if the atlas grew then, these
  // coordinates and the new width would no longer belong together.
  const float h1Pixels = (h1.uvTopRight.x - h1.uvBottomLeft.x) * atlas.Width();
  settings.rasterScale = 2.0f;
  const TextLayoutResult sharp = TextLayout::Layout(settings, "Hi there");
  const TextCharacterInfo& h2 = sharp.characters[0];
  EXPECT_NEAR((h2.uvTopRight.x - h2.uvBottomLeft.x) * atlas.Width(), 2.0f * h1Pixels, 2.0f);
  // The quads follow whole-pixel bitmap boxes, which round differently at the two scales, hence
  // the wide tolerance.
  EXPECT_NEAR(h2.topRight.x - h2.bottomLeft.x, h1.topRight.x - h1.bottomLeft.x, 1.5f);
  // Points at a fully covered texel, so a solid shape can be drawn from the same texture as the
  // glyphs. Multiplying by the atlas size and cutting off the fraction gives the texel's column
  // and row.
  const Vector2 solid = atlas.SolidUV();
  EXPECT_EQ(atlas.Pixels()[static_cast<std::size_t>(solid.y * atlas.Height()) * atlas.Width() +
                           static_cast<std::size_t>(solid.x * atlas.Width())],
            255);
}

}  // namespace
}  // namespace Platform
