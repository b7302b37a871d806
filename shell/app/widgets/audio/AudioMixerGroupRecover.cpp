/*
 * Replaces the mixer group that the audio source arrived with by its namesake from the
 * configuration, in one pass at start.
 */
#include "shell/app/widgets/audio/AudioMixerGroupRecover.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/audio/AudioSource.h"
#include "shell/app/widgets/audio/AudioMixerConfig.h"

namespace Velmoor::App {

void AudioMixerGroupRecover::Start() {
  const auto source = GetComponent<Platform::AudioSource>();
  if (!source) {
    Quarn::LogUtil::LogError(*this, "AudioMixerGroupRecover: no audio source on the object");
    return;
  }
  const auto config = AudioMixerConfig::Instance();
  if (!config) {
    Quarn::LogUtil::LogError(*this, "AudioMixerGroupRecover: no configuration asset at " +
                                        std::string(AudioMixerConfig::FileName));
    return;
  }
  const auto current = source->OutputAudioMixerGroup();
  // A source without an output group gives no name to look up, so it is left alone.
  if (!current) return;
  Platform::Ref<Platform::AudioMixerGroup> match;
  for (const auto& group : config->Groups) {
    if (group && group->Name() == current->Name()) {
      match = group;
      break;
    }
  }
  // When the loop found nothing, match is still null and this call clears the source's group.
  source->SetOutputAudioMixerGroup(match);
}

}  // namespace Velmoor::App
