#pragma once
// The app's side of the learning-plan state: the root UI controller and the asset manager. Each
// step logs and does nothing when its service is missing.

#include <memory>

#include "games/learningplan/ILearningPlanNeighbours.h"

namespace Velmoor::App {
class StandardLoadingViewController;
}

namespace Velmoor::App::LearningPlan {

class LearningPlanNeighbours final : public ILearningPlanNeighbours {
 public:
  LearningPlanNeighbours() = default;
  ~LearningPlanNeighbours() override;

  std::vector<StepRef> LoadSteps(const EntryPtr& contentBundle) override;
  Platform::Ref<LearningPlanLevelSelectViewInformer> CreateMapView(
      const EntryPtr& contentBundle) override;
  void FadeInAndOut(Base::Action<> atMidpoint) override;
  void ShowLoadingOverlay() override;
  void CloseLoadingOverlay() override;
  void ShowCheckConnection(Base::Action<> onClosed) override;
  void SubscribeBundleEvents(EntryHandler onDownloaded, EntryHandler onError) override;
  void UnsubscribeBundleEvents() override;
  Platform::Coroutine StartRoutine(Platform::Routine routine) override;
  void StopRoutine(const Platform::Coroutine& routine) override;

 private:
  std::shared_ptr<StandardLoadingViewController> _standardLoadingView;
  Base::Subscription _downloaded;
  // The error handler as installed, so that removing it leaves another owner's alone.
  Base::Delegate<void(const EntryPtr&)> _errorHandler;
};

}  // namespace Velmoor::App::LearningPlan
