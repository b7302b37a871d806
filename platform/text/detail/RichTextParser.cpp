/*
 * Turns a label's code points into a flat list of elements, each pointing into shared tables of
 * styles and sprites. The scan runs once from left to right: at a '<', ReadTag checks only the
 * syntax and Parser::Apply decides whether the tag means something. If either refuses, the '<' is
 * emitted as an ordinary character and scanning resumes right after it. Accepted style tags change
 * counters and stacks and mark the style dirty; the next Push resolves that state into a style
 * entry.
 */
#include "platform/text/detail/RichTextParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Text.h"
#include "platform/engine/math/ColorUtility.h"

namespace Platform::detail {
namespace {

// A '<' with no closing '>' this close is plain text; the limit also keeps a text full of
// stray '<' from costing more than linear time.
constexpr std::size_t kMaxTagLength = 256;
constexpr float kScriptScale = 0.6f;
// Shifts are fractions of the size around the script, before kScriptScale shrinks it.
constexpr float kSuperscriptShift = 0.35f;
constexpr float kSubscriptShift = -0.15f;

// The syntax of one tag, before its name is known to mean anything. A value that is present but
// empty comes from empty quotes; end is the index just past the closing '>'.
struct Tag {
  bool closing = false;
  std::string name;
  std::optional<std::u32string> value;
  std::vector<std::pair<std::string, std::u32string>> attributes;
  std::size_t end = 0;
};

bool IsNameChar(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
         c == U'-' || c == U'_';
}

char AsciiLower(char32_t c) {
  return static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// Reads a name, an optional "=value", then attributes that must each follow a blank. Any malformed
// input gives nullopt, which makes the '<' plain text. The limit counts from the '<', and the '>'
// has to lie within it.
std::optional<Tag> ReadTag(std::u32string_view s, std::size_t start) {
  const std::size_t limit = std::min(s.size(), start + kMaxTagLength);
  std::size_t i = start + 1;
  Tag tag;
  if (i < limit && s[i] == U'/') {
    tag.closing = true;
    ++i;
  }
  while (i < limit && IsNameChar(s[i])) tag.name += AsciiLower(s[i++]);
  if (tag.name.empty()) return std::nullopt;

  // Expects i just past the '='. A quoted value may hold blanks and '>' and may be empty; it has
  // no escapes. An unquoted one must not be empty and ends at a blank, an angle bracket or "/>",
  // while a lone slash is kept: <link=a/b> gives "a/b".
  auto readValue = [&](std::u32string& out) {
    if (i >= limit) return false;
    if (s[i] == U'"' || s[i] == U'\'') {
      const char32_t quote = s[i++];
      while (i < limit && s[i] != quote) out += s[i++];
      if (i >= limit) return false;
      ++i;
      return true;
    }
    while (i < limit && s[i] != U'>' && s[i] != U'<' && !IsBlank(s[i]) &&
           !(s[i] == U'/' && i + 1 < limit && s[i + 1] == U'>')) {
      out += s[i++];
    }
    return !out.empty();
  };

  if (i < limit && s[i] == U'=') {
    ++i;
    std::u32string value;
    if (!readValue(value)) return std::nullopt;
    tag.value = std::move(value);
  }
  while (true) {
    const std::size_t blankStart = i;
    while (i < limit && IsBlank(s[i])) ++i;
    if (i >= limit) return std::nullopt;
    if (s[i] == U'>') {
      tag.end = i + 1;
      return tag;
    }
    // "<size=40/>" is written as if it closed itself; it is read as the opening tag.
    if (s[i] == U'/' && i + 1 < limit && s[i + 1] == U'>' && !tag.closing) {
      tag.end = i + 2;
      return tag;
    }
    // Something directly after the name or a value without a blank, as in <b<i>, refuses the tag;
    // the scan then still finds the inner <i>.
    if (i == blankStart) return std::nullopt;
    std::string key;
    while (i < limit && IsNameChar(s[i])) key += AsciiLower(s[i++]);
    if (key.empty()) return std::nullopt;
    // Stays empty for a bare key, which is how <sprite=x tint> switches tint on.
    std::u32string value;
    if (i < limit && s[i] == U'=') {
      ++i;
      if (!readValue(value)) return std::nullopt;
    }
    tag.attributes.emplace_back(std::move(key), std::move(value));
  }
}

std::optional<std::string> Ascii(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c >= 0x80) return std::nullopt;
    out += static_cast<char>(c);
  }
  return out;
}

std::optional<float> ParseNumber(std::string_view text) {
  // from_chars does not accept a leading '+', so it is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12px" is refused; from_chars also accepts "inf" and
  // "nan", which the finite check turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<HorizontalAlignment> ParseAlignment(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return AsciiLower(static_cast<unsigned char>(c)); });
  if (lower == "left") return HorizontalAlignment::Left;
  if (lower == "center") return HorizontalAlignment::Center;
  if (lower == "right") return HorizontalAlignment::Right;
  if (lower == "justified") return HorizontalAlignment::Justified;
  if (lower == "flush") return HorizontalAlignment::Flush;
  return std::nullopt;
}

// Good for one Run, which moves the result out. It holds only a view of the text, so the text must
// outlive it.
class Parser {
 public:
  Parser(std::u32string_view text, FontStyles baseStyle, const Color& baseColor)
      : text_(text), baseStyle_(baseStyle), baseColor_(baseColor) {}

