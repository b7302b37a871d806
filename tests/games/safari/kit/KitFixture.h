#pragma once
// The kit's tests: a headless engine with the safari module registered, the event bus emptied
// before and after each test (it is process-wide), and the "Drag" layer named.

#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Safari::Testing {

class KitTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace Velmoor::App::Safari::Testing
