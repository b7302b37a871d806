#pragma once
// UIPaginatorChildSwitcher: a ready-made slider listener for page templates that hold one child
// per slide: of each page only the child of the slide it shows stays active. Wire OnPageCreation
// to the slider's OnCreation and OnTransition to its OnTransitionEvent.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"

namespace Velmoor::App {

class UIPaginatorChildSwitcher : public Platform::MonoBehaviour {
 public:
  UIPaginatorChildSwitcher() = default;

  void OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                      Platform::Ref<Platform::RectTransform> right);
  // Only once both pages are known.
  void OnTransition(float t, int leftIndex, int rightIndex);

 private:
  std::vector<Platform::Ref<Platform::RectTransform>> _pages;
};

}  // namespace Velmoor::App
