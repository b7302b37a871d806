#pragma once
// What the learning-plan state asks of the rest of the app: the plan's steps and save, the map
// view, the screen fade, the loading overlay and the check-connection window, the asset
// manager's download events and routine runner, the content's analytics and the way back to
// the menu. LearningPlanNeighbours is the app's; tests put a recording fake in its place.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/Routine.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/learningplan/Step.h"

namespace Velmoor::Rarerar::Data {
template <class TData>
class ContentDataController;
}

namespace Velmoor::App::LearningPlan {

class LearningPlanGameContent;
class LearningPlanLevelSelectViewInformer;
class LearningPlanStateData;

class ILearningPlanNeighbours {
 public:
  using Storage = Rarerar::Data::ContentDataController<LearningPlanStateData>;
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;
  using EntryHandler = Base::Action<const EntryPtr&>;

  virtual ~ILearningPlanNeighbours() = default;

  // The start every game content state makes: the screen uncovered, the content's bundles
  // loaded.
  virtual void StartContent(LearningPlanGameContent& content) = 0;
  // The steps collector's steps, in stored order; empty when the asset cannot be loaded.
  virtual std::vector<StepRef> LoadSteps(LearningPlanGameContent& content) = 0;
  // The plan's saved progress for the current child; none without an account.
  virtual std::shared_ptr<Storage> GetDataStorage(LearningPlanGameContent& content) = 0;
  // The map view, made in the foreground panel; none when it cannot be made.
  virtual Platform::Ref<LearningPlanLevelSelectViewInformer> CreateMapView() = 0;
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
  virtual void TrackStart() = 0;
  virtual void TrackEnd() = 0;
  virtual void UnloadGameBundles(LearningPlanGameContent& content) = 0;
  // Whether the debug buttons are on (an internal tester's account).
  virtual bool IsInternalTester() = 0;
  // Leaves the plan: the finish transition, then a new menu state on the app machine.
  virtual void LeaveToMenu() = 0;
};

}  // namespace Velmoor::App::LearningPlan
