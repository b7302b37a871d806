#pragma once
// The in-menu tutorial's window: its pages in order (each a dialog, the masks it lights, whether
// it shows the mascot and the login button, and where it scrolls the train), the push-request
// variants that one of them may get inserted after the "Start" page, and the buttons' targets,
// which forward to the controller.

#include <vector>

#include "platform/engine/Object.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/content/GameContentId.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class CanvasGroup;
class SkeletonGraphic;
}  // namespace Platform

namespace Velmoor::Onboarding {

void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);

class OnBoardingTutorialMaskItem;
class OnBoardingTutorialPageBase;
class OnBoardingTutorialViewController;

class OnBoardingTutorialViewInformer final
    : public App::WindowInformer<OnBoardingTutorialViewController> {
 public:
  struct Page {
    bool ShowLoginButton = false;
    bool ShowCat = false;
    Platform::Ref<Platform::CanvasGroup> Dialog;
    std::vector<Platform::Ref<OnBoardingTutorialMaskItem>> Masks;
    bool MoveTrain = false;
    float TrainDelta = 0.0f;
    App::GameContentId ContentId = App::GameContentId::Train;
    Platform::Ref<OnBoardingTutorialPageBase> Data;
  };

  OnBoardingTutorialViewInformer() = default;

  void OnNextClickedHandler();
  void OnBackClickedHandler();
  void OnSkipClickedHandler();
  void OnCompleteClickedHandler();
  void OnLogInClickedHandler();

  Platform::Ref<Platform::CanvasGroup> LoginButton;
  Platform::Ref<Platform::SkeletonGraphic> Cat;
  std::vector<Page> Pages;
  std::vector<Page> PushTestPages;
};

}  // namespace Velmoor::Onboarding
