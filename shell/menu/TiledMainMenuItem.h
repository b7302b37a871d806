#pragma once
// One tile of the tiled menu: the game's icon and colour, up to as many bookmarks as the view
// has (an icon or a text each), the new and coming-soon badges (a shown badge takes the tile's
// colour; the later one wins) and, for a game whose bundles are missing, a download overlay:
// the need-to-load look, then, while loading, the progress fill and "{0}%" (truncated), polled
// every second of real time. The download's end is reported once.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class Image;
class RichTextUI;
}  // namespace Platform
class AdvancedButton;

namespace Velmoor::App {
class AppContentBase;
}

namespace Velmoor::App::MainMenu {

struct BookmarkColor {
  Platform::Color Background;
  Platform::Color Icon;
};

struct Bookmark {
  Platform::Ref<Platform::Image> Background;
  Platform::Ref<Platform::Image> Icon;
  Platform::Ref<Platform::RichTextUI> Text;
};

struct Badge {
  Platform::Ref<Platform::Image> Item;
  Platform::Color BackgroundColor;
};

struct Loading {
  Platform::Ref<Platform::GameObject> Parent;
  Platform::Ref<Platform::GameObject> DownloadingGroup;
  Platform::Ref<Platform::Image> ProgressIcon;
  Platform::Ref<Platform::RichTextUI> ProgressText;
  Platform::Ref<Platform::GameObject> NeedToLoadGroup;
};

class TiledMainMenuItemInformer : public Platform::MonoBehaviour {
 public:
  // The document's fields.
  Platform::Ref<::AdvancedButton> Button;
  Platform::Ref<Platform::Image> Background;
  Platform::Ref<Platform::Image> Icon;
  std::vector<Bookmark> Bookmarks;
  Badge NewBadge;
  Badge ComingSoonBadge;
  Loading LoadingObject;
};

class TiledMainMenuItemController final
    : public std::enable_shared_from_this<TiledMainMenuItemController> {
 public:
  // Set up the tile's look and its button at once.
  static std::shared_ptr<TiledMainMenuItemController> Create(
      Platform::Ref<AppContentBase> content, Platform::Ref<TiledMainMenuItemInformer> informer);
  TiledMainMenuItemController(Platform::Ref<AppContentBase> content,
                              Platform::Ref<TiledMainMenuItemInformer> informer);
  ~TiledMainMenuItemController();

  Base::Action<TiledMainMenuItemController&> OnClickAction;
  bool IsLoading() const noexcept { return _isLoading; }
  const Platform::Ref<AppContentBase>& Content() const noexcept { return _content; }
  const Platform::Ref<TiledMainMenuItemInformer>& Informer() const noexcept { return _informer; }

  void UpdateState();
  // Colours the shown bookmarks from `start` on (wrapping); the number coloured.
  std::int32_t SetBookmarkColors(std::int32_t start, const std::vector<BookmarkColor>& colors);
  void StartLoading();
  void UpdateProgress();
  void Dispose();

 private:
  void Setup();

  Platform::Ref<AppContentBase> _content;
  Platform::Ref<TiledMainMenuItemInformer> _informer;
  bool _isLoading = false;
  Base::DateTime _downloadStartTime;
  Platform::Tween _updateTween;
  Brisola::Funvale::AssetBundles::BundleQueryState _bundleQueryState;
};

}  // namespace Velmoor::App::MainMenu
