#pragma once
// The plain reward and the frog.
//
// Generic: its taps come through a UI event trigger on its object, when it has one (two
// pointer-click entries: Click, and one of its action sounds at random). Frog: a generic view
// with two inspector events, raised at every new level (reset) and after its first flight.

#include "games/river_boat/rewards/RewardControllerBase.h"
#include "platform/assets/InspectorEvent.h"

namespace Velmoor::App::Bamboo {

class GenericRewardInformer : public RewardInformerBase {
 public:
  GenericRewardInformer() = default;
  void PlayRandomActionSound();

 protected:
  void OnCreated() override;
};

class GenericRewardController : public RewardControllerBase<GenericRewardInformer> {
 public:
  using RewardControllerBase::RewardControllerBase;
  void Start(const RewardControllerStartArgs& args) override;
};

class FrogRewardInformer : public GenericRewardInformer {
 public:
  FrogRewardInformer() = default;
  Platform::InspectorEvent<>& OnNewLevelStartedEvent() { return _onNewLevelStarted; }
  Platform::InspectorEvent<>& OnFirstTimeShownEvent() { return _onFirstTimeShown; }

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
  Platform::InspectorEvent<> _onNewLevelStarted;
  Platform::InspectorEvent<> _onFirstTimeShown;
};

class FrogRewardController : public RewardControllerBase<FrogRewardInformer> {
 public:
  using RewardControllerBase::RewardControllerBase;
  void Start(const RewardControllerStartArgs& args) override;
  void OnNewLevelStarted();
  void OnFirstTimeShown();

 protected:
  void OnReset() override;
};

}  // namespace Velmoor::App::Bamboo
