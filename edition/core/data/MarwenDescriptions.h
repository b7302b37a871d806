#pragma once
// The authored descriptions of one curriculum of the edition (math or English). A configuration
// (MarwenConfig, shipped with the app) names the common and voice bundles and the root
// description inside the common bundles; the root description (MarwenDescription) holds the
// shared resources (MarwenCommonDescription) and the sections; a section holds its levels; a
// level holds its activities, each described by a subclass of MarwenActivityDescription whose
// class decides which activity state runs it. Templates, clips and other assets are path
// references; bundles are references whose bundle name is the referenced file's name without
// extension. All values are authored; the code only reads them.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "shell/content/assetbundles/AssetBundleDescription.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::Marwen::Core {

class MarwenDescription;
class MarwenSectionDescription;
class MarwenLevelDescription;
class MarwenActivityDescription;

using BundleReference = Velmoor::Rarerar::AssetBundles::AssetBundleDescriptionReference;
using TemplateReference = Quarn::Engine::AssetReference<Platform::GameObject>;
using ClipReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

// The names of the referenced bundles, in order.
std::vector<std::string> BundleNamesOf(const std::vector<BundleReference>& bundles);

// Which curriculum; its lower-case name keys the play time in analytics.
enum class MarwenSection : std::int32_t { Math = 0, English = 1 };

class MarwenConfig final : public Platform::ScriptableObject {
 public:
  MarwenConfig() = default;

  std::vector<std::string> CommonBundleNames() const { return BundleNamesOf(CommonBundles); }
  std::vector<std::string> LocalizationBundleNames() const {
    return BundleNamesOf(LocalizationBundles);
  }

  MarwenSection Section = MarwenSection::Math;
  // The root description, inside the common bundles.
  Quarn::Engine::AssetReference<Core::MarwenDescription> MarwenDescription;
  // The wait window's template (a MarwenWaitWindowInformer).
  TemplateReference WaitWindow;
  // Loaded for the whole run: windows, music, shared art, the descriptions.
  std::vector<BundleReference> CommonBundles;
  // The voice bundles, one per language, named "...loc-<lower-case language>"; one ends with
  // "loc-english".
  std::vector<BundleReference> LocalizationBundles;
};

// Factors of the adaptive tracing accuracy.
struct MarwenAccuracyCommonDescription {
  // Applied to the accuracy coefficient after a broken drawing.
  float IncreaseRangeOnMistake = 1.1f;
  // Divides it after a completed drawing or a completed line of one.
  float DecreaseRangeOnSuccess = 1.1f;
};

// The shared resources of a curriculum (a record inside the root description).
struct MarwenCommonDescription {
  // Instantiated once as the edition's camera.
  TemplateReference MarwenCamera;
  TemplateReference SelectSectionWindow;
  TemplateReference SelectLevelWindow;
  TemplateReference LevelWindow;
  // The sound players' channel templates (each with an audio source).
  TemplateReference SoundPrefab;
  TemplateReference MusicPrefab;
  ClipReference MusicSound;
  ClipReference LevelMusicSound;
  // Praise and wrong-answer phrases, played at random.
  std::vector<ClipReference> RightAnswers;
  std::vector<ClipReference> WrongAnswers;
  MarwenAccuracyCommonDescription AccuracyCommonDescription;
  // Entry n says the number n.
  std::vector<ClipReference> Numbers;
};

class MarwenDescription final : public Platform::ScriptableObject {
 public:
  MarwenDescription() = default;

  MarwenCommonDescription Common;
  // In display order.
  std::vector<Platform::Ref<MarwenSectionDescription>> Sections;
};

class MarwenSectionDescription final : public Platform::ScriptableObject {
 public:
  MarwenSectionDescription() = default;

  // The name of Bundle; empty when the section has none.
  std::string BundleName() const;
  // The names of LocalizationBundles, in order.
  std::vector<std::string> LocalizationBundleNames() const {
    return BundleNamesOf(LocalizationBundles);
  }

  // The key in analytics and logs.
  std::string Id;
  // Passed to the daily quests.
  std::string Name;
  // Text key of the section's label.
  std::string NameTid;
  // Shown but not enterable.
  bool IsComingSoon = false;
  // The level map, inside the section's bundle.
  TemplateReference SelectLevelView;
  // The level result view, inside the section's bundle.
  TemplateReference LevelResultView;
  BundleReference Bundle;
  // The section's item in the section window.
  TemplateReference Icon;
  // In map order.
  std::vector<Platform::Ref<MarwenLevelDescription>> Levels;
  // The section's voice bundles, named like the configuration's.
  std::vector<BundleReference> LocalizationBundles;
};

class MarwenLevelDescription final : public Platform::ScriptableObject {
 public:
  MarwenLevelDescription() = default;

  // The bundles of all the level's activities, each once, in order of first appearance.
  std::vector<std::string> GetBundleNames() const;

  // The progress key.
  std::string Id;
  // Shown on the level's map item.
  std::string LabelText;
  bool IsComingSoon = false;
  // In play order; at least one.
  std::vector<Platform::Ref<MarwenActivityDescription>> Activities;
};

// The base of every activity's description.
class MarwenActivityDescription : public Platform::ScriptableObject {
 public:
  MarwenActivityDescription() = default;

  // The analytics key.
  std::string Id;
  // The spoken task.
  std::vector<ClipReference> IntroConversation;
  // The activity succeeds when its mistakes do not exceed this.
  std::int32_t MaxMistakes = 0;
  // The bundles the activity's assets live in; may be empty.
  std::vector<BundleReference> Bundles;
};

}  // namespace Velmoor::Marwen::Core
