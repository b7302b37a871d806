/*
 * Fills one menu tile's view from its content's data and runs its download overlay. Create builds
 * the controller and then calls Setup, which draws the tile once and hooks up the button.
 * UpdateState chooses the overlay's look from the bundle query state and the loading flag.
 * StartLoading raises that flag and enters the polling loop, in which UpdateProgress reschedules
 * itself until the bundles are there and then hands control back to UpdateState. The query state
 * and the single tween are shared by both methods.
 */
#include "shell/menu/TiledMainMenuItem.h"

#include "base/Format.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/MenuAnalytics.h"

namespace Velmoor::App::MainMenu {

using Brisola::Funvale::AssetBundles::AssetsManager;
using Brisola::Funvale::AssetBundles::BundleQueryState;

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
void SetActive(const Platform::Ref<T>& component, bool active) {
  if (component) component->GameObject()->SetActive(active);
}
}  // namespace

std::shared_ptr<TiledMainMenuItemController> TiledMainMenuItemController::Create(
    Platform::Ref<AppContentBase> content, Platform::Ref<TiledMainMenuItemInformer> informer) {
  auto controller =
      std::make_shared<TiledMainMenuItemController>(std::move(content), std::move(informer));
  // Setup cannot move into the constructor: weak_from_this gives an empty pointer until
  // make_shared has finished, and the click listener would then never find its controller.
  controller->Setup();
  return controller;
}

TiledMainMenuItemController::TiledMainMenuItemController(
    Platform::Ref<AppContentBase> content, Platform::Ref<TiledMainMenuItemInformer> informer)
    : _content(std::move(content)), _informer(std::move(informer)) {}

TiledMainMenuItemController::~TiledMainMenuItemController() { _updateTween.Kill(); }

void TiledMainMenuItemController::Setup() {
  if (!_informer || !_content) return;
  const TiledItem& data = _content->TiledItemData();
  if (_informer->Icon) _informer->Icon->SetSprite(data.Icon);
  if (_informer->Background) _informer->Background->SetColor(data.BackgroundColor);
  for (std::size_t i = 0; i < _informer->Bookmarks.size(); ++i) {
    const Bookmark& view = _informer->Bookmarks[i];
    // With three views and two items, the third view is hidden here. Items beyond the last view
    // are not read.
    if (i >= data.BookmarkItems.size()) {
      SetActive(view.Background, false);
      continue;
    }
    const BookmarkItem& item = data.BookmarkItems[i];
    const bool hasIcon = static_cast<bool>(item.Icon);
    // An item with neither icon nor text hides its bookmark, and SetBookmarkColors later stops at
    // that hidden background.
    if (!hasIcon && item.Text.empty()) SetActive(view.Background, false);
    SetActive(view.Icon, hasIcon);
    SetActive(view.Text, !hasIcon);
    if (hasIcon && view.Icon) view.Icon->SetSprite(item.Icon);
    if (!hasIcon && view.Text) view.Text->SetText(item.Text);
  }
  const std::pair<const Badge*, bool> badges[] = {{&_informer->NewBadge, data.New},
                                                  {&_informer->ComingSoonBadge, data.ComingSoon}};
  // Runs after the content's own colour was set above, because a shown badge has to overwrite it.
  for (const auto& [badge, shown] : badges) {
    SetActive(badge->Item, shown);
    if (shown && _informer->Background) _informer->Background->SetColor(badge->BackgroundColor);
  }
  if (_informer->Button) {
    // The listener holds only a weak pointer, so the button does not keep the controller alive.
    // The lock keeps it alive while the action runs.
    std::weak_ptr<TiledMainMenuItemController> weak = weak_from_this();
    _informer->Button->OnClick().AddListener([weak] {
      if (auto self = weak.lock(); self && self->OnClickAction) self->OnClickAction(*self);
    });
  }
}

