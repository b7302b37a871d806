/*
 * Turns parsed rich text into a flat list of clusters that a line breaker can measure and place
 * without touching a font size. A Shaper first resolves sprite tags into elements, then cuts the
 * elements into paragraphs, splits each paragraph into runs that share face, script, level and
 * style, and has HarfBuzz shape those runs. A last pass over the finished clusters decides where
 * lines may break. The steps share one output object and refer to each other's entries by index,
 * so their order matters. An ellipsis can be added to a finished result afterwards.
 */
#include "platform/text/detail/TextShaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "platform/text/detail/FontImpl.h"

namespace Platform::detail {
namespace {

// A carriage return is not in the set, so "\r\n" ends one paragraph, not two.
bool IsLineBreak(char32_t c) { return c == U'\n' || c == 0x85 || c == 0x2028 || c == 0x2029; }

// Characters that attach to the one before them. The two zero-width joiners are format characters
// by category, not marks, so they are listed by hand.
bool IsMarkLike(char32_t c) {
  const hb_unicode_general_category_t category =
      hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == 0x200C || c == 0x200D ||
         (c >= 0xFE00 && c <= 0xFE0F);
}

// White space that permits a line break: the no-break, figure and narrow no-break spaces are white
// but hold their neighbours together.
bool IsBreakableSpace(char32_t c) {
  return Base::Text::IsWhiteSpace(c) && c != 0xA0 && c != 0x2007 && c != 0x202F;
}

// Right-to-left runs of pre-reversed text are already in their visual form; HarfBuzz must not
// mirror brackets in them a second time.
hb_unicode_funcs_t* NoMirroringFuncs() {
  // Built once on first use and shared by later buffers; it inherits the default functions and
  // replaces just the mirroring one with an identity.
  static hb_unicode_funcs_t* const funcs = [] {
    hb_unicode_funcs_t* f = hb_unicode_funcs_create(hb_unicode_funcs_get_default());
    hb_unicode_funcs_set_mirroring_func(
        f, [](hb_unicode_funcs_t*, hb_codepoint_t c, void*) -> hb_codepoint_t { return c; },
        nullptr, nullptr);
    hb_unicode_funcs_make_immutable(f);
    return f;
  }();
  return funcs;
}

struct FaceChoice {
  const Font* face = nullptr;
  bool syntheticBold = false;
  bool syntheticItalic = false;
};

// Walks the chain in order and, for bold text, tries each font's bold face before its regular one.
// An earlier font therefore wins even without a bold face: if the first font has the character
// only in regular, the result is that face with syntheticBold set, not a later font's real bold.
// The chain must not be empty, because the last resort dereferences the primary font; callers test
// Primary() first.
FaceChoice ChooseFace(const FontChain& fonts, char32_t c, FontStyles style, const Font* previous) {
  const bool bold = HasStyle(style, FontStyles::Bold);
  auto finish = [&](const Font* face) {
    // Bold and italic are synthesized only when the style asks for them and the chosen face does
    // not already have them.
    return FaceChoice{face, bold && !face->IsBold(),
                      HasStyle(style, FontStyles::Italic) && !face->IsItalic()};
  };
  // A mark stays with its base so that they shape (and position) together.
  if (previous != nullptr && IsMarkLike(c) && previous->HasGlyph(c)) return finish(previous);
  for (const Font* font : fonts.fonts) {
    const Font* boldFace = bold ? font->BoldFont().get() : nullptr;
    if (boldFace != nullptr && boldFace->HasGlyph(c)) return finish(boldFace);
    if (font->HasGlyph(c)) return finish(font);
  }
  // No face has it: the primary face's missing-glyph box.
  const Font* primary = fonts.Primary();
  const Font* boldPrimary = bold ? primary->BoldFont().get() : nullptr;
  return finish(boldPrimary != nullptr ? boldPrimary : primary);
}

class Shaper {
 public:
  // Keeps references, so the parsed text, fonts and settings must outlive the Shaper.
  Shaper(const ParsedText& parsed, const FontChain& fonts, const TextSettings& settings)
      : parsed_(parsed), fonts_(fonts), settings_(settings) {}

