#pragma once
// Turns parsed text into shaped clusters in processing order: sprites resolved, paragraphs given
// bidi levels (FriBidi), fonts picked per code point with fallbacks, runs shaped by HarfBuzz in
// font units. Nothing here depends on the font size, so auto-size shapes once.

#include <cstdint>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/TextSettings.h"
#include "platform/text/detail/RichTextParser.h"

namespace Platform::detail {

struct LayoutElement {
  char32_t codePoint = 0;
  int sourceIndex = 0;
  int styleIndex = 0;
  int spriteIndex = -1;
  // Position in the result's characters (the source order).
  int characterIndex = 0;
};

// A glyph's position in font units from its cluster's pen, in visual order.
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  float x = 0.0f;
  float y = 0.0f;
};

enum class ClusterKind : std::uint8_t { Glyphs, Sprite, Tab, LineBreak, Control };

// The smallest unit a line breaks between: a grapheme or a ligature, a sprite, a tab, a line
// break or an invisible control.
struct ShapedCluster {
  ClusterKind kind = ClusterKind::Control;
  int firstElement = 0;
  int elementCount = 0;
  int firstGlyph = 0;
  int glyphCount = 0;
  // The face that draws the glyphs; for other kinds the face whose metrics the line takes.
  const Font* font = nullptr;
  bool syntheticBold = false;
  bool syntheticItalic = false;
  int styleIndex = 0;
  float advanceUnits = 0.0f;
  SpriteGlyph sprite;
  std::uint8_t level = 0;
  std::uint8_t paragraphLevel = 0;
  // White space hangs at a line's end and takes word spacing and justification.
  bool whitespace = false;
  bool breakAfter = false;

  bool Trails() const {
    return whitespace || kind == ClusterKind::Tab || kind == ClusterKind::LineBreak ||
           kind == ClusterKind::Control;
  }
};

struct ShapedText {
  std::vector<LayoutElement> elements;
  std::vector<ShapedCluster> clusters;
  std::vector<ShapedGlyph> glyphs;
  int characterCount = 0;
};

// The fonts a layout may draw with: the label's font first, then the fallbacks.
struct FontChain {
  std::vector<const Font*> fonts;
  const Font* Primary() const { return fonts.empty() ? nullptr : fonts.front(); }
};

ShapedText ShapeText(const ParsedText& parsed, const FontChain& fonts,
                     const TextSettings& settings);

// An ellipsis cluster standing for element, drawn like the cluster styleSource. Appended to
// text.clusters; answers its index.
int AppendEllipsis(ShapedText& text, const FontChain& fonts, const ParsedText& parsed, int element,
                   const ShapedCluster& styleSource, std::uint8_t level);

}  // namespace Platform::detail
