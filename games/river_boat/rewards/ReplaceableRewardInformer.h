#pragma once
// The view of a reward that replaces the previous level's version of itself (a new boat part):
// its tag and level find that version; the inspector events drive the template's own animation.

#include <string>

#include "base/Delegate.h"
#include "games/river_boat/rewards/RewardInformerBase.h"
#include "platform/assets/InspectorEvent.h"

namespace Velmoor::App::Bamboo {

class IReplaceableRewardInformer : public virtual IRewardInformer {
 public:
  virtual const std::string& Tag() const = 0;
  virtual int Level() const = 0;
  // A new gift spawned: the reward-started event.
  virtual void BeginRewarding() = 0;
  // The replace-started event; after the replace duration (real time; at once for 0) the
  // replace-ended event, then onEnd.
  virtual void BeginReplacing(Base::Action<> onEnd) = 0;
};

class ReplaceableRewardInformer : public RewardInformerBase,
                                  public virtual IReplaceableRewardInformer {
 public:
  ReplaceableRewardInformer() = default;

  const std::string& Tag() const override { return _tag; }
  int Level() const override { return _level; }
  void BeginRewarding() override { _rewardStarted.Invoke(); }
  void BeginReplacing(Base::Action<> onEnd) override;

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);

  std::string _tag;
  int _level = 0;
  Platform::InspectorEvent<> _rewardStarted;
  Platform::InspectorEvent<> _replaceStarted;
  Platform::InspectorEvent<> _replaceEnded;
  float _replaceDuration = 0.0f;
};

// A replaceable reward that is a part of the boat: it sits on the boat's BoatRoot.
class ReplaceableBoatInformer : public ReplaceableRewardInformer {
 public:
  ReplaceableBoatInformer() = default;
};

}  // namespace Velmoor::App::Bamboo