  ~Shaper() {
    if (buffer_ != nullptr) hb_buffer_destroy(buffer_);
  }
  // A copy would destroy the same HarfBuzz buffer twice.
  Shaper(const Shaper&) = delete;
  Shaper& operator=(const Shaper&) = delete;

  // Moves the result out at the end, so a Shaper is good for one call.
  ShapedText Run() {
    BuildElements();
    const int n = static_cast<int>(out_.elements.size());
    int begin = 0;
    for (int i = 0; i < n; ++i) {
      const LayoutElement& e = out_.elements[i];
      if (e.spriteIndex < 0 && IsLineBreak(e.codePoint)) {
        // The line break belongs to the paragraph it ends: "a\nb" gives elements [0, 2) and [2,
        // 3).
        Paragraph(begin, i + 1);
        begin = i + 1;
      }
    }
    // Text that ends in a line break gets no empty paragraph after it, and empty text gets no
    // clusters.
    if (begin < n) Paragraph(begin, n);
    // Runs last because a hyphen and a no-break style look at the neighbouring clusters, which may
    // come from another run or paragraph.
    MarkBreaks();
    return std::move(out_);
  }

 private:
  const ParsedStyle& StyleOf(int element) const {
    return parsed_.styles[out_.elements[element].styleIndex];
  }

  // Guards the layout against a resolver's numbers: a NaN or infinite metric counts as no sprite,
  // so the tag's text is shown, and a negative size becomes 0. Bearings and advance may stay
  // negative.
  static std::optional<SpriteGlyph> Checked(std::optional<SpriteGlyph> glyph) {
    if (!glyph) return glyph;
    for (float v :
         {glyph->bearingX, glyph->bearingY, glyph->width, glyph->height, glyph->advance}) {
      if (!std::isfinite(v)) return std::nullopt;
    }
    glyph->width = std::max(glyph->width, 0.0f);
    glyph->height = std::max(glyph->height, 0.0f);
    return glyph;
  }

  // Fills the element list and sprites_, calling the resolver once per sprite element. An
  // unresolved tag grows into one element per code point of its literal, so element indices here
  // do not match those of the parsed text.
  void BuildElements() {
    std::vector<LayoutElement>& elements = out_.elements;
    sprites_.resize(parsed_.sprites.size());
    for (const ParsedElement& e : parsed_.elements) {
      if (e.spriteIndex < 0) {
        elements.push_back({e.codePoint, e.sourceIndex, e.styleIndex, -1, 0});
        continue;
      }
      const ParsedSprite& tag = parsed_.sprites[e.spriteIndex];
      std::optional<SpriteGlyph> glyph;
      if (settings_.spriteResolver) glyph = Checked(settings_.spriteResolver(tag.request));
      if (glyph) {
        sprites_[e.spriteIndex] = *glyph;
        elements.push_back({kObjectReplacement, e.sourceIndex, e.styleIndex, e.spriteIndex, 0});
      } else {
        // No such sprite: the tag shows as it was written.
        for (std::size_t k = 0; k < tag.literal.size(); ++k) {
          // Each literal character gets its own source position: a tag at 5 that is three code
          // points long yields 5, 6 and 7.
          elements.push_back(
              {tag.literal[k], e.sourceIndex + static_cast<int>(k), e.styleIndex, -1, 0});
        }
      }
    }
    // Numbered before the reversal below, so characterIndex keeps the source order while the array
    // takes the processing order. For right-to-left "abc", element 0 is 'c' with characterIndex 2.
    for (std::size_t i = 0; i < elements.size(); ++i) {
      elements[i].characterIndex = static_cast<int>(i);
    }
    out_.characterCount = static_cast<int>(elements.size());
    // The label's right-to-left text is stored reversed; read it from its end.
    if (settings_.rightToLeft) std::reverse(elements.begin(), elements.end());
  }

