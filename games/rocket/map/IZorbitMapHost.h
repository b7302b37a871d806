#pragma once
// What the star map asks of the running game beyond its own scene: whether the game's localized
// bundles (where the spoken facts and stories live) are loaded, and its touch window made from
// the configuration's template by the root UI. The map uses the app's (ZorbitMapNeighbours)
// unless a test hands it another (ZorbitMapController::SetHost) before Init.

#include "base/Delegate.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Zorbit {

class ZorbitMapViewInformer;

class IZorbitMapHost {
 public:
  virtual ~IZorbitMapHost() = default;

  virtual bool AllLocalizedBundlesLoaded() const = 0;
  // Makes the window from the configuration's map view in the root UI's Foreground panel and
  // calls `onCreated` with it; with none when it cannot be made (no root UI, no template).
  virtual void CreateMapView(Base::Action<Platform::Ref<ZorbitMapViewInformer>> onCreated) = 0;
};

}  // namespace Velmoor::App::Zorbit
