#pragma once
// The app's side of the chemistry module: the running state, the root UI controller and the
// asset manager. Each step does nothing (or answers none, not downloaded) when its service is
// missing. The one file of the module that reaches the shell's singletons; made at start-up into
// the Permanent layer (its StartAttribute) under IChemistryNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/chemistry/IChemistryNeighbours.h"

namespace Velmoor::App::Chemistry {

class ChemistryNeighbours final : public Quarn::Service::ServiceBase, public IChemistryNeighbours {
 public:
  ChemistryNeighbours() = default;

  ChemistryGameState* RunningState() override;
  Platform::Ref<Platform::GameObject> CreateForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) override;
  void FadeInAndOut(std::function<void()> onFadedIn, std::function<void()> onFadedOut) override;
  void EnableBackgroundSound(float volume) override;
  void FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& worldCamera,
                                 const Platform::Bounds& worldBounds,
                                 std::function<void()> onFadedIn) override;
  void FadeOutAll() override;
  EntryPtr GetBundleEntry(const std::string& bundleName) override;
  BundleQueryState GetBundlesQueryForLevel(const SelectableLevel& level,
                                           ChemistryGameContent& content) override;
  BundleQueryState GetBundleTreeQuery(const EntryPtr& entry, const BundleChecker& checker) override;
  BundleQueryState UpdateQuery(const BundleQueryState& query) override;
  void StartDownloadQuery(const BundleQueryState& query) override;
  bool StartDownloadQueryWithConnectionCheck(const BundleQueryState& query) override;
  void ForceLoadDependedBundles(const EntryPtr& entry, const BundleChecker& checker) override;
  void StartDownloadQueryWithLoadingScreen(const BundleQueryState& query,
                                           std::shared_ptr<StandardLoadingViewController>& overlay,
                                           std::function<void()> onCompleted) override;
  void UnloadGameContentBundles(ChemistryGameContent& content) override;
};

}  // namespace Velmoor::App::Chemistry
