#pragma once
// The pieces a block of the section map is built from: a decoration (placed from the block's
// baked layout) and a ground tile, whose width lays the next tile out after it.

#include <string>

#include "classroom/navigation/ClassroomSectionMapData.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Classroom {

class ClassroomSectionMapItemView : public Platform::MonoBehaviour {
 public:
  ClassroomSectionMapItemView() = default;

  // The template id the layout data names.
  std::string Id;

  // Sprite sorting order, local position, scale and Euler angles from the layout.
  void LoadData(const ClassroomSectionMapBlockData::EnvironmentItem& item);
};

class ClassroomSectionMapTileView : public ClassroomSectionMapItemView {
 public:
  ClassroomSectionMapTileView() = default;

  // The tile's length along x (tiles are drawn 10.23 long, not 10.24).
  float Width = 10.23f;
};

}  // namespace Velmoor::App::Classroom
