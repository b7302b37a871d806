/*
 * Declares the stock implementation of the section map's neighbour interface, in a form that can
 * also be registered as a service. It adds no data members, so it makes no difference to callers
 * whether they reach a registered object of this class or the one that Find builds.
 */
#pragma once
// The app's own section-map neighbours: the classroom service (store, tutorial, news,
// notifications, activity configuration), the asset manager, the connection check and the root
// UI. Each step answers neutrally (logged where it matters) when its service is missing.

#include "classroom/navigation/IClassroomSectionMapNeighbours.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App::Classroom {

// ServiceBase lets the container hold it, and the interface is the type that Find asks the
// container for.
class ClassroomSectionMapNeighbours final : public Quarn::Service::ServiceBase,
                                            public IClassroomSectionMapNeighbours {
 public:
  ClassroomSectionMapNeighbours() = default;

  Platform::Ref<ClassroomConfig> MainConfig() override;
  void ActualizeCurrentSectionData() override;
  std::optional<std::string> CurrentSectionId() override;
  std::optional<std::string> CurrentBlockId() override;
  std::shared_ptr<ClassroomSectionData> CurrentSectionDetails() override;
  std::shared_ptr<ClassroomLevelData> LastPlayedLevel() override;
  // Null is accepted and clears the stored level.
  void SetLastPlayedLevel(std::shared_ptr<ClassroomLevelData> level) override;
  Platform::Ref<ClassroomSectionMapConfig> LoadMapConfig(
      const Platform::Ref<ClassroomSectionConfig>& sectionConfig) override;
  bool IsInTutorialStep(TutorialStep step) override;
  void InsertTutorialLevelIfNeeded(const std::shared_ptr<ClassroomLevelData>& level) override;
  std::optional<std::string> GetNewLevelInSection(const std::string& sectionId,
                                                  const std::optional<std::string>& blockId) override;
  void SetSectionNewsWasShown(const std::string& sectionId,
                              const std::optional<std::string>& blockId) override;
  void ClearNotifications() override;
  void SchedulePushForSection(const std::string& sectionId) override;
  std::optional<ActivityBundles> GetActivityBundles(const std::string& config) override;
  LoadState GetBundlesState(const std::vector<std::string>& bundleNames) override;
  void ForceDownloadBundle(const std::string& bundleName) override;
  bool IsConnectionAvailable() override;
  void ShowCheckConnection() override;
  void PlayLocalizedSound(const std::string& phrase) override;
  void PlaySound(const std::string& assetName) override;
  Platform::Ref<Quarn::Sound::Sound> MainMusic() override;
  // On success `created` runs once, before this method returns; on failure it does not run at all.
  // An empty `created` is allowed.
  void OpenMapWindow(
      Base::Action<const std::shared_ptr<ClassroomSectionMapViewController>&> created) override;
  // `faded` may run before this method returns, so a caller should have its own state ready
  // beforehand.
  void FadeOutCover(Base::Action<> faded) override;
};

}  // namespace Velmoor::App::Classroom
