/*
 * Holds a picture as tightly packed bytes, rows running bottom to top, and converts it to and from
 * colours, PNG and JPEG. Single-pixel access goes through Index, which applies the wrap mode,
 * while the Color32 methods walk the bytes directly. The pixel accessors, Apply and EncodeToPNG
 * throw once the texture is marked not readable; LoadImage does not check this and sets the flag
 * anew. Apply and a successful LoadImage advance the update count, whereas setting pixels does
 * not.
 */
#include "platform/assets/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "platform/assets/detail/JpegDecoder.h"
#include "platform/engine/Debug.h"

namespace Platform {

namespace {

// Decoded pictures above this many pixels are refused before any allocation (256 MiB RGBA).
constexpr std::uint64_t kMaxPixels = 64ull * 1024 * 1024;

// Maps a coordinate into 0..size-1. The size must be above zero, as Repeat and Mirror take a
// remainder by it; the callers of Index return early for an empty texture.
int Wrap(int value, int size, TextureWrapMode mode) {
  if (value >= 0 && value < size) return value;
  switch (mode) {
    case TextureWrapMode::Repeat:
      // The remainder of a negative number is negative in C++, hence the added size: with size 4,
      // -1 gives -1, then 3.
      return ((value % size) + size) % size;
    case TextureWrapMode::Clamp:
      return std::clamp(value, 0, size - 1);
    // Every second copy runs backwards, so the pattern repeats after two sizes. With size 4, 4
    // gives 3, 5 gives 2 and -1 gives 0, repeating the edge pixel.
    case TextureWrapMode::Mirror: {
      int period = 2 * size;
      int m = ((value % period) + period) % period;
      return m < size ? m : period - 1 - m;
    }
    // Reflects once around zero and then holds the last pixel: with size 4, -1 gives 0, -3 gives
    // 2, and both -6 and 6 give 3.
    case TextureWrapMode::MirrorOnce: {
      int m = value < 0 ? -value - 1 : value;
      return std::min(m, size - 1);
    }
  }
  return std::clamp(value, 0, size - 1);
}

Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void CheckTextureSize(int width, int height) {
  if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
    throw Base::ArgumentException("Texture has out of range width / height (" +
                                  std::to_string(width) + " x " + std::to_string(height) + ").");
  }
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/)
    : width_(width), height_(height), format_(format) {
  CheckTextureSize(width, height);
  if (format != TextureFormat::Alpha8 && format != TextureFormat::RGB24 &&
      format != TextureFormat::RGBA32) {
    throw Base::ArgumentException("Unsupported texture format.", "format");
  }
  // The cast comes first so that the product is computed in size_t rather than int. The new pixels
  // are all zero bytes.
  pixels_.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
}

// The check runs before any field changes, so a refused size leaves the texture as it was. An
// accepted one clears the old pixels and keeps the format.
void Texture2D::Reinitialize(int width, int height) {
  CheckTextureSize(width, height);
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
}

int Texture2D::BytesPerPixel() const noexcept {
  switch (format_) {
    case TextureFormat::Alpha8:
      return 1;
    case TextureFormat::RGB24:
      return 3;
    case TextureFormat::RGBA32:
      return 4;
  }
  return 4;
}

void Texture2D::CheckReadable() const {
  if (!readable_) {
    throw Base::InvalidOperationException(
        "Texture '" + Name() +
        "' is not readable, the texture memory can not be accessed from scripts.");
  }
}

std::size_t Texture2D::Index(int x, int y) const {
  x = Wrap(x, width_, WrapMode());
  y = Wrap(y, height_, WrapMode());
  // For example, pixel (1, 2) of a 4 pixel wide RGB24 texture starts at byte (2 * 4 + 1) * 3 = 27.
  return (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel();
}

Color Texture2D::GetPixel(int x, int y) const {
  CheckReadable();
  if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 0);
  const std::uint8_t* p = pixels_.data() + Index(x, y);
  switch (format_) {
    case TextureFormat::Alpha8:
      // Alpha8 stores no colour, so it reads as white with the stored alpha; RGB24 reads as
      // opaque.
      return FromBytes(255, 255, 255, p[0]);
    case TextureFormat::RGB24:
      return FromBytes(p[0], p[1], p[2], 255);
    case TextureFormat::RGBA32:
      break;
  }
  return FromBytes(p[0], p[1], p[2], p[3]);
}

// Channels the format lacks are dropped: Alpha8 keeps just the alpha and RGB24 loses it.
// Coordinates outside the picture wrap as in GetPixel, so they write to a pixel inside.
void Texture2D::SetPixel(int x, int y, const Color& color) {
  CheckReadable();
  if (width_ == 0 || height_ == 0) return;
  const Color32 c(color);  // the engine's rounding, so Color32(GetPixel) == Color32(color)
  std::uint8_t* p = pixels_.data() + Index(x, y);
  switch (format_) {
    case TextureFormat::Alpha8:
      p[0] = c.a;
      return;
    case TextureFormat::RGB24:
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
      return;
    case TextureFormat::RGBA32:
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      return;
  }
}

std::vector<Color> Texture2D::GetPixels() const {
  CheckReadable();
  std::vector<Color> colors;
  colors.reserve(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) colors.push_back(GetPixel(x, y));
  return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
  CheckReadable();
  // Requires exactly one colour per pixel, checked before the first write, so a wrong count
  // changes nothing. The first colour goes to the lower-left pixel.
  if (colors.size() != static_cast<std::size_t>(width_) * height_) {
    throw Base::ArgumentException("SetPixels called with invalid number of pixels in the array.",
                                  "colors");
  }
  std::size_t i = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, colors[i++]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
  CheckReadable();
  std::vector<Color32> colors;
  colors.reserve(static_cast<std::size_t>(width_) * height_);
  const int bpp = BytesPerPixel();
  // Steps through whole pixels in storage order, which is the order GetPixels uses, and fills in
  // absent channels the same way as GetPixel.
  for (std::size_t i = 0; i < pixels_.size(); i += bpp) {
    const std::uint8_t* p = pixels_.data() + i;
    if (bpp == 1)
      colors.emplace_back(255, 255, 255, p[0]);
    else if (bpp == 3)
      colors.emplace_back(p[0], p[1], p[2], 255);
    else
      colors.emplace_back(p[0], p[1], p[2], p[3]);
  }
  return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
  CheckReadable();
  if (colors.size() != static_cast<std::size_t>(width_) * height_) {
    throw Base::ArgumentException("SetPixels32 called with invalid number of pixels in the array.",
                                  "colors");
  }
  const int bpp = BytesPerPixel();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    std::uint8_t* p = pixels_.data() + i * bpp;
    const Color32& c = colors[i];
    if (bpp == 1) {
      p[0] = c.a;
    } else {
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
      if (bpp == 4) p[3] = c.a;
    }
  }
}

