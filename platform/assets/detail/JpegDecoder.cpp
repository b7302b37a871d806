#include "platform/assets/detail/JpegDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE first
#include <csetjmp>
#include <jpeglib.h>
// clang-format on

namespace Platform::detail {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back out.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings of damaged data are not our log's business

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> data) noexcept {
  return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<DecodedPicture> DecodeJpeg(std::span<const std::uint8_t> data, int maxSize,
                                         std::uint64_t maxPixels, std::string& error) {
  jpeg_decompress_struct info{};
  ErrorManager manager{};
  info.err = jpeg_std_error(&manager.base);
  manager.base.error_exit = OnError;
  manager.base.emit_message = OnMessage;
  // Everything setjmp may come back to is made before it and not changed after (no locals with
  // destructors live across the jump).
  DecodedPicture* picture = new DecodedPicture();
  if (setjmp(manager.jump) != 0) {
    jpeg_destroy_decompress(&info);
    error = manager.message;
    delete picture;
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width < 1 || info.image_height < 1 ||
      info.image_width > static_cast<JDIMENSION>(maxSize) ||
      info.image_height > static_cast<JDIMENSION>(maxSize) ||
      static_cast<std::uint64_t>(info.image_width) * info.image_height > maxPixels) {
    error = "the picture is " + std::to_string(info.image_width) + " x " +
            std::to_string(info.image_height);
    jpeg_destroy_decompress(&info);
    delete picture;
    return std::nullopt;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  picture->width = static_cast<int>(info.output_width);
  picture->height = static_cast<int>(info.output_height);
  const std::size_t stride = static_cast<std::size_t>(picture->width) * 4;
  picture->rgba.resize(stride * static_cast<std::size_t>(picture->height));
  while (info.output_scanline < info.output_height) {
    // JPEG rows come top first; ours run bottom to top.
    JSAMPROW row = picture->rgba.data() + stride * (info.output_height - 1 - info.output_scanline);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  DecodedPicture result = std::move(*picture);
  delete picture;
  return result;
}

}  // namespace Platform::detail
