#pragma once
// The app's side of the learning-plan state: the root UI controller, the asset manager, the
// account and the analytics. Each step logs and does nothing when its service is missing.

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

  void StartContent(LearningPlanGameContent& content) override;
  std::vector<StepRef> LoadSteps(LearningPlanGameContent& content) override;
  std::shared_ptr<Storage> GetDataStorage(LearningPlanGameContent& content) override;
  Platform::Ref<LearningPlanLevelSelectViewInformer> CreateMapView() override;
  void FadeInAndOut(Base::Action<> atMidpoint) override;
  void ShowLoadingOverlay() override;
  void CloseLoadingOverlay() override;
  void ShowCheckConnection(Base::Action<> onClosed) override;
  void SubscribeBundleEvents(EntryHandler onDownloaded, EntryHandler onError) override;
  void UnsubscribeBundleEvents() override;
  Platform::Coroutine StartRoutine(Platform::Routine routine) override;
  void StopRoutine(const Platform::Coroutine& routine) override;
  void TrackStart() override;
  void TrackEnd() override;
  void UnloadGameBundles(LearningPlanGameContent& content) override;
  bool IsInternalTester() override;
  void LeaveToMenu() override;

 private:
  Platform::Ref<LearningPlanGameContent> _content;
  std::shared_ptr<StandardLoadingViewController> _standardLoadingView;
  Base::Subscription _downloaded;
  // The error handler as installed, so that removing it leaves another owner's alone.
  Base::Delegate<void(const EntryPtr&)> _errorHandler;
  bool _leaving = false;
};

}  // namespace Velmoor::App::LearningPlan
