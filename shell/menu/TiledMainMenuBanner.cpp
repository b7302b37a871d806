/*
 * Turns the banner option into a list of page types and shows them on two page views the paginator
 * recycles. Paginator events reach the informer, which forwards them to the controller set by
 * Init, or drops them when there is none. OnPageCreation must supply both views before
 * OnTransition can fill them.
 */
#include "shell/menu/TiledMainMenuBanner.h"

#include <algorithm>
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/widgets/slider/UIPaginator.h"

namespace Velmoor::App::MainMenu {

// Type is stored even when no page matches; every page is then hidden and Image keeps its previous
// sprite. Init runs on each call, after the page is activated, even if the type is unchanged.
void TiledMainMenuBannerItemView::ShowType(PageType type) {
  Type = type;
  for (const Page& page : Pages) {
    if (!page.View) continue;
    const bool shown = page.Type == type;
    page.View->GameObject()->SetActive(shown);
    if (!shown) continue;
    if (Image) Image->SetSprite(page.View->Sprite);
    page.View->Init();
  }
}

void TiledMainMenuBannerInformer::OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                                                 Platform::Ref<Platform::RectTransform> right) {
  if (_controller) _controller->OnPageCreation(left, right);
}

void TiledMainMenuBannerInformer::OnTransition(float transition, int leftIndex, int rightIndex) {
  if (_controller) _controller->OnTransition(transition, leftIndex, rightIndex);
}

void TiledMainMenuBannerInformer::OnClick() {
  if (_controller) _controller->OnClick();
}

std::vector<PageType> TiledMainMenuBannerController::ParseConfig(const std::string& config) {
  std::vector<PageType> types;
  std::size_t start = 0;
  while (start <= config.size()) {
    // Without a further separator, find gives npos and min cuts it to the size, so start ends one
    // past it and the loop stops. "0||Marwen" gives two slides, the empty part adding none.
    const std::size_t end = std::min(config.find('|', start), config.size());
    const std::string part = config.substr(start, end - start);
    if (part == "Marwen" || part == "0") types.push_back(PageType::Marwen);
    start = end + 1;
  }
  return types;
}

TiledMainMenuBannerController::TiledMainMenuBannerController(
    Platform::Ref<TiledMainMenuBannerInformer> informer, const std::string& config)
    : _informer(std::move(informer)), _itemTypes(ParseConfig(config)) {
  if (!_informer) return;
  _informer->Init(this);
  const bool any = !_itemTypes.empty();
  _informer->GameObject()->SetActive(any);
  if (any && _informer->Paginator)
    _informer->Paginator->SetSlideCount(static_cast<int>(_itemTypes.size()));
}

// The informer holds a raw pointer to this controller, so it must be cleared before the controller
// goes.
TiledMainMenuBannerController::~TiledMainMenuBannerController() {
  if (_informer) _informer->Init(nullptr);
}

void TiledMainMenuBannerController::OnPageCreation(
    const Platform::Ref<Platform::RectTransform>& left,
    const Platform::Ref<Platform::RectTransform>& right) {
  _pages[0] = left ? left->GetComponent<TiledMainMenuBannerItemView>() : nullptr;
  _pages[1] = right ? right->GetComponent<TiledMainMenuBannerItemView>() : nullptr;
}

// An index outside the list leaves that view as it was, for example a right index of 1 with one
// slide.
void TiledMainMenuBannerController::OnTransition(float, int leftIndex, int rightIndex) {
  if (!_pages[0] || !_pages[1] || _itemTypes.empty()) return;
  const int count = static_cast<int>(_itemTypes.size());
  if (leftIndex >= 0 && leftIndex < count)
    _pages[0]->ShowType(_itemTypes[static_cast<std::size_t>(leftIndex)]);
  if (rightIndex >= 0 && rightIndex < count)
    _pages[1]->ShowType(_itemTypes[static_cast<std::size_t>(rightIndex)]);
}

void TiledMainMenuBannerController::OnClick() {
  if (OnItemClicked && _pages[0]) OnItemClicked(_pages[0]->Type);
}

}  // namespace Velmoor::App::MainMenu
