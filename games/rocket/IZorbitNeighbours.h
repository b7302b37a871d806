#pragma once
// What the rocket module asks of the rest of the app beyond its game-content base: the running
// state's localized-bundle flag and screen flow, the root UI's fade and background sound, the
// screen orientation and unloading the game's bundles. Found in the service container's
// Permanent layer (FindZorbitNeighbours), where the start-up puts the app's, ZorbitNeighbours.

#include <memory>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "shell/app/ui/orientation/UiOrientationService.h"

namespace Velmoor::App::Zorbit {

class ZorbitController;
class ZorbitGameContent;

class IZorbitNeighbours : public virtual Quarn::Service::IService {
 public:
  ~IZorbitNeighbours() override = default;

  // The running game's screen flow; none outside the game.
  virtual std::shared_ptr<ZorbitController> RunningFlow() = 0;
  // The running game's localized bundles are loaded (the spoken facts are in them).
  virtual bool AllLocalizedBundlesLoaded() = 0;
  // Covers the screen (input blocked) and then calls back, at once when it is covered already;
  // false, and no call, without the root UI.
  virtual bool FadeInAll(Base::Action<> onCovered) = 0;
  virtual void FadeOutAll() = 0;
  virtual void DisableBackgroundSound() = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  virtual void SwitchOrientation(UiOrientationService::Orientation orientation) = 0;
  virtual void UnloadGameContentBundles(ZorbitGameContent& content) = 0;
};

// The Permanent layer's; none before the start-up made it.
std::shared_ptr<IZorbitNeighbours> FindZorbitNeighbours();

}  // namespace Velmoor::App::Zorbit
