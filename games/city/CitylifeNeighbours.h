#pragma once
// The app's side of the city module: the root UI controller and the asset manager. Each step does
// nothing (or answers none) when its service is missing. Made at start-up into the Permanent
// layer (its StartAttribute) under ICitylifeNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/city/ICitylifeNeighbours.h"

namespace Velmoor::App::Citylife {

class CitylifeNeighbours final : public Quarn::Service::ServiceBase, public ICitylifeNeighbours {
 public:
  CitylifeNeighbours() = default;

  Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) override;
  void DisableBackgroundSound() override;
  void EnableBackgroundSound(float volume) override;
  Platform::Ref<Platform::Camera> UICamera() override;
  void UnloadGameContentBundles(CitylifeGameContent& content) override;
};

}  // namespace Velmoor::App::Citylife
