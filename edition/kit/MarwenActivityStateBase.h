#pragma once
// The state base of every edition activity, T being the activity's description type. The level
// run state's factory makes a state over (description, level context), the level's state machine
// starts it, and disposes it when the next activity starts or the level ends, with everything
// the state owns (its scene instances and its controller). A concrete state's Start, in order:
// MarwenSignals::SendActivityStarted with the description; its environment template through
// LevelContext->LoadAsset, instantiated and owned; AddHeroes with the heroes found on it; its
// object template the same way; its controller made with that template and owned; the
// NetworkOnSyncRootCreated hook when set; the controller's Init(description, context, this).
// StartEnvironment, LoadTemplate, ChooseTemplate and StartController are those steps; each
// refuses Start with Base::InvalidOperationException "[<state>] <why>" (a missing template, a
// controller refusing its template), so the level counts the activity as unsuccessful.
//
// Each concrete state is declared with DeclareMarwenActivityState (its direct base must be this
// class template over its own description type). Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Errors.h"

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenNetworkSync.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/states/SimpleStateMachine.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"

namespace Velmoor::Marwen::Core {

class MarwenActivityDescription;

template <class TMarwenActivityDescription>
class MarwenActivityStateBase : public Quarn::Disposable::DisposableBase,
                                public Quarn::States::ISimpleState,
                                public IHeroesController,
                                public INetworkStateBase {
 public:
  using DescriptionType = TMarwenActivityDescription;

  MarwenActivityStateBase(Platform::Ref<TMarwenActivityDescription> description,
                          Core::LevelMarwenStateContext& levelContext)
      : Description(std::move(description)), LevelContext(&levelContext) {
    _heroes.reserve(2);
  }

  void PlayHeroesAnimation(const std::string& animationName) override {
    for (const std::shared_ptr<MarwenHeroController>& hero : _heroes)
      hero->PlayAnimation(animationName);
  }
  void AddHeroes(const std::vector<Platform::Ref<MarwenHeroHierarchy>>& heroes) override {
    for (const Platform::Ref<MarwenHeroHierarchy>& hero : heroes)
      _heroes.push_back(std::make_shared<MarwenHeroController>(hero));
  }
  void AddHeroes(std::shared_ptr<MarwenHeroController> hero) override {
    _heroes.push_back(std::move(hero));
  }
  const SyncRootCreated& NetworkOnSyncRootCreated() const override {
    return networkOnSyncRootCreated_;
  }
  void SetNetworkOnSyncRootCreated(SyncRootCreated value) override {
    networkOnSyncRootCreated_ = std::move(value);
  }

  void Start() override = 0;
  void Dispose() override { DisposableBase::Dispose(); }

  // The edition context of the running level.
  const std::shared_ptr<MarwenContextProvider>& MarwenContext() const {
    return LevelContext->MarwenContext();
  }
  const std::vector<std::shared_ptr<MarwenHeroController>>& Heroes() const noexcept {
    return _heroes;
  }

  Platform::Ref<TMarwenActivityDescription> Description;
  // The level that runs this state; it outlives the state (its state machine holds it).
  Core::LevelMarwenStateContext* LevelContext;

 protected:
  [[noreturn]] static void RefuseStart(std::string_view state, const std::string& why) {
    throw Base::InvalidOperationException("[" + std::string(state) + "] " + why);
  }
  // The started signal (and the log line "[<state>] Started <id>"); the description's
  // EnvironmentPrefab instantiated and owned; its heroes.
  void StartEnvironment(std::string_view state) {
    MarwenContext()->Signals().SendActivityStarted(ActivityRef(Description));
    Quarn::LogUtil::Log("[" + std::string(state) + "] Started " + Description->Id);
    const auto& reference = Description->EnvironmentPrefab;
    const auto environmentTemplate =
        LevelContext->template LoadAsset<Platform::GameObject>(reference);
    if (!environmentTemplate) RefuseStart(state, "No environment template at " + reference.Path());
    const Platform::Ref<Platform::GameObject> environment =
        Platform::Object::Instantiate(environmentTemplate);
    this->AddDisposable(environment);
    AddHeroes(environment->template GetComponentsInChildren<MarwenHeroHierarchy>());
  }
  // The template at the reference, `what` naming it in the refusal when it is missing.
  Platform::Ref<Platform::GameObject> LoadTemplate(std::string_view state,
                                                   const Quarn::Engine::AssetReference<>& reference,
                                                   std::string_view what = "object template") {
    auto loaded = LevelContext->template LoadAsset<Platform::GameObject>(reference);
    if (!loaded) RefuseStart(state, "No " + std::string(what) + " at " + reference.Path());
    return loaded;
  }
  // One of the references drawn uniformly at random; refused when there is none.
  template <class TReference>
  const TReference& ChooseTemplate(std::string_view state,
                                   const std::vector<TReference>& references,
                                   std::string_view what = "object template") {
    if (references.empty()) RefuseStart(state, Description->Id + " names no " + std::string(what));
    return references[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(references.size())))];
  }
  // The controller made of the arguments and owned (its refusal of the template at
  // `templatePath` rethrown naming the path), the sync hook, the controller's Init.
  template <class TController, class... TArgs>
  std::shared_ptr<TController> StartController(const std::string& templatePath, TArgs&&... args) {
    std::shared_ptr<TController> controller;
    try {
      controller = this->AddDisposable(std::make_shared<TController>(std::forward<TArgs>(args)...));
    } catch (const Base::InvalidOperationException& error) {
      throw Base::InvalidOperationException(error.Message() + " (" + templatePath + ")");
    }
    if (NetworkOnSyncRootCreated()) NetworkOnSyncRootCreated()(controller.get());
    controller->Init(Platform::Ref<typename TController::DescriptionType>(Description),
                     *LevelContext, this);
    return controller;
  }

 private:
  std::vector<std::shared_ptr<MarwenHeroController>> _heroes;
  SyncRootCreated networkOnSyncRootCreated_;
};

}  // namespace Velmoor::Marwen::Core
