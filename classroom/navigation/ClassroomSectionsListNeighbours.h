#pragma once
// What the sections list asks of the rest of the app: the classroom service and its store,
// tutorial, news and analytics, the bundle catalogue, the connection check, the scheduled
// push/deep-link actions and the root UI. The list reaches them only through this interface, so
// that its screens run against a recording fake in tests; MakeClassroomSectionsListNeighbours
// gives the app's own. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/core/ClassroomData.h"
#include "platform/engine/Object.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class GameObject;
}
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class ClassroomSaveData;
class ClassroomSectionsListView;
class ClassroomSectionsListViewInformer;

class IClassroomSectionsListNeighbours {
 public:
  using SectionData = ClassroomSectionsListData::SectionData;
  using LoadState = Brisola::Funvale::AssetBundles::DependedBundlesLoadState;

  // A pending push or deep-link action.
  struct PendingAction {
    std::string Name;
    std::optional<std::string> Parameter;
  };

  virtual ~IClassroomSectionsListNeighbours() = default;

  // ---- classroom service ----
  virtual void LoadSectionsList(Base::Action<bool> onLoaded) = 0;
  virtual void ShowNetworkError(const std::string& message) = 0;
  virtual void DownloadStartedSectionBundles(const std::string& sectionId) = 0;
  virtual std::optional<std::string> CurrentSectionId() = 0;
  virtual std::optional<std::string> CurrentBlockId() = 0;
  // The child's classroom save; none when there is none yet.
  virtual std::shared_ptr<ClassroomSaveData> LocalData() = 0;
  // The list view template of the main configuration; none while it is not loaded.
  virtual Platform::Ref<ClassroomSectionsListView> ListViewPrefab() = 0;
  // The activity configuration's main music.
  virtual Platform::Ref<Quarn::Sound::Sound> MainMusic() = 0;
  // One of the classroom's common sounds, once.
  virtual void PlaySound(const std::string& soundId) = 0;

  // ---- progress store, tutorial and news ----
  virtual void ClearLastPlayedLevel() = 0;
  virtual void ActualizeSectionList() = 0;
  virtual std::shared_ptr<ClassroomSectionsListData> SectionsListData() = 0;
  virtual std::optional<std::string> GetCurrentUnlockedBlockId() = 0;
  virtual void CompleteCurrentBlockInSectionList() = 0;
  // The first-run tutorial is at its first step (the first island and its first video).
  virtual bool IsInFirstTutorialStep() = 0;
  virtual bool HasSomethingNewInSection(const std::string& sectionId,
                                        const std::optional<std::string>& blockId) = 0;

  // ---- analytics ----
  virtual void TrackIslandClicked(const std::string& sectionType,
                                  const std::optional<std::string>& blockId) = 0;
  virtual void TrackIslandDownloadClicked(const std::string& sectionType,
                                          const std::optional<std::string>& blockId,
                                          const LoadState& state) = 0;
  virtual void TrackIslandDownloadFinished(const std::string& sectionType,
                                           const std::optional<std::string>& blockId) = 0;

  // ---- bundles and connection ----
  // The combined state of the bundles the section's configuration lists.
  virtual LoadState SectionBundlesState(const SectionData& section) = 0;
  virtual bool IsConnectionAvailable() = 0;
  virtual void CheckConnection(Base::Action<bool> onChecked) = 0;

  // ---- scheduled actions ----
  virtual std::vector<PendingAction> PendingActions() = 0;
  virtual bool ActionWasProcessed(const std::string& action, const std::string& place) = 0;
  virtual void AddProcessedAction(const std::string& action, const std::string& place) = 0;

  // ---- root UI ----
  virtual void ShowCheckConnection() = 0;
  // Opens the sections list window (show mode Usual); `onCreated` gets it, or none when it
  // cannot be made.
  virtual void CreateListWindow(
      Base::Action<const Platform::Ref<ClassroomSectionsListViewInformer>&> onCreated) = 0;
  virtual void FadeOutAll() = 0;
};

// The app's own: the classroom service, the shell's services and the root UI controller. Each
// step does nothing (neutral answers) when its service is missing.
std::shared_ptr<IClassroomSectionsListNeighbours> MakeClassroomSectionsListNeighbours();

}  // namespace Velmoor::App::Classroom