  ParsedText Run(bool richText) {
    for (std::size_t i = 0; i < text_.size();) {
      if (richText && text_[i] == U'<') {
        if (noParse_) {
          if (IsNoParseEnd(i)) {
            noParse_ = false;
            // The length of "</noparse>", which IsNoParseEnd has just matched in full.
            i += 10;
            continue;
          }
        } else if (const std::optional<Tag> tag = ReadTag(text_, i); tag && Apply(*tag, i)) {
          i = tag->end;
          continue;
        }
      }
      Push(text_[i], static_cast<int>(i));
      ++i;
    }
    return std::move(out_);
  }

 private:
  // The flags before kNoBreak index kFlagStyles in Resolve, so both orders must agree, and a flag
  // without a font style belongs after them.
  enum Flag { kBold, kItalic, kUnderline, kStrike, kLower, kUpper, kNoBreak, kFlagCount };

  bool IsNoParseEnd(std::size_t i) const {
    static constexpr std::u32string_view kEnd = U"</noparse>";
    if (text_.size() - i < kEnd.size()) return false;
    for (std::size_t k = 0; k < kEnd.size(); ++k) {
      if (static_cast<char32_t>(AsciiLower(text_[i + k])) != kEnd[k]) return false;
    }
    return true;
  }

  // Names that share a flag share its counter, so </uppercase> also closes <allcaps>.
  static std::optional<Flag> FlagOf(std::string_view name) {
    if (name == "b") return kBold;
    if (name == "i") return kItalic;
    if (name == "u") return kUnderline;
    if (name == "s") return kStrike;
    if (name == "lowercase") return kLower;
    if (name == "uppercase" || name == "allcaps") return kUpper;
    if (name == "nobr") return kNoBreak;
    return std::nullopt;
  }

  template <typename T>
  static void Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
  }

