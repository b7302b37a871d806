/*
 * Serves the numbers game's requests to the app by forwarding them to the assets manager or the UI
 * controller. Nothing is stored here: each method fetches its target anew, so a call made while
 * the target is absent ends in a fallback, and a later call can still get through. Bundle work
 * goes to AssetsManager; views, fades and sounds go to the UI, reached either as the IUIController
 * service or through AppContext::UI().
 */
#include "games/numbers/NumbersNeighbours.h"

#include <utility>

#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersViewInformer.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Numbers {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

std::shared_ptr<IUIController> RootUi() { return AppContext::GetService<IUIController>(); }

}  // namespace

INumbersNeighbours::BundleQueryState NumbersNeighbours::GetBundlesQueryForLevel(
    const NumbersLevelBase& level, NumbersGameContent& content, bool useCache) {
  const auto manager = AssetsManager::Instance();
  // Without a manager the caller gets a default-made query state and no error.
  return manager ? manager->GetBundlesQueryForLevel(level, content, useCache) : BundleQueryState{};
}

INumbersNeighbours::BundleQueryState NumbersNeighbours::UpdateQuery(const BundleQueryState& query) {
  const auto manager = AssetsManager::Instance();
  // Without a manager the query comes back as it was, so a polling caller keeps its last known
  // state.
  return manager ? manager->UpdateQuery(query) : query;
}

void NumbersNeighbours::StartDownloadQueryWithLoadingScreen(
    const BundleQueryState& query, std::shared_ptr<StandardLoadingViewController>& view,
    std::function<void()> onCompleted) {
  // onCompleted is handed over to the manager, which gets to run it; with no manager nothing is
  // started and it is not called.
  if (const auto manager = AssetsManager::Instance())
    manager->StartDownloadQueryWithLoadingScreen(query, view, std::move(onCompleted), {}, false,
                                                 true);
}

void NumbersNeighbours::ForceLoadDependedBundles(const NumbersLevelBase& level,
                                                 NumbersGameContent& content) {
  if (const auto manager = AssetsManager::Instance())
    manager->ForceLoadDependedBundles(level, content);
}

void NumbersNeighbours::LoadBundles(NumbersGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->LoadBundles(content);
}

void NumbersNeighbours::UnloadGameContentBundles(NumbersGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

Platform::Ref<NumbersViewInformer> NumbersNeighbours::CreateView(
    const Platform::Ref<Platform::GameObject>& viewTemplate) {
  const auto ui = RootUi();
  if (!ui || !viewTemplate) return {};
  Platform::Ref<NumbersViewInformer> view;
  // The callback writes to a local variable by reference, so it has to run before BeginCreateForm
  // returns. If it has not been called by then, the result is an empty view, the same as for a
  // missing UI or template.
  ui->BeginCreateForm<NumbersViewInformer>(
      [&view](const Platform::Ref<NumbersViewInformer>& made) { view = made; }, FormShowParams{},
      viewTemplate);
  return view;
}

void NumbersNeighbours::FadeOutAll() {
  if (const auto ui = RootUi()) ui->FadeOutAll();
}

void NumbersNeighbours::FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& camera,
                                                  const Platform::Bounds& worldBounds,
                                                  Base::Action<> onFaded) {
  const auto ui = AppContext::UI();
  // With no UI there is no fade to wait for, so onFaded runs at once and the caller's next step
  // still happens. The action may be empty, hence the test before the call.
  if (!ui) {
    if (onFaded) onFaded();
    return;
  }
  ui->FadeInAllWithCircleEffect(camera, worldBounds, std::move(onFaded));
}

void NumbersNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = RootUi()) ui->EnableBackgroundSound(volume);
}

void NumbersNeighbours::PlayCloseSound() {
  if (const auto ui = AppContext::UI()) ui->PlayCloseSound();
}

}  // namespace Velmoor::App::Numbers
