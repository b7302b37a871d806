#pragma once
// What the safari module asks of the rest of the app beyond its game-content base: the app
// configuration's difficulty sets, unloading the game's bundles, a routine that outlives the
// game's scene (the scene restarts over two frames) and a real-time delay that outlives the game
// (the app's event system back after the game). The state finds it in the service container's
// Permanent layer, where the start-up puts the app's, SafariNeighbours.

#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Routine.h"
#include "shell/content/FunvaleConfig.h"

namespace Velmoor::App::Safari {

class TrekwoodContent;

class ISafariNeighbours : public virtual Quarn::Service::IService {
 public:
  ~ISafariNeighbours() override = default;

  // The app configuration's, in configuration order; empty without one.
  virtual std::vector<DifficultySet> DifficultySets() = 0;
  virtual void UnloadGameContentBundles(TrekwoodContent& content) = 0;
  // On the app's scene loader.
  virtual void StartRoutine(Platform::Routine routine) = 0;
  // After that many seconds of real time.
  virtual void Wait(float seconds, Base::Action<> action) = 0;
};

}  // namespace Velmoor::App::Safari
