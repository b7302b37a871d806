/*
 * Forwards the game's requests to the asset manager, the root UI and the sound player. These are
 * looked up afresh on each call and never stored, so the class keeps no state of its own. When one
 * is missing, a request does nothing or gives back a neutral result, but the fades still run their
 * callback, because the game state changes screens inside it.
 */
#include "games/bedtime_stories/BedtimeStoriesNeighbours.h"

#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "games/bedtime_stories/BedtimeStoriesGameContent.h"
#include "platform/audio/AudioClip.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::BedtimeStories {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

}  // namespace

// A missing service gives null, which the game state tests before each use.
std::shared_ptr<IBedtimeStoriesNeighbours> FindBedtimeStoriesNeighbours() {
  return Quarn::Service::ServiceContainer::PermanentServices()
      ->TryGetService<IBedtimeStoriesNeighbours>();
}

std::optional<IBedtimeStoriesNeighbours::BundleQueryState>
BedtimeStoriesNeighbours::GetStoryBundleQuery(const EntryPtr& storyBundle,
                                              BedtimeStoriesGameContent& content) {
  const auto manager = AssetsManager::Instance();
  // A null entry gives no query either, so an empty result does not by itself mean that the asset
  // manager is absent.
  if (!manager || !storyBundle) return std::nullopt;
  return manager->GetBundleTreeQuery(storyBundle,
                                     manager->GetBundleCheckerForLevel(content, storyBundle));
}

IBedtimeStoriesNeighbours::BundleQueryState BedtimeStoriesNeighbours::UpdateQuery(
    const BundleQueryState& query) {
  const auto manager = AssetsManager::Instance();
  // Without the manager the caller gets its own query back unchanged.
  return manager ? manager->UpdateQuery(query) : query;
}

void BedtimeStoriesNeighbours::StartDownloadQueryWithConnectionCheck(
    const BundleQueryState& query, std::function<void()> onCompleted) {
  // Without the manager nothing starts and onCompleted is dropped uncalled, unlike the callback of
  // a fade.
  if (const auto manager = AssetsManager::Instance())
    manager->StartDownloadQueryWithConnectionCheck(query, std::move(onCompleted), {});
}

void BedtimeStoriesNeighbours::UnloadGameContentBundles(BedtimeStoriesGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

void BedtimeStoriesNeighbours::UnloadLevelContentBundles(BedtimeStoriesGameContent& content) {
  if (const auto manager = AssetsManager::Instance())
    manager->UnloadLevelContentBundles(content, nullptr);
}

Platform::Ref<Platform::GameObject> BedtimeStoriesNeighbours::CreateForegroundForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  if (!formTemplate) return {};
  const auto ui = AppContext::UI();
  if (!ui) return Platform::Object::Instantiate(formTemplate);
  Platform::Ref<Platform::GameObject> form;
  // The callback fills a local by reference and the result is returned right after, so it has to
  // run before BeginCreateForm returns. If it is handed nothing, the form stays empty.
  ui->BeginCreateForm<Platform::Transform>(
      [&form](const Platform::Ref<Platform::Transform>& made) {
        if (made) form = made->GameObject();
      },
      FormShowParams{FormShowMode::Foreground}, formTemplate);
  return form;
}

void BedtimeStoriesNeighbours::FadeInAll(Base::Action<> onCovered) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeInAll(std::move(onCovered));
  } else if (onCovered) {
    onCovered();
  }
}

void BedtimeStoriesNeighbours::FadeOutAll() {
  if (const auto ui = AppContext::UI()) ui->FadeOutAll();
}

void BedtimeStoriesNeighbours::FadeInAndOut(Base::Action<> onCovered) {
  if (const auto ui = AppContext::UI()) {
    ui->FadeInAndOut(std::move(onCovered), {});
  } else if (onCovered) {
    // Run at once, since stories are opened and closed in this callback; skipping it would leave
    // the old screen in place.
    onCovered();
  }
}

void BedtimeStoriesNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = AppContext::UI()) ui->EnableBackgroundSound(volume);
}

void BedtimeStoriesNeighbours::DisableBackgroundSound() {
  if (const auto ui = AppContext::UI()) ui->DisableBackgroundSound();
}

Quarn::Sound::AudioInfo BedtimeStoriesNeighbours::PlayMusic(
    const Platform::Ref<Platform::AudioClip>& clip) {
  const auto player = Quarn::Sound::SoundPlayer::Instance();
  // A null clip gives the same empty handle as a missing player and leaves the music channel
  // untouched.
  if (!player || !clip) return {};
  // A page's background plays on until the story fades it.
  return player->PlayMusic(clip, true, std::nullopt, 1.0f);
}

}  // namespace Velmoor::App::BedtimeStories
