/*
 * Builds the game's bundle names, gives arriving levels the bundle of their own element, and
 * reaches the two saves through an account. AppendLevels has to run before
 * GetBundleCheckerForLevel is useful, since the checker is built from the Bundle set there. The
 * saves are reached by two lookups on the account, one for the game record and one for the element
 * records, and clearing, serializing and the typed getters share them.
 */
#include "games/chemistry/ChemistryGameContent.h"

#include <algorithm>

#include "base/Text.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Velmoor::App::Chemistry {

std::string ChemistryGameContent::ElementBundleName(const ChemistryLevel& level) const {
  // With the base name "chemistry" and the short table name "Cu" this gives
  // "chemistry-content-level-cu". AppendLevels looks the bundle up under exactly this name.
  return BundleBaseName() + "-content-level-" + Base::Text::ToLowerInvariant(level.ShortTableName);
}

std::string ChemistryGameContent::SaveLevelDataFilePath() const {
  // The stored path has to be relative: joining an absolute one would drop the persistent folder.
  return (Platform::Application::PersistentDataPath() / _saveLevelDataFilePath).string();
}

std::string ChemistryGameContent::GetContentBundleNameForLanguage(const std::string& language,
                                                                  bool) const {
  // The second argument has no effect on the name. With the base name "chemistry" an empty
  // language gives "chemistry-content-loc-english".
  return BundleBaseName() + "-content-loc-" +
         Base::Text::ToLowerInvariant(language.empty() ? std::string("English") : language);
}

float ChemistryGameContent::GetDefaultMusicVolume(const std::vector<std::string>& languages) const {
  return _defaultThemeVolumes.GetLocalizedVolume(languages);
}

float ChemistryGameContent::GetWhenStoryTalkingMusicVolume(
    const std::vector<std::string>& languages) const {
  return _whenStoryTalkingThemeVolumes.GetLocalizedVolume(languages);
}

void ChemistryGameContent::AppendLevels(const std::vector<Platform::Ref<SelectableLevel>>& levels) {
  const std::shared_ptr<IChemistryNeighbours> neighbours = FindChemistryNeighbours();
  // Entries that are not chemistry levels keep their Bundle but are still handed on below. Without
  // neighbours a chemistry level's Bundle is set to null, whatever it held before.
  for (const Platform::Ref<SelectableLevel>& incoming : levels) {
    // The asset manager names the bundle the level came in, the game's own; what the element
    // needs when it opens is its experiment's bundle.
    if (const Platform::Ref<ChemistryLevel> level = incoming.As<ChemistryLevel>())
      level->Bundle = neighbours ? neighbours->GetBundleEntry(ElementBundleName(*level)) : nullptr;
  }
  // Called last, so the levels already carry their own bundle when the base receives them.
  LevelsBundledGameContent::AppendLevels(levels);
}

BundleChecker ChemistryGameContent::GetBundleCheckerForLevel(const SelectableLevel& level) {
  // The names are copied into the checker, so it stays usable after the level is gone. A level
  // without a Bundle gives an empty list, and the checker then rejects every bundle.
  std::vector<std::string> names;
  if (level.Bundle)
    for (const auto& dependency : level.Bundle->Dependencies)
      names.push_back(dependency.BundleName);
  return [names = std::move(names)](const Brisola::Funvale::AssetBundles::BundleInstanceId& id) {
    return std::find(names.begin(), names.end(), id.BundleName) != names.end();
  };
}

void ChemistryGameContent::RegisterContentData(FunvaleAccount& account) {
  // The storage types named here are the ones GetStateStorage and GetLevelStorage cast to; a
  // different type in one place makes that getter return null.
  RegisterContentDataInternal<ChemistryStateStorage>(account, SaveFilePath());
  RegisterContentLevelDataInternal<ChemistryLevelStorage>(account, SaveLevelDataFilePath());
}

bool ChemistryGameContent::HasSavedData() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return false;
  const auto state = GetContentData(*account);
  const auto levels = GetContentLevelData(*account);
  return (state && state->HasSavedData()) || (levels && levels->HasSavedData());
}

void ChemistryGameContent::ClearSavedData(FunvaleAccount& account) {
  // Each save is cleared independently, so a missing one does not keep the other from being
  // cleared.
  if (const auto state = GetContentData(account)) state->Clear();
  if (const auto levels = GetContentLevelData(account)) levels->Clear();
}

std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>>
ChemistryGameContent::GetServerSerializableData(FunvaleAccount& account) {
  // The list has two entries even when a lookup or cast fails, so an entry's position still tells
  // which save it is.
  return {
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(GetContentData(account)),
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(
          GetContentLevelData(account))};
}

std::shared_ptr<ChemistryStateStorage> ChemistryGameContent::GetStateStorage(
    FunvaleAccount& account) {
  return std::dynamic_pointer_cast<ChemistryStateStorage>(GetContentData(account));
}

std::shared_ptr<ChemistryLevelStorage> ChemistryGameContent::GetLevelStorage(
    FunvaleAccount& account) {
  return std::dynamic_pointer_cast<ChemistryLevelStorage>(GetContentLevelData(account));
}

}  // namespace Velmoor::App::Chemistry
