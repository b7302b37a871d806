#pragma once
// Builds a skills configuration in code for the skills tests: an exercise asset of type T added
// to the entry of its skill (the entry made on first use, with the given games).

#include <string>
#include <utility>
#include <vector>

#include "shell/skills/SkillsConfig.h"

namespace Velmoor::App::Skills::Fixtures {

template <class T>
Platform::Ref<T> AddSkillExercise(const Platform::Ref<SkillsConfig>& config, Skill skill,
                                  std::string name, std::vector<std::int32_t> levels,
                                  std::vector<GameContentId> games = {}) {
  Platform::Ref<SkillsGameConfig> entry;
  for (const auto& existing : config->Skills)
    if (existing->Skill == skill) entry = existing;
  if (!entry) {
    entry = Platform::ScriptableObject::CreateInstance<SkillsGameConfig>();
    entry->Skill = skill;
    entry->Contents = std::move(games);
    config->Skills.push_back(entry);
  }
  auto exercise = Platform::ScriptableObject::CreateInstance<T>();
  exercise->_exerciseName = std::move(name);
  exercise->_levels = std::move(levels);
  auto items = entry->_exercises.Items().value_or(std::vector<Platform::Ref<SkillExerciseBase>>{});
  std::vector<Platform::Ref<Platform::ScriptableObject>> stored(items.begin(), items.end());
  stored.push_back(exercise);
  entry->_exercises.SetItems(stored);
  return exercise;
}

}  // namespace Velmoor::App::Skills::Fixtures
