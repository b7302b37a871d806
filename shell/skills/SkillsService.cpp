/*
 * Compares the progress that the games report now with what has already been collected, and turns
 * task counts into levels. ActualizeSkillInfos rereads the current records from the
 * configuration's exercises; the task and level getters work on that last reading and do not
 * refresh it. The collected side is a stored snapshot, kept by skill and exercise name, and
 * GetState decides an exercise's state from the two. Two stored counts, where -1 means nothing
 * saved yet, remember the collected total and the total last shown on the progress bar.
 */
#include "shell/skills/SkillsService.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Resources.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"

namespace Velmoor::App::Skills {

using Quarn::LogUtil;

SkillsService::SkillsService(std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : lastShowedProgressBarTaskAmount_(LastShowedProgressBarTaskAmountKey, -1, storage),
      lastsCompletedTasksAmount_(LastsCompletedTasksAmountKey, -1, storage),
      lastsSkillInfos_(LastsSkillInfosKey, Snapshot{}, storage) {}

SkillsService::~SkillsService() = default;

std::optional<std::string> SkillsService::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("SkillsService");
  return name;
}

void SkillsService::Initialize() {
  ServiceBase::Initialize();
  config_ = Platform::Resources::Load<SkillsConfig>(SkillsConfig::ResourcePath);
  if (!config_)
    LogUtil::LogError(*this,
                      std::string("No skills configuration at ") + SkillsConfig::ResourcePath);
}

void SkillsService::OnDispose() {
  // The buttons hold a raw this, so the group goes before the service does.
  if (debugGroup_) debugGroup_->Dispose();
  debugGroup_.reset();
  ServiceBase::OnDispose();
}

void SkillsService::ActualizeSkillInfos() {
  std::vector<SkillInfo::Ptr> infos;
  if (config_)
    for (const Platform::Ref<SkillsGameConfig>& skill : config_->Skills)
      if (skill) infos.push_back(skill->GetInfo());
  // Without a configuration the list is empty but set, which HasAnyCompleted relies on when it
  // dereferences it.
  currentSkillsInfos_ = std::move(infos);
}

void SkillsService::RecalculateProgress() {
  ActualizeSkillInfos();
  // Raised after the new list is in place, so listeners that ask for progress get the new values.
  if (ProgressUpdatedAction) ProgressUpdatedAction();
}

Platform::Ref<SkillsGameConfig> SkillsService::GetConfig(Skill skill) const {
  if (!config_) return {};
  for (const Platform::Ref<SkillsGameConfig>& entry : config_->Skills)
    if (entry && entry->Skill == skill) return entry;
  return {};
}

ISkillExercise* SkillsService::GetConfig(Skill skill, const SkillExerciseData& exercise) const {
  const Platform::Ref<SkillsGameConfig> entry = GetConfig(skill);
  if (!entry) return nullptr;
  for (ISkillExercise* asset : entry->Exercises())
    if (asset->ExerciseName() == exercise.Name) return asset;
  return nullptr;
}

namespace {
std::int32_t SumProgress(const std::vector<SkillInfo::Ptr>& infos) {
  std::int32_t sum = 0;
  for (const SkillInfo::Ptr& info : infos)
    if (info)
      for (const SkillExerciseData& exercise : info->Exercises) sum += exercise.Progress();
  return sum;
}
}  // namespace

std::int32_t SkillsService::GetCurrentCompletedTasks() const {
  return currentSkillsInfos_ ? SumProgress(*currentSkillsInfos_) : 0;
}

std::int32_t SkillsService::GetLastCompletedTasks() {
  return SumProgress(lastsSkillInfos_.Value());
}

std::int32_t SkillsService::GetLastCompletedTasksForProgress() {
  // The -1 of a first run counts as 0 here, so level sums do not start below zero.
  return std::max(0, lastShowedProgressBarTaskAmount_.Value());
}

SkillLevelInfo SkillsService::GetLevelInfo(std::int32_t completedTasks) const {
  SkillLevelInfo info;
  info.CompletedTask = completedTasks;
  LevelUp(info, false);
  return info;
}

SkillLevelInfo SkillsService::GetLevelInfoByLevel(std::int32_t level) const {
  SkillLevelInfo info;
  info.Level = level;
  if (config_ && !config_->Levels.empty()) {
    // Levels past the table use its last entry; with two entries, level 9 takes the second one's
    // TasksAmount while Level stays 9.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, level)),
                                             config_->Levels.size() - 1);
    info.CurrentTask = config_->Levels[index].TasksAmount;
  }
  return info;
}

