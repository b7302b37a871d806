/*
 * Lays out a label: from settings and a string it computes placed characters, lines, underline
 * strokes, links and bounds. Constructing a Layouter cleans up the settings, parses the tags and
 * shapes the text once, independent of the label size. Run then measures the shaped clusters at a
 * size, breaks and stacks lines, cuts overflow, places clusters horizontally, and finally moves
 * everything vertically. Measures are kept in a vector parallel to shaped_.clusters, so
 * auto-sizing can try many sizes without shaping again. The y axis points up, and lines are first
 * stacked downward from y = 0.
 */
#include "platform/text/TextLayout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Text.h"
#include "platform/engine/Debug.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/detail/FontImpl.h"
#include "platform/text/detail/RichTextParser.h"
#include "platform/text/detail/TextShaper.h"

namespace Platform {
namespace {

using detail::ClusterKind;
using detail::ShapedCluster;

// Slack in label units for size comparisons, so that rounding in a sum of advances does not wrap
// or cut text that fits exactly.
constexpr float kEpsilon = 1e-3f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Replaces NaN and both infinities, which would otherwise spread through every later sum and
// comparison.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// A cluster at one label size: advance and metrics in label units.
struct Measure {
  float size = 0.0f;
  float scale = 0.0f;  // font units to label units
  float shift = 0.0f;  // baseline shift of <sup> and <sub>
  float advance = 0.0f;
  float spacing = 0.0f;  // character and word spacing after the advance
  // Stays false for a cluster with neither a font nor a sprite; such a cluster has no say in its
  // line's height.
  bool hasMetrics = false;
  float ascender = 0.0f;  // from the line's baseline, shift included
  float descender = 0.0f;
  float gap = 0.0f;
};

// A half-open range of cluster indices. endsParagraph is false for a line that ends by wrapping,
// and this is what lets Justified stretch it.
struct LineSpan {
  int begin = 0;
  int end = 0;
  bool endsParagraph = true;
};

struct LineBox {
  // Ascender and descender are relative to the baseline, and a descender below it is negative.
  // Baselines grow more negative from line to line.
  float ascender = 0.0f;
  float descender = 0.0f;
  float baseline = 0.0f;  // from the top of the first line
};

class Layouter {
 public:
  Layouter(const TextSettings& settings, std::string_view text) : s_(settings) {
    s_.fontSize = std::max(Finite(s_.fontSize, 0.0f), 0.0f);
    s_.fontSizeMin = std::max(Finite(s_.fontSizeMin, 0.0f), 0.0f);
    // The maximum is raised to the minimum if it is smaller, so AutoSize can rely on max - min not
    // being negative.
    s_.fontSizeMax = std::max(Finite(s_.fontSizeMax, s_.fontSizeMin), s_.fontSizeMin);
    s_.autoSizeStep = Finite(s_.autoSizeStep, 0.1f);
    if (s_.autoSizeStep <= 0.0f) s_.autoSizeStep = 0.1f;
    // Bounds the number of candidate sizes.
    s_.autoSizeStep = std::max(s_.autoSizeStep, (s_.fontSizeMax - s_.fontSizeMin) / 1e6f);
    s_.characterSpacing = Finite(s_.characterSpacing, 0.0f);
    s_.wordSpacing = Finite(s_.wordSpacing, 0.0f);
    s_.lineSpacing = Finite(s_.lineSpacing, 0.0f);
    s_.rectSize = {std::max(Finite(s_.rectSize.x, 0.0f), 0.0f),
                   std::max(Finite(s_.rectSize.y, 0.0f), 0.0f)};
    s_.pivot = {Finite(s_.pivot.x, 0.5f), Finite(s_.pivot.y, 0.5f)};
    s_.rasterScale = Finite(s_.rasterScale, 1.0f);
    if (s_.rasterScale <= 0.0f) s_.rasterScale = 1.0f;

    // Builds the fallback order: the label's font first, then the others, without nulls or
    // duplicates. The chain holds raw pointers; s_ is a copy of the settings whose shared pointers
    // keep the fonts alive meanwhile.
    auto add = [this](const std::shared_ptr<Font>& font) {
      if (font != nullptr &&
          std::find(fonts_.fonts.begin(), fonts_.fonts.end(), font.get()) == fonts_.fonts.end()) {
        fonts_.fonts.push_back(font.get());
      }
    };
    add(s_.font);
    for (const std::shared_ptr<Font>& font : s_.fallbackFonts) add(font);

    const std::u32string source = Base::Text::DecodeUtf8(text);
    parsed_ = detail::ParseRichText(source, s_.richText, s_.fontStyle, s_.color);
    // Reported if there is something to show, and layout still goes on: a cluster without a font
    // measures with scale 0.
    if (fonts_.fonts.empty() && !parsed_.elements.empty()) {
      Debug::LogError("Text layout has no font; the text is not drawn");
    }
    shaped_ = detail::ShapeText(parsed_, fonts_, s_);
  }

  TextLayoutResult Run();

 private:
  const detail::ParsedStyle& StyleOf(const ShapedCluster& c) const {
    return parsed_.styles[c.styleIndex];
  }
  int ClusterCount() const { return static_cast<int>(shaped_.clusters.size()); }

