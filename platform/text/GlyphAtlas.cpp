/*
 * Rasterises glyphs on demand and packs them in rows, called shelves, into one square coverage
 * texture. Glyph answers from its cache or renders the outline through the font's shared FreeType
 * face, asks Allocate for a place and copies the pixels in. Allocate doubles the texture through
 * Grow when no shelf has room, up to the maximum size. Version, generation and dirty rectangle
 * record each change for whoever uploads the pixels or holds UVs.
 */
#include "platform/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/text/detail/FontImpl.h"

namespace Platform {
namespace {

// Free pixels around each glyph, so that bilinear sampling never bleeds a neighbour in.
constexpr int kPadding = 1;
// Large enough that a bilinear sample at the centre touches only full pixels.
constexpr int kSolidSize = 4;

// Main thread only, as every atlas is.
std::uint64_t anyAtlasGeneration = 0;

// 300 becomes 512. The result stops at 16384, even for larger values.
int RoundUpToPowerOfTwo(int value) {
  int size = 1;
  while (size < value && size < (1 << 14)) size *= 2;
  return size;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept {
  std::uint64_t h = k.font * 0x9E3779B97F4A7C15ull;
  // The shifts keep style, pixel size and glyph in separate bits. The last step folds high bits
  // into the low ones, which matter most for choosing a bucket.
  h ^= (static_cast<std::uint64_t>(k.glyph) << 24) ^
       (static_cast<std::uint64_t>(k.pixelSize) << 8) ^ k.style;
  h *= 0xBF58476D1CE4E5B9ull;
  return static_cast<std::size_t>(h ^ (h >> 31));
}

// The maximum is never below the initial size: 300 and 100 give 512 for both, an atlas that cannot
// grow. initialSize_ must stay declared before maxSize_, which is computed from it.
GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : initialSize_(RoundUpToPowerOfTwo(std::max(initialSize, 16))),
      maxSize_(std::max(initialSize_, RoundUpToPowerOfTwo(std::max(maxSize, 16)))) {
  Reset(initialSize_);
}

// Leaves the entries and counters alone; Clear takes care of those.
void GlyphAtlas::Reset(int size) {
  width_ = height_ = size;
  pixels_.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
  shelves_.clear();
  shelvesBottom_ = 0;
  int x = 0;
  int y = 0;
  // First allocation in an empty atlas, so the block lands at (1, 1). It needs 6 pixels with
  // padding and the smallest atlas has 16, so this cannot fail.
  Allocate(kSolidSize, kSolidSize, x, y);
  solid_ = {x, y, kSolidSize, kSolidSize, 0, 0};
  for (int row = 0; row < kSolidSize; ++row) {
    std::fill_n(pixels_.begin() + (y + row) * width_ + x, kSolidSize, 0xFF);
  }
  dirty_ = RectInt(0, 0, width_, height_);
}

// Invalidates every entry pointer that Glyph has returned, and returns the texture to its initial
// size.
void GlyphAtlas::Clear() {
  entries_.clear();
  Reset(initialSize_);
  fullLogged_ = false;
  ++version_;
  ++generation_;
  ++anyAtlasGeneration;
}

std::uint64_t GlyphAtlas::AnyGeneration() noexcept { return anyAtlasGeneration; }

Vector2 GlyphAtlas::UV(float x, float y) const {
  return {x / static_cast<float>(width_), y / static_cast<float>(height_)};
}

Vector2 GlyphAtlas::SolidUV() const {
  return UV(static_cast<float>(solid_.x) + kSolidSize / 2.0f,
            static_cast<float>(solid_.y) + kSolidSize / 2.0f);
}

// Picks the lowest shelf that fits. A glyph 10 high needs 12 with padding and accepts shelves from
// 12 to 20. The position written to x and y lies inside the padding, and both stay untouched on
// failure.
bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
  const int w = width + 2 * kPadding;
  const int h = height + 2 * kPadding;
  while (true) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
      // A shelf much taller than the glyph would waste its height; open a new one instead.
      if (shelf.height >= h && shelf.height <= h + h / 2 + 2 && shelf.used + w <= width_ &&
          (best == nullptr || shelf.height < best->height)) {
        best = &shelf;
      }
    }
    if (best == nullptr && w <= width_ && shelvesBottom_ + h <= height_) {
      shelves_.push_back({shelvesBottom_, h, 0});
      shelvesBottom_ += h;
      best = &shelves_.back();
    }
    if (best != nullptr) {
      x = best->used + kPadding;
      y = best->y + kPadding;
      best->used += w;
      return true;
    }
    // Growing widens the existing shelves and adds room below, so the search starts over. It ends
    // because Grow refuses at the maximum size.
    if (!Grow()) return false;
  }
}

