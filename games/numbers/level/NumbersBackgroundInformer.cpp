// Skeleton: the level helper replaces this file.
#include "games/numbers/level/NumbersBackgroundInformer.h"

namespace Velmoor::App::Numbers {

void NumbersBackgroundInformer::InvokeLevelStarted() {}
void NumbersBackgroundInformer::InvokeOnAllObjectsCompleted() {}
void NumbersBackgroundInformer::InvokePlayHedgehogHappy() {}
void NumbersBackgroundInformer::InvokePlayHedgehogSad() {}
void NumbersBackgroundInformer::InvokeAnimationFinished() {}

}  // namespace Velmoor::App::Numbers
