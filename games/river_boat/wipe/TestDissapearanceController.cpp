#include "games/river_boat/wipe/TestDissapearanceController.h"

#include "games/river_boat/wipe/DissapearanceController.h"

namespace Velmoor::App::Bamboo {

TestDissapearanceController::TestDissapearanceController() = default;
TestDissapearanceController::~TestDissapearanceController() = default;

void TestDissapearanceController::Start() {}

}  // namespace Velmoor::App::Bamboo
