#pragma once
// What a label asks of the text layout: font, size or auto-size range, spacing, the rectangle,
// wrapping, overflow, alignment, rich text, direction, colour, inline sprites and the glyph atlas.
// Sizes are label units (a font size is units per em). Spacings are in hundredths of an em:
// character and word spacing of the characters' own size, line spacing of the label's size.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/text/Font.h"

namespace Platform {

class GlyphAtlas;

enum class FontStyles : std::uint16_t {
  Normal = 0,
  Bold = 1 << 0,
  Italic = 1 << 1,
  Underline = 1 << 2,
  Strikethrough = 1 << 3,
  LowerCase = 1 << 4,
  UpperCase = 1 << 5,
  Superscript = 1 << 6,
  Subscript = 1 << 7,
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr FontStyles operator~(FontStyles a) {
  return static_cast<FontStyles>(~static_cast<unsigned>(a) & 0xFFFFu);
}
constexpr FontStyles& operator|=(FontStyles& a, FontStyles b) { return a = a | b; }
constexpr FontStyles& operator&=(FontStyles& a, FontStyles b) { return a = a & b; }
constexpr bool HasStyle(FontStyles styles, FontStyles flag) {
  return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// Justified stretches the spaces of every line but a paragraph's last; Flush stretches all.
enum class HorizontalAlignment { Left, Center, Right, Justified, Flush };

// Top, Middle and Bottom place the block of lines (first ascender to last descender) in the
// rectangle. Baseline puts the first line's baseline on the rectangle's vertical centre;
// Midline centres the drawn glyphs' bounds; Capline centres the span from the first line's cap
// height down to the last line's baseline (the middle of capital letters on one line).
enum class VerticalAlignment { Top, Middle, Bottom, Baseline, Midline, Capline };

// Overflow and Masking lay out everything (a mask is the renderer's business). Ellipsis and
// Truncate cut the text where it first stops fitting (below the rectangle, or past its width
// without wrapping); Ellipsis then ends the last shown line with "…". The first line is always
// shown.
enum class TextOverflowMode { Overflow, Ellipsis, Masking, Truncate };

// A <sprite> tag as written: <sprite=V> gives V as the name and, when V is a whole number, also
// as the index; <sprite name=X> and <sprite index=N> give only one of them.
struct SpriteRequest {
  std::string name;
  std::optional<int> index;
};

// An inline sprite's box and advance in ems of the font size at the tag (a sprite 1 em square
// standing on the baseline is {0, 1, 1, 1, 1}), and an opaque handle the renderer understands.
struct SpriteGlyph {
  float bearingX = 0.0f;
  // Top of the sprite above the baseline.
  float bearingY = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float advance = 0.0f;
  std::uint64_t handle = 0;
};

// Nullopt when there is no such sprite; the tag then shows as literal text.
using SpriteResolver = std::function<std::optional<SpriteGlyph>(const SpriteRequest&)>;

struct TextSettings {
  std::shared_ptr<Font> font;
  // Tried in order for code points the font lacks.
  std::vector<std::shared_ptr<Font>> fallbackFonts;
  float fontSize = 36.0f;
  FontStyles fontStyle = FontStyles::Normal;

  // The largest size from fontSizeMin up in steps of autoSizeStep (capped at fontSizeMax) at
  // which the text fits the rectangle; fontSizeMin when none fits. The plain label's best fit
  // is autoSizeStep 1.
  bool autoSize = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  float autoSizeStep = 0.1f;

  float characterSpacing = 0.0f;
  float wordSpacing = 0.0f;
  float lineSpacing = 0.0f;

  // The label's rectangle; positions in the result are relative to its pivot.
  Vector2 rectSize{200.0f, 50.0f};
  Vector2 pivot{0.5f, 0.5f};

  bool wordWrapping = true;
  TextOverflowMode overflowMode = TextOverflowMode::Overflow;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;

  bool richText = true;
  // The label's right-to-left flag: see TextLayout.h for what it means for the text's order.
  bool rightToLeft = false;
  Color color = Color::White();
  SpriteResolver spriteResolver;

  // Glyphs are rasterised into the atlas at font size x rasterScale pixels (the canvas scale),
  // so that text stays sharp on screen. Without an atlas, no UVs.
  GlyphAtlas* atlas = nullptr;
  float rasterScale = 1.0f;
};

}  // namespace Platform
