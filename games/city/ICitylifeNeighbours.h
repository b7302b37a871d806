#pragma once
// What the city game asks of the rest of the app beyond its game-content base: the root UI (a
// window made from its template in the usual panel, the menu music, the UI camera) and the asset
// manager (unloading the game's bundles). Found in the service container's Permanent layer,
// where the start-up puts the app's CitylifeNeighbours (FindCitylifeNeighbours). Without it the
// game still runs: a window is cloned without a parent and the music calls do nothing.

#include <memory>

#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"

namespace Platform {
class Camera;
}

namespace Velmoor::App::Citylife {

class CitylifeGameContent;

class ICitylifeNeighbours : public virtual Quarn::Service::IService {
 public:
  ~ICitylifeNeighbours() override = default;

  // A copy of the template in the root UI's usual panel; none without the root UI or template.
  virtual Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) = 0;
  virtual void DisableBackgroundSound() = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  // The root UI's camera (for placing labels over the 3-D city); none without the root UI.
  virtual Platform::Ref<Platform::Camera> UICamera() = 0;
  virtual void UnloadGameContentBundles(CitylifeGameContent& content) = 0;
};

// The app's neighbours from the Permanent service layer; none before the start-up made them.
std::shared_ptr<ICitylifeNeighbours> FindCitylifeNeighbours();

// The window made from the template through the neighbours, else a plain clone (no parent); none
// without a template.
Platform::Ref<Platform::GameObject> CreateCitylifeForm(
    const Platform::Ref<Platform::GameObject>& formTemplate);

}  // namespace Velmoor::App::Citylife
