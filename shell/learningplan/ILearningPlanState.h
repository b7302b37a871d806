#pragma once
// What a level descriptor and the plan's map reach of the running learning-plan state, without
// naming the game module that implements it. The state registers itself as the current one when
// it is made (the last one made wins) and goes away with it.

#include <memory>

namespace Velmoor::App::LearningPlan {

class ILearningPlanLevelDescriptor;

class ILearningPlanState {
 public:
  virtual ~ILearningPlanState() = default;

  // The level was left without being completed: the plan ends the game and shows its map.
  virtual void OnLevelExited(ILearningPlanLevelDescriptor* descriptor, bool isCompleted) = 0;

  // The last plan state made while it lives; none otherwise.
  static std::shared_ptr<ILearningPlanState> Current() { return current_.lock(); }
  static void SetCurrent(std::weak_ptr<ILearningPlanState> state) { current_ = std::move(state); }

 private:
  static inline std::weak_ptr<ILearningPlanState> current_;
};

}  // namespace Velmoor::App::LearningPlan
