/*
 * Forwards the colouring module's requests to the asset manager, the root UI controller and the
 * sound player. The class keeps no state: a method looks its service up anew on each call, so one
 * that appears or goes away between two calls is noticed. Callers get the object through
 * FindArtgameNeighbours and see only the interface. Bundle requests usually run as a chain, in
 * which a query is made, handed to StartDownloadQuery and then refreshed with UpdateQuery.
 */
#include "games/colouring/ArtgameNeighbours.h"

#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "games/colouring/ArtgameGameContent.h"
#include "platform/audio/AudioClip.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Artgame {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

}  // namespace

std::shared_ptr<IArtgameNeighbours> FindArtgameNeighbours() {
  return Quarn::Service::ServiceContainer::PermanentServices()->TryGetService<IArtgameNeighbours>();
}

// Without the manager the result is a default-made query, not an error, so a caller has to read
// the query's state rather than expect a failure.
IArtgameNeighbours::BundleQueryState ArtgameNeighbours::GetBundlesQueryForLevel(
    const SelectableLevel& level, ArtgameGameContent& content, bool useCache) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->GetBundlesQueryForLevel(level, content, useCache) : BundleQueryState{};
}

void ArtgameNeighbours::ForceLoadDependedBundles(const SelectableLevel& level,
                                                 ArtgameGameContent& content) {
  if (const auto manager = AssetsManager::Instance())
    manager->ForceLoadDependedBundles(level, content);
}

IArtgameNeighbours::EntryPtr ArtgameNeighbours::GetLastCachedBundleAndLoadIfNeeded(
    const std::string& bundleName, bool omitWarning) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->GetLastCachedBundleAndLoadIfNeeded(bundleName, omitWarning) : nullptr;
}

IArtgameNeighbours::BundleQueryState ArtgameNeighbours::GetLevelBundleTreeQuery(
    const std::string& bundleName, ArtgameGameContent& content) {
  const auto manager = AssetsManager::Instance();
  if (!manager) return {};
  // The entry comes first because both the tree query and the checker that filters its
  // dependencies are built from it. An unknown name ends here with the same empty query as a
  // missing manager, so the caller cannot tell the two apart.
  const EntryPtr entry = manager->GetEntry(bundleName);
  if (!entry) return {};
  return manager->GetBundleTreeQuery(entry, manager->GetBundleCheckerForLevel(content, entry));
}

IArtgameNeighbours::BundleQueryState ArtgameNeighbours::UpdateQuery(const BundleQueryState& query) {
  const auto manager = AssetsManager::Instance();
  // The fallback hands back the caller's own query, so code that overwrites its query with the
  // result keeps what it had.
  return manager ? manager->UpdateQuery(query) : query;
}

void ArtgameNeighbours::StartDownloadQuery(const BundleQueryState& query) {
  if (const auto manager = AssetsManager::Instance()) manager->StartDownloadQuery(query, {}, {});
}

void ArtgameNeighbours::UnloadGameContentBundles(ArtgameGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

Platform::Ref<Platform::GameObject> ArtgameNeighbours::CreateForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  const auto ui = AppContext::UI();
  if (!ui || !formTemplate) return {};
  Platform::Ref<Platform::GameObject> form;
  // The callback stores into a local by reference, so it has to run before BeginCreateForm
  // returns. If it makes nothing, `form` stays empty and the caller must check for that.
  ui->BeginCreateForm<Platform::Transform>(
      [&form](const Platform::Ref<Platform::Transform>& made) {
        if (made) form = made->GameObject();
      },
      FormShowParams{}, formTemplate);
  return form;
}

void ArtgameNeighbours::FadeInAll(Base::Action<> onCovered, bool independent) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeInAll(std::move(onCovered), independent);
  } else if (onCovered) {
    // Here the callback runs inside the call itself, before FadeInAll returns, so a caller must
    // have its own state ready before asking for the fade.
    onCovered();
  }
}

void ArtgameNeighbours::FadeOutAll(Base::Action<> onUncovered, bool independent) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeOutAll(std::move(onUncovered), independent);
  } else if (onUncovered) {
    onUncovered();
  }
}

void ArtgameNeighbours::FadeInAndOut(Base::Action<> onCovered, Base::Action<> onUncovered,
                                     bool independent) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeInAndOut(std::move(onCovered), std::move(onUncovered), independent);
    // Both callbacks have been moved from by now; falling through to the direct calls below would
    // use them a second time.
    return;
  }
  // Covered before uncovered, the order a real fade has, since the second callback may rely on
  // what the first one set up.
  if (onCovered) onCovered();
  if (onUncovered) onUncovered();
}

void ArtgameNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = AppContext::UI()) ui->EnableBackgroundSound(volume);
}

Quarn::Sound::AudioInfo ArtgameNeighbours::PlayMusic(
    const Platform::Ref<Platform::AudioClip>& clip) {
  const auto player = Quarn::Sound::SoundPlayer::Instance();
  if (!player || !clip) return {};
  // A theme plays on until the game stops it.
  return player->PlayMusic(clip, true);
}

}  // namespace Velmoor::App::Artgame
