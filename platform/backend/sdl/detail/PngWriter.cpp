/*
 * Writes the pixels through libpng's simplified API after checking their count and creating
 * missing parent folders; each failure leaves a reason in error and returns false.
 */
#include "platform/backend/sdl/detail/PngWriter.h"

#include <png.h>

#include <system_error>

namespace Platform::Sdl {

bool WritePng(const std::filesystem::path& file, int width, int height,
              std::span<const Color32> pixels, std::string& error) {
  // libpng is given no buffer length, so the count must match exactly: a 4 x 3 picture needs 12
  // pixels.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    error = "no picture";
    return false;
  }
  std::error_code code;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  if (code) {
    error = code.message();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // A negative stride starts at the last row: the PNG's top is the engine's last row.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), stride, nullptr) == 0) {
    // The message lives inside image, so it is copied out before the cleanup.
    error = image.message[0] != '\0' ? image.message : "cannot write";
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace Platform::Sdl
