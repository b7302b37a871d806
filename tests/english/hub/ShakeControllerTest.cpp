// The hub's shake detector: a shake above the threshold raises Shake, and the next one counts
// only once the time-out since the last has passed; the device is read once a frame.

#include "english/hub/ShakeController.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/services/ServiceContainer.h"
#include "platform/device/DeviceAccelerometer.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;

class ShakeControllerTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "MainMenuLayer";

  void SetUp() override {
    EngineTest::SetUp();
    device = std::make_shared<Platform::Device::RecordingDeviceAccelerometer>();
    previous = Platform::Device::SetAccelerometer(device);
    ServiceContainer::Add(kLayer, std::make_shared<EngineEventProxy>());
    shake = ServiceContainer::Add(kLayer, std::make_shared<ShakeController>(4.4f, 2.0f));
    ServiceContainer::InitializeLayer(kLayer);
    subscription = shake->Shake().Subscribe([this] { ++shakes; });
  }
  void TearDown() override {
    subscription.Dispose();
    if (ServiceContainer::HasLayer(kLayer)) ServiceContainer::Dispose(kLayer);
    Platform::Device::SetAccelerometer(previous);
    EngineTest::TearDown();
  }

  // One frame of `seconds` with the device feeling `g` (in units of gravity) along x.
  void Feel(float g, float seconds = 0.1f) {
    device->Answer = Platform::Vector3(g, 0.0f, 0.0f);
    Step(1, seconds);
    device->Answer = Platform::Device::LocalDeviceAccelerometer::AtRest();
  }

  std::shared_ptr<Platform::Device::RecordingDeviceAccelerometer> device;
  std::shared_ptr<Platform::Device::IDeviceAccelerometer> previous;
  std::shared_ptr<ShakeController> shake;
  Base::Subscription subscription;
  int shakes = 0;
};

TEST_F(ShakeControllerTest, AtRestAndGentleMovesRaiseNothing) {
  Step(10, 0.1f);
  Feel(2.0f);  // exactly the threshold is no shake
  Feel(1.5f);
  EXPECT_EQ(shakes, 0);
  EXPECT_GT(device->Reads, 0);
}

TEST_F(ShakeControllerTest, ShakesOneSecondApartRaiseOneAndAFifthSecondShakeASecond) {
  Feel(3.0f);
  EXPECT_EQ(shakes, 1);
  const int readsAfterShake = device->Reads;
  Step(9, 0.1f);  // 1 s after the first
  Feel(3.0f);
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(device->Reads, readsAfterShake) << "the device is not read within the time-out";
  Step(39, 0.1f);  // 5 s after the first
  Feel(-2.5f);
  EXPECT_EQ(shakes, 2);
}

TEST_F(ShakeControllerTest, TheDebugShakeRaisesAtOnceAndTheLayerEndsTheWatch) {
  shake->InvokeShake();
  EXPECT_EQ(shakes, 1);
  ServiceContainer::Dispose(kLayer);
  const int reads = device->Reads;
  Feel(5.0f);
  EXPECT_EQ(device->Reads, reads);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
