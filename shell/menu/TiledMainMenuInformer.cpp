/*
 * Runs the tiled menu: builds a tile per content, wires scrolling, arrows, cat and banner, and
 * relays the parents' panel events through the controller's own actions. A tile tap either raises
 * ItemClicked or, while bundles are missing, starts a download. Callbacks that may outlive the
 * window hold a weak copy of lifetime_ and do nothing once Destroy has reset it. The cat's timer,
 * taps and completion handler share one flag that lets a single non-idle animation run at a time.
 */
#include "shell/menu/TiledMainMenuInformer.h"

#include <algorithm>

#include "base/Errors.h"

#include "framework/core/services/IService.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/backend/panel/ParentPanelViewController.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MenuAnalytics.h"
#include "shell/menu/MenuStateHelper.h"
#include "shell/menu/TiledMainMenuBanner.h"

namespace Velmoor::App::MainMenu {

using Brisola::Funvale::AssetBundles::AssetsManager;
using Brisola::Funvale::AssetBundles::BundleQueryState;

TiledMainMenuController::TiledMainMenuController(Platform::Ref<TiledMainMenuInformer> informer)
    : WindowController(std::move(informer)) {}

TiledMainMenuController::~TiledMainMenuController() = default;

void TiledMainMenuController::OnInitialized() {
  if (!informer_ || !informer_->ParentPanelViewHierarchy) return;
  _parentPanelViewController = std::make_shared<Rarerar::Account::ParentPanelViewController>(
      informer_->ParentPanelViewHierarchy);
  _parentPanelViewController->Initialize();
  auto& panel = *_parentPanelViewController;
  // These relays capture this without the lifetime token and rely on Destroy disposing the
  // subscriptions. They look up the action when the event arrives, so a handler assigned after
  // this point is still called. Show comes last, once all three are in place.
  subscriptions_.push_back(panel.AccountWindowClosed().Subscribe([this](bool changed) {
    if (AccountWindowClosed) AccountWindowClosed(changed);
  }));
  subscriptions_.push_back(panel.PrintablesButtonClicked().Subscribe([this] {
    if (OnPrintoutsClicked) OnPrintoutsClicked();
  }));
  subscriptions_.push_back(panel.NestoraButtonClicked().Subscribe([this] {
    if (OnNestoraClicked) OnNestoraClicked();
  }));
  panel.Show();
}

// Expects one call per window: a second would append another set of tiles to _items and add every
// listener again.
void TiledMainMenuController::Init(const std::vector<Platform::Ref<AppContentBase>>& contents) {
  if (!informer_) return;
  TiledMainMenuInformer& view = *informer_;
  std::int32_t start = 0;
  if (view.ItemSmallPrefab) {
    const auto parent = view.ItemSmallPrefab->Transform()->Parent();
    for (const auto& content : contents) {
      auto tile = Platform::Object::Instantiate(view.ItemSmallPrefab, parent);
      // The copy is activated explicitly, so it shows whatever state the template is in.
      tile->GameObject()->SetActive(true);
      auto item = TiledMainMenuItemController::Create(content, tile);
      item->UpdateState();
      // The return value moves the starting index on for the next tile: if the first tile returns
      // 3, the second starts at 3.
      start += item->SetBookmarkColors(start, view.BookmarkColors);
      std::weak_ptr<int> alive = lifetime_;
      item->OnClickAction = [this, alive](TiledMainMenuItemController& clicked) {
        if (!alive.expired()) OnItemClicked(clicked);
      };
      _items.push_back(std::move(item));
    }
    view.ItemSmallPrefab->GameObject()->SetActive(false);
  }
  std::weak_ptr<int> alive = lifetime_;
  if (view.ScrollRect) {
    view.ScrollRect->SetNormalizedPosition({0.0f, 0.0f});
    view.ScrollRect->OnValueChanged().AddListener([this, alive](Platform::Vector2 value) {
      if (!alive.expired()) OnScrollValueChanged(value.x);
    });
  }
  // The inner lambda copies both the token and the action, because the local alive captured by
  // reference here ends with Init.
  auto listen = [&alive](const Platform::Ref<Platform::Button>& button, Base::Action<> action) {
    if (button)
      button->OnClick().AddListener([alive, action] {
        if (!alive.expired()) action();
      });
  };
  listen(view.LeftArrow, [this] { Move(-1); });
  listen(view.RightArrow, [this] { Move(+1); });
  listen(view.CatButton, [this] { RunCatAnimation(); });
  if (view.Cat && view.Cat->AnimationState())
    subscriptions_.push_back(view.Cat->AnimationState()->Complete().Subscribe(
        [this, alive](Platform::TrackEntry& entry) {
          if (alive.expired()) return;
          // The looping "Idle" also reports completion at the end of each pass; ignoring it keeps
          // the loop from being restarted and the flag from being cleared by it.
          if (!entry.Animation() || entry.Animation()->Name() == "Idle") return;
          _notIdleCatAnimationInProgress = false;
          if (informer_ && informer_->Cat && informer_->Cat->AnimationState())
            informer_->Cat->AnimationState()->SetAnimation(0, "Idle", true);
        }));
  RunCatAnimation();
  const std::string option = MenuStateHelper::Option(MenuStateHelper::TiledMenuBanners);
  // A non-empty option with no known part still creates the controller, which then hides the
  // banner itself.
  if (!option.empty() && view.Banner) {
    _bannerController = std::make_unique<TiledMainMenuBannerController>(view.Banner, option);
    _bannerController->OnItemClicked = [this, alive](PageType type) {
      if (!alive.expired()) OnBannerClicked(type);
    };
  }
}

void TiledMainMenuController::OnBannerClicked(PageType type) {
  if (type != PageType::Marwen) return;
  // The click is reported before the lookup, so it counts even if the configuration has no such
  // content.
  Brisola::Analytics::NewBrisolaAnalyticTracker::TrackBannerClicked("MarwenBanner");
  const auto config = FunvaleConfig::Instance();
  if (!config) return;
  for (const auto& content : config->AppContents())
    if (content && content->ID() == GameContentId::Marwen) {
      if (ItemClicked) ItemClicked(content);
      return;
    }
}

std::optional<float> TiledMainMenuController::MoveTarget(float position, int direction,
                                                         std::size_t n) {
  // One tile (or none) fills the row: there is nothing to scroll, and 1 / (n / 2) has no meaning.
  if (n <= 1) return std::nullopt;
  // Eight tiles give a step of 0.25: from 0.5 a right move goes to 0.75, and from 0.9 it is
  // clamped to 1.
  const float step = 1.0f / (static_cast<float>(n) / 2.0f);
  return std::clamp(position + static_cast<float>(direction) * step, 0.0f, 1.0f);
}

void TiledMainMenuController::Move(int direction) {
  if (!informer_ || !informer_->ScrollRect) return;
  const auto scroll = informer_->ScrollRect;
  // The target is measured from where the row is now, not from the previous target. With eight
  // tiles, a second right tap at 0.1 aims for 0.35, not 0.5.
  const auto target = MoveTarget(scroll->HorizontalNormalizedPosition(), direction, _items.size());
  if (!target) return;
  // Ends the running move first, or two tweens would write the same scroll position.
  _moveTweener.Kill();
  _moveTweener = Platform::Tweens::ToTarget(
      scroll, [scroll] { return scroll->HorizontalNormalizedPosition(); },
      [scroll](float x) { scroll->SetHorizontalNormalizedPosition(x); }, *target, MoveDuration);
}

void TiledMainMenuController::OnScrollValueChanged(float x) {
  if (!informer_) return;
  auto arrow = [](const Platform::Ref<Platform::Button>& button,
                  const Platform::Ref<Platform::Image>& icon, bool on) {
    if (button) button->SetInteractable(on);
    if (icon) icon->SetColor(Platform::Color(1.0f, 1.0f, 1.0f, on ? 1.0f : 0.5f));
  };
  // The 0.01 margins count a row that is almost at an end as being there: at 0.995 the right arrow
  // is already disabled and at half opacity.
  arrow(informer_->LeftArrow, informer_->LeftArrowIcon, x > 0.01f);
  arrow(informer_->RightArrow, informer_->RightArrowIcon, x < 0.99f);
}

void TiledMainMenuController::RunCatAnimation() {
  if (_notIdleCatAnimationInProgress) return;
  // A tap can arrive while a timer is pending; killing the old one keeps a single timer alive.
  _catTween.Kill();
  std::weak_ptr<int> alive = lifetime_;
  _catTween = Platform::Tweens::DelayedCall(1.0f, [this, alive] {
    if (!alive.expired()) RunCatAnimation();
  });
  _notIdleCatAnimationInProgress = true;
  if (!informer_ || !informer_->Cat || !informer_->Cat->AnimationState()) return;
  const char* name = Platform::Random::Range(0, 2) == 0 ? "Hello" : "Page_Flip";
  try {
    // Played once on track 0, so its completion reaches the handler set in Init, which clears the
    // flag and brings back "Idle".
    informer_->Cat->AnimationState()->SetAnimation(0, name, false);
  } catch (const Base::Exception&) {
    // A cat without that animation stays idle; the next tap tries again.
    _notIdleCatAnimationInProgress = false;
  }
}

// An empty result means nothing to wait for: the content is null or has no bundles, there is no
// assets manager, or everything is downloaded. OnItemClicked then opens the game.
std::optional<BundleQueryState> TiledMainMenuController::MissingBundles(
    const Platform::Ref<AppContentBase>& content) {
  auto* bundled = content ? dynamic_cast<IContentWithBundles*>(content.Get()) : nullptr;
  const auto assets = AssetsManager::Instance();
  if (!bundled || !assets) return std::nullopt;
  auto query = assets->GetContentBundleQueryState(*bundled);
  if (query.IsDownloaded()) return std::nullopt;
  return query;
}

// The content must not be null, since its ID is read for the report; OnItemClicked checks this
// beforehand.
void TiledMainMenuController::QueueDownload(const Platform::Ref<AppContentBase>& content,
                                            const BundleQueryState& query) {
  if (const auto assets = AssetsManager::Instance()) assets->StartDownloadQuery(query, {}, {});
  MenuAnalytics::GameSectionDownloadStarted(content->ID());
}

void TiledMainMenuController::OnItemClicked(TiledMainMenuItemController& item) {
  const auto& content = item.Content();
  if (!content) return;
  if (const auto query = MissingBundles(content)) {
    // Loading is asked only while bundles are missing, so once they have all arrived a tap opens
    // the game even if the tile still reports loading.
    if (item.IsLoading()) return;
    if (OnNotLoadedContentClicked) OnNotLoadedContentClicked();
    item.StartLoading();
    QueueDownload(content, *query);
    return;
  }
  if (ItemClicked) ItemClicked(content);
}

void TiledMainMenuController::Destroy() {
  // Expires the token first, so a callback fired during the steps below returns without touching
  // the controller. The scroll and button listeners are not removed; this is what silences them.
  lifetime_.reset();
  _catTween.Kill();
  _moveTweener.Kill();
  for (const auto& item : _items) item->Dispose();
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  // Its destructor detaches the banner informer, so later paginator events are dropped.
  _bannerController.reset();
  if (_parentPanelViewController) _parentPanelViewController->Dispose();
  WindowController::Destroy();
}

}  // namespace Velmoor::App::MainMenu
