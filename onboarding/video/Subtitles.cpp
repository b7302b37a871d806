/*
 * Parses SubRip text once into immutable timed lines, then answers lookups by time and cuts partly
 * revealed texts. The constructor splits the text into blocks, matches each against one regular
 * expression and passes the captured groups through ParseTime and ConvertMarkup; a bad block is
 * logged and costs only itself. Lines keep the order of the file, which both GetSubtitleAt and
 * Duration rely on. RevealPrefix expects converted text, with its markup in angle brackets.
 */
#include "onboarding/video/Subtitles.h"

#include <regex>
#include <vector>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Video {

namespace {

// Groups: 1 the index, 2 and 3 the start and end time, 4 to 7 the margins X1, X2, Y1, Y2
// (unmatched when the time line has none), 8 the text. Multiline lets ^ match after a line end, so
// a block that begins with a leftover line end is still found. Built once, as compiling a regular
// expression is slow.
const std::regex& SubRipBlock() {
  static const std::regex block(
      R"(^(\d+)\r?\n(\d{2}:\d{2}:\d{2},\d{3})\s-->\s(\d{2}:\d{2}:\d{2},\d{3}))"
      R"((?:\sX1:(-?\d+)\sX2:(-?\d+)\sY1:(-?\d+)\sY2:(-?\d+))?\r?\n([\S\s]+)$)",
      std::regex::ECMAScript | std::regex::multiline);
  return block;
}

bool IsSubtitleBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string TrimSubtitleBlanks(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsSubtitleBlank(text[begin])) ++begin;
  while (end > begin && IsSubtitleBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

// The name of a tag's text between the angle brackets ("color" of "color=red", "b" of "/b").
std::string RevealTagName(std::string_view inner) {
  if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
  const std::size_t end = inner.find_first_of("= ");
  return std::string(inner.substr(0, end));
}

}  // namespace

Subtitle::Subtitle(std::int32_t index, float start, float end, std::int32_t x1, std::int32_t x2,
                   std::int32_t y1, std::int32_t y2, std::string text)
    : index_(index),
      start_(start),
      end_(end),
      x1_(x1),
      x2_(x2),
      y1_(y1),
      y2_(y2),
      text_(std::move(text)) {}

const std::shared_ptr<const Subtitle>& Subtitle::Empty() {
  static const std::shared_ptr<const Subtitle> empty = std::make_shared<const Subtitle>();
  return empty;
}

std::string Subtitle::ToString() const {
  return Base::Format(
      "Index: {0}\nText: {1}\nStart: {2}\nEnd: {3}\nDuration: {4}\nX1: {5}\nX2: {6}\nY1: "
      "{7}\nY2: {8}",
      index_, text_, start_, end_, Duration(), x1_, x2_, y1_, y2_);
}

Subtitles::Subtitles(std::string_view text, std::string_view newLine) {
  const std::string separator = std::string(newLine) + std::string(newLine);
  std::vector<std::string_view> pieces;
  // An empty separator would be found at every position without moving on, so the text is taken as
  // one block.
  if (separator.empty()) {
    pieces.push_back(text);
  } else {
    std::size_t from = 0;
    while (from <= text.size()) {
      const std::size_t at = text.find(separator, from);
      const std::size_t end = at == std::string_view::npos ? text.size() : at;
      if (end > from) pieces.push_back(text.substr(from, end - from));
      if (at == std::string_view::npos) break;
      from = at + separator.size();
    }
  }
  for (const std::string_view piece : pieces) {
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(piece.begin(), piece.end(), match, SubRipBlock())) {
      Quarn::LogUtil::LogError("Invalid subtitle block: " + std::string(piece));
      continue;
    }
    // Gives 0 for a group that took no part in the match, which is how a block without margins
    // gets zeros.
    const auto number = [&](int i) -> std::int32_t {
      if (!match[i].matched) return 0;
      try {
        return static_cast<std::int32_t>(std::stol(match[i].str()));
      } catch (const std::exception&) {
        return 0;  // more digits than a number holds: as if absent
      }
    };
    std::string text = TrimSubtitleBlanks(match[8].str());
    if (text.find("\n\n") != std::string::npos || text.find("\n\r\n") != std::string::npos) {
      // An empty line ends a block: this piece holds several, so its line ends are not the
      // file's separator (an LF-only file read as CR LF).
      Quarn::LogUtil::LogError("Invalid subtitle block: " + std::string(piece));
      continue;
    }
    lines_.push_back(std::make_shared<const Subtitle>(
        number(1), ParseTime(match[2].str()), ParseTime(match[3].str()), number(4), number(5),
        number(6), number(7), ConvertMarkup(text)));
  }
}

