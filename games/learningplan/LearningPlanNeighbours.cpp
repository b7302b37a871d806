#include "games/learningplan/LearningPlanNeighbours.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App::LearningPlan {

using Brisola::Funvale::AssetBundles::AssetsManager;

namespace {
constexpr std::string_view kTrackName = "LearningPlan";

AssetsManager::Ptr ContentBundle(AssetsManager& assets, LearningPlanGameContent& content) {
  return assets.GetLastCachedBundleAndLoadIfNeeded(content.ContentBundleName(), false);
}
}  // namespace

LearningPlanNeighbours::~LearningPlanNeighbours() { UnsubscribeBundleEvents(); }

void LearningPlanNeighbours::StartContent(LearningPlanGameContent& content) {
  _content = &content;
  _leaving = false;
  if (const auto ui = AppContext::UI()) ui->FadeOutAll({}, true);
  if (const auto assets = AssetsManager::Instance()) assets->LoadBundles(content);
}

std::vector<StepRef> LearningPlanNeighbours::LoadSteps(LearningPlanGameContent& content) {
  std::vector<StepRef> steps;
  const auto assets = AssetsManager::Instance();
  if (!assets) return steps;
  const auto collector = assets->LoadAsset<Quarn::Engine::ScriptableObjectAssetCollector>(
      ContentBundle(*assets, content),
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

std::shared_ptr<ILearningPlanNeighbours::Storage> LearningPlanNeighbours::GetDataStorage(
    LearningPlanGameContent& content) {
  const auto account = AppContentBase::Account();
  if (!account) return nullptr;
  return std::dynamic_pointer_cast<Storage>(content.GetContentData(*account));
}

Platform::Ref<LearningPlanLevelSelectViewInformer> LearningPlanNeighbours::CreateMapView() {
  const auto ui = AppContext::UI();
  const auto assets = AssetsManager::Instance();
  if (!ui || !assets || !_content) return {};
  const auto templateObject = assets->LoadAsset<Platform::GameObject>(
      ContentBundle(*assets, *_content), LearningPlanGameState::ViewPath);
  if (!templateObject) {
    Quarn::LogUtil::LogError("[LearningPlan] No map view at " +
                             std::string(LearningPlanGameState::ViewPath));
    return {};
  }
  Platform::Ref<LearningPlanLevelSelectViewInformer> view;
  ui->BeginCreateForm<LearningPlanLevelSelectViewInformer>(
      [&view](const Platform::Ref<LearningPlanLevelSelectViewInformer>& created) {
        view = created;
      },
      FormShowParams{FormShowMode::Foreground}, templateObject);
  return view;
}

void LearningPlanNeighbours::FadeInAndOut(Base::Action<> atMidpoint) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeInAndOut(std::move(atMidpoint), {}, true);
  } else if (atMidpoint) {
    atMidpoint();
  }
}

void LearningPlanNeighbours::ShowLoadingOverlay() {
  if (!AppContext::UI()) return;
  StandardLoadingViewController::ShowLoadingView(_standardLoadingView, false);
}

void LearningPlanNeighbours::CloseLoadingOverlay() {
  if (_standardLoadingView && !_standardLoadingView->IsClosed()) _standardLoadingView->Close();
}

void LearningPlanNeighbours::ShowCheckConnection(Base::Action<> onClosed) {
  const auto ui = AppContext::UI();
  if (!ui) return;
  ui->ShowCheckConnection(
      {}, [onClosed = std::move(onClosed)](const std::shared_ptr<ConfirmWindowController>&) {
        if (onClosed) onClosed();
      });
}

void LearningPlanNeighbours::SubscribeBundleEvents(EntryHandler onDownloaded,
                                                   EntryHandler onError) {
  UnsubscribeBundleEvents();
  const auto assets = AssetsManager::Instance();
  if (!assets) return;
  _errorHandler = Base::Delegate<void(const EntryPtr&)>(std::move(onError));
  assets->SubscribeLoadingError(_errorHandler);
  _downloaded = assets->OnBundleDownloadCompleted().Subscribe(std::move(onDownloaded));
}

void LearningPlanNeighbours::UnsubscribeBundleEvents() {
  _downloaded.Dispose();
  if (!_errorHandler) return;
  if (const auto assets = AssetsManager::Instance()) assets->UnsubscribeLoadingError(_errorHandler);
  _errorHandler = nullptr;
}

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

void LearningPlanNeighbours::TrackStart() {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::LogTimedEventStarted(std::string(kTrackName));
}

void LearningPlanNeighbours::TrackEnd() {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::LogTimedEventEnded(std::string(kTrackName), {});
}

void LearningPlanNeighbours::UnloadGameBundles(LearningPlanGameContent& content) {
  if (const auto assets = AssetsManager::Instance()) assets->UnloadGameContentBundles(content);
}

bool LearningPlanNeighbours::IsInternalTester() {
  const auto account = AppContentBase::Account();
  return account && account->IsInternalTester();
}

void LearningPlanNeighbours::LeaveToMenu() {
  if (_leaving) return;
  _leaving = true;
  const auto plan = LearningPlanGameState::Instance();
  const auto start = [] {
    if (const auto machine = AppContext::SM())
      machine->ScheduleState(std::make_shared<MainMenu::MenuState>(), true);
  };
  if (plan && AppContext::UI()) {
    plan->FinishAndStartNextState(start);
  } else {
    start();
  }
}

}  // namespace Velmoor::App::LearningPlan
