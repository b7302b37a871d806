/*
 * Stores an item's number, transform and click action in one setup call; clicks and state switches
 * then work from what is stored.
 */
#include "shell/app/widgets/carousel/UICarouselItemBase.h"

#include "base/Format.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App {

void UICarouselItemBase::Initialization(
    int index, Base::Action<Platform::Ref<UICarouselItemBase>> onItemClicked) {
  _index = index;
  GameObject()->SetName(Base::Format("Item#{0}", index));
  _rectTransform = Transform().As<Platform::RectTransform>();
  _onItemClickedAction = std::move(onItemClicked);
  // Virtual: a subclass's override runs here, with the index, transform and action already stored.
  SwitchActiveState(false);
}

void UICarouselItemBase::OnItemClicked() {
  if (_onItemClickedAction) _onItemClickedAction(Platform::Ref<UICarouselItemBase>(this));
}

void UICarouselItemBase::SwitchActiveState(bool active) {
  if (_active) _active->SetActive(active);
}

}  // namespace Velmoor::App
