#pragma once
// The scene component of the English hub's window template: the tile template, the carousel's
// panel, the level and experience display, the customization and close buttons, the sleeping
// background, the buttons' canvas group, the hint arrows and the locked-tile sound. The close
// button calls OnClosePressed (bound in the template), which raises ClosePressed.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class MainMenuItemSwipePanelHierarchy;

class MainMenuWindowHierarchy : public Platform::MonoBehaviour {
 public:
  Base::Event<>& ClosePressed() { return _closePressed; }
  void OnClosePressed() { _closePressed.Raise(); }

  Platform::Ref<Platform::GameObject> MainMenuItemPrefab;
  Platform::Ref<MainMenuItemSwipePanelHierarchy> SwipePanelHierarchy;
  Platform::Ref<Platform::GameObject> AvatarLevelPanel;
  Platform::Ref<Platform::RichTextUI> AvatarLevel;
  Platform::Ref<Platform::RectTransform> AvatarExperienceProgress;
  Platform::Ref<Platform::GameObject> AvatarExperienceProgressCutter;
  Platform::Ref<Platform::GameObject> MaxLevelReached;
  Platform::Ref<Platform::GameObject> MaxLevelExperience;
  Platform::Ref<Platform::Animator> CustomizationButtonAnimator;
  Platform::Ref<Platform::Button> CustomizationButton;
  Platform::Ref<Platform::GameObject> CustomizationButtonNew;
  Platform::Ref<Platform::GameObject> BackgroundSleep;
  Platform::Ref<Platform::CanvasGroup> MenuButtonsCanvasGroup;
  Platform::Ref<Platform::GameObject> HintArrows;
  Platform::Ref<Platform::AudioSource> ClickOnLockedItemSound;

 private:
  Base::Event<> _closePressed;
};

}  // namespace Velmoor::App::Wordvale
