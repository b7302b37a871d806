#pragma once
// The app's side of the numbers module: the asset manager and the root UI controller. Each step
// does nothing (or gives none) when its service is missing. The one file of the module that
// reaches the shell's singletons; made at start-up into the Permanent layer (its StartAttribute)
// under INumbersNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/numbers/INumbersNeighbours.h"

namespace Velmoor::App::Numbers {

class NumbersNeighbours final : public Quarn::Service::ServiceBase, public INumbersNeighbours {
 public:
  NumbersNeighbours() = default;

  BundleQueryState GetBundlesQueryForLevel(const NumbersLevelBase& level,
                                           NumbersGameContent& content, bool useCache) override;
  BundleQueryState UpdateQuery(const BundleQueryState& query) override;
  void StartDownloadQueryWithLoadingScreen(const BundleQueryState& query,
                                           std::shared_ptr<StandardLoadingViewController>& view,
                                           std::function<void()> onCompleted) override;
  void ForceLoadDependedBundles(const NumbersLevelBase& level,
                                NumbersGameContent& content) override;
  void LoadBundles(NumbersGameContent& content) override;
  void UnloadGameContentBundles(NumbersGameContent& content) override;
  Platform::Ref<NumbersViewInformer> CreateView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) override;
  void FadeOutAll() override;
  void FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& camera,
                                 const Platform::Bounds& worldBounds,
                                 Base::Action<> onFaded) override;
  void EnableBackgroundSound(float volume) override;
  void PlayCloseSound() override;
};

}  // namespace Velmoor::App::Numbers
