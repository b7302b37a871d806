#pragma once
// A game's content descriptor: a content with saved progress and a server save. Its server save
// is one text per save-data object (GetServerSerializableData, by default the save-data
// controller) under the save version; a server copy of another version is ignored.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/content/AppContentBase.h"
#include "shell/content/IAccountServerSave.h"
#include "shell/skills/SkillInfo.h"

namespace Velmoor::Rarerar::Data {
class IServerSerializableData;
}

namespace Velmoor::App {

class GameContentBase : public AppContentBase, public IAccountServerSave {
 public:
  Skills::Skill LearningPlanIcon() const noexcept { return _learningPlanIcon; }
  std::int32_t SaveVersion() const noexcept { return _saveVersion; }
  std::string ServerSaveName() const override { return _serverSaveName; }
  const std::string& SaveFileName() const noexcept { return _saveFileName; }
  // The persistent data folder with SaveFileName (built again when the name changed).
  std::string SaveFilePath() const;
  virtual bool IsDownloadEnglishByDefault() const { return _isDownloadEnglishByDefault; }

  // The content's bundles in its languages (loadLevelContents is not consulted here).
  virtual BundleChecker GetBundleChecker(bool loadLevelContents);
  // The same with an extra predicate (id, English included by default, languages).
  BundleChecker GetBundleCheckerForLocalized(BundleNeedCheck isNeeded);
  using AppContentBase::GetBundleCheckerForLocalized;
  // Has the asset manager apply the content's bundles (when it has any), then shows the levels
  // they brought (when it has levels).
  void LoadBundles();

  // One element per save-data object: the account's save-data controller for this class (an
  // empty element when there is none, or when it is no IServerSerializableData).
  virtual std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>>
  GetServerSerializableData(FunvaleAccount& account);
  // None when there is nothing to save: no elements, an empty element, or a last element
  // without text.
  std::optional<ServerSaveContainer> GetSaveContainer() override;
  // Each element takes its text (one that fails is logged, the next still applied); a container
  // of another version changes nothing.
  void SaveFromServerSaveContainer(const ServerSaveContainer& container) override;
  // Asks the backend to clear this game's server save; `onComplete` (may be empty) hears
  // whether it was cleared.
  void ClearServerData(std::function<void(bool cleared)> onComplete = {});

  // The document's fields.
  Skills::Skill _learningPlanIcon = Skills::Skill::All;
  std::int32_t _saveVersion = 0;
  std::string _serverSaveName;
  std::string _saveFileName;
  bool _isDownloadEnglishByDefault = false;

 protected:
  GameContentBase() = default;

 private:
  mutable std::string _cachedSaveFilePath;
};

}  // namespace Velmoor::App
