#pragma once
// The app's side of the star map's host: the module's neighbours (the localized-bundle flag,
// the running flow's configuration) and the map window, made by the root UI in its Foreground
// panel. Each answers as for nothing (false, none) without the neighbours, the flow, the
// configuration or the root UI. The one file of the map that reaches the shell's singletons.

#include "games/rocket/map/IZorbitMapHost.h"

namespace Velmoor::App::Zorbit {

class ZorbitMapNeighbours final : public IZorbitMapHost {
 public:
  bool AllLocalizedBundlesLoaded() const override;
  void CreateMapView(Base::Action<Platform::Ref<ZorbitMapViewInformer>> onCreated) override;
};

}  // namespace Velmoor::App::Zorbit
