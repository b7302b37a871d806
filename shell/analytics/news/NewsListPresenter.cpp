/*
 * Fills the news window and keeps its list going while it is open. SetUp wires the view, creates
 * the first batch of items and starts a timer; after that OnUpdated follows the scroll position,
 * appends batches when the end of the list comes into view and keeps the last opened item visible.
 * The size of items_ doubles as the index of the next item to create. Callbacks hold weak
 * references, so the presenter must be owned by a shared_ptr before SetUp. The store page and the
 * items' action links both go through the parental gate. Close ends the updates and releases the
 * items.
 */
#include "shell/analytics/news/NewsListPresenter.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/BaseEventData.h"
#include "shell/analytics/news/ActionsService.h"
#include "shell/analytics/news/INewsSettingsProvider.h"
#include "shell/analytics/news/NewsItemController.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/analytics/news/NewsSettings.h"
#include "shell/analytics/news/NewsUpdateAvailableMessageDrawer.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/services/UnavailableParentalGate.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::Rarerar::News {

using Quarn::LogUtil;
using Quarn::Service::IService;

NewsListPresenter::Services NewsListPresenter::Registered() {
  Services services;
  services.provider = NewsProvider::Registered();
  if (auto account = IService::GetOrNull<App::FunvaleAccount>())
    services.settings = std::make_shared<AccountNewsSettingsProvider>(account);
  services.actions = IService::GetOrNull<ActionsService>();
  services.gate = IService::GetOrNull<App::IParentalGate>();
  if (!services.gate) services.gate = std::make_shared<App::UnavailableParentalGate>();
  if (auto proxy = IService::GetOrNull<App::EngineEventProxy>())
    services.updated = &proxy->Updated();
  return services;
}

NewsListPresenter::NewsListPresenter(Platform::Ref<NewsWindowInformer> informer, Services services)
    : informer_(std::move(informer)), services_(std::move(services)) {}

// Covers a presenter dropped without Close; after Close there is no timer left to stop.
NewsListPresenter::~NewsListPresenter() {
  updatedSubscription_.Dispose();
  if (addTimer_) addTimer_->Kill();
}

void NewsListPresenter::SetUp(const std::optional<std::string>& focusId) {
  if (!informer_) return;
  NewsWindowInformer& view = *informer_;
  std::weak_ptr<NewsListPresenter> weak = weak_from_this();
  // The template itself stays hidden; CreateNews copies it and switches each copy on.
  if (view.NewsItemPrefab) view.NewsItemPrefab->GameObject()->SetActive(false);
  // Touching or dragging the list forgets the last opened item. Otherwise OnUpdated would keep
  // pulling the list back to that item against the user's scrolling.
  if (view.ScrollViewEventTrigger) {
    for (Platform::EventTriggerType type :
         {Platform::EventTriggerType::PointerDown,
          Platform::EventTriggerType::InitializePotentialDrag, Platform::EventTriggerType::Drag}) {
      Platform::EventTrigger::Entry entry;
      entry.eventID = type;
      entry.callback.AddListener([weak](std::shared_ptr<Platform::BaseEventData>) {
        if (auto self = weak.lock()) self->ForgetLastOpened();
      });
      view.ScrollViewEventTrigger->Triggers().push_back(std::move(entry));
    }
  }
  if (services_.updated)
    updatedSubscription_ = services_.updated->Subscribe([weak] {
      if (auto self = weak.lock()) self->OnUpdated();
    });

  Platform::Ref<NewsSettings> settings =
      services_.provider ? services_.provider->Settings() : nullptr;
  if (view.AppImage && settings) view.AppImage->SetSprite(settings->AppSprite());
  if (view.TitleVersion) view.TitleVersion->SetParameters({Platform::Application::Version()}, true);

  const bool available = services_.settings && services_.settings->IsUpdateAvailable();
  if (available) {
    if (view.UpdateButton) {
      view.UpdateButton->GameObject()->SetActive(true);
      // The address is read at the tap, not at set-up, and copied into the gate's callback, which
      // therefore needs nothing from the presenter.
      view.UpdateButton->OnClick().AddListener([weak] {
        auto self = weak.lock();
        if (!self) return;
        LogUtil::Log("[News] Click on update button");
        // The store page is for adults: it opens behind the gate.
        const std::string url = self->services_.settings->UpdateUrl();
        self->services_.gate->ShowParentalGate([url] { Platform::Application::OpenURL(url); }, {},
                                               {}, App::CallParentsReference::News);
      });
    }
  } else {
    if (view.Caption) view.Caption->SetActive(false);
    if (view.UpdateButton) view.UpdateButton->GameObject()->SetActive(false);
  }
  if (view.TitleStatus && services_.settings)
    NewsUpdateAvailableMessageDrawer::UpdateAvailableMessage(
        *view.TitleStatus, services_.settings->TimeToNextUpdate(), available,
        services_.settings->MaxDayTillUpdateShown());

  // An empty id counts as no focus. This has to be set before AddNews, because CreateNews reads it
  // to decide which items start open.
  focusId_ = focusId && !focusId->empty() ? focusId : std::nullopt;
  if (services_.provider) AddNews(services_.provider->FilteredNews(), 0, kBatchSize);
  if (focusId_) FocusOnNews(*focusId_);

  // Holds back further batches for the first interval, and then also gives the scroll view its
  // elastic movement again, which FocusOnNews may have changed to clamped.
  addTimer_ = Platform::Tweens::DelayedCall(kAddInterval, [weak] {
    auto self = weak.lock();
    if (!self || self->closed_) return;
    if (self->informer_ && self->informer_->ScrollRect)
      self->informer_->ScrollRect->SetMovementType(Platform::ScrollRect::MovementType::Elastic);
    self->allowAdd_ = true;
  });
}

