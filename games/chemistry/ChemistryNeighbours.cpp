/*
 * Forwards the chemistry game's requests to the app's UI controller, asset manager and running
 * state. The object keeps no state: each call looks its service up afresh, so a service that
 * appears or goes between two calls is noticed. A missing service is answered with an empty
 * result, an unchanged query or no action. Callers reach it through the Permanent service layer by
 * interface, and should expect none there.
 */
#include "games/chemistry/ChemistryNeighbours.h"

#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Chemistry {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

}  // namespace

std::shared_ptr<IChemistryNeighbours> FindChemistryNeighbours() {
  // Both the layer and the service in it may be absent, so callers must test the result before
  // use.
  const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  return layer ? layer->TryGetService<IChemistryNeighbours>() : nullptr;
}

ChemistryGameState* ChemistryNeighbours::RunningState() { return ChemistryGameState::Instance(); }

Platform::Ref<Platform::GameObject> ChemistryNeighbours::CreateForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  const auto ui = AppContext::UI();
  if (!ui || !formTemplate) return {};
  Platform::Ref<Platform::GameObject> form;
  // The callback fills a local variable captured by reference, so it counts only if it runs before
  // BeginCreateForm returns. If it does not run, or delivers nothing, the form stays empty and the
  // caller gets none.
  ui->BeginCreateForm<Platform::Transform>(
      [&form](const Platform::Ref<Platform::Transform>& made) {
        if (made) form = made->GameObject();
      },
      FormShowParams{}, formTemplate);
  return form;
}

void ChemistryNeighbours::FadeInAndOut(std::function<void()> onFadedIn,
                                       std::function<void()> onFadedOut) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeInAndOut(std::move(onFadedIn), std::move(onFadedOut), true);
    return;
  }
  // With no UI to fade, both steps still run, in the same order, so a caller that switches screens
  // in onFadedIn is not left waiting.
  if (onFadedIn) onFadedIn();
  if (onFadedOut) onFadedOut();
}

void ChemistryNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = AppContext::UI()) ui->EnableBackgroundSound(volume);
}

void ChemistryNeighbours::FadeInAllWithCircleEffect(
    const Platform::Ref<Platform::Camera>& worldCamera, const Platform::Bounds& worldBounds,
    std::function<void()> onFadedIn) {
  const auto ui = AppContext::UI();
  if (!ui) {
    if (onFadedIn) onFadedIn();
    return;
  }
  // The circle maps the bounds through both cameras.
  if (!ui->UICamera() || !worldCamera) {
    ui->FadeInAll(std::move(onFadedIn), true);
    return;
  }
  ui->FadeInAllWithCircleEffect(worldCamera, worldBounds, std::move(onFadedIn));
}

void ChemistryNeighbours::FadeOutAll() {
  if (const auto ui = AppContext::UI()) ui->FadeOutAll();
}

IChemistryNeighbours::EntryPtr ChemistryNeighbours::GetBundleEntry(const std::string& bundleName) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->GetEntry(bundleName) : nullptr;
}

IChemistryNeighbours::BundleQueryState ChemistryNeighbours::GetBundlesQueryForLevel(
    const SelectableLevel& level, ChemistryGameContent& content) {
  const auto manager = AssetsManager::Instance();
  // A default query stands for no manager here, whereas UpdateQuery has an earlier state to fall
  // back on.
  if (!manager) return {};
  return manager->GetBundlesQueryForLevel(level, content, false);
}

IChemistryNeighbours::BundleQueryState ChemistryNeighbours::GetBundleTreeQuery(
    const EntryPtr& entry, const BundleChecker& checker) {
  const auto manager = AssetsManager::Instance();
  if (!manager) return {};
  return manager->GetBundleTreeQuery(entry, checker);
}

IChemistryNeighbours::BundleQueryState ChemistryNeighbours::UpdateQuery(
    const BundleQueryState& query) {
  const auto manager = AssetsManager::Instance();
  // Handing the query back unchanged lets callers store the result over their old one without
  // losing it when the manager is absent.
  return manager ? manager->UpdateQuery(query) : query;
}

void ChemistryNeighbours::StartDownloadQuery(const BundleQueryState& query) {
  if (const auto manager = AssetsManager::Instance()) manager->StartDownloadQuery(query, {}, {});
}

bool ChemistryNeighbours::StartDownloadQueryWithConnectionCheck(const BundleQueryState& query) {
  const auto manager = AssetsManager::Instance();
  // The short circuit gives false for a missing manager as well, so false does not prove that the
  // connection window was shown.
  return manager && manager->StartDownloadQueryWithConnectionCheck(query, {}, {});
}

void ChemistryNeighbours::ForceLoadDependedBundles(const EntryPtr& entry,
                                                   const BundleChecker& checker) {
  // The entry is tested as well as the manager because GetBundleEntry can answer none, and that
  // result may be passed straight in.
  if (const auto manager = AssetsManager::Instance(); manager && entry)
    manager->ForceLoadDependedBundles(entry, checker);
}

void ChemistryNeighbours::StartDownloadQueryWithLoadingScreen(
    const BundleQueryState& query, std::shared_ptr<StandardLoadingViewController>& overlay,
    std::function<void()> onCompleted) {
  // Without a manager onCompleted is dropped uncalled and no overlay is made, unlike the fades
  // above, which run their callbacks at once.
  if (const auto manager = AssetsManager::Instance())
    manager->StartDownloadQueryWithLoadingScreen(query, overlay, std::move(onCompleted), {}, true,
                                                 true);
}

void ChemistryNeighbours::UnloadGameContentBundles(ChemistryGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

}  // namespace Velmoor::App::Chemistry
