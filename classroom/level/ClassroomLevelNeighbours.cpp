/*
 * Connects the level runner's interfaces to the running app: windows, activity views, asset
 * bundles, stored progress and section settings. The UI, asset manager, game state and service are
 * looked up anew in each call that needs them, and when one is absent the call falls back to an
 * empty value, does nothing or runs a callback at once, so the level flow is not left waiting. A
 * window is made by finding its template, creating the form and wiring its controller in the
 * creation callback. The level screen has to be created before the activity views, because they
 * receive the reference stored at that moment.
 */
#include "classroom/level/ClassroomLevelNeighbours.h"

#include <utility>

#include "base/reflection/Registry.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomGameContent.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/core/ClassroomTutorialManager.h"
#include "classroom/level/ClassroomAnalytic.h"
#include "classroom/level/ClassroomLevelContinueViewController.h"
#include "classroom/level/ClassroomLevelResultViewController.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "classroom/level/ClassroomPreassesmentResultViewController.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/types/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/LocaleAudioService.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

namespace level_neighbours_detail {

using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil;
using Brisola::Funvale::AssetBundles::AssetsManager;

// The level screen's controller behind the runner's narrow view of it.
class LevelScreen final : public IClassroomLevelScreen {
 public:
  // The wrapper shares ownership of the controller, so the controller lives at least as long as
  // the runner holds the wrapper. AppLevelNeighbours itself keeps only a weak reference to it.
  explicit LevelScreen(std::shared_ptr<ClassroomLevelViewController> controller)
      : _controller(std::move(controller)) {}

  const std::shared_ptr<ClassroomLevelViewController>& Controller() const { return _controller; }

  void Init(std::int32_t count, bool preassesment, bool just4fun) override {
    _controller->Init(count, preassesment, just4fun);
  }
  // All five handlers are replaced together, so a field left empty in the commands overwrites the
  // handler set earlier. The restart handler is not among them and has its own setter, which this
  // call leaves alone.
  void SetCommands(Commands commands) override {
    _controller->OnCloseClickedAction = std::move(commands.OnClose);
    _controller->OnFAQClickedAction = std::move(commands.OnFAQ);
    _controller->OnAcceptClickedAction = std::move(commands.OnAccept);
    _controller->OnPassClickedAction = std::move(commands.OnPass);
    _controller->OnFAQPopupClickedAction = std::move(commands.OnFAQPopup);
  }
  void SetRestartAction(Base::Action<> onRestart) override {
    _controller->OnRestartClickedAction = std::move(onRestart);
  }
  void InitItemsState(std::int32_t count) override { _controller->InitItemsState(count); }
  void SetItemState(std::int32_t index, ClassroomActivityResult::ResultType result) override {
    _controller->SetItemState(index, result);
  }
  void ChangeItemState(std::int32_t index, ClassroomLevelState state) override {
    _controller->ChangeItemState(index, state);
  }
  void InitFAQ(const std::string& titleTid, const std::string& textTid,
               const std::vector<std::pair<std::string, std::string>>& parameters) override {
    // The controller takes the localization engine's own pair type, so the plain string pairs are
    // copied over one by one in their given order.
    std::vector<Quarn::Engine::Localization::NameValuePair> pairs;
    for (const auto& [name, value] : parameters) pairs.push_back({name, value});
    _controller->InitFAQ(titleTid, textTid, pairs);
  }
  void ShowFaqPopup() override { _controller->ShowFaqPopup(); }
  void HideFaqPopup() override { _controller->HideFaqPopup(); }
  void SetModeNormal() override {
    _controller->SetMode(ClassroomLevelViewController::Mode::Normal);
  }
  void SetControlHidden(bool hidden, Base::Action<> onComplete) override {
    _controller->SetControlHidden(hidden, std::move(onComplete));
  }
  void EnableAcceptBtnGlow(bool glow) override { _controller->EnableAcceptBtnGlow(glow); }
  void Close() override {
    // A window that has already been closed, for example by its own controller, is left alone, so
    // the runner can call this without tracking the window's state.
    if (!_controller->IsClosed()) _controller->Close();
  }

