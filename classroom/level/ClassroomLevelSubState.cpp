/*
 * Runs one classroom level: it chooses activities, loads and unloads their views and bundles,
 * collects results and shows the closing screen. Init must set the level before Start, which makes
 * the level screen, offers saved progress and begins an activity. Accepting or passing leads
 * through GoToTheNextActivity either to the next StartActivityView or to CompleteLevel. Screens,
 * bundles, sound and stored progress are reached through _neighbours, and callbacks handed out
 * hold weak references, so one that fires after the runner is gone does nothing. The owner learns
 * of the end through OnBackAction, while Stop does the teardown.
 */
#include "classroom/level/ClassroomLevelSubState.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/level/ClassroomAnalytic.h"
#include "classroom/level/ClassroomLevelNeighbours.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/tween/Tweens.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Velmoor::App::Classroom {

namespace level_detail {

// The level screen's item states.
constexpr auto ItemPassed = static_cast<ClassroomLevelState>(1);
constexpr auto ItemCompleted = static_cast<ClassroomLevelState>(2);
constexpr auto ItemFailed = static_cast<ClassroomLevelState>(3);
constexpr auto ItemCurrent = static_cast<ClassroomLevelState>(5);

constexpr std::string_view ClassroomMainFvBundle = "classroom-main-fv";
constexpr std::string_view TutorialActivityConfig = "MathTutorial";
constexpr std::string_view DebugLevelId = "DebugLevel";
constexpr float MusicFade = 0.3f;
constexpr float CheckRepeatSeconds = 1.0f;

// The slot holds a weak pointer, so it does not keep a runner alive: Instance returns null once
// the last owner lets go. Start fills it, so the runner started last is the one found.
std::weak_ptr<ClassroomLevelSubState>& InstanceSlot() {
  static std::weak_ptr<ClassroomLevelSubState> instance;
  return instance;
}

// Empty parts are kept and there is at least one part: "!|a;b" split at the bar gives "!" and
// "a;b", "a;" split at the semicolon gives "a" and an empty part, and an empty text gives one
// empty part. Callers rely on this when they test for exactly two parts.
std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const auto at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::int64_t WholeSeconds(const Base::TimeSpan& span) {
  return static_cast<std::int64_t>(span.TotalSeconds());
}

}  // namespace level_detail

using namespace level_detail;

// The fallback for _analytic reads _neighbours, and members are initialized in the order of their
// declaration, so _neighbours must be declared before _analytic in the class.
ClassroomLevelSubState::ClassroomLevelSubState(
    std::shared_ptr<IClassroomLevelNeighbours> neighbours,
    std::shared_ptr<ClassroomAnalytic> analytic)
    : _neighbours(neighbours ? std::move(neighbours) : MakeClassroomLevelNeighbours()),
      _analytic(analytic ? std::move(analytic) : _neighbours->Analytic()) {
  // The neighbours may have no analytic object either; a plain one lets the rest of the class call
  // _analytic without a null test.
  if (!_analytic) _analytic = std::make_shared<ClassroomAnalytic>();
}

ClassroomLevelSubState::~ClassroomLevelSubState() { _completeLevelChecker.Kill(); }

std::shared_ptr<ClassroomLevelSubState> ClassroomLevelSubState::Instance() {
  return InstanceSlot().lock();
}

std::string ClassroomLevelSubState::DefaultAnalyticId(const ClassroomLevelData& level,
                                                      std::int32_t index) {
  return Base::Format("{0}_activity_{1}", level.Id, index);
}

Platform::Ref<Quarn::Sound::Sound> ClassroomLevelSubState::Music() const {
  return _neighbours->LevelMusic();
}

// ---- derived values ----

std::string ClassroomLevelSubState::SectionId() const {
  // Resolved on each call, so without an override the result follows the neighbours' current
  // section.
  return OverrideSectionId ? *OverrideSectionId : _neighbours->CurrentSectionId();
}

Platform::Ref<ClassroomSectionConfig> ClassroomLevelSubState::SectionConfig() const {
  return _neighbours->GetSectionConfig(SectionId());
}

bool ClassroomLevelSubState::Preassesment() const {
  return _levelData && _levelData->MapLevel &&
         _levelData->MapLevel->Type == ClassroomSectionMapBlockData::LevelType::Preassesment;
}

bool ClassroomLevelSubState::Exam() const {
  return _levelData && _levelData->MapLevel &&
         _levelData->MapLevel->Type == ClassroomSectionMapBlockData::LevelType::Exam;
}