  // Shapes elements [begin, end) and appends their clusters in processing order. The local arrays
  // are indexed from the paragraph's start, so begin is added wherever out_.elements is read.
  void Paragraph(int begin, int end) {
    const int len = end - begin;
    std::vector<std::uint32_t> cps(len);
    for (int i = 0; i < len; ++i) cps[i] = out_.elements[begin + i].codePoint;

    // Level 0 means left-to-right throughout; it also stays when FriBidi reports failure by
    // returning 0.
    std::vector<std::uint8_t> levels(len, 0);
    std::uint8_t paragraphLevel = 0;
    // The setting puts the whole paragraph at level 1 and skips the bidi algorithm, so embedded
    // Latin words and digits are shaped right-to-left as well.
    if (settings_.rightToLeft) {
      std::fill(levels.begin(), levels.end(), 1);
      paragraphLevel = 1;
    } else if (NeedsBidi(cps)) {
      std::vector<FriBidiCharType> types(len);
      std::vector<FriBidiBracketType> brackets(len);
      std::vector<FriBidiLevel> bidiLevels(len);
      fribidi_get_bidi_types(cps.data(), len, types.data());
      fribidi_get_bracket_types(cps.data(), len, types.data(), brackets.data());
      // A neutral request lets FriBidi take the direction from the text's first strong character
      // and write it back.
      FriBidiParType direction = FRIBIDI_PAR_ON;
      if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction,
                                              bidiLevels.data()) > 0) {
        for (int i = 0; i < len; ++i) levels[i] = static_cast<std::uint8_t>(bidiLevels[i]);
        paragraphLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
      }
    }

    // Kinds, faces and scripts per element.
    std::vector<ClusterKind> kinds(len);
    std::vector<FaceChoice> faces(len);
    std::vector<hb_script_t> scripts(len, HB_SCRIPT_COMMON);
    const Font* previous = nullptr;
    for (int i = 0; i < len; ++i) {
      const LayoutElement& e = out_.elements[begin + i];
      const char32_t c = e.codePoint;
      if (e.spriteIndex >= 0) {
        kinds[i] = ClusterKind::Sprite;
      } else if (IsLineBreak(c)) {
        // Tabs and line breaks are tested before IsControl because they are control characters too
        // and would lose their own kinds.
        kinds[i] = ClusterKind::LineBreak;
      } else if (c == U'\t') {
        kinds[i] = ClusterKind::Tab;
      } else if (Base::Text::IsControl(c) || fonts_.Primary() == nullptr) {
        // Without fonts all remaining text becomes Control with a null face, so ShapeRun, which
        // dereferences the face, is never reached.
        kinds[i] = ClusterKind::Control;
      } else {
        kinds[i] = ClusterKind::Glyphs;
      }
      if (fonts_.Primary() == nullptr) continue;
      // Other kinds get a face as well; a tab takes its width from it. They pass no previous face
      // and clear it afterwards, so a mark following a sprite or a tab picks its face by itself.
      faces[i] = ChooseFace(fonts_, c, StyleOf(begin + i).flags,
                            kinds[i] == ClusterKind::Glyphs ? previous : nullptr);
      previous = kinds[i] == ClusterKind::Glyphs ? faces[i].face : nullptr;
      if (kinds[i] == ClusterKind::Glyphs) {
        scripts[i] = hb_unicode_script(hb_unicode_funcs_get_default(), c);
      }
    }
    // Must come before the runs are cut, or each space and comma would end a run and stop kerning
    // and ligatures across it.
    ResolveScripts(kinds, scripts);

