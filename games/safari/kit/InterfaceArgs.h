#pragma once
// The argument records of the UI manager's events: show and hide requests for screens and
// windows (with optional callbacks), the hidden-window notice and the global click.

#include <functional>
#include <string>

#include "games/safari/kit/EventsManager.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Safari {

class AppWindow;

class CallbackArgs : public EventsManagerArgs {
 public:
  CallbackArgs() = default;
  explicit CallbackArgs(GlobalEvents name) : EventsManagerArgs(name) {}

  std::function<void()> onShowComplete;
  std::function<void()> onHideComplete;
};

class ShowWindowArgs : public CallbackArgs {
 public:
  ShowWindowArgs() : CallbackArgs(GlobalEvents::ShowWindow) {}
  explicit ShowWindowArgs(std::string windowName)
      : CallbackArgs(GlobalEvents::ShowWindow), WindowName(std::move(windowName)) {}

  // Template name under the windows folder.
  std::string WindowName;
};

class ShowScreenArgs : public CallbackArgs {
 public:
  ShowScreenArgs() : CallbackArgs(GlobalEvents::ShowScreen) {}
  explicit ShowScreenArgs(std::string screenName)
      : CallbackArgs(GlobalEvents::ShowScreen), name(std::move(screenName)) {}

  // Template name under the screens folder.
  std::string name;
};

class HideWindowArgs final : public EventsManagerArgs {
 public:
  HideWindowArgs() : EventsManagerArgs(GlobalEvents::HideWindow) {}

  Platform::Ref<AppWindow> Window;
};

class WindowHiddenArgs final : public EventsManagerArgs {
 public:
  WindowHiddenArgs() : EventsManagerArgs(GlobalEvents::WindowHidden) {}

  Platform::Ref<AppWindow> window;
};

class OnClickEventArgs final : public EventsManagerArgs {
 public:
  OnClickEventArgs() : EventsManagerArgs(GlobalEvents::OnClick) {}

  Platform::Ref<Platform::GameObject> target;
  // Hit through the UI's graphic raycaster.
  bool isUI = false;
};

}  // namespace Velmoor::App::Safari
