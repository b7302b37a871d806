/*
 * Builds a map block's scene pieces from its baked layout and links its markers into a road. Init
 * comes first, because LoadGraphics copies the camera and the click action into the markers as it
 * clones them. LoadGraphics ends with LinkRoad, which finds the block's two end markers; the
 * neighbour setters then join those to adjacent blocks. LoadData comes last and matches level
 * records to markers by id, since a plain marker draws its road piece at that moment.
 */
#include "classroom/navigation/ClassroomSectionMapBlockView.h"

#include "classroom/core/ClassroomData.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void ClassroomSectionMapBlockView::Init(
    const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera,
    ClassroomSectionMapLevelBaseView::ClickAction levelClickAction) {
  _draggableCamera = draggableCamera;
  _levelClickAction = std::move(levelClickAction);
}

// Adds to what the block already holds: new tiles continue after the last one in _tiles. Without a
// config no tile or decoration is made, but markers still are, as they come from
// RequiredLevelPrefab.
void ClassroomSectionMapBlockView::LoadGraphics(
    const ClassroomSectionMapBlockData& data,
    const Platform::Ref<ClassroomSectionMapConfig>& mapConfig) {
  _mapConfig = mapConfig;
  Id = data.Id;
  const auto own = Transform();

  const auto tilesFolder = TilesFolder ? TilesFolder : own;
  for (const std::string& tileId : data.Tiles) {
    const auto prefab = _mapConfig ? _mapConfig->GetTilePrefab(tileId) : nullptr;
    // An unknown id leaves no gap, because the next tile is placed after the last one actually
    // made.
    if (!prefab) continue;
    const auto tile = Platform::Object::Instantiate(prefab, tilesFolder, false);
    if (_tiles.empty()) {
      tile->Transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    } else {
      // With widths of 10.23, three tiles start at x 0, 10.23 and 20.46, and _width below becomes
      // 30.69.
      const auto& previous = _tiles.back();
      const Platform::Vector3 at = previous->Transform()->LocalPosition();
      tile->Transform()->SetLocalPosition({at.x + previous->Width, at.y, at.z});
    }
    _tiles.push_back(tile);
  }
  if (!_tiles.empty()) _width = _tiles.back()->Transform()->LocalPosition().x + _tiles.back()->Width;

  const auto environmentFolder = EnvironmentFolder ? EnvironmentFolder : own;
  for (const auto& item : data.Environment) {
    const auto prefab = _mapConfig ? _mapConfig->GetEnvironmentPrefab(item.Id) : nullptr;
    if (!prefab) continue;
    const auto view = Platform::Object::Instantiate(prefab, environmentFolder, false);
    view->LoadData(item);
    _items.push_back(view);
  }

  const auto levelsFolder = LevelsFolder ? LevelsFolder : own;
  if (RequiredLevelPrefab) {
    LevelViewRef previous;
    for (const auto& level : data.Levels) {
      if (!level) continue;
      const auto marker = Platform::Object::Instantiate(RequiredLevelPrefab, levelsFolder, false);
      // Later markers are drawn over earlier ones.
      if (previous && previous->Renderer && marker->Renderer)
        marker->Renderer->SetSortingOrder(previous->Renderer->SortingOrder() + 1);
      marker->Transform()->SetLocalPosition(level->Position);
      marker->Id = level->Id;
      marker->PreviousLevelId = level->PreviousLevelId;
      marker->Title = level->Title;
      if (marker->Text) marker->Text->SetText(level->Title);
      marker->GameObject()->SetName(level->Id);
      marker->Type = level->Type;
      marker->_draggableCamera = _draggableCamera;
      marker->_clickAction = _levelClickAction;
      _levels.Set(level->Id, marker);
      previous = marker;
    }
  }
  // Linking waits until the markers exist, since a level may name a predecessor that stands later
  // in the list.
  LinkRoad();
}

void ClassroomSectionMapBlockView::LinkRoad() {
  const auto own = Transform();
  const auto levelsFolder = LevelsFolder ? LevelsFolder : own;
  // Taken from the hierarchy rather than from _levels, so markers already standing under the
  // folder join the road too.
  const auto markers = levelsFolder->GetComponentsInChildren<ClassroomSectionMapLevelBaseView>(true);
  // Clearing needs its own pass: inside the next loop it could wipe a NextLevel that an earlier
  // marker had just set. It also drops links to other blocks, so those must be set after this
  // method.
  for (const auto& marker : markers) {
    marker->PreviousLevel = nullptr;
    marker->NextLevel = nullptr;
  }
  for (const auto& marker : markers) {
    const auto previous = GetLevel(markers, marker->PreviousLevelId);
    // Its own id, or one naming no marker, starts the road.
    if (!previous || previous == marker) continue;
    marker->PreviousLevel = previous;
    // When two markers name the same predecessor, both point back to it, but it points on to the
    // later one.
    previous->NextLevel = marker;
  }
  FirstLevel = nullptr;
  LastLevel = nullptr;
  // The first match in marker order wins. With A, B and C each following the one before, A has no
  // predecessor and C no successor, so they become the ends.
  for (const auto& marker : markers) {
    if (!FirstLevel && !marker->PreviousLevel) FirstLevel = marker;
    if (!LastLevel && !marker->NextLevel) LastLevel = marker;
  }
}

void ClassroomSectionMapBlockView::LoadData(std::shared_ptr<ClassroomBlockData> data) {
  _data = std::move(data);
  if (_data) {
    for (const auto& level : _data->Levels) {
      if (!level) continue;
      const auto marker = GetLevel(level->Id);
      if (!marker) continue;
      marker->LoadData(level);
    }
  }
  // Markers left without a record still get a LoadData call with null, so they can do the part
  // that needs no record, such as drawing the road. Markers holding a record from an earlier call
  // keep it.
  for (const auto& [id, marker] : _levels) {
    if (!marker || marker->Data()) continue;
    marker->LoadData(nullptr);
  }
}

// Call it before LoadData: a plain marker reads PreviousLevel there, and setting the link alone
// redraws nothing.
void ClassroomSectionMapBlockView::SetFistLevelRoad(const LevelViewRef& previousLevel) {
  if (FirstLevel) FirstLevel->PreviousLevel = previousLevel;
}

void ClassroomSectionMapBlockView::SetNextLevelForLastLevel(const LevelViewRef& nextLevel) {
  if (LastLevel) LastLevel->NextLevel = nextLevel;
}

ClassroomSectionMapBlockView::LevelViewRef ClassroomSectionMapBlockView::GetLevel(
    const ClassroomLevelData& level) const {
  return GetLevel(level.Id);
}

ClassroomSectionMapBlockView::LevelViewRef ClassroomSectionMapBlockView::GetLevel(
    const std::string& levelId) const {
  const LevelViewRef* found = _levels.Find(levelId);
  return found ? *found : nullptr;
}

ClassroomSectionMapBlockView::LevelViewRef ClassroomSectionMapBlockView::GetLevel(
    const std::vector<LevelViewRef>& levels, const std::string& id) {
  for (const auto& level : levels)
    if (level && level->Id == id) return level;
  return nullptr;
}

// Markers are disposed before the map is cleared, while they can still be reached to stop their
// download polling.
void ClassroomSectionMapBlockView::Dispose() {
  for (const auto& [id, marker] : _levels)
    if (marker) marker->Dispose();
  _levels.Clear();
  _tiles.clear();
  _items.clear();
}

}  // namespace Velmoor::App::Classroom
