/*
 * Forwards the puzzle's requests to the asset manager and the user interface. Each method looks
 * its service up at the time of the call and keeps no pointer to it, so a service that appears or
 * goes away later is noticed at the next call. The class has no state of its own.
 */
#include "games/puzzle/PuzzleNeighbours.h"

#include "games/puzzle/PuzzleGameContent.h"
#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/board/PuzzleViewInformer.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Puzzle {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

std::shared_ptr<IUIController> RootUi() { return AppContext::GetService<IUIController>(); }

}  // namespace

IPuzzleNeighbours::BundleQueryState PuzzleNeighbours::GetBundlesQueryForLevel(
    const PuzzleLevel& level, PuzzleGameContent& content, bool useCache) {
  // Without a manager the caller gets a default-constructed query state, not an error.
  const auto manager = AssetsManager::Instance();
  return manager ? manager->GetBundlesQueryForLevel(level, content, useCache) : BundleQueryState{};
}

void PuzzleNeighbours::StartDownload(const BundleQueryState& query) {
  // No completion handler is passed, so the learning-plan descriptor learns of the download's
  // progress by querying again.
  if (const auto manager = AssetsManager::Instance()) manager->StartDownloadQuery(query, {}, {});
}

void PuzzleNeighbours::LoadBundles(PuzzleGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->LoadBundles(content);
}

void PuzzleNeighbours::UnloadLevelContentBundles(PuzzleGameContent& content) {
  if (const auto manager = AssetsManager::Instance())
    manager->UnloadLevelContentBundles(content, nullptr);
}

void PuzzleNeighbours::UnloadGameContentBundles(PuzzleGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

Platform::Ref<PuzzleViewInformer> PuzzleNeighbours::CreateView(
    const Platform::Ref<Platform::GameObject>& viewTemplate) {
  const auto ui = RootUi();
  if (!ui || !viewTemplate) return {};
  Platform::Ref<PuzzleViewInformer> view;
  // The callback fills a local variable that is returned straight after, so this relies on the
  // form being made before BeginCreateForm returns. If no form is made, the result is an empty
  // reference.
  ui->BeginCreateForm<PuzzleViewInformer>(
      [&view](const Platform::Ref<PuzzleViewInformer>& made) { view = made; }, FormShowParams{},
      viewTemplate);
  return view;
}

void PuzzleNeighbours::FadeOutAll() {
  if (const auto ui = RootUi()) ui->FadeOutAll();
}

void PuzzleNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = RootUi()) ui->EnableBackgroundSound(volume);
}

void PuzzleNeighbours::DisableBackgroundSound() {
  if (const auto ui = RootUi()) ui->DisableBackgroundSound();
}

void PuzzleNeighbours::PlayCloseSound() {
  // The close sound goes through AppContext::UI(), not through the IUIController service the other
  // interface calls use.
  if (const auto ui = AppContext::UI()) ui->PlayCloseSound();
}

}  // namespace Velmoor::App::Puzzle
