#pragma once
// What the learning-plan module asks of the rest of the app beyond its game-content base: the
// plan's steps and the map view from its content bundle, the camera the UI is seen through, the
// screen fade, the loading overlay and the check-connection window, the asset manager's download
// events, routine runner and bundle unloading, and the way back to the menu. The module reaches
// the shell only through it: the state finds it in the service container's Permanent layer,
// where the start-up puts the app's, LearningPlanNeighbours (tests put a recording fake there).

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Routine.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/learningplan/Step.h"

namespace Platform {
class Camera;
}

namespace Velmoor::App {
class AppStateBase;
}

namespace Velmoor::App::LearningPlan {

class LearningPlanGameContent;
class LearningPlanLevelSelectViewInformer;

class ILearningPlanNeighbours : public virtual Quarn::Service::IService {
 public:
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;
  using EntryHandler = Base::Action<const EntryPtr&>;

  ~ILearningPlanNeighbours() override = default;

  // The steps collector's steps from the content bundle, in stored order; empty when the asset
  // cannot be loaded.
  virtual std::vector<StepRef> LoadSteps(const EntryPtr& contentBundle) = 0;
  // The map view from the content bundle, made in the foreground panel; none when it cannot be
  // made.
  virtual Platform::Ref<LearningPlanLevelSelectViewInformer> CreateMapView(
      const EntryPtr& contentBundle) = 0;
  // The root UI's camera; none without the root UI.
  virtual Platform::Ref<Platform::Camera> UICamera() = 0;
  // Covers the screen (independent of the time scale), runs `atMidpoint`, uncovers it.
  virtual void FadeInAndOut(Base::Action<> atMidpoint) = 0;
  // The standard loading overlay, not closeable by the child.
  virtual void ShowLoadingOverlay() = 0;
  virtual void CloseLoadingOverlay() = 0;
  virtual void ShowCheckConnection(Base::Action<> onClosed) = 0;
  // The single loading-error handler (replacing any) and a download-completed handler; the
  // removal takes both away.
  virtual void SubscribeBundleEvents(EntryHandler onDownloaded, EntryHandler onError) = 0;
  virtual void UnsubscribeBundleEvents() = 0;
  // On the asset manager's routine runner, which outlives the plan's views.
  virtual Platform::Coroutine StartRoutine(Platform::Routine routine) = 0;
  virtual void StopRoutine(const Platform::Coroutine& routine) = 0;
  virtual void UnloadContentBundles(const Platform::Ref<LearningPlanGameContent>& content) = 0;
  // Whether the root UI is there to fade the screen on the way out; without it the next state is
  // scheduled at once.
  virtual bool CanFadeScreen() = 0;
  // Schedules the state on the app state machine, clearing what was scheduled.
  virtual void ScheduleAppState(const std::shared_ptr<AppStateBase>& state) = 0;
};

}  // namespace Velmoor::App::LearningPlan
