#pragma once
// A microphone on an SDL capture device: mono float samples at the recording's frequency (SDL
// converts from what the device records), queued by SDL and taken each frame.

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/audio/IMicrophoneSource.h"

namespace Platform::Sdl {

class SdlMicrophoneSource final : public IMicrophoneSource {
 public:
  explicit SdlMicrophoneSource(std::string deviceName) : deviceName_(std::move(deviceName)) {}
  ~SdlMicrophoneSource() override { Stop(); }

  bool Start(int frequency) override;
  void Stop() override;
  void Read(double elapsedSeconds, std::vector<float>& samples) override;

 private:
  std::string deviceName_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace Platform::Sdl
