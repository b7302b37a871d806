#pragma once
// The app's side of the learning-plan module: the root UI controller, the asset manager and the
// app state machine. Each step does nothing when its service is missing. The one file of the
// module that reaches the shell's singletons; made at start-up into the Permanent layer (its
// StartAttribute) under ILearningPlanNeighbours.

#include <memory>

#include "framework/core/services/ServiceBase.h"
#include "games/learningplan/ILearningPlanNeighbours.h"

namespace Velmoor::App {
class StandardLoadingViewController;
}

namespace Velmoor::App::LearningPlan {

class LearningPlanNeighbours final : public Quarn::Service::ServiceBase,
                                     public ILearningPlanNeighbours {
 public:
  LearningPlanNeighbours() = default;
  ~LearningPlanNeighbours() override;

  std::vector<StepRef> LoadSteps(const EntryPtr& contentBundle) override;
  Platform::Ref<LearningPlanLevelSelectViewInformer> CreateMapView(
      const EntryPtr& contentBundle) override;
  Platform::Ref<Platform::Camera> UICamera() override;
  void FadeInAndOut(Base::Action<> atMidpoint) override;
  void ShowLoadingOverlay() override;
  void CloseLoadingOverlay() override;
  void ShowCheckConnection(Base::Action<> onClosed) override;
  void SubscribeBundleEvents(EntryHandler onDownloaded, EntryHandler onError) override;
  void UnsubscribeBundleEvents() override;
  Platform::Coroutine StartRoutine(Platform::Routine routine) override;
  void StopRoutine(const Platform::Coroutine& routine) override;
  void UnloadContentBundles(const Platform::Ref<LearningPlanGameContent>& content) override;
  bool CanFadeScreen() override;
  void ScheduleAppState(const std::shared_ptr<AppStateBase>& state) override;

 private:
  std::shared_ptr<StandardLoadingViewController> _standardLoadingView;
  Base::Subscription _downloaded;
  // The error handler as installed, so that removing it leaves another owner's alone.
  Base::Delegate<void(const EntryPtr&)> _errorHandler;
};

}  // namespace Velmoor::App::LearningPlan
