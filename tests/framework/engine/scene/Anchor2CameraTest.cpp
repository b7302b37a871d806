/*
 * Checks that an object anchored to an orthographic camera keeps its offset from the chosen corner
 * of the view. Each test runs against a camera with a known position and size, so the corners can
 * be worked out by hand. The anchor is moved by an explicit update or by a whole frame step, and
 * its position is then compared exactly.
 */
#include "framework/engine/scene/Anchor2Camera.h"

#include <gtest/gtest.h>

#include "base/Any.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/FrameworkTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::Lib::Cameras {
namespace {

using Platform::Ref;
using Platform::Vector3;

// An orthographic camera at (10, 20) showing 8 x 4 units, and an object anchored to it.
class Anchor2CameraTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Quarn::RegisterFrameworkTypes(Base::Reflection::Registry::Global());
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    // The size is half the view height, so the view is 4 high and, with an aspect of 2, 8 wide.
    // Around (10, 20) it spans x from 6 to 14 and y from 18 to 22.
    camera->SetOrthographicSize(2.0f);
    camera->SetAspect(2.0f);
    camera->Transform()->SetPosition({10.0f, 20.0f, -10.0f});
    anchor = CreateWith<Anchor2Camera>("Pinned");
    anchor->Transform()->SetPosition({0.0f, 0.0f, 5.0f});
  }
  Vector3 Position() const { return anchor->Transform()->Position(); }

  Ref<Platform::Camera> camera;
  Ref<Anchor2Camera> anchor;
};

TEST_F(Anchor2CameraTest, TheObjectKeepsItsOffsetFromTheChosenCorner) {
  Step();
  EXPECT_EQ(Position(), Vector3(0.0f, 0.0f, 5.0f));  // no camera: nothing happens
  anchor->SetAnchoredCamera(camera);
  anchor->SetLeft(true);
  // The depth part of the offset is dropped: the 7 is stored as 0, and the object keeps its own z
  // of 5 throughout.
  anchor->SetOffset({1.0f, -1.0f, 7.0f});
  EXPECT_EQ(anchor->Offset(), Vector3(1.0f, -1.0f, 0.0f));
  // One unit right of and one below the view's top-left corner (6, 22).
  Base::Reflection::TypeOf<Anchor2Camera>()->GetField("_top")->SetValue(
      Base::Reflection::ObjectRef::Of(anchor.Get()), Base::Any::From(true));
  anchor->InvokeUpdate();
  EXPECT_EQ(Position(), Vector3(7.0f, 21.0f, 5.0f));
  // From the bottom-left corner (6, 18).
  Base::Reflection::TypeOf<Anchor2Camera>()->GetField("_top")->SetValue(
      Base::Reflection::ObjectRef::Of(anchor.Get()), Base::Any::From(false));
  anchor->InvokeUpdate();
  EXPECT_EQ(Position(), Vector3(7.0f, 17.0f, 5.0f));
  // With the camera at the origin, the bottom-right corner is (4, -2). Adding the offset (1, -1)
  // gives (5, -3).
  anchor->SetLeft(false);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  Step();  // placed again in the late frame step
  EXPECT_EQ(Position(), Vector3(5.0f, -3.0f, 5.0f));
}

}  // namespace
}  // namespace Velmoor::Lib::Cameras
