#pragma once
// The landing window: the close button, hidden until shown.

#include "platform/engine/GameObject.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Zorbit {

class ZorbitLandingViewController;

class ZorbitLandingViewInformer final : public WindowInformer<ZorbitLandingViewController> {
 public:
  ZorbitLandingViewInformer() = default;

  void ShowCloseBtn();
  bool IsCloseBtnShown() const;

  // The template's field.
  Platform::Ref<Platform::GameObject> CloseBtn;
};

}  // namespace Velmoor::App::Zorbit
