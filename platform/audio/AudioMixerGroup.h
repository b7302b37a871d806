#pragma once
// One group of an AudioMixer: a node of its tree (Master at the root) that sources route their
// output to. A group's volume (decibels) and pitch apply to everything routed through it and its
// children; they change through the mixer's exposed parameters.

#include <string>

#include "platform/engine/Object.h"

namespace Platform {

class AudioMixer;

class AudioMixerGroup final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  // The mixer holding the group; empty once that mixer is destroyed.
  Ref<Platform::AudioMixer> AudioMixer() const { return mixer_; }
  Ref<AudioMixerGroup> Parent() const { return parent_; }
  // Names from the root down, "Master/Music".
  std::string Path() const;

  float Volume() const noexcept { return volume_; }  // dB
  float Pitch() const noexcept { return pitch_; }    // speed factor

  // Product of the linear gains 10^(dB/20) from this group up to the root; a group at -80 dB or
  // below silences its branch.
  float EffectiveGain() const;
  float EffectivePitch() const;

  static float DecibelsToGain(float decibels);

  AudioMixerGroup(Key, std::string name, Ref<Platform::AudioMixer> mixer,
                  Ref<AudioMixerGroup> parent, float volume, float pitch);

 private:
  friend class Platform::AudioMixer;

  Ref<Platform::AudioMixer> mixer_;
  Ref<AudioMixerGroup> parent_;
  float volume_ = 0;
  float pitch_ = 1;
};

}  // namespace Platform
