/*
 * Turns a font name into a shared Font through two caches. Load looks the name up, Resolve finds
 * the file, and LoadFile opens it once per path, so a bare name and the full path it resolves to
 * share one Font. Failures are cached as well, so a font installed later is not noticed under a
 * name that already failed. The default font and the fallback list are built on first request
 * through the same path.
 */
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/engine/Debug.h"

namespace Platform {
namespace {

bool IsFile(const std::filesystem::path& path) {
  // The error code turns an unreadable path into "no file" instead of an exception.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLibrary::FontLibrary()
    : FontLibrary({"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype"}) {}

FontLibrary::FontLibrary(std::vector<std::string> searchDirectories)
    : searchDirectories_(std::move(searchDirectories)) {}

std::string FontLibrary::Resolve(std::string_view nameOrPath) const {
  const std::filesystem::path asGiven{std::string(nameOrPath)};
  if (IsFile(asGiven)) return asGiven.string();
  // A bare file name only: a name is never allowed to climb out of the font directories.
  const std::filesystem::path fileName = asGiven.filename();
  // "../A.ttf" has the file name "A.ttf", which differs from what was given, so it is not searched
  // for.
  if (fileName.empty() || fileName != asGiven) return {};
  for (const std::string& dir : searchDirectories_) {
    const std::filesystem::path candidate = std::filesystem::path(dir) / fileName;
    if (IsFile(candidate)) return candidate.string();
  }
  return {};
}

std::shared_ptr<Font> FontLibrary::LoadFile(const std::string& path) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  std::shared_ptr<Font> font = Font::Load(path);
  // A null result is stored too, so a broken file is opened and reported once.
  byPath_[path] = font;
  if (font == nullptr || font->IsBold()) return font;

  const std::filesystem::path p(path);
  // "/fonts/A.ttf" looks for "/fonts/A-Bold.ttf". Going through LoadFile makes the sibling the
  // same object a direct request for it returns.
  const std::filesystem::path boldPath =
      p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
  if (IsFile(boldPath)) font->SetBoldFont(LoadFile(boldPath.string()));
  return font;
}

std::shared_ptr<Font> FontLibrary::Load(std::string_view nameOrPath) {
  if (auto it = byName_.find(nameOrPath); it != byName_.end()) return it->second;
  const std::string path = Resolve(nameOrPath);
  std::shared_ptr<Font> font;
  if (path.empty()) {
    Debug::LogError("Font \"" + std::string(nameOrPath) +
                    "\" could not be loaded: not found in the font directories");
  } else {
    font = LoadFile(path);
  }
  byName_.emplace(std::string(nameOrPath), font);
  return font;
}

std::shared_ptr<Font> FontLibrary::LoadOrDefault(std::string_view nameOrPath) {
  std::shared_ptr<Font> font = Load(nameOrPath);
  // Still null when the default font cannot be loaded either.
  return font != nullptr ? font : DefaultFont();
}

std::shared_ptr<Font> FontLibrary::DefaultFont() {
  std::shared_ptr<Font> font = Load(kDefaultFontFile);
  // A bold face that is already set is kept. While none is found this runs on every call, but the
  // lookup is then answered from the cache.
  if (font != nullptr && font->BoldFont() == nullptr) {
    // The bold sibling is found by name when both sit together; look it up on its own else.
    if (std::shared_ptr<Font> bold = Load(kDefaultBoldFontFile)) font->SetBoldFont(bold);
  }
  return font;
}

const std::vector<std::shared_ptr<Font>>& FontLibrary::FallbackFonts() {
  if (!fallbacksSet_) {
    // Set before trying, so a missing default font leaves the list empty and is not looked for
    // again here.
    fallbacksSet_ = true;
    if (std::shared_ptr<Font> font = DefaultFont()) fallbacks_.push_back(font);
  }
  return fallbacks_;
}

void FontLibrary::SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts) {
  std::erase(fonts, nullptr);
  fallbacks_ = std::move(fonts);
  // Even an empty list counts as set, so the default font does not come back.
  fallbacksSet_ = true;
}

}  // namespace Platform
