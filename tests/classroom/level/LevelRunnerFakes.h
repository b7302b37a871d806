/*
 * Lets a test script the level runner's surroundings beforehand and read afterwards, from plain
 * public fields, what the runner did. FakeNeighbours is the centre: it creates the screen and the
 * activities and keeps a share in both, and each FakeActivity points back to it to report and to
 * look up its answers. Show stores the activity's id, and the later judgement looks up answers and
 * details under it, so Show has to come first. Callbacks for fades, hiding and judging run inside
 * the call, while those of the continue, result and placement screens are stored until the test
 * invokes them. RecordingSink stands apart and collects analytics events in one list.
 */
#pragma once
// Recording fakes of what the level runner drives: the level screen, activity views, the
// neighbours (windows, bundles, progress store, tutorial, section configuration) and the
// analytics sink. Fades complete at once; every activity judges itself by `answers`.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TimeSpan.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/level/ClassroomAnalytic.h"
#include "classroom/level/ClassroomLevelNeighbours.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Velmoor::App::Classroom::Testing {

using ResultType = ClassroomActivityResult::ResultType;

// Has no visuals: the test plays the user by invoking the stored commands and reads the rest as
// plain values.
struct FakeScreen final : IClassroomLevelScreen {
  void Init(std::int32_t count, bool, bool) override { itemCount = count; }
  void SetCommands(Commands value) override { commands = std::move(value); }
  void SetRestartAction(Base::Action<> value) override { restart = std::move(value); }
  // Starts the live item states afresh; storedItems is left alone and keeps growing over the
  // screen's life.
  void InitItemsState(std::int32_t count) override {
    itemCount = count;
    items.clear();
  }
  // Appends, so repeated calls for one index all stay visible in their order.
  void SetItemState(std::int32_t index, ResultType result) override {
    storedItems.emplace_back(index, result);
  }
  // Keeps only the latest state of each index, unlike SetItemState.
  void ChangeItemState(std::int32_t index, ClassroomLevelState state) override {
    items[index] = static_cast<int>(state);
  }
  void InitFAQ(const std::string&, const std::string& textTid,
               const std::vector<std::pair<std::string, std::string>>& parameters) override {
    faqText = textTid;
    faqParameters = parameters;
  }
  void ShowFaqPopup() override { ++faqShown; }
  void HideFaqPopup() override {}
  void SetModeNormal() override {}
  // The callback runs before this returns, so the runner's next step happens inside its own call.
  // An empty callback is accepted.
  void SetControlHidden(bool hidden, Base::Action<> onComplete) override {
    controlsHidden = hidden;
    if (onComplete) onComplete();
  }
  void EnableAcceptBtnGlow(bool value) override { glow = value; }
  void Close() override { closed = true; }

  Commands commands;
  Base::Action<> restart;
  std::int32_t itemCount = 0;
  // Item index to its latest state, stored as the number of the enum value.
  std::map<std::int32_t, int> items;
  std::vector<std::pair<std::int32_t, ResultType>> storedItems;
  std::string faqText;
  std::vector<std::pair<std::string, std::string>> faqParameters;
  int faqShown = 0;
  bool controlsHidden = false;
  bool glow = false;
  bool closed = false;
};

// FakeActivity holds a pointer to this type before it is complete. The methods that look inside it
// are therefore declared in the class and defined further down.
struct FakeNeighbours;

// An activity without a view: it answers from its fields and from the tables of its
// FakeNeighbours. It can also be used without Show, with className, data and result filled in
// directly, as the analyzer tests do.
struct FakeActivity final : IClassroomLevelActivity {
  // Keeps only a pointer to the owner, which must outlive the activity.
  FakeActivity(FakeNeighbours& owner, std::string configName)
      : neighbours(&owner), config(std::move(configName)) {}

