#include "english/speech/Pcm2AudioClipConverter.h"

#include <vector>

#include "english/speech/detail/Pcm16.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

Platform::Ref<Platform::AudioClip> Pcm2AudioClipConverter::Pcm2AudioClip(
    std::span<const std::uint8_t> bytes) {
  detail::WavLayout layout;
  const bool readable = detail::ReadWavLayout(bytes, layout);
  // Frames, not 16-bit values: a clip of dataLength / 2 frames would be twice as long as a stereo
  // recording, its second half silent.
  const std::size_t frames =
      readable ? layout.dataLength / (static_cast<std::size_t>(layout.channels) * 2) : 0;
  if (frames == 0) {
    Quarn::LogUtil::LogError("Not a valid WAV file.");
    return nullptr;
  }
  std::vector<float> samples(frames * static_cast<std::size_t>(layout.channels));
  const std::uint8_t* pcm = bytes.data() + detail::kWavHeaderSize;
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = detail::FromPcm16(pcm + i * 2, 32767.0f);
  auto clip = Platform::AudioClip::Create("100", static_cast<int>(frames), layout.channels,
                                          layout.frequency);
  clip->SetData(samples, 0);
  return clip;
}

}  // namespace Velmoor::App::Wordvale
