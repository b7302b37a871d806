#pragma once
// The chemistry game's content descriptor. Its element levels arrive in the game's bundle
// ("chemistry-content", which also holds the scene, the table view and copper's experiment) and
// are listed in table order; each other element's experiment is in a bundle of its own,
// "chemistry-content-level-<symbol>" (lower case), which becomes the level's Bundle when the level
// arrives and is fetched when the element is opened, never with the game. The names and stories
// are in "chemistry-content-loc-<language>". Two saves: the game record (ChemistryStateData) at
// SaveFilePath and the per-element records (ChemistryLevelData by element ID) at
// SaveLevelDataFilePath. The theme music's volume is set per language, with a lower one while an
// element's story plays.

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/ChemistryStateData.h"
#include "shell/app/gamestates/ILocalizedBundlesContent.h"
#include "shell/content/LevelsBundledGameContent.h"
#include "shell/content/LocalizedMusicVolumes.h"

namespace Velmoor::App::Chemistry {

class ChemistryGameContent final : public LevelsBundledGameContent<ChemistryLevel>,
                                   public ILocalizedBundlesContent {
 public:
  using ObjectReference = Quarn::Engine::AssetReference<Platform::GameObject>;

  ChemistryGameContent() = default;

  // The element's own bundle: "<base>-content-level-" + the lower-case symbol.
  std::string ElementBundleName(const ChemistryLevel& level) const;
  // The persistent data folder with _saveLevelDataFilePath.
  std::string SaveLevelDataFilePath() const;

  ObjectReference& ScenePrefab() noexcept { return _scenePrefab; }
  ObjectReference& HelpHandPrefab() noexcept { return _helpHandPrefab; }
  // The element table's view (an object carrying a ChemistryElementMenuInformer).
  ObjectReference& ChemistryElementsView() noexcept { return _chemistryElementsView; }
  float GetDefaultMusicVolume(const std::vector<std::string>& languages) const;
  float GetWhenStoryTalkingMusicVolume(const std::vector<std::string>& languages) const;

  bool BundlePremiumAllowBackgroundLoading() const override { return false; }
  // "<base>-content-loc-<language>" (lower case; English without a language).
  std::string GetContentBundleNameForLanguage(const std::string& language,
                                              bool full) const override;
  using BundledGameContent::GetContentBundleNameForLanguage;

  // Element bundles come when an element is opened.
  bool LoadLevelsWithGame() const override { return false; }
  // Each level's Bundle becomes its element's own bundle (none when the catalogue has none).
  void AppendLevels(const std::vector<Platform::Ref<SelectableLevel>>& levels) override;
  // Exactly the dependencies of the level's own bundle.
  BundleChecker GetBundleCheckerForLevel(const SelectableLevel& level) override;

  void RegisterContentData(FunvaleAccount& account) override;
  // Either file exists.
  bool HasSavedData() override;
  // Both records cleared.
  void ClearSavedData(FunvaleAccount& account) override;
  // The game record's controller first, the per-element one second (an entry is empty when its
  // controller is missing).
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount& account) override;

  // The account's controllers of this content; none before RegisterContentData.
  std::shared_ptr<ChemistryStateStorage> GetStateStorage(FunvaleAccount& account);
  std::shared_ptr<ChemistryLevelStorage> GetLevelStorage(FunvaleAccount& account);

  // The document's fields.
  ObjectReference _scenePrefab;
  ObjectReference _helpHandPrefab;
  ObjectReference _chemistryElementsView;
  LocalizedMusicVolumes _defaultThemeVolumes;
  LocalizedMusicVolumes _whenStoryTalkingThemeVolumes;
  std::string _saveLevelDataFilePath;
};

}  // namespace Velmoor::App::Chemistry