 private:
  std::shared_ptr<ClassroomLevelViewController> _controller;
};

// An activity view (a component on the clone of its descriptor's template).
class LevelActivity final : public IClassroomLevelActivity {
 public:
  // The screen is held weakly so that an activity view does not keep the level window's controller
  // alive. The descriptor is kept because Show hands it to the activity every time.
  LevelActivity(Platform::Ref<ClassroomActivityBase> activity,
                Platform::Ref<ClassroomActivityDescriptor> descriptor,
                std::weak_ptr<ClassroomLevelViewController> screen)
      : _activity(std::move(activity)),
        _descriptor(std::move(descriptor)),
        _screen(std::move(screen)) {}

  // Result, Show, CheckResult and the other plain forwards use the reference without testing it,
  // so the view must still be alive when they are called. Only IsOfClass, LandDropsInFlight and
  // CloseAndDestroy test it themselves.
  bool IsAlive() const override { return static_cast<bool>(_activity); }
  ClassroomActivityResult& Result() override { return _activity->Result(); }
  bool IsOfClass(const std::string& fullTypeName) const override {
    // The name is resolved through the reflection registry, so a name that is not registered gives
    // false, just as a destroyed view does.
    const auto* target = Base::Reflection::Registry::Global().FindType(fullTypeName);
    if (!target || !_activity) return false;
    const auto* type = Quarn::TypeRegistry::TypeOfObject(*_activity);
    // The exact class is compared by itself and base classes through IsSubclassOf, so an activity
    // matches both its own type name and that of a class it derives from.
    return type && (type == target || type->IsSubclassOf(target));
  }
  std::optional<std::string> GetProperty(const std::string& name) const override {
    // A text that no parameter holds tells "missing" apart from an empty value.
    static const std::string missing = "\x01missing";
    // The marker goes in as the default value and is recognised when it comes back. A parameter
    // stored as an empty text therefore returns an empty string, while an absent one returns
    // nullopt.
    std::string value = _activity->GetProperty(name, missing);
    if (value == missing) return std::nullopt;
    return value;
  }
  std::int32_t GetPropertyInt(const std::string& name, std::int32_t defaultValue) const override {
    return _activity->GetPropertyInt(name, defaultValue);
  }
  void SetPreviousActivitiesResults(const std::vector<ClassroomActivityResult>& results) override {
    _activity->SetPreviousActivitiesResults(results);
  }
  void Show(const ClassroomActivityData& data) override {
    // Once the level screen's controller is gone, lock() gives null and the activity is shown with
    // a null screen.
    _activity->Show(_screen.lock(), _descriptor, data);
  }
  void Hide(Base::Action<> onComplete) override { _activity->Hide(std::move(onComplete)); }
  void ResetState(ResultType result) override { _activity->ResetState(result); }
  ResultType CheckResult() override { return _activity->CheckResult(); }
  void LandDropsInFlight() override {
    if (!_activity) return;
    // An activity may hold several drag-and-drop logics among its children, and each one found
    // lands its own drops.
    for (const auto& logic : _activity->GetComponentsInChildren<DragAndDropLogic>(true))
      logic->LandAll();
  }
  void ApplyDescriptors() override { _activity->ApplyDescriptors(); }
  void PlayResultPhrase(ResultType result) override { _activity->PlayResultPhrase(result); }
  void OnBeforeUpdateResult() override { _activity->OnBeforeUpdateResult(); }
  void UpdateResult(Base::Action<> onComplete) override {
    _activity->UpdateResult(std::move(onComplete));
  }
  bool CanBeFailedComplete() override { return _activity->CanBeFailedComplete(); }
  void PlayGoodbyePhrase(Base::Action<> onEnd) override {
    _activity->PlayGoodbyePhrase(std::move(onEnd));
  }
  void OnShowFAQ() override { _activity->OnShowFAQ(); }
  void CloseAndDestroy() override {
    // Cleaning up a view that was already destroyed does nothing, so this may be called again or
    // late.
    if (_activity) _activity->CloseAndDestroy();
  }

