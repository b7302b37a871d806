/*
 * Plays a list of sound files as if they were a microphone, one file per recording. Install reads
 * the list from the environment and registers a source for it; the source opens a new file reader
 * at every Start and passes Read and Stop on to it. Before the first Start there is no reader, and
 * both calls do nothing.
 */
#include "english/speech/DeviceMicrophone.h"

#include <algorithm>
#include <cstdlib>

#include "platform/audio/Microphone.h"

namespace Velmoor::App::Wordvale {

FileSequenceMicrophoneSource::FileSequenceMicrophoneSource(
    std::vector<std::filesystem::path> files)
    : files_(std::move(files)) {}

bool FileSequenceMicrophoneSource::Start(int frequency) {
  if (files_.empty()) return false;
  // Two files give indices 0, 1, 1, 1 and so on. The empty check above keeps size() - 1 from
  // wrapping round.
  const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(recordings_),
                                                  files_.size() - 1);
  ++recordings_;
  current_ = std::make_unique<Platform::WavFileMicrophoneSource>(files_[index]);
  return current_->Start(frequency);
}

void FileSequenceMicrophoneSource::Stop() {
  if (current_) current_->Stop();
}

void FileSequenceMicrophoneSource::Read(double elapsedSeconds, std::vector<float>& samples) {
  if (current_) current_->Read(elapsedSeconds, samples);
}

std::vector<std::filesystem::path> DeviceMicrophone::ParseSetting(const char* text) {
  std::vector<std::filesystem::path> files;
  if (text == nullptr) return files;
  std::string all = text;
  std::size_t start = 0;
  // For "a.wav, b.wav" (12 characters) start goes 0, 6, 13 and the loop ends. A trailing comma
  // leaves start equal to the size, and that last pass yields an empty name, which is dropped.
  while (start <= all.size()) {
    std::size_t end = all.find(',', start);
    if (end == std::string::npos) end = all.size();
    std::string name = all.substr(start, end - start);
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
    while (!name.empty() && blank(static_cast<unsigned char>(name.back()))) name.pop_back();
    if (!name.empty()) files.emplace_back(name);
    start = end + 1;
  }
  return files;
}

bool DeviceMicrophone::Install() {
  std::vector<std::filesystem::path> files = ParseSetting(std::getenv(SettingName));
  if (files.empty()) return false;
  const std::vector<std::string> devices = Platform::Microphone::Devices();
  if (std::find(devices.begin(), devices.end(), DeviceName) == devices.end())
    Platform::Microphone::AddDevice(DeviceName,
                                    std::make_shared<FileSequenceMicrophoneSource>(std::move(files)));
  return true;
}

}  // namespace Velmoor::App::Wordvale
