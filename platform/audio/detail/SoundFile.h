#pragma once
// Decoding of encoded sound (WAV, AIFF, FLAC, OGG Vorbis/Opus and the other formats libsndfile
// reads, recognised by content) into float samples.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Platform::detail {

struct DecodedSound {
  int channels = 0;
  int frequency = 0;
  std::vector<float> samples;  // interleaved; a whole number of frames
};

// Throws Base::FormatException with the decoder's reason when the bytes are not a readable sound
// or hold no samples.
DecodedSound DecodeSound(std::span<const std::byte> bytes);

// The file kinds of the formats the decoder reads (".wav", ".ogg", ".flac", ...), in lower case
// with their dot, each once.
std::vector<std::string> SoundFileKinds();

}  // namespace Platform::detail
