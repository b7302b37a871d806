#pragma once
// The worksheets screen: the descriptor's sections (the learning-plan one apart), the selected
// section's pages added one every 0.066 s with their thumbnails (cached in the data folder's
// "Worksheets"; at most 4 in flight), a tapped page downloaded (at most 4 at once, the queue
// shared by every worksheets view for the run) and saved to the gallery's album "Brisola", and
// the get-all button: every pack of the learning-plan section, or the worksheets mailed to the
// signed-in address. Switching sections cancels the old section's thumbnails, and a late one
// never lands on the new section's items; a download outlives the view and still saves.
// The template's section toggle and page tile are cloned once per item under their lists and
// kept in step with them every frame (selection, picture, loading mark).
// Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/binding/sources/TextBindit.h"
#include "platform/engine/Routine.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/parents/PrintoutsDescriptor.h"

namespace Platform {
class GameObject;
class Image;
class Toggle;
class Transform;
}  // namespace Platform
namespace Velmoor::Rarerar::Files {
class IFileHandler;
class RemoteFileStorage;
}  // namespace Velmoor::Rarerar::Files
namespace Velmoor::Rarerar::Download {
class CurrentDownloadToMemoryOperationStateHttpPro;
}
namespace Velmoor::Rarerar::Account {
class LoginViewPresenter;
}

namespace Velmoor::App::Parents {

class PrintoutsService;

enum class AccountState : std::int32_t { AvailableAndLoggedIn = 0, AvailableAndNotLoggedIn = 1 };
enum class PrintableState : std::int32_t { Available = 0, Downloaded = 1 };

class PrintoutsView : public ViewInformer {
 public:
  static constexpr std::size_t MaxSimultaneousThumbnailDownloads = 4;
  static constexpr std::size_t MaxSimultaneousDownloads = 4;
  static constexpr float AddInterval = 0.066f;
  static constexpr const char* Album = "Brisola";
  static constexpr const char* LearningPlanName = "LearningPlan";
  static constexpr const char* MediaLibrary_PermissionRequest_Worksheet_Message_Tid =
      "MediaLibrary_PermissionRequest_Worksheet_Message";
  static constexpr const char* Settings_SavedToGallery_Message_Tid =
      "Settings_SavedToGallery_Message";

  struct SectionItem : UIBinding::Sources::SelectableBindit {
    PrintoutsDescriptor::SectionData Data;
    std::string Tid;
    bool IsNotLocalized = false;
  };
  struct PrintoutsItem : UIBinding::Sources::SpriteSelectableBindit {
    std::string Page;
    PrintableState State = PrintableState::Available;
    bool IsLoading = false;
    bool IsThumbnailLoaded = false;
    float LoadingCoef = 0.0f;
    virtual bool IsPack() const { return false; }
  };
  struct PrintoutsPackItem : PrintoutsItem {
    Platform::Ref<Platform::Sprite> Sprite2;
    bool IsPack() const override { return true; }
  };
  using ItemPtr = std::shared_ptr<PrintoutsItem>;

  PrintoutsView();
  ~PrintoutsView() override;

  AccountState State() const noexcept { return State_; }
  const std::vector<std::shared_ptr<SectionItem>>& Sections() const noexcept { return Sections_; }
  const std::shared_ptr<SectionItem>& FreeSection() const noexcept { return FreeSection_; }
  const std::shared_ptr<SectionItem>& CurrentSection() const noexcept { return CurrentSection_; }
  bool IsFreeSectionSelected() const noexcept { return IsFreeSectionSelected_; }
  const std::vector<ItemPtr>& Printouts() const noexcept { return Printouts_; }
  std::size_t ThumbnailDownloadsInFlight() const noexcept { return _thumbnailDownloads.size(); }
  static std::size_t PageDownloadsInFlight();
  static std::size_t PageDownloadsQueued();
  // Forgets the shared queue and downloads (a new run of the app).
  static void ResetShared();

