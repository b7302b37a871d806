/*
 * Splits text into tokens (single code points or whole tags), cuts them into lines and lets
 * FriBidi shape and reorder each line, with tags taking part as neutral placeholders. Shape and
 * DisplayForm share this path and differ in line order, in where combining marks go and in what is
 * wrapped around the lines. Tags that reordering has turned around are then put right by
 * RepairTagPairs, which relies on the logical index given to each token at the start. The input is
 * decoded from UTF-8 first and encoded again last, so the steps between work on code points.
 */
#include "platform/text/RightToLeftText.h"

#include <fribidi.h>

#include <algorithm>
#include <map>
#include <vector>

#include "base/Text.h"

namespace Platform {
namespace {

constexpr char32_t kLeftToRightOverride = 0x202D;
constexpr char32_t kPopDirectionalFormatting = 0x202C;
// Stands for a tag in the bidi pass: a neutral, so a tag takes the direction around it.
constexpr char32_t kTagPlaceholder = 0xFFFC;

struct Token {
  // Set for a tag: the tag as written, "<" to ">".
  std::u32string tag;
  char32_t character = 0;
  // Index in the whole text's tokens, so that tags can be paired in reading order.
  int logical = 0;

  bool IsTag() const { return !tag.empty(); }
};

// A "<" starts a tag if a ">" follows before the next "<" with something in between. So "<>" and
// "a < b" stay ordinary characters, and "<<b>" gives one "<" character followed by the tag "<b>".
std::vector<Token> Tokenize(std::u32string_view text, bool tags) {
  std::vector<Token> tokens;
  tokens.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (tags && text[i] == U'<') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != U'>' && text[end] != U'<') ++end;
      if (end < text.size() && text[end] == U'>' && end > i + 1) {
        tokens.push_back({std::u32string(text.substr(i, end - i + 1)), 0, 0});
        i = end;
        continue;
      }
    }
    tokens.push_back({{}, text[i], 0});
  }
  // Numbered once the list is complete, so logical equals the token's index in it; RepairTagPairs
  // uses it as an array index.
  for (std::size_t i = 0; i < tokens.size(); ++i) tokens[i].logical = static_cast<int>(i);
  return tokens;
}

// The tag's name in lower case ("color" for "<color=red>" and "</color>").
std::u32string TagName(const std::u32string& tag, bool& closing) {
  // Index 0 is the "<" that begins each tag token.
  std::size_t i = 1;
  closing = i < tag.size() && tag[i] == U'/';
  if (closing) ++i;
  std::u32string name;
  for (; i < tag.size(); ++i) {
    const char32_t c = tag[i];
    if (c == U'>' || c == U'=' || c == U' ' || c == U'\t') break;
    name += Base::Text::ToLower(c);
  }
  return name;
}

// "\n" ends a line, and so does a br tag in any letter case; a closing "</br>" does not.
bool EndsLine(const Token& token) {
  if (!token.IsTag()) return token.character == U'\n';
  bool closing = false;
  return TagName(token.tag, closing) == U"br" && !closing;
}

// One line's tokens in display order (left to right), shaped.
std::vector<Token> DisplayOrder(const std::vector<Token>& line, const RightToLeftOptions& options,
                                bool marksAfterBase) {
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  if (length == 0) return {};
  std::vector<FriBidiChar> text(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    char32_t c = line[i].IsTag() ? kTagPlaceholder : line[i].character;
    // Digits are replaced before the bidi types are looked up, so the types are those of the new
    // digits. '3' becomes 0x0663, or 0x06F3 with farsi.
    if (!options.preserveNumbers && c >= U'0' && c <= U'9') {
      c = (options.farsi ? 0x06F0 : 0x0660) + (c - U'0');
    }
    text[i] = c;
  }
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size(), 1);
  std::vector<FriBidiArabicProp> joining(line.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i].IsTag()) types[i] = FRIBIDI_TYPE_ON;
  }
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i].IsTag()) brackets[i] = FRIBIDI_NO_BRACKET;
  }
  // The paragraph direction is fixed, not detected: a line that starts with a Latin word is still
  // laid out as part of a right-to-left paragraph.
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                          levels.data()) == 0) {
    // Out of memory inside FriBidi: the whole line reads right to left.
    std::fill(levels.begin(), levels.end(), 1);
  }

  // Letters join across the tags between them.
  fribidi_get_joining_types(text.data(), length, joining.data());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i].IsTag()) joining[i] = FRIBIDI_JOINING_TYPE_T;
  }
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  // Shaping rewrites text in place and keeps its length, so text[i] still belongs to line[i] when
  // the display list is built.
  fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), length,
                joining.data(), text.data());

  std::vector<FriBidiStrIndex> map(line.size());
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
  std::vector<FriBidiLevel> lineLevels = levels;
  // Just the index map is reordered: afterwards map[v] is the logical index shown at display
  // position v. With the NSM flag a mark follows its base letter in display order; without it the
  // mark precedes the base, and the final reversal in Shape puts it behind again. If the call
  // fails, the line is simply reversed.
  if (fribidi_reorder_line(marksAfterBase ? FRIBIDI_FLAG_REORDER_NSM : 0, types.data(), length, 0,
                           direction, lineLevels.data(), nullptr, map.data()) == 0) {
    std::reverse(map.begin(), map.end());
  }

  std::vector<Token> display;
  display.reserve(line.size());
  for (const FriBidiStrIndex index : map) {
    const auto i = static_cast<std::size_t>(index);
    if (line[i].IsTag()) {
      display.push_back(line[i]);
    } else if (text[i] != FRIBIDI_CHAR_FILL || (joining[i] & FRIBIDI_MASK_LIGATURED) == 0) {
      // The second letter of a ligature leaves a filler behind; it is dropped.
      display.push_back({{}, static_cast<char32_t>(text[i]), line[i].logical});
    }
  }
  return display;
}

