#pragma once
// The state base of every edition activity, T being the activity's description type. The level
// run state's factory makes a state over (description, level context), the level's state machine
// starts it, and disposes it when the next activity starts or the level ends, with everything
// the state owns (its scene instances and its controller). A concrete state's Start, in order:
// MarwenSignals::SendActivityStarted with the description; its environment template through
// LevelContext->LoadAsset, instantiated and owned; AddHeroes with the heroes found on it; its
// object template the same way; its controller made with that template and owned; the
// NetworkOnSyncRootCreated hook when set; the controller's Init(description, context, this).
//
// Each concrete state is declared with DeclareMarwenActivityState (its direct base must be this
// class template over its own description type). Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenNetworkSync.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/states/SimpleStateMachine.h"
#include "platform/engine/Object.h"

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

 private:
  std::vector<std::shared_ptr<MarwenHeroController>> _heroes;
  SyncRootCreated networkOnSyncRootCreated_;
};

}  // namespace Velmoor::Marwen::Core
