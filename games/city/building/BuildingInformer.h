#pragma once
// The building template of a blueprint: its blocks and looks (a block host), the ids of the
// placement's ground blocks that form its foundation, and where the finishing celebration
// stands (none: at world (0, 8, 0)).

#include <cstdint>
#include <vector>

#include "games/city/building/BuildingBlockHostBase.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Citylife {

class BuildingInformer final : public BuildingBlockHostBase {
 public:
  Platform::Ref<Platform::Transform> CelebrationPosition;
  std::vector<std::int32_t> GroundBlocksIndexes;
};

}  // namespace Velmoor::App::Citylife
