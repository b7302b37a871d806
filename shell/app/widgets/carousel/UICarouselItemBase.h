#pragma once
// UICarouselItemBase: the base of a carousel's items. The carousel numbers its items as they are
// added, names their objects "Item#<index>" and hands them the action their button calls
// (OnItemClicked); the `_active` object shows while the item is the active one.

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class UICarouselItemBase : public Platform::MonoBehaviour {
 public:
  UICarouselItemBase() = default;

  void Initialization(int index, Base::Action<Platform::Ref<UICarouselItemBase>> onItemClicked);
  // For the item's button: the click action with this item, when one is set.
  void OnItemClicked();
  // Base: `_active` shown or hidden.
  virtual void SwitchActiveState(bool active);
  virtual void UpdateItem() {}

  const Platform::Ref<Platform::RectTransform>& RectTransform() const noexcept {
    return _rectTransform;
  }
  int Index() const noexcept { return _index; }

 protected:
  Platform::Ref<Platform::GameObject> _active;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RectTransform> _rectTransform;
  int _index = 0;
  Base::Action<Platform::Ref<UICarouselItemBase>> _onItemClickedAction;
};

}  // namespace Velmoor::App
