#pragma once
// What the section map asks of the rest of the app: the classroom service's store, tutorial,
// news and notifications, the activity configuration's bundles, the asset manager's downloads,
// the connection check, the root UI (the map window, its cover fade, the check-connection
// window) and the classroom's phrases. The map's sub-state and its markers find it in the service
// container's Permanent layer; when nothing is registered there they use
// ClassroomSectionMapNeighbours (tests put a recording fake there).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/core/ClassroomDataManager.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class ClassroomConfig;
class ClassroomSectionConfig;
class ClassroomSectionMapConfig;
class ClassroomSectionMapViewController;
struct ClassroomLevelData;
struct ClassroomSectionData;

class IClassroomSectionMapNeighbours : public virtual Quarn::Service::IService {
 public:
  using LoadState = Brisola::Funvale::AssetBundles::DependedBundlesLoadState;

  // An activity descriptor's bundles.
  struct ActivityBundles {
    std::string MainBundle;
    std::vector<std::string> AdditionalBundles;
  };

  ~IClassroomSectionMapNeighbours() override = default;

  // The registered neighbours, else the app's own (never none).
  static std::shared_ptr<IClassroomSectionMapNeighbours> Find();

  // ---- the classroom's store ----
  virtual Platform::Ref<ClassroomConfig> MainConfig() = 0;
  virtual void ActualizeCurrentSectionData() = 0;
  virtual std::optional<std::string> CurrentSectionId() = 0;
  virtual std::optional<std::string> CurrentBlockId() = 0;
  virtual std::shared_ptr<ClassroomSectionData> CurrentSectionDetails() = 0;
  virtual std::shared_ptr<ClassroomLevelData> LastPlayedLevel() = 0;
  virtual void SetLastPlayedLevel(std::shared_ptr<ClassroomLevelData> level) = 0;
  // The map config the section config points to; none when it cannot be loaded.
  virtual Platform::Ref<ClassroomSectionMapConfig> LoadMapConfig(
      const Platform::Ref<ClassroomSectionConfig>& sectionConfig) = 0;

  // ---- tutorial, news, notifications ----
  virtual bool IsInTutorialStep(TutorialStep step) = 0;
  virtual void InsertTutorialLevelIfNeeded(const std::shared_ptr<ClassroomLevelData>& level) = 0;
  // The level id the news reports as new in that section and block; none when nothing is new.
  virtual std::optional<std::string> GetNewLevelInSection(const std::string& sectionId,
                                                          const std::optional<std::string>& blockId) = 0;
  virtual void SetSectionNewsWasShown(const std::string& sectionId,
                                      const std::optional<std::string>& blockId) = 0;
  virtual void ClearNotifications() = 0;
  virtual void SchedulePushForSection(const std::string& sectionId) = 0;

  // ---- activities and bundles ----
  // The bundles of the activity descriptor named `config`; none when there is no such descriptor.
  virtual std::optional<ActivityBundles> GetActivityBundles(const std::string& config) = 0;
  virtual LoadState GetBundlesState(const std::vector<std::string>& bundleNames) = 0;
  virtual void ForceDownloadBundle(const std::string& bundleName) = 0;
  virtual bool IsConnectionAvailable() = 0;
  virtual void ShowCheckConnection() = 0;
  virtual void PlayLocalizedSound(const std::string& phrase) = 0;
  // One of the classroom's common sounds ("button_ui").
  virtual void PlaySound(const std::string& assetName) = 0;
  virtual Platform::Ref<Quarn::Sound::Sound> MainMusic() = 0;

  // ---- the map window ----
  // Opens the classroom content's section-map window (show mode Usual); `created` gets its
  // controller, made and initialised; nothing is called when the window cannot be made.
  virtual void OpenMapWindow(
      Base::Action<const std::shared_ptr<ClassroomSectionMapViewController>&> created) = 0;
  // The root UI fades its cover out; `faded` runs after it (at once without a root UI).
  virtual void FadeOutCover(Base::Action<> faded) = 0;
};

}  // namespace Velmoor::App::Classroom