  bool IsAlive() const override { return alive; }
  // Gives out the member itself, so the caller can change it. Show assigns a blank result to the
  // same object, so a reference taken earlier stays valid and sees the new values.
  ClassroomActivityResult& Result() override { return result; }
  // Compares the whole name exactly; a base class's name does not match.
  bool IsOfClass(const std::string& fullTypeName) const override {
    return fullTypeName == className;
  }
  // A property that is set to an empty text is still returned; nullopt means that the name is not
  // there.
  std::optional<std::string> GetProperty(const std::string& name) const override {
    if (const auto* value = data.Properties.Find(name)) return *value;
    return std::nullopt;
  }
  std::int32_t GetPropertyInt(const std::string& name, std::int32_t defaultValue) const override {
    const auto text = GetProperty(name);
    if (!text) return defaultValue;
    // stoi throws on text that does not start with a number and on values out of range, and both
    // give the default. It stops at the first character that does not belong, so "2x" reads as 2.
    try {
      return std::stoi(*text);
    } catch (...) {
      return defaultValue;
    }
  }
  void SetPreviousActivitiesResults(const std::vector<ClassroomActivityResult>&) override {}
  void Show(const ClassroomActivityData& shown) override;
  // Calls onComplete unconditionally and before returning, so the caller has to pass one.
  void Hide(Base::Action<> onComplete) override {
    ++hides;
    onComplete();
  }
  // Replaces only the verdict; details written by an earlier judgement stay until the next Show.
  void ResetState(ResultType value) override {
    result.Result = value;
    ++resets;
  }
  ResultType CheckResult() override;
  void LandDropsInFlight() override;
  void ApplyDescriptors() override {}
  void PlayResultPhrase(ResultType) override {}
  void OnBeforeUpdateResult() override {}
  void UpdateResult(Base::Action<> onComplete) override;
  bool CanBeFailedComplete() override { return canBeFailedComplete; }
  void PlayGoodbyePhrase(Base::Action<> onEnd) override {
    ++goodbyes;
    onEnd();
  }
  void OnShowFAQ() override {}
  // Only marks the view as gone. The object lives on in FakeNeighbours::views, so a test can still
  // read its counters.
  void CloseAndDestroy() override { alive = false; }

  FakeNeighbours* neighbours;
  std::string config;
  std::string className;
  bool canBeFailedComplete = true;
  bool alive = true;
  ClassroomActivityData data;
  ClassroomActivityResult result;
  int hides = 0;
  int resets = 0;
  int goodbyes = 0;
};

// Mixes two kinds of fields: tables a test fills beforehand, such as answers, classes and
// descriptors, and records it reads afterwards, such as shown, loaded and progressWrites. It must
// outlive the activities it creates, as they point back to it.
struct FakeNeighbours final : IClassroomLevelNeighbours {
  // ---- windows ----
  void CreateLevelScreen(Base::Action<std::shared_ptr<IClassroomLevelScreen>> onCreated) override {
    // The runner and the test share this object; a second call replaces it here, so `screen` is
    // the latest one.
    screen = std::make_shared<FakeScreen>();
    onCreated(screen);
  }
  void ShowContinueScreen(Base::Action<> onRestart, Base::Action<> onContinue) override {
    // Kept and not called: invoking continueRestart or continueContinue is how a test presses the
    // button.
    continueRestart = std::move(onRestart);
    continueContinue = std::move(onContinue);
    continueShown = true;
  }
  // Only the flag changes; the stored callbacks can still be invoked after closing.
  void CloseContinueScreen() override { continueShown = false; }
  void ShowResultScreen(const std::string&, float stars, Base::Action<> onNext,
                        Base::Action<> onTryAgain) override {
    resultStars = stars;
    resultNext = std::move(onNext);
    resultTryAgain = std::move(onTryAgain);
    ++resultScreens;
  }
  void CloseResultScreen() override {}
  void ShowPreassesmentResultScreen(const std::vector<ClassroomSectionConfig::Goal>& goals,
                                    const std::string& greeting, bool playGreeting,
                                    Base::Action<> onClosed) override {
    // Only the ids are kept, and only those of the latest screen; placementScreens tells how many
    // there were.
    placementGoals.clear();
    for (const auto& goal : goals) placementGoals.push_back(goal.Id);
    placementGreeting = greeting;
    placementPlayGreeting = playGreeting;
    placementClosed = std::move(onClosed);
    ++placementScreens;
  }
  void FadeInAll(Base::Action<> onCovered) override {
    if (onCovered) onCovered();
  }
  void FadeOutAll() override {}

