/*
 * Decodes the bytes of a texture container into pixels in one forward pass: identifier, byte
 * order, fixed header, key/value block, image size, rows. Reader does no bounds checks of its own,
 * so Load asks Has, or checks the total size, before it takes bytes. The first check that fails
 * sets the error code and returns null, and the texture is created only after the last one, so a
 * refused file leaves no half-filled texture. The byte order found at the start is passed on to
 * the key/value parser, which has a Reader of its own.
 */
#include "platform/assets/KtxTexture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace Platform {

namespace {

constexpr std::array<std::uint8_t, 12> kIdentifier = {0xAB, 'K',  'T',  'X',  ' ',  '1',
                                                      '1',  0xBB, '\r', '\n', 0x1A, '\n'};
// Read natively, a file of this machine's byte order gives this value; one of the opposite order
// gives 0x01020304, and its header words must then be swapped.
constexpr std::uint32_t kEndianness = 0x04030201;
constexpr std::uint32_t kGlUnsignedByte = 0x1401;
constexpr std::uint32_t kGlRgb = 0x1907;
constexpr std::uint32_t kGlRgba = 0x1908;
constexpr std::size_t kHeaderSize = 64;

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, bool swap) : bytes_(bytes), swap_(swap) {}
  // Compares with what remains instead of adding count to the offset, so a huge count from the
  // file cannot overflow the sum. It relies on offset_ never passing the end, or the subtraction
  // would wrap.
  bool Has(std::size_t count) const { return bytes_.size() - offset_ >= count; }
  std::uint32_t U32() {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes_.data() + offset_, 4);
    offset_ += 4;
    return swap_ ? __builtin_bswap32(value) : value;
  }
  std::span<const std::uint8_t> Take(std::size_t count) {
    auto part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
  }
  std::size_t Offset() const { return offset_; }
  void Seek(std::size_t offset) { offset_ = offset; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool swap_;
};

// Whether the key/value block sets "KTXorientation" with rows top first.
bool RowsTopFirst(std::span<const std::uint8_t> block, bool swap) {
  Reader reader(block, swap);
  while (reader.Has(4)) {
    const std::uint32_t size = reader.U32();
    if (!reader.Has(size)) return false;
    const std::span<const std::uint8_t> pair = reader.Take(size);
    // An entry is a key, a NUL and a value. One without a NUL is skipped, and the search for "T=d"
    // starts at the NUL so that it looks at the value only.
    const std::string text(pair.begin(), pair.end());
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos && text.substr(0, zero) == "KTXorientation")
      return text.find("T=d", zero) != std::string::npos;
    // The size leaves out the padding that aligns the next entry: a size of 23 gives (4 - 3) % 4 =
    // 1 byte, and a size of 24 gives 0 thanks to the outer modulo.
    const std::size_t padding = (4 - size % 4) % 4;
    if (!reader.Has(padding)) return false;
    reader.Take(padding);
  }
  return false;
}

}  // namespace

std::string_view ToString(KtxErrorCode code) noexcept {
  switch (code) {
    case KtxErrorCode::Success:
      return "Success";
    case KtxErrorCode::FileDataError:
      return "FileDataError";
    case KtxErrorCode::FileUnexpectedEof:
      return "FileUnexpectedEof";
    case KtxErrorCode::UnknownFileFormat:
      return "UnknownFileFormat";
    case KtxErrorCode::UnsupportedTextureType:
      return "UnsupportedTextureType";
  }
  return "Unknown";
}

Ref<Texture2D> KtxTexture::Load(std::span<const std::uint8_t> bytes, KtxErrorCode& error) {
  error = KtxErrorCode::Success;
  if (bytes.size() < kIdentifier.size() ||
      !std::equal(kIdentifier.begin(), kIdentifier.end(), bytes.begin())) {
    error = KtxErrorCode::UnknownFileFormat;
    return nullptr;
  }
  // This one check covers every header read below: 16 bytes up to the seek position plus twelve
  // 4-byte words make 64.
  if (bytes.size() < kHeaderSize) {
    error = KtxErrorCode::FileUnexpectedEof;
    return nullptr;
  }
  std::uint32_t endianness = 0;
  std::memcpy(&endianness, bytes.data() + 12, 4);
  if (endianness != kEndianness && endianness != __builtin_bswap32(kEndianness)) {
    error = KtxErrorCode::FileDataError;
    return nullptr;
  }
  Reader reader(bytes, endianness != kEndianness);
  reader.Seek(16);
  const std::uint32_t glType = reader.U32();
  const std::uint32_t glTypeSize = reader.U32();
  const std::uint32_t glFormat = reader.U32();
  reader.U32();  // glInternalFormat
  reader.U32();  // glBaseInternalFormat
  const std::uint32_t width = reader.U32();
  // A one-dimensional texture stores a height of 0, which counts as a single row here.
  const std::uint32_t height = std::max<std::uint32_t>(reader.U32(), 1);
  const std::uint32_t depth = reader.U32();
  reader.U32();  // numberOfArrayElements: layer 0 comes first
  reader.U32();  // numberOfFaces: face 0 comes first
  reader.U32();  // numberOfMipmapLevels: level 0 comes first
  const std::uint32_t keyValueBytes = reader.U32();

  if (glType != kGlUnsignedByte || glTypeSize != 1 || (glFormat != kGlRgba && glFormat != kGlRgb) ||
      depth > 1) {
    error = KtxErrorCode::UnsupportedTextureType;
    return nullptr;
  }
  if (width < 1 || width > static_cast<std::uint32_t>(Texture2D::kMaxSize) ||
      height > static_cast<std::uint32_t>(Texture2D::kMaxSize)) {
    error = KtxErrorCode::FileDataError;
    return nullptr;
  }
  if (!reader.Has(keyValueBytes)) {
    error = KtxErrorCode::FileUnexpectedEof;
    return nullptr;
  }
  const bool topFirst = RowsTopFirst(reader.Take(keyValueBytes), endianness != kEndianness);
  if (!reader.Has(4)) {
    error = KtxErrorCode::FileUnexpectedEof;
    return nullptr;
  }
  const std::uint32_t imageSize = reader.U32();
  const std::size_t channels = glFormat == kGlRgba ? 4 : 3;
  // Rows are padded to 4 bytes.
  const std::size_t rowBytes = (width * channels + 3) / 4 * 4;
  // An RGB row 5 pixels wide holds 15 bytes and takes (15 + 3) / 4 * 4 = 16, so 3 rows need 48.
  // RGBA rows need no padding.
  const std::size_t needed = rowBytes * height;
  // A larger size is accepted, since only the first image is taken. A declared size that is too
  // small is a data error, while a file ending before the pixels is an unexpected end.
  if (imageSize < needed) {
    error = KtxErrorCode::FileDataError;
    return nullptr;
  }
  if (!reader.Has(needed)) {
    error = KtxErrorCode::FileUnexpectedEof;
    return nullptr;
  }
  const std::span<const std::uint8_t> image = reader.Take(needed);

  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    // With 4 rows stored top first, y = 0 reads row 3 and y = 3 reads row 0, so the output starts
    // with the bottom row in both cases.
    const std::uint32_t row = topFirst ? height - 1 - y : y;
    const std::uint8_t* source = image.data() + rowBytes * row;
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t* p = source + x * channels;
      pixels[static_cast<std::size_t>(y) * width + x] =
          Color32(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
    }
  }
  Ref<Texture2D> texture =
      Object::CreateAsset<Texture2D>(static_cast<int>(width), static_cast<int>(height));
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

}  // namespace Platform
