#pragma once
// What a text layout produces: one entry per character of the text (tags are not characters; a
// sprite is one), in source order, the lines, links and underline/strikethrough strokes, and the
// measures a label and the layout system ask for. Positions are label units, x right and y up,
// relative to the rectangle's pivot.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/text/TextSettings.h"

namespace Platform {

struct TextCharacterInfo {
  char32_t character = 0;
  // Index of the character in the source text, in code points; a <br> or <sprite> tag counts
  // from its '<'. The character that an ellipsis replaces keeps its index.
  int index = 0;
  // -1 for a character cut off by Ellipsis or Truncate.
  int lineIndex = -1;
  // False for white space, controls, glyphs without ink and cut-off characters.
  bool isVisible = false;
  // The quad to draw (axis aligned; synthetic italics are sheared in the atlas).
  Vector2 bottomLeft;
  Vector2 topRight;
  // Atlas coordinates of the quad's corners: u to the right, v downwards from the atlas's first
  // pixel row, both 0..1. Zero without an atlas and for sprites.
  Vector2 uvBottomLeft;
  Vector2 uvTopRight;
  Color32 color;
  FontStyles style = FontStyles::Normal;
  float pointSize = 0.0f;
  // The pen: the character's advance runs from origin to origin + xAdvance on its line.
  float origin = 0.0f;
  float xAdvance = 0.0f;
  // Heights as y positions: the baseline (raised for <sup>) and its face's ascender and
  // descender above and below it.
  float baseline = 0.0f;
  float ascender = 0.0f;
  float descender = 0.0f;
  // Index into the result's links, or -1.
  int linkIndex = -1;
  bool isSprite = false;
  std::uint64_t spriteHandle = 0;
  // The face that drew the glyph (none for sprites and controls) and the glyph in it.
  const Font* font = nullptr;
  std::uint32_t glyphIndex = 0;
};

struct TextLineInfo {
  // The line's characters are characters[firstCharacterIndex..lastCharacterIndex]; an empty
  // line (after a line break at the end) has lastCharacterIndex = firstCharacterIndex - 1.
  int firstCharacterIndex = 0;
  int lastCharacterIndex = -1;
  // y positions: the tallest ascender, the baseline and the lowest descender of the line.
  float ascender = 0.0f;
  float descender = 0.0f;
  float baseline = 0.0f;
  // Advance width without trailing white space, and where it starts.
  float width = 0.0f;
  float left = 0.0f;
  HorizontalAlignment alignment = HorizontalAlignment::Left;
};

struct TextLinkInfo {
  std::string id;
  int firstCharacterIndex = 0;
  int lastCharacterIndex = 0;
};

struct TextDecoration {
  enum class Kind { Underline, Strikethrough };
  Kind kind = Kind::Underline;
  // A horizontal stroke from (x0, y - thickness / 2) to (x1, y + thickness / 2).
  float x0 = 0.0f;
  float x1 = 0.0f;
  float y = 0.0f;
  float thickness = 0.0f;
  Color32 color;
  int lineIndex = 0;
};

struct TextLayoutResult {
  std::vector<TextCharacterInfo> characters;
  std::vector<TextLineInfo> lines;
  std::vector<TextLinkInfo> links;
  std::vector<TextDecoration> decorations;

  // Widest line without wrapping, and the height of the lines wrapped at the rectangle's width
  // (unwrapped when wrapping is off); at fontSizeMax when auto-sizing.
  float preferredWidth = 0.0f;
  float preferredHeight = 0.0f;
  // The union of the visible characters' quads; zero size when nothing is visible.
  Rect renderedBounds;
  bool truncated = false;
  // The size used: the label's size, or the auto-size result.
  float fontSize = 0.0f;
  // The atlas's generation when the UVs were taken; lay out again when it has changed.
  std::uint64_t atlasGeneration = 0;

  int LineCount() const { return static_cast<int>(lines.size()); }
  int CharacterCount() const { return static_cast<int>(characters.size()); }
};

}  // namespace Platform
