/*
 * Creates audio clips, either silent at a given size or decoded from encoded bytes, and copies
 * samples in and out of them. Load reads a file and passes it to Decode, which wraps DecodeOrThrow
 * and turns its exceptions into a logged error and an empty handle. Samples sit in a ClipData
 * shared with the mixer, so writes take the mixer's lock.
 */
#include "platform/audio/AudioClip.h"

#include <limits>
#include <mutex>
#include <vector>

#include "base/Errors.h"
#include "base/File.h"
#include "platform/audio/detail/ClipData.h"
#include "platform/audio/detail/MixerVoices.h"
#include "platform/audio/detail/SoundFile.h"
#include "platform/engine/Debug.h"

namespace Platform {

namespace {
// Keeps one clip's buffer addressable by int offsets everywhere.
constexpr long long kMaxSamples = std::numeric_limits<int>::max();
// The error text in Create repeats this number, so change both together.
constexpr int kMaxChannels = 64;
}  // namespace

// Key is private to the class, so although this constructor is public, outside code has to go
// through the static functions.
AudioClip::AudioClip(Key, std::string name, std::shared_ptr<detail::ClipData> data, bool stream)
    : Object(std::move(name)), data_(std::move(data)), stream_(stream) {}

AudioClip::~AudioClip() = default;

Ref<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                 bool stream) {
  if (lengthSamples <= 0)
    throw Base::ArgumentOutOfRangeException("lengthSamples",
                                            "The length of a clip must be above 0 samples.");
  if (channels <= 0 || channels > kMaxChannels)
    throw Base::ArgumentOutOfRangeException("channels", "A clip has 1 to 64 channels.");
  if (frequency <= 0)
    throw Base::ArgumentOutOfRangeException("frequency", "The frequency must be above 0 Hz.");
  // Multiplied as long long because the product can overflow int: 50,000,000 frames of 64 channels
  // are 3,200,000,000 samples, above the limit of 2,147,483,647.
  if (static_cast<long long>(lengthSamples) * channels > kMaxSamples)
    throw Base::ArgumentOutOfRangeException("lengthSamples", "The clip is too long.");
  auto data = std::make_shared<detail::ClipData>();
  data->frames = lengthSamples;
  data->channels = channels;
  data->frequency = frequency;
  // Every sample starts at zero, so a new clip is silent until SetData fills it. One second of
  // stereo at 44,100 Hz takes 88,200 floats.
  data->samples.assign(static_cast<std::size_t>(lengthSamples) * channels, 0.0f);
  return CreateAsset<AudioClip>(Key{}, std::move(name), std::move(data), stream);
}

Ref<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  const std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(file);
  if (!bytes) {
    Debug::LogError("Cannot load the audio clip '" + file.string() + "': the file cannot be read.");
    return {};
  }
  // The span only views `bytes`, which stays alive until Decode returns. A file "theme.ogg" gives
  // a clip named "theme".
  return Decode(file.stem().string(), std::as_bytes(std::span<const std::uint8_t>(*bytes)));
}

Ref<AudioClip> AudioClip::Decode(std::string name, std::span<const std::byte> encoded) {
  try {
    // The name is copied, not moved, because the handler below still needs it for the message.
    return DecodeOrThrow(name, encoded);
  } catch (const Base::Exception& error) {
    Debug::LogError("Cannot load the audio clip '" + name + "': " + error.Message());
    return {};
  }
}

Ref<AudioClip> AudioClip::DecodeOrThrow(std::string name, std::span<const std::byte> encoded) {
  detail::DecodedSound sound = detail::DecodeSound(encoded);
  // Samples are interleaved, so 88,200 of them in 2 channels make 44,100 frames. This is computed
  // before the samples are moved out below.
  const auto frames = sound.samples.size() / static_cast<std::size_t>(sound.channels);
  // The limit applies to samples over all channels, as in Create, which also guarantees that the
  // frame count fits the int cast below.
  if (sound.samples.size() > static_cast<std::size_t>(kMaxSamples))
    throw Base::FormatException("it is too long.");
  auto data = std::make_shared<detail::ClipData>();
  data->frames = static_cast<int>(frames);
  data->channels = sound.channels;
  data->frequency = sound.frequency;
  data->samples = std::move(sound.samples);
  return CreateAsset<AudioClip>(Key{}, std::move(name), std::move(data), false);
}

float AudioClip::Length() const {
  // Divided as double because float cannot hold every frame count above 16,777,216 exactly. 66,150
  // frames at 44,100 Hz give 1.5 seconds.
  return static_cast<float>(static_cast<double>(data_->frames) / data_->frequency);
}
int AudioClip::Samples() const { return data_->frames; }
int AudioClip::Channels() const { return data_->channels; }
int AudioClip::Frequency() const { return data_->frequency; }

// The offset counts frames, but data.size() counts single floats: offset 10 in a stereo clip
// starts at sample 20, and a span of 8 floats covers 4 frames. The cast comes before the
// multiplication so that it is not done in int.
bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  if (offsetSamples < 0) {
    Debug::LogError("AudioClip.GetData: the offset must not be negative.", this);
    return false;
  }
  // Only the main thread writes samples, so reading here needs no lock.
  data_->ReadWrapped(static_cast<std::size_t>(offsetSamples) * data_->channels, data.data(),
                     data.size());
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (offsetSamples < 0) {
    Debug::LogError("AudioClip.SetData: the offset must not be negative.", this);
    return false;
  }
  // Held during the whole copy, so that code reading the samples under the mixer's mutex does not
  // see a half-written block. Long writes keep that code waiting.
  std::lock_guard lock(detail::MixerVoices::Instance().Mutex());
  data_->WriteWrapped(static_cast<std::size_t>(offsetSamples) * data_->channels, data.data(),
                      data.size());
  return true;
}

}  // namespace Platform
