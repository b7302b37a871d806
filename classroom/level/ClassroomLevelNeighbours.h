#pragma once
// What the level runner asks of the classroom around it: the level screen and the three result
// windows, the activity views with their bundles, the classroom service's progress store and
// tutorial, the game state's music and the root UI's full-screen cover. The runner owns the order
// of things (which activity comes next, which bundle stays loaded, what is recorded); the
// neighbours only do what they are told. ClassroomLevelNeighbours is the app's implementation;
// tests give the runner a recording fake. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "platform/engine/Object.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class ClassroomAnalytic;
class ExamLevelAnalyzerBase;

// The level screen's progress-item states (0 to 5: Empty, Passed, Completed, Failed, EndEmpty,
// Current), defined with the level screen.
enum class ClassroomLevelState : std::int32_t;

using ClassroomBundleEntry =
    std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>;

// The level screen as the runner drives it.
class IClassroomLevelScreen {
 public:
  // The screen's command actions the runner handles.
  struct Commands {
    Base::Action<> OnClose;
    Base::Action<> OnFAQ;
    Base::Action<> OnAccept;
    Base::Action<> OnPass;
    Base::Action<> OnFAQPopup;
  };

  virtual ~IClassroomLevelScreen() = default;
  virtual void Init(std::int32_t count, bool preassesment, bool just4fun) = 0;
  virtual void SetCommands(Commands commands) = 0;
  virtual void SetRestartAction(Base::Action<> onRestart) = 0;
  virtual void InitItemsState(std::int32_t count) = 0;
  virtual void SetItemState(std::int32_t index, ClassroomActivityResult::ResultType result) = 0;
  virtual void ChangeItemState(std::int32_t index, ClassroomLevelState state) = 0;
  virtual void InitFAQ(const std::string& titleTid, const std::string& textTid,
                       const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
  virtual void ShowFaqPopup() = 0;
  virtual void HideFaqPopup() = 0;
  virtual void SetModeNormal() = 0;
  virtual void SetControlHidden(bool hidden, Base::Action<> onComplete = {}) = 0;
  virtual void EnableAcceptBtnGlow(bool glow) = 0;
  // Closes the window when it is still open.
  virtual void Close() = 0;
};

// One activity view as the runner plays it.
class IClassroomLevelActivity {
 public:
  using ResultType = ClassroomActivityResult::ResultType;

  virtual ~IClassroomLevelActivity() = default;
  // False once the view was destroyed.
  virtual bool IsAlive() const = 0;
  // The current attempt's result (made anew by Show).
  virtual ClassroomActivityResult& Result() = 0;
  // Whether the activity's class is `fullTypeName` ("Velmoor.App.Classroom.<Name>") or derives
  // from it: the placement analyzer is chosen by it.
  virtual bool IsOfClass(const std::string& fullTypeName) const = 0;
  // The activity's parameter as text (also under the name in upper case); the default when
  // missing.
  virtual std::optional<std::string> GetProperty(const std::string& name) const = 0;
  // The parameter as an integer; `defaultValue` when missing or not a number.
  virtual std::int32_t GetPropertyInt(const std::string& name, std::int32_t defaultValue) const = 0;

  virtual void SetPreviousActivitiesResults(
      const std::vector<ClassroomActivityResult>& results) = 0;
  virtual void Show(const ClassroomActivityData& data) = 0;
  virtual void Hide(Base::Action<> onComplete) = 0;
  virtual void ResetState(ResultType result) = 0;
  virtual ResultType CheckResult() = 0;
  // Drops still flying to their place land at once, so the answer judged next counts them.
  virtual void LandDropsInFlight() {}
  virtual void ApplyDescriptors() = 0;
  virtual void PlayResultPhrase(ResultType result) = 0;
  virtual void OnBeforeUpdateResult() = 0;
  virtual void UpdateResult(Base::Action<> onComplete) = 0;
  virtual bool CanBeFailedComplete() = 0;
  virtual void PlayGoodbyePhrase(Base::Action<> onEnd) = 0;
  virtual void OnShowFAQ() = 0;
  virtual void CloseAndDestroy() = 0;
};

// The parts of an activity descriptor the runner reads.
struct ClassroomLevelActivityDescriptor {
  std::string Name;
  std::string MainBundle;
  std::vector<std::string> AdditionalBundles;
  std::string FaqTextTid;
};

class IClassroomLevelNeighbours {
 public:
  virtual ~IClassroomLevelNeighbours() = default;