  Measure MeasureCluster(const ShapedCluster& c, float labelSize) const;
  std::vector<Measure> MeasureAll(float labelSize) const;
  std::vector<LineSpan> BreakLines(const std::vector<Measure>& m, bool wrap, float width) const;
  std::vector<LineBox> Stack(const std::vector<LineSpan>& lines, const std::vector<Measure>& m,
                             float labelSize) const;
  float ContentWidth(int begin, int end, const std::vector<Measure>& m) const;
  float MaxContentWidth(const std::vector<LineSpan>& lines, const std::vector<Measure>& m) const;
  // Distance from the top of the first line, y = 0, down to the bottom of the last. One line with
  // ascender 30 and descender -10 has its baseline at -30 and a height of 40.
  static float BlockHeight(const std::vector<LineBox>& boxes) {
    return boxes.empty() ? 0.0f : -(boxes.back().baseline + boxes.back().descender);
  }
  bool Fits(float labelSize) const;
  float AutoSize() const;
  void Reorder(const std::vector<int>& logical, std::vector<int>& order,
               std::uint8_t paragraphLevel) const;

  TextSettings s_;
  detail::FontChain fonts_;
  detail::ParsedText parsed_;
  detail::ShapedText shaped_;
};

// Converts one shaped cluster to label units. It depends on nothing but the cluster, its style,
// the spacing settings and labelSize, so it can be called again for each size tried.
Measure Layouter::MeasureCluster(const ShapedCluster& c, float labelSize) const {
  Measure m;
  const detail::ParsedStyle& style = StyleOf(c);
  m.size = style.Size(labelSize);
  m.shift = style.Shift(labelSize);
  // Without a font the scale stays 0, which makes a glyph or tab cluster's advance 0 as well.
  if (c.font != nullptr) m.scale = m.size / static_cast<float>(c.font->UnitsPerEm());
  switch (c.kind) {
    case ClusterKind::Glyphs:
    case ClusterKind::Tab:
      m.advance = c.advanceUnits * m.scale;
      // Synthetic bold thickens the glyph, so the advance grows with it; clusters without an
      // advance, such as lone marks, must stay at zero width.
      if (c.syntheticBold && m.advance > 0.0f) m.advance += m.size * GlyphAtlas::kBoldStrength;
      break;
    case ClusterKind::Sprite:
      // Sprite dimensions are fractions of the font size, so they are multiplied by size and not
      // by the font-unit scale.
      m.advance = c.sprite.advance * m.size;
      break;
    case ClusterKind::LineBreak:
    case ClusterKind::Control:
      break;
  }
  // Spacing is given in hundredths of the cluster's size: a characterSpacing of 10 at size 36 adds
  // 3.6. Clusters without an advance get none, so a line break does not widen its line.
  if (m.advance > 0.0f) {
    m.spacing = s_.characterSpacing * m.size / 100.0f;
    if (c.whitespace) m.spacing += s_.wordSpacing * m.size / 100.0f;
  }
  if (c.font != nullptr) {
    const FontMetrics& fm = c.font->Metrics();
    m.hasMetrics = true;
    m.ascender = fm.ascender * m.scale + m.shift;
    m.descender = fm.descender * m.scale + m.shift;
    // The gap is what the line height leaves beyond ascender and descender. With lineHeight 1200,
    // ascender 900 and descender -200 it is 100 font units; a negative result counts as 0.
    m.gap = std::max(0.0f, (fm.lineHeight - fm.ascender + fm.descender) * m.scale);
  }
  // A sprite extends the font's vertical range where it sticks out, or supplies the range by
  // itself when there is no font.
  if (c.kind == ClusterKind::Sprite) {
    const float top = m.shift + c.sprite.bearingY * m.size;
    const float bottom = top - c.sprite.height * m.size;
    m.ascender = m.hasMetrics ? std::max(m.ascender, top) : top;
    m.descender = m.hasMetrics ? std::min(m.descender, bottom) : bottom;
    m.hasMetrics = true;
  }
  return m;
}

// Entry i belongs to shaped_.clusters[i]. The extra reserved place is for the ellipsis that Run
// may append.
std::vector<Measure> Layouter::MeasureAll(float labelSize) const {
  std::vector<Measure> m;
  m.reserve(shaped_.clusters.size() + 1);
  for (const ShapedCluster& c : shaped_.clusters) m.push_back(MeasureCluster(c, labelSize));
  return m;
}

// Greedy line breaking. The spans follow one another without gaps and together cover the clusters;
// width is not looked at when wrap is false.
std::vector<LineSpan> Layouter::BreakLines(const std::vector<Measure>& m, bool wrap,
                                           float width) const {
  const std::vector<ShapedCluster>& clusters = shaped_.clusters;
  const int n = ClusterCount();
  std::vector<LineSpan> lines;
  int start = 0;
  while (start < n) {
    float pen = 0.0f;
    int lastBreak = -1;
    int c = start;
    bool ended = false;
    for (; c < n; ++c) {
      const ShapedCluster& cluster = clusters[c];
      // The line break cluster belongs to the line it ends, so Stack can use its metrics for an
      // otherwise empty line.
      if (cluster.kind == ClusterKind::LineBreak) {
        lines.push_back({start, c + 1, true});
        start = c + 1;
        ended = true;
        break;
      }
      // Trailing clusters may hang over the edge and do not cause a wrap. c > start keeps at least
      // one cluster on the line; without it, a cluster wider than the label would give empty lines
      // forever.
      if (!cluster.Trails() && wrap && c > start && pen + m[c].advance > width + kEpsilon) {
        // Breaks after the last opportunity on this line, or right before c if there was none,
        // which splits a long word. With clusters 10 wide, "ab cd" in a width of 35 overflows at
        // "c" (30 + 10) and breaks after the space.
        const int end = lastBreak >= start ? lastBreak + 1 : c;
        lines.push_back({start, end, false});
        start = end;
        ended = true;
        break;
      }
      pen += m[c].advance + m[c].spacing;
      if (cluster.breakAfter) lastBreak = c;
    }
    if (!ended) {
      lines.push_back({start, n, true});
      start = n;
    }
  }
  // Text that ends in a line break has one more, empty line after it. Text without clusters has no
  // lines.
  if (n > 0 && clusters[n - 1].kind == ClusterKind::LineBreak) lines.push_back({n, n, true});
  return lines;
}

// Computes each line's extent from its tallest and deepest cluster and puts the lines below one
// another. m must have been measured at the same labelSize that scales the line spacing.
std::vector<LineBox> Layouter::Stack(const std::vector<LineSpan>& lines,
                                     const std::vector<Measure>& m, float labelSize) const {
  std::vector<LineBox> boxes;
  boxes.reserve(lines.size());
  for (const LineSpan& line : lines) {
    LineBox box;
    float gap = 0.0f;
    bool found = false;
    // found tells the first measured cluster from later ones. Comparing with the initial zeros
    // instead would be wrong for a cluster lying wholly above or below the baseline.
    auto take = [&](const Measure& measure) {
      if (!measure.hasMetrics) return;
      box.ascender = found ? std::max(box.ascender, measure.ascender) : measure.ascender;
      box.descender = found ? std::min(box.descender, measure.descender) : measure.descender;
      gap = std::max(gap, measure.gap);
      found = true;
    };
    for (int c = line.begin; c < line.end; ++c) take(m[c]);
    // An empty last line is as tall as the line break before it.
    if (!found && line.begin > 0) take(m[line.begin - 1]);
    if (boxes.empty()) {
      // Puts the top of the first line at y = 0.
      box.baseline = -box.ascender;
    } else {
      const LineBox& previous = boxes.back();
      // Starts from the previous line's bottom and goes down by this line's ascender, its gap and
      // the extra spacing. With the previous baseline at -30, descender -10, ascender 30, gap 4
      // and no extra spacing, the baseline is at -74.
      box.baseline = previous.baseline + previous.descender - box.ascender - gap -
                     s_.lineSpacing * labelSize / 100.0f;
    }
    boxes.push_back(box);
  }
  return boxes;
}

// Leaves out trailing clusters and the spacing after the last one that counts. "ab " with advances
// of 10 and spacing of 1 measures 11 + 11 - 1 = 21. A range with nothing but trailing clusters
// measures 0.
float Layouter::ContentWidth(int begin, int end, const std::vector<Measure>& m) const {
  int last = end - 1;
  while (last >= begin && shaped_.clusters[last].Trails()) --last;
  float width = 0.0f;
  for (int c = begin; c <= last; ++c) width += m[c].advance + m[c].spacing;
  return last >= begin ? width - m[last].spacing : 0.0f;
}

float Layouter::MaxContentWidth(const std::vector<LineSpan>& lines,
                                const std::vector<Measure>& m) const {
  float width = 0.0f;
  for (const LineSpan& line : lines) width = std::max(width, ContentWidth(line.begin, line.end, m));
  return width;
}

// Height alone is not enough: without wrapping, or with a single cluster wider than the label, the
// width can be exceeded while the height still fits.
bool Layouter::Fits(float labelSize) const {
  const std::vector<Measure> m = MeasureAll(labelSize);
  const std::vector<LineSpan> lines = BreakLines(m, s_.wordWrapping, s_.rectSize.x);
  return BlockHeight(Stack(lines, m, labelSize)) <= s_.rectSize.y + kEpsilon &&
         MaxContentWidth(lines, m) <= s_.rectSize.x + kEpsilon;
}

// Bisection over the candidate sizes; whether a text fits only gets harder as it grows.
float Layouter::AutoSize() const {
  const float min = s_.fontSizeMin;
  const float max = s_.fontSizeMax;
  const float step = s_.autoSizeStep;
  // The small bias makes up for a quotient that rounding leaves just below a whole number, which
  // would lose the last step.
  const auto steps = static_cast<long>(std::floor((max - min) / step + 1e-4f));
  // When the maximum is not a whole number of steps away, it becomes an extra last candidate. From
  // 10 to 12.5 in steps of 1 the candidates are 10, 11, 12 and 12.5, so steps is 2 and count is 4.
  const bool maxOffGrid = min + static_cast<float>(steps) * step < max - 1e-4f;
  const long count = steps + 1 + (maxOffGrid ? 1 : 0);
  auto candidate = [&](long k) {
    if (k > steps) return max;
    // Computed from k rather than by repeated addition, then rounded to four decimals, so errors
    // do not pile up; the cap keeps rounding from going past the maximum.
    return std::min(max, std::round((min + static_cast<float>(k) * step) * 1e4f) / 1e4f);
  };
  // The search below assumes that candidate lo fits. If even the smallest size does not, it is
  // used anyway and the overflow handling in Run takes over.
  if (!Fits(candidate(0))) return min;
  long lo = 0;
  long hi = count - 1;
  while (lo < hi) {
    // Rounds up so that lo = mid makes progress; with lo 0 and hi 1, rounding down would test 0
    // again and again.
    const long mid = (lo + hi + 1) / 2;
    if (Fits(candidate(mid))) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return candidate(lo);
}

// Display order of a line's clusters (positions into logical, which lists them in logical
// order): trailing white space takes the paragraph's level, then every run at or above each level
// from the highest down to the lowest odd one is reversed.
void Layouter::Reorder(const std::vector<int>& logical, std::vector<int>& order,
                       std::uint8_t paragraphLevel) const {
  // order must come in as 0, 1, 2 and so on, because levels are filled in by logical position.
  std::vector<std::uint8_t> levels(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) levels[i] = shaped_.clusters[logical[i]].level;
  for (std::size_t i = order.size(); i-- > 0 && shaped_.clusters[logical[i]].Trails();) {
    levels[i] = paragraphLevel;
  }
  if (levels.empty()) return;
  const int highest = *std::max_element(levels.begin(), levels.end());
  // 256 is above any 8-bit level, so a line without odd levels skips the loop and keeps its order.
  int lowestOdd = 256;
  for (std::uint8_t level : levels) {
    if ((level & 1) != 0) lowestOdd = std::min<int>(lowestOdd, level);
  }
  // Levels 1 1 2 2 1, such as a number inside right-to-left text, first become 0 1 3 2 4 and then
  // 4 2 3 1 0: the line is reversed, but the number still reads forward.
  for (int level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < levels.size();) {
      if (levels[i] < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < levels.size() && levels[j] >= level) ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                   order.begin() + static_cast<std::ptrdiff_t>(j));
      // The levels move along with the order, so levels[i] still describes order[i] when the next
      // lower level is handled.
      std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(i),
                   levels.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
}

TextLayoutResult Layouter::Run() {
  TextLayoutResult result;
  const float width = s_.rectSize.x;
  const float height = s_.rectSize.y;
  const float size = s_.autoSize ? AutoSize() : s_.fontSize;
  result.fontSize = size;

  std::vector<Measure> m = MeasureAll(size);
  std::vector<LineSpan> spans = BreakLines(m, s_.wordWrapping, width);
  std::vector<LineBox> boxes = Stack(spans, m, size);

  // At the size used, the wrapped lines are the ones just stacked (and unwrapped lines ignore the
  // width).
  const float preferredSize = s_.autoSize ? s_.fontSizeMax : size;
  // Preferred width is that of the lines without wrapping, while preferred height is that of the
  // lines wrapped to the label's width. With auto-sizing both are taken at the largest allowed
  // size, not at the size found, so they do not depend on how far the text had to shrink.
  if (preferredSize == size) {
    result.preferredWidth =
        MaxContentWidth(s_.wordWrapping ? BreakLines(m, false, kInfinity) : spans, m);
    result.preferredHeight = BlockHeight(boxes);
  } else {
    const std::vector<Measure> pm = MeasureAll(preferredSize);
    result.preferredWidth = MaxContentWidth(BreakLines(pm, false, kInfinity), pm);
    result.preferredHeight =
        BlockHeight(Stack(BreakLines(pm, s_.wordWrapping, width), pm, preferredSize));
  }

  // Ellipsis and Truncate: everything from the first cluster that does not fit is hidden.
  const int n = ClusterCount();
  // Index of the first hidden cluster; n means that nothing is hidden. It is fixed before the
  // ellipsis is appended, so n does not count the ellipsis.
  int cut = n;
  int ellipsis = -1;
  if (s_.overflowMode == TextOverflowMode::Ellipsis ||
      s_.overflowMode == TextOverflowMode::Truncate) {
    std::size_t keep = spans.size();
    // Starts at 1: the first line is kept even if it is taller than the label.
    for (std::size_t i = 1; i < spans.size(); ++i) {
      if (-(boxes[i].baseline + boxes[i].descender) > height + kEpsilon) {
        keep = i;
        cut = spans[i].begin;
        break;
      }
    }
    if (!s_.wordWrapping) {
      // The first line that is too wide ends the text: the lines after it are dropped as well, not
      // cut one by one.
      for (std::size_t i = 0; i < keep; ++i) {
        if (ContentWidth(spans[i].begin, spans[i].end, m) <= width + kEpsilon) continue;
        float pen = 0.0f;
        int c = spans[i].begin;
        for (; c < spans[i].end; ++c) {
          if (!shaped_.clusters[c].Trails() && pen + m[c].advance > width + kEpsilon) break;
          pen += m[c].advance + m[c].spacing;
        }
        // The first line always shows something.
        if (i == 0 && c == spans[i].begin) ++c;
        cut = c;
        // If not even the first cluster of a later line fits, that line is dropped instead of
        // staying behind empty.
        keep = c == spans[i].begin ? i : i + 1;
        break;
      }
    }
    spans.resize(keep);
    boxes.resize(keep);
    if (cut < n && !spans.empty()) {
      result.truncated = true;
      LineSpan& last = spans.back();
      last.end = std::min(last.end, cut);
      // The shortened line counts as the end of a paragraph, so Justified does not stretch it.
      last.endsParagraph = true;
      if (s_.overflowMode == TextOverflowMode::Ellipsis) {
        int end = last.end;
        auto stripTrailing = [&] {
          while (end > last.begin && shaped_.clusters[end - 1].Trails()) --end;
        };
        stripTrailing();
        // The ellipsis takes its style from the last glyph still shown, or from the first hidden
        // cluster if the line has no glyph left.
        int source = cut;
        for (int c = end - 1; c >= last.begin; --c) {
          if (shaped_.clusters[c].kind == ClusterKind::Glyphs) {
            source = c;
            break;
          }
        }
        // Held by value because AppendEllipsis adds to shaped_, and a reference into its cluster
        // list could be left dangling.
        const ShapedCluster styleSource = shaped_.clusters[source];
        const std::uint8_t level = shaped_.clusters[std::min(last.begin, n - 1)].paragraphLevel;
        ellipsis = detail::AppendEllipsis(shaped_, fonts_, parsed_, 0, styleSource, level);
        // The new cluster's measure has to land at the same index as the cluster, since
        // m[ellipsis] is read below and during placement.
        m.push_back(MeasureCluster(shaped_.clusters[ellipsis], size));
        // Takes clusters off the end until the ellipsis fits too. Five clusters of 10 in a width
        // of 50 with an ellipsis of 10 leave four, as 40 + 10 fits. If nothing fits beside it, the
        // ellipsis stands alone.
        while (end > last.begin &&
               ContentWidth(last.begin, end, m) + m[ellipsis].advance > width + kEpsilon) {
          --end;
          stripTrailing();
        }
        // White space stripped before the ellipsis is hidden as well, so cut moves back to the
        // first cluster no longer shown. It stays below n, which makes the lookup of its first
        // element valid.
        cut = end;
        last.end = end;
        // The ellipsis stands in the place of the first character not shown.
        shaped_.clusters[ellipsis].firstElement = shaped_.clusters[cut].firstElement;
      }
    }
  }

  // Characters default to hidden; the lines below place the shown ones.
  const std::vector<detail::LayoutElement>& elements = shaped_.elements;
  result.characters.resize(static_cast<std::size_t>(shaped_.characterCount));
  for (const detail::LayoutElement& e : elements) {
    TextCharacterInfo& ch = result.characters[e.characterIndex];
    const detail::ParsedStyle& style = parsed_.styles[e.styleIndex];
    ch.character = e.codePoint;
    ch.index = e.sourceIndex;
    ch.style = style.flags;
    ch.color = style.color;
    ch.pointSize = style.Size(size);
    // For now an index into the parsed links; the last step of Run replaces it with an index into
    // result.links.
    ch.linkIndex = style.linkIndex;
    ch.isSprite = e.spriteIndex >= 0;
  }
  // Marks the characters whose texture coordinates are still in atlas pixels and must be converted
  // at the end.
  std::vector<bool> hasAtlasEntry(result.characters.size(), false);

  // Positions are relative to the pivot, which is the origin: a width of 200 with pivot.x 0.5
  // spans -100 to 100.
  const float rectLeft = -s_.pivot.x * width;
  const float rectRight = rectLeft + width;
  const float rectBottom = -s_.pivot.y * height;
  const float rectTop = rectBottom + height;
  const float rectMiddle = (rectTop + rectBottom) / 2.0f;

  Rect ink;
  bool anyInk = false;
  auto addInk = [&](const Vector2& bl, const Vector2& tr) {
    // The first box replaces ink instead of being merged with it; otherwise the default rectangle
    // would count as drawn.
    if (!anyInk) {
      ink = Rect::MinMaxRect(bl.x, bl.y, tr.x, tr.y);
      anyInk = true;
      return;
    }
    ink = Rect::MinMaxRect(std::min(ink.X(), bl.x), std::min(ink.Y(), bl.y),
                           std::max(ink.X() + ink.Width(), tr.x),
                           std::max(ink.Y() + ink.Height(), tr.y));
  };

  for (std::size_t li = 0; li < spans.size(); ++li) {
    const LineSpan& span = spans[li];
    const LineBox& box = boxes[li];
    // Positions 0..count-1 of the line in logical order; everything below is indexed by them.
    std::vector<int> logical;
    for (int c = span.begin; c < span.end; ++c) logical.push_back(c);
    // The ellipsis is logically last on its line, so in a right-to-left paragraph reordering takes
    // it to the left end.
    if (ellipsis >= 0 && li + 1 == spans.size()) logical.push_back(ellipsis);
    const int count = static_cast<int>(logical.size());
    auto cluster = [&](int p) -> const ShapedCluster& { return shaped_.clusters[logical[p]]; };

    std::uint8_t paragraphLevel = s_.rightToLeft ? 1 : 0;
    // The line follows the paragraph it belongs to, which may differ from the label's setting; the
    // setting is used for an empty line.
    if (count > 0) paragraphLevel = cluster(0).paragraphLevel;
    std::vector<bool> trailing(count, false);
    int lastContent = count - 1;
    while (lastContent >= 0 && cluster(lastContent).Trails()) trailing[lastContent--] = true;
    // Leading white space is an indent: justification begins after it and does not widen it.
    int firstWord = 0;
    while (firstWord <= lastContent && cluster(firstWord).whitespace) ++firstWord;

    // Lists line positions from left to right. The other per-line arrays stay indexed by logical
    // position, so they are read through visual.
    std::vector<int> visual(count);
    for (int p = 0; p < count; ++p) visual[p] = p;
    Reorder(logical, visual, paragraphLevel);

    std::vector<float> extra(count, 0.0f);
    std::vector<float> xs(count, 0.0f);
    float left = 0.0f;
    float right = 0.0f;
    // Lays the line out from x = 0 and finds the extent of its visible content. Trailing clusters
    // still move the pen but do not count: in a right-to-left line a trailing space of 10 sits at
    // the left, so left becomes 10. Spacing after the rightmost cluster is not counted either.
    auto place = [&] {
      float pen = 0.0f;
      bool any = false;
      for (int p : visual) {
        const Measure& cm = m[logical[p]];
        xs[p] = pen;
        pen += cm.advance + cm.spacing + extra[p];
        if (trailing[p]) continue;
        left = any ? std::min(left, xs[p]) : xs[p];
        right = any ? std::max(right, xs[p] + cm.advance) : xs[p] + cm.advance;
        any = true;
      }
      if (!any) left = right = 0.0f;
    };
    place();

    HorizontalAlignment alignment = s_.horizontalAlignment;
    if (count > 0) {
      // The line's first cluster decides, so an alignment tag that begins in the middle of a line
      // has no effect on that line.
      if (const auto& tagAlignment = StyleOf(cluster(0)).alignment) alignment = *tagAlignment;
    }
    // Flush stretches every line, Justified just those that end by wrapping.
    const bool justify = alignment == HorizontalAlignment::Flush ||
                         (alignment == HorizontalAlignment::Justified && !span.endsParagraph);
    // Needs at least two content positions and some room to spare; a line that is already too wide
    // is not squeezed.
    if (justify && firstWord < lastContent && width - (right - left) > kEpsilon) {
      const float room = width - (right - left);
      std::vector<int> stretch;
      // Spaces strictly between the first and last content share the room equally: 30 units over
      // two spaces add 15 to each.
      for (int p = firstWord + 1; p < lastContent; ++p) {
        if (cluster(p).whitespace) stretch.push_back(p);
      }
      if (stretch.empty()) {
        // One word: the room goes between its characters.
        int visualLast = -1;
        for (int p : visual) {
          if (!trailing[p]) visualLast = p;
        }
        for (int p : visual) {
          if (!trailing[p] && p != visualLast) stretch.push_back(p);
        }
      }
      for (int p : stretch) extra[p] = room / static_cast<float>(stretch.size());
      // The positions and the extent changed with the extra room and have to be computed again
      // before the line is shifted.
      place();
    }
    // A line that is not stretched falls back to the side where its paragraph starts reading, and
    // that resolved side is what the line info reports.
    if (!justify &&
        (alignment == HorizontalAlignment::Justified || alignment == HorizontalAlignment::Flush)) {
      alignment =
          (paragraphLevel & 1) != 0 ? HorizontalAlignment::Right : HorizontalAlignment::Left;
    }
    // Moves the content's left edge, not the pen's start, to the label's edge, so trailing space
    // does not push the text inward. Left-aligned and stretched lines keep this value.
    float shift = rectLeft - left;
    if (alignment == HorizontalAlignment::Right) {
      shift = rectRight - right;
    } else if (alignment == HorizontalAlignment::Center) {
      shift = (rectLeft + rectRight) / 2.0f - (left + right) / 2.0f;
    }

    TextLineInfo line;
    line.baseline = box.baseline;
    line.ascender = box.baseline + box.ascender;
    line.descender = box.baseline + box.descender;
    line.left = left + shift;
    line.width = right - left;
    line.alignment = alignment;
    // Clusters are visited in display order, where character indices can run backward, so the
    // range is collected as a minimum and a maximum.
    int firstChar = std::numeric_limits<int>::max();
    int lastChar = -1;

    for (int p : visual) {
      const int c = logical[p];
      const ShapedCluster& cl = shaped_.clusters[c];
      const Measure& cm = m[c];
      const float x = xs[p] + shift;
      const float baseline = box.baseline + cm.shift;
      const bool rtl = (cl.level & 1) != 0;
      for (int k = 0; k < cl.elementCount; ++k) {
        const detail::LayoutElement& e = elements[cl.firstElement + k];
        TextCharacterInfo& ch = result.characters[e.characterIndex];
        firstChar = std::min(firstChar, e.characterIndex);
        lastChar = std::max(lastChar, e.characterIndex);
        ch.lineIndex = static_cast<int>(li);
        ch.origin = x;
        // The cluster's advance is credited to its first character and the rest get 0, so adding
        // up advances does not count a ligature twice.
        ch.xAdvance = k == 0 ? cm.advance : 0.0f;
        ch.baseline = baseline;
        // cm.ascender and the local baseline both include the shift of <sup> or <sub>; it is
        // subtracted here so that it counts once.
        ch.ascender = baseline + (cm.hasMetrics ? cm.ascender - cm.shift : 0.0f);
        ch.descender = baseline + (cm.hasMetrics ? cm.descender - cm.shift : 0.0f);
        // Starts as an empty quad at the pen position, which is what spaces and other characters
        // without ink keep.
        ch.bottomLeft = ch.topRight = {x, baseline};
        // This slot was filled with the first hidden character's data above; the character, style,
        // colour and size are replaced by the ellipsis's own.
        if (c == ellipsis) {
          const detail::ParsedStyle& style = StyleOf(cl);
          ch.character = 0x2026;
          ch.isSprite = false;
          ch.style = style.flags;
          ch.color = style.color;
          ch.pointSize = cm.size;
        }

        if (cl.kind == ClusterKind::Sprite) {
          const SpriteGlyph& sprite = cl.sprite;
          ch.spriteHandle = sprite.handle;
          ch.bottomLeft = {x + sprite.bearingX * cm.size,
                           baseline + (sprite.bearingY - sprite.height) * cm.size};
          ch.topRight = {ch.bottomLeft.x + sprite.width * cm.size,
                         baseline + sprite.bearingY * cm.size};
          ch.isVisible = sprite.width > 0.0f && sprite.height > 0.0f && cm.size > 0.0f;
          const Color& color = StyleOf(cl).color;
          // An untinted sprite keeps its own colours through white but still fades with the alpha
          // of the text colour.
          ch.color = parsed_.sprites[e.spriteIndex].tint ? color : Color(1.0f, 1.0f, 1.0f, color.a);
          if (ch.isVisible) addInk(ch.bottomLeft, ch.topRight);
          continue;
        }
        // A ligature's glyph goes to its first character; the others keep an empty quad.
        if (cl.kind != ClusterKind::Glyphs || cl.font == nullptr || k >= cl.glyphCount) continue;
        // In a right-to-left cluster the glyphs are taken from the end, so its first character
        // gets the rightmost one: with three glyphs, k = 0 picks glyph 2.
        const detail::ShapedGlyph& glyph =
            shaped_.glyphs[cl.firstGlyph + (rtl ? cl.glyphCount - 1 - k : k)];
        ch.font = cl.font;
        ch.glyphIndex = glyph.glyph;
        hb_glyph_extents_t extents{};
        // A glyph without an outline, such as a space, keeps its font and glyph index but stays
        // invisible and adds no ink.
        if (cm.size <= 0.0f ||
            !hb_font_get_glyph_extents(cl.font->Internals().hbFont, glyph.glyph, &extents) ||
            extents.width == 0 || extents.height == 0) {
          continue;
        }
        const float gx = x + glyph.x * cm.scale;
        const float gy = baseline + glyph.y * cm.scale;
        float x0 = gx + static_cast<float>(extents.x_bearing) * cm.scale;
        float x1 = x0 + static_cast<float>(extents.width) * cm.scale;
        float y1 = gy + static_cast<float>(extents.y_bearing) * cm.scale;
        // HarfBuzz extents go down from y_bearing with a negative height, so adding the height
        // gives the bottom edge.
        float y0 = y1 + static_cast<float>(extents.height) * cm.scale;
        const GlyphAtlasEntry* entry = nullptr;
        int pixelSize = 1;
        if (s_.atlas != nullptr) {
          // The bitmap is requested at device resolution and scaled back by f below: size 18 with
          // a rasterScale of 2 asks for 36 pixels, and f is 0.5. After clamping, f makes up for
          // the difference in size.
          pixelSize = std::clamp(static_cast<int>(std::lround(cm.size * s_.rasterScale)), 1,
                                 GlyphAtlas::kMaxPixelSize);
          const auto synthetic = static_cast<SyntheticStyle>((cl.syntheticBold ? 1 : 0) |
                                                             (cl.syntheticItalic ? 2 : 0));
          entry = s_.atlas->Glyph(*cl.font, glyph.glyph, pixelSize, synthetic);
        }
        // With no atlas, no entry or an empty bitmap, the quad comes from the font's outline
        // extents instead.
        if (entry != nullptr && entry->width > 0 && entry->height > 0) {
          // The quad is the bitmap's own box, so that its pixels land on whole pixels.
          const float f = cm.size / static_cast<float>(pixelSize);
          x0 = gx + static_cast<float>(entry->bitmapLeft) * f;
          y1 = gy + static_cast<float>(entry->bitmapTop) * f;
          x1 = x0 + static_cast<float>(entry->width) * f;
          y0 = y1 - static_cast<float>(entry->height) * f;
          // Pixel coordinates for now; normalised once the atlas has stopped growing.
          ch.uvBottomLeft = {static_cast<float>(entry->x),
                             static_cast<float>(entry->y + entry->height)};
          // Atlas rows are counted downward, so the top edge of the quad takes the smaller y.
          ch.uvTopRight = {static_cast<float>(entry->x + entry->width),
                           static_cast<float>(entry->y)};
          hasAtlasEntry[e.characterIndex] = true;
        } else {
          // Outline extents know nothing of synthetic styles, so the box is grown by half the bold
          // strength on each side.
          if (cl.syntheticBold) {
            const float grow = cm.size * GlyphAtlas::kBoldStrength / 2.0f;
            x0 -= grow;
            x1 += grow;
            y0 -= grow;
            y1 += grow;
          }
          if (cl.syntheticItalic) {
            // The shear moves points in proportion to their height above the baseline; the left
            // side therefore uses the bottom edge and the right side the top edge.
            x0 += GlyphAtlas::kItalicShear * (y0 - gy);
            x1 += GlyphAtlas::kItalicShear * (y1 - gy);
          }
        }
        ch.isVisible = true;
        ch.bottomLeft = {x0, y0};
        ch.topRight = {x1, y1};
        addInk(ch.bottomLeft, ch.topRight);
      }
    }
    // A line without characters reports an empty range, last being first - 1. With five characters
    // that is 5 to 4, or 0 to -1 in a right-to-left label.
    if (lastChar < 0) {
      firstChar = s_.rightToLeft ? 0 : shaped_.characterCount;
      lastChar = firstChar - 1;
    }
    line.firstCharacterIndex = firstChar;
    line.lastCharacterIndex = lastChar;
    result.lines.push_back(line);

    // Underline and strikethrough: one stroke per stretch of the same colour and size.
    for (const FontStyles flag : {FontStyles::Underline, FontStyles::Strikethrough}) {
      // Index of the stroke being extended, or -1. An index is used because push_back may move the
      // decorations in memory.
      int open = -1;
      float openSize = 0.0f;
      for (int p : visual) {
        const ShapedCluster& cl = cluster(p);
        const Measure& cm = m[logical[p]];
        const detail::ParsedStyle& style = StyleOf(cl);
        // Trailing space, clusters without a font and clusters without the flag end the stroke, so
        // the next match begins a new one.
        if (trailing[p] || cl.font == nullptr || !HasStyle(style.flags, flag)) {
          open = -1;
          continue;
        }
        const float x0 = xs[p] + shift;
        const Color32 color = style.color;
        if (open >= 0 && result.decorations[open].color == color && openSize == cm.size) {
          // Extending to the end of this cluster also covers the spacing and justification room
          // before it, so the stroke has no holes.
          result.decorations[open].x1 = x0 + cm.advance;
          continue;
        }
        // Position and thickness come from the font of the stroke's first cluster and hold for its
        // whole length, even if a fallback font follows.
        const FontMetrics metrics = cl.font->Metrics().Scaled(cm.size, cl.font->UnitsPerEm());
        const bool underline = flag == FontStyles::Underline;
        TextDecoration d;
        d.kind = underline ? TextDecoration::Kind::Underline : TextDecoration::Kind::Strikethrough;
        d.x0 = x0;
        d.x1 = x0 + cm.advance;
        d.y = box.baseline + cm.shift +
              (underline ? metrics.underlinePosition : metrics.strikethroughPosition);
        d.thickness = underline ? metrics.underlineThickness : metrics.strikethroughThickness;
        d.color = color;
        d.lineIndex = static_cast<int>(li);
        open = static_cast<int>(result.decorations.size());
        openSize = cm.size;
        result.decorations.push_back(d);
      }
    }
  }

  // Vertical alignment moves everything at once.
  float yOffset = rectTop;
  // Up to here y = 0 is the top of the block. Each case finds the offset that puts the chosen part
  // of it at the right height in the label; text without lines keeps rectTop.
  if (!boxes.empty()) {
    const float blockHeight = BlockHeight(boxes);
    switch (s_.verticalAlignment) {
      case VerticalAlignment::Top:
        yOffset = rectTop;
        break;
      case VerticalAlignment::Middle:
        // A block 40 high around a middle of 0 gets its top at 20 and its bottom at -20.
        yOffset = rectMiddle + blockHeight / 2.0f;
        break;
      case VerticalAlignment::Bottom:
        yOffset = rectBottom + blockHeight;
        break;
      case VerticalAlignment::Baseline:
        yOffset = rectMiddle - boxes.front().baseline;
        break;
      // Centres what is actually drawn instead of the line boxes, and acts like Middle when
      // nothing is drawn.
      case VerticalAlignment::Midline:
        yOffset =
            anyInk ? rectMiddle - (ink.Y() + ink.Height() / 2.0f) : rectMiddle + blockHeight / 2.0f;
        break;
      case VerticalAlignment::Capline: {
        const Font* primary = fonts_.Primary();
        const float cap = primary != nullptr ? primary->Metrics().capHeight * size /
                                                   static_cast<float>(primary->UnitsPerEm())
                                             : 0.0f;
        // Centres the span from the capital height of the first line to the baseline of the last.
        // Without a font the capital height counts as 0.
        yOffset = rectMiddle - (boxes.front().baseline + cap + boxes.back().baseline) / 2.0f;
        break;
      }
    }
  }
  for (TextCharacterInfo& ch : result.characters) {
    // Hidden characters were not placed on a line, so they have no position to move.
    if (ch.lineIndex < 0) continue;
    ch.bottomLeft.y += yOffset;
    ch.topRight.y += yOffset;
    ch.baseline += yOffset;
    ch.ascender += yOffset;
    ch.descender += yOffset;
  }
  for (TextLineInfo& line : result.lines) {
    line.baseline += yOffset;
    line.ascender += yOffset;
    line.descender += yOffset;
  }
  for (TextDecoration& d : result.decorations) d.y += yOffset;
  if (anyInk) {
    result.renderedBounds = Rect(ink.X(), ink.Y() + yOffset, ink.Width(), ink.Height());
  }

  if (s_.atlas != nullptr) {
    for (std::size_t i = 0; i < result.characters.size(); ++i) {
      if (!hasAtlasEntry[i]) continue;
      TextCharacterInfo& ch = result.characters[i];
      ch.uvBottomLeft = s_.atlas->UV(ch.uvBottomLeft.x, ch.uvBottomLeft.y);
      ch.uvTopRight = s_.atlas->UV(ch.uvTopRight.x, ch.uvTopRight.y);
    }
    // Read after the last Glyph call and the UV conversion, so it names the atlas state those
    // coordinates belong to.
    result.atlasGeneration = s_.atlas->Generation();
  }

  // Links in the order they start, with the characters pointing at them.
  std::vector<int> linkMap(parsed_.links.size(), -1);
  // Links are renumbered at their first character: if that one points at parsed link 1, this
  // becomes result link 0. A link without characters gets no entry, while characters hidden by the
  // cut still count.
  for (std::size_t i = 0; i < result.characters.size(); ++i) {
    TextCharacterInfo& ch = result.characters[i];
    if (ch.linkIndex < 0) continue;
    int& mapped = linkMap[ch.linkIndex];
    if (mapped < 0) {
      mapped = static_cast<int>(result.links.size());
      result.links.push_back(
          {parsed_.links[ch.linkIndex], static_cast<int>(i), static_cast<int>(i)});
    }
    result.links[mapped].lastCharacterIndex = static_cast<int>(i);
    ch.linkIndex = mapped;
  }
  return result;
}

}  // namespace

// A Layouter serves one Run, because adding an ellipsis changes the shaped text it holds.
TextLayoutResult TextLayout::Layout(const TextSettings& settings, std::string_view text) {
  return Layouter(settings, text).Run();
}

}  // namespace Platform
