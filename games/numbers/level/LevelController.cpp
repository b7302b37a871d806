// Skeleton: the level helper replaces this file.
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/level/LevelControllerBase.h"

namespace Velmoor::App::Numbers {

std::shared_ptr<LevelControllerBase> NumbersLevelBase::Create(
    const Platform::Ref<NumbersViewInformer>&) {
  return nullptr;
}

}  // namespace Velmoor::App::Numbers