  // ---- windows (each created with the content's template and the show mode the runner uses;
  // the callbacks run when the window is made; none when it could not be made) ----
  virtual void CreateLevelScreen(
      Base::Action<std::shared_ptr<IClassroomLevelScreen>> onCreated) = 0;
  // Continue window: onRestart / onContinue; CloseContinueScreen closes it.
  virtual void ShowContinueScreen(Base::Action<> onRestart, Base::Action<> onContinue) = 0;
  virtual void CloseContinueScreen() = 0;
  // Result window: Init(level id, stars), then its Next / Try again actions.
  virtual void ShowResultScreen(const std::string& levelId, float stars, Base::Action<> onNext,
                                Base::Action<> onTryAgain) = 0;
  virtual void CloseResultScreen() = 0;
  // Placement-result window: Init(goals), StartAudio(greeting, playGreeting); onClosed when
  // the child closes it.
  virtual void ShowPreassesmentResultScreen(const std::vector<ClassroomSectionConfig::Goal>& goals,
                                            const std::string& greeting, bool playGreeting,
                                            Base::Action<> onClosed) = 0;
  virtual void FadeInAll(Base::Action<> onCovered) = 0;
  virtual void FadeOutAll() = 0;

  // ---- activity views and bundles ----
  virtual std::optional<ClassroomLevelActivityDescriptor> GetActivityDescriptor(
      const std::string& config) = 0;
  virtual std::vector<std::string> CommonActivitiesBundles() = 0;
  virtual ClassroomBundleEntry GetLastCachedBundleAndLoadIfNeeded(
      const std::string& bundleName) = 0;
  virtual void UnloadBundle(const ClassroomBundleEntry& entry) = 0;
  // The service's MainBundleEntry or MainFVBundleEntry.
  virtual bool IsServiceMainBundle(const ClassroomBundleEntry& entry) = 0;
  virtual void SetLocaleAudioBundle(const ClassroomBundleEntry& entry) = 0;
  // A clone of the descriptor's view template, without a parent; none when it has none.
  virtual std::shared_ptr<IClassroomLevelActivity> CreateActivityView(
      const std::string& config) = 0;
  virtual float ActivityResultCheckTimeout() = 0;
  virtual void StopPlayingAllPhrases() = 0;
  virtual void ChangeMusicVolume(float volume, float duration) = 0;
  // The activity configuration's level music.
  virtual Platform::Ref<Quarn::Sound::Sound> LevelMusic() = 0;

  // ---- service ----
  // The service's analytics vocabulary.
  virtual std::shared_ptr<ClassroomAnalytic> Analytic() = 0;
  virtual std::string CurrentSectionId() = 0;
  virtual bool LevelHaveSavedProgress(const std::string& levelId) = 0;
  virtual std::vector<ClassroomActivityResult> GetLevelProgress(const std::string& levelId) = 0;
  virtual void AddLevelProgress(const std::string& levelId,
                                const std::vector<ClassroomActivityResult>& results) = 0;
  virtual void RemoveLevelProgress(const std::string& levelId) = 0;
  virtual void OnActivityCompleted(const std::string& levelId, std::int32_t index,
                                   bool completed) = 0;
  // The current section's block goals text ("!|a;b"); empty when unknown.
  virtual std::string CurrentBlockGoals(const std::string& blockId) = 0;
  // The tutorial is at step ShowNextLevelAndPreactivity / completes that step.
  virtual bool IsInNextLevelTutorialStep() = 0;
  virtual void CompleteNextLevelTutorialStep() = 0;

  // ---- the section configuration (of the override id, else the current section) ----
  virtual bool HasSectionConfig(const std::string& sectionId) = 0;
  virtual Platform::Ref<ClassroomSectionConfig> GetSectionConfig(const std::string& sectionId) = 0;
  // The main configuration's text for the "Section config == null!" log.
  virtual std::string MainConfigText() = 0;
  // The section's goal of that id; none when the section does not define it.
  virtual std::optional<ClassroomSectionConfig::Goal> GetGoal(const std::string& sectionId,
                                                              const std::string& goalId) = 0;
  virtual std::string GoalGreeting(const std::string& sectionId, bool ideal) = 0;
  virtual bool IgnorePreassasmentWelcomeAudio(const std::string& sectionId,
                                              const std::string& blockId) = 0;
  virtual Platform::Ref<ExamLevelAnalyzerBase> GetBlockAnalyzer(const std::string& sectionId,
                                                                const std::string& blockId) = 0;
  // The section's localized and common bundles through the game state.
  virtual void LoadSectionBundles(const std::string& sectionId, ClassroomBundleEntry& localized,
                                  ClassroomBundleEntry& common) = 0;
};

// The app's neighbours: the root UI, the asset manager, the classroom service and game state.
std::shared_ptr<IClassroomLevelNeighbours> MakeClassroomLevelNeighbours();

}  // namespace Velmoor::App::Classroom
