#pragma once
// The microphones of one engine: the devices (name and sample source) and the recordings running
// on them. Each frame a recording's device delivers what it captured during the frame's real
// time, written into the recording's clip at its write position (wrapping when it loops; a
// recording that does not loop ends when its clip is full).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace Platform {
class AudioClip;
class IMicrophoneSource;
}  // namespace Platform

namespace Platform::detail {

struct ClipData;

class MicrophoneState {
 public:
  MicrophoneState();
  ~MicrophoneState();
  MicrophoneState(const MicrophoneState&) = delete;
  MicrophoneState& operator=(const MicrophoneState&) = delete;

  void AddDevice(std::string name, std::shared_ptr<IMicrophoneSource> source);
  bool RemoveDevice(std::string_view name);
  std::vector<std::string> DeviceNames() const;

  Ref<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency);
  void End(std::string_view device);
  bool IsRecording(std::string_view device) const;
  int Position(std::string_view device) const;
  void Caps(std::string_view device, int& minFrequency, int& maxFrequency) const;

  void Update(double seconds, int frame);

 private:
  struct Device {
    std::string name;
    std::shared_ptr<IMicrophoneSource> source;
  };
  struct Recording {
    std::string device;
    std::shared_ptr<IMicrophoneSource> source;
    Ref<AudioClip> clip;
    std::shared_ptr<ClipData> data;
    bool loop = true;
    int position = 0;
    int startFrame = 0;
  };

  // An empty name is the first device.
  const Device* Resolve(std::string_view name) const;
  const Recording* Find(std::string_view name) const;
  void Finish(std::size_t index);

  std::vector<Device> devices_;
  std::vector<Recording> recordings_;
  std::vector<float> captured_;
};

}  // namespace Platform::detail
