#pragma once
// The app's side of the rocket module: the running state, the root UI controller, the
// orientation service and the asset manager. Each step does nothing (or answers none, false)
// when its service is missing. The one file of the module that reaches the shell's singletons;
// made at start-up into the Permanent layer (its StartAttribute) under IZorbitNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/rocket/IZorbitNeighbours.h"

namespace Velmoor::App::Zorbit {

class ZorbitNeighbours final : public Quarn::Service::ServiceBase, public IZorbitNeighbours {
 public:
  ZorbitNeighbours() = default;

  std::shared_ptr<ZorbitController> RunningFlow() override;
  bool AllLocalizedBundlesLoaded() override;
  bool FadeInAll(Base::Action<> onCovered) override;
  void FadeOutAll() override;
  void DisableBackgroundSound() override;
  void EnableBackgroundSound(float volume) override;
  void SwitchOrientation(UiOrientationService::Orientation orientation) override;
  void UnloadGameContentBundles(ZorbitGameContent& content) override;
};

}  // namespace Velmoor::App::Zorbit
