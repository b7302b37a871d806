/*
 * Answers the sections list's requests by looking up the service concerned at each call and
 * keeping nothing in the object, so a service that appears or goes away is noticed at the next
 * request. Progress and analytics requests reach their objects through the classroom service, and
 * turn neutral when either link is absent. Requests that carry a callback report a missing service
 * through it, so the caller is not left waiting. The most involved path is the window's creation,
 * which first searches several bundles and then the resources for a template.
 */
#include "classroom/navigation/ClassroomSectionsListNeighbours.h"

#include <utility>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomGameContent.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomNewsManager.h"
#include "classroom/core/ClassroomSaveData.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/core/ClassroomTutorialManager.h"
#include "classroom/level/ClassroomAnalytic.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "classroom/navigation/ClassroomSectionsListViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;
using Rarerar::Connection::ConnectionCheckService;
using Rarerar::ScheduledActions::ScheduledActionsService;

class ClassroomSectionsListAppNeighbours final : public IClassroomSectionsListNeighbours {
 public:
  void LoadSectionsList(Base::Action<bool> onLoaded) override {
    if (const auto service = Service()) {
      service->LoadSectionsList(onLoaded);
      return;
    }
    Quarn::LogUtil::LogError("[Classroom] No classroom service to load the sections list");
    // This answer arrives before the call returns, so the caller must be ready for its callback to
    // run inside its own request.
    if (onLoaded) onLoaded(false);
  }
  void ShowNetworkError(const std::string& message) override {
    if (const auto service = Service()) service->ShowNetworkError(message);
  }
  void DownloadStartedSectionBundles(const std::string& sectionId) override {
    if (const auto service = Service()) service->DownloadStartedSectionBundles(sectionId);
  }
  std::optional<std::string> CurrentSectionId() override {
    const auto service = Service();
    return service ? service->CurrentSectionId() : std::nullopt;
  }
  std::optional<std::string> CurrentBlockId() override {
    const auto service = Service();
    return service ? service->CurrentBlockId() : std::nullopt;
  }
  std::shared_ptr<ClassroomSaveData> LocalData() override {
    const auto service = Service();
    // Two similar names meet here: this is the service's Data(), the save itself, while Store()
    // below uses the service's LocalData(), which gives the data manager.
    return service ? service->Data() : nullptr;
  }
  Platform::Ref<ClassroomSectionsListView> ListViewPrefab() override {
    const auto service = Service();
    // The service and its configuration are tested separately, because the service can exist while
    // its configuration is still empty.
    const auto config = service ? service->Config() : Platform::Ref<ClassroomConfig>{};
    return config ? config->_listViewPrefab : Platform::Ref<ClassroomSectionsListView>{};
  }
  Platform::Ref<Quarn::Sound::Sound> MainMusic() override {
    const auto service = Service();
    const auto config =
        service ? service->ActivityConfig() : Platform::Ref<ClassroomActivityConfig>{};
    return config ? config->MainMusic() : Platform::Ref<Quarn::Sound::Sound>{};
  }
  void PlaySound(const std::string& soundId) override { ClassroomGameState::PlaySound(soundId); }

  void ClearLastPlayedLevel() override {
    if (const auto store = Store()) store->LastPlayedLevel = nullptr;
  }
  void ActualizeSectionList() override {
    if (const auto store = Store()) store->ActualizeSectionList();
  }
  std::shared_ptr<ClassroomSectionsListData> SectionsListData() override {
    const auto store = Store();
    return store ? store->SectionsListData() : nullptr;
  }
  std::optional<std::string> GetCurrentUnlockedBlockId() override {
    const auto store = Store();
    return store ? store->GetCurrentUnlockedBlockId() : std::nullopt;
  }
  void CompleteCurrentBlockInSectionList() override {
    if (const auto store = Store()) store->CompleteCurrentBlockInSectionList();
  }
  bool IsInFirstTutorialStep() override {
    const auto service = Service();
    const auto tutorial = service ? service->Tutorial() : nullptr;
    // A missing service or tutorial counts as not being in the step, so the list then opens with
    // dragging and items left as they are.
    return tutorial && tutorial->IsInTutorialStep(TutorialStep::ShowIslandAndFirstVideo);
  }
  bool HasSomethingNewInSection(const std::string& sectionId,
                                const std::optional<std::string>& blockId) override {
    const auto service = Service();
    const auto news = service ? service->News() : nullptr;
    return news && news->HasSomethingNewInSection(sectionId, blockId);
  }

  void TrackIslandClicked(const std::string& sectionType,
                          const std::optional<std::string>& blockId) override {
    // Analytics takes a plain string, so a section clicked without a block is reported with an
    // empty block id.
    if (const auto analytic = Analytic())
      analytic->TrackIslandClicked(sectionType, blockId.value_or(""));
  }
  void TrackIslandDownloadClicked(const std::string& sectionType,
                                  const std::optional<std::string>& blockId,
                                  const LoadState& state) override {
    // Only the progress figure of the state is sent. It is the caller's snapshot, not a fresh
    // query, so it shows how much was present when that snapshot was taken.
    if (const auto analytic = Analytic())
      analytic->TrackIslandDownloadClicked(sectionType, blockId.value_or(""), state.Progress);
  }
  void TrackIslandDownloadFinished(const std::string& sectionType,
                                   const std::optional<std::string>& blockId) override {
    if (const auto analytic = Analytic())
      analytic->TrackIslandDownloadFinished(sectionType, blockId.value_or(""));
  }

