/*
 * Implements the steps of a plan level that need no game type: leaving the level, finding its
 * content, starting its state and asking for its bundles. The typed templates in the header call
 * these helpers and add the casts to the game's own types.
 */
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/learningplan/ILearningPlanState.h"

namespace Velmoor::App::LearningPlan {

using Brisola::Funvale::AssetBundles::AssetsManager;
using Brisola::Funvale::AssetBundles::BundleQueryState;

void LearningPlanLevelDescriptorBase<>::StopState(const Base::Action<>& onCompleted,
                                                  bool isLevelCompleted) {
  if (isLevelCompleted) {
    if (onCompleted) onCompleted();
    return;
  }
  // Reached only for a level left early, hence the fixed false; this tells the plan which level it
  // was.
  if (const auto plan = ILearningPlanState::Current()) plan->OnLevelExited(this, false);
}

Base::Action<bool> LearningPlanLevelDescriptorBase<>::MakeExitAction(Base::Action<> onCompleted) {
  // The descriptor is an asset that may be unloaded while the game runs: held by handle.
  const Platform::Ref<LearningPlanLevelDescriptorBase<>> self(this);
  // Shared so that copies of the returned action use one flag between them.
  auto called = std::make_shared<bool>(false);
  return [self, called, onCompleted = std::move(onCompleted)](bool completed) {
    // The flag is set before the fade starts, so a second call during the fade is dropped as well.
    // The first call's result is the one that counts.
    if (*called) return;
    *called = true;
    FadeInAndOut([self, onCompleted, completed] {
      if (self) self->StopState(onCompleted, completed);
    });
  };
}

void LearningPlanLevelDescriptorBase<>::FadeInAndOut(Base::Action<> atMidpoint) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeInAndOut(std::move(atMidpoint), {}, true);
  } else if (atMidpoint) {
    atMidpoint();
  }
}

// The first match in list order wins, so with two contents of one type the later is not reached.
Platform::Ref<AppContentBase> LearningPlanLevelDescriptorBase<>::FindAppContent(
    const Base::Func<bool, const Platform::Ref<AppContentBase>&>& matches) {
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return {};
  for (const Platform::Ref<AppContentBase>& content : config->AppContents())
    if (matches(content)) return content;
  return {};
}

// Makes a new machine on each call; sharing one per game kind comes from the static in
// GameStateMachine.
std::shared_ptr<AppStateMachine> LearningPlanLevelDescriptorBase<>::MakeGameStateMachine() {
  auto machine = std::make_shared<AppStateMachine>();
  machine->SetLogPrefix(Quarn::LogUtil::CreateLogPrefix("DummyGameStateMachine"));
  return machine;
}

void LearningPlanLevelDescriptorBase<>::StartOnMachine(
    const std::shared_ptr<AppStateBase>& state, IContentState& asContent,
    const Platform::Ref<Platform::ScriptableObject>& content, AppStateMachine& machine) {
  // Launch mode and content are set before scheduling, so the state has both by the time the
  // machine starts it.
  state->SetLaunchMode(LaunchMode::LearningPlan);
  asContent.Init(content);
  machine.ScheduleState(state, true, Quarn::States::CanEnd::No);
}

BundleQueryState LearningPlanLevelDescriptorBase<>::QueryContentBundles(
    IContentWithBundles* content) {
  const auto assets = AssetsManager::Instance();
  if (!assets || content == nullptr) return {};
  return assets->GetContentBundleQueryState(*content);
}

void LearningPlanLevelDescriptorBase<>::RequestContentBundles(IContentWithBundles* content) {
  const auto assets = AssetsManager::Instance();
  if (assets && content != nullptr) assets->ForceLoadBundles(*content);
}

// The flag is stored even when no item is bound. Set does not pass it on to a newly bound item;
// the next Load does.
void LearningPlanLevelDescriptorBase<>::SetLoading(bool isLoading) {
  IsLoadingFlag = isLoading;
  if (const auto item = TrackingItemInformer.lock()) item->SetDownloading(isLoading);
}

}  // namespace Velmoor::App::LearningPlan