  // ---- activity views and bundles ----
  std::optional<ClassroomLevelActivityDescriptor> GetActivityDescriptor(
      const std::string& config) override {
    // A config that is not listed gets a default descriptor, so a test needs entries only for
    // special cases. For example, "Count" gets the help text "Count_faq". Nullopt is not returned
    // on either path.
    const auto found = descriptors.find(config);
    if (found == descriptors.end())
      return ClassroomLevelActivityDescriptor{config, {}, {}, config + "_faq"};
    return found->second;
  }
  std::vector<std::string> CommonActivitiesBundles() override { return commonBundles; }
  ClassroomBundleEntry GetLastCachedBundleAndLoadIfNeeded(const std::string& name) override {
    // Each request is recorded and gets its own new entry, even for a name already loaded, so
    // `loaded` can be compared with `unloaded` name by name.
    loaded.push_back(name);
    auto entry = std::make_shared<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>();
    entry->InstanceId.BundleName = name;
    return entry;
  }
  void UnloadBundle(const ClassroomBundleEntry& entry) override {
    unloaded.push_back(entry->BundleName());
  }
  // Exactly one name counts as the service's main bundle, which lets a test check how the runner
  // treats it.
  bool IsServiceMainBundle(const ClassroomBundleEntry& entry) override {
    return entry->BundleName() == "classroom-main";
  }
  void SetLocaleAudioBundle(const ClassroomBundleEntry&) override {}
  std::shared_ptr<IClassroomLevelActivity> CreateActivityView(const std::string& config) override {
    // The look of a view depends on the config name alone: `classes` gives its class. In `strict`
    // only the presence of the key counts and not its value.
    auto view = std::make_shared<FakeActivity>(*this, config);
    if (const auto found = classes.find(config); found != classes.end())
      view->className = found->second;
    if (const auto found = strict.find(config); found != strict.end())
      view->canBeFailedComplete = false;
    // The extra share keeps the view readable after the runner has let go of it.
    views.push_back(view);
    return view;
  }
  float ActivityResultCheckTimeout() override { return 2.0f; }
  void StopPlayingAllPhrases() override {}
  // Only the volumes are recorded, in order; the second argument is dropped.
  void ChangeMusicVolume(float volume, float) override { musicVolumes.push_back(volume); }
  Platform::Ref<Quarn::Sound::Sound> LevelMusic() override { return {}; }

  // ---- service ----
  std::shared_ptr<ClassroomAnalytic> Analytic() override { return nullptr; }
  std::string CurrentSectionId() override { return "Math"; }
  // What counts is the entry and not its content: a level saved with an empty list still has
  // progress.
  bool LevelHaveSavedProgress(const std::string& levelId) override {
    return progress.contains(levelId);
  }
  std::vector<ClassroomActivityResult> GetLevelProgress(const std::string& levelId) override {
    // Looks up without inserting, so asking about an unknown level does not create progress for
    // it.
    const auto found = progress.find(levelId);
    return found == progress.end() ? std::vector<ClassroomActivityResult>{} : found->second;
  }
  void AddLevelProgress(const std::string& levelId,
                        const std::vector<ClassroomActivityResult>& results) override {
    // Replaces the whole saved list and does not append; the counter shows how many times it was
    // written.
    progress[levelId] = results;
    ++progressWrites;
  }
  void RemoveLevelProgress(const std::string& levelId) override {
    // The counter also goes up when there was nothing to erase, so it counts calls and not losses.
    progress.erase(levelId);
    ++progressRemovals;
  }
  void OnActivityCompleted(const std::string&, std::int32_t index, bool completed) override {
    activityCompleted.emplace_back(index, completed);
  }
  std::string CurrentBlockGoals(const std::string&) override { return blockGoals; }
  bool IsInNextLevelTutorialStep() override { return tutorialStep; }
  void CompleteNextLevelTutorialStep() override {
    // Completing the step also ends it, so IsInNextLevelTutorialStep answers false from then on.
    tutorialStep = false;
    ++tutorialCompletions;
  }

