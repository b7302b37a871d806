#pragma once
// One classroom level, from its screen to its result. The game state makes it, sets
// OverrideSectionId, OnCompleteLevelAction (and, for the learning plan, SkipResultsWindow and its
// own OnBackAction), calls Init(level) and Start; it reads GetStarsPercent, GetPreassesmentGoals,
// PreassesmentLevel and GetExamResult when OnCompleteLevelAction runs, and Stop ends it.
//
// The life of a visit:
// - Start: a placement level taken before only replays its result window (the block's stored
//   goals) and ends when that closes. Otherwise the level screen opens, then the continue
//   window when progress is stored (Continue plays on from the first unfinished activity,
//   Restart drops the progress), then the first activity.
// - Per activity: shown (controls on, the completion poll lights the accept button) → accepted
//   (controls off, the activity judges) → restarted when a wrong answer may not count, or
//   recorded (result stored as progress) and the next playable activity shown. Consecutive
//   activities of one descriptor share one view; another descriptor unloads the view and its
//   bundles, keeping the ones the next view needs.
// - A placement level plays its first and last activity and what its analyzers add; its
//   analyzers also gather the child's goals and placement level.
// - Completing: progress removed, OnCompleteLevelAction, then the placement-result window, the
//   result window (Next ends, Try again replays from activity 0) or, for the learning plan,
//   nothing.
// - OnBackAction hands control back; the game state's next switch calls Stop.
//
// Main thread only. Timers are unscaled tween delays.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomSubStateBase.h"
#include "classroom/level/ClassroomLevelNeighbours.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Classroom {

struct ClassroomLevelData;
class ClassroomAnalytic;
class ExamLevelAnalyzerBase;

