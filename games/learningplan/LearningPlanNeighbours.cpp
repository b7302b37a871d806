/*
 * Links the learning plan to the app's shared services: the assets manager, the UI controller and
 * the state machine. Methods that use one of these fetch it at the time of the call and, when it
 * is absent, do nothing or return an empty result. What lasts between calls is the loading view
 * and the pair of bundle subscriptions, which are replaced together and end with this object.
 */
#include "games/learningplan/LearningPlanNeighbours.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "platform/render/Camera.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::LearningPlan {

using Brisola::Funvale::AssetBundles::AssetsManager;

LearningPlanNeighbours::~LearningPlanNeighbours() { UnsubscribeBundleEvents(); }

// Keeps the collector's order, which matters because levels are counted flat across the steps. An
// empty result can mean no assets manager, no collector or no steps; only the missing collector is
// logged.
std::vector<StepRef> LearningPlanNeighbours::LoadSteps(const EntryPtr& contentBundle) {
  std::vector<StepRef> steps;
  const auto assets = AssetsManager::Instance();
  if (!assets) return steps;
  const auto collector = assets->LoadAsset<Quarn::Engine::ScriptableObjectAssetCollector>(
      contentBundle,
      "Assets/AssetBundle/" + std::string(LearningPlanGameState::StepsCollectorPath));
  if (!collector) {
    Quarn::LogUtil::LogError("[LearningPlan] No steps collector at " +
                             std::string(LearningPlanGameState::StepsCollectorPath));
    return steps;
  }
  for (const Platform::Ref<Platform::ScriptableObject>& asset : collector->Assets()) {
    const StepRef step = asset.As<Step>();
    if (step) steps.push_back(step);
  }
  return steps;
}

Platform::Ref<LearningPlanLevelSelectViewInformer> LearningPlanNeighbours::CreateMapView(
    const EntryPtr& contentBundle) {
  const auto ui = AppContext::UI();
  const auto assets = AssetsManager::Instance();
  if (!ui || !assets) return {};
  const auto templateObject =
      assets->LoadAsset<Platform::GameObject>(contentBundle, LearningPlanGameState::ViewPath);
  if (!templateObject) {
    Quarn::LogUtil::LogError("[LearningPlan] No map view at " +
                             std::string(LearningPlanGameState::ViewPath));
    return {};
  }
  Platform::Ref<LearningPlanLevelSelectViewInformer> view;
  // The callback writes to the local `view` by reference, so this relies on it running before
  // BeginCreateForm returns.
  ui->BeginCreateForm<LearningPlanLevelSelectViewInformer>(
      [&view](const Platform::Ref<LearningPlanLevelSelectViewInformer>& created) {
        view = created;
      },
      FormShowParams{FormShowMode::Foreground}, templateObject);
  return view;
}

// An empty result is valid for the map's model, which then uses the main camera.
Platform::Ref<Platform::Camera> LearningPlanNeighbours::UICamera() {
  const auto ui = AppContext::UI();
  return ui ? ui->UICamera() : Platform::Ref<Platform::Camera>{};
}

// Makes no check for a UI itself; CanFadeScreen answers that beforehand.
void LearningPlanNeighbours::FadeInAndOut(Base::Action<> atMidpoint) {
  LearningPlanLevelDescriptorBase<>::FadeInAndOut(std::move(atMidpoint));
}

void LearningPlanNeighbours::ShowLoadingOverlay() {
  if (!AppContext::UI()) return;
  StandardLoadingViewController::ShowLoadingView(_standardLoadingView, false);
}

void LearningPlanNeighbours::CloseLoadingOverlay() {
  // May be called with no overlay shown or after it has closed; both cases are passed over.
  if (_standardLoadingView && !_standardLoadingView->IsClosed()) _standardLoadingView->Close();
}

void LearningPlanNeighbours::ShowCheckConnection(Base::Action<> onClosed) {
  const auto ui = AppContext::UI();
  // Without a UI no window opens and `onClosed` is not called, so a caller must not count on it to
  // continue.
  if (!ui) return;
  ui->ShowCheckConnection(
      {}, [onClosed = std::move(onClosed)](const std::shared_ptr<ConfirmWindowController>&) {
        if (onClosed) onClosed();
      });
}

void LearningPlanNeighbours::SubscribeBundleEvents(EntryHandler onDownloaded,
                                                   EntryHandler onError) {
  // The old pair goes first, even if no manager is there to take the new one, so repeated calls
  // don't stack handlers.
  UnsubscribeBundleEvents();
  const auto assets = AssetsManager::Instance();
  if (!assets) return;
  // The delegate is kept as a member because unsubscribing hands this same one back to the
  // manager.
  _errorHandler = Base::Delegate<void(const EntryPtr&)>(std::move(onError));
  assets->SubscribeLoadingError(_errorHandler);
  _downloaded = assets->OnBundleDownloadCompleted().Subscribe(std::move(onDownloaded));
}

void LearningPlanNeighbours::UnsubscribeBundleEvents() {
  // Comes before the early return so that the download subscription ends whether or not an error
  // handler is set.
  _downloaded.Dispose();
  if (!_errorHandler) return;
  if (const auto assets = AssetsManager::Instance()) assets->UnsubscribeLoadingError(_errorHandler);
  _errorHandler = nullptr;
}

// The routine runs on the assets manager's host and the destructor doesn't stop it, so the caller
// must keep the returned handle for StopRoutine. An empty handle means that it was not started.
Platform::Coroutine LearningPlanNeighbours::StartRoutine(Platform::Routine routine) {
  const auto assets = AssetsManager::Instance();
  if (!assets) return {};
  const auto host = assets->Host();
  return host ? host->StartCoroutine(std::move(routine)) : Platform::Coroutine{};
}

void LearningPlanNeighbours::StopRoutine(const Platform::Coroutine& routine) {
  const auto assets = AssetsManager::Instance();
  if (!assets) return;
  if (const auto host = assets->Host()) host->StopCoroutine(routine);
}

void LearningPlanNeighbours::UnloadContentBundles(
    const Platform::Ref<LearningPlanGameContent>& content) {
  const auto assets = AssetsManager::Instance();
  if (assets && content) assets->UnloadGameContentBundles(*content);
}

bool LearningPlanNeighbours::CanFadeScreen() { return AppContext::UI() != nullptr; }

void LearningPlanNeighbours::ScheduleAppState(const std::shared_ptr<AppStateBase>& state) {
  // Without a state machine the request is dropped silently.
  if (const auto machine = AppContext::SM()) machine->ScheduleState(state, true);
}

}  // namespace Velmoor::App::LearningPlan
