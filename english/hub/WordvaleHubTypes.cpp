/*
 * Describes the hub's main menu window, its items, its swipe panel and the window's controller to
 * the reflection system. One function takes the module builder and chains each type's name, base,
 * constructor and members onto it. It creates no object and keeps no state of its own; what it
 * leaves behind is what the builder has recorded. Every entry pairs a quoted name with a C++ type
 * or member pointer, and the two are kept in step by hand.
 */
#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/hub/MainMenuWindowController.h"
#include "english/hub/MainMenuWindowHierarchy.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/content/assetbundles/BundleReadyStageVisualizer.h"

namespace Velmoor::App::Wordvale::detail {

void RegisterWordvaleHubTypes(Base::Reflection::ModuleBuilder& module) {
  using H = MainMenuWindowHierarchy;
  // The compiler checks that &H::Name exists but not that the quoted text beside it matches, so
  // renaming a member leaves its registered name as it was. OnClosePressed is registered by name
  // too, so a search for C++ callers alone may not show every use of it.
  module.Class<H>("Velmoor.App.Wordvale.MainMenuWindowHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("MainMenuItemPrefab", &H::MainMenuItemPrefab)
      .Field("SwipePanelHierarchy", &H::SwipePanelHierarchy)
      .Field("AvatarLevelPanel", &H::AvatarLevelPanel)
      .Field("AvatarLevel", &H::AvatarLevel)
      .Field("AvatarExperienceProgress", &H::AvatarExperienceProgress)
      .Field("AvatarExperienceProgressCutter", &H::AvatarExperienceProgressCutter)
      .Field("MaxLevelReached", &H::MaxLevelReached)
      .Field("MaxLevelExperience", &H::MaxLevelExperience)
      .Field("CustomizationButtonAnimator", &H::CustomizationButtonAnimator)
      .Field("CustomizationButton", &H::CustomizationButton)
      .Field("CustomizationButtonNew", &H::CustomizationButtonNew)
      .Field("BackgroundSleep", &H::BackgroundSleep)
      .Field("MenuButtonsCanvasGroup", &H::MenuButtonsCanvasGroup)
      .Field("HintArrows", &H::HintArrows)
      .Field("ClickOnLockedItemSound", &H::ClickOnLockedItemSound)
      .Method("OnClosePressed", &H::OnClosePressed);

  using I = MainMenuItemHierarchy;
  module.Class<I>("Velmoor.App.Wordvale.MainMenuItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &I::Button)
      .Field("ItemCanvasGroup", &I::ItemCanvasGroup)
      .Field("Icon", &I::Icon)
      .Field("IconGlow", &I::IconGlow)
      .Field("IconCircleIndicator", &I::IconCircleIndicator)
      .Field("IconLockIndicator", &I::IconLockIndicator)
      .Field("PreviewImage", &I::PreviewImage)
      .Field("PreviewTransform", &I::PreviewTransform)
      .Field("PreviewCanvasGroup", &I::PreviewCanvasGroup)
      .Field("LockedPanel", &I::LockedPanel)
      .Field("LockedPanelText", &I::LockedPanelText)
      .Field("ComingSoonPanel", &I::ComingSoonPanel)
      .Field("Line", &I::Line)
      .Field("PreviewActivePanel", &I::PreviewActivePanel)
      .Field("ItemAnimationChanger", &I::ItemAnimationChanger);

  using P = MainMenuItemSwipePanelHierarchy;
  // A member added to this class is not registered until it gets its own Field line here, and
  // leaving it out still compiles.
  module.Class<P>("Velmoor.App.Wordvale.MainMenuItemSwipePanelHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PointerEventProxy", &P::PointerEventProxy)
      .Field("SwipeLeftButton", &P::SwipeLeftButton)
      .Field("SwipeRightButton", &P::SwipeRightButton)
      .Field("SwipePanelCanvasGroup", &P::SwipePanelCanvasGroup)
      .Field("FlipDirectionForRtlLanguages", &P::FlipDirectionForRtlLanguages);

  // Only the name and the service base are registered: unlike the three component types above, the
  // controller gets no default constructor and no fields here.
  module.Class<MainMenuWindowController>("Velmoor.App.Wordvale.MainMenuWindowController")
      .Base<Quarn::Service::ServiceBase>();
}

}  // namespace Velmoor::App::Wordvale::detail