SkillLevelInfo SkillsService::GetCurrentLevelInfo() const {
  return GetLevelInfo(GetCurrentCompletedTasks());
}

// Pays for levels one after another out of CompletedTask. With amounts 3 and 5, 10 tasks pass
// level 0 (7 left), then level 1 (2 left), and end as level 2 with 2 of 5, as the last amount
// repeats.
void SkillsService::LevelUp(SkillLevelInfo& result, bool once) const {
  if (!config_ || config_->Levels.empty()) return;
  const auto& levels = config_->Levels;
  while (true) {
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, result.Level)),
                                             levels.size() - 1);
    const std::int32_t amount = levels[index].TasksAmount;
    result.CurrentTask = amount;
    // A table entry below 1 would never let the loop end.
    if (result.CompletedTask < amount || amount < 1) return;
    ++result.Level;
    result.CompletedTask -= amount;
    if (once) return;
  }
}

// The result points into a stored record, so read it before that record is changed or erased;
// GetState copies its data at once.
const SkillExerciseData* SkillsService::FindCollected(Skill skill, const std::string& name) {
  for (const SkillInfo::Ptr& info : lastsSkillInfos_.Value()) {
    if (!info || info->Skill != skill) continue;
    for (const SkillExerciseData& exercise : info->Exercises)
      if (exercise.Name == name) return &exercise;
    return nullptr;
  }
  return nullptr;
}

// Takes the exercise by value because the overload below may overwrite its Data; this way the
// caller's record stays as it was.
ExerciseState SkillsService::GetState(const SkillInfo& skillInfo, SkillExerciseData exerciseData) {
  return GetState(skillInfo.Skill, exerciseData);
}

ExerciseState SkillsService::GetState(Skill skill, SkillExerciseData& current) {
  const SkillExerciseData* found = FindCollected(skill, current.Name);
  // An exercise that was never collected is compared with zeros: phase 0, progress 0.
  const ExerciseInfo collected = found ? found->Data : ExerciseInfo{};
  // Equal progress is tested first, so a phase just collected at its end, say 5 of 5, is not
  // offered again.
  if (current.Progress() == collected.Progress)
    return collected.Progress == current.ProgressMax ? ExerciseState::Completed
                                                     : ExerciseState::InProgress;
  if (current.PhaseIndex() > collected.PhaseIndex || current.Progress() >= current.PhaseEnd())
    return ExerciseState::ReadyToCollect;
  // The reported progress is below what was collected. The collected figures replace it, so with 8
  // of 20 collected and 3 reported, current shows 8; a full collection leaves current alone and
  // ends as Completed.
  if (collected.Progress > current.Progress() && collected.Progress < current.ProgressMax)
    current.Data = collected;
  return collected.Progress == current.ProgressMax ? ExerciseState::Completed
                                                   : ExerciseState::InProgress;
}

bool SkillsService::HasAnyCompleted(const SkillInfo& skillInfo) {
  bool any = false;
  for (const SkillExerciseData& exercise : skillInfo.Exercises)
    if (GetState(skillInfo, exercise) == ExerciseState::ReadyToCollect) any = true;
  return any;
}

bool SkillsService::HasAnyCompleted() {
  ActualizeSkillInfos();
  // On a first run, phases already finished are taken as collected without being announced, and
  // from then on only further progress counts as new.
  if (lastsCompletedTasksAmount_.Value() == -1) {
    SaveLastProgress();
    return false;
  }
  for (const SkillInfo::Ptr& info : *currentSkillsInfos_)
    if (info && HasAnyCompleted(*info)) return true;
  return false;
}

void SkillsService::SaveSnapshot(Snapshot snapshot) {
  // Entries are changed in place: SetValue would see the same list and skip the save.
  lastsSkillInfos_.SetValue(snapshot);
  lastsSkillInfos_.Save();
}

