/*
 * Works out the ratios, equality and hash of the skill records from the integers they hold.
 * Nothing is cached, so a result follows the fields as they are at the call.
 */
#include "shell/skills/SkillInfo.h"

#include <functional>

namespace Velmoor::App::Skills {

namespace {
float Ratio(std::int32_t part, std::int32_t whole) {
  // The casts come before the division; in integers 3 / 4 would be 0 instead of 0.75.
  return static_cast<float>(part) / static_cast<float>(whole);
}
}  // namespace

std::string SkillName(Skill skill) {
  switch (skill) {
    case Skill::All:
      return "All";
    case Skill::Math:
      return "Math";
    case Skill::Logic:
      return "Logic";
    case Skill::Reading:
      return "Reading";
    case Skill::Science:
      return "Science";
    case Skill::Creativity:
      return "Creativity";
    case Skill::Social:
      return "Social";
  }
  // A value outside the enumerators comes back as its number, such as "9".
  return std::to_string(static_cast<std::int32_t>(skill));
}

float SkillExerciseData::ProgressCoef() const noexcept { return Ratio(Progress(), ProgressMax); }

float SkillExerciseData::PhaseProgressCoef() const noexcept {
  // Counts from 0, not from the phase's start: 7 tasks in a phase from 5 to 10 give 0.7, not 0.4.
  return Ratio(Progress(), PhaseEnd());
}

bool SkillExerciseData::operator==(const SkillExerciseData& other) const noexcept {
  return Name == other.Name && PhaseIndex() == other.PhaseIndex() &&
         PhasesCount == other.PhasesCount && Progress() == other.Progress() &&
         PhaseEnd() == other.PhaseEnd();
}

float SkillInfo::ProgressCoef() const noexcept {
  if (Exercises.empty()) return 0.0f;
  float sum = 0.0f;
  for (const SkillExerciseData& exercise : Exercises) sum += exercise.ProgressCoef();
  return sum / static_cast<float>(Exercises.size());
}

float SkillLevelInfo::ProgressCoef() const noexcept { return Ratio(CompletedTask, CurrentTask); }

}  // namespace Velmoor::App::Skills

std::size_t std::hash<Velmoor::App::Skills::SkillExerciseData>::operator()(
    const Velmoor::App::Skills::SkillExerciseData& data) const noexcept {
  // Mixes the same five fields that operator== compares, so equal records hash alike; change the
  // two together.
  std::size_t hash = std::hash<std::string>{}(data.Name);
  for (std::int32_t value : {data.PhaseIndex(), data.PhasesCount, data.Progress(), data.PhaseEnd()})
    hash = hash * 31 + std::hash<std::int32_t>{}(value);
  return hash;
}
