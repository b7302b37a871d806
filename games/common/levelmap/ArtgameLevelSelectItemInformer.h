#pragma once
// The colouring game's level-map item: the numbers game's item as it is, under the colouring
// game's own name for its templates.

#include "games/common/levelmap/NumbersLevelSelectItemInformer.h"

namespace Velmoor::App::Common {

class ArtgameLevelSelectItemInformer : public NumbersLevelSelectItemInformer {
 public:
  ArtgameLevelSelectItemInformer() = default;
};

}  // namespace Velmoor::App::Common