// Not a pure query: progress that does not fit the level is removed here. It is asked twice,
// before the continue window and again in StartLevel, because Restart may have removed the
// progress in between. With 3 results for 5 activities it returns true; with 5 for 5 it drops them
// and returns false.
bool ClassroomLevelSubState::LevelHaveSavedProgress() const {
  if (Preassesment() || !_levelData) return false;
  if (!_neighbours->LevelHaveSavedProgress(_levelData->Id)) return false;
  // Progress that covers every activity (or more: the level changed since) has no unfinished
  // activity to continue at.
  const auto stored = _neighbours->GetLevelProgress(_levelData->Id);
  if (stored.size() < _levelData->Activities.size()) return !stored.empty();
  Quarn::LogUtil::LogError(Base::Format(
      "Level {0}: stored progress of {1} results does not fit its {2} activities; dropped",
      _levelData->Id, stored.size(), _levelData->Activities.size()));
  _neighbours->RemoveLevelProgress(_levelData->Id);
  return false;
}

// The share is taken over the results collected, not over the level's activities: 2 completed out
// of 3 results give 0.667. The empty case returns early because the division would be by zero.
float ClassroomLevelSubState::GetStarsPercent() const {
  if (Preassesment() || (_levelData && _levelData->Just4fun)) return 1.0f;
  if (_results.empty()) return 0.0f;
  const auto completed = std::count_if(_results.begin(), _results.end(), [](const auto& result) {
    return result.Result == ResultType::Completed;
  });
  return static_cast<float>(completed) / static_cast<float>(_results.size());
}

std::optional<std::string> ClassroomLevelSubState::GetPreassesmentGoals() const {
  if (!Preassesment()) return std::nullopt;
  // Goals "a" and "b" give "!|a;b" when ideal and "?|a;b" otherwise; with no goals only the prefix
  // remains. Start reads stored goals in this same form.
  std::string text = PreassesmentIdealGoals ? "!|" : "?|";
  for (std::size_t i = 0; i < PreassesmentGoals.size(); ++i) {
    if (i > 0) text += ';';
    text += PreassesmentGoals[i].Id;
  }
  return text;
}

bool ClassroomLevelSubState::GetExamResult() const {
  return ExamAnalyzer && ExamAnalyzer->Completed();
}

std::string ClassroomLevelSubState::CurrentAnalyticId() const {
  return _levelData && GetAnalyticId ? GetAnalyticId(*_levelData, _currentActivityIndex)
                                     : std::string();
}

bool ClassroomLevelSubState::CurrentIsVideo() const {
  return _currentActivityData && _currentActivityData->IsVideo();
}

// ---- start ----

void ClassroomLevelSubState::Init(std::shared_ptr<ClassroomLevelData> levelData) {
  // The old lists are emptied before the null test, so an Init without a level leaves no results
  // or goals of the previous one.
  _results.clear();
  _additionalActivityBundleEntries.clear();
  PreassesmentGoals.clear();
  _levelData = std::move(levelData);
  _currentActivityIndex = 0;
  if (!_levelData) {
    Quarn::LogUtil::LogError("ClassroomLevelSubState: Init without a level");
    return;
  }
  // Reads _levelData without a test, so it has to stay after the null return above.
  FillAvailableActivities();
  if (Exam()) {
    ExamAnalyzer = _neighbours->GetBlockAnalyzer(SectionId(), _levelData->BlockId);
    if (ExamAnalyzer) ExamAnalyzer->Init();
  }
}

// Indices into the level's Activities that may be played. A preassesment of 6 activities begins
// with 0 and 5 only, and AnalyzePreassesment adds others as results come in; any other level of 3
// gets 0, 1 and 2. With a single activity the second push is skipped, so 0 is not listed twice.
void ClassroomLevelSubState::FillAvailableActivities() {
  _availableActivities.clear();
  const auto count = static_cast<std::int32_t>(_levelData->Activities.size());
  if (Preassesment()) {
    if (count > 0) _availableActivities.push_back(0);
    if (count > 1) _availableActivities.push_back(count - 1);
    return;
  }
  for (std::int32_t i = 0; i < count; ++i) _availableActivities.push_back(i);
}

void ClassroomLevelSubState::Start() {
  // weak_from_this gives an empty pointer unless a shared_ptr owns the runner, and then Instance
  // would find nothing.
  InstanceSlot() = weak_from_this();
  _levelStartTime = Base::DateTime::UtcNow();
  if (!_levelData) return;
  const std::string sectionId = SectionId();
  if (!_neighbours->HasSectionConfig(sectionId))
    Quarn::LogUtil::LogError(
        Base::Format("Section config == null! MainConfig = {0}", _neighbours->MainConfigText()));
  _neighbours->LoadSectionBundles(sectionId, LocalizedBundle, CommonBundle);

  // A preassesment that already has a result is not played again: its stored goals are shown at
  // once and no level screen is made.
  if (Preassesment() && _levelData->Result >= 0) {
    const std::string stored = _neighbours->CurrentBlockGoals(_levelData->BlockId);
    Quarn::LogUtil::LogWarning(stored);
    const auto parts = SplitText(stored, '|');
    // Stored "!|g1;g2" sets the ideal flag and leaves "g1;g2". Text without a bar is taken as ids
    // alone and leaves the flag as it was.
    std::string ids = stored;
    if (parts.size() == 2) {
      PreassesmentIdealGoals = parts[0] == "!";
      ids = parts[1];
    }
    // Any prefix but "+" makes AddPreassesmentGoals replace the held goals; the star is there to
    // give the text its required two parts.
    AddPreassesmentGoals("*|" + ids);
    ShowPreassesmentResultView();
    return;
  }

  _levelData->LevelWasCompleted = false;
  _neighbours->CreateLevelScreen(
      [weak = Weak()](const std::shared_ptr<IClassroomLevelScreen>& screen) {
        if (const auto self = weak.lock()) self->OnLevelScreenCreated(screen);
      });
}

