#pragma once
// Sound capture: Start records a device into a mono clip of `lengthSec` seconds that the device
// keeps writing into (wrapping around when `loop` is set, else the recording ends when the clip is
// full); GetPosition is the write position in frames. An empty device name means the first device.
// The devices are the current engine's: none until the desktop backend (capture devices) or a test
// (WavFileMicrophoneSource) adds them. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace Platform {

class AudioClip;
class IMicrophoneSource;

class Microphone {
 public:
  Microphone() = delete;

  static std::vector<std::string> Devices();
  // The clip being recorded, or an empty handle (an error is logged) when there is no such
  // device, the length is not 1..3600 s, the frequency is not above 0 or the device fails. Starting
  // a device that records already starts it over with a new clip.
  static Ref<AudioClip> Start(std::string_view deviceName, bool loop, int lengthSec, int frequency);
  static void End(std::string_view deviceName);
  static bool IsRecording(std::string_view deviceName);
  // 0 when the device is not recording.
  static int GetPosition(std::string_view deviceName);
  // 0 and 0 when the device takes any frequency (or does not exist).
  static void GetDeviceCaps(std::string_view deviceName, int& minFrequency, int& maxFrequency);

  // ArgumentException for an empty or taken name, ArgumentNullException for no source.
  static void AddDevice(std::string name, std::shared_ptr<IMicrophoneSource> source);
  // Ends its recording first. False when there is no such device.
  static bool RemoveDevice(std::string_view name);
};

}  // namespace Platform
