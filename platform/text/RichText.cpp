/*
 * Turns the parser's element list into two results: Parse groups it into styled UTF-8 runs, and
 * StripTags goes back to the source characters. Both walk the same kind of parsed elements, which
 * point by index at styles, sprites and source positions, so tags are recognised alike in both.
 */
#include "platform/text/RichText.h"

#include "base/Text.h"
#include "platform/text/detail/RichTextParser.h"

namespace Platform {

std::vector<RichTextRun> RichText::Parse(std::string_view text, float fontSize, const Color& color,
                                         FontStyles style) {
  const std::u32string source = Base::Text::DecodeUtf8(text);
  const detail::ParsedText parsed = detail::ParseRichText(source, true, style, color);
  std::vector<RichTextRun> runs;
  // Style indices start at 0, so the first element opens a run before runs.back() could be read on
  // an empty list.
  int lastStyle = -1;
  for (const detail::ParsedElement& element : parsed.elements) {
    const detail::ParsedStyle& s = parsed.styles[element.styleIndex];
    const bool sprite = element.spriteIndex >= 0;
    // A character right after a sprite needs a new run even if the style is unchanged; otherwise
    // it would be appended to the sprite's tag text.
    if (sprite || element.styleIndex != lastStyle || runs.back().IsSprite()) {
      RichTextRun& run = runs.emplace_back();
      run.sourceIndex = element.sourceIndex;
      run.style = s.flags;
      run.color = s.color;
      run.fontSize = s.Size(fontSize);
      if (s.linkIndex >= 0) run.linkId = parsed.links[s.linkIndex];
      run.noBreak = s.noBreak;
      run.alignment = s.alignment;
      if (sprite) {
        const detail::ParsedSprite& tag = parsed.sprites[element.spriteIndex];
        run.sprite = tag.request;
        run.spriteTint = tag.tint;
        run.text = Base::Text::EncodeUtf8(tag.literal);
      }
      lastStyle = element.styleIndex;
    }
    if (!sprite) runs.back().text += Base::Text::EncodeUtf8(element.codePoint);
  }
  return runs;
}

std::string RichText::StripTags(std::string_view text) {
  const std::u32string source = Base::Text::DecodeUtf8(text);
  const detail::ParsedText parsed =
      detail::ParseRichText(source, true, FontStyles::Normal, Color::White());
  std::u32string out;
  out.reserve(source.size());
  for (const detail::ParsedElement& element : parsed.elements) {
    if (element.spriteIndex >= 0) continue;
    // element.codePoint already has case tags applied, so the source is read instead:
    // "<uppercase>a" gives "a", not "A".
    const char32_t original = source[static_cast<std::size_t>(element.sourceIndex)];
    // A <br> element points at its '<'; every other element at its own code point.
    out += element.codePoint == U'\n' && original == U'<' ? U'\n' : original;
  }
  return Base::Text::EncodeUtf8(out);
}

}  // namespace Platform