void ClassroomLevelSubState::OnLevelScreenCreated(
    const std::shared_ptr<IClassroomLevelScreen>& screen) {
  // Without a screen the child could do nothing, so the level is handed back to the owner at once.
  if (!screen) {
    Quarn::LogUtil::LogError("Level " + _levelData->Id + ": the level screen could not be made");
    EndLevel();
    return;
  }
  _viewController = screen;
  screen->Init(static_cast<std::int32_t>(_levelData->Activities.size()), Preassesment(),
               _levelData->Just4fun);
  const auto weak = Weak();
  // Wraps a method as a command that locks the runner for the length of the call, so a press after
  // the runner's end is ignored. The get() is needed because shared_ptr has no ->* operator.
  auto call = [weak](void (ClassroomLevelSubState::*method)()) {
    return [weak, method] {
      if (const auto self = weak.lock()) (self.get()->*method)();
    };
  };
  // The commands are matched by position: close, show FAQ, accept, pass, hide FAQ. Swapping two of
  // them would still compile, as they have the same type.
  screen->SetCommands(
      {call(&ClassroomLevelSubState::OnClose), call(&ClassroomLevelSubState::ShowFAQ),
       call(&ClassroomLevelSubState::TryToAcceptActivity),
       call(&ClassroomLevelSubState::PassActivity), call(&ClassroomLevelSubState::HideFAQ)});
  SetRestartToDefault();
  if (LevelHaveSavedProgress())
    ShowRestoreWindow();
  else
    StartLevel();
}

void ClassroomLevelSubState::SetRestartToDefault() {
  if (!_viewController) return;
  _viewController->SetRestartAction([weak = Weak()] {
    if (const auto self = weak.lock()) self->RestartActivity();
  });
}

void ClassroomLevelSubState::ShowRestoreWindow() {
  const auto weak = Weak();
  // Common to both answers. What differs is done before it: Restart removes the stored progress
  // first, so StartLevel finds none and begins at 0, while Continue leaves it to be picked up.
  auto begin = [weak] {
    const auto self = weak.lock();
    if (!self) return;
    self->_neighbours->FadeInAll([weak] {
      const auto me = weak.lock();
      if (!me) return;
      me->_neighbours->CloseContinueScreen();
      me->StartLevel();
    });
  };
  _neighbours->ShowContinueScreen(
      [weak, begin] {
        const auto self = weak.lock();
        if (!self) return;
        self->_analytic->TrackContinueScreenRestartClicked(self->_levelData->Id);
        self->_neighbours->RemoveLevelProgress(self->_levelData->Id);
        begin();
      },
      [weak, begin] {
        const auto self = weak.lock();
        if (!self) return;
        self->_analytic->TrackContinueScreenContinueClicked(self->_levelData->Id);
        begin();
      });
  _neighbours->FadeOutAll();
}

void ClassroomLevelSubState::StartLevel() {
  _analytic->TrackLevelStarted(_levelData->Id);
  if (LevelHaveSavedProgress()) {
    _results = _neighbours->GetLevelProgress(_levelData->Id);
    if (_viewController)
      for (std::size_t i = 0; i < _results.size(); ++i)
        _viewController->SetItemState(static_cast<std::int32_t>(i), _results[i].Result);
    // Stored results stand for the leading activities in order, so their number is the index to go
    // on with: 3 results continue at index 3. LevelHaveSavedProgress has made sure that this index
    // exists.
    _currentActivityIndex = static_cast<std::int32_t>(_results.size());
  }
  StartActivityView(_currentActivityIndex);
  _neighbours->FadeOutAll();
}

// ---- one activity ----