// The range is cut at the end of the list: with 14 items, a start of 10 and a count of 10, items
// 10 to 13 are created. A start at or past the end creates none.
void NewsListPresenter::AddNews(const std::vector<NewsData>& news, int startIndex, int count) {
  // Copied: creating an item may mark it read, which leaves the provider's list as it is but
  // must not depend on it staying put.
  const std::vector<NewsData> list = news;
  for (int i = startIndex; i < static_cast<int>(list.size()) && i < startIndex + count; ++i)
    CreateNews(list[static_cast<std::size_t>(i)]);
}

void NewsListPresenter::CreateAllNews(const std::vector<NewsData>& news) {
  for (const NewsData& item : news) CreateNews(item);
}

void NewsListPresenter::CreateNews(const NewsData& item) {
  if (!informer_ || !informer_->NewsItemPrefab) return;
  Platform::Ref<NewsItemHierarchy> templateItem = informer_->NewsItemPrefab;
  Platform::Ref<Platform::GameObject> copy = Platform::Object::Instantiate(
      templateItem->GameObject(), templateItem->Transform()->Parent(), false);
  // A copy of the inactive template is inactive too, so it has to be switched on.
  copy->SetActive(true);
  // Without a focus, each pinned item and the first unpinned one start open: for pinned P followed
  // by unpinned A and B, P and A are open and B is closed. With a focus none starts open, and
  // FocusOnNews does the opening.
  const bool showExpanded = !focusId_ && (item.Pinned || !firstUnpinnedCreated_);
  if (!item.Pinned) firstUnpinnedCreated_ = true;
  auto controller = std::make_shared<NewsItemController>(copy->GetComponent<NewsItemHierarchy>(),
                                                         item, showExpanded, services_.provider);
  std::weak_ptr<NewsListPresenter> weak = weak_from_this();
  controller->Expanded().Subscribe([weak](NewsItemController& opened) {
    if (auto self = weak.lock()) self->lastOpened_ = opened.shared_from_this();
  });
  controller->ActionClicked().Subscribe([weak](const std::string& url) {
    auto self = weak.lock();
    if (!self) return;
    LogUtil::Log("[News] Click on action button url=" + url);
    // Held weakly, so a gate left open does not keep the service alive; if the service is gone or
    // was not registered, solving the gate does nothing.
    std::weak_ptr<ActionsService> actions = self->services_.actions;
    self->services_.gate->ShowParentalGate(
        [actions, url] {
          if (auto service = actions.lock())
            service->InvokeAction(url, App::ToString(App::CallParentsReference::News));
        },
        {}, {}, App::CallParentsReference::News);
  });
  items_.push_back(controller);
  controller->Draw();
}

// Corner 0 is the bottom left one. An item bottom at 120 and a view bottom at 200 give -80: the
// item reaches 80 below the visible area. A positive result means its bottom edge is in or above
// the view. Callers check the viewport and the rect first.
float NewsListPresenter::BottomOffset(const Platform::Ref<Platform::RectTransform>& rect) const {
  return rect->GetWorldCorners()[0].y - informer_->ScrollViewPort->GetWorldCorners()[0].y;
}

