#pragma once
// What the cafe asks of the rest of the app beyond its game-content base: the root UI (the
// screen made from its template in the usual panel, the screen's fade, the menu music, the UI
// camera and the HUD canvas's world camera) and the asset manager (unloading the game's
// bundles). Found in the service container's Permanent layer, where the start-up puts the app's
// CafeNeighbours (FindCafeNeighbours). Without it the game still runs: the screen is cloned
// without a parent and a fade calls back at once.

#include <memory>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Cafe {

class CafeGameContent;

class ICafeNeighbours : public virtual Quarn::Service::IService {
 public:
  ~ICafeNeighbours() override = default;

  // A copy of the template in the root UI's usual panel; none without the root UI or template.
  virtual Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) = 0;
  // Covers the screen and calls back once covered.
  virtual void FadeInAll(Base::Action<> onCovered) = 0;
  virtual void FadeOutAll() = 0;
  virtual void DisableBackgroundSound() = 0;
  // The UI camera's object on again and the camera made the HUD canvas's world camera.
  virtual void RestoreUICamera() = 0;
  virtual void UnloadGameContentBundles(CafeGameContent& content) = 0;
};

// The app's neighbours from the Permanent service layer; none before the start-up made them.
std::shared_ptr<ICafeNeighbours> FindCafeNeighbours();

}  // namespace Velmoor::Cafe