// Picks colours by (start + count) modulo the number of colours: with start 4 and three colours
// the bookmarks take colours 1, 2, 0 and so on. The start must not be negative, since the
// remainder is used as an index. Adding the result to start continues the run on another tile.
std::int32_t TiledMainMenuItemController::SetBookmarkColors(
    std::int32_t start, const std::vector<BookmarkColor>& colors) {
  if (colors.empty() || !_informer) return 0;
  std::int32_t count = 0;
  for (const Bookmark& view : _informer->Bookmarks) {
    if (!view.Background || !view.Background->GameObject()->ActiveSelf()) break;
    const BookmarkColor& color = colors[static_cast<std::size_t>(
        (start + count) % static_cast<std::int32_t>(colors.size()))];
    view.Background->SetColor(color.Background);
    if (view.Icon) view.Icon->SetColor(color.Icon);
    // BookmarkColor has no colour of its own for text, so the text shares the icon's.
    if (view.Text) view.Text->SetColor(color.Icon);
    ++count;
  }
  return count;
}

void TiledMainMenuItemController::UpdateState() {
  if (!_informer) return;
  const Loading& loading = _informer->LoadingObject;
  auto* bundled = dynamic_cast<BundledGameContent*>(_content.Get());
  const auto assets = AssetsManager::Instance();
  // Content that is not a bundled game has nothing to download, so its overlay stays hidden.
  if (!bundled || !assets) {
    SetActive(loading.Parent, false);
    return;
  }
  BundleQueryState::UpdateOrCreate(_bundleQueryState,
                                   [&] { return assets->GetContentBundleQueryState(*bundled); });
  if (!_bundleQueryState.IsDownloaded()) {
    SetActive(loading.Parent, true);
    SetActive(loading.NeedToLoadGroup, !_isLoading);
    SetActive(loading.DownloadingGroup, _isLoading);
    // May come back into UpdateState if the refreshed query finds the bundles downloaded.
    if (_isLoading) UpdateProgress();
    return;
  }
  // Only a download begun by StartLoading is reported. Clearing the flag makes later calls skip
  // the report.
  if (_isLoading) {
    MenuAnalytics::GameSectionDownloadEnded(
        _content->ID(),
        ContentDownloadProgressSticker::WholeSeconds(_downloadStartTime, Base::DateTime::UtcNow()));
    _isLoading = false;
  }
  _updateTween.Kill();
  SetActive(loading.Parent, false);
}

void TiledMainMenuItemController::StartLoading() {
  // The flag and the start time are set before UpdateState, which reads both; if the bundles are
  // already there it reports the end at once.
  _isLoading = true;
  _downloadStartTime = Base::DateTime::UtcNow();
  UpdateState();
}

// One polling step; it needs _informer to be set, which UpdateState checks before it calls. A
// progress of 0.5 half fills the icon and reads "50%".
void TiledMainMenuItemController::UpdateProgress() {
  _bundleQueryState = _bundleQueryState.GetUpdated();
  if (_bundleQueryState.IsDownloaded()) {
    UpdateState();
    return;
  }
  const float progress = _bundleQueryState.State.Progress;
  const Loading& loading = _informer->LoadingObject;
  if (loading.ProgressIcon) loading.ProgressIcon->SetFillAmount(progress);
  if (loading.ProgressText)
    loading.ProgressText->SetText(
        Base::Format("{0}%", static_cast<std::int32_t>(progress * 100.0f)));
  // Dropping the pending call first keeps a single loop going, however often UpdateState runs
  // during a download.
  _updateTween.Kill();
  std::weak_ptr<TiledMainMenuItemController> weak = weak_from_this();
  _updateTween = Platform::Tweens::DelayedCall(1.0f, [weak] {
    if (auto self = weak.lock()) self->UpdateProgress();
  });
}

// Stops the polling only. A later UpdateState during a download would start it again.
void TiledMainMenuItemController::Dispose() { _updateTween.Kill(); }

}  // namespace Velmoor::App::MainMenu
