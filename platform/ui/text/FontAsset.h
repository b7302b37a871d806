#pragma once
// A font for the UI's labels: a platform/text Font, the fonts tried for characters it lacks, and
// the glyph atlas its labels rasterise into, mirrored into a texture the renderer can sample.
// Made from a loaded Font, or lazily from a font file name or path (the serialized
// "m_FontPath", looked up by the shared FontLibrary).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Font;
class FontLibrary;
class GlyphAtlas;
class Texture2D;

class FontAsset final : public Object {
 public:
  FontAsset();
  ~FontAsset() override;

  // None (logged) for a null font.
  static Ref<FontAsset> Create(std::shared_ptr<Platform::Font> font);
  // None (logged once by the library) when the font cannot be loaded.
  static Ref<FontAsset> Load(std::string_view nameOrPath);
  // The library's default font (DejaVu Sans), one asset per engine; none when it is missing.
  static Ref<FontAsset> Default();
  static FontLibrary& Library();

  // Loaded on first use from FontPath() when made from a path.
  const std::shared_ptr<Platform::Font>& SourceFont() const;
  const std::string& FontPath() const noexcept { return fontPath_; }
  void SetFontPath(std::string path);

  const std::vector<Ref<FontAsset>>& FallbackFontAssets() const noexcept { return fallbacks_; }
  void SetFallbackFontAssets(std::vector<Ref<FontAsset>> fallbacks);
  // The fallbacks' fonts, then the library's fallback fonts.
  std::vector<std::shared_ptr<Platform::Font>> FallbackFonts() const;

  GlyphAtlas& Atlas() const;
  // The atlas as an Alpha8 texture (rows bottom-up, so v = 1 - the atlas's v), refreshed when
  // the atlas changed: one texture object for the asset's life, resized as the atlas grows.
  Ref<Texture2D> AtlasTexture() const;

  bool HasCharacter(char32_t character) const;
  // True when the font or a fallback covers every character; the missing ones are added to
  // `missing` (once each) when given.
  bool HasCharacters(std::string_view text, std::vector<char32_t>* missing = nullptr) const;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  std::string fontPath_;
  std::vector<Ref<FontAsset>> fallbacks_;
  mutable std::shared_ptr<Platform::Font> font_;
  mutable bool loadTried_ = false;
  mutable std::unique_ptr<GlyphAtlas> atlas_;
  mutable Ref<Texture2D> texture_;
  mutable std::uint64_t textureVersion_ = 0;
};

}  // namespace Platform