 private:
  Platform::Ref<ClassroomActivityBase> _activity;
  Platform::Ref<ClassroomActivityDescriptor> _descriptor;
  std::weak_ptr<ClassroomLevelViewController> _screen;
};

// Apart from references to three windows this object holds no state. The creation callbacks of the
// level, continue and result windows capture this and write those references, so the object has to
// outlive a form creation that is still under way.
class AppLevelNeighbours final : public IClassroomLevelNeighbours {
 public:
  // ---- windows ----
  void CreateLevelScreen(Base::Action<std::shared_ptr<IClassroomLevelScreen>> onCreated) override {
    const auto templateObject = Template(&ClassroomGameContent::LevelView);
    const auto ui = AppContext::UI();
    if (!ui || !templateObject) {
      // The runner is told of the failure through the same callback, with null and before this
      // method returns. It must be ready for the callback to run inside the call.
      onCreated(nullptr);
      return;
    }
    ui->BeginCreateForm<ClassroomLevelViewInformer>(
        [this, onCreated](const Platform::Ref<ClassroomLevelViewInformer>& informer) {
          auto controller = ControllerFactory::Create<ClassroomLevelViewController>(informer);
          if (!controller) {
            onCreated(nullptr);
            return;
          }
          controller->Initialize();
          // The reference is stored before onCreated runs, so activity views that the runner
          // creates from inside that callback already get this screen. Ownership passes to the
          // LevelScreen wrapper, since the stored reference is weak.
          _levelScreen = controller;
          onCreated(std::make_shared<LevelScreen>(controller));
        },
        FormShowParams{FormShowMode::Foreground}, templateObject);
  }

  void ShowContinueScreen(Base::Action<> onRestart, Base::Action<> onContinue) override {
    // Without the window the level goes on where it was left.
    const auto templateObject = Template(&ClassroomGameContent::LevelContinueView);
    const auto ui = AppContext::UI();
    if (!ui || !templateObject) {
      onContinue();
      return;
    }
    ui->BeginCreateForm<ClassroomLevelContinueViewInformer>(
        [this, onRestart,
         onContinue](const Platform::Ref<ClassroomLevelContinueViewInformer>& informer) {
          auto controller =
              ControllerFactory::Create<ClassroomLevelContinueViewController>(informer);
          if (!controller) {
            // A form without a controller could not report a press, so this case also counts as
            // choosing to continue.
            onContinue();
            return;
          }
          controller->Initialize();
          controller->RestartAction = onRestart;
          controller->ContinueAction = onContinue;
          // The controller is kept so that CloseContinueScreen can find the window later. The
          // buttons only run the two actions and do not close it.
          _continueScreen = controller;
        },
        FormShowParams{FormShowMode::Foreground}, templateObject);
  }
  void CloseContinueScreen() override {
    // The window may have been closed by other means, hence the check before Close. The reference
    // is dropped in either case, so a second call finds null and does nothing.
    if (_continueScreen && !_continueScreen->IsClosed()) _continueScreen->Close();
    _continueScreen = nullptr;
  }

  void ShowResultScreen(const std::string& levelId, float stars, Base::Action<> onNext,
                        Base::Action<> onTryAgain) override {
    // Without the window the level ends as if Next had been pressed.
    const auto templateObject = Template(&ClassroomGameContent::LevelResultView);
    const auto ui = AppContext::UI();
    if (!ui || !templateObject) {
      onNext();
      return;
    }
    // The level id is captured by value because the callback can run after this method has
    // returned, when the caller's string may no longer exist.
    ui->BeginCreateForm<ClassroomLevelResultViewInformer>(
        [this, levelId, stars, onNext,
         onTryAgain](const Platform::Ref<ClassroomLevelResultViewInformer>& informer) {
          auto controller = ControllerFactory::Create<ClassroomLevelResultViewController>(informer);
          if (!controller) {
            // The fallback is onNext here too, so a window that lacks its controller cannot hold
            // up the end of the level.
            onNext();
            return;
          }
          controller->Initialize();
          // Init fills the window with the level and its stars before the Next and Try again
          // actions are attached.
          controller->Init(levelId, stars);
          controller->NextAction = onNext;
          controller->TryAgainAction = onTryAgain;
          _resultScreen = controller;
        },
        FormShowParams{FormShowMode::Front}, templateObject);
  }
  void CloseResultScreen() override {
    // Works like CloseContinueScreen: close only if still open, then let go of the controller so
    // that the next result window starts from an empty reference.
    if (_resultScreen && !_resultScreen->IsClosed()) _resultScreen->Close();
    _resultScreen = nullptr;
  }

