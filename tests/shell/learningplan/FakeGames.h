#pragma once
// Two fake games for the learning plan's tests, each in a game module of its own
// ("Alpha_Game_Assembly", "Beta_Game_Assembly"), which RegisterFakeGames adds after the shell's
// types; a test program calls it before its fixtures' SetUp, which builds the content registry
// afresh. A bundled content, a state that journals its start and stop and has a plan entry, and
// a plan level descriptor whose bundle answers a test scripts and whose level a test completes
// or leaves through the exit action the game got.

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/content/BundledGameContent.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"
#include "shell/learningplan/Step.h"

namespace Velmoor::App::LearningPlan::Testing {

// Runs the routines a test starts.
class RoutineHost final : public Platform::MonoBehaviour {};

// What the fake games did, in order: "<game>.Init", "<game>.OnStart", "<game>.OnStop".
std::vector<std::string>& Journal();

class AlphaContent final : public BundledGameContent {};
class BetaContent final : public BundledGameContent {};

// A game state that journals its steps, with a plan entry: it keeps the level's exit action as a
// game would.
class FakeGameState : public AppStateBase, public IContentState {
 public:
  explicit FakeGameState(std::string name) : name_(std::move(name)) {}
  Platform::Ref<Platform::ScriptableObject> Content() const override { return content_; }
  void Init(const Platform::Ref<Platform::ScriptableObject>& content) override;
  int PlanLevels = 0;
  Base::Action<bool> PlanExit;
  void StartPlanLevel(Base::Action<bool> onExit) {
    ++PlanLevels;
    PlanExit = std::move(onExit);
  }

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  std::string name_;
  Platform::Ref<Platform::ScriptableObject> content_;
};

class AlphaState final : public FakeGameState {
 public:
  AlphaState() : FakeGameState("Alpha") {}
};
class BetaState final : public FakeGameState {
 public:
  BetaState() : FakeGameState("Beta") {}
};

// A bundle's scripted state.
struct FakeBundles {
  bool Downloaded = true;
  float Progress = 1.0f;
};

template <class C, class S>
class FakeDescriptor final : public LearningPlanLevelDescriptorForContentWithBundlesBase<C, S> {
 public:
  FakeBundles Main;
  FakeBundles Level;
  int MainRequests = 0;
  int LoadCalls = 0;
  int UpdateCalls = 0;
  std::string Label;
  Base::Action<bool> Exit;

  void UseContent(Platform::Ref<C> content) { this->_content = std::move(content); }
  std::string Name() const override { return Label; }
  bool Load() override {
    ++LoadCalls;
    return LearningPlanLevelDescriptorForContentWithBundlesBase<C, S>::Load();
  }
  void Update() override {
    ++UpdateCalls;
    LearningPlanLevelDescriptorForContentWithBundlesBase<C, S>::Update();
  }
  bool LoadBundlesForLevel() override {
    this->DownloadingCoef += 0.5f * Level.Progress;
    return Level.Downloaded;
  }
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                           std::shared_ptr<AppStateBase> existing) override {
    return this->StartLevelWith(std::move(onCompleted), existing,
                                [this](S& state, Base::Action<bool> onExit) {
                                  Exit = onExit;
                                  state.StartPlanLevel(std::move(onExit));
                                });
  }
  // The game leaves the level through its exit action.
  void Finish(bool completed) {
    if (Exit) Exit(completed);
  }

 protected:
  Brisola::Funvale::AssetBundles::BundleQueryState GetContentBundleQueryState() override {
    Brisola::Funvale::AssetBundles::BundleQueryState query;
    query.State.State = Main.Downloaded
                            ? Brisola::Funvale::AssetBundles::AssetBundleCacheState::Cached
                            : Brisola::Funvale::AssetBundles::AssetBundleCacheState::Unknown;
    query.State.Progress = Main.Progress;
    return query;
  }
  void ForceLoadContentBundles() override { ++MainRequests; }
};

using AlphaDescriptor = FakeDescriptor<AlphaContent, AlphaState>;
using BetaDescriptor = FakeDescriptor<BetaContent, BetaState>;

// A map item that records what its descriptor reports.
struct RecordingItem final : ITrackingItemInformer {
  std::vector<bool> Downloading;
  std::vector<float> Fills;
  void SetDownLoadFill(float progress) override { Fills.push_back(progress); }
  void SetDownloading(bool isDownloading) override { Downloading.push_back(isDownloading); }
};

// The shell's types (when not there yet), the test's routine host and the two games' modules.
void RegisterFakeGames();

// A step of islands holding the given descriptors (environment Grass unless given).
StepRef MakeStep(const std::vector<std::vector<DescriptorRef>>& islands,
                 const std::vector<Step::Island::Environment>& environments = {});

// The 3, 1, 2, 2 plan of two steps: Alpha, Alpha, Beta | Beta | Alpha, Alpha | Beta, Alpha.
struct FakePlan {
  std::vector<StepRef> Steps;
  std::vector<Platform::Ref<Platform::ScriptableObject>> Levels;  // in flat order
  Platform::Ref<AlphaContent> Alpha;
  Platform::Ref<BetaContent> Beta;

  static FakePlan Make(std::vector<int> islandSizes = {3, 1, 2, 2});
  template <class D>
  Platform::Ref<D> At(std::size_t i) const {
    return Levels[i].template As<D>();
  }
  ILearningPlanLevelDescriptor* Descriptor(std::size_t i) const {
    return Levels[i].As<ILearningPlanLevelDescriptor>().Get();
  }
};

}  // namespace Velmoor::App::LearningPlan::Testing
