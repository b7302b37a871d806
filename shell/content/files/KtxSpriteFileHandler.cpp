/*
 * Supplies the KTX step of the texture handler: a null result, logged here with the reader's code,
 * makes Texture2DFileHandler call FailProcessing, which deletes the cached file unless it is
 * local.
 */
#include "shell/content/files/KtxSpriteFileHandler.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/KtxTexture.h"

namespace Velmoor::Rarerar::Files {

Platform::Ref<Platform::Texture2D> KtxSpriteFileHandler::Decode(
    std::span<const std::uint8_t> bytes) {
  Platform::KtxErrorCode error = Platform::KtxErrorCode::Success;
  Platform::Ref<Platform::Texture2D> texture = Platform::KtxTexture::Load(bytes, error);
  if (!texture)
    Quarn::LogUtil::LogError(
        *this, Base::Format("Error loading texture:{0}", std::string(Platform::ToString(error))));
  return texture;
}

}  // namespace Velmoor::Rarerar::Files
