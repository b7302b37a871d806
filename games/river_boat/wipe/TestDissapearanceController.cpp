/*
 * Takes the wipe settings from the running game's configuration, builds the wipe between its two
 * objects and plays it at once; without a running game it only logs an error.
 */
#include "games/river_boat/wipe/TestDissapearanceController.h"

#include "framework/core/logging/LogUtil.h"
#include "games/river_boat/BambooGameState.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "games/river_boat/wipe/DissapearanceController.h"

namespace Velmoor::App::Bamboo {

TestDissapearanceController::TestDissapearanceController() = default;
// Defaulted here, where DissapearanceController is complete: the unique_ptr must be able to delete
// it, and the header only forward-declares it.
TestDissapearanceController::~TestDissapearanceController() = default;

void TestDissapearanceController::Start() {
  const BambooGameState* state = BambooGameState::Running();
  if (state == nullptr || !state->GameConfig()) {
    Quarn::LogUtil::LogError(*this, "No river boat game runs: the wipe has no settings");
    return;
  }
  _controller = std::make_unique<DissapearanceController>(
      _sourceGameObject, _destinationGameObject, state->GameConfig()->DissaperanceInitArgs);
  _controller->StartPlay();
}

}  // namespace Velmoor::App::Bamboo
