#pragma once
// A scalable font face loaded from a TrueType/OpenType file (FreeType for outlines and
// rasterising, HarfBuzz for shaping). Font files are outside input: Load checks them and answers
// nullptr with a logged error instead of failing later. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// Vertical metrics in font units (design units, UnitsPerEm per em); y up from the baseline, so
// the descender and the underline position are negative.
struct FontMetrics {
  float ascender = 0.0f;
  float descender = 0.0f;
  // Baseline to baseline: ascender - descender + line gap.
  float lineHeight = 0.0f;
  float capHeight = 0.0f;
  float xHeight = 0.0f;
  // Centre of the underline stroke.
  float underlinePosition = 0.0f;
  float underlineThickness = 0.0f;
  // Centre of the strikethrough stroke.
  float strikethroughPosition = 0.0f;
  float strikethroughThickness = 0.0f;

  // The same metrics at a font size (units per em), for laying out.
  FontMetrics Scaled(float fontSize, int unitsPerEm) const;
};

class Font {
 public:
  // Nullptr, with the reason logged through Debug::LogError, when the file is missing,
  // unreadable, not a font, not scalable or without a Unicode character map.
  static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const;
  const std::string& FamilyName() const;
  const std::string& StyleName() const;
  // Whether the face itself is a bold (italic) design; synthetic styles are not counted.
  bool IsBold() const;
  bool IsItalic() const;

  int UnitsPerEm() const;
  const FontMetrics& Metrics() const;
  // Unique for the life of the process; keys atlas entries.
  std::uint64_t Id() const;

  // 0 (the missing-glyph box) when the face does not cover the code point.
  std::uint32_t GlyphIndex(char32_t codePoint) const;
  bool HasGlyph(char32_t codePoint) const;

  // The face used for bold text; none means bold is synthesised from this face.
  const std::shared_ptr<Font>& BoldFont() const;
  void SetBoldFont(std::shared_ptr<Font> boldFont);

  struct Impl;
  Impl& Internals() const { return *impl_; }

 private:
  explicit Font(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
  std::shared_ptr<Font> boldFont_;
};

}  // namespace Platform