// A text's tokens and its lines, split at "\n" and "<br>"; separators[i] ends lines[i].
struct Lines {
  std::vector<Token> tokens;
  std::vector<std::vector<Token>> lines;
  std::vector<Token> separators;
};

// lines starts with one empty line, so there is one more line than separators and back() is valid.
// "a\n" gives the lines "a" and "" with one separator.
Lines SplitLines(std::string_view text, bool tags) {
  Lines split{Tokenize(Base::Text::DecodeUtf8(text), tags), {{}}, {}};
  for (const Token& token : split.tokens) {
    if (EndsLine(token)) {
      split.separators.push_back(token);
      split.lines.emplace_back();
    } else {
      split.lines.back().push_back(token);
    }
  }
  return split;
}

// A closing tag that now comes before its opening tag (a run read the other way) trades places
// with it, so that every pair opens first in the stored order.
void RepairTagPairs(const std::vector<Token>& logical, std::vector<Token>& stored) {
  // Pairs are matched per tag name with a stack, so a closing tag takes the nearest open tag of
  // its name. Closing tags with nothing open are left where they are.
  std::map<std::u32string, std::vector<int>> open;
  std::vector<std::pair<int, int>> pairs;
  for (const Token& token : logical) {
    if (!token.IsTag()) continue;
    bool closing = false;
    const std::u32string name = TagName(token.tag, closing);
    if (!closing) {
      open[name].push_back(token.logical);
    } else if (auto it = open.find(name); it != open.end() && !it->second.empty()) {
      pairs.emplace_back(it->second.back(), token.logical);
      it->second.pop_back();
    }
  }
  if (pairs.empty()) return;
  // Maps a tag's logical index to its place in stored. The override marks of DisplayForm carry
  // logical -1, but they are not tags and so do not index this table.
  std::vector<int> position(logical.size(), -1);
  for (std::size_t p = 0; p < stored.size(); ++p) {
    if (stored[p].IsTag())
      position[static_cast<std::size_t>(stored[p].logical)] = static_cast<int>(p);
  }
  for (const auto& [opening, closing] : pairs) {
    const int at = position[static_cast<std::size_t>(opening)];
    const int closeAt = position[static_cast<std::size_t>(closing)];
    // A tag belongs to at most one pair, so a swap does not make the positions of other pairs
    // stale. A bold right-to-left run displayed as "</b>", letters, "<b>" has closeAt 0 and at 2,
    // and the two tags change places.
    if (at >= 0 && closeAt >= 0 && closeAt < at) std::swap(stored[at], stored[closeAt]);
  }
}

std::u32string Join(const std::vector<Token>& tokens) {
  std::u32string out;
  for (const Token& token : tokens) {
    if (token.IsTag()) {
      out += token.tag;
    } else {
      out += token.character;
    }
  }
  return out;
}

}  // namespace

// The first strongly directional character decides; digits, spaces and punctuation are passed
// over. "12" before a Hebrew letter gives true, "a" before it gives false, and text without
// letters gives false.
bool RightToLeftText::IsRightToLeftInput(std::string_view text) {
  for (const Token& token : Tokenize(Base::Text::DecodeUtf8(text), true)) {
    if (token.IsTag()) continue;
    const FriBidiCharType type = fribidi_get_bidi_type(token.character);
    if (type == FRIBIDI_TYPE_LTR) return false;
    if (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL) return true;
  }
  return false;
}

std::string RightToLeftText::Shape(std::string_view text, const RightToLeftOptions& options) {
  const auto [tokens, lines, separators] = SplitLines(text, options.fixTags);
  // The stored form holds the last line first: read from its end, it starts with the first.
  std::vector<Token> stored;
  stored.reserve(tokens.size());
  // Lines are stored last to first because the whole string is reversed below, which restores
  // their order. "ab\ncd" is stored as "cd\nab" and returned as "ba\ndc".
  for (std::size_t i = lines.size(); i-- > 0;) {
    const std::vector<Token> display = DisplayOrder(lines[i], options, false);
    stored.insert(stored.end(), display.begin(), display.end());
    if (i > 0) stored.push_back(separators[i - 1]);
  }
  RepairTagPairs(tokens, stored);
  std::u32string shaped = Join(stored);
  // This turns the characters inside tags around too: "<b>" leaves as ">b<" and is readable again
  // after Reverse.
  std::reverse(shaped.begin(), shaped.end());
  return Base::Text::EncodeUtf8(shaped);
}

std::string RightToLeftText::DisplayForm(std::string_view text, const RightToLeftOptions& options) {
  const auto [tokens, lines, separators] = SplitLines(text, options.fixTags);
  std::vector<Token> shown;
  shown.reserve(tokens.size() + 2 * lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<Token> display = DisplayOrder(lines[i], options, true);
    if (!display.empty()) {
      // The override keeps a renderer that runs its own bidi pass from reordering the line again.
      // Empty lines get no marks.
      shown.push_back({{}, kLeftToRightOverride, -1});
      shown.insert(shown.end(), display.begin(), display.end());
      shown.push_back({{}, kPopDirectionalFormatting, -1});
    }
    if (i < separators.size()) shown.push_back(separators[i]);
  }
  RepairTagPairs(tokens, shown);
  return Base::Text::EncodeUtf8(Join(shown));
}

std::string RightToLeftText::Reverse(std::string_view text) {
  // Reversing the UTF-8 bytes directly would break multi-byte characters, hence the detour through
  // code points.
  std::u32string codePoints = Base::Text::DecodeUtf8(text);
  std::reverse(codePoints.begin(), codePoints.end());
  return Base::Text::EncodeUtf8(codePoints);
}

}  // namespace Platform