  // True means the tag is consumed, false that it shows as text. Each refusal comes before any
  // state is changed, so a refused tag leaves no trace.
  bool Apply(const Tag& tag, std::size_t start) {
    const std::string& name = tag.name;
    if (const std::optional<Flag> flag = FlagOf(name)) {
      if (tag.value) return false;
      // A counter rather than a switch, so that in <b><b>x</b>y</b> the y is still bold. A surplus
      // closing tag is swallowed without effect.
      unsigned& count = flags_[*flag];
      if (!tag.closing) {
        ++count;
      } else if (count > 0) {
        --count;
      }
      return Changed();
    }
    if (name == "sup" || name == "sub") {
      if (tag.value) return false;
      const bool super = name == "sup";
      if (!tag.closing) {
        scripts_.push_back(super);
      } else if (auto it = std::find(scripts_.rbegin(), scripts_.rend(), super);
                 it != scripts_.rend()) {
        // Removes the innermost script of this kind even if another was opened after it. The base
        // of the next reverse iterator is the forward iterator to the same element.
        scripts_.erase(std::next(it).base());
      }
      return Changed();
    }
    if (name == "noparse") {
      if (tag.value) return false;
      noParse_ = !tag.closing;
      return true;
    }
    if (name == "br") {
      if (tag.value || tag.closing) return false;
      Push(U'\n', static_cast<int>(start));
      return true;
    }
    if (tag.closing) {
      if (tag.value) return false;
      if (name == "color") {
        Pop(colors_);
      } else if (name == "alpha") {
        Pop(alphas_);
      } else if (name == "size") {
        Pop(sizes_);
      } else if (name == "link") {
        Pop(links_);
      } else if (name == "align") {
        Pop(alignments_);
      } else {
        // Unknown closing tags, </sprite> among them, stay visible as text.
        return false;
      }
      return Changed();
    }
    if (name == "sprite") return ApplySprite(tag, start);
    if (!tag.value) return false;
    const std::optional<std::string> value = Ascii(*tag.value);
    if (name == "link") {
      // The index is taken before the id is appended. Each opening tag makes its own entry, even
      // for a repeated id.
      links_.push_back(static_cast<int>(out_.links.size()));
      out_.links.push_back(Base::Text::EncodeUtf8(*tag.value));
      return Changed();
    }
    if (!value) return false;
    if (name == "color") {
      Color color;
      if (!ColorUtility::TryParseHtmlString(*value, color)) return false;
      colors_.push_back(color);
      return Changed();
    }
    if (name == "alpha") {
      Color probe;
      // The two digits are parsed as the alpha of an opaque-white colour string: "#80" becomes
      // "#FFFFFF80", and only its alpha is used.
      if (value->size() != 3 || (*value)[0] != '#' ||
          !ColorUtility::TryParseHtmlString("#FFFFFF" + value->substr(1), probe)) {
        return false;
      }
      alphas_.push_back(probe.a);
      return Changed();
    }
    if (name == "size") return ApplySize(*value);
    if (name == "align") {
      const std::optional<HorizontalAlignment> alignment = ParseAlignment(*value);
      if (!alignment) return false;
      alignments_.push_back(*alignment);
      return Changed();
    }
    return false;
  }

  bool ApplySize(std::string_view value) {
    if (value.empty()) return false;
    // "150%" becomes (1.5, 0), "+4" becomes (1, 4) and "20" becomes (0, 20); for a label size of
    // 36 these mean 54, 40 and 20. Keeping the pair leaves the parse independent of the label
    // size.
    std::pair<float, float> size;  // (scale, add) of the label size
    if (value.back() == '%') {
      const std::optional<float> percent = ParseNumber(value.substr(0, value.size() - 1));
      if (!percent || *percent < 0.0f || value.front() == '+' || value.front() == '-') {
        return false;
      }
      size = {*percent / 100.0f, 0.0f};
    } else if (value.front() == '+' || value.front() == '-') {
      const std::optional<float> delta = ParseNumber(value);
      if (!delta) return false;
      size = {1.0f, *delta};
    } else {
      const std::optional<float> absolute = ParseNumber(value);
      if (!absolute) return false;
      size = {0.0f, *absolute};
    }
    sizes_.push_back(size);
    return Changed();
  }

  bool ApplySprite(const Tag& tag, std::size_t start) {
    ParsedSprite sprite;
    if (tag.value) {
      sprite.request.name = Base::Text::EncodeUtf8(*tag.value);
      if (const std::optional<std::string> ascii = Ascii(*tag.value)) {
        sprite.request.index = ParseInt(*ascii);
      }
    }
    bool named = tag.value.has_value();
    for (const auto& [key, value] : tag.attributes) {
      if (key == "name") {
        if (value.empty()) return false;
        sprite.request.name = Base::Text::EncodeUtf8(value);
        // Name and index replace each other, so the last one written wins over the other and over
        // the tag's own value.
        sprite.request.index.reset();
        named = true;
      } else if (key == "index") {
        const std::optional<std::string> ascii = Ascii(value);
        const std::optional<int> index = ascii ? ParseInt(*ascii) : std::nullopt;
        if (!index) return false;
        sprite.request.name.clear();
        sprite.request.index = index;
        named = true;
      } else if (key == "tint") {
        sprite.tint = value.empty() || value == U"1" || value == U"true";
      }
    }
    if (!named) return false;
    // Keeps the tag as written, for showing it when the sprite can't be resolved.
    sprite.literal = std::u32string(text_.substr(start, tag.end - start));
    // The tag's own style applies to the sprite (its size and, with tint, its colour).
    Push(kObjectReplacement, static_cast<int>(start), static_cast<int>(out_.sprites.size()));
    // Must follow the Push above, which used the list's size as this sprite's index.
    out_.sprites.push_back(std::move(sprite));
    return true;
  }

