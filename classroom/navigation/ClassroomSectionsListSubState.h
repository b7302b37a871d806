#pragma once
// The classroom's first screen: every section (island) as a row of items, one per block.
//
// Life: the game state makes it, sets OnSectionSelectedAction and OnBackAction, and starts it.
// Start asks the service for the sections list; its completion builds the view from the
// classroom configuration, plays the unlock animation of a block just opened (or focuses the
// island of a pending "open_island" action, or the current one), and opens the window with the
// back button. Stop closes that window and destroys the view. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomSubStateBase.h"
#include "classroom/navigation/ClassroomSectionsListNeighbours.h"
#include "platform/engine/Object.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App::Classroom {

class ClassroomSectionsListView;
class ClassroomSectionsListViewController;
class ClassroomSectionsListViewInformer;

class ClassroomSectionsListSubState final
    : public ClassroomSubStateBase,
      public std::enable_shared_from_this<ClassroomSectionsListSubState> {
 public:
  using SectionData = ClassroomSectionsListData::SectionData;
  using LoadState = Brisola::Funvale::AssetBundles::DependedBundlesLoadState;

  static constexpr const char* OpenIslandAction = "open_island";
  static constexpr const char* IslandsListPlace = "islands_list";
  static constexpr const char* ListLoadingError = "List loading error";
  static constexpr const char* DefaultIsland = "Math";
  static constexpr const char* TutorialBlock = "MathBlock1";

  // `neighbours` none: the app's own.
  explicit ClassroomSectionsListSubState(
      std::shared_ptr<IClassroomSectionsListNeighbours> neighbours = nullptr);
  ~ClassroomSectionsListSubState() override;

  // A playable section whose bundles are all on the device was tapped: (section, block id).
  Base::Action<const std::shared_ptr<SectionData>&, const std::optional<std::string>&>
      OnSectionSelectedAction;

  Classroom::SubStateType SubStateType() const override {
    return Classroom::SubStateType::SectionsList;
  }
  Platform::Ref<Quarn::Sound::Sound> Music() const override;
  void Start() override;
  void Stop() override;

  void OnSectionClicked(const std::shared_ptr<SectionData>& sectionData,
                        const std::optional<std::string>& blockId);
  LoadState CheckSectionBundleState(const std::shared_ptr<SectionData>& sectionData);
  bool IsValidSection(const std::string& sectionId,
                      const std::optional<std::string>& blockId) const;

  // ---- for tests and the game state ----
  const Platform::Ref<ClassroomSectionsListView>& View() const noexcept { return _view; }
  const std::shared_ptr<ClassroomSectionsListViewController>& ViewController() const noexcept {
    return _viewController;
  }

 private:
  void OnSectionsListLoaded(bool loaded);
  void ShowView();
  void FocusOnNotificationOrDefaultIsland();
  void ShowPrevBlockSectionToUnlock(const std::shared_ptr<SectionData>& sectionData,
                                    const std::optional<std::string>& blockId);
  void OnWindowCreated(const Platform::Ref<ClassroomSectionsListViewInformer>& informer);

  std::shared_ptr<IClassroomSectionsListNeighbours> _neighbours;
  Platform::Ref<ClassroomSectionsListView> _view;
  std::shared_ptr<ClassroomSectionsListViewController> _viewController;
  bool _stopped = false;
};

}  // namespace Velmoor::App::Classroom
