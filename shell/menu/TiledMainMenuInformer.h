#pragma once
// The tiled menu's window ("UI/Views/MainMenu/TiledMainMenuView"): a horizontally scrolling row
// of game tiles made from one hidden tile template, their bookmarks coloured on from tile to
// tile; left and right arrows that scroll by half the row (1 / (n / 2), clamped to [0, 1]; a row
// of one tile or none does not scroll) and dim at either end; a cat that waves or turns a page
// ("Hello" or "Page_Flip", one at a time) when tapped and every second after until one is still
// playing; the banner carousel; and the parents' panel. A tap on a tile whose game's bundles are
// missing queues them (no priority) and shows the tile's progress; a second tap while it loads
// does nothing. The window's close stops every timer.

#include <memory>
#include <optional>
#include <vector>

#include "base/Delegate.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/menu/TiledMainMenuBanner.h"
#include "shell/menu/TiledMainMenuItem.h"

namespace Platform {
class Button;
class Image;
class ScrollRect;
class SkeletonGraphic;
}  // namespace Platform
namespace Velmoor::Rarerar::Account {
class ParentPanelViewController;
class ParentPanelViewHierarchy;
}  // namespace Velmoor::Rarerar::Account

namespace Velmoor::App::MainMenu {

class TiledMainMenuController;

class TiledMainMenuInformer final : public WindowInformer<TiledMainMenuController> {
 public:
  // The document's fields.
  Platform::Ref<Rarerar::Account::ParentPanelViewHierarchy> ParentPanelViewHierarchy;
  Platform::Ref<TiledMainMenuItemInformer> ItemSmallPrefab;
  std::vector<BookmarkColor> BookmarkColors;
  Platform::Ref<Platform::ScrollRect> ScrollRect;
  Platform::Ref<Platform::Button> LeftArrow;
  Platform::Ref<Platform::Button> RightArrow;
  Platform::Ref<Platform::Image> LeftArrowIcon;
  Platform::Ref<Platform::Image> RightArrowIcon;
  Platform::Ref<Platform::SkeletonGraphic> Cat;
  Platform::Ref<Platform::Button> CatButton;
  float MinTimeToChangeAnimation = 0.0f;
  float MaxTimeToChangeAnimation = 0.0f;
  Platform::Ref<TiledMainMenuBannerInformer> Banner;
};

class TiledMainMenuController final
    : public WindowController<TiledMainMenuInformer, TiledMainMenuController> {
 public:
  static constexpr float MoveDuration = 0.3f;

  explicit TiledMainMenuController(Platform::Ref<TiledMainMenuInformer> informer);
  ~TiledMainMenuController() override;

  Base::Action<const Platform::Ref<AppContentBase>&> ItemClicked;
  Base::Action<> OnNotLoadedContentClicked;
  Base::Action<> OnNestoraClicked;
  Base::Action<> OnPrintoutsClicked;
  Base::Action<bool> AccountWindowClosed;

  void Init(const std::vector<Platform::Ref<AppContentBase>>& contents);
  void Move(int direction);
  void RunCatAnimation();
  const std::vector<std::shared_ptr<TiledMainMenuItemController>>& Items() const noexcept {
    return _items;
  }
  const std::unique_ptr<TiledMainMenuBannerController>& Banner() const noexcept {
    return _bannerController;
  }
  // The arrows' target from `position` for `n` tiles; none when the row cannot scroll.
  static std::optional<float> MoveTarget(float position, int direction, std::size_t n);
  void OnScrollValueChanged(float x);
  void OnItemClicked(TiledMainMenuItemController& item);
  // The content's bundles when some are not on the device.
  static std::optional<Brisola::Funvale::AssetBundles::BundleQueryState> MissingBundles(
      const Platform::Ref<AppContentBase>& content);
  // Without a priority, and reported.
  static void QueueDownload(const Platform::Ref<AppContentBase>& content,
                            const Brisola::Funvale::AssetBundles::BundleQueryState& query);
  void OnBannerClicked(PageType type);

 protected:
  void OnInitialized() override;
  void Destroy() override;

 private:
  std::shared_ptr<Rarerar::Account::ParentPanelViewController> _parentPanelViewController;
  std::unique_ptr<TiledMainMenuBannerController> _bannerController;
  std::vector<std::shared_ptr<TiledMainMenuItemController>> _items;
  std::vector<Base::Subscription> subscriptions_;
  Platform::Tween _catTween;
  Platform::Tween _moveTweener;
  bool _notIdleCatAnimationInProgress = false;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::App::MainMenu