bool GlyphAtlas::Grow() {
  if (width_ >= maxSize_) return false;
  const int size = width_ * 2;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                   0);
  // Copied row by row because the row length changes; each pixel keeps its x and y, so the cached
  // entries stay right.
  for (int row = 0; row < height_; ++row) {
    std::copy_n(pixels_.begin() + row * width_, width_, pixels.begin() + row * size);
  }
  pixels_ = std::move(pixels);
  width_ = height_ = size;
  ++version_;
  ++generation_;
  ++anyAtlasGeneration;
  dirty_ = RectInt(0, 0, width_, height_);
  return true;
}

// Grows the rectangle to cover both areas: (0, 0, 10, 10) and (20, 5, 4, 4) give (0, 0, 24, 10),
// including the clean pixels between.
void GlyphAtlas::MarkDirty(int x, int y, int width, int height) {
  if (dirty_.Width() <= 0 || dirty_.Height() <= 0) {
    dirty_ = RectInt(x, y, width, height);
    return;
  }
  const int x0 = std::min(dirty_.X(), x);
  const int y0 = std::min(dirty_.Y(), y);
  const int x1 = std::max(dirty_.X() + dirty_.Width(), x + width);
  const int y1 = std::max(dirty_.Y() + dirty_.Height(), y + height);
  dirty_ = RectInt(x0, y0, x1 - x0, y1 - y0);
}

const GlyphAtlasEntry* GlyphAtlas::Glyph(const Font& font, std::uint32_t glyphIndex, int pixelSize,
                                         SyntheticStyle style) {
  // Requests for 256 and 300 share one entry, whose measurements are those of 256.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const Key key{font.Id(), glyphIndex, static_cast<std::uint16_t>(pixelSize),
                static_cast<std::uint8_t>(style)};
  // The pointer stays good when more glyphs are added, since an unordered_map does not move its
  // elements; Clear ends it.
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;

  Font::Impl& impl = font.Internals();
  GlyphAtlasEntry entry;
  FT_Face face = impl.face;
  bool ok = true;
  if (impl.pixelSize != pixelSize) {
    ok = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
    // Zero never equals a clamped size, so after a failure the next call sets the size again.
    impl.pixelSize = ok ? pixelSize : 0;
  }
  ok = ok && FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
       face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  if (ok) {
    FT_Outline& outline = face->glyph->outline;
    if (style == SyntheticStyle::Bold || style == SyntheticStyle::BoldItalic) {
      // FreeType counts in 64ths of a pixel: at 24 pixels the strength is 64, or one pixel.
      const auto strength = static_cast<FT_Pos>(std::lround(pixelSize * 64.0f * kBoldStrength));
      FT_Outline_EmboldenXY(&outline, strength, strength);
    }
    if (style == SyntheticStyle::Italic || style == SyntheticStyle::BoldItalic) {
      // A 16.16 matrix that adds 0.2 of the height to x: a point 10 pixels above the baseline
      // moves 2 to the right, one below it moves left.
      FT_Matrix shear{0x10000, static_cast<FT_Fixed>(std::lround(kItalicShear * 0x10000)), 0,
                      0x10000};
      FT_Outline_Transform(&outline, &shear);
    }
    ok = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 &&
         face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
  }
  if (!ok) {
    // Cached as an empty glyph, so a broken glyph is reported once.
    Debug::LogError("Glyph " + std::to_string(glyphIndex) + " of font \"" + font.Path() +
                    "\" could not be rasterised");
    return &entries_.emplace(key, entry).first->second;
  }

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  entry.width = static_cast<int>(bitmap.width);
  entry.height = static_cast<int>(bitmap.rows);
  entry.bitmapLeft = face->glyph->bitmap_left;
  entry.bitmapTop = face->glyph->bitmap_top;
  // A glyph without pixels, such as a space, takes no room and leaves the version unchanged, but
  // is still cached.
  if (entry.width > 0 && entry.height > 0) {
    if (!Allocate(entry.width, entry.height, entry.x, entry.y)) {
      if (!fullLogged_) {
        fullLogged_ = true;
        Debug::LogError("Glyph atlas is full at " + std::to_string(width_) + " x " +
                        std::to_string(height_) + " pixels");
      }
      // Not cached, so the same glyph is tried again on the next call and can succeed after Clear.
      return nullptr;
    }
    for (int row = 0; row < entry.height; ++row) {
      // A negative pitch stores the rows bottom up.
      const int sourceRow = bitmap.pitch >= 0 ? row : entry.height - 1 - row;
      // Rows are stepped by the pitch, which may be larger than the width because of padding.
      const unsigned char* src =
          bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(bitmap.pitch);
      // width_ is read after Allocate, which may have doubled it.
      std::copy_n(src, entry.width, pixels_.begin() + (entry.y + row) * width_ + entry.x);
    }
    MarkDirty(entry.x, entry.y, entry.width, entry.height);
    ++version_;
  }
  return &entries_.emplace(key, entry).first->second;
}

}  // namespace Platform
