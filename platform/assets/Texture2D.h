#pragma once
// A picture held as CPU pixels (the renderer uploads them after Apply). Rows run bottom to top:
// (0, 0) is the lower-left pixel, where texture coordinates start. PNG bytes are decoded by
// LoadImage and made by EncodeToPNG.
//
// Pixel access on a texture made non-readable (Apply(.., true), LoadImage(.., true)) throws
// InvalidOperationException. Coordinates outside the picture wrap or clamp by WrapMode().
// LoadImage also decodes JPEG bytes (libjpeg-turbo); KtxTexture.h reads KTX files.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/engine/math/Color.h"

namespace Platform {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4 };

class Texture2D final : public Texture {
 public:
  // The largest width or height accepted, from code or from a PNG.
  static constexpr int kMaxSize = 16384;

  Texture2D() = default;  // 0 x 0, for cloning
  // ArgumentException for a size outside 1..kMaxSize. New pixels are transparent black.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipChain = false);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  TextureFormat Format() const noexcept { return format_; }
  bool IsReadable() const noexcept { return readable_; }

  // RGB24 reads with alpha 1, Alpha8 as white with the alpha.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Row by row from the bottom; Set* need exactly Width() * Height() colours (ArgumentException).
  std::vector<Color> GetPixels() const;
  void SetPixels(std::span<const Color> colors);
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(std::span<const Color32> colors);
  // The pixel bytes as stored (1, 3 or 4 bytes a pixel by format, bottom row first).
  std::span<const std::uint8_t> GetRawTextureData() const;

  // A new size in the same format, every pixel transparent black, the object kept (so that what
  // refers to it samples the new pixels after Apply). ArgumentException for a size outside
  // 1..kMaxSize.
  void Reinitialize(int width, int height);

  // Marks the pixels for upload (UpdateCount() grows); mipmaps are not kept.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  int UpdateCount() const noexcept { return updateCount_; }

  // Replaces size, format (RGBA32) and pixels with a PNG's or a JPEG's. Bytes that are neither,
  // damaged data, or a picture larger than kMaxSize, log an error, leave the texture as it
  // was and return false.
  bool LoadImage(std::span<const std::uint8_t> data, bool markNonReadable = false);
  // Empty for a 0 x 0 texture.
  std::vector<std::uint8_t> EncodeToPNG() const;

 private:
  friend void RegisterAssetTypes(Base::Reflection::Registry& registry);
  void CheckReadable() const;
  std::size_t Index(int x, int y) const;
  int BytesPerPixel() const noexcept;

  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  bool readable_ = true;
  int updateCount_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace Platform
