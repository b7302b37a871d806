#pragma once
// The river boat game's level data, assets of the content bundle: the difficulty (its levels in
// list order and the rewards beside the river from the very first start), each level (one river
// chunk) and the level's resources (its gift, the cargo on the boat and the shore containers).
//
// The chain relies on level IDs starting at 0 in list order; the highest ID is the finale chunk.

#include <memory>
#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/content/Difficulty.h"
#include "shell/content/SelectableLevel.h"

namespace Brisola::Funvale::AssetBundles {
class AssetsManager;
class AssetBundleStorageDataEntry;
}  // namespace Brisola::Funvale::AssetBundles

namespace Velmoor::App::Bamboo {

class BambooLevelResources : public Platform::ScriptableObject {
 public:
  // The gift: spawned at the chunk's reward points when the panda hands it over, restored at
  // start once the level is passed. No layout: the level has no gift.
  Lib::Spawning::SpawnInfo RewardSpawnInfo;
  // The cargo loaded onto the boat.
  Lib::Spawning::SpawnInfo PlayerSpawnInfo;
  // The containers spawned into the chunk.
  Lib::Spawning::SpawnInfo SceneSpawnInfo;
};

// A resources path as stored: ResourcePath drops "Assets/Resources/" and ".asset".
struct BambooLevelResourcesRef {
  std::string AssetPath;
  std::string ResourcePath() const;
};

class BambooLevel : public Level {
 public:
  using Manager = Brisola::Funvale::AssetBundles::AssetsManager;
  using Entry = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry;

  void Init(std::shared_ptr<Manager> manager, std::shared_ptr<Entry> bundle);
  // Loaded on first use and cached; loaded again once the cached asset is destroyed. None when
  // the reference resolves to nothing.
  Platform::Ref<BambooLevelResources> Resources();

  const std::shared_ptr<Entry>& Bundle() const noexcept { return _bundle; }

  Quarn::Engine::AssetReference<BambooLevelResources> BambooLevelResourcesReference;

 private:
  std::weak_ptr<Manager> _manager;
  std::shared_ptr<Entry> _bundle;
  Platform::Ref<BambooLevelResources> _resources;
};

class BambooDifficulty : public Difficulty<BambooLevel> {
 public:
  // The rewards beside the river from the very first start.
  Lib::Spawning::SpawnInfo InitialRewardSpawnInfo;
};

}  // namespace Velmoor::App::Bamboo
