/*
 * Works out a group's path, gain and pitch by walking from it through its parents to the root.
 * Nothing is cached, so a changed volume or pitch counts from the next call on.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace Platform {

namespace {
constexpr int kMaxDepth = 64;  // groups are a tree; this only guards against a broken chain
}

AudioMixerGroup::AudioMixerGroup(Key, std::string name, Ref<Platform::AudioMixer> mixer,
                                 Ref<AudioMixerGroup> parent, float volume, float pitch)
    : Object(std::move(name)),
      mixer_(std::move(mixer)),
      parent_(std::move(parent)),
      volume_(volume),
      pitch_(pitch) {}

std::string AudioMixerGroup::Path() const {
  std::string path = Name();
  int depth = 0;
  for (const AudioMixerGroup* g = parent_.Get(); g != nullptr && depth < kMaxDepth;
       g = g->parent_.Get(), ++depth)
    path = g->Name() + "/" + path;
  return path;
}

float AudioMixerGroup::DecibelsToGain(float decibels) {
  // The formula would give 10^(-80/20) = 0.0001 here, which is faint but not silent.
  if (decibels <= AudioMixer::kMinDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

// Multiplying gains adds decibels: -6 dB under a master at -6 dB gives about 0.501 * 0.501 =
// 0.251, the gain of -12 dB.
float AudioMixerGroup::EffectiveGain() const {
  float gain = 1.0f;
  int depth = 0;
  for (const AudioMixerGroup* g = this; g != nullptr && depth < kMaxDepth;
       g = g->parent_.Get(), ++depth)
    gain *= DecibelsToGain(g->volume_);
  return gain;
}

float AudioMixerGroup::EffectivePitch() const {
  float pitch = 1.0f;
  int depth = 0;
  for (const AudioMixerGroup* g = this; g != nullptr && depth < kMaxDepth;
       g = g->parent_.Get(), ++depth)
    pitch *= g->pitch_;
  return pitch;
}

}  // namespace Platform
