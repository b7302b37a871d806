#pragma once
// InterfaceManager: the safari game's interface manager as placed in the scene, with the game's
// own calls: the level UI at start, the game screen, show requests by name and the global click.

#include <string>

#include "games/safari/kit/BaseInterfaceManager.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Safari {

class InterfaceManager final : public BaseInterfaceManager {
 public:
  InterfaceManager() = default;

  // Binds the click event of the scene's input module exactly once, points this object's canvas
  // at the camera of "Camera0" and shows the game screen.
  void ShowLevelUI();
  // Fires ShowScreen for "GameView".
  void ShowGameScreen();
  void FireShowScreenEvent(const std::string& name);
  void FireShowWindowEvent(const std::string& name);
  // Fires OnClick with the pressed object; isUI when the UI's graphic raycaster hit it.
  void FireGlobalClickEvent(Platform::PointerEventData& eventData);

  // The InterfaceManager of the scene, none when there is none.
  static Platform::Ref<InterfaceManager> Current();
};

}  // namespace Velmoor::App::Safari