    for (int i = 0; i < len;) {
      if (kinds[i] != ClusterKind::Glyphs) {
        Single(begin + i, kinds[i], faces[i], levels[i], paragraphLevel);
        ++i;
        continue;
      }
      int j = i + 1;
      // A run ends at the first difference in any of these. A new style index ends it even when
      // the face stays the same, so a ligature never spans two styles and each cluster has a
      // single one.
      while (j < len && kinds[j] == ClusterKind::Glyphs && faces[j].face == faces[i].face &&
             faces[j].syntheticBold == faces[i].syntheticBold &&
             faces[j].syntheticItalic == faces[i].syntheticItalic && scripts[j] == scripts[i] &&
             levels[j] == levels[i] &&
             out_.elements[begin + j].styleIndex == out_.elements[begin + i].styleIndex) {
        ++j;
      }
      ShapeRun(cps, begin, i, j, faces[i], scripts[i], levels[i], paragraphLevel);
      i = j;
    }
  }

  // Lets purely left-to-right text skip FriBidi, as its levels would all be 0. Arabic digits and
  // explicit embedding or isolate characters need the algorithm even when no right-to-left letter
  // is present.
  static bool NeedsBidi(const std::vector<std::uint32_t>& cps) {
    for (std::uint32_t c : cps) {
      const FriBidiCharType type = fribidi_get_bidi_type(c);
      if (FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_AN || FRIBIDI_IS_EXPLICIT(type) ||
          FRIBIDI_IS_ISOLATE(type)) {
        return true;
      }
    }
    return false;
  }

