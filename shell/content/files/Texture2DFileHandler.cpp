/*
 * Makes a texture from the cached bytes and owns it until the last user leaves or the handler
 * dies. OnCachingCompleted requests the bytes, Decode, which a derived handler may replace, turns
 * them into a texture, and a failure of either ends in FailProcessing. WholeTextureSprite owns its
 * sprite in the same way.
 */
#include "shell/content/files/Texture2DFileHandler.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Files {

Texture2DFileHandler::~Texture2DFileHandler() { DestroyTexture(); }

void Texture2DFileHandler::OnCachingCompleted() {
  // The bare this holds because ReadCachedBytes locks the handler before calling back.
  ReadCachedBytes([this](std::optional<std::vector<std::uint8_t>> bytes, const std::string& error) {
    if (!bytes) {
      Quarn::LogUtil::LogError(
          *this, "Error when loading file from cache '" + ReadAddress() + "' " + error);
      FailProcessing();
      return;
    }
    Platform::Ref<Platform::Texture2D> texture = Decode(*bytes);
    // The encoded bytes are freed before the completion step runs.
    bytes.reset();
    if (!texture) {
      FailProcessing();
      return;
    }
    DestroyTexture();
    texture_ = texture;
    OnTexture2DLoadCompleted();
  });
}

Platform::Ref<Platform::Texture2D> Texture2DFileHandler::Decode(
    std::span<const std::uint8_t> bytes) {
  Platform::Ref<Platform::Texture2D> texture = Platform::Object::CreateAsset<Platform::Texture2D>();
  if (texture->LoadImage(bytes)) return texture;
  Quarn::LogUtil::LogError(*this, "Error loading texture from '" + LocalFileName() + "'");
  // Nobody else has this texture yet, so it is destroyed here; null reports the failure.
  Platform::Object::DestroyImmediate(texture);
  return nullptr;
}

void Texture2DFileHandler::OnBecomeUnused() { DestroyTexture(); }

void Texture2DFileHandler::DestroyTexture() {
  if (texture_) Platform::Object::Destroy(texture_);
  texture_ = nullptr;
}

void WholeTextureSprite::Make(const Platform::Ref<Platform::Texture2D>& texture) {
  // The old sprite goes even when no texture follows. A 256 by 128 texture gives a rectangle of
  // that size with its pivot at the centre.
  Destroy();
  if (!texture) return;
  sprite_ =
      Platform::Sprite::Create(texture,
                               Platform::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                                              static_cast<float>(texture->Height())),
                               Platform::Vector2(0.5f, 0.5f));
}

void WholeTextureSprite::Destroy() {
  if (sprite_) Platform::Object::Destroy(sprite_);
  sprite_ = nullptr;
}

}  // namespace Velmoor::Rarerar::Files
