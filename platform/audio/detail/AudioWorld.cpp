/*
 * Connects the engine's sources and listeners to the mixer voices. Components add and remove
 * themselves as plain pointers, and the first listener in the list decides what is heard. Changes
 * to the listeners, volume or pause are pushed to the voices at once through SyncAll, and Update
 * does the same each frame after moving time on. Voices are written only with the mixer's mutex
 * held.
 */
#include "platform/audio/detail/AudioWorld.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioExtension.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/detail/MixerVoices.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Platform {
ExtensionEntry AudioExtension() { return ExtensionEntry::Of<detail::AudioWorld>(); }
}  // namespace Platform

namespace Platform::detail {

AudioWorld& AudioWorld::Current() { return Engine::Current().Extension<AudioWorld>(); }

AudioWorld* AudioWorld::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindExtension<AudioWorld>() : nullptr;
}

void AudioWorld::RefreshIfRunning() {
  // Does nothing without a world, so it can be called when no engine runs.
  if (AudioWorld* world = Existing()) world->SyncAll();
}

AudioWorld::AudioWorld() {
  AddPhaseHook(Phase::Render, "Audio", [this] { Update(); });
}

AudioWorld::~AudioWorld() {
  // Sources have let go of their voices when they were disabled; this catches any left behind.
  auto& voices = MixerVoices::Instance();
  std::lock_guard lock(voices.Mutex());
  voices.ReleaseAll();
}

void AudioWorld::AddSource(AudioSource* source) {
  // A source is listed once however often it is added; a second entry would advance its time twice
  // per frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
    sources_.push_back(source);
}

void AudioWorld::RemoveSource(AudioSource* source) {
  // The list does not own its sources, so each must be removed before it is destroyed.
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioWorld::AddListener(AudioListener* listener) {
  // Adding a listener again returns before the warning, which is meant for a second, different
  // one.
  if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
  if (!listeners_.empty())
    Debug::LogWarning(
        "More than one audio listener is active; sounds are heard from the first one.", listener);
  listeners_.push_back(listener);
  SyncAll();
}

void AudioWorld::RemoveListener(AudioListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
  // If the first listener went, the next in the list takes over; if none is left, the sources
  // learn that nobody is listening.
  SyncAll();
}

void AudioWorld::SetListenerVolume(float volume) {
  // NaN would pass through clamp unchanged, since every comparison with it is false; the old
  // volume is kept instead.
  if (std::isnan(volume)) return;
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  SyncAll();
}

void AudioWorld::SetListenerPause(bool pause) {
  listenerPause_ = pause;
  SyncAll();
}

Listening AudioWorld::CurrentListening() {
  // Without a listener, present stays false and the position and right vector keep their defaults,
  // while volume and pause are still filled in.
  Listening listening;
  listening.volume = listenerVolume_;
  listening.paused = listenerPause_;
  if (!listeners_.empty()) {
    Ref<Platform::Transform> transform = listeners_.front()->Transform();
    listening.present = true;
    listening.position = transform->Position();
    listening.right = transform->Right();
  }
  return listening;
}

void AudioWorld::Sync(AudioSource& source) {
  const Listening listening = CurrentListening();
  // Warns once in the life of this world, and only when a source is audible.
  if (!listening.present && !warnedNoListener_ && source.Audible()) {
    warnedNoListener_ = true;
    Debug::LogWarning("No audio listener is active: sounds play silently.");
  }
  auto& voices = MixerVoices::Instance();
  std::lock_guard lock(voices.Mutex());
  source.Sync(voices, listening);
}

void AudioWorld::SyncAll() {
  // One snapshot and one lock serve the whole pass, so all sources are mixed for the same listener
  // state.
  const Listening listening = CurrentListening();
  auto& voices = MixerVoices::Instance();
  std::lock_guard lock(voices.Mutex());
  for (AudioSource* source : sources_) source->Sync(voices, listening);
}

void AudioWorld::Update() {
  // Sound runs in real time: the frame's unscaled time, whatever the time scale.
  const double seconds = Time::UnscaledDeltaTime();
  const int frame = Time::FrameCount();
  // Microphones come first, so clips being recorded are fed before the sources move on. SyncAll
  // comes last, so that the voices receive the state left by Advance.
  microphones_.Update(seconds, frame);
  // Advance must not add or remove sources, because that would invalidate this loop over the list.
  for (AudioSource* source : sources_) source->Advance(seconds, frame, listenerPause_);
  SyncAll();
}

}  // namespace Platform::detail
