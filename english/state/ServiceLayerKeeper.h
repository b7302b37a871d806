#pragma once
// The scene's hold on a service layer of the English game's inner states (the hub's, a
// location's, the customization's). An app that ends with the layer still there broadcasts its
// quit and then tears its scene down, both before the program's statics go: the keeper disposes
// the layer at the first of the two, while the game's services that the layer's parts release
// still exist. The state that made the layer disposes it itself on the way out and then destroys
// the keeper, which leaves a layer of the same name made later alone. Main thread only.

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Service {
class ServiceContainerLayer;
}

namespace Velmoor::App::Wordvale {

class ServiceLayerKeeper final : public Platform::MonoBehaviour {
 public:
  // A keeper object for the layer as it is now, at the scene's root (without the layer it keeps
  // nothing).
  static Platform::Ref<Platform::GameObject> Create(const std::string& layerId);

  const std::string& LayerId() const noexcept { return layerId_; }

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void DisposeLayer();

  std::string layerId_;
  std::weak_ptr<Quarn::Service::ServiceContainerLayer> layer_;
};

}  // namespace Velmoor::App::Wordvale
