/*
 * Static front for sound capture that holds no state of its own. Each call is passed on to the
 * MicrophoneState of the current engine's AudioWorld, which keeps the devices and recordings.
 */
#include "platform/audio/Microphone.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/detail/AudioWorld.h"

namespace Platform {

namespace {
// Looked up on every call, so a change of engine is followed at once. AudioWorld::Current throws
// when there is no engine or no audio extension, and so does every method here that goes through
// it.
detail::MicrophoneState& State() { return detail::AudioWorld::Current().Microphones(); }
}  // namespace

std::vector<std::string> Microphone::Devices() { return State().DeviceNames(); }

Ref<AudioClip> Microphone::Start(std::string_view deviceName, bool loop, int lengthSec,
                                 int frequency) {
  return State().Start(deviceName, loop, lengthSec, frequency);
}

void Microphone::End(std::string_view deviceName) { State().End(deviceName); }

bool Microphone::IsRecording(std::string_view deviceName) {
  return State().IsRecording(deviceName);
}

int Microphone::GetPosition(std::string_view deviceName) { return State().Position(deviceName); }

void Microphone::GetDeviceCaps(std::string_view deviceName, int& minFrequency, int& maxFrequency) {
  State().Caps(deviceName, minFrequency, maxFrequency);
}

void Microphone::AddDevice(std::string name, std::shared_ptr<IMicrophoneSource> source) {
  State().AddDevice(std::move(name), std::move(source));
}

bool Microphone::RemoveDevice(std::string_view name) { return State().RemoveDevice(name); }

}  // namespace Platform