  LoadState SectionBundlesState(const SectionData& section) override {
    const auto assets = AssetsManager::Instance();
    // Without the catalogue or the section's configuration there is no bundle list to ask about,
    // so the caller gets a default-constructed state.
    if (!assets || !section.Config) return {};
    return assets->GetBundlesState(section.Config->GetSectionBundlesList());
  }
  bool IsConnectionAvailable() override {
    const auto connection = Quarn::Service::IService::GetOrNull<ConnectionCheckService>();
    // A missing service reads as no connection, the same answer CheckConnection gives.
    return connection && connection->IsAvailable();
  }
  void CheckConnection(Base::Action<bool> onChecked) override {
    // The shell's check insists on its service; without one there is no connection to report.
    if (!Quarn::Service::IService::GetOrNull<ConnectionCheckService>()) {
      if (onChecked) onChecked(false);
      return;
    }
    // The shell's check takes separate success and failure handlers; they are folded into one call
    // with true or false. Each handler holds its own copy of the callback, so the check may finish
    // after this method has returned.
    ConnectionCheckService::CheckConnection(
        [onChecked] {
          if (onChecked) onChecked(true);
        },
        [onChecked] {
          if (onChecked) onChecked(false);
        });
  }

  // Builds a separate list, so the caller can mark actions as processed while walking it without
  // disturbing the container the service iterates over.
  std::vector<PendingAction> PendingActions() override {
    std::vector<PendingAction> actions;
    if (const auto scheduled = Scheduled())
      for (const auto& action : scheduled->GetActions())
        actions.push_back({action.Action, action.Parameter});
    return actions;
  }
  bool ActionWasProcessed(const std::string& action, const std::string& place) override {
    const auto scheduled = Scheduled();
    return scheduled && scheduled->ActionWasProcessed(action, place);
  }
  void AddProcessedAction(const std::string& action, const std::string& place) override {
    if (const auto scheduled = Scheduled()) scheduled->AddProcessedAction(action, place);
  }

  void ShowCheckConnection() override {
    if (const auto ui = Ui()) ui->ShowCheckConnection({}, {});
  }
  void CreateListWindow(
      Base::Action<const Platform::Ref<ClassroomSectionsListViewInformer>&> onCreated) override {
    const auto ui = Ui();
    const auto window = WindowTemplate();
    // The empty reference passed below is how the caller learns that no window will come; the
    // sub-state's OnWindowCreated returns at once on it.
    if (!ui || !window) {
      Quarn::LogUtil::LogError("[Classroom] No sections list window to open");
      if (onCreated) onCreated({});
      return;
    }
    // The wrapper tests the callback when the form is ready, so a request made without one still
    // creates the window.
    ui->BeginCreateForm<ClassroomSectionsListViewInformer>(
        [onCreated](const Platform::Ref<ClassroomSectionsListViewInformer>& informer) {
          if (onCreated) onCreated(informer);
        },
        FormShowParams{FormShowMode::Usual}, window);
  }
  void FadeOutAll() override {
    if (const auto ui = Ui()) ui->FadeOutAll();
  }

 private:
  static std::shared_ptr<ClassroomService> Service() {
    return Quarn::Service::IService::GetOrNull<ClassroomService>();
  }
  // Two lookups in one: the result is null when the classroom service is missing or has no data
  // manager yet, and callers need to test only once.
  static std::shared_ptr<ClassroomDataManager> Store() {
    const auto service = Service();
    return service ? service->LocalData() : nullptr;
  }
  static std::shared_ptr<ClassroomAnalytic> Analytic() {
    const auto service = Service();
    return service ? service->Analytic() : nullptr;
  }
  static std::shared_ptr<ScheduledActionsService> Scheduled() {
    return Quarn::Service::IService::GetOrNull<ScheduledActionsService>();
  }
  // The root UI comes from the application context, unlike the other services here, which come
  // from the service registry.
  static std::shared_ptr<IUIController> Ui() { return AppContext::GetService<IUIController>(); }

  // The classroom content's window template: from its bundle when it names one, else from the
  // classroom's main bundles, else from the resources.
  static Platform::Ref<Platform::GameObject> WindowTemplate() {
    const auto content = AppContentBase::GetAppContent<ClassroomGameContent>();
    // With no content or a null reference there is no path to search for, so the empty result goes
    // straight to CreateListWindow's error branch.
    if (!content || content->SectionsListView.IsNull()) return {};
    const auto& reference = content->SectionsListView;
    const auto assets = AssetsManager::Instance();
    // Without an assets manager no bundle can be read, and the search falls through to the
    // resources.
    if (assets) {
      std::vector<ClassroomService::BundleEntry> entries;
      // The order of insertion is the order of the search. A reference that names a bundle, with
      // the classroom service present, gives three entries: its own bundle, then the two main
      // ones. Without a bundle name there are two, and without the service as well there are none,
      // which leaves only the resources.
      if (!reference.BundleName().empty())
        entries.push_back(assets->GetLastCachedBundleAndLoadIfNeeded(reference.BundleName(), true));
      if (const auto service = Service()) {
        entries.push_back(service->MainBundleEntry());
        entries.push_back(service->MainFVBundleEntry());
      }
      for (const auto& entry : entries) {
        // An entry can be empty when its bundle is not available; it is passed over so that the
        // later ones still get their turn.
        if (!entry) continue;
        // The first bundle that yields the asset wins, so a template in the named bundle hides one
        // with the same path in the main bundles.
        if (auto found = assets->LoadAsset<Platform::GameObject>(entry, reference.Path(), {}, true))
          return found;
      }
    }
    // The last resort may come back empty too, which is why CreateListWindow tests the result.
    return reference.LoadFromResources();
  }
};

}  // namespace

// Each call makes a new object. As it holds no state, several can be in use side by side and give
// the same answers.
std::shared_ptr<IClassroomSectionsListNeighbours> MakeClassroomSectionsListNeighbours() {
  return std::make_shared<ClassroomSectionsListAppNeighbours>();
}

}  // namespace Velmoor::App::Classroom
