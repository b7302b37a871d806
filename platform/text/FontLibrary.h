#pragma once
// Finds and caches fonts: by path or by file name in a list of font directories, pairing each
// face with its bold sibling ("Name-Bold.ttf" beside "Name.ttf") when there is one. The default
// font is DejaVu Sans, which also heads the fallback list for glyphs a label's font lacks (it
// covers Latin, Greek, Cyrillic, Arabic and Hebrew). Failures are logged once per name and
// answered with nullptr (Load) or the default font (LoadOrDefault). Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

namespace Platform {

class FontLibrary {
 public:
  static constexpr std::string_view kDefaultFontFile = "DejaVuSans.ttf";
  static constexpr std::string_view kDefaultBoldFontFile = "DejaVuSans-Bold.ttf";

  // Searches /usr/share/fonts/truetype/dejavu, then /usr/share/fonts/truetype.
  FontLibrary();
  explicit FontLibrary(std::vector<std::string> searchDirectories);

  const std::vector<std::string>& SearchDirectories() const { return searchDirectories_; }

  // A path that names an existing file is loaded as it is; anything else is a file name looked
  // up in the search directories, first match wins. Cached: the same name gives the same font.
  std::shared_ptr<Font> Load(std::string_view nameOrPath);
  std::shared_ptr<Font> LoadOrDefault(std::string_view nameOrPath);

  // Nullptr when DejaVu Sans is not installed (logged once).
  std::shared_ptr<Font> DefaultFont();

  // The default font unless set otherwise; null entries are dropped.
  const std::vector<std::shared_ptr<Font>>& FallbackFonts();
  void SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts);

 private:
  std::string Resolve(std::string_view nameOrPath) const;
  std::shared_ptr<Font> LoadFile(const std::string& path);

  std::vector<std::string> searchDirectories_;
  // Keyed by the name asked for and by resolved path; failed names map to nullptr.
  std::map<std::string, std::shared_ptr<Font>, std::less<>> byName_;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> byPath_;
  std::vector<std::shared_ptr<Font>> fallbacks_;
  bool fallbacksSet_ = false;
};

}  // namespace Platform