  // ---- section configuration ----
  bool HasSectionConfig(const std::string&) override { return hasSectionConfig; }
  // Gives an empty Ref even while HasSectionConfig answers true; goals, greetings and the exam
  // analyzer have their own methods below.
  Platform::Ref<ClassroomSectionConfig> GetSectionConfig(const std::string&) override { return {}; }
  std::string MainConfigText() override { return "ClassroomConfig"; }
  std::optional<ClassroomSectionConfig::Goal> GetGoal(const std::string&,
                                                      const std::string& goalId) override {
    // An id is known if it starts with "g": "g1" gives a goal with only its Id set, while "x1" and
    // an empty id give nothing. Tests can so name unknown goals without filling a table.
    if (goalId.rfind("g", 0) != 0) return std::nullopt;
    ClassroomSectionConfig::Goal goal;
    goal.Id = goalId;
    return goal;
  }
  std::string GoalGreeting(const std::string&, bool ideal) override {
    return ideal ? "ideal_greeting" : "greeting";
  }
  bool IgnorePreassasmentWelcomeAudio(const std::string&, const std::string&) override {
    return false;
  }
  Platform::Ref<ExamLevelAnalyzerBase> GetBlockAnalyzer(const std::string&,
                                                        const std::string&) override {
    // Empty unless the test sets examAnalyzer.
    return examAnalyzer;
  }
  // Leaves both entries as the caller passed them and records nothing.
  void LoadSectionBundles(const std::string&, ClassroomBundleEntry&,
                          ClassroomBundleEntry&) override {}

  // The ids of the activities shown, in order.
  std::vector<std::string> shown;
  // Activity id → the answer its check and judgement give (Completed when absent).
  std::map<std::string, ResultType> answers;
  // By activity id: the answer once the drops still in flight have landed.
  std::map<std::string, ResultType> answersOnceLanded;
  // Activity id → the result details its judgement writes.
  std::map<std::string, std::map<std::string, Base::Any>> details;
  // Descriptor name → the activity class, and the descriptors that cannot complete failed.
  std::map<std::string, std::string> classes;
  std::map<std::string, bool> strict;
  std::map<std::string, ClassroomLevelActivityDescriptor> descriptors;
  std::vector<std::string> commonBundles;
  std::vector<std::string> loaded, unloaded;
  std::vector<std::shared_ptr<FakeActivity>> views;
  std::shared_ptr<FakeScreen> screen;
  // Stay set after their screens close, until the next screen overwrites them.
  Base::Action<> continueRestart, continueContinue, resultNext, resultTryAgain, placementClosed;
  bool continueShown = false;
  int resultScreens = 0;
  // Starts at -1, which is not a share, so a test can tell "no result yet" from a result of zero.
  float resultStars = -1.0f;
  std::vector<std::string> placementGoals;
  std::string placementGreeting;
  bool placementPlayGreeting = false;
  int placementScreens = 0;
  std::vector<float> musicVolumes;
  std::map<std::string, std::vector<ClassroomActivityResult>> progress;
  int progressWrites = 0;
  int progressRemovals = 0;
  std::vector<std::pair<std::int32_t, bool>> activityCompleted;
  std::string blockGoals;
  bool tutorialStep = false;
  int tutorialCompletions = 0;
  bool hasSectionConfig = true;
  Platform::Ref<ExamLevelAnalyzerBase> examAnalyzer;
};

