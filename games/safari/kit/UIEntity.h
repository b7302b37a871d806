#pragma once
// UIEntity: the base of the safari game's screens and windows. Show and Hide are routines that
// fire the animator's "Show" / "Hide" trigger and wait until every layer's current state has
// played through with no transition running (one frame without an animator), calling the
// OnShowComplete / OnHideStarted / OnHideComplete slots at their moments. The interface manager
// shows one screen and one window at a time and destroys them when hidden.

#include <memory>
#include <string>

#include "games/safari/kit/EventsManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

class UIEntity : public Platform::UIBehaviour {
 public:
  void FireGlobalEvent(const std::string& eventName);
  Platform::Ref<Platform::RectTransform> RectTransform() const;

  // Stores the record, then OnInit with it.
  virtual void Init(std::shared_ptr<EventsManagerArgs> args);
  virtual Platform::Routine Show();
  virtual Platform::Routine Hide();
  virtual Platform::Routine CheckAnimationsComplete();

  bool ShowOverlay() const noexcept { return showOverlay; }
  int OverlayIndex() const noexcept { return overlayIndex; }
  const Platform::Color& OverlayColor() const noexcept { return overlayColor; }
  const std::shared_ptr<EventsManagerArgs>& InitArgs() const noexcept { return initArgs; }
  bool AnimationInProgress() const noexcept { return animationInProgress; }
  Platform::InspectorEvent<>& OnShowComplete() noexcept { return _onShowComplete; }
  Platform::InspectorEvent<>& OnHideStarted() noexcept { return _onHideStarted; }
  Platform::InspectorEvent<>& OnHideComplete() noexcept { return _onHideComplete; }

 protected:
  UIEntity() = default;
  void Awake() override;
  virtual void OnInit(const std::shared_ptr<EventsManagerArgs>& args) = 0;

  Platform::Ref<Platform::Animator> animator;
  std::shared_ptr<EventsManagerArgs> initArgs;
  bool animationInProgress = false;

 private:
  friend void RegisterKitInterfaceTypes(Base::Reflection::ModuleBuilder& module);

  Platform::InspectorEvent<> _onShowComplete;
  Platform::InspectorEvent<> _onHideStarted;
  Platform::InspectorEvent<> _onHideComplete;
  bool showOverlay = true;
  int overlayIndex = 1;
  Platform::Color overlayColor{0.0f, 0.0f, 0.0f, 0.75f};
};

class AppScreen : public UIEntity {
 protected:
  AppScreen() = default;
};

class AppWindow : public UIEntity {
 public:
  // Fires HideWindow with a HideWindowArgs holding this window, the window as sender.
  virtual void FireHideEvent();
  // Bound to close buttons in the scenes; nothing here.
  virtual void OnCloseButtonPressed() {}

 protected:
  AppWindow() = default;
};

}  // namespace Velmoor::App::Safari
