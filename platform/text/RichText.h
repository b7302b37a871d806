#pragma once
// The label's rich-text tags, read the way the label reads them:
//   <b> <i> <u> <s> <sup> <sub> <lowercase> <uppercase> (<allcaps>) <nobr>: styles, nestable;
//   <color=#RGB[A]|#RRGGBB[AA]|name> and <color="…">, <alpha=#AA>: colour (alphas multiply with
//   the label colour's); <size=N> (label units), <size=N%> (of the label size), <size=+N>,
//   <size=-N>; <link=id>; <align=left|center|right|justified|flush>: those lines' alignment;
//   <sprite=V>, <sprite name=X>, <sprite index=N> with an optional tint=1: an inline sprite;
//   <br>: a line break; <noparse>…</noparse>: text shown as written.
// Each has its closing tag (</color> goes back to the colour before). Tag names are read in any
// case. An unknown or malformed tag shows as literal text; a closing tag of a known kind with
// nothing open is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/text/TextSettings.h"

namespace Platform {

struct RichTextRun {
  // The characters as shown (case tags applied; a <br> is "\n"). For a sprite, the tag as
  // written.
  std::string text;
  // Code point index in the source of the run's first character.
  int sourceIndex = 0;
  FontStyles style = FontStyles::Normal;
  Color color;
  float fontSize = 0.0f;
  // Empty outside links.
  std::string linkId;
  bool noBreak = false;
  std::optional<HorizontalAlignment> alignment;
  // Set for a <sprite> tag, which is a run of its own.
  std::optional<SpriteRequest> sprite;
  bool spriteTint = false;

  bool IsSprite() const { return sprite.has_value(); }
};

struct RichText {
  // Consecutive characters of the same style make one run.
  static std::vector<RichTextRun> Parse(std::string_view text, float fontSize = 36.0f,
                                        const Color& color = Color::White(),
                                        FontStyles style = FontStyles::Normal);
  // The text without its tags: <br> becomes "\n", sprites are dropped, <noparse> text and
  // malformed tags stay as written; case tags are not applied.
  static std::string StripTags(std::string_view text);
};

}  // namespace Platform
