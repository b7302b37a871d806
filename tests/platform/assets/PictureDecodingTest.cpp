// JPEG pictures beside PNG in Texture2D::LoadImage, and the KTX 1 reader.

#include <gtest/gtest.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstring>
#include <string>
#include <vector>

#include "platform/assets/KtxTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Platform {
namespace {

// A baseline JPEG of `width` x `height`: the top half red, the bottom half blue.
std::vector<std::uint8_t> EncodeJpeg(int width, int height) {
  // The compressor keeps pointers into this frame (the error manager, the buffer and its size), so
  // all of them stay local and alive until jpeg_destroy_compress has run.
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  // The error manager must be set before jpeg_create_compress, which already reports its own
  // failures through it.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer and a size of 0, libjpeg allocates the output itself. The pointer and the
  // size are final once jpeg_finish_compress has returned.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first. The quality comes after them
  // because jpeg_set_defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // JPEG rows are written from the top, so for a height of 16 rows 0 to 7 are red and rows 8
      // to 15 blue.
      const bool top = y < height / 2;
      row[x * 3 + 0] = top ? 255 : 0;
      row[x * 3 + 1] = 0;
      row[x * 3 + 2] = top ? 0 : 255;
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  // Destroying the compressor does not release the memory destination's buffer. It is freed by
  // hand, after the bytes were copied out.
  std::free(buffer);
  return bytes;
}

// The header fields the tests vary. The defaults describe a 2 x 2 RGBA picture of 16 bytes, so a
// test changes just the field it is about.
struct KtxHeader {
  std::uint32_t glType = 0x1401;
  std::uint32_t glTypeSize = 1;
  std::uint32_t glFormat = 0x1908;  // RGBA
  std::uint32_t width = 2;
  std::uint32_t height = 2;
  std::string keyValues;
};

// Lays out a KTX 1 file: 12 identifier bytes, thirteen 32-bit words, the key/value block, the
// image size and the pixels. The image size is taken from `pixels`, not from the header's width
// and height, so a test can make the two disagree.
std::vector<std::uint8_t> Ktx(const KtxHeader& h, const std::vector<std::uint8_t>& pixels) {
  std::string bytes("\xABKTX 11\xBB\r\n\x1A\n", 12);
  // Words go out in the host's byte order; the leading 0x04030201 is what tells a reader which
  // order that is.
  auto u32 = [&](std::uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
  for (std::uint32_t v :
       {0x04030201u, h.glType, h.glTypeSize, h.glFormat, 0x8058u, h.glFormat, h.width, h.height, 0u,
        0u, 1u, 1u, static_cast<std::uint32_t>(h.keyValues.size())})
    u32(v);
  bytes += h.keyValues;
  u32(static_cast<std::uint32_t>(pixels.size()));
  bytes.append(pixels.begin(), pixels.end());
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Builds one key/value entry: a 32-bit size, the key and the value each ended by a zero, then
// padding to four bytes. For "S=r,T=d" the pair is 14 + 1 + 7 + 1 = 23 bytes, one zero pads it to
// 24, and the block is 28 long. The size word says 23, without the padding.
std::string Orientation(const std::string& value) {
  FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  std::string pair = std::string("KTXorientation") + '\0' + value + '\0';
  FUNVALE_GCC12_STRING_BOUNDS_END
  std::uint32_t size = static_cast<std::uint32_t>(pair.size());
  std::string block(reinterpret_cast<const char*>(&size), 4);
  block += pair;
  // The outer remainder turns a padding of 4 into 0 when the pair already ends on a boundary.
  block.append((4 - pair.size() % 4) % 4, '\0');
  return block;
}

using PictureDecoding = Testing::EngineTest;

TEST_F(PictureDecoding, JpegBytesDecodeWithTheirRowsBottomFirst) {
  Texture2D texture;
  ASSERT_TRUE(texture.LoadImage(EncodeJpeg(16, 16)));
  EXPECT_EQ(texture.Width(), 16);
  EXPECT_EQ(texture.Height(), 16);
  // Row 1 lies in the blue half and row 14 in the red one, both clear of the edge between rows 7
  // and 8. JPEG is lossy, hence limits instead of exact colours.
  const Color bottom = texture.GetPixel(8, 1);
  const Color top = texture.GetPixel(8, 14);
  EXPECT_GT(bottom.b, 0.9f);
  EXPECT_LT(bottom.r, 0.1f);
  EXPECT_GT(top.r, 0.9f);
  EXPECT_LT(top.b, 0.1f);
}

TEST_F(PictureDecoding, DamagedJpegBytesLeaveTheTextureAsItWas) {
  std::vector<std::uint8_t> bytes = EncodeJpeg(8, 8);
  bytes.resize(bytes.size() / 3);
  Texture2D texture(3, 1);
  EXPECT_FALSE(texture.LoadImage(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0x00}));
  EXPECT_EQ(texture.Width(), 3);
  EXPECT_TRUE(ExpectLog("the JPEG data cannot be decoded", LogType::Error));
  // A cut file still decodes what it holds (libjpeg fills the rest), or is refused; it never
  // crashes.
  texture.LoadImage(bytes);
}

TEST_F(PictureDecoding, UncompressedKtxReadsTheFirstImage) {
  // Two rows: bottom red and green, top blue and white (rows bottom first unless told).
  const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 255};
  // Starts as a failure code, so Success below shows that Load wrote it.
  KtxErrorCode error = KtxErrorCode::FileDataError;
  Ref<Texture2D> texture = KtxTexture::Load(Ktx({}, rgba), error);
  ASSERT_TRUE(texture);
  EXPECT_EQ(error, KtxErrorCode::Success);
  EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(texture->GetPixel(1, 1), Color(1, 1, 1, 1));

  KtxHeader topFirst;
  // The same bytes, now declared top row first: the second stored row, starting with blue, becomes
  // the bottom one.
  topFirst.keyValues = Orientation("S=r,T=d");
  texture = KtxTexture::Load(Ktx(topFirst, rgba), error);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 0, 1, 1));

  // RGB rows are padded to four bytes.
  KtxHeader rgb;
  rgb.glFormat = 0x1907;
  rgb.width = 1;
  rgb.height = 2;
  // Each row is three bytes and one of padding, so the second pixel starts at byte 4. Reading
  // without the padding would give 0, 40, 50. RGB has no alpha, which reads as 255.
  texture = KtxTexture::Load(Ktx(rgb, {10, 20, 30, 0, 40, 50, 60, 0}), error);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixels32()[1], Color32(40, 50, 60, 255));
}

