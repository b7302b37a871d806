#pragma once
// The bridge and key puzzles' fixture: the headless engine with the modules registered, the main
// camera (orthographic, size 5, so the view is 17.78 x 10 units around the origin) with the 2D
// and 3D raycasters, an event system fed by a scripted pointer, and, on request, a running
// numbers state whose configuration's hand template an asset provider hands out.

#include <memory>
#include <string>
#include <unordered_map>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersGameState.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Velmoor::App::Numbers::Testing {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Templates by project path.
using UnlockAssetProvider = Velmoor::Testing::MapAssetProvider;

class UnlockPuzzleTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A numbers state runs, its hand template a small object with a renderer.
  void RunNumbersState();
  Vector2 ScreenOf(const Vector3& world) const;
  // The seconds of real time a delayed call waits, stepped at 60 frames per second.
  void Wait(float seconds) { StepSeconds(seconds); }

  Ref<Platform::Camera> camera;
  Ref<Platform::EventSystem> events;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  std::shared_ptr<UnlockAssetProvider> provider;
  std::shared_ptr<NumbersGameState> state;
  Ref<Platform::GameObject> handTemplate;
};

}  // namespace Velmoor::App::Numbers::Testing
