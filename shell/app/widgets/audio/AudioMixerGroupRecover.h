#pragma once
// AudioMixerGroupRecover: when it starts, the audio source on its object is re-linked to the
// app's mixer group (AudioMixerConfig::Groups) named as the source's current output group; with
// no group of that name the source plays straight to the listener (no group). Without the
// configuration asset, or without a source, it logs an error and changes nothing.

#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App {

class AudioMixerGroupRecover : public Platform::MonoBehaviour {
 public:
  AudioMixerGroupRecover() = default;

 protected:
  void Start() override;
};

}  // namespace Velmoor::App
