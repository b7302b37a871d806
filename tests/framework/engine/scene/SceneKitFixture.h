#pragma once
// The scene-kit tests' fixture: the headless engine with the framework's types, an orthographic
// camera at (0, 0, -10) showing 10 units of height on the 1920 x 1080 screen (108 px a unit)
// with a 2D physics raycaster, and pointer events as that camera's raycaster delivers them.

#include <memory>

#include "base/reflection/Registry.h"
#include "framework/FrameworkTypes.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"

namespace Quarn::SceneKitTests {

class SceneKitTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr float kPixelsPerUnit = 108.0f;

  void SetUp() override {
    EngineTest::SetUp();
    RegisterFrameworkTypes(Base::Reflection::Registry::Global());
    Platform::RegisterPhysicsTypes(Base::Reflection::Registry::Global());
    camera = CreateWith<Platform::Camera>("Main Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->GameObject()->SetTag("MainCamera");
    camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
    raycaster = camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  }

  // Pointer data pressed through the camera, at `position` (screen pixels), moved by `delta`.
  std::shared_ptr<Platform::PointerEventData> Pointer(Platform::Vector2 position,
                                                      Platform::Vector2 delta = {},
                                                      int pointerId = -1) {
    auto data = std::make_shared<Platform::PointerEventData>(nullptr);
    data->SetPointerId(pointerId);
    data->SetPosition(position);
    data->SetPressPosition(position - delta);
    data->SetDelta(delta);
    Platform::RaycastResult press;
    press.module = raycaster;
    data->SetPointerPressRaycast(press);
    return data;
  }
  static Platform::Vector2 Centre() { return {960.0f, 540.0f}; }

  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Platform::Physics2DRaycaster> raycaster;
};

}  // namespace Quarn::SceneKitTests
