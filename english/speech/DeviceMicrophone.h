#pragma once
// A microphone made of sound files, for machines without one and for scripted runs:
//
//   FUNVALE_DEVICE_MICROPHONE  sound files, comma-separated: the n-th recording hears the n-th
//                              file, every later one the last (each from its start, then quiet)
//
// Install adds it to the engine's microphones under DeviceName (once); the capture component
// prefers it to the desktop's devices.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IMicrophoneSource.h"
#include "platform/audio/WavFileMicrophoneSource.h"

namespace Velmoor::App::Wordvale {

class FileSequenceMicrophoneSource final : public Platform::IMicrophoneSource {
 public:
  explicit FileSequenceMicrophoneSource(std::vector<std::filesystem::path> files);

  bool Start(int frequency) override;
  void Stop() override;
  void Read(double elapsedSeconds, std::vector<float>& samples) override;

  // How many recordings were started.
  int Recordings() const noexcept { return recordings_; }

 private:
  std::vector<std::filesystem::path> files_;
  std::unique_ptr<Platform::WavFileMicrophoneSource> current_;
  int recordings_ = 0;
};

struct DeviceMicrophone {
  static constexpr const char* SettingName = "FUNVALE_DEVICE_MICROPHONE";
  static constexpr const char* DeviceName = "Sound files (FUNVALE_DEVICE_MICROPHONE)";

  // "a.wav, b.wav" → {"a.wav", "b.wav"}; blanks around names and empty names dropped.
  static std::vector<std::filesystem::path> ParseSetting(const char* text);
  // Adds the setting's microphone unless the engine has it already; false without the setting.
  static bool Install();
};

}  // namespace Velmoor::App::Wordvale