void SkillsService::SetExerciseStateCollected(const SkillInfo& skillInfo,
                                              const SkillExerciseData& exerciseData) {
  // This copies the list but shares its entries, so changing an existing record below also changes
  // the stored one.
  Snapshot snapshot = lastsSkillInfos_.Value();
  const std::string progressText =
      Base::Format("exersize:{0} progress:{1}", exerciseData.Name, exerciseData.Progress());
  auto entry = std::find_if(snapshot.begin(), snapshot.end(), [&](const SkillInfo::Ptr& info) {
    return info && info->Skill == skillInfo.Skill;
  });
  SkillExerciseData stored = exerciseData;
  stored.SkillExercise = nullptr;
  if (entry == snapshot.end()) {
    auto info = std::make_shared<SkillInfo>();
    info->Skill = skillInfo.Skill;
    info->Exercises.push_back(stored);
    snapshot.push_back(info);
    LogUtil::Log(*this, "Added new progress for " + progressText);
  } else {
    auto& exercises = (*entry)->Exercises;
    auto same = std::find_if(exercises.begin(), exercises.end(), [&](const SkillExerciseData& e) {
      return e.Name == exerciseData.Name;
    });
    if (same != exercises.end()) {
      // Only Data is refreshed; the phase count and total keep the values from the first
      // collection.
      same->Data = exerciseData.Data;
      LogUtil::Log(*this, "Updated progress for " + progressText);
    } else {
      exercises.push_back(stored);
      LogUtil::Log(*this, "Added new progress for " + progressText);
    }
  }
  SaveSnapshot(std::move(snapshot));
  // Must follow SaveSnapshot, since the total is summed from the stored snapshot.
  lastsCompletedTasksAmount_.SetValue(GetLastCompletedTasks());
}

void SkillsService::ConferAllCompleted() {
  if (!currentSkillsInfos_) return;
  const std::vector<SkillInfo::Ptr> infos = *currentSkillsInfos_;
  for (const SkillInfo::Ptr& info : infos) {
    if (!info) continue;
    for (const SkillExerciseData& exercise : info->Exercises)
      if (GetState(*info, exercise) == ExerciseState::ReadyToCollect)
        SetExerciseStateCollected(*info, exercise);
  }
}

void SkillsService::SaveLastProgress() {
  if (lastsCompletedTasksAmount_.Value() == -1) ConferAllCompleted();
  // Summed after the conferring, so it includes what that has just collected.
  const std::int32_t collected = GetLastCompletedTasks();
  lastsCompletedTasksAmount_.SetValue(collected);
  LogUtil::Log(*this, Base::Format("Saved progress:{0}", collected));
}

bool SkillsService::NeedToShowMenuProgress() {
  ActualizeSkillInfos();
  const std::int32_t shown = lastShowedProgressBarTaskAmount_.Value();
  const std::int32_t current = GetCurrentCompletedTasks();
  // The first call only records the current total as the baseline. Afterwards 7 shown and 9
  // current gives true, while a total that fell gives false.
  if (shown == -1) {
    lastShowedProgressBarTaskAmount_.SetValue(current);
    return false;
  }
  return shown < current;
}

// Moves the baseline of NeedToShowMenuProgress to the current total; until then the same tasks
// keep counting as new.
void SkillsService::OnProgressShowed() {
  lastShowedProgressBarTaskAmount_.SetValue(GetCurrentCompletedTasks());
}

void SkillsService::ClearSkillState(Skill skill) {
  Snapshot snapshot = lastsSkillInfos_.Value();
  auto entry = std::find_if(snapshot.begin(), snapshot.end(), [&](const SkillInfo::Ptr& info) {
    return info && info->Skill == skill;
  });
  if (entry == snapshot.end()) return;
  // With no entry left, GetState compares with zeros, so phases already collected can be collected
  // again.
  snapshot.erase(entry);
  SaveSnapshot(std::move(snapshot));
}

void SkillsService::ClearExerciseState(Skill skill, const ISkillExercise& exercise) {
  Snapshot snapshot = lastsSkillInfos_.Value();
  for (const SkillInfo::Ptr& info : snapshot) {
    if (!info || info->Skill != skill) continue;
    auto& exercises = info->Exercises;
    const std::string name = exercise.ExerciseName();
    auto found = std::find_if(exercises.begin(), exercises.end(),
                              [&](const SkillExerciseData& e) { return e.Name == name; });
    if (found == exercises.end()) return;
    exercises.erase(found);
    SaveSnapshot(std::move(snapshot));
    // The loop is still walking the list that was just moved away, so it must not continue.
    return;
  }
}

// Goes back to the first-run state, in which the next HasAnyCompleted again collects finished
// phases silently.
void SkillsService::ResetLastProgress() {
  lastShowedProgressBarTaskAmount_.SetValue(-1);
  lastsCompletedTasksAmount_.SetValue(-1);
  SaveSnapshot({});
}

void SkillsService::AddDebugButtons() {
  if (!debugGroup_) debugGroup_ = std::make_shared<ContextDebugMenuGroup>("Reset");
  debugGroup_->AddButton(
      "Reset: Skills", [this] { ResetLastProgress(); }, false, 0);
  debugGroup_->AddButton(
      "Skill: Confer all skills", [this] { ConferAllCompleted(); }, false, 0);
}

}  // namespace Velmoor::App::Skills