  void OnSectionSelected(const std::shared_ptr<SectionItem>& item, bool isOn);
  void OnFreeWorkSheetsSelected(bool isOn);
  void OnPrintableClicked(const ItemPtr& item);
  void OnGetAllClicked();

  // The descriptor in the resources unless one was set.
  void SetDescriptor(Platform::Ref<PrintoutsDescriptor> descriptor);

  // The drawn section toggles (the learning-plan one first) and page tiles, in list order.
  std::vector<Platform::Ref<Platform::Toggle>> SectionToggles() const;
  std::vector<Platform::Ref<Platform::GameObject>> PrintoutTiles() const;

  // The document's fields: the templates (hidden) and the lists they are cloned under.
  Platform::Ref<Platform::GameObject> _sectionTemplate;
  Platform::Ref<Platform::Transform> _sectionsParent;
  Platform::Ref<Platform::GameObject> _printoutTemplate;
  Platform::Ref<Platform::Transform> _printoutsParent;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct ThumbnailRequest {
    std::string Url;
    std::shared_ptr<SectionItem> Section;
    Base::Action<Platform::Ref<Platform::Sprite>> Callback;
  };
  struct ThumbnailDownload {
    std::shared_ptr<Rarerar::Files::IFileHandler> Handler;
    Base::Subscription NetworkError;
  };
  struct DrawnSection {
    std::shared_ptr<SectionItem> Item;
    Platform::Ref<Platform::GameObject> Object;
    Platform::Ref<Platform::Toggle> Toggle;
  };
  struct DrawnTile {
    ItemPtr Item;
    Platform::Ref<Platform::GameObject> Object;
    Platform::Ref<Platform::Image> Picture;
    Platform::Ref<Platform::Image> Picture2;
    Platform::Ref<Platform::GameObject> Loading;
  };

  Platform::Ref<PrintoutsDescriptor> Descriptor();
  void SelectSection(const std::shared_ptr<SectionItem>& item);
  void ClearSectionJobs();
  Platform::Routine AddPrintouts(std::shared_ptr<SectionItem> section);
  void DownloadThumbnail(ThumbnailRequest request);
  void StartThumbnail(ThumbnailRequest request);
  void EndThumbnail(const std::shared_ptr<Rarerar::Files::IFileHandler>& handler);
  // Runs onPermitted once the gallery may be written to (perhaps after asking).
  void CheckPermissionsToGallery(Base::Action<> onPermitted);
  void AddToDownloadQueue(const ItemPtr& item, std::int32_t position, Base::Action<> onComplete);
  bool ConnectionAvailable() const;
  void ShowCheckConnection();
  void UpdateState();
  void DrawSections();
  void DrawSection(const std::shared_ptr<SectionItem>& item);
  // Replaces the drawn tiles when the list was replaced, draws the items added since, and shows
  // each item's pictures and loading mark.
  void SyncTiles();
  void ClearTiles();

  Platform::Ref<PrintoutsDescriptor> descriptor_;
  AccountState State_ = AccountState::AvailableAndNotLoggedIn;
  std::vector<std::shared_ptr<SectionItem>> Sections_;
  std::shared_ptr<SectionItem> FreeSection_;
  std::shared_ptr<SectionItem> CurrentSection_;
  bool IsFreeSectionSelected_ = false;
  std::vector<ItemPtr> Printouts_;
  std::shared_ptr<PrintoutsService> _printoutsService;
  Platform::Coroutine _addRoutine;
  std::vector<std::shared_ptr<Rarerar::Files::IFileHandler>> _sectionThumbnailHandlers;
  std::vector<ThumbnailDownload> _thumbnailDownloads;
  std::deque<ThumbnailRequest> _thumbnailDownloadsQueue;
  bool _checkConnectionShowed = false;
  std::shared_ptr<Rarerar::Account::LoginViewPresenter> _loginPresenter;
  std::vector<DrawnSection> drawnSections_;
  std::vector<DrawnTile> drawnTiles_;
};

}  // namespace Velmoor::App::Parents
