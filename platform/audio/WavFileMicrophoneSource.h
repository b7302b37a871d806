#pragma once
// A microphone that "hears" a sound file: each recording plays the file into the microphone's
// clip at the real-time rate of the engine clock, from its start, resampled to the recording's
// frequency and mixed down to mono. After the file's end it hears silence, as a microphone does
// when nobody speaks. Any format the clip loader reads will do, not only WAV.

#include <filesystem>
#include <vector>

#include "platform/audio/IMicrophoneSource.h"

namespace Platform {

class WavFileMicrophoneSource final : public IMicrophoneSource {
 public:
  explicit WavFileMicrophoneSource(std::filesystem::path file);

  // Reads the file anew; false (logged) when it is missing or not a sound.
  bool Start(int frequency) override;
  void Stop() override;
  void Read(double elapsedSeconds, std::vector<float>& samples) override;

  const std::filesystem::path& File() const noexcept { return file_; }

 private:
  std::filesystem::path file_;
  std::vector<float> samples_;  // the file at the recording's frequency, mono
  std::size_t next_ = 0;
  int frequency_ = 0;
  double carry_ = 0;  // fraction of a sample owed from earlier frames
  bool running_ = false;
};

}  // namespace Platform