  void ShowPreassesmentResultScreen(const std::vector<ClassroomSectionConfig::Goal>& goals,
                                    const std::string& greeting, bool playGreeting,
                                    Base::Action<> onClosed) override {
    const auto templateObject = Template(&ClassroomGameContent::PreassesmentResultView);
    const auto ui = AppContext::UI();
    if (!ui || !templateObject) {
      // Without a window nothing could ever be closed, so it is reported as closed right away.
      // Unlike the actions of the other windows, onClosed may be empty and is tested before each
      // use.
      if (onClosed) onClosed();
      return;
    }
    // This window is not remembered, so there is no matching close method and the callback does
    // not capture this. Its end is learned from the controller's Closed event alone.
    ui->BeginCreateForm<ClassroomPreassesmentResultViewInformer>(
        [goals, greeting, playGreeting,
         onClosed](const Platform::Ref<ClassroomPreassesmentResultViewInformer>& informer) {
          auto controller =
              ControllerFactory::Create<ClassroomPreassesmentResultViewController>(informer);
          if (!controller) {
            if (onClosed) onClosed();
            return;
          }
          controller->Initialize();
          controller->Init(goals);
          controller->StartAudio(greeting, playGreeting);
          // The handler holds its own copy of onClosed, because it runs when the window closes,
          // long after the creation callback has ended.
          controller->Closed().Subscribe([onClosed](IWindowController&) {
            if (onClosed) onClosed();
          });
        },
        FormShowParams{FormShowMode::Front}, templateObject);
  }

  void FadeInAll(Base::Action<> onCovered) override {
    // With no root UI there is no cover to wait for, so onCovered runs at once and the steps that
    // depend on it still happen.
    if (const auto ui = AppContext::UI())
      ui->FadeInAll(std::move(onCovered), true);
    else if (onCovered)
      onCovered();
  }
  void FadeOutAll() override {
    // No callback is passed, so the caller gets no word of when the cover is gone.
    if (const auto ui = AppContext::UI()) ui->FadeOutAll({}, true);
  }

