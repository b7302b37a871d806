#pragma once
// Timed subtitle lines parsed from a SubRip file, with optional per-line margins:
//
//   12
//   00:01:02,500 --> 00:01:04,000 X1:-10 X2:10 Y1:0 Y2:5
//   A {i}word{/i} and <font color="red">more</font>
//
// Blocks are separated by the given line end written twice (the player passes CR LF). A block
// that does not match, or whose text holds an empty line (several blocks the separator did not
// part: an LF-only file is one such block), logs "Invalid subtitle block: " and the block and is
// skipped; the rest is kept. Texts are trimmed and their
// markup converted: {x} and {/x} become <x> and </x>; <font color="c">…</font> becomes
// <color=c>…</color>. A time is whole hours, minutes, seconds and milliseconds in seconds.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoor::Video {

class Subtitle final {
 public:
  Subtitle() = default;
  Subtitle(std::int32_t index, float start, float end, std::int32_t x1, std::int32_t x2,
           std::int32_t y1, std::int32_t y2, std::string text);

  // The one record returned where no line covers a time: all 0, no text.
  static const std::shared_ptr<const Subtitle>& Empty();

  std::int32_t Index() const noexcept { return index_; }
  // Both ends included.
  float Start() const noexcept { return start_; }
  float End() const noexcept { return end_; }
  float Duration() const noexcept { return end_ - start_; }
  // Margins of the label: left, right, top, bottom.
  std::int32_t X1() const noexcept { return x1_; }
  std::int32_t X2() const noexcept { return x2_; }
  std::int32_t Y1() const noexcept { return y1_; }
  std::int32_t Y2() const noexcept { return y2_; }
  const std::string& Text() const noexcept { return text_; }

  // "Index: …\nText: …\nStart: …\nEnd: …\nDuration: …\nX1: …\nX2: …\nY1: …\nY2: …".
  std::string ToString() const;

 private:
  std::int32_t index_ = 0;
  float start_ = 0;
  float end_ = 0;
  std::int32_t x1_ = 0;
  std::int32_t x2_ = 0;
  std::int32_t y1_ = 0;
  std::int32_t y2_ = 0;
  std::string text_;
};

class Subtitles final {
 public:
  using Line = std::shared_ptr<const Subtitle>;

  Subtitles() = default;
  Subtitles(std::string_view text, std::string_view newLine);

  const std::vector<Line>& Lines() const noexcept { return lines_; }
  bool Empty() const noexcept { return lines_.empty(); }
  // The first line with Start <= time <= End, else Subtitle::Empty().
  const Line& GetSubtitleAt(float time) const;
  // The last line's End; InvalidOperationException for no lines.
  float Duration() const;

  // Seconds of "hh:mm:ss,mmm".
  static float ParseTime(std::string_view text);
  // The markup conversion of a line's text.
  static std::string ConvertMarkup(const std::string& text);
  // The first `visible` characters of text (code points; a tag in angle brackets is passed over
  // whole and not counted), followed by the closing tags of the tags still open, innermost
  // first. Returns also whether the whole text was passed over.
  static std::string RevealPrefix(std::string_view text, std::size_t visible, bool* complete);

 private:
  std::vector<Line> lines_;
};

}  // namespace Velmoor::Video
