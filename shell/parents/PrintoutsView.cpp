/*
 * Shows the worksheet sections and the selected section's pages, loads their thumbnails and saves
 * tapped pages to the gallery. Selecting a section starts a coroutine that adds items one at a
 * time and asks for their thumbnails; Update starts waiting work and then brings the tiles in line
 * with the items. Thumbnail work belongs to the view and is dropped at each section change. Page
 * downloads live in process-wide state, go on after the view is destroyed and find their item by
 * page name. Queued pages start from Update alone, so they wait while no view is updating.
 */
#include "shell/parents/PrintoutsView.h"

#include <algorithm>
#include <filesystem>

#include "base/Format.h"
#include "framework/core/disposables/IObservableDisposable.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/gallery/SaveToGallery.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/content/download/CurrentDownloadToMemoryOperationStateHttpPro.h"
#include "shell/content/files/KtxSpriteFileHandler.h"
#include "shell/content/files/RemoteFileStorage.h"
#include "shell/parents/PrintoutsService.h"

namespace Velmoor::App::Parents {

namespace {

using Brisola::Analytics::NewBrisolaAnalyticTracker;
using Quarn::LogUtil;
using Quarn::Service::IService;
using Rarerar::Download::CurrentDownloadToMemoryOperationStateHttpPro;
using Rarerar::Files::IFileHandler;
using Rarerar::Files::KtxSpriteFileHandler;
using Rarerar::Files::RemoteFileStorage;

// A page waiting for its turn. It carries copies of the section and the folder, so it can start
// after the view that queued it is gone. An empty OnComplete means that the "saved" notification
// is shown at the end.
struct QueuedPage {
  std::string Page;
  bool IsPack = false;
  Base::Action<> OnComplete;
  PrintoutsDescriptor::SectionData Section;
  std::string Folder;
};
// A running page download. A pack has two of these, one per page, each under its own name.
struct ActivePage {
  std::string Page;
  std::shared_ptr<CurrentDownloadToMemoryOperationStateHttpPro> Download;
};

// Shared by every worksheets view for the run of the app.
struct Shared {
  std::shared_ptr<RemoteFileStorage> ThumbnailStorage;
  std::deque<QueuedPage> DownloadsQueue;
  std::vector<ActivePage> Downloads;
  // Ended downloads, released at the next step: one ends inside its own callback.
  std::vector<std::shared_ptr<CurrentDownloadToMemoryOperationStateHttpPro>> Ended;
  // Set while the "saved" notification is on screen, and so the guard against a second one.
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> PopToken;
  Base::Subscription PopTokenDisposed;
  // The view enabled last, through which downloads reach the items on screen.
  Platform::Ref<PrintoutsView> CurrentView;
};
// Never destroyed: downloads still running at the process's exit must not end after the
// engine and the HTTP worker they use.
Shared& Common() {
  static Shared* const shared = new Shared();
  return *shared;
}

// Made at first use, and made again after ResetShared lets it go.
RemoteFileStorage& ThumbnailStorage() {
  auto& storage = Common().ThumbnailStorage;
  if (!storage)
    storage = std::make_shared<RemoteFileStorage>(Platform::Application::PersistentDataPath() /
                                                  "Worksheets");
  return *storage;
}

// True while the page waits or downloads. A pack waits as one entry under its first page's name,
// so callers ask with that name.
bool Busy(const std::string& page) {
  const auto& shared = Common();
  return std::any_of(shared.DownloadsQueue.begin(), shared.DownloadsQueue.end(),
                     [&](const QueuedPage& q) { return q.Page == page; }) ||
         std::any_of(shared.Downloads.begin(), shared.Downloads.end(),
                     [&](const ActivePage& a) { return a.Page == page; });
}

void ShowCheckConnectionWindow() {
  if (const auto ui = IService::GetOrNull<IUIController>()) ui->ShowCheckConnection({}, {});
}

void ShowPopUpDownloaded() {
  auto& shared = Common();
  // Pages that end while the notification is still up add no second one.
  if (shared.PopToken) return;
  const auto notifications = IService::GetOrNull<UiNotificationService>();
  if (!notifications) return;
  shared.PopToken =
      notifications->CreateNotification(PrintoutsView::Settings_SavedToGallery_Message_Tid, false);
  if (shared.PopToken)
    shared.PopTokenDisposed = shared.PopToken->Disposed().Subscribe([](auto&) {
      // Once both are let go, the next page that ends can show the notification again.
      Common().PopToken.reset();
      Common().PopTokenDisposed.Dispose();
    });
}

// Looks the item up by name at each use, because selecting a section makes new items while a
// download may run on. Null when no view is open or the page is not listed. The second page of a
// pack has no item of its own: its item carries the first page's name.
PrintoutsView::ItemPtr FindItem(const std::string& page) {
  const auto& view = Common().CurrentView;
  if (!view) return nullptr;
  for (const auto& item : view->Printouts())
    if (item->Page == page) return item;
  return nullptr;
}

// The extension with its dot, with any query or fragment cut off first: "x/page.jpg?v=1" gives
// ".jpg". A dot before the last slash belongs to a folder, so "a.b/page" gives an empty string.
std::string Extension(const std::string& address) {
  const std::string path = address.substr(0, address.find_first_of("?#"));
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string()
                                                                                 : path.substr(dot);
}

// Ends one page download, whether it failed or not. A failure clears the loading mark, shows the
// connection window and does not call onComplete; a success saves the bytes, records the page and
// then reports.
void FinishPage(const std::string& page, const std::string& address,
                const std::shared_ptr<CurrentDownloadToMemoryOperationStateHttpPro>& download,
                const std::optional<std::string>& error, const Base::Action<>& onComplete) {
  // Handed to Ended before it leaves the active list: this runs inside the download's own
  // callback, and the object must outlive that call.
  Common().Ended.push_back(download);
  auto& active = Common().Downloads;
  active.erase(std::remove_if(active.begin(), active.end(),
                              [&](const ActivePage& a) { return a.Download == download; }),
               active.end());
  if (error) {
    LogUtil::LogError("[PrintoutsView] Failed to download printable " + address + ": " + *error);
    if (const auto item = FindItem(page)) item->IsLoading = false;
    download->Dispose();
    ShowCheckConnectionWindow();
    return;
  }
  // The bytes are taken before Dispose lets the download go.
  const std::vector<std::uint8_t> bytes = download->GetBytes();
  download->Dispose();
  // The gallery writes a new file, so its time is the save's.
  if (!bytes.empty())
    SaveToGallery::TrySaveBytesToGallery(bytes, PrintoutsView::Album, page + Extension(address),
                                         {});
  LogUtil::Log("[PrintoutsView] Ended to download printable " + address);
  if (const auto service = IService::GetOrNull<PrintoutsService>())
    service->MarkPrintoutDownloaded(page);
  if (const auto item = FindItem(page)) {
    item->State = PrintableState::Downloaded;
    item->IsLoading = false;
  }
  NewBrisolaAnalyticTracker::TrackPrintoutDownloadSuccessful();
  // A given callback replaces the notification. OnGetAllClicked relies on this to show one for the
  // whole batch.
  if (onComplete)
    onComplete();
  else
    ShowPopUpDownloaded();
}

// Starts one page and lists it as active. An empty mapping passes the progress on unchanged.
void Download(const std::string& page, const std::string& address, Base::Func<float, float> mapping,
              const Base::Action<>& onComplete) {
  LogUtil::Log("[PrintoutsView] Starting to download printable " + address);
  if (const auto item = FindItem(page)) item->IsLoading = true;
  auto download = std::make_shared<CurrentDownloadToMemoryOperationStateHttpPro>();
  download->Init(address);
  // Listed before DownloadAsync, so that an early end finds its entry to remove.
  Common().Downloads.push_back({page, download});
  // The download owns its end callback; a strong pointer captured there would make a cycle and
  // keep both alive for good.
  std::weak_ptr<CurrentDownloadToMemoryOperationStateHttpPro> weak = download;
  download->ProgressChanged().Subscribe([page, mapping](float progress) {
    if (const auto item = FindItem(page)) {
      // Set again at each step: an item made anew, after the parent leaves the section and comes
      // back, starts without the loading mark.
      item->IsLoading = true;
      item->LoadingCoef = mapping ? mapping(progress) : progress;
    }
  });
  download->SetOnEndDownload(
      [page, address, weak, onComplete](const std::optional<std::string>& error) {
        if (const auto held = weak.lock()) FinishPage(page, address, held, error, onComplete);
      });
  download->DownloadAsync();
}

// Moves pages from the queue to the active list, in the order queued, while there is room. It runs
// from Update, outside any download's callback, which is why the ended downloads can be released
// here.
void StartQueuedPages() {
  auto& shared = Common();
  shared.Ended.clear();
  while (shared.Downloads.size() < PrintoutsView::MaxSimultaneousDownloads &&
         !shared.DownloadsQueue.empty()) {
    QueuedPage next = std::move(shared.DownloadsQueue.front());
    shared.DownloadsQueue.pop_front();
    // A local descriptor that holds just the folder, which is all GetAmazonPath reads from it.
    PrintoutsDescriptor folder;
    folder._amazonFolder = next.Folder;
    const std::string address = folder.GetAmazonPath(next.Section, next.Page);
    Download(next.Page, address, {}, next.OnComplete);
    // Room is tested once per queue entry, so a pack that takes the last free place brings the
    // active count to one above the maximum. Both pages get the same OnComplete.
    if (next.IsPack)
      Download(next.Page + "_2", folder.GetAmazonPath(next.Section, next.Page + "_2"), {},
               next.OnComplete);
  }
}

// A named part of a drawn copy; none when the template lacks it.
template <typename T>
Platform::Ref<T> PartOf(const Platform::Ref<Platform::GameObject>& copy, std::string_view name) {
  const auto part = copy->Transform()->Find(name);
  return part ? part->GameObject()->GetComponent<T>() : Platform::Ref<T>{};
}

// Copies a template under the parent and switches the copy on, since the templates themselves are
// kept hidden. Gives none when either is unset, and callers then draw nothing.
Platform::Ref<Platform::GameObject> Draw(const Platform::Ref<Platform::GameObject>& templateObject,
                                         const Platform::Ref<Platform::Transform>& parent) {
  if (!templateObject || !parent) return {};
  auto copy = Platform::Object::Instantiate(templateObject, parent, false);
  copy->SetActive(true);
  return copy;
}

void ShowSprite(const Platform::Ref<Platform::Image>& image,
                const Platform::Ref<Platform::Sprite>& sprite) {
  // SyncTiles calls this at each update, so the image is touched only when its sprite differs.
  if (image && image->Sprite() != sprite) image->SetSprite(sprite);
}

}  // namespace

PrintoutsView::PrintoutsView() = default;

PrintoutsView::~PrintoutsView() = default;

std::size_t PrintoutsView::PageDownloadsInFlight() { return Common().Downloads.size(); }
std::size_t PrintoutsView::PageDownloadsQueued() { return Common().DownloadsQueue.size(); }

void PrintoutsView::ResetShared() {
  auto& shared = Common();
  for (auto& active : shared.Downloads) active.Download->CancelDownloadAsync();
  shared.Downloads.clear();
  shared.Ended.clear();
  shared.DownloadsQueue.clear();
  // The subscription goes before the token, so that letting the token go cannot run its handler.
  // CurrentView is left as it is.
  shared.PopTokenDisposed.Dispose();
  shared.PopToken.reset();
  shared.ThumbnailStorage.reset();
}

void PrintoutsView::SetDescriptor(Platform::Ref<PrintoutsDescriptor> descriptor) {
  descriptor_ = std::move(descriptor);
}

// A descriptor set beforehand is used instead of the one from the resources. While none is found,
// each call looks again.
Platform::Ref<PrintoutsDescriptor> PrintoutsView::Descriptor() {
  if (!descriptor_) descriptor_ = PrintoutsDescriptor::Instance();
  return descriptor_;
}

// Without an account service the parent counts as not logged in.
void PrintoutsView::UpdateState() {
  const auto auth = IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  State_ = auth && auth->LoggedIn() ? AccountState::AvailableAndLoggedIn
                                    : AccountState::AvailableAndNotLoggedIn;
}

// Rebuilds the section list from the descriptor each time the view is enabled and makes this view
// the one that downloads report to. Without a descriptor both lists stay empty and nothing is
// drawn.
void PrintoutsView::OnEnable() {
  ViewInformer::OnEnable();
  Common().CurrentView = Platform::Ref<PrintoutsView>(this);
  _printoutsService = IService::GetOrNull<PrintoutsService>();
  UpdateState();
  LogUtil::Log(
      Base::Format("[PrintoutsView] AccountState:{0}", State_ == AccountState::AvailableAndLoggedIn
                                                           ? "AvailableAndLoggedIn"
                                                           : "AvailableAndNotLoggedIn"));
  Sections_.clear();
  FreeSection_.reset();
  const auto descriptor = Descriptor();
  if (!descriptor) {
    LogUtil::LogError(std::string("[PrintoutsView] No worksheets descriptor at ") +
                      PrintoutsDescriptor::Filename);
    return;
  }
  const auto makeItem = [](const PrintoutsDescriptor::SectionData& data, const std::string& name) {
    auto item = std::make_shared<SectionItem>();
    item->Data = data;
    item->Name->SetValue(name);
    item->Tid = data.Tid();
    item->IsNotLocalized = data.IsNotLocalized();
    return item;
  };
  // The learning-plan section is kept apart from the others and takes its name from a constant.
  // Its disabled flag is not read, while the other sections are skipped when theirs is set.
  FreeSection_ = makeItem(descriptor->LearningPlanSection(), LearningPlanName);
  for (const auto& section : descriptor->Sections())
    if (!section.IsDisabled()) Sections_.push_back(makeItem(section, section.Name()));
  DrawSections();
}

// Redraws all the sections, the learning plan first. The template is hidden so that only its
// copies show.
void PrintoutsView::DrawSections() {
  for (const auto& drawn : drawnSections_)
    if (drawn.Object) Platform::Object::Destroy(drawn.Object);
  drawnSections_.clear();
  if (_sectionTemplate) _sectionTemplate->SetActive(false);
  if (FreeSection_) DrawSection(FreeSection_);
  for (const auto& section : Sections_) DrawSection(section);
}

void PrintoutsView::DrawSection(const std::shared_ptr<SectionItem>& item) {
  const auto copy = Draw(_sectionTemplate, _sectionsParent);
  if (!copy) return;
  copy->SetName(item->Name->Value().value_or(std::string()));
  if (const auto title = PartOf<Quarn::Engine::Localization::LocalizedRichText>(copy, "Title"))
    title->SetKey(item->Tid);
  const auto toggle = copy->GetComponent<Platform::Toggle>();
  if (toggle) {
    // Set without notifying, so that drawing a section does not count as selecting it.
    toggle->SetIsOnWithoutNotify(item == CurrentSection_);
    // Weak, so that the listener does not keep a section alive after the lists are rebuilt.
    std::weak_ptr<SectionItem> weak = item;
    toggle->OnValueChanged().AddListener([this, weak](bool isOn) {
      const auto section = weak.lock();
      if (!section) return;
      // The learning plan is told apart by identity, not by name, and has its own handler.
      if (section == FreeSection_)
        OnFreeWorkSheetsSelected(isOn);
      else
        OnSectionSelected(section, isOn);
      // Only the current section's toggle stays on, whatever was clicked.
      for (const auto& drawn : drawnSections_)
        if (drawn.Toggle) drawn.Toggle->SetIsOnWithoutNotify(drawn.Item == CurrentSection_);
    });
  }
  // Kept even when the copy has no toggle; code that walks the list skips the empty ones, and
  // SectionToggles returns them as they are.
  drawnSections_.push_back({item, copy, toggle});
}

void PrintoutsView::ClearTiles() {
  for (const auto& drawn : drawnTiles_)
    if (drawn.Object) Platform::Object::Destroy(drawn.Object);
  drawnTiles_.clear();
}

// Brings the tiles in line with Printouts_ at each update. Items are normally added at the end, so
// tiles already drawn stay and only new ones are made: with A and B drawn and A, B, C listed, just
// C is added. If the drawn tiles are not the start of the list, as after a section change, all are
// cleared and drawn again.
void PrintoutsView::SyncTiles() {
  if (_printoutTemplate && _printoutTemplate->ActiveSelf()) _printoutTemplate->SetActive(false);
  // The size test must come first: std::equal walks the whole drawn list and would read past the
  // end of a shorter Printouts_.
  const bool replaced =
      drawnTiles_.size() > Printouts_.size() ||
      !std::equal(drawnTiles_.begin(), drawnTiles_.end(), Printouts_.begin(),
                  [](const DrawnTile& drawn, const ItemPtr& item) { return drawn.Item == item; });
  if (replaced) ClearTiles();
  for (std::size_t i = drawnTiles_.size(); i < Printouts_.size(); ++i) {
    const ItemPtr& item = Printouts_[i];
    const auto copy = Draw(_printoutTemplate, _printoutsParent);
    if (!copy) return;
    copy->SetName(item->Page);
    if (const auto button = copy->GetComponent<AdvancedButton>()) {
      // Weak, so that a tile's listener does not keep its item; a tap whose item is gone does
      // nothing.
      std::weak_ptr<PrintoutsItem> weak = item;
      button->OnClick().AddListener([this, weak] {
        if (const auto tapped = weak.lock()) OnPrintableClicked(tapped);
      });
    }
    DrawnTile drawn{item,
                    copy,
                    PartOf<Platform::Image>(copy, "Picture"),
                    PartOf<Platform::Image>(copy, "Picture2"),
                    {}};
    if (const auto loading = copy->Transform()->Find("Loading"))
      drawn.Loading = loading->GameObject();
    // The second picture is shown for two-page packs alone.
    if (drawn.Picture2) drawn.Picture2->GameObject()->SetActive(item->IsPack());
    drawnTiles_.push_back(std::move(drawn));
  }
  // Sprites and loading marks are changed by download callbacks that do not touch the tiles, so
  // each tile is compared with its item here.
  for (const DrawnTile& drawn : drawnTiles_) {
    ShowSprite(drawn.Picture, drawn.Item->Sprite->Value());
    // The cast holds only while IsPack is true for nothing but PrintoutsPackItem.
    if (drawn.Item->IsPack())
      ShowSprite(drawn.Picture2, static_cast<const PrintoutsPackItem&>(*drawn.Item).Sprite2);
    if (drawn.Loading && drawn.Loading->ActiveSelf() != drawn.Item->IsLoading)
      drawn.Loading->SetActive(drawn.Item->IsLoading);
  }
}

std::vector<Platform::Ref<Platform::Toggle>> PrintoutsView::SectionToggles() const {
  std::vector<Platform::Ref<Platform::Toggle>> toggles;
  for (const auto& drawn : drawnSections_) toggles.push_back(drawn.Toggle);
  return toggles;
}

std::vector<Platform::Ref<Platform::GameObject>> PrintoutsView::PrintoutTiles() const {
  std::vector<Platform::Ref<Platform::GameObject>> tiles;
  for (const auto& drawn : drawnTiles_) tiles.push_back(drawn.Object);
  return tiles;
}

// Without the connection service the answer is no, and taps then show the connection window.
bool PrintoutsView::ConnectionAvailable() const {
  const auto checker = IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>();
  return checker && checker->IsAvailable();
}

void PrintoutsView::ShowCheckConnection() { ShowCheckConnectionWindow(); }

// Drops all thumbnail work of the section being left. The coroutine stops first, so that it asks
// for nothing more while the lists are emptied.
void PrintoutsView::ClearSectionJobs() {
  if (_addRoutine) StopCoroutine(_addRoutine);
  _addRoutine = {};
  for (const auto& handler : _sectionThumbnailHandlers)
    if (handler) handler->MarkUnused();
  _sectionThumbnailHandlers.clear();
  _thumbnailDownloadsQueue.clear();
  for (auto& download : _thumbnailDownloads) {
    // Unsubscribed before the cancel, so that a cancelled thumbnail cannot bring up the connection
    // window.
    download.NetworkError.Dispose();
    if (download.Handler) download.Handler->CancelCache();
  }
  _thumbnailDownloads.clear();
}

// Switches to another section: old jobs and items go first, then the selection moves.
// CurrentSection_ must be set before the new coroutine starts, because thumbnail callbacks compare
// their section with it.
void PrintoutsView::SelectSection(const std::shared_ptr<SectionItem>& item) {
  ClearSectionJobs();
  Printouts_.clear();
  if (CurrentSection_) CurrentSection_->IsSelected->SetValue(false);
  CurrentSection_ = item;
  if (CurrentSection_) CurrentSection_->IsSelected->SetValue(true);
  IsFreeSectionSelected_ = item && item == FreeSection_;
}

// Ignores a toggle going off and a click on the section already shown, so its pages are not loaded
// again. The toggle's listener then puts the toggles right.
void PrintoutsView::OnSectionSelected(const std::shared_ptr<SectionItem>& item, bool isOn) {
  if (!isOn || !item || item == CurrentSection_) return;
  SelectSection(item);
  _addRoutine = StartCoroutine(AddPrintouts(item));
}

void PrintoutsView::OnFreeWorkSheetsSelected(bool isOn) {
  if (!isOn || !FreeSection_ || IsFreeSectionSelected_) return;
  SelectSection(FreeSection_);
  _addRoutine = StartCoroutine(AddPrintouts(FreeSection_));
}

// Adds the section's pages one at a time, with a pause after each. The section is taken by value,
// so the coroutine holds it across the pauses. SyncTiles draws each new item at a later point in
// Update.
Platform::Routine PrintoutsView::AddPrintouts(std::shared_ptr<SectionItem> section) {
  const auto descriptor = Descriptor();
  if (!descriptor || !section) co_return;
  const bool packs = section == FreeSection_;
  for (const std::string& page : section->Data.GetPageNames()) {
    ItemPtr item =
        packs ? std::make_shared<PrintoutsPackItem>() : std::make_shared<PrintoutsItem>();
    item->Page = page;
    item->Name->SetValue(page);
    // Read from the stored list, so a page saved in an earlier run shows as downloaded at once.
    item->State = _printoutsService && _printoutsService->IsPrintoutDownloaded(page)
                      ? PrintableState::Downloaded
                      : PrintableState::Available;
    // The callbacks hold the item weakly: a late thumbnail neither keeps an item of an earlier
    // section alive nor writes to one that is gone.
    std::weak_ptr<PrintoutsItem> weak = item;
    DownloadThumbnail({descriptor->ThumbnailAddress(section->Data, page), section,
                       [weak](Platform::Ref<Platform::Sprite> sprite) {
                         if (const auto target = weak.lock()) {
                           target->Sprite->SetValue(sprite);
                           target->IsThumbnailLoaded = true;
                         }
                       }});
    // A pack asks for two thumbnails, for example "Plan1" and "Plan1_2". They arrive in either
    // order, and the first to come already sets IsThumbnailLoaded.
    if (packs)
      DownloadThumbnail({descriptor->ThumbnailAddress(section->Data, page + "_2"), section,
                         [weak](Platform::Ref<Platform::Sprite> sprite) {
                           if (const auto target =
                                   std::dynamic_pointer_cast<PrintoutsPackItem>(weak.lock())) {
                             target->Sprite2 = sprite;
                             target->IsThumbnailLoaded = true;
                           }
                         }});
    Printouts_.push_back(item);
    co_await Platform::WaitSeconds{AddInterval};
  }
}

// Starts the request while there is room, otherwise leaves it for Update to start later.
void PrintoutsView::DownloadThumbnail(ThumbnailRequest request) {
  if (_thumbnailDownloads.size() < MaxSimultaneousThumbnailDownloads)
    StartThumbnail(std::move(request));
  else
    _thumbnailDownloadsQueue.push_back(std::move(request));
}

// Starts one thumbnail and lists its handler twice: among the running downloads until it ends, and
// among the section's handlers until the section is left, when it is marked unused. Without a
// handler the request is dropped.
void PrintoutsView::StartThumbnail(ThumbnailRequest request) {
  auto handler = ThumbnailStorage().GetFile<KtxSpriteFileHandler>(request.Url);
  if (!handler) return;
  // Callbacks may come after the view is destroyed, so each tests this reference before it touches
  // a member.
  const Platform::Ref<PrintoutsView> self(this);
  ThumbnailDownload download{handler, {}};
  const auto section = request.Section;
  download.NetworkError = handler->NetworkErrorOccured().Subscribe(
      [this, self, section](IFileHandler& failed, const std::string&, bool& handled) {
        // Set before the view is tested, so the error counts as handled even when the view is
        // gone.
        handled = true;
        if (!self) return;
        const auto keep =
            std::find_if(_thumbnailDownloads.begin(), _thumbnailDownloads.end(),
                         [&](const ThumbnailDownload& d) { return d.Handler.get() == &failed; });
        // A shared pointer of its own, because EndThumbnail removes the entry and the window's
        // callback needs the handler later.
        std::shared_ptr<IFileHandler> held =
            keep != _thumbnailDownloads.end() ? keep->Handler : nullptr;
        EndThumbnail(held);
        // Many thumbnails can fail together when the connection drops. The flag lets one window up
        // at a time, and failures in a section already left show none.
        if (_checkConnectionShowed || section != CurrentSection_) return;
        const auto ui = IService::GetOrNull<IUIController>();
        if (!ui) return;
        _checkConnectionShowed = true;
        ui->ShowCheckConnection({}, [this, self, held](auto) {
          if (!self) return;
          _checkConnectionShowed = false;
          if (held) held->MarkUnused();
        });
      });
  // Both lists are filled before Start, so that a callback that comes at once finds its entry.
  _sectionThumbnailHandlers.push_back(handler);
  _thumbnailDownloads.push_back(std::move(download));
  auto callback = std::move(request.Callback);
  handler->Start([this, self, section, callback](IFileHandler& ready) {
    if (!self) return;
    const auto found =
        std::find_if(_thumbnailDownloads.begin(), _thumbnailDownloads.end(),
                     [&](const ThumbnailDownload& d) { return d.Handler.get() == &ready; });
    // The place is freed even when the section has changed since, or the queue would stall.
    if (found != _thumbnailDownloads.end()) EndThumbnail(found->Handler);
    // A sprite of a section no longer selected never lands on the new section's items.
    if (section != CurrentSection_ || !callback) return;
    // A handler of another kind gives an empty sprite, and the callback still runs.
    const auto* sprite = dynamic_cast<KtxSpriteFileHandler*>(&ready);
    callback(sprite ? sprite->Sprite() : Platform::Ref<Platform::Sprite>{});
  });
}

// Ends the error subscription and frees the download's place; does nothing for a handler that is
// null or no longer listed. The argument may refer to the very entry being erased, so it must not
// be read after the erase.
void PrintoutsView::EndThumbnail(const std::shared_ptr<IFileHandler>& handler) {
  if (!handler) return;
  auto found = std::find_if(_thumbnailDownloads.begin(), _thumbnailDownloads.end(),
                            [&](const ThumbnailDownload& d) { return d.Handler == handler; });
  if (found == _thumbnailDownloads.end()) return;
  found->NetworkError.Dispose();
  _thumbnailDownloads.erase(found);
}

// Starts waiting thumbnails, then waiting pages, and syncs the tiles last, so that they show what
// this step changed.
void PrintoutsView::Update() {
  while (_thumbnailDownloads.size() < MaxSimultaneousThumbnailDownloads &&
         !_thumbnailDownloadsQueue.empty()) {
    ThumbnailRequest next = std::move(_thumbnailDownloadsQueue.front());
    _thumbnailDownloadsQueue.pop_front();
    // A request that finds no handler takes no place, and the loop goes on to the next one.
    StartThumbnail(std::move(next));
  }
  StartQueuedPages();
  SyncTiles();
}

// Runs onPermitted at once when access is granted, or after the parent agrees when it has to be
// asked. When access is denied it shows a window instead and the action does not run.
void PrintoutsView::CheckPermissionsToGallery(Base::Action<> onPermitted) {
  switch (SaveToGallery::GetPermissionToGallery()) {
    case SaveToGallery::Permission::Granted:
      onPermitted();
      return;
    case SaveToGallery::Permission::ShouldAsk: {
      // The answer may come after the view is gone: then nothing is queued.
      const Platform::Ref<PrintoutsView> self(this);
      SaveToGallery::AskPermission(
          [self, onPermitted] {
            if (!self) return;
            NewBrisolaAnalyticTracker::TrackPrintoutsGalleryPermissionGranted();
            onPermitted();
          },
          std::string(MediaLibrary_PermissionRequest_Worksheet_Message_Tid));
      return;
    }
    case SaveToGallery::Permission::Denied:
      SaveToGallery::ShowNoPermissionWindow();
      return;
  }
}

// Queues the tapped page once there is a connection and gallery access. The connection is tested
// first, so that without one no permission is asked.
void PrintoutsView::OnPrintableClicked(const ItemPtr& item) {
  if (!item) return;
  if (!ConnectionAvailable()) {
    ShowCheckConnection();
    return;
  }
  // The capture of this relies on CheckPermissionsToGallery, which tests the view before it runs
  // the action late. The item is held strongly, so it can still be looked up in the list then.
  CheckPermissionsToGallery([this, item] {
    const auto found = std::find(Printouts_.begin(), Printouts_.end(), item);
    // The list changed while the permission was asked: the page is no longer shown.
    if (found == Printouts_.end()) return;
    // Counted from 0 here and reported from 1, so the third tile is sent as 3.
    const auto position = static_cast<std::int32_t>(found - Printouts_.begin());
    // A pack's click is reported here, and AddToDownloadQueue reports the other pages. That way
    // "get all" sends one event for the free packs, not one per pack.
    if (item->IsPack())
      NewBrisolaAnalyticTracker::TrackPrintoutsDownloadButtonClicked("free_daily", position + 1);
    AddToDownloadQueue(item, position, {});
  });
}

void PrintoutsView::AddToDownloadQueue(const ItemPtr& item, std::int32_t position,
                                       Base::Action<> onComplete) {
  // A page already waiting or downloading is not queued again, and its repeated tap is not
  // reported for a single page.
  if (!item || !CurrentSection_ || Busy(item->Page)) return;
  if (!item->IsPack())
    NewBrisolaAnalyticTracker::TrackPrintoutsDownloadButtonClicked(CurrentSection_->Data.Name(),
                                                                   position + 1);
  const auto descriptor = Descriptor();
  // The section and the folder are copied now, since the selection may change before the page
  // starts.
  Common().DownloadsQueue.push_back({item->Page, item->IsPack(), std::move(onComplete),
                                     CurrentSection_->Data,
                                     descriptor ? descriptor->AmazonFolder() : std::string()});
}

// For the learning plan it queues all the listed packs. For other sections it has the worksheets
// mailed to the signed-in parent, or opens the login window when no one is signed in.
void PrintoutsView::OnGetAllClicked() {
  if (IsFreeSectionSelected_) {
    CheckPermissionsToGallery([this] {
      // Position 0 stands for the whole list, as single tiles are reported from 1.
      NewBrisolaAnalyticTracker::TrackPrintoutsDownloadButtonClicked("free_daily", 0);
      if (!ConnectionAvailable()) {
        ShowCheckConnection();
        return;
      }
      auto& queue = Common().DownloadsQueue;
      // Each pack gets an empty action, which holds back the notification, and the last one newly
      // queued then loses it and so shows it. With 2 entries waiting and 3 packs of which 1 is
      // busy, the queue grows to 4 and the fourth is changed. If nothing was added, the older
      // entries stay untouched.
      const std::size_t before = queue.size();
      for (std::size_t i = 0; i < Printouts_.size(); ++i)
        AddToDownloadQueue(Printouts_[i], static_cast<std::int32_t>(i), [] {});
      if (queue.size() > before) queue.back().OnComplete = {};
    });
    return;
  }
  if (State_ == AccountState::AvailableAndLoggedIn) {
    const auto auth = IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
    if (_printoutsService && auth)
      _printoutsService->SendPrintoutsToEmail(auth->AccountEmail().value_or(std::string()));
    LogUtil::Log("[PrintoutsView] Sent printouts to email");
    return;
  }
  // The parent signs in, then presses the button again to send.
  if (!_loginPresenter) _loginPresenter = std::make_shared<Rarerar::Account::LoginViewPresenter>();
  const Platform::Ref<PrintoutsView> self(this);
  // The state is otherwise read only when the view is enabled, so without this the next press
  // would open the login window again.
  _loginPresenter->Show("PrintoutsGalery", [this, self] {
    if (self) UpdateState();
  });
}

// Ends what belongs to the view, the thumbnails and the login window; page downloads already
// running go on.
void PrintoutsView::OnDestroy() {
  ClearSectionJobs();
  if (_loginPresenter) _loginPresenter->Dispose();
  // Cleared only if it is still this view: another one may have been enabled before this one was
  // destroyed.
  if (Common().CurrentView.Get() == this) Common().CurrentView = {};
}

}  // namespace Velmoor::App::Parents
