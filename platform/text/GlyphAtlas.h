#pragma once
// A growable texture of rasterised glyphs (8-bit coverage, FreeType), keyed by font, glyph,
// pixel size and synthetic style. Pixels live on the CPU; a renderer uploads them when Version()
// changed, the changed part being DirtyRect(). Growing keeps every glyph's pixel position but
// changes the atlas size, so normalised UVs taken before it are stale: Generation() tells.
// Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/text/Font.h"

namespace Platform {

enum class SyntheticStyle : std::uint8_t { None = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// A glyph's pixels in the atlas, and where they sit relative to the pen on the baseline (left
// and top in pixels, y up).
struct GlyphAtlasEntry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int bitmapLeft = 0;
  int bitmapTop = 0;
};

class GlyphAtlas {
 public:
  // Synthetic italics lean by this much of the height; synthetic bold widens strokes by this
  // much of an em (and advances by as much).
  static constexpr float kItalicShear = 0.2f;
  static constexpr float kBoldStrength = 1.0f / 24.0f;
  // Glyphs are never rasterised larger than this; bigger text scales the quad up instead of
  // filling the atlas with a few huge glyphs.
  static constexpr int kMaxPixelSize = 256;

  explicit GlyphAtlas(int initialSize = 256, int maxSize = 4096);

  // The glyph's entry, rasterised on first use. Nullptr when it does not fit even at the
  // maximum size (logged once); Clear() and lay out again then.
  const GlyphAtlasEntry* Glyph(const Font& font, std::uint32_t glyphIndex, int pixelSize,
                               SyntheticStyle style = SyntheticStyle::None);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Width() x Height() coverage bytes, the first row on top.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  int GlyphCount() const { return static_cast<int>(entries_.size()); }

  // Changes whenever the pixels do.
  std::uint64_t Version() const { return version_; }
  // Changes when UVs change meaning: growth and Clear().
  std::uint64_t Generation() const { return generation_; }
  // Changes whenever any atlas's Generation() does.
  static std::uint64_t AnyGeneration() noexcept;
  // Pixels changed since ClearDirty() (all of them after growth); empty when none.
  RectInt DirtyRect() const { return dirty_; }
  void ClearDirty() { dirty_ = RectInt(); }

  // Forgets every glyph.
  void Clear();

  // Normalised coordinates of a pixel position.
  Vector2 UV(float x, float y) const;
  // The middle of a block of full coverage, for drawing strokes with the atlas bound.
  Vector2 SolidUV() const;

 private:
  struct Key {
    std::uint64_t font;
    std::uint32_t glyph;
    std::uint16_t pixelSize;
    std::uint8_t style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  struct Shelf {
    int y;
    int height;
    int used;
  };

  bool Allocate(int width, int height, int& x, int& y);
  bool Grow();
  void MarkDirty(int x, int y, int width, int height);
  void Reset(int size);

  int initialSize_;
  int maxSize_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int shelvesBottom_ = 0;
  std::unordered_map<Key, GlyphAtlasEntry, KeyHash> entries_;
  GlyphAtlasEntry solid_;
  std::uint64_t version_ = 1;
  std::uint64_t generation_ = 1;
  RectInt dirty_;
  bool fullLogged_ = false;
};

}  // namespace Platform
