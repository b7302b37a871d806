#pragma once
// The tiled menu's banner carousel: the "TiledMenuBanners" option lists its slides, joined with
// "|" (a part naming the page type or its number adds a slide; other parts are ignored). The
// paginator reuses two page views; a transition shows the left and right slides' types on them.
// A tap reports the left page's type. No slide: the banner stays hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Velmoor::App {
class UIPaginator;
}

namespace Velmoor::App::MainMenu {

class TiledMainMenuBannerController;

enum class PageType : std::int32_t { Marwen = 0 };

class TiledMainMenuBannerItemTypeView : public Platform::MonoBehaviour {
 public:
  virtual void Init() {}
  // The document's fields.
  Platform::Ref<Platform::Sprite> Sprite;
};

class TiledMainMenuBannerItemView : public Platform::MonoBehaviour {
 public:
  struct Page {
    PageType Type = PageType::Marwen;
    Platform::Ref<TiledMainMenuBannerItemTypeView> View;
  };
  // Only the pages of that type show; the page's picture becomes theirs.
  void ShowType(PageType type);

  // The document's fields.
  Platform::Ref<Platform::Image> Image;
  std::vector<Page> Pages;
  PageType Type = PageType::Marwen;
};

class TiledMainMenuBannerInformer : public Platform::MonoBehaviour {
 public:
  void Init(TiledMainMenuBannerController* controller) { _controller = controller; }
  // Bound to the paginator's events in the document.
  void OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                      Platform::Ref<Platform::RectTransform> right);
  void OnTransition(float transition, int leftIndex, int rightIndex);
  void OnClick();

  // The document's fields.
  Platform::Ref<UIPaginator> Paginator;

 private:
  TiledMainMenuBannerController* _controller = nullptr;
};

class TiledMainMenuBannerController {
 public:
  TiledMainMenuBannerController(Platform::Ref<TiledMainMenuBannerInformer> informer,
                                const std::string& config);
  ~TiledMainMenuBannerController();

  static std::vector<PageType> ParseConfig(const std::string& config);

  Base::Action<PageType> OnItemClicked;
  const std::vector<PageType>& ItemTypes() const noexcept { return _itemTypes; }

  void OnPageCreation(const Platform::Ref<Platform::RectTransform>& left,
                      const Platform::Ref<Platform::RectTransform>& right);
  void OnTransition(float transition, int leftIndex, int rightIndex);
  void OnClick();

 private:
  Platform::Ref<TiledMainMenuBannerInformer> _informer;
  std::vector<PageType> _itemTypes;
  Platform::Ref<TiledMainMenuBannerItemView> _pages[2];
};

}  // namespace Velmoor::App::MainMenu
