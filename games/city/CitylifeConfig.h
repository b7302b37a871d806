#pragma once
// The city game's configuration asset, "Citylife/CitylifeConfig.asset" in the content bundle: the
// construction mini-games in the order they are offered and unlocked (excavator, concrete mixer,
// crane: the mixer reads the excavator's dig depth, the building shows once the mixer is done and
// the crane finishes the placement), and the music theme.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Platform {
class AudioClip;
class MonoBehaviour;
class Sprite;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Citylife {

class ICitylifeMinigameInformer;

// A mini-game's stories in one language.
struct LocalizedMiniGameStorySettings {
  using Clip = Quarn::Engine::AssetReference<Platform::AudioClip>;

  // The language's name as the localiser names it ("English").
  std::string Language;
  Clip MainStory;
  std::vector<Clip> RandomStories;

  // The entry of RandomStories at a uniformly drawn index; none when the list is empty.
  const Clip* GetRandom() const;
};

struct MiniGameConfig {
  // The icon of the mini-game's button in the screen panel.
  Platform::Ref<Platform::Sprite> Sprite;
  // The mini-game's view template; its root carries a component that implements
  // ICitylifeMinigameInformer. An entry without one is skipped by the panel.
  Platform::Ref<Platform::GameObject> MiniGameInformer;
  std::vector<LocalizedMiniGameStorySettings> LocalizedStories;

  // The template's component implementing ICitylifeMinigameInformer; none without a template or
  // such a component.
  ICitylifeMinigameInformer* Informer() const;
  // The template's component of kind T (the excavator's or the mixer's informer); none otherwise.
  template <class T>
  Platform::Ref<T> InformerAs() const {
    return MiniGameInformer ? MiniGameInformer->GetComponent<T>() : Platform::Ref<T>();
  }
  // The stories in that language, else the "English" ones; none when neither is configured.
  const LocalizedMiniGameStorySettings* FindStories(const std::string& language) const;
};

class CitylifeConfig final : public Platform::ScriptableObject {
 public:
  static constexpr const char* AssetPath = "Citylife/CitylifeConfig.asset";

  CitylifeConfig() = default;

  // The first entry whose template carries a T (its view), with that component; {nullptr, none}
  // when no entry does.
  template <class T>
  std::pair<const MiniGameConfig*, Platform::Ref<T>> FindMiniGame() const {
    for (const MiniGameConfig& entry : MiniGames)
      if (Platform::Ref<T> informer = entry.InformerAs<T>()) return {&entry, informer};
    return {nullptr, Platform::Ref<T>()};
  }

  // The document's fields.
  std::vector<MiniGameConfig> MiniGames;
  Platform::Ref<Quarn::Sound::Sound> MusicTheme;
};

}  // namespace Velmoor::App::Citylife
