#pragma once
// The rich-text tag parser behind RichText and TextLayout: the text as a list of elements (code
// points and sprites) with their styles. Sizes stay functions of the label's size so that
// auto-size can try sizes without parsing again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/text/TextSettings.h"

namespace Platform::detail {

struct ParsedStyle {
  FontStyles flags = FontStyles::Normal;
  // size = labelSize * sizeScale + sizeAdd; baseline shift = labelSize * shiftScale + shiftAdd.
  float sizeScale = 1.0f;
  float sizeAdd = 0.0f;
  float shiftScale = 0.0f;
  float shiftAdd = 0.0f;
  Color color;
  int linkIndex = -1;
  bool noBreak = false;
  std::optional<HorizontalAlignment> alignment;

  float Size(float labelSize) const {
    const float size = labelSize * sizeScale + sizeAdd;
    return size > 0.0f ? size : 0.0f;
  }
  float Shift(float labelSize) const { return labelSize * shiftScale + shiftAdd; }
  bool operator==(const ParsedStyle&) const = default;
};

struct ParsedSprite {
  SpriteRequest request;
  bool tint = false;
  // The tag as written, shown instead when no sprite answers the request.
  std::u32string literal;
};

struct ParsedElement {
  char32_t codePoint = 0;
  int sourceIndex = 0;
  int styleIndex = 0;
  // Into ParsedText::sprites; the code point is then U+FFFC.
  int spriteIndex = -1;
};

struct ParsedText {
  std::vector<ParsedElement> elements;
  std::vector<ParsedStyle> styles;
  std::vector<std::string> links;
  std::vector<ParsedSprite> sprites;
};

inline constexpr char32_t kObjectReplacement = U'\uFFFC';

// With richText off every code point is an element with the base style.
ParsedText ParseRichText(std::u32string_view text, bool richText, FontStyles baseStyle,
                         const Color& baseColor);

}  // namespace Platform::detail