void ClassroomLevelSubState::StartActivityView(std::int32_t index) {
  _activityStartTime = Base::DateTime::UtcNow();
  if (!_levelData || index < 0 ||
      index >= static_cast<std::int32_t>(_levelData->Activities.size())) {
    Quarn::LogUtil::LogError(Base::Format("Level: no activity {0} to start", index));
    return;
  }
  // A copy, because _currentActivityData is overwritten just below and the old Config is still
  // needed to decide whether the view can be reused.
  const std::optional<ClassroomActivityData> previous = _currentActivityData;
  _currentActivityIndex = index;
  _currentActivityData = _levelData->Activities[static_cast<std::size_t>(index)];
  const ClassroomActivityData& data = *_currentActivityData;

  const bool haveView = _currentActivityView && _currentActivityView->IsAlive();
  // Two activities in a row with the same Config share one live view, which is only shown again
  // with the new data. Otherwise the old view is unloaded first, and told what comes next so that
  // shared bundles stay loaded.
  if (!haveView || !previous || previous->Config != data.Config) {
    UnloadCurrentActivityView(&data);
    LoadCurrentActivityView(data);
  }
  if (!_currentActivityView) {
    // A missing descriptor or template: the activity cannot be played; the level goes on.
    Quarn::LogUtil::LogError("Activity " + data.Config + " has no view; skipped");
    // No result is added, so a skipped activity does not weigh on the stars. As there is no view
    // to hide, the next activity starts directly from this call, and a run of such activities ends
    // in CompleteLevel.
    GoToTheNextActivity(ItemPassed);
    return;
  }

  if (_viewController) {
    _viewController->SetModeNormal();
    SetRestartToDefault();
  }
  _currentActivityView->SetPreviousActivitiesResults(_results);
  _currentActivityView->Show(data);
  if (_viewController) {
    _viewController->ChangeItemState(index, ItemCurrent);
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const auto& [name, value] : data.Properties) parameters.emplace_back(name, value);
    _viewController->InitFAQ({}, _currentActivityConfig ? _currentActivityConfig->FaqTextTid : "",
                             parameters);
    _viewController->SetControlHidden(false);
  }
  // Comes after _currentActivityData and the view are set, since it asks whether this is a video
  // and its poll checks the view.
  RestartAcceptBtnGlowing();
  // A video silences the level music; the next activity that is not a video brings it back.
  _neighbours->ChangeMusicVolume(data.IsVideo() ? 0.0f : 1.0f, MusicFade);
  _analytic->TrackActivityStarted(CurrentAnalyticId());
}

void ClassroomLevelSubState::LoadCurrentActivityView(const ClassroomActivityData& data) {
  _currentActivityConfig = _neighbours->GetActivityDescriptor(data.Config);
  // Returning here leaves _currentActivityView null, which StartActivityView takes as the sign to
  // skip the activity.
  if (!_currentActivityConfig) return;
  if (!_currentActivityConfig->MainBundle.empty())
    _currentActivityBundleEntry =
        _neighbours->GetLastCachedBundleAndLoadIfNeeded(_currentActivityConfig->MainBundle);
  // All bundles are requested before CreateActivityView, so that the view is made with them at
  // hand.
  LoadAdditionalBundles(_neighbours->CommonActivitiesBundles());
  LoadAdditionalBundles(_currentActivityConfig->AdditionalBundles);
  _neighbours->SetLocaleAudioBundle(_currentActivityBundleEntry);
  _currentActivityView = _neighbours->CreateActivityView(data.Config);
}

void ClassroomLevelSubState::LoadAdditionalBundles(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // A name that appears in both the common and the activity's own list is loaded and recorded
    // once, and so unloaded once.
    if (name.empty() || _additionalActivityBundleEntries.contains(name)) continue;
    // A bundle that is not on the device gives no entry (the asset manager logs it).
    if (auto entry = _neighbours->GetLastCachedBundleAndLoadIfNeeded(name))
      _additionalActivityBundleEntries.emplace(name, std::move(entry));
  }
}

// With nextData, bundles the next activity needs stay loaded; with null, as from Stop, nothing is
// retained for a successor. The config serves as the mark that something was loaded, so a second
// call does nothing.
void ClassroomLevelSubState::UnloadCurrentActivityView(const ClassroomActivityData* nextData) {
  if (!_currentActivityConfig) return;
  if (_currentActivityView && _currentActivityView->IsAlive())
    _currentActivityView->CloseAndDestroy();
  _currentActivityView = nullptr;
  _currentActivityConfig.reset();
  // The classroom's own main bundle can also serve as an activity's bundle, and must outlive the
  // activity.
  if (_currentActivityBundleEntry &&
      _currentActivityBundleEntry->BundleName() != ClassroomMainFvBundle)
    _neighbours->UnloadBundle(_currentActivityBundleEntry);
  _currentActivityBundleEntry = nullptr;

  // If A and D are held and the next activity needs A and B, only D is unloaded here.
  std::vector<std::string> retain;
  if (nextData) {
    if (const auto next = _neighbours->GetActivityDescriptor(nextData->Config)) {
      retain = _neighbours->CommonActivitiesBundles();
      retain.insert(retain.end(), next->AdditionalBundles.begin(), next->AdditionalBundles.end());
    }
  }
  for (const auto& [name, entry] : _additionalActivityBundleEntries) {
    if (std::find(retain.begin(), retain.end(), name) != retain.end()) continue;
    if (_neighbours->IsServiceMainBundle(entry)) continue;
    _neighbours->UnloadBundle(entry);
  }
  // Retained names are forgotten too; LoadAdditionalBundles runs right after this for the next
  // activity and records them again.
  _additionalActivityBundleEntries.clear();
}

