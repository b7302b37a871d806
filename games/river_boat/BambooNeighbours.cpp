/*
 * Passes the game's requests on to the asset manager, the root UI and the app configuration. The
 * manager and the UI are looked up anew on each call and nothing is kept between calls, so a
 * service that appears or goes away later is noticed. The two calls that take a callback run it
 * even without the UI, so a caller waiting for it can go on.
 */
#include "games/river_boat/BambooNeighbours.h"

#include <utility>

#include "games/river_boat/BambooGameContent.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Bamboo {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

}  // namespace

Platform::Ref<BambooDifficulty> BambooNeighbours::LoadDifficulty(
    const std::shared_ptr<Entry>& bundle, const std::string& name) {
  const auto manager = AssetsManager::Instance();
  if (!manager || !bundle) return {};
  const Platform::Ref<BambooDifficulty> difficulty = manager->LoadAsset<BambooDifficulty>(bundle, name);
  // Each level is given the manager and the bundle before the difficulty is handed out. Empty
  // entries are skipped here but stay in the list.
  if (difficulty)
    for (const Platform::Ref<BambooLevel>& level : difficulty->Levels())
      if (level) level->Init(manager, bundle);
  return difficulty;
}

void BambooNeighbours::UnloadGameContentBundles(BambooGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

std::optional<BambooLevelOverride> BambooNeighbours::LevelOverride() {
  const OverrideOnLoadParams params = FunvaleConfig::OverrideOnLoadParams();
  if (!params.OverrideBambooLevelEnabled) return std::nullopt;
  // Both IDs are passed on as configured, without a check against the difficulty's levels.
  return BambooLevelOverride{params.CurrentBambooLevel, params.MaxBambooLevel};
}

void BambooNeighbours::CreateView(
    const std::shared_ptr<Entry>& bundle, const std::string& path,
    std::function<void(const Platform::Ref<BambooViewInformer>&)> onCreated) {
  const auto manager = AssetsManager::Instance();
  const auto ui = AppContext::UI();
  Platform::Ref<Platform::GameObject> viewTemplate;
  if (manager && bundle) viewTemplate = manager->LoadAsset<Platform::GameObject>(bundle, path);
  if (!ui || !viewTemplate) {
    // A missing UI or template is reported through the callback before this call returns, so the
    // caller must be ready to be called back at once.
    if (onCreated) onCreated({});
    return;
  }
  ui->BeginCreateForm<BambooViewInformer>(
      [onCreated = std::move(onCreated)](const Platform::Ref<BambooViewInformer>& made) {
        if (onCreated) onCreated(made);
      },
      FormShowParams{}, viewTemplate);
}

void BambooNeighbours::FadeOutAll() {
  if (const auto ui = AppContext::UI()) ui->FadeOutAll();
}

void BambooNeighbours::FadeInAndOut(Base::Action<> whileCovered) {
  const auto ui = AppContext::UI();
  if (!ui) {
    // The work meant for the covered screen still has to happen when there is nothing to cover it.
    if (whileCovered) whileCovered();
    return;
  }
  ui->FadeInAndOut(std::move(whileCovered), {});
}

void BambooNeighbours::DisableBackgroundSound() {
  if (const auto ui = AppContext::UI()) ui->DisableBackgroundSound();
}

void BambooNeighbours::SetAudioListenerTarget(const Platform::Ref<Platform::Transform>& target) {
  if (const auto ui = AppContext::UI()) ui->SetAudioListenerTarget(target);
}

Platform::Ref<Platform::Camera> BambooNeighbours::UICamera() {
  const auto ui = AppContext::UI();
  return ui ? ui->UICamera() : Platform::Ref<Platform::Camera>();
}

}  // namespace Velmoor::App::Bamboo
