#pragma once
// The star window of the feedback mode: three groups (the question, the good answer, the bad
// answer), each with a row of star toggles (star 1 first), an accept and a cancel button (either
// may be absent) and a canvas group whose alpha fades. Fields are set in the view's template.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Platform {
class CanvasGroup;
class Toggle;
}  // namespace Platform

namespace Velmoor::Rarerar::RateUs {

class RateUsWindowController;

class RateUsWindowGroupInformer final : public Platform::MonoBehaviour {
 public:
  RateUsWindowGroupInformer() = default;

  Platform::Ref<Platform::CanvasGroup> Group;
  std::vector<Platform::Ref<Platform::Toggle>> Stars;
  Platform::Ref<AdvancedButton> AcceptButton;
  Platform::Ref<AdvancedButton> CancelButton;
};

class RateUsWindowInformer final : public App::WindowInformer<RateUsWindowController> {
 public:
  RateUsWindowInformer() = default;

  Platform::Ref<RateUsWindowGroupInformer> MainGroup;
  Platform::Ref<RateUsWindowGroupInformer> GoodGroup;
  Platform::Ref<RateUsWindowGroupInformer> BadGroup;
};

}  // namespace Velmoor::Rarerar::RateUs
