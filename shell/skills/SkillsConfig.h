#pragma once
// The skills configuration ("Configs/Skills/SkillsConfig" in the resources): the level table
// (tasks that pass each 0-based level; at least one entry, each at least 1) and one entry per
// skill in display order, with its colour, icon, the games that train it and its exercise
// assets (child assets of the entry).

#include <cstdint>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/ChildAssetProperty.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/math/Color.h"
#include "shell/content/GameContentId.h"
#include "shell/skills/SkillExercise.h"
#include "shell/skills/SkillInfo.h"

namespace Velmoor::App::Skills {

struct SkillsLevelData {
  std::int32_t TasksAmount = 1;
  bool operator==(const SkillsLevelData&) const = default;
};

class SkillsGameConfig : public Platform::ScriptableObject {
 public:
  // The exercise assets in stored order (missing ones left out).
  std::vector<ISkillExercise*> Exercises() const;
  // Skill and, per exercise in order, its current record.
  SkillInfo::Ptr GetInfo() const;

  // The document's fields.
  App::Skills::Skill Skill = App::Skills::Skill::All;
  Platform::Color Color{1, 1, 1, 1};
  Quarn::Engine::AssetReference<Platform::Sprite> Icon;
  std::vector<GameContentId> Contents;
  Quarn::Engine::ChildAssetProperty<SkillExerciseBase> _exercises;
};

class SkillsConfig : public Platform::ScriptableObject {
 public:
  static constexpr const char* ResourcePath = "Configs/Skills/SkillsConfig";

  // The document's fields.
  std::vector<SkillsLevelData> Levels;
  std::vector<Platform::Ref<SkillsGameConfig>> Skills;
};

}  // namespace Velmoor::App::Skills
