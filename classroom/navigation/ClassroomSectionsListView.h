#pragma once
// The sections list's scrolling world: one item per section block (one per section without a
// configuration), side by side `_itemsDelta` apart, under a camera the child drags sideways; the
// background layers follow that camera. A bounded row keeps the camera inside the items; a ring
// repeats the items (at least twice, at least `_minItemsCount` in all) and moves them round
// the camera whenever it has travelled a whole slot, so the strip never ends. Items are moved,
// never made or destroyed, while scrolling.
//
// Life: cloned by the sub-state from the classroom configuration, Init builds the items; Dispose
// kills the hand timer and every item's polling timer before the object is destroyed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/navigation/ClassroomSectionListItemState.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class GameObject;
}
namespace Velmoor::Lib::Cameras {
class BoundedCamera;
class DraggableCamera;
}  // namespace Velmoor::Lib::Cameras

namespace Velmoor::App::Classroom {

class ClassroomSectionListItem;
class IClassroomSectionsListNeighbours;

class ClassroomSectionsListView : public Platform::MonoBehaviour {
 public:
  using SectionData = ClassroomSectionsListData::SectionData;
  using LoadState = Brisola::Funvale::AssetBundles::DependedBundlesLoadState;
  using ItemSelectedAction =
      Base::Action<const std::shared_ptr<SectionData>&, const std::optional<std::string>&>;
  using CheckProgress = Base::Func<LoadState, const std::shared_ptr<SectionData>&>;
  using ItemAction = Base::Action<const Platform::Ref<ClassroomSectionListItem>&>;

  ClassroomSectionsListView();
  ~ClassroomSectionsListView() override;

  // `neighbours` are handed on to the items (sound, analytics, connection, news).
  void Init(std::shared_ptr<ClassroomSectionsListData> sectionData,
            ItemSelectedAction onItemSelectedAction, CheckProgress checkProgress,
            std::shared_ptr<IClassroomSectionsListNeighbours> neighbours);
  const std::vector<Platform::Ref<ClassroomSectionListItem>>& Items() const noexcept {
    return _items;
  }
  void Dispose();

  // The first item of that section and block (none equals none).
  Platform::Ref<ClassroomSectionListItem> GetItem(const std::string& sectionId,
                                                  const std::optional<std::string>& blockId) const;
  // The first item of that section (and that block, when one is given); nothing when none.
  void FocusOnItem(const std::string& id, const std::optional<std::string>& blockId, float time,
                   ItemAction onComplete);
  // Moves the locked camera's x to the item's in `time` seconds, then unlocks and calls back.
  void FocusOnItem(const Platform::Ref<ClassroomSectionListItem>& item, float time,
                   ItemAction onComplete);
  // The state of the first item of that section Type; CommingSoon when there is none.
  ClassroomSectionListItemState::State GetItemState(const SectionData& sectionData) const;
  void StartDownloadItem(const SectionData& sectionData);
  void ShowUnlockAnimation(const std::string& sectionId, const std::optional<std::string>& blockId,
                           Base::Action<> onComplete);
  // `time` above 0: hidden again after 1 s; otherwise until the view goes.
  void ShowTutorHand(const Platform::Vector3& position, bool withEffects, float time);
  void SetDragEnabled(bool enabled);

  // The number of copies of the items: 1 for a row; for a ring ceil(min / real), at least 2.
  static int CopiesCount(bool cicled, int minItemsCount, int realItemsCount);
  // Places the ring's items round that camera x.
  void UpdateRingLayout(float cameraX);
  int RealItemsCount() const noexcept { return _realItemsCount; }

  // The document's fields.
  Platform::Ref<Lib::Cameras::DraggableCamera> _draggableCamera;
  Platform::Ref<Lib::Cameras::BoundedCamera> _boundedCamera;
  float _itemsDelta = 0.0f;
  int _minItemsCount = 0;
  std::vector<Platform::Ref<ClassroomSectionListItem>> _itemPrefabs;
  Platform::Ref<Platform::GameObject> _backgroundHolder;
  Platform::Ref<Platform::GameObject> _tutorHand;
  Platform::Ref<Platform::GameObject> _screenFX;
  bool _cicled = false;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void InitBackground();
  int CountRealItems();
  void CreateItems(const std::shared_ptr<IClassroomSectionsListNeighbours>& neighbours);
  void AddItem(const Platform::Ref<ClassroomSectionListItem>& prefab,
               const std::shared_ptr<SectionData>& section,
               const std::optional<std::string>& blockId,
               const std::shared_ptr<IClassroomSectionsListNeighbours>& neighbours);
  void OnItemClicked(const std::shared_ptr<SectionData>& section,
                     const std::optional<std::string>& blockId);
  void SetCameraBounds();
  float CameraX() const;

  std::shared_ptr<ClassroomSectionsListData> _sectionData;
  ItemSelectedAction _onItemSelectedAction;
  float _lastChangePositionX = 0.0f;
  int _realItemsCount = 0;
  std::vector<Platform::Ref<ClassroomSectionListItem>> _items;
  CheckProgress _checkProgress;
  Platform::Tween _tutorHideTween;
  Platform::Tween _focusTween;
};

}  // namespace Velmoor::App::Classroom