// The span views the texture's own storage, so Reinitialize or LoadImage can leave it dangling.
std::span<const std::uint8_t> Texture2D::GetRawTextureData() const {
  CheckReadable();
  return pixels_;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  CheckReadable();
  ++updateCount_;
  if (makeNoLongerReadable) {
    // Only the flag blocks later access; the bytes stay in memory. It also makes a second Apply
    // throw.
    readable_ = false;
    pixels_.shrink_to_fit();
  }
}

// Replaces size, format and pixels together, whatever the texture held before; the result is
// RGBA32. On failure it logs, returns false and leaves the texture untouched. Data not recognised
// as JPEG is tried as PNG.
bool Texture2D::LoadImage(std::span<const std::uint8_t> data, bool markNonReadable) {
  if (detail::LooksLikeJpeg(data)) {
    std::string error;
    std::optional<detail::DecodedPicture> picture =
        detail::DecodeJpeg(data, kMaxSize, kMaxPixels, error);
    if (!picture) {
      Debug::LogError("Texture2D.LoadImage: the JPEG data cannot be decoded (" + error + ").");
      return false;
    }
    width_ = picture->width;
    height_ = picture->height;
    format_ = TextureFormat::RGBA32;
    pixels_ = std::move(picture->rgba);
    readable_ = !markNonReadable;
    ++updateCount_;
    return true;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Empty data skips the libpng call, so the message stays blank and "no data" is logged.
  if (data.empty() || !png_image_begin_read_from_memory(&image, data.data(), data.size())) {
    Debug::LogError("Texture2D.LoadImage: the data is not a PNG image (" +
                    std::string(image.message[0] != '\0' ? image.message : "no data") + ").");
    png_image_free(&image);
    return false;
  }
  // Only the header has been read here, so an oversized picture is refused before its pixel buffer
  // is allocated. The product is taken in 64 bits to avoid wrapping.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSize || image.height > kMaxSize ||
      static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
    Debug::LogError("Texture2D.LoadImage: the image is " + std::to_string(image.width) + " x " +
                    std::to_string(image.height) + " pixels, more than a texture may hold.");
    png_image_free(&image);
    return false;
  }
  // Must be set before the size and stride macros, which compute from it. libpng then converts
  // other PNG layouts to RGBA.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A negative stride stores the top PNG row last: our rows run bottom to top.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  // Decodes into a local buffer, so damaged data found halfway does not spoil the current pixels.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
    Debug::LogError(std::string("Texture2D.LoadImage: the PNG data is damaged (") + image.message +
                    ").");
    png_image_free(&image);
    return false;
  }
  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
  format_ = TextureFormat::RGBA32;
  pixels_ = std::move(pixels);
  readable_ = !markNonReadable;
  ++updateCount_;
  return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  CheckReadable();
  if (width_ == 0 || height_ == 0) return {};
  std::vector<std::uint8_t> source;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  // RGB24 is written with three channels; the other formats go out as RGBA, with Alpha8 expanded
  // to white plus its alpha.
  if (format_ == TextureFormat::RGB24) {
    image.format = PNG_FORMAT_RGB;
    source = pixels_;
  } else {
    image.format = PNG_FORMAT_RGBA;
    if (format_ == TextureFormat::RGBA32) {
      source = pixels_;
    } else {
      for (const Color32& c : GetPixels32()) source.insert(source.end(), {c.r, c.g, c.b, c.a});
    }
  }
  // Negative as in LoadImage: our last row is the picture's top and is written first, so a saved
  // picture loads the same way up.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  png_alloc_size_t size = 0;
  // With no buffer, this call just reports the size needed; the second call writes the bytes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.data(), stride, nullptr)) {
    throw Base::InvalidOperationException(std::string("PNG encoding failed: ") + image.message);
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, source.data(), stride, nullptr)) {
    throw Base::InvalidOperationException(std::string("PNG encoding failed: ") + image.message);
  }
  // The second call sets `size` to the bytes really written, so any excess is cut off.
  bytes.resize(size);
  return bytes;
}

}  // namespace Platform