  // ---- activity views and bundles ----
  std::optional<ClassroomLevelActivityDescriptor> GetActivityDescriptor(
      const std::string& config) override {
    const auto descriptor = Descriptor(config);
    if (!descriptor) return std::nullopt;
    // The first field is the requested config name itself, not a text read from the descriptor.
    // The remaining fields come from the descriptor, so the runner can plan its bundles before any
    // view is created.
    return ClassroomLevelActivityDescriptor{config, descriptor->MainBundle(),
                                            descriptor->AdditionalBundles(),
                                            descriptor->FaqTextTid()};
  }
  std::vector<std::string> CommonActivitiesBundles() override {
    const auto service = ClassroomGameState::Service();
    // The service can exist while its configuration does not, so both are tested. The result is
    // then an empty list, which means no common bundles to load.
    if (!service || !service->Config()) return {};
    return service->Config()->CommonActivitiesBundles();
  }
  ClassroomBundleEntry GetLastCachedBundleAndLoadIfNeeded(const std::string& bundleName) override {
    const auto assets = AssetsManager::Instance();
    // Null stands for no bundle, and UnloadBundle and IsServiceMainBundle both accept it.
    return assets ? assets->GetLastCachedBundleAndLoadIfNeeded(bundleName, false) : nullptr;
  }
  void UnloadBundle(const ClassroomBundleEntry& entry) override {
    if (entry) AssetBundleStorageDataEntryUtil::Unload(entry, false);
  }
  bool IsServiceMainBundle(const ClassroomBundleEntry& entry) override {
    const auto service = ClassroomGameState::Service();
    // The entry itself is tested first because a service whose main bundle is not loaded may hold
    // null there. Without the test, a null entry would equal that null and count as a main bundle.
    return service && entry &&
           (entry == service->MainBundleEntry() || entry == service->MainFVBundleEntry());
  }
  void SetLocaleAudioBundle(const ClassroomBundleEntry& entry) override {
    LocaleAudioService::SetContentBundle(entry);
  }
  std::shared_ptr<IClassroomLevelActivity> CreateActivityView(const std::string& config) override {
    const auto descriptor = Descriptor(config);
    if (!descriptor) return nullptr;
    // Three things can end this early with null: no descriptor, no template for its view, or a
    // clone without an activity component. The last two are logged with the config name.
    Platform::Ref<Platform::GameObject> templateObject = LoadTemplate(descriptor->View());
    if (!templateObject) {
      Quarn::LogUtil::LogError("Activity " + config + ": no view template");
      return nullptr;
    }
    const auto clone = Platform::Object::Instantiate(templateObject);
    const auto activity = clone ? clone->GetComponent<ClassroomActivityBase>()
                                : Platform::Ref<ClassroomActivityBase>{};
    if (!activity) {
      Quarn::LogUtil::LogError("Activity " + config + ": its view has no activity component");
      // The clone already exists as an object of its own at this point, so it is destroyed here.
      // Otherwise it would remain with nobody holding a reference to it.
      if (clone) Platform::Object::Destroy(clone);
      return nullptr;
    }
    // The activity gets a copy of the weak screen reference as it is now. If no level screen has
    // been created yet, the copy stays empty even when one is created later.
    return std::make_shared<LevelActivity>(activity, descriptor, _levelScreen);
  }
  float ActivityResultCheckTimeout() override {
    const auto config = ActivityConfig();
    // Without an activity configuration the timeout is zero.
    return config ? config->ActivityResultCheckTimeout() : 0.0f;
  }
  void StopPlayingAllPhrases() override { ClassroomActivityBase::StopPlayingAllPhrases(); }
  void ChangeMusicVolume(float volume, float duration) override {
    if (auto* state = ClassroomGameState::Instance()) state->ChangeMusicVolume(volume, duration);
  }
  Platform::Ref<Quarn::Sound::Sound> LevelMusic() override {
    const auto config = ActivityConfig();
    return config ? config->LevelMusic() : Platform::Ref<Quarn::Sound::Sound>{};
  }

  // ---- service ----
  std::shared_ptr<ClassroomAnalytic> Analytic() override {
    const auto service = ClassroomGameState::Service();
    return service ? service->Analytic() : nullptr;
  }
  std::string CurrentSectionId() override {
    const auto service = ClassroomGameState::Service();
    // Having no service and having no current section both come out as an empty string, so the
    // caller cannot tell the two apart.
    return service ? service->CurrentSectionId().value_or("") : std::string();
  }
  bool LevelHaveSavedProgress(const std::string& levelId) override {
    const auto service = ClassroomGameState::Service();
    // Without a service the level counts as having no stored progress, which agrees with the empty
    // list from GetLevelProgress.
    return service && service->LevelHaveSavedProgress(levelId);
  }
  std::vector<ClassroomActivityResult> GetLevelProgress(const std::string& levelId) override {
    const auto service = ClassroomGameState::Service();
    return service ? service->GetLevelProgress(levelId) : std::vector<ClassroomActivityResult>{};
  }
  void AddLevelProgress(const std::string& levelId,
                        const std::vector<ClassroomActivityResult>& results) override {
    // With no service the results are dropped without a log entry or a return value, and the same
    // holds for RemoveLevelProgress and OnActivityCompleted.
    if (const auto service = ClassroomGameState::Service())
      service->AddLevelProgress(levelId, results);
  }
  void RemoveLevelProgress(const std::string& levelId) override {
    if (const auto service = ClassroomGameState::Service()) service->RemoveLevelProgress(levelId);
  }
  void OnActivityCompleted(const std::string& levelId, std::int32_t index,
                           bool completed) override {
    if (const auto service = ClassroomGameState::Service())
      service->OnActivityCompleted(levelId, index, completed);
  }
  std::string CurrentBlockGoals(const std::string& blockId) override {
    const auto service = ClassroomGameState::Service();
    const auto section = service ? service->CurrentSectionDetails() : nullptr;
    // The lookup goes from service to section to block, and each step passes null on to the next.
    // A break anywhere in the chain ends in an empty text.
    const auto block = section ? section->GetBlock(blockId) : nullptr;
    return block ? block->CurrentGoals : std::string();
  }
  bool IsInNextLevelTutorialStep() override {
    const auto service = ClassroomGameState::Service();
    // The service may have no tutorial manager, in which case the answer is false and
    // CompleteNextLevelTutorialStep does nothing.
    return service && service->Tutorial() &&
           service->Tutorial()->IsInTutorialStep(TutorialStep::ShowNextLevelAndPreactivity);
  }
  void CompleteNextLevelTutorialStep() override {
    const auto service = ClassroomGameState::Service();
    // Whether the tutorial is really at this step is not checked here. A caller that cares asks
    // IsInNextLevelTutorialStep first.
    if (service && service->Tutorial())
      service->Tutorial()->CompleteTutorialStep(TutorialStep::ShowNextLevelAndPreactivity);
  }