class ClassroomLevelSubState : public ClassroomSubStateBase,
                               public std::enable_shared_from_this<ClassroomLevelSubState> {
 public:
  using ResultType = ClassroomActivityResult::ResultType;
  using Goal = ClassroomSectionConfig::Goal;

  // The app's neighbours when none are given.
  explicit ClassroomLevelSubState(std::shared_ptr<IClassroomLevelNeighbours> neighbours = nullptr,
                                  std::shared_ptr<ClassroomAnalytic> analytic = nullptr);
  ~ClassroomLevelSubState() override;

  // The level sub-state started last; none once it is gone.
  static std::shared_ptr<ClassroomLevelSubState> Instance();
  // (level, activity index) → the activity's analytics id; the game state sets
  // "{0}_activity_{1}" (the default), the learning plan its own.
  static std::string DefaultAnalyticId(const ClassroomLevelData& level, std::int32_t index);
  static inline Base::Func<std::string, const ClassroomLevelData&, std::int32_t> GetAnalyticId =
      &ClassroomLevelSubState::DefaultAnalyticId;

  // Invoked once when the level completes, before any result window.
  Base::Action<> OnCompleteLevelAction;
  // The section whose configuration the level uses; none: the service's current section.
  std::optional<std::string> OverrideSectionId;
  // The section's localized and common bundles, held for the level.
  ClassroomBundleEntry LocalizedBundle;
  ClassroomBundleEntry CommonBundle;

  std::vector<Goal> PreassesmentGoals;
  // The level the child is placed at.
  std::string PreassesmentLevel;
  bool PreassesmentIdealGoals = false;
  // The block's exam analyzer (exam levels only).
  Platform::Ref<ExamLevelAnalyzerBase> ExamAnalyzer;

  // ---- sub-state ----
  Classroom::SubStateType SubStateType() const override { return SubStateType::Level; }
  Platform::Ref<Quarn::Sound::Sound> Music() const override;
  using ClassroomSubStateBase::Init;
  void Init(std::shared_ptr<ClassroomLevelData> levelData);
  void Start() override;
  void Stop() override;

  // ---- what the game state reads ----
  // 0..1: the share of Completed results (none: 0); 1 for placement and just-for-fun levels.
  float GetStarsPercent() const;
  // "!" or "?" (ideal goals or not), "|", the goal ids joined by ";"; none unless placement.
  std::optional<std::string> GetPreassesmentGoals() const;
  bool GetExamResult() const;
  std::string SectionId() const;
  Platform::Ref<ClassroomSectionConfig> SectionConfig() const;
  bool Preassesment() const;
  bool Exam() const;

  // ---- the run (the screen's commands and the flow) ----
  void StartLevel();
  void StartActivityView(std::int32_t index);
  void TryToAcceptActivity();
  void PassActivity();
  void RestartActivity();
  void ShowFAQ();
  void HideFAQ();
  void CompleteLevel();
  void RepeatLevel();
  void EndLevel();
  // Applies a goals text: mode "+" adds, any other mode first clears.
  void AddPreassesmentGoals(const std::string& goals);
  // The current activity's attempt as a report (ids, whole seconds from the level's start to
  // the activity's and from the activity's start to now, Completed, the result's details),
  // raised through ActivityResultSent and returned; none without a current activity.
  std::optional<ClassroomActivityResultData> SendActivityResult();
  Base::Event<const ClassroomActivityResultData&> ActivityResultSent;

  // ---- state, for the game state's debug menu and tests ----
  const std::shared_ptr<ClassroomLevelData>& LevelData() const noexcept { return _levelData; }
  const std::vector<ClassroomActivityResult>& Results() const noexcept { return _results; }
  const std::vector<std::int32_t>& AvailableActivities() const noexcept {
    return _availableActivities;
  }
  std::int32_t CurrentActivityIndex() const noexcept { return _currentActivityIndex; }
  const std::shared_ptr<IClassroomLevelActivity>& CurrentActivityView() const noexcept {
    return _currentActivityView;
  }

 private:
  void FillAvailableActivities();
  bool LevelHaveSavedProgress() const;
  void ShowRestoreWindow();
  void OnLevelScreenCreated(const std::shared_ptr<IClassroomLevelScreen>& screen);
  void SetRestartToDefault();
  void LoadCurrentActivityView(const ClassroomActivityData& data);
  void LoadAdditionalBundles(const std::vector<std::string>& names);
  void UnloadCurrentActivityView(const ClassroomActivityData* nextData);
  void RestartAcceptBtnGlowing();
  void CheckActivityCompleted(float delay);
  void KillCompletionPoll();
  void OnActivityResultUpdated(bool tutorial);
  void AnalyzePreassesment();
  void AddActivityResult();
  void GoToTheNextActivity(ClassroomLevelState state, Base::Action<> followUp = {});
  void OnClose();
  void ShowResultView(float stars);
  void ShowPreassesmentResultView();
  std::string CurrentAnalyticId() const;
  bool CurrentIsVideo() const;
  void TrackActivityCompleted(bool completed);
  std::weak_ptr<ClassroomLevelSubState> Weak() { return weak_from_this(); }

  std::shared_ptr<IClassroomLevelNeighbours> _neighbours;
  std::shared_ptr<ClassroomAnalytic> _analytic;
  std::shared_ptr<IClassroomLevelScreen> _viewController;
  bool _resultsViewOpen = false;
  std::shared_ptr<ClassroomLevelData> _levelData;
  std::vector<ClassroomActivityResult> _results;
  std::optional<ClassroomActivityData> _currentActivityData;
  std::shared_ptr<IClassroomLevelActivity> _currentActivityView;
  std::optional<ClassroomLevelActivityDescriptor> _currentActivityConfig;
  ClassroomBundleEntry _currentActivityBundleEntry;
  std::map<std::string, ClassroomBundleEntry> _additionalActivityBundleEntries;
  std::int32_t _currentActivityIndex = 0;
  std::vector<std::int32_t> _availableActivities;
  Base::DateTime _levelStartTime;
  Base::DateTime _activityStartTime;
  Platform::Tween _completeLevelChecker;
};

}  // namespace Velmoor::App::Classroom
