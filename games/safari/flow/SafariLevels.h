#pragma once
// The level records of the safari game's configuration: a level set (SafariLevelsSet, an asset of
// the bundle) holds its levels, each with the next level after a completion of grade 0, 1 or 2
// (LevelOption), and one CarriageTaskSet per level: the carriages the train gets, the cargo the
// ship brings and the tag groups the elephant asks for. Level ids are two decimal numbers joined
// by "_": "0_0" is the start level (with the tutorial hints), "100_0" the last one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Velmoor::App::Safari {

struct LevelOption {
  std::string levelID;
  // The reward the level-complete window shows; none once the next level was completed.
  Platform::Ref<Platform::GameObject> rewardPrefab;

  std::string ToString() const { return levelID; }
  LevelOption GetShallowCopy() const { return *this; }
};

struct Level {
  std::string ID;
  std::string displayName;
  std::string description;
  // Entry k follows a completion of grade k (SafariGameManager::CalculateCompletionLevel).
  std::vector<LevelOption> nextLevelOptions;
};

struct CarriageInfo {
  Quarn::Engine::AssetReference<Platform::GameObject> CarriageAsset;
};

struct ItemInfo {
  Platform::Vector2 Position;
  std::vector<std::string> Tags;
  Quarn::Engine::AssetReference<Platform::GameObject> PrefabAsset;
};

// A group of tags the level's task asks for ("TagsGroup" of the task: AllowedTags, RequiredAmount).
struct TaskTagsGroup {
  std::vector<std::string> AllowedTags;
  std::int32_t RequiredAmount = 0;
};

struct CarriageTaskSet {
  std::string LevelID;
  std::vector<CarriageInfo> Carriages;
  std::vector<ItemInfo> Items;
  std::vector<TaskTagsGroup> Tags;
  Quarn::Engine::AssetReference<Platform::GameObject> BubbleAsset;
};

struct CarriageLevelTaskSet {
  std::vector<CarriageTaskSet> CarriageTaskLevels;
};

class SafariLevelsSet : public Platform::ScriptableObject {
 public:
  // The first level with that id; none when absent.
  const Level* FindLevel(const std::string& id) const;
  // The first task of the level; none when absent.
  const CarriageTaskSet* FindCarriageTaskSet(const std::string& levelId) const;

  // What the editor's validation does: sorts the levels by id and logs what is wrong with them
  // (empty or duplicate ids, no next options, next options naming no level of the set).
  void Validate();

  // The document's fields.
  std::string displayName;
  std::string id;
  std::vector<Level> levels;
  CarriageLevelTaskSet CarriageTaskLevels;
};

// Level-id order: both pieces as numbers ("2_9" before "2_10", "9_5" before "10_0"); a piece
// that is no number counts as 0, an id with fewer pieces first when the others are equal.
bool LevelIdLess(const std::string& a, const std::string& b);

}  // namespace Velmoor::App::Safari
