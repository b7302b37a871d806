#pragma once
// One block of the section map: it lays out the block's ground tiles left to right, its
// decorations and its level markers from the block's baked layout, links the markers into a road
// (PreviousLevel/NextLevel, continued across blocks by the map view) and hands each marker its
// level record. Missing templates leave those pieces out.

#include <memory>
#include <string>
#include <vector>

#include "classroom/core/OrderedMap.h"
#include "classroom/navigation/ClassroomSectionMapData.h"
#include "classroom/navigation/ClassroomSectionMapLevelBaseView.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Classroom {

class ClassroomSectionMapConfig;
class ClassroomSectionMapItemView;
class ClassroomSectionMapTileView;
struct ClassroomBlockData;

class ClassroomSectionMapBlockView : public Platform::MonoBehaviour {
 public:
  using LevelViewRef = Platform::Ref<ClassroomSectionMapLevelBaseView>;

  ClassroomSectionMapBlockView() = default;

  // ---- editor-set ----
  LevelViewRef RequiredLevelPrefab;
  Platform::Ref<Platform::Transform> TilesFolder;
  Platform::Ref<Platform::Transform> EnvironmentFolder;
  Platform::Ref<Platform::Transform> LevelsFolder;

  // ---- run time ----
  std::string Id;
  LevelViewRef FirstLevel;
  LevelViewRef LastLevel;

  float Width() const noexcept { return _width; }
  const std::shared_ptr<ClassroomBlockData>& Data() const noexcept { return _data; }
  // Level id → marker, in layout order.
  const OrderedMap<LevelViewRef>& Levels() const noexcept { return _levels; }
  const std::vector<Platform::Ref<ClassroomSectionMapTileView>>& Tiles() const noexcept {
    return _tiles;
  }
  const std::vector<Platform::Ref<ClassroomSectionMapItemView>>& Items() const noexcept {
    return _items;
  }

  void Init(const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera,
            ClassroomSectionMapLevelBaseView::ClickAction levelClickAction);
  void LoadGraphics(const ClassroomSectionMapBlockData& data,
                    const Platform::Ref<ClassroomSectionMapConfig>& mapConfig);
  void LoadData(std::shared_ptr<ClassroomBlockData> data);
  // Continues the road from the previous block's last marker.
  void SetFistLevelRoad(const LevelViewRef& previousLevel);
  void SetNextLevelForLastLevel(const LevelViewRef& nextLevel);
  LevelViewRef GetLevel(const ClassroomLevelData& level) const;
  LevelViewRef GetLevel(const std::string& levelId) const;
  static LevelViewRef GetLevel(const std::vector<LevelViewRef>& levels, const std::string& id);
  void Dispose();

 private:
  void LinkRoad();

  Platform::Ref<ClassroomSectionMapConfig> _mapConfig;
  Platform::Ref<Lib::Cameras::DraggableCamera> _draggableCamera;
  ClassroomSectionMapLevelBaseView::ClickAction _levelClickAction;
  std::shared_ptr<ClassroomBlockData> _data;
  OrderedMap<LevelViewRef> _levels;
  std::vector<Platform::Ref<ClassroomSectionMapTileView>> _tiles;
  std::vector<Platform::Ref<ClassroomSectionMapItemView>> _items;
  float _width = 0.0f;
};

}  // namespace Velmoor::App::Classroom