// ---- completion poll ----

void ClassroomLevelSubState::KillCompletionPoll() { _completeLevelChecker.Kill(); }

void ClassroomLevelSubState::RestartAcceptBtnGlowing() {
  // The old poll has to go first, or its chain would run on beside the new one, and only the newer
  // handle could be killed.
  KillCompletionPoll();
  if (_viewController) _viewController->EnableAcceptBtnGlow(false);
  if (CurrentIsVideo()) return;
  CheckActivityCompleted(_neighbours->ActivityResultCheckTimeout());
}

// Each call sets one delayed check, which sets the next one if the activity is not complete yet.
// With a first delay of 5 s the checks come at 5, 6, 7 s and so on. The chain ends on the first
// completed result or when the view is gone; the glow then stays until RestartAcceptBtnGlowing.
void ClassroomLevelSubState::CheckActivityCompleted(float delay) {
  _completeLevelChecker = Platform::Tweens::DelayedCall(
      delay,
      [weak = Weak()] {
        const auto self = weak.lock();
        if (!self || !self->_currentActivityView || !self->_currentActivityView->IsAlive()) return;
        if (self->_currentActivityView->CheckResult() == ResultType::Completed) {
          if (self->_viewController) self->_viewController->EnableAcceptBtnGlow(true);
          return;
        }
        self->CheckActivityCompleted(CheckRepeatSeconds);
      },
      true);
}

// ---- accept, pass, restart, FAQ ----

void ClassroomLevelSubState::TryToAcceptActivity() {
  if (!_currentActivityView || !_currentActivityView->IsAlive()) return;
  // Only the tutorial's own insert counts as the tutorial: any other level's first result would
  // otherwise be lost while the tutorial waits at this step.
  const bool tutorial = _neighbours->IsInNextLevelTutorialStep() && _currentActivityIndex == 0 &&
                        !_levelData->Activities.empty() &&
                        _levelData->Activities.front().Config == TutorialActivityConfig;
  // Controls go away before the result is worked out, so accept or pass is not offered again
  // meanwhile. StartActivityView or RestartActivity brings them back.
  if (_viewController) _viewController->SetControlHidden(true);
  _neighbours->StopPlayingAllPhrases();
  // Order matters: drops are landed and descriptors applied before CheckResult, so that the last
  // moves are part of the result.
  _currentActivityView->LandDropsInFlight();
  _currentActivityView->ApplyDescriptors();
  const ResultType result = _currentActivityView->CheckResult();
  _currentActivityView->PlayResultPhrase(result);
  _analytic->TrackActivityButtonClicked(CurrentAnalyticId(), result == ResultType::Completed,
                                        Preassesment());
  _currentActivityView->OnBeforeUpdateResult();
  // The flow goes on in the callback. The tutorial flag is decided before this and carried along,
  // not asked again there.
  _currentActivityView->UpdateResult([weak = Weak(), tutorial] {
    if (const auto self = weak.lock()) self->OnActivityResultUpdated(tutorial);
  });
}

void ClassroomLevelSubState::OnActivityResultUpdated(bool tutorial) {
  if (!_currentActivityView) return;
  if (!tutorial) {
    const Base::DateTime now = Base::DateTime::UtcNow();
    Quarn::LogUtil::Log(Base::Format("Activity time: {0} || {1}",
                                     WholeSeconds(_activityStartTime - _levelStartTime),
                                     WholeSeconds(now - _activityStartTime)));
  }
  const bool completed = _currentActivityView->Result().Result == ResultType::Completed;
  // An activity that may not end in failure is restarted after its phrase. No result is stored and
  // the index stays, so it does not count against the child.
  if (!_currentActivityView->CanBeFailedComplete() && !completed) {
    _currentActivityView->PlayGoodbyePhrase([weak = Weak()] {
      if (const auto self = weak.lock()) self->RestartActivity();
    });
    return;
  }
  if (tutorial) {
    _neighbours->CompleteNextLevelTutorialStep();
    // Makes the activity behind the tutorial reachable even in a preassesment, where [0, 4]
    // becomes [0, 1, 4]. In a plain level 1 is then listed twice, which is harmless because the
    // next index is found by comparison. The min covers an empty list.
    _availableActivities.insert(_availableActivities.begin() +
                                    std::min<std::ptrdiff_t>(1, std::ssize(_availableActivities)),
                                1);
    // The tutorial adds no result and is taken out once its successor is running: from tutorial,
    // A, B, activity A starts as index 1 and becomes index 0 of A, B. Index, list and results then
    // agree as if the tutorial had not been there. The erase does not disturb the running
    // activity, whose data is a copy.
    GoToTheNextActivity(completed ? ItemCompleted : ItemFailed, [weak = Weak()] {
      const auto self = weak.lock();
      if (!self) return;
      self->_currentActivityIndex = 0;
      auto& activities = self->_levelData->Activities;
      if (!activities.empty() && activities.front().Config == TutorialActivityConfig)
        activities.erase(activities.begin());
      self->FillAvailableActivities();
    });
    return;
  }
  // Both steps must come before GoToTheNextActivity: the analysis decides which activities may
  // follow, and the result has to be counted if the level ends now.
  if (Preassesment() && !CurrentIsVideo()) AnalyzePreassesment();
  AddActivityResult();
  GoToTheNextActivity(completed ? ItemCompleted : ItemFailed);
}

