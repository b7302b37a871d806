#pragma once
// The bases of every plan level descriptor. LearningPlanLevelDescriptorBase<T, S> ties a level to
// one game: T its content descriptor (found once among the configuration's app contents), S the
// game's app state. A game's plan levels all run on one state machine of that game kind (its log
// name "DummyGameStateMachine"), never on the app's, while the plan state stays the app's current
// state: StartSpecificGameState reuses the running game state or makes a new one through the
// content-to-state table, marks it as a learning-plan sub-state and starts it there at once.
// StopState is the one exit: a completed level runs the plan's onCompleted, a level left without
// completion goes back to the running plan state (ILearningPlanState).
//
// Every game's descriptor starts its level the same way (StartLevelWith: the game state, the
// game's plan entry called on it with the level and an exit action, the state back to the plan)
// and most exit the same way (MakeExitAction: the screen covered independently of the time scale,
// StopState at the midpoint).
//
// LearningPlanLevelDescriptorForContentWithBundlesBase<T, S> adds the bundle checks of games
// whose content has bundles: Load asks for the game's own bundles first (half of the shown fill)
// and then for the level's (LoadBundlesForLevel, the other half, which a game replaces).
//
// Main thread only. A descriptor lives as long as its step asset; its loading state, queries and
// bound item survive map rebuilds.

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/reflection/TypeOf.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/levels/ITrackingItemInformer.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/BundleQueryState.h"
#include "shell/learningplan/ILearningPlanLevelDescriptor.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanTypes(Base::Reflection::ModuleBuilder& m);

template <class T = void, class S = void>
class LearningPlanLevelDescriptorBase;

// What does not depend on the game: the stored icon, the loading flag, the bound item and the
// exit.
template <>
class LearningPlanLevelDescriptorBase<void, void> : public Platform::ScriptableObject,
                                                    public ILearningPlanLevelDescriptor {
 public:
  bool IsLoading() const override { return IsLoadingFlag; }
  void Set(std::weak_ptr<ITrackingItemInformer> item) override {
    TrackingItemInformer = std::move(item);
  }
  Skills::Skill Icon() const override { return _icon; }

  // Completed: onCompleted runs. Otherwise the running plan state hears that this level was
  // left (nothing when no plan state runs).
  void StopState(const Base::Action<>& onCompleted, bool isLevelCompleted);

  // The exit a game's plan entry gets: called with whether the level was completed, it covers
  // the screen and runs StopState at the midpoint. A game calls it once; later calls are ignored,
  // so a stray second call cannot chain a level twice.
  Base::Action<bool> MakeExitAction(Base::Action<> onCompleted);
  // The root UI's fade in and out, independent of the time scale; without a root UI `atMidpoint`
  // runs at once.
  static void FadeInAndOut(Base::Action<> atMidpoint);

 protected:
  LearningPlanLevelDescriptorBase() = default;

  // The first app content of the configuration that `matches`; none without a configuration.
  static Platform::Ref<AppContentBase> FindAppContent(
      const Base::Func<bool, const Platform::Ref<AppContentBase>&>& matches);
  // A machine named "DummyGameStateMachine".
  static std::shared_ptr<AppStateMachine> MakeGameStateMachine();
  // Marks the state as a plan sub-state, initialises it with `content` and starts it on
  // `machine` (dropping what was scheduled there, not forcing the running one to end).
  static void StartOnMachine(const std::shared_ptr<AppStateBase>& state, IContentState& asContent,
                             const Platform::Ref<Platform::ScriptableObject>& content,
                             AppStateMachine& machine);
  // The asset manager's query for what the content needs to be entered, and the request to
  // fetch it; without a manager or a content, a query that is not downloaded, and nothing.
  static Brisola::Funvale::AssetBundles::BundleQueryState QueryContentBundles(
      IContentWithBundles* content);
  static void RequestContentBundles(IContentWithBundles* content);
  // IsLoading and the bound item's indicator together.
  void SetLoading(bool isLoading);

  bool IsLoadingFlag = false;
  std::weak_ptr<ITrackingItemInformer> TrackingItemInformer;

 private:
  friend void RegisterLearningPlanTypes(Base::Reflection::ModuleBuilder& m);
  Skills::Skill _icon = Skills::Skill::All;
};

template <class T, class S>
class LearningPlanLevelDescriptorBase : public LearningPlanLevelDescriptorBase<> {
 public:
  // Looked up on first use and kept; none when the configuration has no T.
  Platform::Ref<T> Content() {
    if (!_content) {
      _content = FindAppContent([](const Platform::Ref<AppContentBase>& content) {
                   return static_cast<bool>(content.template As<T>());
                 }).template As<T>();
    }
    return _content;
  }

