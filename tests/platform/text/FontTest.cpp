/*
 * Checks how font files are opened and what is read from them, then how the library finds, pairs,
 * caches and replaces them. The exact metric values depend on the DejaVu files being installed.
 * Failures come back as null with a logged error, so those tests capture the log and count its
 * entries. Tests that depend on a clean log history build a library of their own rather than using
 * the shared one.
 */
#include "platform/text/Font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/text/FontLibrary.h"
#include "tests/platform/text/TextTestSupport.h"

namespace Platform {
namespace {

using TextTesting::LogCapture;
using TextTesting::Sans;

// Writes a scratch file and returns its path; the caller removes it. The process ID in the name
// keeps test processes running side by side apart. The stream is a temporary, closed at the end of
// its statement, so the bytes are on file before the path is returned.
std::filesystem::path TempFile(const std::string& name, std::string_view bytes) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("funvale-text-" + std::to_string(::getpid()) + "-" + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Metrics are in font units, 2048 to the em, with the descender negative below the baseline. The
// line height is the ascender minus the descender: 1901 + 483 = 2384.
TEST(Font, DejaVuSansMetricsArePinned) {
  const std::shared_ptr<Font> font = Sans();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->FamilyName(), "DejaVu Sans");
  EXPECT_FALSE(font->IsBold());
  EXPECT_EQ(font->UnitsPerEm(), 2048);
  const FontMetrics& m = font->Metrics();
  EXPECT_EQ(m.ascender, 1901.0f);
  EXPECT_EQ(m.descender, -483.0f);
  EXPECT_EQ(m.lineHeight, 2384.0f);
  // The face has no OS/2 heights; they come from the outlines of "H" and "x".
  EXPECT_EQ(m.capHeight, 1493.0f);
  EXPECT_EQ(m.xHeight, 1120.0f);
  EXPECT_EQ(m.underlinePosition, -85.0f);
  EXPECT_EQ(m.underlineThickness, 90.0f);
  EXPECT_EQ(m.strikethroughPosition, 479.0f);
  EXPECT_EQ(m.strikethroughThickness, 102.0f);

  // Scaling multiplies by size over units per em: at 20 the ascender is 1901 * 20 / 2048, about
  // 18.56.
  const FontMetrics at20 = m.Scaled(20.0f, font->UnitsPerEm());
  EXPECT_FLOAT_EQ(at20.ascender, 1901.0f * 20.0f / 2048.0f);
  EXPECT_FLOAT_EQ(at20.lineHeight, 2384.0f * 20.0f / 2048.0f);
}

TEST(Font, CoverageAndIdentity) {
  const std::shared_ptr<Font> sans = Sans();
  const std::shared_ptr<Font> serif = TextTesting::Serif();
  ASSERT_NE(serif, nullptr);
  EXPECT_TRUE(sans->HasGlyph(U'س'));
  EXPECT_TRUE(sans->HasGlyph(U'א'));
  EXPECT_FALSE(serif->HasGlyph(U'س'));
  EXPECT_FALSE(sans->HasGlyph(U'\u4E00'));
  // Index 0 is the font's missing-glyph entry, so it goes together with HasGlyph being false.
  EXPECT_EQ(sans->GlyphIndex(U'\u4E00'), 0u);
  EXPECT_NE(sans->Id(), serif->Id());
}

TEST(FontLibrary, PairsEachFaceWithItsBoldSiblingAndCaches) {
  FontLibrary& fonts = TextTesting::Fonts();
  const std::shared_ptr<Font> sans = fonts.DefaultFont();
  ASSERT_NE(sans->BoldFont(), nullptr);
  EXPECT_TRUE(sans->BoldFont()->IsBold());
  EXPECT_EQ(std::filesystem::path(sans->BoldFont()->Path()).filename(), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(TextTesting::Serif()->BoldFont()->FamilyName(), "DejaVu Serif");
  // The file name and the full path lead to the same cached object, not to two equal ones; the
  // comparison is by pointer.
  EXPECT_EQ(fonts.Load("DejaVuSans.ttf"), sans);
  EXPECT_EQ(fonts.Load(sans->Path()), sans);
  ASSERT_EQ(fonts.FallbackFonts().size(), 1u);
  EXPECT_EQ(fonts.FallbackFonts()[0], sans);
}

TEST(FontLibrary, MissingAndCorruptFontsAreLoggedAndAnsweredWithNone) {
  const std::filesystem::path garbage = TempFile("garbage.ttf", "this is not a font at all");
  const std::filesystem::path empty = TempFile("empty.ttf", "");
  struct Case {
    std::string path;
    std::string reason;
  };
  // The last row is a directory that does exist: anything but a regular file is reported as
  // missing.
  const Case cases[] = {
      {"/nonexistent/Nothing.ttf", "no such file"},
      {garbage.string(), "not a font file"},
      {empty.string(), "empty file"},
      {std::filesystem::temp_directory_path().string(), "no such file"},
  };
  for (const Case& c : cases) {
    // Created inside the loop so that each row counts only its own errors.
    LogCapture log;
    EXPECT_EQ(Font::Load(c.path), nullptr) << c.path;
    ASSERT_EQ(log.Errors().size(), 1u) << c.path;
    EXPECT_NE(log.Errors()[0].find(c.path), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << log.Errors()[0];
  }
  std::filesystem::remove(garbage);
  std::filesystem::remove(empty);
}

TEST(FontLibrary, UnknownNamesFallBackToTheDefaultFontAndLogOnce) {
  // A new library has not logged this name yet; with the shared one the count below could depend
  // on which tests ran before.
  FontLibrary fonts;
  LogCapture log;
  EXPECT_EQ(fonts.Load("NoSuchFont.ttf"), nullptr);
  EXPECT_EQ(fonts.LoadOrDefault("NoSuchFont.ttf"), fonts.DefaultFont());
  // Two requests failed but one error is logged, so text that asks for a missing font again and
  // again does not flood the log.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("NoSuchFont.ttf"), std::string::npos);
  // A name is a file name in the font directories, never a way out of them.
  EXPECT_EQ(fonts.Load("../dejavu/DejaVuSans.ttf"), nullptr);
}

TEST(FontLibrary, WithoutTheDefaultFontEverythingIsNone) {
  // The only directory to search does not exist, so even the default font is missing and
  // LoadOrDefault has nothing to fall back on.
  FontLibrary fonts({"/nonexistent"});
  LogCapture log;
  EXPECT_EQ(fonts.DefaultFont(), nullptr);
  EXPECT_EQ(fonts.LoadOrDefault("X.ttf"), nullptr);
  EXPECT_TRUE(fonts.FallbackFonts().empty());
  EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
}  // namespace Platform