void ClassroomLevelSubState::AnalyzePreassesment() {
  const auto analyzer = PreassesmentActivityAnalyzerBase::Create(*_currentActivityView);
  analyzer->Analyze(*_currentActivityView);
  const auto count = static_cast<std::int32_t>(_levelData->Activities.size());
  if (analyzer->NextActivities)
    _availableActivities.insert(_availableActivities.end(), analyzer->NextActivities->begin(),
                                analyzer->NextActivities->end());
  // Applied after NextActivities, so ending wins: with 6 activities only index 5, the last one, is
  // left to play.
  if (analyzer->EndLevel) _availableActivities = {count - 1};
  // True for the last activity but one, such as index 4 of 6; its result alone decides here
  // whether the goals are ideal.
  if (count == _currentActivityIndex + 2)
    PreassesmentIdealGoals = _currentActivityView->Result().Result == ResultType::Completed;
  if (analyzer->Goals) AddPreassesmentGoals(*analyzer->Goals);
  if (analyzer->Level && !analyzer->Level->empty()) PreassesmentLevel = *analyzer->Level;
}

void ClassroomLevelSubState::AddPreassesmentGoals(const std::string& goals) {
  if (goals.empty()) return;
  const auto parts = SplitText(goals, '|');
  if (parts.size() != 2) {
    Quarn::LogUtil::LogError(
        "Activity " + (_currentActivityConfig ? _currentActivityConfig->Name : std::string()) +
        " goals pars error: \r\n " + goals);
    return;
  }
  // Only "+" adds to the held goals: "+|g3" appends g3, while "*|g3" leaves g3 alone. The clearing
  // precedes the lookup, so unknown ids after another prefix can leave the list empty.
  if (parts[0] != "+") PreassesmentGoals.clear();
  const std::string sectionId = SectionId();
  for (const std::string& id : SplitText(parts[1], ';')) {
    if (id.empty()) continue;
    const auto goal = _neighbours->GetGoal(sectionId, id);
    if (!goal) {
      Quarn::LogUtil::LogError("Goal not found goals:" + goals + ": - " + id);
      continue;
    }
    // A goal is held once, at the place where it was first added.
    const bool present = std::any_of(PreassesmentGoals.begin(), PreassesmentGoals.end(),
                                     [&id](const Goal& held) { return held.Id == id; });
    if (!present) PreassesmentGoals.push_back(*goal);
  }
}

std::optional<ClassroomActivityResultData> ClassroomLevelSubState::SendActivityResult() {
  if (!_levelData || !_currentActivityData || !_currentActivityView ||
      !_currentActivityView->IsAlive())
    return std::nullopt;
  const ClassroomActivityResult& result = _currentActivityView->Result();
  ClassroomActivityResultData data;
  data.Id = _currentActivityData->Id;
  data.LevelId = _currentActivityData->LevelId;
  data.BlockId = _levelData->BlockId;
  data.SectionId = SectionId();
  // The two times have different origins: an activity begun 40 s into the level and sent 25 s
  // later gives 40 and 25.
  data.StartTimeSec = WholeSeconds(_activityStartTime - _levelStartTime);
  data.FinishTimeSec = WholeSeconds(Base::DateTime::UtcNow() - _activityStartTime);
  data.Completed = result.Result == ResultType::Completed;
  data.AdditionalData = result.Details;
  ActivityResultSent.Raise(data);
  return data;
}

void ClassroomLevelSubState::AddActivityResult() {
  _results.push_back(_currentActivityView->Result());
  // The whole list is written each time, and its length later tells where to continue. The debug
  // level leaves no progress behind.
  if (_levelData->Id != DebugLevelId) _neighbours->AddLevelProgress(_levelData->Id, _results);
}

