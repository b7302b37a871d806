/*
 * Runs the base fixture's SetUp first and its TearDown last, so the type registration, the layer
 * name and both clears of the events happen while the engine fixture is up.
 */
#include "tests/games/safari/kit/KitFixture.h"

#include "base/reflection/Registry.h"
#include "games/safari/SafariGameTypes.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/engine/LayerMask.h"

namespace Velmoor::App::Safari::Testing {

void KitTest::SetUp() {
  EngineTest::SetUp();
  RegisterSafariGameTypes(Base::Reflection::Registry::Global());
  EventsManager::Clear();
  Platform::LayerMask::SetLayerName(9, "Drag");
}

void KitTest::TearDown() {
  EventsManager::Clear();
  EngineTest::TearDown();
}

}  // namespace Velmoor::App::Safari::Testing
