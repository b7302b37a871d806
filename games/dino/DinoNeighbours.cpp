/*
 * Forwards the pet game's requests to the app's services and keeps no state of its own: each call
 * looks its service up afresh, so no pointer held here can go stale. Game code gets the object
 * through FindDinoNeighbours and then works through the interface. The fades need the most care,
 * because the caller's next step travels in the callback and has to run even without a root UI.
 */
#include "games/dino/DinoNeighbours.h"

#include <numeric>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "games/dino/DinoGameContent.h"
#include "platform/render/Camera.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Dino {

// Null covers two cases, no Permanent layer and a layer without this service, so callers need a
// single test.
std::shared_ptr<IDinoNeighbours> FindDinoNeighbours() {
  const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  return layer ? layer->TryGetService<IDinoNeighbours>() : nullptr;
}

void DinoNeighbours::DisableBackgroundSound() {
  if (const auto ui = AppContext::UI()) ui->DisableBackgroundSound();
}

// Without the root UI the callback runs inside this call, before it returns, so callers must have
// their own state ready first. Otherwise it is moved into the UI's fade and must not be touched
// here again. An empty callback is accepted.
void DinoNeighbours::FadeInAll(Base::Action<> callback) {
  const auto ui = AppContext::UI();
  if (!ui) {
    if (callback) callback();
    return;
  }
  ui->FadeInAll(std::move(callback));
}

void DinoNeighbours::FadeOutAll(Base::Action<> callback) {
  const auto ui = AppContext::UI();
  if (!ui) {
    if (callback) callback();
    return;
  }
  ui->FadeOutAll(std::move(callback));
}

void DinoNeighbours::FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& worldCamera,
                                               const Platform::Bounds& bounds,
                                               Base::Action<> callback) {
  const auto ui = AppContext::UI();
  // A missing camera takes the same way out as a missing UI, since the circle's centre is found
  // through that camera.
  if (!ui || !worldCamera) {
    if (callback) callback();
    return;
  }
  ui->FadeInAllWithCircleEffect(worldCamera, bounds, std::move(callback));
}

Platform::Ref<Platform::Transform> DinoNeighbours::AudioListenerTransform() {
  const auto ui = AppContext::UI();
  return ui ? ui->AudioListenerTransform() : Platform::Ref<Platform::Transform>();
}

// The raw pointer hands over no ownership: the caller must not delete it.
FunvaleNotificationService* DinoNeighbours::NotificationService() {
  return Quarn::Service::IService::GetOrNull<FunvaleNotificationService>().get();
}

std::optional<std::size_t> DinoNeighbours::DifficultySetIndex(std::size_t count) {
  const auto account = AppContentBase::Account();
  if (!account || count == 0) return std::nullopt;
  // The account chooses among content values, so the positions themselves are passed as the
  // content: a count of 3 gives {0, 1, 2}, and the chosen value is then already the index.
  std::vector<std::size_t> indexes(count);
  std::iota(indexes.begin(), indexes.end(), std::size_t{0});
  return account->GetDifficultySetForContent(indexes);
}

std::string DinoNeighbours::CurrentLanguage() {
  using Quarn::Engine::Localization::Localizator;
  const auto language = Localizator::CurrentLanguage();
  return language ? language->Name() : std::string("English");
}

std::string DinoNeighbours::GetString(const std::string& key) {
  return Quarn::Engine::Localization::Localizator::GetString(key);
}

void DinoNeighbours::SetAppPauseCloseRef(const std::string& reference) {
  Brisola::Analytics::NewBrisolaAnalyticTracker::SetAppPauseCloseRef(reference);
}

void DinoNeighbours::TrackDinoLevelCompleted(int level) {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackDinoLevelCompleted(level);
}

void DinoNeighbours::UnloadGameContentBundles(DinoGameContent& content) {
  using Brisola::Funvale::AssetBundles::AssetsManager;
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

}  // namespace Velmoor::App::Dino
