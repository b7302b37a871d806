// Skeleton: the level helper replaces this file.
#include "games/numbers/level/LevelControllerBase.h"

#include "games/numbers/level/NumbersBackgroundInformer.h"

namespace Velmoor::App::Numbers {

LevelControllerBase::LevelControllerBase(Platform::Ref<NumbersViewInformer> informer)
    : ControllerBase<NumbersViewInformer>(std::move(informer)) {}
LevelControllerBase::~LevelControllerBase() = default;
void LevelControllerBase::Close() {}
void LevelControllerBase::Initialize(const NumbersControllerInitArgs& initArgs) {
  _initArgs.emplace(initArgs);
}
void LevelControllerBase::OnPuzzleCompleted(std::int32_t) {}
void LevelControllerBase::OnPuzzleContinue(std::int32_t) {}
void LevelControllerBase::HideHand() {}
Platform::Ref<NumbersLevelBase> LevelControllerBase::CurrentLevel() const {
  return _initArgs ? _initArgs->Level() : nullptr;
}
void LevelControllerBase::CompleteOrContinue(bool) {}
void LevelControllerBase::AssignHedgehogEvents(const Platform::Ref<NumbersBackgroundInformer>&) {}
void LevelControllerBase::ShowHand(const Platform::Vector3&) {}

}  // namespace Velmoor::App::Numbers
