/*
 * Turns the map screen's requests into calls on the classroom service and its managers, the asset
 * manager, the connection check and the root UI. The class keeps no state: MapService and MapStore
 * look the owners up on each call, so a service that appears or changes later is picked up without
 * rewiring. Find decides which implementation a caller gets. The longest path is OpenMapWindow,
 * which loads a template, has the UI build a form from it, wraps the form's informer in a
 * controller and hands that to the callback.
 */
#include "classroom/navigation/ClassroomSectionMapNeighbours.h"

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomNewsManager.h"
#include "classroom/core/ClassroomNotificationManager.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/core/ClassroomTutorialManager.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

std::shared_ptr<ClassroomService> MapService() { return ClassroomGameState::Service(); }

// Null both when there is no service and when the service has no local data, so one test in the
// caller covers both cases.
std::shared_ptr<ClassroomDataManager> MapStore() {
  const auto service = MapService();
  return service ? service->LocalData() : nullptr;
}

}  // namespace

// A registration in the permanent layer wins over the built-in object. It is looked for on each
// call, so one made later serves later callers, while an object that already stored the fallback
// keeps using it. The result is never null.
std::shared_ptr<IClassroomSectionMapNeighbours> IClassroomSectionMapNeighbours::Find() {
  if (const auto layer = Quarn::Service::ServiceContainer::PermanentServices())
    if (auto registered = layer->TryGetService<IClassroomSectionMapNeighbours>()) return registered;
  // Built on first need, then shared by later calls until the program ends.
  static const auto own = std::make_shared<ClassroomSectionMapNeighbours>();
  return own;
}

Platform::Ref<ClassroomConfig> ClassroomSectionMapNeighbours::MainConfig() {
  const auto service = MapService();
  return service ? service->Config() : nullptr;
}

void ClassroomSectionMapNeighbours::ActualizeCurrentSectionData() {
  if (const auto store = MapStore()) store->ActualizeCurrentSectionData();
}

// No service and no chosen section look alike to the caller: both give an empty optional, and the
// map's Start gives up on it.
std::optional<std::string> ClassroomSectionMapNeighbours::CurrentSectionId() {
  const auto service = MapService();
  return service ? service->CurrentSectionId() : std::nullopt;
}

std::optional<std::string> ClassroomSectionMapNeighbours::CurrentBlockId() {
  const auto service = MapService();
  return service ? service->CurrentBlockId() : std::nullopt;
}

std::shared_ptr<ClassroomSectionData> ClassroomSectionMapNeighbours::CurrentSectionDetails() {
  const auto service = MapService();
  return service ? service->CurrentSectionDetails() : nullptr;
}

std::shared_ptr<ClassroomLevelData> ClassroomSectionMapNeighbours::LastPlayedLevel() {
  const auto store = MapStore();
  return store ? store->LastPlayedLevel : nullptr;
}

// Null clears the stored level. Without a store the level is dropped silently.
void ClassroomSectionMapNeighbours::SetLastPlayedLevel(std::shared_ptr<ClassroomLevelData> level) {
  if (const auto store = MapStore()) store->LastPlayedLevel = std::move(level);
}

Platform::Ref<ClassroomSectionMapConfig> ClassroomSectionMapNeighbours::LoadMapConfig(
    const Platform::Ref<ClassroomSectionConfig>& sectionConfig) {
  if (!sectionConfig) return nullptr;
  return Quarn::Engine::AssetProvider::Get(sectionConfig->SectionConfigRef);
}

// Without a tutorial manager the answer is false for whichever step is asked, so the map behaves
// as if no tutorial were running.
bool ClassroomSectionMapNeighbours::IsInTutorialStep(TutorialStep step) {
  const auto service = MapService();
  return service && service->Tutorial() && service->Tutorial()->IsInTutorialStep(step);
}

void ClassroomSectionMapNeighbours::InsertTutorialLevelIfNeeded(
    const std::shared_ptr<ClassroomLevelData>& level) {
  // Called for a level's download and again for its tap: the manager inserts the gate once.
  const auto service = MapService();
  if (service && service->Tutorial()) service->Tutorial()->InsertTutorialLevelIfNeeded(level);
}

// An absent block is reduced with the same value_or as in SetSectionNewsWasShown, so the question
// here and the later mark as shown use the same pair of keys. Change both together.
std::optional<std::string> ClassroomSectionMapNeighbours::GetNewLevelInSection(
    const std::string& sectionId, const std::optional<std::string>& blockId) {
  const auto service = MapService();
  if (!service || !service->News()) return std::nullopt;
  return service->News()->GetNewLevelInSection(sectionId, blockId.value_or(""));
}

void ClassroomSectionMapNeighbours::SetSectionNewsWasShown(
    const std::string& sectionId, const std::optional<std::string>& blockId) {
  const auto service = MapService();
  if (service && service->News()) service->News()->SetSectionNewsWasShown(sectionId, blockId.value_or(""));
}

void ClassroomSectionMapNeighbours::ClearNotifications() {
  const auto service = MapService();
  if (service && service->Notifications()) service->Notifications()->ClearNotifications();
}