// The data comes in with its id, under which later judgements are looked up. The result is
// blanked, so a repeated activity carries over neither verdict nor details.
inline void FakeActivity::Show(const ClassroomActivityData& shown) {
  data = shown;
  result = {};
  neighbours->shown.push_back(shown.Id);
}

// An id without an answer counts as Completed, so a test lists only what should go otherwise. It
// only reads, so checking repeatedly changes nothing.
inline ResultType FakeActivity::CheckResult() {
  const auto found = neighbours->answers.find(data.Id);
  return found == neighbours->answers.end() ? ResultType::Completed : found->second;
}

// Moves the landed answer into `answers`, where CheckResult finds it. With Failed in `answers` and
// Completed in `answersOnceLanded`, a check gives Failed before this call and Completed after it.
// The change stays, also when the same id is shown again.
inline void FakeActivity::LandDropsInFlight() {
  const auto found = neighbours->answersOnceLanded.find(data.Id);
  if (found != neighbours->answersOnceLanded.end()) neighbours->answers[data.Id] = found->second;
}

// Judges anew through CheckResult, so drops landed before this call count. Details are replaced
// only if the test listed some for this id. The callback comes last, so that it finds the finished
// result.
inline void FakeActivity::UpdateResult(Base::Action<> onComplete) {
  result.Result = CheckResult();
  if (const auto found = neighbours->details.find(data.Id); found != neighbours->details.end())
    result.Details = found->second;
  onComplete();
}

// One recorded event of the analytics sink.
struct SinkEvent {
  std::string path;  // "all", "backend", "playtime", "endplay"
  std::string name;
  Brisola::Analytics::PropertiesRef properties;
};

// The four tracking methods share one list, so the order of events across different paths can be
// checked too.
struct RecordingSink final : IClassroomAnalyticSink {
  void TrackEvent(const std::string& name, const Brisola::Analytics::PropertiesRef& p) override {
    events.push_back({"all", name, p});
  }
  void TrackAndConvertEvent(const std::string& name,
                            const Brisola::Analytics::PropertiesRef& p) override {
    events.push_back({"backend", name, p});
  }
  // Kept apart from `events`, so starting a timer does not count as a tracked event.
  void LogTimedEventStarted(const std::string& name) override { started.push_back(name); }
  // Returns what the test put in `durations`, and a default TimeSpan for a name that is not there;
  // no time is measured.
  Base::TimeSpan GetDuration(const std::string& name) override {
    const auto found = durations.find(name);
    return found == durations.end() ? Base::TimeSpan() : found->second;
  }
  void TrackPlaytime(const std::string& where, std::int32_t seconds,
                     const Brisola::Analytics::PropertiesRef& options) override {
    events.push_back({"playtime", where, options});
    // Runs in step with the "playtime" events: the n-th number here belongs to the n-th of them.
    playtimeSeconds.push_back(seconds);
  }
  void TrackEndPlay(const std::string& where,
                    const Brisola::Analytics::PropertiesRef& options) override {
    events.push_back({"endplay", where, options});
  }

  // The events of that name on that path.
  std::vector<SinkEvent> Of(const std::string& path, const std::string& name) const {
    // Copies the matches in the order they were recorded; both path and name must be equal, and no
    // match gives an empty list.
    std::vector<SinkEvent> found;
    for (const auto& event : events)
      if (event.path == path && event.name == name) found.push_back(event);
    return found;
  }

  std::vector<SinkEvent> events;
  std::vector<std::string> started;
  std::map<std::string, Base::TimeSpan> durations;
  std::vector<std::int32_t> playtimeSeconds;
};

}  // namespace Velmoor::App::Classroom::Testing