void ClassroomLevelSubState::GoToTheNextActivity(ClassroomLevelState state,
                                                 Base::Action<> followUp) {
  if (_viewController) _viewController->ChangeItemState(_currentActivityIndex, state);
  // The activity's own outcome, not the fact that the runner moves on.
  const bool completed = _currentActivityView && _currentActivityView->IsAlive() &&
                         _currentActivityView->Result().Result == ResultType::Completed;
  _analytic->TrackActivityCompleted(CurrentAnalyticId(), completed, Preassesment());
  _neighbours->OnActivityCompleted(_levelData->Id, _currentActivityIndex, completed);

  const auto count = static_cast<std::int32_t>(_levelData->Activities.size());
  // The level's size stands for "none left". The list need not be sorted: with 6 activities, [0,
  // 5, 2] and current index 0, the next is 2; from 5 nothing higher is found, next stays 6 and the
  // level completes. Indices below the current one are not returned to.
  std::int32_t next = count;
  for (const std::int32_t index : _availableActivities)
    if (index > _currentActivityIndex && index < next) next = index;
  if (next >= count) {
    CompleteLevel();
    return;
  }
  // followUp runs only once the next activity has started; if the level completes instead, it is
  // dropped.
  auto startNext = [weak = Weak(), next, followUp = std::move(followUp)] {
    const auto self = weak.lock();
    if (!self) return;
    self->StartActivityView(next);
    if (followUp) followUp();
  };
  // The old view finishes hiding before the next activity starts, since StartActivityView may
  // destroy or reuse it.
  if (_currentActivityView && _currentActivityView->IsAlive())
    _currentActivityView->Hide(std::move(startNext));
  else
    startNext();
}

void ClassroomLevelSubState::PassActivity() {
  if (Preassesment() || !_currentActivityView || !_currentActivityView->IsAlive()) return;
  if (_viewController) _viewController->SetControlHidden(true);
  // Must come first: GoToTheNextActivity may complete the level, which counts _results for the
  // stars and removes the stored progress. Added afterwards, the result would miss the count and
  // leave progress for a finished level.
  AddActivityResult();
  GoToTheNextActivity(_currentActivityView->Result().Result == ResultType::Passed ? ItemPassed
                                                                                  : ItemFailed);
}

void ClassroomLevelSubState::RestartActivity() {
  _neighbours->StopPlayingAllPhrases();
  _analytic->TrackActivityRestartClicked(CurrentAnalyticId());
  if (_viewController) {
    // The controls return only in this callback, which checks the screen again because it may have
    // been closed meanwhile.
    _viewController->SetControlHidden(true, [weak = Weak()] {
      const auto self = weak.lock();
      if (!self || !self->_viewController) return;
      self->_viewController->SetModeNormal();
      self->_viewController->SetControlHidden(false);
    });
  }
  if (_currentActivityView && _currentActivityView->IsAlive())
    _currentActivityView->ResetState(ResultType::Passed);
  // The reset undoes any earlier completion, so the glow is switched off and the checks begin
  // anew.
  RestartAcceptBtnGlowing();
}

void ClassroomLevelSubState::ShowFAQ() {
  if (!_currentActivityData) return;
  _analytic->TrackActivityTaskClicked(_levelData->Id, _currentActivityIndex,
                                      _currentActivityData->Config);
  if (_currentActivityView && _currentActivityView->IsAlive()) _currentActivityView->OnShowFAQ();
  if (_viewController) _viewController->ShowFaqPopup();
}

void ClassroomLevelSubState::HideFAQ() {
  if (_viewController) _viewController->HideFaqPopup();
}

// ---- leaving and completing ----

void ClassroomLevelSubState::OnClose() {
  // The screen closes itself.
  _viewController = nullptr;
  // Leaving such a level counts as completing it, with a full stars share. Any other level goes
  // back to the owner with its stored progress kept, so it can be continued later.
  if (_levelData->Just4fun) {
    CompleteLevel();
    return;
  }
  _analytic->TrackLevelPlaytime(_levelData->Id, _levelData->Icon, false);
  if (OnBackAction) OnBackAction();
}