void NewsListPresenter::OnUpdated() {
  if (closed_ || !informer_ || !informer_->ScrollViewPort) return;
  NewsWindowInformer& view = *informer_;
  // With no items there is nothing to scroll to, and back() below needs at least one.
  if (items_.empty()) {
    if (view.ScrollDownGameObject) view.ScrollDownGameObject->SetActive(false);
    return;
  }
  Platform::Ref<Platform::RectTransform> last = items_.back()->RectTransform();
  if (!last) return;
  const float offset = BottomOffset(last);
  if (view.ScrollDownGameObject) view.ScrollDownGameObject->SetActive(offset < 0.0f);
  // A positive offset means the end of the list has scrolled into view. The flag is dropped before
  // adding, so at most one batch is created per interval instead of one on each update. The
  // provider's list is read afresh and continued at the number of items already made.
  if (offset > 0.0f && allowAdd_) {
    allowAdd_ = false;
    std::weak_ptr<NewsListPresenter> weak = weak_from_this();
    addTimer_ = Platform::Tweens::DelayedCall(kAddInterval, [weak] {
      if (auto self = weak.lock(); self && !self->closed_) self->allowAdd_ = true;
    });
    if (services_.provider)
      AddNews(services_.provider->FilteredNews(), static_cast<int>(items_.size()), kBatchSize);
  }
  if (auto opened = lastOpened_.lock(); opened && view.ItemsPanelRectTransform) {
    Platform::Ref<Platform::RectTransform> rect = opened->RectTransform();
    const float itemOffset = rect ? BottomOffset(rect) : 0.0f;
    // Moves the panel up by the hidden part: with an offset of -80, a panel y of 300 becomes 380
    // and the item's bottom meets the view's bottom. Repeating this on each update follows the
    // item while its opening animation makes it taller.
    if (itemOffset < 0.0f) {
      Platform::Vector3 position = view.ItemsPanelRectTransform->Position();
      position.y -= itemOffset;
      view.ItemsPanelRectTransform->SetPosition(position);
    }
  }
}

void NewsListPresenter::FocusOnNews(const std::string& id) {
  if (id.empty() || !informer_) return;
  NewsWindowInformer& view = *informer_;
  for (const auto& item : items_) {
    if (item->Data().Id != id) continue;
    // Items just created have no final positions until the layout has run, and the scroll target
    // below is computed from those positions.
    Platform::Canvas::ForceUpdateCanvases();
    if (view.ScrollRect)
      view.ScrollRect->SetMovementType(Platform::ScrollRect::MovementType::Clamped);
    // Opened with false so that Expanded is raised: the item becomes the last opened one, and
    // OnUpdated keeps its lower edge in view as it grows.
    item->Expand(false);
    if (view.ScrollRect && view.ItemsPanelRectTransform && item->RectTransform()) {
      Platform::Ref<Platform::Transform> space = view.ScrollRect->Transform();
      // Both heights are taken in the scroll view's own space, so canvas scaling does not distort
      // the difference. A panel at 0 and an item at -350 give an anchored y of 350, which raises
      // the list until the item sits where the panel's origin was.
      const float panelY = space->InverseTransformPoint(view.ItemsPanelRectTransform->Position()).y;
      const float itemY = space->InverseTransformPoint(item->RectTransform()->Position()).y;
      Platform::Vector2 anchored = view.ItemsPanelRectTransform->AnchoredPosition();
      anchored.y = panelY - itemY;
      view.ItemsPanelRectTransform->SetAnchoredPosition(anchored);
    }
  }
}

void NewsListPresenter::Close() {
  if (closed_) return;
  // Set first, since the timer callbacks and OnUpdated test it and do nothing once the window is
  // closing.
  closed_ = true;
  LogUtil::Log("[News] NewsWindow Closed");
  updatedSubscription_.Dispose();
  allowAdd_ = false;
  if (addTimer_) addTimer_->Kill();
  addTimer_.reset();
  // Disposed explicitly because someone else may still hold an item; this stops its downloads and
  // fade now rather than when the last owner lets go.
  for (const auto& item : items_) item->Dispose();
  items_.clear();
}

}  // namespace Velmoor::Rarerar::News
