#pragma once
// The star map screen, built by the screen flow on entering the map and destroyed on leaving it
// (nothing of it survives a visit). Init clones the map content under the map's scene object and
// prepares it from the levels' `Available` and `Selected` flags, which the flow set before:
// every planet marker shows its lock or its selection marker, the camera flies to the selected
// planet, parallax layers follow the map camera, and `activeConstellationCount` constellations
// drawn at random come out. InitView makes the touch window, whose drags and pinches move the
// camera and whose clicks are cast into the map: a planet (open or locked) goes to
// OnLevelClicked; once the localized bundles are loaded, a space object tells a fact and a shown
// constellation its story, after which it goes back and a random other one (never itself) comes
// out. Multi-touch input is on exactly while the controller lives.
//
// Life: ControllerFactory::Create on the map informer, Initialize, the flow's handlers (and a
// host, in tests), Init (or InitWithCreatedMap for a map already in the scene), InitView;
// Destroy on leaving.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/rocket/flow/ZorbitScreens.h"
#include "games/rocket/map/ZorbitMapInformer.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Zorbit {

class IZorbitMapHost;
class ZorbitMapComponent;
class ZorbitMapConstellationComponent;
class ZorbitMapObjectComponent;
class ZorbitMapViewController;
class ZorbitMapViewInformer;

class ZorbitMapController final
    : public ZorbitScreenController<ZorbitMapInformer, ZorbitMapController, IZorbitMapScreen> {
 public:
  static constexpr float RaycastDistance = 1000.0f;

  ~ZorbitMapController() override;

  // What the map asks of the running game (see IZorbitMapHost.h); the app's (ZorbitMapNeighbours)
  // unless another was set before Init.
  void SetHost(std::shared_ptr<IZorbitMapHost> host) { _host = std::move(host); }

  // The map content template's root object carries the ZorbitMapComponent.
  void Init(const Platform::Ref<Platform::GameObject>& mapTemplate,
            std::int32_t activeConstellationCount) override;
  void InitWithCreatedMap(const Platform::Ref<ZorbitMapComponent>& map,
                          std::int32_t activeConstellationCount);
  // Makes the touch window through the host and calls `onComplete` once it exists.
  void InitView(::Base::Action<> onComplete) override;
  // With a window already made (a test starter's): at once.
  void InitView(::Base::Action<> onComplete,
                const Platform::Ref<ZorbitMapViewInformer>& viewInformer);
  void OnMapClicked(const Platform::Vector2& screenPosition);
  void DoMapItemAction(const Platform::Ref<Platform::Transform>& hit);
  void ShowFreeConstellation();
  void ShowAnotherConstellation(const Platform::Ref<ZorbitMapConstellationComponent>& finished);
  void Destroy() override;

  const Platform::Ref<ZorbitMapComponent>& MapComponent() const noexcept { return _mapComponent; }
  const std::shared_ptr<ZorbitMapViewController>& ViewController() const noexcept {
    return _viewController;
  }
  const std::vector<Platform::Ref<ZorbitMapConstellationComponent>>& FreeConstellations()
      const noexcept {
    return _freeConstellations;
  }
  const std::vector<Platform::Ref<ZorbitMapConstellationComponent>>& UsedConstellations()
      const noexcept {
    return _usedConstellations;
  }

 private:
  friend struct App::ControllerFactory;
  explicit ZorbitMapController(Platform::Ref<ZorbitMapInformer> informer);

  void InitMap(const Platform::Ref<Platform::GameObject>& mapTemplate);
  void InitMapLevels();
  void InitMapParallaxLayers();
  void InitConstellations();
  void InitViewController(const Platform::Ref<ZorbitMapViewInformer>& viewInformer);
  bool LocalizedBundlesLoaded() const;

  std::shared_ptr<IZorbitMapHost> _host;
  std::shared_ptr<ZorbitMapViewController> _viewController;
  std::vector<::Base::Subscription> _viewSubscriptions;
  Platform::Ref<ZorbitMapComponent> _mapComponent;
  int _activeConstellationCount = 0;
  std::vector<Platform::Ref<ZorbitMapConstellationComponent>> _freeConstellations;
  std::vector<Platform::Ref<ZorbitMapConstellationComponent>> _usedConstellations;
  Platform::Ref<ZorbitMapObjectComponent> _currentMapObject;
  Platform::Ref<ZorbitMapConstellationComponent> _currentConstellation;
};

}  // namespace Velmoor::App::Zorbit
