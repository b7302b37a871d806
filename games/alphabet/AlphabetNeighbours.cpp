/*
 * Forwards the module's requests to the asset manager, the root UI and the scene loader. The
 * service is looked up anew on each call and nothing is kept between calls, so one that appears or
 * goes away later is noticed by the next call. Without its service a method gives null, an empty
 * list or a default state, or simply returns.
 */
#include "games/alphabet/AlphabetNeighbours.h"

#include "framework/engine/SceneLoader.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Alphabet {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

std::shared_ptr<IUIController> RootUi() { return AppContext::GetService<IUIController>(); }

}  // namespace

IAlphabetNeighbours::EntryPtr AlphabetNeighbours::LoadBundle(const std::string& bundleName) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->GetLastCachedBundleAndLoadIfNeeded(bundleName, false) : nullptr;
}

// A null bundle is passed on, unlike in BundleTreeState and ForceDownloadBundle, because here it
// stands for the built-in resource.
Platform::Ref<AlphabetCommonBundleConfig> AlphabetNeighbours::LoadCommonBundleConfig(
    const EntryPtr& bundle) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->LoadAsset<AlphabetCommonBundleConfig>(
                       bundle, AlphabetCommonBundleConfig::CommonBundleConfigPath, {}, false)
                 : nullptr;
}

std::vector<IAlphabetNeighbours::EntryPtr> AlphabetNeighbours::GameBundles(
    AlphabetGameContent& content) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->FindBundleEntries(content) : std::vector<EntryPtr>{};
}

// A null bundle gives the same default state as a missing manager, so the caller cannot tell the
// two apart.
IAlphabetNeighbours::BundleState AlphabetNeighbours::BundleTreeState(const EntryPtr& bundle,
                                                                     bool useCache) {
  const auto manager = AssetsManager::Instance();
  return manager && bundle ? manager->GetBundleTreeState(bundle, useCache, {}) : BundleState{};
}

void AlphabetNeighbours::ForceDownloadBundle(const EntryPtr& bundle) {
  if (const auto manager = AssetsManager::Instance(); manager && bundle)
    manager->ForceDownloadBundle(bundle, {});
}

void AlphabetNeighbours::UnloadLevelBundles(AlphabetGameContent& content) {
  if (const auto manager = AssetsManager::Instance())
    manager->UnloadLevelContentBundles(content, nullptr);
}

void AlphabetNeighbours::UnloadGameBundles(AlphabetGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

Platform::Ref<AlphabetViewInformer> AlphabetNeighbours::CreateView(
    const Platform::Ref<Platform::GameObject>& viewTemplate) {
  const auto ui = RootUi();
  if (!ui || !viewTemplate) return {};
  Platform::Ref<AlphabetViewInformer> view;
  // The callback writes to a local by reference, so it has to run before BeginCreateForm returns.
  // If it is not called, the result is a null view.
  ui->BeginCreateForm<AlphabetViewInformer>(
      [&view](const Platform::Ref<AlphabetViewInformer>& made) { view = made; }, FormShowParams{},
      viewTemplate);
  return view;
}

void AlphabetNeighbours::UncoverScreen() {
  if (const auto ui = RootUi()) ui->FadeOutAll();
}

void AlphabetNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = RootUi()) ui->EnableBackgroundSound(volume);
}

void AlphabetNeighbours::PlayCloseSound() {
  if (const auto ui = AppContext::UI()) ui->PlayCloseSound();
}

// The callback belongs to an unload started here: when the scene is not loaded or there is no
// loader, the method returns without calling onUnloaded.
void AlphabetNeighbours::UnloadScene(const Platform::Scene& scene, Base::Action<> onUnloaded) {
  if (!scene.IsLoaded()) return;
  const auto loader = Quarn::Engine::SceneLoader::Instance();
  if (!loader) return;
  // Moving the action into the lambda keeps it alive after this method returns; the check inside
  // allows an empty action.
  loader->UnloadScene(scene, [onUnloaded = std::move(onUnloaded)](Platform::Scene) {
    if (onUnloaded) onUnloaded();
  });
}

}  // namespace Velmoor::App::Alphabet