  // ---- section configuration ----
  bool HasSectionConfig(const std::string& sectionId) override {
    return static_cast<bool>(GetSectionConfig(sectionId));
  }
  Platform::Ref<ClassroomSectionConfig> GetSectionConfig(const std::string& sectionId) override {
    const auto service = ClassroomGameState::Service();
    // The other section getters below build on this lookup and treat a null result as an unknown
    // section, so they need no service checks of their own.
    if (!service || !service->Config()) return {};
    return service->Config()->GetSectionConfig(sectionId);
  }
  std::string MainConfigText() override {
    const auto service = ClassroomGameState::Service();
    const auto config = service ? service->Config() : Platform::Ref<ClassroomConfig>{};
    // The word null is returned as text, since the result is meant for a log message and not for a
    // lookup.
    return config ? config->Name() : std::string("null");
  }
  std::optional<ClassroomSectionConfig::Goal> GetGoal(const std::string& sectionId,
                                                      const std::string& goalId) override {
    const auto config = GetSectionConfig(sectionId);
    // GetGoal returns a pointer, null for an unknown id. The goal is copied out, so the caller's
    // value does not depend on the configuration staying loaded.
    const auto* goal = config ? config->GetGoal(goalId) : nullptr;
    if (!goal) return std::nullopt;
    return *goal;
  }
  std::string GoalGreeting(const std::string& sectionId, bool ideal) override {
    const auto config = GetSectionConfig(sectionId);
    if (!config) return {};
    return ideal ? config->IdealGoalGreeting : config->GoalGreeting;
  }
  bool IgnorePreassasmentWelcomeAudio(const std::string& sectionId,
                                      const std::string& blockId) override {
    const auto config = GetSectionConfig(sectionId);
    const auto block =
        config ? config->GetBlock(blockId) : Platform::Ref<ClassroomSectionMapBlockConfig>{};
    // An unknown section or block gives false, meaning that the welcome audio is not ignored.
    return block && block->IgnorePreassasmentWelcomeAudio;
  }
  Platform::Ref<ExamLevelAnalyzerBase> GetBlockAnalyzer(const std::string& sectionId,
                                                        const std::string& blockId) override {
    const auto config = GetSectionConfig(sectionId);
    return config ? config->GetBlockAnalyzer(blockId) : Platform::Ref<ExamLevelAnalyzerBase>{};
  }
  void LoadSectionBundles(const std::string& sectionId, ClassroomBundleEntry& localized,
                          ClassroomBundleEntry& common) override {
    auto* state = ClassroomGameState::Instance();
    const auto config = GetSectionConfig(sectionId);
    // Both output entries keep the values the caller passed in when the game state or the section
    // is not there, so the caller should set them beforehand. Otherwise both are overwritten,
    // possibly with null.
    if (!state || !config) return;
    localized = state->GetSectionLocalizedBundle(config);
    common = state->GetSectionCommonBundle(config);
  }

