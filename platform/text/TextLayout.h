#pragma once
// Lays out a label's text: rich-text tags, font fallback, shaping, direction, wrapping,
// auto-size, overflow and alignment, with glyphs put into the settings' atlas.
//
// Direction. Without the label's right-to-left flag the text is in logical order: a paragraph
// that holds right-to-left characters gets its levels from the Unicode bidi algorithm (its
// direction from its first strong character, left to right when there is none) and each line
// is reordered for display, so Arabic or Hebrew text reads right to left with numbers and Latin
// words in it left to right. With the flag the text is taken as the app's right-to-left handling
// writes it: shaped and then reversed, so that it is stored in its visual order. It is read from
// its end: its last character is the first in reading order and the right-most, lines fill from
// there, and nothing in it is reordered or mirrored again. A paragraph's direction only chooses
// where the last line of Justified text sits; alignment is otherwise the label's.
//
// Lines break after spaces, tabs and zero-width spaces and after a hyphen inside a word; a word
// wider than the line breaks between characters; <nobr> text breaks only where a part of it is
// wider than a line on its own; "\n", <br>, U+2028 and U+2029 end a line (a line break at the
// end leaves an empty last line). Spaces at a line's end hang outside its width.
//
// Each character draws at most one glyph: a ligature is drawn by its first character, and a
// cluster shaped into more glyphs than characters (which precomposed forms avoid for the scripts
// our fonts cover) draws only its first ones.

#include <string_view>

#include "platform/text/TextLayoutResult.h"
#include "platform/text/TextSettings.h"

namespace Platform {

struct TextLayout {
  // Never fails: without any font it logs an error and lays out nothing visible.
  static TextLayoutResult Layout(const TextSettings& settings, std::string_view text);
};

}  // namespace Platform
