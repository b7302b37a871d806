/*
 * Keeps a list of capture devices and a list of running recordings, and moves captured samples
 * from the devices into clips. Start resolves a device, ends whatever ran on it and adds a
 * recording; Update then pulls samples each frame and retires recordings that are full or whose
 * clip is gone. Lookups go by device name, and names are unique and not empty, so a device has at
 * most one recording at a time.
 */
#include "platform/audio/detail/MicrophoneState.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include "base/Errors.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/IMicrophoneSource.h"
#include "platform/audio/detail/ClipData.h"
#include "platform/audio/detail/MixerVoices.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Platform::detail {

namespace {
constexpr int kMaxLengthSeconds = 3600;
}

MicrophoneState::MicrophoneState() = default;

MicrophoneState::~MicrophoneState() {
  // The sources are shared with others, so dropping the recordings would not by itself end the
  // capture.
  for (Recording& r : recordings_) r.source->Stop();
}

void MicrophoneState::AddDevice(std::string name, std::shared_ptr<IMicrophoneSource> source) {
  if (!source) throw Base::ArgumentNullException("source");
  if (name.empty()) throw Base::ArgumentException("A microphone needs a name.", "name");
  for (const Device& d : devices_)
    if (d.name == name)
      throw Base::ArgumentException("There is a microphone named '" + name + "' already.", "name");
  devices_.push_back({std::move(name), std::move(source)});
}

bool MicrophoneState::RemoveDevice(std::string_view name) {
  auto it = std::find_if(devices_.begin(), devices_.end(),
                         [&](const Device& d) { return d.name == name; });
  if (it == devices_.end()) return false;
  // Must come before the erase: Find looks the name up in devices_ first, so a recording whose
  // device is gone could no longer be found or stopped.
  End(name);
  devices_.erase(it);
  return true;
}

std::vector<std::string> MicrophoneState::DeviceNames() const {
  std::vector<std::string> names;
  for (const Device& d : devices_) names.push_back(d.name);
  return names;
}

const MicrophoneState::Device* MicrophoneState::Resolve(std::string_view name) const {
  if (name.empty()) return devices_.empty() ? nullptr : &devices_.front();
  for (const Device& d : devices_)
    if (d.name == name) return &d;
  return nullptr;
}

const MicrophoneState::Recording* MicrophoneState::Find(std::string_view name) const {
  const Device* device = Resolve(name);
  if (device == nullptr) return nullptr;
  // Compares with the resolved device's name, not with `name`, so that an empty name also finds
  // the recording of the first device.
  for (const Recording& r : recordings_)
    if (r.device == device->name) return &r;
  return nullptr;
}

Ref<AudioClip> MicrophoneState::Start(std::string_view name, bool loop, int lengthSec,
                                      int frequency) {
  const Device* device = Resolve(name);
  if (device == nullptr) {
    Debug::LogError(devices_.empty() ? std::string("Microphone.Start: no microphone is available.")
                                     : "Microphone.Start: there is no microphone named '" +
                                           std::string(name) + "'.");
    return {};
  }
  if (lengthSec <= 0 || lengthSec > kMaxLengthSeconds) {
    Debug::LogError("Microphone.Start: the length must be 1 to 3600 seconds, not " +
                    std::to_string(lengthSec) + ".");
    return {};
  }
  if (frequency <= 0) {
    Debug::LogError("Microphone.Start: the frequency must be above 0 Hz, not " +
                    std::to_string(frequency) + ".");
    return {};
  }
  const std::string deviceName = device->name;
  std::shared_ptr<IMicrophoneSource> source = device->source;
  End(deviceName);  // a second start on a device starts over
  // Widened before multiplying: 3600 seconds at 600000 Hz is 2160000000 frames, more than an int
  // holds.
  if (static_cast<long long>(lengthSec) * frequency > std::numeric_limits<int>::max()) {
    Debug::LogError("Microphone.Start: the recording would be too long.");
    return {};
  }
  if (!source->Start(frequency)) {
    Debug::LogError("Microphone.Start: the microphone '" + deviceName + "' cannot start.");
    return {};
  }
  Ref<AudioClip> clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  recordings_.push_back(
      {deviceName, std::move(source), clip, clip->Data(), loop, 0, Time::FrameCount()});
  return clip;
}

void MicrophoneState::Finish(std::size_t index) {
  // Erasing moves the later recordings down one place, so references and indices into recordings_
  // taken before this call no longer fit.
  recordings_[index].source->Stop();
  recordings_.erase(recordings_.begin() + static_cast<std::ptrdiff_t>(index));
}

void MicrophoneState::End(std::string_view name) {
  const Recording* recording = Find(name);
  if (recording != nullptr) Finish(static_cast<std::size_t>(recording - recordings_.data()));
}

bool MicrophoneState::IsRecording(std::string_view name) const { return Find(name) != nullptr; }

int MicrophoneState::Position(std::string_view name) const {
  const Recording* recording = Find(name);
  return recording != nullptr ? recording->position : 0;
}

void MicrophoneState::Caps(std::string_view name, int& minFrequency, int& maxFrequency) const {
  // Both stay 0 when the name resolves to no device.
  minFrequency = 0;
  maxFrequency = 0;
  if (const Device* device = Resolve(name)) device->source->GetCaps(minFrequency, maxFrequency);
}

void MicrophoneState::Update(double seconds, int frame) {
  // The loop header does not advance i: after Finish(i) the next recording already sits at i, and
  // stepping on would pass it over.
  for (std::size_t i = 0; i < recordings_.size();) {
    Recording& r = recordings_[i];
    if (!r.clip) {  // nobody can hear the recording any more
      Finish(i);
      continue;
    }
    // `seconds` covers time before this recording began, so its first read waits for the next
    // frame.
    if (r.startFrame == frame) {
      ++i;
      continue;
    }
    captured_.clear();
    r.source->Read(seconds, captured_);
    const int length = r.data->frames;
    std::size_t count = captured_.size();
    // Without looping only the room left is taken: at position 47000 of 48000, 1500 captured
    // samples are cut to 1000 and the rest dropped.
    if (!r.loop) count = std::min(count, static_cast<std::size_t>(length - r.position));
    if (count > 0) {
      // A long stall may deliver more than the clip holds: only its last `length` samples stay.
      std::size_t skip = count > static_cast<std::size_t>(length) ? count - length : 0;
      // Taken only after the source has been read, so the audio thread waits for the copy and not
      // for the capture.
      std::lock_guard lock(MixerVoices::Instance().Mutex());
      // With a length of 100, position 30 and 250 samples, skip is 150 and the write starts at
      // 180, which wraps to 80; the new position is also 80, so the next write follows the newest
      // sample.
      r.data->WriteWrapped(static_cast<std::size_t>(r.position) + skip, captured_.data() + skip,
                           count - skip);
    }
    r.position = static_cast<int>((static_cast<std::size_t>(r.position) + count) %
                                  static_cast<std::size_t>(length));
    // Position 0 also describes a recording that has received nothing yet; count tells the two
    // apart.
    if (!r.loop && r.position == 0 && count > 0) {
      Finish(i);  // the clip is full
      continue;
    }
    ++i;
  }
}

}  // namespace Platform::detail