  bool CanUseState(const std::shared_ptr<AppStateBase>& state) const override {
    return std::dynamic_pointer_cast<S>(state) != nullptr;
  }

  // The game state to start the level in: `existingState` as it is (the caller checked
  // CanUseState), else a new one started on this game kind's machine. None when the content
  // has no state of kind S, or there is no content.
  std::shared_ptr<S> StartSpecificGameState(const std::shared_ptr<AppStateBase>& existingState) {
    if (existingState) return std::dynamic_pointer_cast<S>(existingState);
    const Platform::Ref<T> content = Content();
    if (!content) return nullptr;
    const auto asObject = content.template As<Platform::ScriptableObject>();
    std::shared_ptr<IContentState> created = AppContext::CreateStateForContent(asObject);
    std::shared_ptr<S> state = std::dynamic_pointer_cast<S>(created);
    if (!state) return nullptr;
    StartOnMachine(state, *created, asObject, GameStateMachine());
    return state;
  }

  // The start every descriptor shares: the reused or new game state, then `entry` (the game's
  // plan entry with the level found in it) given that state and the common exit action. None,
  // and no entry called, when there is no state to play in.
  std::shared_ptr<AppStateBase> StartLevelWith(Base::Action<> onCompleted,
                                               const std::shared_ptr<AppStateBase>& existingState,
                                               const Base::Action<S&, Base::Action<bool>>& entry) {
    const std::shared_ptr<S> state = StartSpecificGameState(existingState);
    if (!state) return nullptr;
    entry(*state, this->MakeExitAction(std::move(onCompleted)));
    return state;
  }

  // The machine every plan level of this game kind runs on, made on first use.
  static AppStateMachine& GameStateMachine() {
    static const std::shared_ptr<AppStateMachine> machine = MakeGameStateMachine();
    return *machine;
  }

 protected:
  LearningPlanLevelDescriptorBase() = default;

  Platform::Ref<T> _content;
};

template <class T, class S>
class LearningPlanLevelDescriptorForContentWithBundlesBase
    : public LearningPlanLevelDescriptorBase<T, S> {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;

  // The game's bundles, then the level's; the item's indicator follows.
  bool Load() override {
    bool result = LoadBundlesForMainContent();
    if (result) {
      result = LoadBundlesForLevel();
    } else {
      ForceLoadContentBundles();
    }
    this->SetLoading(!result);
    return result;
  }

  // While loading, once the game's bundles were found by a Load: the level stage's fill, and
  // the end of the loading when the level is ready.
  void Update() override {
    if (!this->IsLoadingFlag) return;
    DownloadingCoef = 0.0f;
    if (!_contentBundleQueryState.IsDownloaded()) return;
    const bool ready = LoadBundlesForLevel();
    this->IsLoadingFlag = !ready;
    const auto item = this->TrackingItemInformer.lock();
    if (!item) return;
    if (ready) {
      item->SetDownloading(false);
    } else {
      item->SetDownLoadFill(DownloadingCoef);
    }
  }

  bool LoadBundlesForMainContent() {
    _contentBundleQueryState = GetContentBundleQueryState();
    DownloadingCoef += 0.5f * _contentBundleQueryState.State.Progress;
    return _contentBundleQueryState.IsDownloaded();
  }

  // The level's own bundles; a game with such bundles replaces this.
  virtual bool LoadBundlesForLevel() { return true; }

  float DownloadingCoef = 0.0f;

 protected:
  LearningPlanLevelDescriptorForContentWithBundlesBase() = default;

  // The asset manager's query for the bundles the game needs to be entered; not downloaded
  // without a manager or a content.
  virtual BundleQueryState GetContentBundleQueryState() {
    return LearningPlanLevelDescriptorBase<>::QueryContentBundles(AsContentWithBundles());
  }
  // Asks the asset manager to fetch the game's bundles.
  virtual void ForceLoadContentBundles() {
    LearningPlanLevelDescriptorBase<>::RequestContentBundles(AsContentWithBundles());
  }

  bool _isLevelLoadingStarted = false;
  BundleQueryState _contentBundleQueryState;

 private:
  IContentWithBundles* AsContentWithBundles() {
    const Platform::Ref<T> content = this->Content();
    return content ? dynamic_cast<IContentWithBundles*>(content.Get()) : nullptr;
  }
};

}  // namespace Velmoor::App::LearningPlan
