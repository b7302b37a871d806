#pragma once
// The skills model's records: the six skills, an exercise's state, one exercise's phase and
// progress at one moment (SkillExerciseData), one skill's exercises (SkillInfo) and the overall
// level (SkillLevelInfo). Two exercise records are equal by name, phase, phase count, progress
// and phase end; the phase start, the total and the asset take no part.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmoor::App::Skills {

class ISkillExercise;

enum class Skill : std::int32_t {
  All = 0,
  Math = 1,
  Logic = 2,
  Reading = 3,
  Science = 4,
  Creativity = 5,
  Social = 6
};

enum class ExerciseState : std::int32_t { InProgress = 0, ReadyToCollect = 1, Completed = 2 };

// The enumerator name ("Math"); "" for a value that is none.
std::string SkillName(Skill skill);

struct ExerciseInfo {
  std::int32_t PhaseIndex = 0;
  std::int32_t Progress = 0;
  std::int32_t PhaseStart = 0;
  std::int32_t PhaseEnd = 0;

  bool operator==(const ExerciseInfo&) const = default;
};

struct SkillExerciseData {
  std::string Name;
  // Never stored: none in a loaded snapshot.
  ISkillExercise* SkillExercise = nullptr;
  ExerciseInfo Data;
  std::int32_t PhasesCount = 0;
  std::int32_t ProgressMax = 0;

  std::int32_t PhaseIndex() const noexcept { return Data.PhaseIndex; }
  std::int32_t Progress() const noexcept { return Data.Progress; }
  std::int32_t PhaseStart() const noexcept { return Data.PhaseStart; }
  std::int32_t PhaseEnd() const noexcept { return Data.PhaseEnd; }
  float ProgressCoef() const noexcept;
  float PhaseProgressCoef() const noexcept;

  bool operator==(const SkillExerciseData& other) const noexcept;
};

class SkillInfo {
 public:
  using Ptr = std::shared_ptr<SkillInfo>;

  App::Skills::Skill Skill = App::Skills::Skill::All;
  std::vector<SkillExerciseData> Exercises;

  // The mean of Progress / ProgressMax over the exercises (0 without exercises).
  float ProgressCoef() const noexcept;
};

class SkillLevelInfo {
 public:
  std::int32_t Level = 0;  // 0-based
  std::int32_t CompletedTask = 0;
  std::int32_t CurrentTask = 0;

  float ProgressCoef() const noexcept;
};

}  // namespace Velmoor::App::Skills

template <>
struct std::hash<Velmoor::App::Skills::SkillExerciseData> {
  std::size_t operator()(const Velmoor::App::Skills::SkillExerciseData& data) const noexcept;
};