 private:
  static Platform::Ref<ClassroomActivityConfig> ActivityConfig() {
    const auto service = ClassroomGameState::Service();
    return service ? service->ActivityConfig() : Platform::Ref<ClassroomActivityConfig>{};
  }
  static Platform::Ref<ClassroomActivityDescriptor> Descriptor(const std::string& config) {
    // Null covers two cases, no activity configuration and a name it does not know, and both
    // callers simply test the result.
    const auto activityConfig = ActivityConfig();
    return activityConfig ? activityConfig->GetActivityDescriptor(config)
                          : Platform::Ref<ClassroomActivityDescriptor>{};
  }
  // A template from the bundle its reference names, else from the classroom's main bundles,
  // else from the built-in resources.
  static Platform::Ref<Platform::GameObject> LoadTemplate(
      const Quarn::Engine::AssetReference<Platform::GameObject>& reference) {
    if (reference.IsNull()) return {};
    // The candidates are collected in search order. A reference naming its own bundle gives that
    // bundle, then the main one, then the FV one; a reference with no bundle name gives only the
    // last two.
    std::vector<ClassroomBundleEntry> entries;
    if (!reference.BundleName().empty()) {
      // A named bundle that cannot be had is left out of the list and is not treated as an error,
      // because the template may still turn up in a main bundle.
      if (const auto assets = AssetsManager::Instance())
        if (auto entry = assets->GetLastCachedBundleAndLoadIfNeeded(reference.BundleName(), false))
          entries.push_back(std::move(entry));
    }
    if (const auto service = ClassroomGameState::Service()) {
      if (service->MainBundleEntry()) entries.push_back(service->MainBundleEntry());
      if (service->MainFVBundleEntry()) entries.push_back(service->MainFVBundleEntry());
    }
    // A search that finds nothing does not end the method: as with an empty list, control goes on
    // to the built-in resources, whose result is returned even when it is null.
    if (!entries.empty())
      if (auto found = AssetBundleStorageDataEntryUtil::LoadFromBundles<Platform::GameObject>(
              reference, &entries))
        return found;
    return reference.LoadFromResources();
  }
  static Platform::Ref<Platform::GameObject> Template(
      ClassroomGameContent::TemplateReference ClassroomGameContent::*member) {
    // The parameter is a pointer to a member, so each window names its own field of the content.
    // For example, &ClassroomGameContent::LevelView makes the expression below read LevelView from
    // the current content.
    auto* state = ClassroomGameState::Instance();
    const Platform::Ref<ClassroomGameContent> content =
        state ? state->TypedContent() : Platform::Ref<ClassroomGameContent>{};
    if (!content) {
      Quarn::LogUtil::LogError("Classroom level: no classroom content for its windows");
      return {};
    }
    const auto& reference = content.Get()->*member;
    auto found = LoadTemplate(reference);
    // Two separate messages tell the causes apart: no content at all, or content whose reference
    // leads to no template, in which case the path is logged. Callers get null for both and use
    // their fallback.
    if (!found)
      Quarn::LogUtil::LogError("Classroom level: no window template at " + reference.Path());
    return found;
  }

  // Weak, since the runner's LevelScreen wrapper is the owner. The two references below are shared
  // and hold their controllers until the matching close method clears them or a new window of that
  // kind replaces them.
  std::weak_ptr<ClassroomLevelViewController> _levelScreen;
  std::shared_ptr<ClassroomLevelContinueViewController> _continueScreen;
  std::shared_ptr<ClassroomLevelResultViewController> _resultScreen;
};

}  // namespace level_neighbours_detail

// Every call makes a separate object with its own window references. The level screen and the
// activity views of one level must therefore come from the same instance, or the views will have
// no screen.
std::shared_ptr<IClassroomLevelNeighbours> MakeClassroomLevelNeighbours() {
  return std::make_shared<level_neighbours_detail::AppLevelNeighbours>();
}

}  // namespace Velmoor::App::Classroom
