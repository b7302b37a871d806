#pragma once
// The app's side of the cafe: the root UI controller and the asset manager. Each step does
// nothing (or gives none) when its service is missing. Made at start-up into the Permanent layer
// (its StartAttribute) under ICafeNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/cafe/ICafeNeighbours.h"

namespace Velmoor::Cafe {

class CafeNeighbours final : public Quarn::Service::ServiceBase, public ICafeNeighbours {
 public:
  CafeNeighbours() = default;

  Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) override;
  void FadeInAll(Base::Action<> onCovered) override;
  void FadeOutAll() override;
  void DisableBackgroundSound() override;
  void RestoreUICamera() override;
  void UnloadGameContentBundles(CafeGameContent& content) override;
};

}  // namespace Velmoor::Cafe