void ClassroomSectionMapNeighbours::SchedulePushForSection(const std::string& sectionId) {
  const auto service = MapService();
  if (service && service->Notifications())
    service->Notifications()->SchedulePushForSection(sectionId);
}

// The activity's configuration name leads to its descriptor, which supplies the bundle names. An
// empty optional means that no descriptor could be reached, and GetLevelBundles then skips the
// activity; a descriptor that lists no additional bundles is still a valid answer.
std::optional<IClassroomSectionMapNeighbours::ActivityBundles>
ClassroomSectionMapNeighbours::GetActivityBundles(const std::string& config) {
  const auto service = MapService();
  const auto activityConfig = service ? service->ActivityConfig() : nullptr;
  if (!activityConfig) return std::nullopt;
  const auto descriptor = activityConfig->GetActivityDescriptor(config);
  if (!descriptor) return std::nullopt;
  return ActivityBundles{descriptor->MainBundle(), descriptor->AdditionalBundles()};
}

// Without an asset manager the caller gets a default LoadState, so the defaults of that type
// decide whether the map then takes a level for downloaded.
IClassroomSectionMapNeighbours::LoadState ClassroomSectionMapNeighbours::GetBundlesState(
    const std::vector<std::string>& bundleNames) {
  const auto assets = AssetsManager::Instance();
  return assets ? assets->GetBundlesState(bundleNames) : LoadState{};
}

// Only starts the download and reports nothing back. The map learns of progress by asking
// GetBundlesState through the level's DownloadBundlesChecker.
void ClassroomSectionMapNeighbours::ForceDownloadBundle(const std::string& bundleName) {
  if (const auto assets = AssetsManager::Instance()) assets->ForceDownloadBundle(bundleName, {});
}

// A missing connection service counts as no connection, so a tap on a level that still lacks
// bundles then leads to ShowCheckConnection.
bool ClassroomSectionMapNeighbours::IsConnectionAvailable() {
  const auto connection = Quarn::Service::IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>();
  return connection && connection->IsAvailable();
}

void ClassroomSectionMapNeighbours::ShowCheckConnection() {
  if (const auto ui = AppContext::UI()) ui->ShowCheckConnection({}, {});
}

void ClassroomSectionMapNeighbours::PlayLocalizedSound(const std::string& phrase) {
  ClassroomActivityBase::PlayLocalizedSound(phrase);
}

void ClassroomSectionMapNeighbours::PlaySound(const std::string& assetName) {
  ClassroomGameState::PlaySound(assetName);
}

Platform::Ref<Quarn::Sound::Sound> ClassroomSectionMapNeighbours::MainMusic() {
  const auto service = MapService();
  const auto activityConfig = service ? service->ActivityConfig() : nullptr;
  return activityConfig ? activityConfig->MainMusic() : nullptr;
}

// None of the failure paths calls `created`, so whatever a caller hangs on it, such as the map's
// fade-out and return effects, does not happen then.
void ClassroomSectionMapNeighbours::OpenMapWindow(
    Base::Action<const std::shared_ptr<ClassroomSectionMapViewController>&> created) {
  const auto ui = AppContext::UI();
  const auto state = ClassroomGameState::Instance();
  const auto content = state ? state->TypedContent() : nullptr;
  if (!ui || !content) {
    Quarn::LogUtil::LogErrorPrefix("ClassroomSectionMap", "No root UI or classroom content for the map window");
    return;
  }
  const auto windowTemplate = Quarn::Engine::AssetProvider::Get(content->SectionMapView);
  if (!windowTemplate) {
    Quarn::LogUtil::LogErrorPrefix("ClassroomSectionMap", "No section map window template");
    return;
  }
  // The lambda below writes to this local through a reference, so the form has to be made before
  // BeginCreateForm returns. The null check after the call relies on the same order.
  Platform::Ref<ClassroomSectionMapViewInformer> informer;
  ui->BeginCreateForm<ClassroomSectionMapViewInformer>(
      [&informer](const Platform::Ref<ClassroomSectionMapViewInformer>& made) { informer = made; },
      FormShowParams{FormShowMode::Usual}, windowTemplate);
  if (!informer) {
    Quarn::LogUtil::LogErrorPrefix("ClassroomSectionMap", "The map window template has no informer");
    return;
  }
  // Initialize comes before the callback, so the callback gets a controller it can use at once.
  // This local pointer ends with the method: the callback stores a copy if it wants to hold the
  // controller.
  const auto controller = std::make_shared<ClassroomSectionMapViewController>(informer);
  controller->Initialize();
  if (created) created(controller);
}

// With no UI there is nothing to fade, yet `faded` still runs, inside this call, because the map's
// return effects wait for it.
void ClassroomSectionMapNeighbours::FadeOutCover(Base::Action<> faded) {
  const auto ui = AppContext::UI();
  if (!ui) {
    if (faded) faded();
    return;
  }
  ui->FadeOutAll(std::move(faded));
}

}  // namespace Velmoor::App::Classroom
