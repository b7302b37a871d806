#pragma once
// The scene components of the hub carousel's templates: one tile (its pointer source, icon,
// glow, indicators, preview, panels, line and download widget) and the carousel's panel (the
// pointer source of its free area, the two swipe buttons, its canvas group and whether it runs
// right to left in right-to-left languages).

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RichTextUI;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::Rarerar::AssetBundles {
class BundleReadyStageVisualizer;
}

namespace Velmoor::App::Wordvale {

class MainMenuItemHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Button;
  Platform::Ref<Platform::CanvasGroup> ItemCanvasGroup;
  Platform::Ref<Platform::Image> Icon;
  Platform::Ref<Platform::Image> IconGlow;
  Platform::Ref<Platform::GameObject> IconCircleIndicator;
  Platform::Ref<Platform::GameObject> IconLockIndicator;
  Platform::Ref<Platform::Image> PreviewImage;
  Platform::Ref<Platform::Transform> PreviewTransform;
  Platform::Ref<Platform::CanvasGroup> PreviewCanvasGroup;
  Platform::Ref<Platform::GameObject> LockedPanel;
  Platform::Ref<Platform::RichTextUI> LockedPanelText;
  Platform::Ref<Platform::GameObject> ComingSoonPanel;
  Platform::Ref<Platform::Image> Line;
  Platform::Ref<Platform::GameObject> PreviewActivePanel;
  Platform::Ref<Rarerar::AssetBundles::BundleReadyStageVisualizer> ItemAnimationChanger;
};

class MainMenuItemSwipePanelHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> PointerEventProxy;
  Platform::Ref<Platform::Button> SwipeLeftButton;
  Platform::Ref<Platform::Button> SwipeRightButton;
  Platform::Ref<Platform::CanvasGroup> SwipePanelCanvasGroup;
  bool FlipDirectionForRtlLanguages = false;
};

}  // namespace Velmoor::App::Wordvale
