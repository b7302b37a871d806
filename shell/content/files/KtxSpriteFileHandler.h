#pragma once
// A cached KTX picture (printouts, parents' pictures): the texture read by the KTX reader and a
// sprite of all of it. A file the reader refuses logs "Error loading texture:<code>".

#include "shell/content/files/Texture2DFileHandler.h"

namespace Velmoor::Rarerar::Files {

class KtxSpriteFileHandler final : public WithWholeTextureSprite<Texture2DFileHandler> {
 protected:
  Platform::Ref<Platform::Texture2D> Decode(std::span<const std::uint8_t> bytes) override;
  const char* ClassName() const override { return "KtxSpriteFileHandler"; }
};

}  // namespace Velmoor::Rarerar::Files
