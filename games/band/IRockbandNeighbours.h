#pragma once
// What the band module asks of the rest of the app beyond its game-content base: the asset
// manager (the location bundles' query and download, the per-language voice bundle, unloading
// the game's bundles) and the root UI (forms made from templates, the UI camera and the HUD
// canvas's world camera, the HUD panel, the standard loading overlay, the canvas scaler's match,
// the background sound). The state, the controller, the stage, the map and the plan levels find
// it in the service container's Permanent layer, where the start-up puts the app's,
// RockbandNeighbours (FindRockbandNeighbours).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App {
class StandardLoadingViewController;
}

namespace Velmoor::App::Rockband {

class RockbandGameContent;

class IRockbandNeighbours : public virtual Quarn::Service::IService {
 public:
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;

  ~IRockbandNeighbours() override = default;

  // ---- bundles ----
  // The named bundles, level contents not loaded; an empty, not downloaded query without the
  // manager.
  virtual BundleQueryState GetBundlesQuery(RockbandGameContent& content,
                                           const std::vector<std::string>& bundleNames) = 0;
  virtual BundleQueryState UpdateQuery(const BundleQueryState& query) = 0;
  // Offline the check-connection window shows instead and the result is false.
  virtual bool StartDownloadQueryWithConnectionCheck(const BundleQueryState& query,
                                                     std::function<void()> onCompleted,
                                                     std::function<void()> onError) = 0;
  virtual void StartDownloadQuery(const BundleQueryState& query) = 0;
  // The entry of a cached or shipped bundle, loaded; none (logged unless `omitWarning`) else.
  virtual EntryPtr GetLastCachedBundleAndLoadIfNeeded(const std::string& bundleName,
                                                      bool omitWarning) = 0;
  virtual void UnloadGameContentBundles(RockbandGameContent& content) = 0;

  // ---- root UI ----
  // A copy of the template in the root UI's usual panel; none without the root UI or template.
  virtual Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) = 0;
  virtual Platform::Ref<Platform::Camera> UICamera() = 0;
  // The UI camera's object on or off.
  virtual void SetUICameraActive(bool active) = 0;
  // The world camera of the canvas above the HUD panel; none gives it back the UI camera.
  virtual void SetHudCanvasWorldCamera(const Platform::Ref<Platform::Camera>& camera) = 0;
  virtual Platform::Ref<Platform::Transform> HudPanel() = 0;
  // The standard loading overlay, not closeable; none without the root UI.
  virtual std::shared_ptr<StandardLoadingViewController> ShowLoadingView() = 0;
  virtual void CloseLoadingView(const std::shared_ptr<StandardLoadingViewController>& view) = 0;
  // Sets the root canvas scaler's match and gives the previous one (0 without the UI).
  virtual float ChangeCanvasScalerMatchWidthOrHeight(float value) = 0;
  // The local x scale of the root UI's canvas scaler object; 1 without the UI.
  virtual float RootUiScaleX() = 0;
  virtual void DisableBackgroundSound() = 0;
  virtual void EnableBackgroundSound() = 0;
};

// The app's neighbours from the Permanent service layer; none before the start-up made them.
std::shared_ptr<IRockbandNeighbours> FindRockbandNeighbours();

}  // namespace Velmoor::App::Rockband
