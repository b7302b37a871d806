#pragma once
// Cached pictures. Texture2DFileHandler decodes the file (PNG or JPEG) into a texture;
// SpriteFileHandler also makes a sprite of the whole texture, pivot in the centre. The last user
// letting go destroys the sprite, then the texture. A file that cannot be decoded is logged and
// deleted (FileHandler::FailProcessing).

#include <cstdint>
#include <span>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "shell/content/files/FileHandler.h"

namespace Velmoor::Rarerar::Files {

class Texture2DFileHandler : public FileHandler {
 public:
  ~Texture2DFileHandler() override;

  Platform::Ref<Platform::Texture2D> Texture2D() const noexcept { return texture_; }

 protected:
  void OnCachingCompleted() override;
  void OnBecomeUnused() override;
  const char* ClassName() const override { return "Texture2DFileHandler"; }
  // Makes the texture from the file's bytes; none (logged) when it cannot.
  virtual Platform::Ref<Platform::Texture2D> Decode(std::span<const std::uint8_t> bytes);
  virtual void OnTexture2DLoadCompleted() { InvokeCompleteActions(); }
  void DestroyTexture();

 private:
  Platform::Ref<Platform::Texture2D> texture_;
};

// The sprite of a whole texture, pivot in the centre, as the sprite handlers keep it.
class WholeTextureSprite {
 public:
  ~WholeTextureSprite() { Destroy(); }
  void Make(const Platform::Ref<Platform::Texture2D>& texture);
  void Destroy();
  const Platform::Ref<Platform::Sprite>& Get() const noexcept { return sprite_; }

 private:
  Platform::Ref<Platform::Sprite> sprite_;
};

// A texture handler that also keeps a sprite of the whole texture (the sprite handlers' part).
template <class Base>
class WithWholeTextureSprite : public Base {
 public:
  Platform::Ref<Platform::Sprite> Sprite() const noexcept { return sprite_.Get(); }

 protected:
  void OnTexture2DLoadCompleted() override {
    sprite_.Make(this->Texture2D());
    this->InvokeCompleteActions();
  }
  void OnBecomeUnused() override {
    sprite_.Destroy();
    Base::OnBecomeUnused();
  }

 private:
  WholeTextureSprite sprite_;
};

class SpriteFileHandler : public WithWholeTextureSprite<Texture2DFileHandler> {
 protected:
  const char* ClassName() const override { return "SpriteFileHandler"; }
};

}  // namespace Velmoor::Rarerar::Files
