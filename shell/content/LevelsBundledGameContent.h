#pragma once
// LevelsBundledGameContent<T>: a game in bundles whose levels (T, a SelectableLevel kind) arrive
// inside its bundles. The level list starts empty and grows each time the asset manager loads
// one of the game's level bundles (AppendLevels); a level that comes again from a newer bundle
// replaces the listed one (same ID and asset name), levels of an unloaded bundle drop out at the
// next merge, and the list is kept in Index order. Its saves are per-level records: the
// level-data controller is its save data, and a level marked new counts as new until it was
// seen. The default checker leaves out the per-level content bundles unless LoadLevelsWithGame.
//
// A game module declares the instance before its own descriptor class:
//   RegisterLevelsBundledGameContent<AlphabetLevel>(m);
//   m.Class<AlphabetGameContent>("…").Base<LevelsBundledGameContent<AlphabetLevel>>()…;

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/reflection/Builder.h"
#include "framework/collections/ArrayExtSorting.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/data/IDataController.h"
#include "shell/backend/data/ILevelDataBaseController.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/IContentWithLevels.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/BundleInstanceId.h"

namespace Velmoor::App {

template <class T>
class LevelsBundledGameContent : public BundledGameContent, public IContentWithLevels {
  static_assert(std::is_base_of_v<SelectableLevel, T>, "a selectable level kind");

 public:
  using LevelRef = Platform::Ref<T>;

  // The levels merged so far, in Index order (a live view).
  const std::vector<LevelRef>& Levels() const noexcept { return _levels; }
  // The first listed level of that ID; none when absent.
  LevelRef GetLevelById(std::int32_t id) const {
    for (const LevelRef& level : _levels)
      if (level && level->ID() == id) return level;
    return {};
  }

  void AppendLevels(const std::vector<Platform::Ref<SelectableLevel>>& levels) override {
    std::erase_if(_levels, [](const LevelRef& level) { return !level; });
    for (const Platform::Ref<SelectableLevel>& incoming : levels) {
      LevelRef level = incoming.template As<T>();
      if (!level) {
        // A bundle's asset of another kind would break every later lookup; it stays out.
        if (incoming)
          Quarn::LogUtil::LogError(*this,
                                   "Level " + incoming->Name() + " is not a level of this content");
        continue;
      }
      std::erase_if(_levels, [&level](const LevelRef& listed) {
        return listed->ID() == level->ID() && listed->Name() == level->Name();
      });
      _levels.push_back(std::move(level));
    }
    if (_levels.size() > 1)
      Quarn::Collections::ArrayExt::Quicksort(_levels, [](const LevelRef& a, const LevelRef& b) {
        return a->Index() < b->Index() ? -1 : (a->Index() > b->Index() ? 1 : 0);
      });
  }
  // The list is shown live, so there is no stale view to drop.
  void AppendLevelsFromBundles() override {}
  bool ContainsLevelsInBundle(
      const Brisola::Funvale::AssetBundles::BundleInstanceId& id) const override {
    return id.BundleName.find("loc") == std::string::npos &&
           id.BundleName.find(BundleBaseName()) != std::string::npos;
  }
  // Some level marked new (and not coming soon) whose record says it was not seen.
  virtual bool HasNewLevels(FunvaleAccount& account) {
    auto* records =
        dynamic_cast<Rarerar::Data::ILevelDataBaseController*>(GetContentLevelData(account).get());
    if (records == nullptr) return false;
    for (const LevelRef& level : _levels) {
      if (!level || !level->IsNew() || level->IsComingSoon()) continue;
      const auto record = records->GetLevelDataBase(level->ID());
      if (record && !record->LevelSeen) return true;
    }
    return false;
  }

  // Its saves are the level-data controller's.
  void RegisterContentData(FunvaleAccount&) override {}
  bool HasSavedData() override {
    const std::shared_ptr<FunvaleAccount> account = Account();
    if (!account) return false;
    const auto levels = GetContentLevelData(*account);
    return levels && levels->HasSavedData();
  }
  void ClearSavedData(FunvaleAccount& account) override {
    if (auto levels = GetContentLevelData(account)) levels->Clear();
  }
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount& account) override {
    return {std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(
        GetContentLevelData(account))};
  }
  BundleChecker GetBundleChecker(bool loadLevelContents) override {
    return BundledGameContent::GetBundleChecker(loadLevelContents, nullptr);
  }
  using BundledGameContent::GetBundleChecker;

 protected:
  LevelsBundledGameContent() = default;

 private:
  std::vector<LevelRef> _levels;
};

template <class T>
void RegisterLevelsBundledGameContent(Base::Reflection::ModuleBuilder& m) {
  m.Class<LevelsBundledGameContent<T>>().template Base<BundledGameContent>().Abstract();
}

}  // namespace Velmoor::App