  // Spaces, digits and punctuation belong to the script around them.
  static void ResolveScripts(const std::vector<ClusterKind>& kinds,
                             std::vector<hb_script_t>& scripts) {
    auto isReal = [](hb_script_t s) {
      return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
    };
    // Invalid marks that no real script has been seen yet; such leading elements are left for the
    // backward pass. In "(a) б" the forward pass gives ")" and the space Latin from 'a', and the
    // backward pass gives "(" Latin too.
    hb_script_t current = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
      if (kinds[i] != ClusterKind::Glyphs) continue;
      if (isReal(scripts[i])) {
        current = scripts[i];
      } else if (current != HB_SCRIPT_INVALID) {
        scripts[i] = current;
      }
    }
    // A paragraph that starts with common characters takes its first real script.
    hb_script_t next = HB_SCRIPT_COMMON;
    for (std::size_t i = scripts.size(); i-- > 0;) {
      if (kinds[i] != ClusterKind::Glyphs) continue;
      if (isReal(scripts[i])) {
        next = scripts[i];
      } else {
        // With no real script in the whole paragraph, the elements all end up as common.
        scripts[i] = next;
      }
    }
  }

  // Records the current end of the glyph list as firstGlyph, so call it before pushing the
  // cluster's own glyphs.
  ShapedCluster MakeCluster(int element, ClusterKind kind, const FaceChoice& face,
                            std::uint8_t level, std::uint8_t paragraphLevel) const {
    ShapedCluster c;
    c.kind = kind;
    c.firstElement = element;
    c.elementCount = 1;
    c.firstGlyph = static_cast<int>(out_.glyphs.size());
    c.font = face.face;
    c.syntheticBold = face.syntheticBold;
    c.syntheticItalic = face.syntheticItalic;
    c.styleIndex = out_.elements[element].styleIndex;
    c.level = level;
    c.paragraphLevel = paragraphLevel;
    return c;
  }

  // Appends a cluster of one element without glyphs. Its advanceUnits stays 0 except for a tab
  // with a face; a sprite carries its own metrics instead.
  void Single(int element, ClusterKind kind, const FaceChoice& face, std::uint8_t level,
              std::uint8_t paragraphLevel) {
    ShapedCluster c = MakeCluster(element, kind, face, level, paragraphLevel);
    if (kind == ClusterKind::Sprite) {
      c.sprite = sprites_[out_.elements[element].spriteIndex];
    } else if (kind == ClusterKind::Tab && face.face != nullptr) {
      // A tab is as wide as four spaces.
      hb_font_t* font = face.face->Internals().hbFont;
      // In font units: a space of 500 makes a tab of 2000.
      c.advanceUnits =
          4.0f * static_cast<float>(hb_font_get_glyph_h_advance(font, face.face->GlyphIndex(U' ')));
      c.whitespace = true;
    }
    out_.clusters.push_back(c);
  }

  // Shapes elements [i, j) of the paragraph and appends their clusters in logical order, covering
  // each element exactly once.
  void ShapeRun(const std::vector<std::uint32_t>& cps, int paragraphBegin, int i, int j,
                const FaceChoice& face, hb_script_t script, std::uint8_t level,
                std::uint8_t paragraphLevel) {
    if (buffer_ == nullptr) {
      buffer_ = hb_buffer_create();
      // Set once, since clearing the buffer's contents below keeps its Unicode functions.
      if (settings_.rightToLeft) hb_buffer_set_unicode_funcs(buffer_, NoMirroringFuncs());
    }
    hb_buffer_clear_contents(buffer_);
    const auto len = static_cast<int>(cps.size());
    // Passes the whole paragraph with the run as a window into it, so that joining scripts see the
    // letters beyond the run's edges. Cluster values are then indices into the paragraph, not the
    // run.
    hb_buffer_add_utf32(buffer_, cps.data(), len, static_cast<unsigned>(i), j - i);
    // Odd bidi levels are right-to-left, even ones left-to-right.
    hb_buffer_set_direction(buffer_, (level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, script);
    unsigned flags = HB_BUFFER_FLAG_DEFAULT;
    if (i == 0) flags |= HB_BUFFER_FLAG_BOT;
    if (j == len) flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>(flags));
    hb_shape(face.face->Internals().hbFont, buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);

    // Glyphs of one cluster are adjacent (clusters are monotone); order the clusters
    // logically, whatever the run's direction.
    struct Group {
      int value;
      unsigned start;
      unsigned end;
    };
    // Each group is the range of glyphs sharing one cluster value. HarfBuzz returns a
    // right-to-left run in visual order, with values descending, hence the sort.
    std::vector<Group> groups;
    for (unsigned g = 0; g < count; ++g) {
      const int value = std::clamp(static_cast<int>(infos[g].cluster), i, j - 1);
      if (groups.empty() || groups.back().value != value) {
        groups.push_back({value, g, g + 1});
      } else {
        groups.back().end = g + 1;
      }
    }
    std::sort(groups.begin(), groups.end(),
              [](const Group& a, const Group& b) { return a.value < b.value; });
    if (groups.empty() || groups.front().value != i) {
      // Not expected of HarfBuzz; keep every element anyway.
      if (groups.empty()) groups.push_back({i, 0, 0});
      groups.front().value = i;
    }

    for (std::size_t k = 0; k < groups.size(); ++k) {
      const int first = groups[k].value;
      // A cluster reaches to the start of the next one, which is how a ligature gets its elements.
      // If "office" is shaped with an "ffi" ligature, the values are 0, 1, 4 and 5, and the second
      // cluster covers 4 - 1 = 3 elements.
      const int last = k + 1 < groups.size() ? groups[k + 1].value : j;
      if (last <= first) continue;  // merged into the previous group by the clamp above
      ShapedCluster c =
          MakeCluster(paragraphBegin + first, ClusterKind::Glyphs, face, level, paragraphLevel);
      c.elementCount = last - first;
      float pen = 0.0f;
      for (unsigned g = groups[k].start; g < groups[k].end; ++g) {
        // Offsets are added to a pen that starts at 0 for each cluster: a mark with offset -100
        // after a base of advance 600 lands at x = 500.
        out_.glyphs.push_back({infos[g].codepoint, pen + static_cast<float>(positions[g].x_offset),
                               static_cast<float>(positions[g].y_offset)});
        pen += static_cast<float>(positions[g].x_advance);
      }
      c.glyphCount = static_cast<int>(groups[k].end - groups[k].start);
      c.advanceUnits = pen;
      c.whitespace = true;
      // White only if every element in the cluster is.
      for (int e = c.firstElement; e < c.firstElement + c.elementCount; ++e) {
        c.whitespace = c.whitespace && Base::Text::IsWhiteSpace(out_.elements[e].codePoint);
      }
      out_.clusters.push_back(c);
    }
  }

  // Sets breakAfter on every cluster. Sprites, controls and line breaks keep false here; a line
  // break is told by its kind.
  void MarkBreaks() {
    std::vector<ShapedCluster>& clusters = out_.clusters;
    const std::size_t n = clusters.size();
    for (std::size_t k = 0; k < n; ++k) {
      ShapedCluster& c = clusters[k];
      const ShapedCluster* next = k + 1 < n ? &clusters[k + 1] : nullptr;
      const ShapedCluster* previous = k > 0 ? &clusters[k - 1] : nullptr;
      bool breakAfter = false;
      if (c.kind == ClusterKind::Tab) {
        breakAfter = true;
      } else if (c.kind == ClusterKind::Glyphs) {
        const char32_t last = out_.elements[c.firstElement + c.elementCount - 1].codePoint;
        if (c.whitespace) {
          breakAfter = IsBreakableSpace(last);
        } else if (last == 0x200B) {
          breakAfter = true;
        } else if (last == U'-' || last == 0x2010) {
          // After a hyphen inside a word, not in "-5" or " - ".
          breakAfter = previous != nullptr && previous->kind == ClusterKind::Glyphs &&
                       !previous->whitespace && next != nullptr &&
                       next->kind == ClusterKind::Glyphs && !next->whitespace &&
                       !Base::Text::IsDigit(out_.elements[next->firstElement].codePoint);
        }
      }
      // Both sides must be no-break, so a break at the edge of such a stretch remains allowed.
      if (breakAfter && next != nullptr && parsed_.styles[c.styleIndex].noBreak &&
          parsed_.styles[next->styleIndex].noBreak) {
        breakAfter = false;
      }
      c.breakAfter = breakAfter;
    }
  }

  const ParsedText& parsed_;
  const FontChain& fonts_;
  const TextSettings& settings_;
  ShapedText out_;
  // Indexed like parsed_.sprites; entries whose sprite was not resolved stay default and no
  // element refers to them.
  std::vector<SpriteGlyph> sprites_;
  // Created by the first ShapeRun and reused for later runs.
  hb_buffer_t* buffer_ = nullptr;
};

}  // namespace