void ClassroomLevelSubState::CompleteLevel() {
  KillCompletionPoll();
  const float stars = GetStarsPercent();
  _analytic->TrackLevelPlaytime(_levelData->Id, _levelData->Icon, true);
  // The cast cuts the fraction off: 2 of 3 completed is reported as 66.
  _analytic->TrackLevelCompleted(_levelData->Id, _levelData->Icon,
                                 static_cast<std::int32_t>(stars * 100.0f));
  _levelData->LevelWasCompleted = true;
  _neighbours->RemoveLevelProgress(_levelData->Id);
  _neighbours->StopPlayingAllPhrases();
  // Comes before OnCompleteLevelAction, so an owner that asks GetExamResult there gets the outcome
  // of this run.
  if (Exam() && ExamAnalyzer) ExamAnalyzer->Analyze(_results);
  if (OnCompleteLevelAction) OnCompleteLevelAction();
  if (Preassesment()) {
    _analytic->TrackPreassesmentLevelCompleted(_levelData->Id, PreassesmentLevel);
    ShowPreassesmentResultView();
    return;
  }
  // No screen and no OnBackAction follow here; the owner has only OnCompleteLevelAction to go by.
  if (SkipResultsWindow) return;
  if (_levelData->Just4fun) {
    _neighbours->FadeInAll([weak = Weak()] {
      if (const auto self = weak.lock()) self->EndLevel();
    });
    return;
  }
  // The last activity may have been a video, which left the music silent.
  _neighbours->ChangeMusicVolume(1.0f, MusicFade);
  ShowResultView(stars);
}

void ClassroomLevelSubState::ShowResultView(float stars) {
  const auto weak = Weak();
  _neighbours->FadeInAll([weak, stars] {
    const auto self = weak.lock();
    if (!self) return;
    // Lets Stop know that a result screen has to be closed; RepeatLevel resets it when it closes
    // the screen itself.
    self->_resultsViewOpen = true;
    self->_neighbours->ShowResultScreen(
        self->_levelData->Id, stars,
        [weak] {
          const auto me = weak.lock();
          if (!me) return;
          me->_analytic->TrackLevelResultBtnClicked(me->_levelData->Id,
                                                    "CRLevelEndScreenNextClicked");
          me->_neighbours->FadeInAll([weak] {
            if (const auto it = weak.lock()) it->EndLevel();
          });
        },
        [weak] {
          const auto me = weak.lock();
          if (!me) return;
          me->_analytic->TrackLevelResultBtnClicked(me->_levelData->Id,
                                                    "CRLevelEndScreenTryAgainClicked");
          me->_neighbours->FadeInAll([weak] {
            if (const auto it = weak.lock()) it->RepeatLevel();
          });
        });
    self->_neighbours->FadeOutAll();
  });
}

void ClassroomLevelSubState::RepeatLevel() {
  _analytic->TrackLevelStarted(_levelData->Id);
  if (_viewController) _viewController->SetControlHidden(true);
  _neighbours->StopPlayingAllPhrases();
  // CompleteLevel has already removed the stored progress, so clearing the results is enough to
  // begin from nothing.
  _results.clear();
  _resultsViewOpen = false;
  _neighbours->CloseResultScreen();
  if (_viewController) {
    _viewController->InitItemsState(static_cast<std::int32_t>(_levelData->Activities.size()));
    _viewController->SetModeNormal();
    _viewController->SetControlHidden(false);
  }
  _neighbours->FadeOutAll();
  // Each run of an exam is judged alone: the analyzer's counts would otherwise add up.
  if (Exam() && ExamAnalyzer) ExamAnalyzer->Init();
  StartActivityView(0);
}

void ClassroomLevelSubState::ShowPreassesmentResultView() {
  const auto weak = Weak();
  _neighbours->FadeInAll([weak] {
    const auto self = weak.lock();
    if (!self) return;
    const std::string sectionId = self->SectionId();
    const std::string greeting =
        self->_neighbours->GoalGreeting(sectionId, self->PreassesmentIdealGoals);
    // The setting says when to keep silent, so it is negated to say when to play.
    const bool playGreeting =
        !self->_neighbours->IgnorePreassasmentWelcomeAudio(sectionId, self->_levelData->BlockId);
    self->_neighbours->ShowPreassesmentResultScreen(self->PreassesmentGoals, greeting, playGreeting,
                                                    [weak] {
                                                      const auto me = weak.lock();
                                                      if (!me) return;
                                                      me->_neighbours->FadeInAll([weak] {
                                                        if (const auto it = weak.lock())
                                                          it->EndLevel();
                                                      });
                                                    });
    self->_neighbours->FadeOutAll();
  });
}

void ClassroomLevelSubState::EndLevel() {
  // Only tells the owner; the view, the bundles and the screens are released in Stop.
  if (OnBackAction) OnBackAction();
}

// Handles are nulled and the flag reset as things are closed, so a repeated Stop finds no screen
// or view to close twice. The poll is stopped first, before the view it checks is destroyed.
void ClassroomLevelSubState::Stop() {
  KillCompletionPoll();
  _neighbours->StopPlayingAllPhrases();
  if (_viewController) {
    _viewController->Close();
    _viewController = nullptr;
  }
  if (_resultsViewOpen) {
    _neighbours->CloseResultScreen();
    _resultsViewOpen = false;
  }
  UnloadCurrentActivityView(nullptr);
  // Gives back the volume that a video activity may have turned down.
  _neighbours->ChangeMusicVolume(1.0f, MusicFade);
}

}  // namespace Velmoor::App::Classroom
