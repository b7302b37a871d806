/*
 * Turns one skill's child exercise assets into a plain list and, from it, a fresh record of the
 * progress in that skill.
 */
#include "shell/skills/SkillsConfig.h"

namespace Velmoor::App::Skills {

std::vector<ISkillExercise*> SkillsGameConfig::Exercises() const {
  // The pointers are borrowed; the assets stay owned by their references.
  std::vector<ISkillExercise*> exercises;
  if (const auto items = _exercises.Items())
    for (const Platform::Ref<SkillExerciseBase>& item : *items)
      if (item) exercises.push_back(item.Get());
  return exercises;
}

SkillInfo::Ptr SkillsGameConfig::GetInfo() const {
  auto info = std::make_shared<SkillInfo>();
  info->Skill = Skill;
  for (ISkillExercise* exercise : Exercises()) info->Exercises.push_back(exercise->GetInfo());
  return info;
}

}  // namespace Velmoor::App::Skills
