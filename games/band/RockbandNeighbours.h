#pragma once
// The app's side of the band module: the asset manager and the root UI controller. Each step
// does nothing (or gives none) when its service is missing. The one file of the module that
// reaches the shell's singletons; made at start-up into the Permanent layer (its StartAttribute)
// under IRockbandNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/band/IRockbandNeighbours.h"

namespace Velmoor::App::Rockband {

class RockbandNeighbours final : public Quarn::Service::ServiceBase, public IRockbandNeighbours {
 public:
  RockbandNeighbours() = default;

  BundleQueryState GetBundlesQuery(RockbandGameContent& content,
                                   const std::vector<std::string>& bundleNames) override;
  BundleQueryState UpdateQuery(const BundleQueryState& query) override;
  bool StartDownloadQueryWithConnectionCheck(const BundleQueryState& query,
                                             std::function<void()> onCompleted,
                                             std::function<void()> onError) override;
  void StartDownloadQuery(const BundleQueryState& query) override;
  EntryPtr GetLastCachedBundleAndLoadIfNeeded(const std::string& bundleName,
                                              bool omitWarning) override;
  void UnloadGameContentBundles(RockbandGameContent& content) override;

  Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) override;
  Platform::Ref<Platform::Camera> UICamera() override;
  void SetUICameraActive(bool active) override;
  void SetHudCanvasWorldCamera(const Platform::Ref<Platform::Camera>& camera) override;
  Platform::Ref<Platform::Transform> HudPanel() override;
  std::shared_ptr<StandardLoadingViewController> ShowLoadingView() override;
  void CloseLoadingView(const std::shared_ptr<StandardLoadingViewController>& view) override;
  float ChangeCanvasScalerMatchWidthOrHeight(float value) override;
  float RootUiScaleX() override;
  void DisableBackgroundSound() override;
  void EnableBackgroundSound() override;
};

}  // namespace Velmoor::App::Rockband
