#pragma once
// The app's side of the star map's host: the running ZorbitGameState's localized-bundle flag and
// its configuration's map window, made by the root UI controller in its Foreground panel. Each
// answers as for nothing (false, none) without the state, the configuration or the root UI. The
// one file of the map that reaches the shell's singletons.

#include "games/rocket/map/IZorbitMapHost.h"

namespace Velmoor::App::Zorbit {

class ZorbitMapNeighbours final : public IZorbitMapHost {
 public:
  bool AllLocalizedBundlesLoaded() const override;
  void CreateMapView(Base::Action<Platform::Ref<ZorbitMapViewInformer>> onCreated) override;
};

}  // namespace Velmoor::App::Zorbit
