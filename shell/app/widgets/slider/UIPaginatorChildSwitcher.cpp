/*
 * Keeps the two pages handed over at creation and, on each transition, activates in each the child
 * whose index matches its slide.
 */
#include "shell/app/widgets/slider/UIPaginatorChildSwitcher.h"

#include "platform/engine/GameObject.h"

namespace Velmoor::App {

void UIPaginatorChildSwitcher::OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                                              Platform::Ref<Platform::RectTransform> right) {
  _pages = {std::move(left), std::move(right)};
}

void UIPaginatorChildSwitcher::OnTransition(float, int leftIndex, int rightIndex) {
  if (_pages.size() < 2 || !_pages[0] || !_pages[1]) return;
  // The left page's child count bounds the loop, so further children of the right page keep their
  // state.
  for (int i = 0; i < _pages[0]->ChildCount(); ++i) {
    _pages[0]->GetChild(i)->GameObject()->SetActive(i == leftIndex);
    if (i < _pages[1]->ChildCount())
      _pages[1]->GetChild(i)->GameObject()->SetActive(i == rightIndex);
  }
}

}  // namespace Velmoor::App
