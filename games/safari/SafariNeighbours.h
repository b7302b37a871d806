#pragma once
// The app's side of the safari module: the app configuration, the asset manager, the scene loader
// and the timer service. Each step does nothing (or gives none) when its service is missing. The
// one file of the module that reaches the shell's singletons; made at start-up into the
// Permanent layer (its StartAttribute) under ISafariNeighbours.

#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "games/safari/ISafariNeighbours.h"

namespace Velmoor::App::Safari {

class SafariNeighbours final : public Quarn::Service::ServiceBase, public ISafariNeighbours {
 public:
  SafariNeighbours() = default;

  std::vector<DifficultySet> DifficultySets() override;
  void UnloadGameContentBundles(TrekwoodContent& content) override;
  void StartRoutine(Platform::Routine routine) override;
  void Wait(float seconds, Base::Action<> action) override;
};

}  // namespace Velmoor::App::Safari
