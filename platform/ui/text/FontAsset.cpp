/*
 * Wraps a font as an asset that labels can lay out and draw with. The font is handed in by Create
 * or loaded from the stored path when SourceFont first needs it. Glyph coverage lives in a CPU
 * atlas, and AtlasTexture copies it into a texture when the two differ. The font, atlas and
 * texture are mutable caches, so const calls can write to them.
 */
#include "platform/ui/text/FontAsset.h"

#include <algorithm>

#include "base/Text.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/detail/UiWorld.h"

namespace Platform {

// Defined here, where GlyphAtlas is a complete type: the header only forward-declares it, and
// destroying the unique_ptr needs the full definition.
FontAsset::FontAsset() = default;
FontAsset::~FontAsset() = default;

FontLibrary& FontAsset::Library() {
  static FontLibrary library;
  return library;
}

Ref<FontAsset> FontAsset::Create(std::shared_ptr<Platform::Font> font) {
  if (!font) {
    Debug::LogError("FontAsset.Create: the font is null.");
    return {};
  }
  Ref<FontAsset> asset = Object::CreateAsset<FontAsset>();
  // The path must be read before the move on the next line leaves the pointer empty.
  asset->fontPath_ = font->Path();
  asset->font_ = std::move(font);
  asset->loadTried_ = true;
  asset->SetName(asset->font_->FamilyName());
  return asset;
}

Ref<FontAsset> FontAsset::Load(std::string_view nameOrPath) {
  std::shared_ptr<Platform::Font> font = Library().Load(nameOrPath);
  if (!font) return {};
  return Create(std::move(font));
}

Ref<FontAsset> FontAsset::Default() {
  detail::UiWorld& world = detail::UiWorld::Current();
  if (!world.defaultFont && !world.defaultFontTried) {
    // Set before the load, so a missing default font costs one lookup per UiWorld instead of one
    // per call.
    world.defaultFontTried = true;
    if (std::shared_ptr<Platform::Font> font = Library().DefaultFont())
      world.defaultFont = Create(font);
  }
  return world.defaultFont;
}

const std::shared_ptr<Platform::Font>& FontAsset::SourceFont() const {
  // A failed load leaves loadTried_ set, so it is not repeated until SetFontPath clears the flag.
  if (!font_ && !loadTried_ && !fontPath_.empty()) {
    loadTried_ = true;
    font_ = Library().Load(fontPath_);
  }
  return font_;
}

void FontAsset::SetFontPath(std::string path) {
  fontPath_ = std::move(path);
  font_.reset();
  loadTried_ = false;
}

void FontAsset::SetFallbackFontAssets(std::vector<Ref<FontAsset>> fallbacks) {
  fallbacks_ = std::move(fallbacks);
}

std::vector<std::shared_ptr<Platform::Font>> FontAsset::FallbackFonts() const {
  std::vector<std::shared_ptr<Platform::Font>> fonts;
  for (const Ref<FontAsset>& fallback : fallbacks_) {
    // Skips this asset, whose own font callers try first. Only a fallback's own font is taken, not
    // its fallbacks, so assets that name each other cannot recurse.
    if (fallback.Get() == this || !fallback) continue;
    if (const auto& font = fallback->SourceFont()) fonts.push_back(font);
  }
  for (const auto& font : Library().FallbackFonts())
    if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) fonts.push_back(font);
  return fonts;
}

GlyphAtlas& FontAsset::Atlas() const {
  if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>();
  return *atlas_;
}

Ref<Texture2D> FontAsset::AtlasTexture() const {
  GlyphAtlas& atlas = Atlas();
  if (texture_ && textureVersion_ == atlas.Version() && texture_->Width() == atlas.Width() &&
      texture_->Height() == atlas.Height())
    return texture_;
  if (!texture_) {
    texture_ = Object::CreateAsset<Texture2D>(atlas.Width(), atlas.Height(), TextureFormat::Alpha8);
    texture_->SetName(Name() + " Atlas");
  } else if (texture_->Width() != atlas.Width() || texture_->Height() != atlas.Height()) {
    // The same object at the new size: meshes built before the growth still point at it.
    texture_->Reinitialize(atlas.Width(), atlas.Height());
  }
  const int width = atlas.Width();
  const int height = atlas.Height();
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::vector<std::uint8_t>& coverage = atlas.Pixels();
  for (int y = 0; y < height; ++y) {
    // Flips the rows: with a height of 4, texture row 0 reads atlas row 3. Colour stays white and
    // the coverage goes into alpha.
    const std::size_t from =
        static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
    const std::size_t to = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x)
      pixels[to + static_cast<std::size_t>(x)] =
          Color32(255, 255, 255, coverage[from + static_cast<std::size_t>(x)]);
  }
  texture_->SetPixels32(pixels);
  texture_->Apply();
  textureVersion_ = atlas.Version();
  atlas.ClearDirty();
  return texture_;
}

bool FontAsset::HasCharacter(char32_t character) const {
  if (const auto& font = SourceFont(); font && font->HasGlyph(character)) return true;
  for (const auto& fallback : FallbackFonts())
    if (fallback->HasGlyph(character)) return true;
  return false;
}

bool FontAsset::HasCharacters(std::string_view text, std::vector<char32_t>* missing) const {
  bool all = true;
  for (char32_t c : Base::Text::DecodeUtf8(text)) {
    // The scan goes on after a miss to collect the rest. The list is appended to, not cleared, so
    // entries from earlier calls stay and are not repeated.
    if (HasCharacter(c)) continue;
    all = false;
    if (missing != nullptr && std::find(missing->begin(), missing->end(), c) == missing->end())
      missing->push_back(c);
  }
  return all;
}

}  // namespace Platform
