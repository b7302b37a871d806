#pragma once
// One story of the carousel: a level that arrives in the game's header bundles, with its menu
// picture and title, and where its own assets are (its configuration and its narrations per
// language, in the story's bundle, fetched from the menu).

#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/bedtime_stories/story/StoryConfig.h"
#include "platform/assets/Sprite.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App::BedtimeStories {

struct LocalizedConfig {
  // The language's name ("English").
  std::string Name;
  Quarn::Engine::AssetReference<LocalizedSoundsDB> Config;
};

struct AssetBundleReference {
  Quarn::Engine::AssetReference<StoryConfig> Config;
  std::vector<LocalizedConfig> Localizations;

  // The first localisation whose name equals the language ignoring letter case; none without.
  LocalizedConfig* GetCurrentLocalization(const std::string& language);
};

class BedtimeStoryLevel final : public SelectableLevel {
 public:
  BedtimeStoryLevel() = default;

  // The document's fields. The title is the story's key in the save.
  Platform::Ref<Platform::Sprite> IconReference;
  std::string _title;
  std::string _titleKey;
  AssetBundleReference _storyBundleRef;
};

}  // namespace Velmoor::App::BedtimeStories
