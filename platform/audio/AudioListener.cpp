/*
 * Ties a listener's enabled time to its registration with the audio world, where volume and pause
 * are kept as well, so the static setters act without any listener object.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/detail/AudioWorld.h"

namespace Platform {

AudioListener::AudioListener() = default;

AudioListener::~AudioListener() {
  if (!registered_) return;
  // Existing can give null, so a listener that outlives the world has nothing to leave.
  if (detail::AudioWorld* world = detail::AudioWorld::Existing()) world->RemoveListener(this);
}

float AudioListener::Volume() { return detail::AudioWorld::Current().ListenerVolume(); }
void AudioListener::SetVolume(float volume) {
  detail::AudioWorld::Current().SetListenerVolume(volume);
}
bool AudioListener::Pause() { return detail::AudioWorld::Current().ListenerPause(); }
void AudioListener::SetPause(bool pause) { detail::AudioWorld::Current().SetListenerPause(pause); }

void AudioListener::OnEnable() {
  detail::AudioWorld::Current().AddListener(this);
  registered_ = true;
}

void AudioListener::OnDisable() {
  if (detail::AudioWorld* world = detail::AudioWorld::Existing()) world->RemoveListener(this);
  registered_ = false;
}

}  // namespace Platform
