#pragma once
// The plan state's neighbours as a recording fake: steps a test sets, a map view it may hand out,
// the camera a test gives, the fade's midpoint run at once, the asset manager's handlers kept
// while subscribed, routines on a test object, the way out on the test's state machine.

#include <memory>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "games/learningplan/ILearningPlanNeighbours.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/render/Camera.h"
#include "shell/backend/data/ContentDataController.h"
#include "tests/shell/learningplan/FakeGames.h"

namespace Velmoor::App::LearningPlan::Testing {

using Storage = LearningPlanGameState::DataController;

// Records what the plan state asks; the fade runs its midpoint at once.
class FakeNeighbours final : public Quarn::Service::ServiceBase, public ILearningPlanNeighbours {
 public:
  std::vector<StepRef> Steps;
  Platform::Ref<RoutineHost> Host;
  Platform::Ref<Platform::Camera> Camera;
  std::shared_ptr<AppStateMachine> Machine;
  int MapsOpened = 0, Overlays = 0, OverlaysClosed = 0, Windows = 0, Fades = 0, Unloads = 0;
  bool Subscribed = false;
  EntryHandler Downloaded, Error;
  Base::Action<> WindowClosed;
  Base::Func<Platform::Ref<LearningPlanLevelSelectViewInformer>> MapView;

  std::vector<StepRef> LoadSteps(const EntryPtr&) override { return Steps; }
  Platform::Ref<LearningPlanLevelSelectViewInformer> CreateMapView(const EntryPtr&) override {
    ++MapsOpened;
    return MapView ? MapView() : Platform::Ref<LearningPlanLevelSelectViewInformer>{};
  }
  Platform::Ref<Platform::Camera> UICamera() override { return Camera; }
  void FadeInAndOut(Base::Action<> atMidpoint) override {
    ++Fades;
    atMidpoint();
  }
  void ShowLoadingOverlay() override { ++Overlays; }
  void CloseLoadingOverlay() override { ++OverlaysClosed; }
  void ShowCheckConnection(Base::Action<> onClosed) override {
    ++Windows;
    WindowClosed = std::move(onClosed);
  }
  void SubscribeBundleEvents(EntryHandler onDownloaded, EntryHandler onError) override {
    Subscribed = true;
    Downloaded = std::move(onDownloaded);
    Error = std::move(onError);
  }
  void UnsubscribeBundleEvents() override {
    Subscribed = false;
    Downloaded = nullptr;
    Error = nullptr;
  }
  Platform::Coroutine StartRoutine(Platform::Routine routine) override {
    return Host->StartCoroutine(std::move(routine));
  }
  void StopRoutine(const Platform::Coroutine& routine) override { Host->StopCoroutine(routine); }
  void UnloadContentBundles(const Platform::Ref<LearningPlanGameContent>&) override { ++Unloads; }
  bool CanFadeScreen() override { return false; }
  void ScheduleAppState(const std::shared_ptr<AppStateBase>& state) override {
    if (Machine) Machine->ScheduleState(state, true);
  }

  // As the asset manager would: a completed bundle reaches the handler while subscribed.
  void CompleteBundle() {
    if (Downloaded) Downloaded(nullptr);
  }
  void FailBundle() {
    if (Error) Error(nullptr);
  }
};

// Completes or leaves level i of the plan, whichever game runs it.
inline void Finish(const FakePlan& plan, std::size_t i, bool completed) {
  if (auto a = plan.At<AlphaDescriptor>(i)) a->Finish(completed);
  if (auto b = plan.At<BetaDescriptor>(i)) b->Finish(completed);
}

}  // namespace Velmoor::App::LearningPlan::Testing