  // Resolving waits for the next Push, so a run of tags with no character between them adds at
  // most one style.
  bool Changed() {
    dirty_ = true;
    return true;
  }

  // Rebuilds the style from the label's base and all open tags, so closing a tag needs no undo.
  // Only the innermost size, colour, alpha, link and alignment count; sizes do not compound.
  ParsedStyle Resolve() const {
    ParsedStyle style;
    style.flags = baseStyle_;
    static constexpr FontStyles kFlagStyles[] = {FontStyles::Bold,      FontStyles::Italic,
                                                 FontStyles::Underline, FontStyles::Strikethrough,
                                                 FontStyles::LowerCase, FontStyles::UpperCase};
    for (int f = 0; f < kNoBreak; ++f) {
      if (flags_[f] > 0) style.flags |= kFlagStyles[f];
    }
    style.noBreak = flags_[kNoBreak] > 0;
    if (!sizes_.empty()) {
      style.sizeScale = sizes_.back().first;
      style.sizeAdd = sizes_.back().second;
    }
    // Goes from the outermost script inwards and adds each shift before shrinking the size. With
    // <size=20><sup>, shiftAdd grows by 7 and sizeAdd becomes 12; a second <sup> adds 4.2 and
    // leaves 7.2.
    for (bool super : scripts_) {
      const float shift = super ? kSuperscriptShift : kSubscriptShift;
      style.shiftScale += shift * style.sizeScale;
      style.shiftAdd += shift * style.sizeAdd;
      style.sizeScale *= kScriptScale;
      style.sizeAdd *= kScriptScale;
      style.flags |= super ? FontStyles::Superscript : FontStyles::Subscript;
    }
    // A colour tag replaces the label colour's red, green and blue; alphas multiply, so fading
    // the label still fades coloured text.
    Color color = colors_.empty() ? baseColor_ : colors_.back();
    if (!alphas_.empty()) color.a = alphas_.back();
    // Without such a tag the colour already is the label's, and multiplying would apply its alpha
    // twice: 0.5 would become 0.25.
    if (!colors_.empty() || !alphas_.empty()) color.a *= baseColor_.a;
    style.color = color;
    style.linkIndex = links_.empty() ? -1 : links_.back();
    if (!alignments_.empty()) style.alignment = alignments_.back();
    return style;
  }

  void Push(char32_t c, int sourceIndex, int spriteIndex = -1) {
    if (dirty_ || out_.styles.empty()) {
      ParsedStyle style = Resolve();
      // Compares with the current style only, so <b></b> between two characters adds no entry, but
      // returning to an earlier style does.
      if (out_.styles.empty() || !(out_.styles[current_] == style)) {
        current_ = static_cast<int>(out_.styles.size());
        out_.styles.push_back(std::move(style));
      }
      dirty_ = false;
    }
    const FontStyles flags = out_.styles[current_].flags;
    // A sprite's placeholder character is exempt from case mapping.
    if (spriteIndex < 0) {
      if (HasStyle(flags, FontStyles::UpperCase)) {
        c = Base::Text::ToUpper(c);
      } else if (HasStyle(flags, FontStyles::LowerCase)) {
        c = Base::Text::ToLower(c);
      }
    }
    out_.elements.push_back({c, sourceIndex, current_, spriteIndex});
  }

  std::u32string_view text_;
  FontStyles baseStyle_;
  Color baseColor_;
  ParsedText out_;
  int current_ = 0;
  // Starts true so that the first Push resolves the base style.
  bool dirty_ = true;
  bool noParse_ = false;
  unsigned flags_[kFlagCount] = {};
  std::vector<Color> colors_;
  std::vector<float> alphas_;
  std::vector<std::pair<float, float>> sizes_;
  std::vector<int> links_;
  std::vector<HorizontalAlignment> alignments_;
  // In nesting order, true for superscript and false for subscript.
  std::vector<bool> scripts_;
};

}  // namespace

// With richText off, a '<' is not examined and each code point becomes one element in the base
// style, including its case mapping. Empty text gives no elements and no styles.
ParsedText ParseRichText(std::u32string_view text, bool richText, FontStyles baseStyle,
                         const Color& baseColor) {
  return Parser(text, baseStyle, baseColor).Run(richText);
}

}  // namespace Platform::detail
