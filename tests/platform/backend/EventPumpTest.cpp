#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/SdlInput.h"
#include "platform/engine/Engine.h"
#include "tests/platform/backend/BackendTest.h"

namespace Platform::Testing {
namespace {

using Names = std::vector<std::string>;

class EventPumpTest : public BackendTest {};

TEST_F(EventPumpTest, TheWindowsEventsArePumpedOncePerFrameWhenTheInputPolls) {
  // The backend adds no input hook of its own: the input extension's poll pumps the window.
  EXPECT_EQ(World().PhaseHookNames(Phase::Input), (Names{"Input"}));
  int pumps = 0;
  Backend().Input().SetPump([&pumps] { ++pumps; });
  Step(3);
  EXPECT_EQ(pumps, 3);
}

TEST_F(EventPumpTest, TheFrameIsDrawnAfterEveryExtensionHookOfTheRenderPhase) {
  EXPECT_EQ(World().PhaseHookNames(Phase::Render), (Names{"Audio", "Video", "SdlBackend"}));
}

}  // namespace
}  // namespace Platform::Testing
