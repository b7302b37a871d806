#pragma once
// One level of the learning plan: a level of an existing game, a settings asset kept inside a
// plan step. The plan asks whether the level's bundles are on the device (Load, then Update while
// IsLoading), starts the level inside the game's own state (StartLevel) and hears back through
// the onCompleted action, or, when the child leaves, through the running plan state
// (ILearningPlanState::OnLevelExited).

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "shell/skills/SkillInfo.h"

namespace Velmoor::App {

class AppStateBase;
class ITrackingItemInformer;

}  // namespace Velmoor::App

namespace Velmoor::App::LearningPlan {

class ILearningPlanLevelDescriptor {
 public:
  virtual ~ILearningPlanLevelDescriptor() = default;

  // The skill icon of the level's button.
  virtual Skills::Skill Icon() const = 0;
  // A label for log lines.
  virtual std::string Name() const = 0;
  // True while the level's bundles are still being fetched after a Load.
  virtual bool IsLoading() const = 0;
  // Checks, and starts fetching, everything the level needs; true when all of it is here.
  virtual bool Load() = 0;
  // Starts the level in its game (in `existingState` when the caller checked CanUseState) and
  // returns the game's state; none when the game's state could not be made.
  virtual std::shared_ptr<AppStateBase> StartLevel(Base::Action<> onCompleted,
                                                   std::shared_ptr<AppStateBase> existingState) = 0;
  // Polled while loading: refreshes the bound item's fill and IsLoading.
  virtual void Update() = 0;
  virtual bool CanUseState(const std::shared_ptr<AppStateBase>& state) const = 0;
  // The map item that shows this level's download; held weakly, so a map that goes takes its
  // items with it.
  virtual void Set(std::weak_ptr<ITrackingItemInformer> trackingItemInformer) = 0;
};

}  // namespace Velmoor::App::LearningPlan