// Scans in file order and takes the first hit: with lines from 1 to 2 s and from 2 to 3 s, time 2
// gives the former. The reference points into this object or to the static empty record, so copy
// the pointer to keep a line beyond the object's life.
const Subtitles::Line& Subtitles::GetSubtitleAt(float time) const {
  for (const Line& line : lines_)
    if (line->Start() <= time && time <= line->End()) return line;
  return Subtitle::Empty();
}

float Subtitles::Duration() const {
  if (lines_.empty()) throw Base::InvalidOperationException("Sequence contains no elements");
  return lines_.back()->End();
}

// Collects the digit groups between colons and commas and ignores other characters. "00:01:02,500"
// gives 0, 1, 2 and 500, thus 60 + 2 + 0.5 = 62.5.
float Subtitles::ParseTime(std::string_view text) {
  std::vector<std::int64_t> parts;
  std::int64_t value = 0;
  bool inPart = false;
  for (const char c : text) {
    if (c == ':' || c == ',') {
      if (inPart) parts.push_back(value);
      value = 0;
      inPart = false;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      inPart = true;
    }
  }
  if (inPart) parts.push_back(value);
  // Missing trailing groups count as 0, so "00:01" gives 60, and the indexing below stays in
  // range.
  parts.resize(4, 0);
  return static_cast<float>(static_cast<double>(parts[3]) / 1000.0 +
                            static_cast<double>(parts[0] * 3600 + parts[1] * 60 + parts[2]));
}

// Only single-character names in braces are converted: "{i}" becomes an italic tag, while "{an8}"
// stays as it is. The first pattern can't match "{/i}", since a slash is no word character, so
// closing tags need their own pass.
std::string Subtitles::ConvertMarkup(const std::string& text) {
  static const std::regex opening(R"(\{(\w)\})");
  static const std::regex closing(R"(\{(/\w)\})");
  static const std::regex font(R"re(<font color="(.*)">([\S\s]+)</font>)re");
  std::string converted = std::regex_replace(text, opening, "<$1>");
  converted = std::regex_replace(converted, closing, "<$1>");
  return std::regex_replace(converted, font, "<color=$1>$2</color>");
}

// Walks the text once, keeping the names of open tags on a stack. For "A <i>bc</i>" and visible 3
// it stops before c and returns "A <i>b</i>", not complete; with 4 it also passes the closing tag
// and returns the whole text, complete.
std::string Subtitles::RevealPrefix(std::string_view text, std::size_t visible, bool* complete) {
  std::vector<std::string> open;
  std::size_t i = 0;
  std::size_t shown = 0;
  // A tag at i: its length, or 0 when "<" starts no tag.
  const auto tagAt = [&](std::size_t at) -> std::size_t {
    if (text[at] != '<') return 0;
    const std::size_t close = text.find('>', at + 1);
    return close == std::string_view::npos ? 0 : close - at + 1;
  };
  const auto passTag = [&](std::size_t length) {
    const std::string_view inner = text.substr(i + 1, length - 2);
    const std::string name = RevealTagName(inner);
    if (!inner.empty() && inner.front() == '/') {
      // Closes the innermost open tag of that name; a closing tag without a partner changes
      // nothing.
      for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it == name) {
          // A reverse iterator's base is the element after it, so the base of the next one is the
          // element itself.
          open.erase(std::next(it).base());
          break;
        }
    } else if (!name.empty()) {
      open.push_back(name);
    }
    i += length;
  };
  while (i < text.size()) {
    if (const std::size_t length = tagAt(i)) {
      // With the count used up, a tag is passed only if nothing but tags follows up to the end;
      // otherwise a text with a trailing tag would be complete one step late.
      if (shown == visible) {
        // Only tags left: they belong to the whole text.
        std::size_t j = i;
        while (j < text.size() && text[j] == '<') {
          const std::size_t close = text.find('>', j + 1);
          if (close == std::string_view::npos) break;
          j = close + 1;
        }
        if (j != text.size()) break;
      }
      passTag(length);
      continue;
    }
    if (shown == visible) break;
    // One code point.
    std::size_t length = 1;
    // The lead byte tells the length of a UTF-8 sequence: 0xC3 starts two bytes, 0xE2 three, 0xF0
    // four. Stepping by whole sequences keeps a character from being cut apart, and the clamp
    // below covers a text that ends inside one.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    i = std::min(text.size(), i + length);
    ++shown;
  }
  if (complete) *complete = i >= text.size();
  std::string result(text.substr(0, i));
  for (auto it = open.rbegin(); it != open.rend(); ++it) result += "</" + *it + ">";
  return result;
}

}  // namespace Velmoor::Video
