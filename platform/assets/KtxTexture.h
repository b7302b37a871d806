#pragma once
// A reader for KTX 1 textures with uncompressed 8-bit RGBA or RGB pixels: the first image
// (layer 0, face 0, mip level 0) becomes an RGBA32 Texture2D. Rows are taken bottom first, as
// OpenGL stores them, unless the file's "KTXorientation" says "T=d" (top first). Other kinds
// (compressed or other pixel types, KTX 2) and damaged files give none and an error code.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/assets/Texture2D.h"
#include "platform/engine/Object.h"

namespace Platform {

enum class KtxErrorCode : std::int32_t {
  Success = 0,
  FileDataError = 1,
  FileUnexpectedEof = 7,
  UnknownFileFormat = 15,
  UnsupportedTextureType = 16,
};
std::string_view ToString(KtxErrorCode code) noexcept;

struct KtxTexture {
  static Ref<Texture2D> Load(std::span<const std::uint8_t> bytes, KtxErrorCode& error);
};

}  // namespace Platform
