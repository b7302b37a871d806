/*
 * Turns encoded sound held in memory into float samples by giving libsndfile callbacks that read
 * from a byte span, and lists the file extensions that go with it. DecodeSound opens the bytes,
 * checks what the header claims, then reads in chunks until nothing more comes. The callbacks
 * share one MemoryReader, whose position stays between 0 and the span's size because both Seek and
 * Read keep it there.
 */
#include "platform/audio/detail/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "base/Errors.h"

namespace Platform::detail {

namespace {

// libsndfile reads through these callbacks straight from memory.
struct MemoryReader {
  // A view only: the caller's bytes must stay alive until decoding is done.
  std::span<const std::byte> bytes;
  sf_count_t position = 0;
};

sf_count_t Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* reader = static_cast<MemoryReader*>(user);
  const auto size = static_cast<sf_count_t>(reader->bytes.size());
  sf_count_t base = whence == SEEK_CUR ? reader->position : whence == SEEK_END ? size : 0;
  sf_count_t target = base + offset;
  // The end itself is a valid target; a refused seek leaves the position as it was.
  if (target < 0 || target > size) return -1;
  reader->position = target;
  return target;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto* reader = static_cast<MemoryReader*>(user);
  const auto size = static_cast<sf_count_t>(reader->bytes.size());
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With 10 bytes left, a request for 64 gives 10, and the next gives 0.
  sf_count_t run =
      std::clamp<sf_count_t>(size - reader->position, 0, std::max<sf_count_t>(count, 0));
  if (run > 0) std::memcpy(out, reader->bytes.data() + reader->position, static_cast<size_t>(run));
  reader->position += run;
  return run;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryReader*>(user)->position; }

struct CloseFile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

// Headers can claim any length; reserve no more than this up front and grow as samples arrive.
constexpr sf_count_t kMaxReserveFrames = 1 << 22;
constexpr int kMaxChannels = 64;

}  // namespace

DecodedSound DecodeSound(std::span<const std::byte> bytes) {
  MemoryReader reader{bytes};
  SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
  SF_INFO info{};
  // The library keeps the reader's address, so `reader` is declared before `file` and outlives it;
  // the unique_ptr closes the file on the throwing paths too.
  std::unique_ptr<SNDFILE, CloseFile> file(sf_open_virtual(&io, SFM_READ, &info, &reader));
  // With no handle to ask, a null one yields the reason of the failed open.
  if (!file) throw Base::FormatException(sf_strerror(nullptr));
  if (info.channels <= 0 || info.channels > kMaxChannels)
    throw Base::FormatException("unsupported channel count " + std::to_string(info.channels));
  if (info.samplerate <= 0)
    throw Base::FormatException("invalid sample rate " + std::to_string(info.samplerate));

  DecodedSound sound;
  sound.channels = info.channels;
  sound.frequency = info.samplerate;
  // A stereo header claiming a billion frames reserves 4194304 * 2 values, and the vector grows
  // from there if they really come.
  sound.samples.reserve(
      static_cast<std::size_t>(std::clamp<sf_count_t>(info.frames, 0, kMaxReserveFrames)) *
      static_cast<std::size_t>(info.channels));
  constexpr sf_count_t kChunkFrames = 4096;
  std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * info.channels);
  while (true) {
    sf_count_t got = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
    if (got <= 0) break;
    // `got` counts frames, not values: 4096 stereo frames append 8192 floats, and a short last
    // chunk appends only its own part.
    sound.samples.insert(sound.samples.end(), chunk.begin(),
                         chunk.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
  }
  // The loop ends alike at the end of the sound and on a decoding error, so the error state has to
  // be asked for afterwards.
  if (int error = sf_error(file.get()); error != SF_ERR_NO_ERROR)
    throw Base::FormatException(sf_error_number(error));
  if (sound.samples.empty()) throw Base::FormatException("the sound holds no samples");
  // A damaged float file may hold NaN or infinities; they would poison every mix they reach.
  for (float& v : sound.samples)
    if (!std::isfinite(v)) v = 0.0f;
  return sound;
}

std::vector<std::string> SoundFileKinds() {
  // Other names of the same formats: libsndfile tells them apart by content.
  std::vector<std::string> kinds = {".ogg", ".opus", ".mp3", ".aif", ".aifc", ".snd"};
  int count = 0;
  sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
  for (int i = 0; i < count; ++i) {
    SF_FORMAT_INFO info{};
    // Goes in as an index and comes back replaced by the format's code.
    info.format = i;
    if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) != 0) continue;
    // Header-less samples cannot be recognised by content.
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_RAW || info.extension == nullptr) continue;
    std::string kind = std::string(".") + info.extension;
    // tolower is undefined for negative values, which a plain char may hold.
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    kinds.push_back(std::move(kind));
  }
  // unique removes only neighbours that are equal, so sorting comes first; a kind may be both in
  // the fixed list and in the library's.
  std::sort(kinds.begin(), kinds.end());
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  return kinds;
}

}  // namespace Platform::detail
