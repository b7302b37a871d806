#pragma once
// The skill exercise contract. A game that takes part defines an exercise asset class that reads
// its own saved progress and expresses it as a number of completed tasks, divided into phases:
//
//   class AlphabetSkillExercise final : public LevelPhasesSkillExercise<AlphabetGameContent> {
//     SkillExerciseData GetInfo() override { return GetInfo(CountCompletedLevels()); }
//   };
//
// LevelPhasesSkillExercise's thresholds (`_levels`, ascending) are the completed-task counts at
// which its phases end; a last threshold of the largest int32 means "all the game's levels", the
// total that the game passes to GetSkillStateForCompleted.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "shell/content/AppContentBase.h"
#include "shell/skills/SkillInfo.h"

namespace Velmoor::App::Skills {

class ISkillExercise {
 public:
  virtual ~ISkillExercise() = default;
  virtual std::string ExerciseName() const = 0;
  // The exercise's current record, read from the game's saves.
  virtual SkillExerciseData GetInfo() = 0;
  // The record for that many completed tasks.
  virtual SkillExerciseData GetInfo(std::int32_t progress) = 0;
  // The game's content descriptor; none when the app has none of its type.
  virtual Platform::Ref<AppContentBase> GetContent() = 0;
};

// The asset side shared by every exercise: its name, set in the document.
class SkillExerciseBase : public Platform::ScriptableObject, public ISkillExercise {
 public:
  std::string ExerciseName() const override { return _exerciseName; }

  // The document's fields.
  std::string _exerciseName;

 protected:
  // The first content of the app configuration that is a TContent.
  static Platform::Ref<AppContentBase> FirstAppContent(
      bool (*isContent)(const AppContentBase& content));
};

class LevelPhasesSkillExerciseBase : public SkillExerciseBase {
 public:
  static constexpr std::int32_t AllLevels = std::numeric_limits<std::int32_t>::max();

  SkillExerciseData GetInfo(std::int32_t progress) override {
    return GetSkillStateForCompleted(progress, 0);
  }
  using SkillExerciseBase::GetInfo;

  // The document's fields.
  std::vector<std::int32_t> _levels;

 protected:
  // totalCount 0: the last threshold is the total.
  SkillExerciseData GetSkillStateForCompleted(std::int32_t completedCount, std::int32_t totalCount);
};

// An exercise of the game whose descriptor type is TContent.
template <class TContent, class TBase = SkillExerciseBase>
class SkillExercise : public TBase {
 public:
  Platform::Ref<AppContentBase> GetContent() override { return GetContentInternal(); }

 protected:
  Platform::Ref<TContent> GetContentInternal() const {
    return SkillExerciseBase::FirstAppContent([](const AppContentBase& content) {
             return dynamic_cast<const TContent*>(&content) != nullptr;
           })
        .template As<TContent>();
  }
};

template <class TContent>
using LevelPhasesSkillExercise = SkillExercise<TContent, LevelPhasesSkillExerciseBase>;

}  // namespace Velmoor::App::Skills
