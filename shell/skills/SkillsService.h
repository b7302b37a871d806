#pragma once
// The skills service: loads the skills configuration, computes every exercise's current state
// on demand (ActualizeSkillInfos reads every game's saves anew; nothing else refreshes the
// cache), sums the completed tasks into one overall level and keeps the snapshot of the
// progress the parent has collected, so that a phase reached since then is ready to collect.
//
// Stored: "Skills_LastShowedProgressBarTaskAmount" (the count when the progress window was last
// shown; -1 never), "Skills_LastsCompletedTasksAmount" (the collected count; -1 nothing ever
// collected), "Skills_LastsSkillInfos" (the collected snapshot). Progress made before the first
// look is collected silently and never celebrated. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"
#include "shell/skills/SkillInfo.h"
#include "shell/skills/SkillsConfig.h"

namespace Velmoor::App {
class ContextDebugMenuGroup;
}

namespace Velmoor::App::Skills {

class SkillsService : public Quarn::Service::ServiceBase {
 public:
  using Snapshot = std::vector<SkillInfo::Ptr>;

  static constexpr const char* LastShowedProgressBarTaskAmountKey =
      "Skills_LastShowedProgressBarTaskAmount";
  static constexpr const char* LastsCompletedTasksAmountKey = "Skills_LastsCompletedTasksAmount";
  static constexpr const char* LastsSkillInfosKey = "Skills_LastsSkillInfos";

  // `storage` none: the "Permanent" layer's storage at the first use of a value.
  explicit SkillsService(std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~SkillsService() override;

  std::optional<std::string> LogName() const override;

  // Loads the configuration from the resources (a missing one is logged; the service then
  // answers with no skills and level 0).
  void Initialize() override;
  const Platform::Ref<SkillsConfig>& Config() const noexcept { return config_; }
  void SetConfig(Platform::Ref<SkillsConfig> config) { config_ = std::move(config); }

  const std::optional<std::vector<SkillInfo::Ptr>>& CurrentSkillsInfos() const noexcept {
    return currentSkillsInfos_;
  }
  std::optional<std::vector<SkillInfo::Ptr>>& MutableCurrentSkillsInfos() noexcept {
    return currentSkillsInfos_;
  }
  // One subscriber, assigned.
  Base::Action<> ProgressUpdatedAction;

  void ActualizeSkillInfos();
  void RecalculateProgress();
  Platform::Ref<SkillsGameConfig> GetConfig(Skill skill) const;
  ISkillExercise* GetConfig(Skill skill, const SkillExerciseData& exercise) const;

  std::int32_t GetCurrentCompletedTasks() const;
  std::int32_t GetLastCompletedTasks();
  std::int32_t GetLastCompletedTasksForProgress();
  SkillLevelInfo GetLevelInfo(std::int32_t completedTasks) const;
  SkillLevelInfo GetLevelInfoByLevel(std::int32_t level) const;
  SkillLevelInfo GetCurrentLevelInfo() const;
  void LevelUp(SkillLevelInfo& result, bool once) const;

  // Evaluates a copy: the caller's record never changes.
  ExerciseState GetState(const SkillInfo& skillInfo, SkillExerciseData exerciseData);
  // A regressed exercise takes the snapshot's numbers into `exerciseData`.
  ExerciseState GetState(Skill skill, SkillExerciseData& exerciseData);
  bool HasAnyCompleted(const SkillInfo& skillInfo);
  // The parents' badge; the first call collects silently and answers false.
  bool HasAnyCompleted();

  void SetExerciseStateCollected(const SkillInfo& skillInfo, const SkillExerciseData& exerciseData);
  void ConferAllCompleted();
  void SaveLastProgress();
  bool NeedToShowMenuProgress();
  void OnProgressShowed();
  void ClearSkillState(Skill skill);
  void ClearExerciseState(Skill skill, const ISkillExercise& exercise);
  void ResetLastProgress();
  void AddDebugButtons();

  // The stored values (tests and the debug menu read them).
  Quarn::Engine::Settings::StoredSetting<std::int32_t>& LastShowedProgressBarTaskAmount() {
    return lastShowedProgressBarTaskAmount_;
  }
  Quarn::Engine::Settings::StoredSetting<std::int32_t>& LastsCompletedTasksAmount() {
    return lastsCompletedTasksAmount_;
  }
  Quarn::Engine::Settings::StoredSetting<Snapshot>& LastsSkillInfos() { return lastsSkillInfos_; }

 protected:
  void OnDispose() override;

 private:
  const SkillExerciseData* FindCollected(Skill skill, const std::string& name);
  void SaveSnapshot(Snapshot snapshot);

  Platform::Ref<SkillsConfig> config_;
  std::optional<std::vector<SkillInfo::Ptr>> currentSkillsInfos_;
  Quarn::Engine::Settings::StoredSetting<std::int32_t> lastShowedProgressBarTaskAmount_;
  Quarn::Engine::Settings::StoredSetting<std::int32_t> lastsCompletedTasksAmount_;
  Quarn::Engine::Settings::StoredSetting<Snapshot> lastsSkillInfos_;
  std::shared_ptr<ContextDebugMenuGroup> debugGroup_;
};

}  // namespace Velmoor::App::Skills
