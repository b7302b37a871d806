#pragma once
// What the star map asks of the running game beyond its own scene: whether the game's localized
// bundles (where the spoken facts and stories live) are loaded, and its touch window made from
// the configuration's template by the root UI. The screen flow hands one to the map controller
// (SetHost) before Init; without one the map's objects and constellations stay silent and only a
// view informer given to InitView makes the window.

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
