/*
 * Reads a font file into memory and opens it twice over the same bytes, as a FreeType face and as
 * a HarfBuzz font. Load checks the file, opens the face, has ReadMetrics fill the vertical metrics
 * and then builds the HarfBuzz side. The bytes and the library handles belong to one Impl, whose
 * destructor also cleans up after a load that stops halfway. The accessors read what Load stored
 * there.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/text/detail/FontImpl.h"

namespace Platform {
namespace {

// Large CJK faces are about 20 MB; anything far beyond is not a font we want in memory.
constexpr std::uintmax_t kMaxFontFileBytes = 128u * 1024u * 1024u;

// Ids start at 1 and are not handed out again, so a cache keyed by id cannot take a new font for
// one already freed.
std::atomic<std::uint64_t> nextFontId{1};

void LogLoadError(const std::string& path, std::string_view reason) {
  Debug::LogError("Font \"" + path + "\" could not be loaded: " + std::string(reason));
}

// Top of a glyph's outline in font units, or fallback when the face lacks the glyph.
float GlyphTop(FT_Face face, char32_t codePoint, float fallback) {
  const FT_UInt glyph = FT_Get_Char_Index(face, codePoint);
  // Unscaled loading gives font units and needs no pixel size, which nothing has set at this
  // point. Index 0 is the missing-glyph box, whose height would say nothing about the letter.
  if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) {
    return fallback;
  }
  return static_cast<float>(face->glyph->metrics.horiBearingY);
}

// Needs the face and unitsPerEm to be set already, since the fallbacks are fractions of the em.
void ReadMetrics(Font::Impl& impl) {
  FT_Face face = impl.face;
  const float em = static_cast<float>(impl.unitsPerEm);
  FontMetrics& m = impl.metrics;
  m.ascender = static_cast<float>(face->ascender);
  m.descender = static_cast<float>(face->descender);
  // A face that states neither value gets the extent of its bounding box.
  if (m.ascender == 0.0f && m.descender == 0.0f) {
    m.ascender = static_cast<float>(face->bbox.yMax);
    m.descender = static_cast<float>(face->bbox.yMin);
  }
  m.lineHeight = static_cast<float>(face->height);
  // Keeps lines from overlapping: with ascender 800, descender -200 and a stated height of 900,
  // the line height becomes 1000.
  if (m.lineHeight < m.ascender - m.descender) m.lineHeight = m.ascender - m.descender;

  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType marks an absent OS/2 table with version 0xFFFF, and the two height fields exist only
  // from version 2 on.
  const bool hasOs2Heights = os2 != nullptr && os2->version != 0xFFFF && os2->version >= 2;
  // The table value wins, then the measured top of the letter, then a share of the em: 700 for
  // capitals in a font of 1000 units.
  m.capHeight = hasOs2Heights && os2->sCapHeight > 0 ? static_cast<float>(os2->sCapHeight)
                                                     : GlyphTop(face, U'H', 0.7f * em);
  m.xHeight = hasOs2Heights && os2->sxHeight > 0 ? static_cast<float>(os2->sxHeight)
                                                 : GlyphTop(face, U'x', 0.5f * em);

  m.underlineThickness = static_cast<float>(face->underline_thickness);
  m.underlinePosition = static_cast<float>(face->underline_position);
  // Position and thickness are replaced together, so they fit each other: 1000 units per em give a
  // stroke of 50 centred at -100.
  if (m.underlineThickness <= 0.0f) {
    m.underlineThickness = em / 20.0f;
    m.underlinePosition = -em / 10.0f;
  }
  if (os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
    // A stroke 50 thick with its top at 300 is centred at 275.
    m.strikethroughThickness = static_cast<float>(os2->yStrikeoutSize);
    // The table gives the top of the stroke.
    m.strikethroughPosition =
        static_cast<float>(os2->yStrikeoutPosition) - m.strikethroughThickness / 2.0f;
  } else {
    m.strikethroughThickness = m.underlineThickness;
    // Without table values the stroke runs through the middle of the lowercase letters.
    m.strikethroughPosition = m.xHeight / 2.0f;
  }
}

}  // namespace

FontMetrics FontMetrics::Scaled(float fontSize, int unitsPerEm) const {
  // At size 20 with 1000 units per em, k is 0.02 and an ascender of 800 becomes 16. An em of zero
  // or less gives all zeros instead of a division by zero.
  const float k = unitsPerEm > 0 ? fontSize / static_cast<float>(unitsPerEm) : 0.0f;
  return {ascender * k,
          descender * k,
          lineHeight * k,
          capHeight * k,
          xHeight * k,
          underlinePosition * k,
          underlineThickness * k,
          strikethroughPosition * k,
          strikethroughThickness * k};
}

Font::Impl::~Impl() {
  // Users go before what they use: font, face and blob of HarfBuzz, then the FreeType face, then
  // its library. The file bytes are a member, so they outlive this body. The null checks cover a
  // load that failed early.
  if (hbFont != nullptr) hb_font_destroy(hbFont);
  if (hbFace != nullptr) hb_face_destroy(hbFace);
  if (hbBlob != nullptr) hb_blob_destroy(hbBlob);
  if (face != nullptr) FT_Done_Face(face);
  if (library != nullptr) FT_Done_FreeType(library);
}

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    LogLoadError(path, "no such file");
    return nullptr;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size == 0 || size > kMaxFontFileBytes) {
    LogLoadError(path, ec ? "size unreadable" : size == 0 ? "empty file" : "file too large");
    return nullptr;
  }
  // FreeType takes a negative index as a question about the file and not as a face to open, so it
  // is refused here.
  if (faceIndex < 0) {
    LogLoadError(path, "negative face index");
    return nullptr;
  }

  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->data.resize(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  // Also fails when the file has become shorter since its size was taken.
  if (!in.read(reinterpret_cast<char*>(impl->data.data()),
               static_cast<std::streamsize>(impl->data.size()))) {
    LogLoadError(path, "read failed");
    return nullptr;
  }

  if (FT_Init_FreeType(&impl->library) != 0) {
    impl->library = nullptr;
    LogLoadError(path, "FreeType could not start");
    return nullptr;
  }
  // FreeType keeps pointing into these bytes, so impl->data must not be resized or freed while the
  // face exists.
  if (const FT_Error error = FT_New_Memory_Face(impl->library, impl->data.data(),
                                                static_cast<FT_Long>(size), faceIndex, &impl->face);
      error != 0) {
    // A null handle tells the destructor that there is no face to release.
    impl->face = nullptr;
    LogLoadError(path, "not a font file (FreeType error " + std::to_string(error) + ")");
    return nullptr;
  }
  if (!FT_IS_SCALABLE(impl->face) || impl->face->units_per_EM == 0) {
    LogLoadError(path, "not a scalable font");
    return nullptr;
  }
  // Character lookups by code point, such as those in ReadMetrics, depend on this map being
  // selected.
  if (FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE) != 0) {
    LogLoadError(path, "no Unicode character map");
    return nullptr;
  }

  impl->unitsPerEm = impl->face->units_per_EM;
  // FreeType gives null for a missing name, which a std::string must not be built from.
  impl->familyName = impl->face->family_name != nullptr ? impl->face->family_name : "";
  impl->styleName = impl->face->style_name != nullptr ? impl->face->style_name : "";
  impl->bold = (impl->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  impl->italic = (impl->face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  ReadMetrics(*impl);

  // The blob refers to the same bytes without copying them and has no destroy callback, as Impl
  // frees them.
  impl->hbBlob =
      hb_blob_create(reinterpret_cast<const char*>(impl->data.data()), static_cast<unsigned>(size),
                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  // The same face index on both sides makes glyph indices from HarfBuzz valid for FreeType.
  impl->hbFace = hb_face_create(impl->hbBlob, static_cast<unsigned>(faceIndex));
  impl->hbFont = hb_font_create(impl->hbFace);
  // With the scale set to the em, HarfBuzz reports positions in font units, like FontMetrics.
  hb_font_set_scale(impl->hbFont, impl->unitsPerEm, impl->unitsPerEm);
  impl->id = nextFontId.fetch_add(1);

  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

const std::string& Font::Path() const { return impl_->path; }
const std::string& Font::FamilyName() const { return impl_->familyName; }
const std::string& Font::StyleName() const { return impl_->styleName; }
bool Font::IsBold() const { return impl_->bold; }
bool Font::IsItalic() const { return impl_->italic; }
int Font::UnitsPerEm() const { return impl_->unitsPerEm; }
const FontMetrics& Font::Metrics() const { return impl_->metrics; }
std::uint64_t Font::Id() const { return impl_->id; }

std::uint32_t Font::GlyphIndex(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  // HarfBuzz answers false for an uncovered code point, which becomes index 0.
  return hb_font_get_nominal_glyph(impl_->hbFont, codePoint, &glyph) ? glyph : 0;
}

bool Font::HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

const std::shared_ptr<Font>& Font::BoldFont() const { return boldFont_; }

// Passing null removes the pairing.
void Font::SetBoldFont(std::shared_ptr<Font> boldFont) {
  // A face cannot be its own bold variant; that would only hide the synthetic bold.
  boldFont_ = boldFont.get() == this ? nullptr : std::move(boldFont);
}

}  // namespace Platform
