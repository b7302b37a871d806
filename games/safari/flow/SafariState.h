#pragma once
// The in-game states of the safari game: configuration assets of the location's chain, run by the
// game state's StateMachine<SafariState>. A level runs GameStart → LevelStart (the cat goes on
// the train, the bell rings) → TrainRunning (to the port) → LoadCargo (carriages loaded from the
// ship) → TrainRunning (to the zoo) → UnloadCargo (the cargo handed to the elephant) → LevelEnd
// (the train runs back, the next level starts) → LevelStart …; the last level ("100_0") leaves
// LoadCargo for its own game-end run instead.
//
// A state begins when the machine makes it current: OnLoaded first when it was resumed from the
// save (then its save-on-start is skipped), then OnStart, which sets the camera's right border,
// saves when SaveOnStart is set and subscribes to the StopEventConditions. Any of those events
// while the state is enabled moves on to NextState. OnStop unsubscribes and, with SaveOnStop
// (the default), saves naming NextState as the state to resume in. Main thread only; the saves
// write on worker threads.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "shell/app/gamestates/InContentStateSOBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