ShapedText ShapeText(const ParsedText& parsed, const FontChain& fonts,
                     const TextSettings& settings) {
  return Shaper(parsed, fonts, settings).Run();
}

// Adds one glyph with its plain advance, without running HarfBuzz. The cluster sits at the end of
// the list, outside the reading order, so it must be reached through the returned index. With no
// font it stays a Control cluster of zero width.
int AppendEllipsis(ShapedText& text, const FontChain& fonts, const ParsedText& parsed, int element,
                   const ShapedCluster& styleSource, std::uint8_t level) {
  ShapedCluster c;
  c.kind = ClusterKind::Control;
  c.firstElement = element;
  c.elementCount = 1;
  c.firstGlyph = static_cast<int>(text.glyphs.size());
  // Read before the push below: styleSource may be an element of text.clusters, and growing that
  // vector would leave the reference dangling.
  c.styleIndex = styleSource.styleIndex;
  c.level = level;
  c.paragraphLevel = level;
  if (fonts.Primary() != nullptr) {
    // The missing-glyph box where no face has the ellipsis.
    const FaceChoice face = ChooseFace(fonts, 0x2026, parsed.styles[c.styleIndex].flags, nullptr);
    const std::uint32_t glyph = face.face->GlyphIndex(0x2026);
    const auto advance =
        static_cast<float>(hb_font_get_glyph_h_advance(face.face->Internals().hbFont, glyph));
    text.glyphs.push_back({glyph, 0.0f, 0.0f});
    c.kind = ClusterKind::Glyphs;
    c.glyphCount = 1;
    c.advanceUnits = advance;
    c.font = face.face;
    c.syntheticBold = face.syntheticBold;
    c.syntheticItalic = face.syntheticItalic;
  }
  text.clusters.push_back(c);
  return static_cast<int>(text.clusters.size()) - 1;
}

}  // namespace Platform::detail
