#pragma once
// The tutorial's fixture: the headless engine with every module registered, the content's
// resources, and the service layers emptied after each test.

#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "platform/testing/EngineTest.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::Onboarding::Testing {

using Platform::Ref;
using Platform::Vector3;

class TutorialFixture : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }
  void TearDown() override {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    EngineTest::TearDown();
  }
};

}  // namespace Velmoor::Onboarding::Testing
