#pragma once
// AudioMixerConfig: the app's audio mixer groups, one configuration asset loaded from the
// built-in resources at "Configs/AudioMixerConfig". Content bundles carry audio sources whose
// link to the app's mixer is lost; AudioMixerGroupRecover re-links them by group name.

#include <string_view>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"
#include "platform/audio/AudioMixerGroup.h"

namespace Velmoor::App {

class AudioMixerConfig : public Quarn::Engine::ScriptableObjectSingleton<AudioMixerConfig> {
 public:
  static constexpr std::string_view FileName = "Configs/AudioMixerConfig";

  AudioMixerConfig() = default;

  std::vector<Platform::Ref<Platform::AudioMixerGroup>> Groups;
};

}  // namespace Velmoor::App