TEST_F(PictureDecoding, OtherKtxKindsAndDamagedFilesNameTheirCode) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    KtxErrorCode expected;
  };
  KtxHeader compressed;
  compressed.glType = 0;
  compressed.glTypeSize = 1;
  KtxHeader floats;
  floats.glType = 0x1406;
  floats.glTypeSize = 4;
  const std::vector<std::uint8_t> pixels(16, 0);
  std::vector<std::uint8_t> cut = Ktx({}, pixels);
  // Leaves 11 of the 16 pixel bytes while the image size word still says 16.
  cut.resize(cut.size() - 5);
  KtxHeader huge;
  // The pixels stay at 16 bytes, so the header claims far more than the file holds. That counts as
  // bad data, not as an early end.
  huge.width = 1u << 20;
  const std::vector<Case> cases = {
      {Ktx(compressed, pixels), KtxErrorCode::UnsupportedTextureType},
      {Ktx(floats, pixels), KtxErrorCode::UnsupportedTextureType},
      {cut, KtxErrorCode::FileUnexpectedEof},
      {Ktx(huge, pixels), KtxErrorCode::FileDataError},
      {std::vector<std::uint8_t>{0xAB, 'K', 'T', 'X', ' ', '2', '0'},
       KtxErrorCode::UnknownFileFormat},
      {{}, KtxErrorCode::UnknownFileFormat},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Reset for each case, so a code left by the previous one cannot satisfy the check.
    KtxErrorCode error = KtxErrorCode::Success;
    EXPECT_FALSE(KtxTexture::Load(cases[i].bytes, error)) << i;
    EXPECT_EQ(error, cases[i].expected) << i;
  }
  EXPECT_EQ(ToString(KtxErrorCode::UnsupportedTextureType), "UnsupportedTextureType");
}

}  // namespace
}  // namespace Platform
