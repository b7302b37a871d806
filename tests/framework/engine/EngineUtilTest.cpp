#include "framework/engine/EngineUtil.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::Engine {
namespace {

class Marker : public Platform::MonoBehaviour {
 public:
  Marker() = default;
};

class EngineUtilTest : public Platform::Testing::EngineTest {};

TEST_F(EngineUtilTest, DestroyObjectTakesEffectAtTheEndOfTheFrame) {
  Platform::Ref<Platform::GameObject> parent = CreateObject("parent");
  Platform::Ref<Platform::GameObject> child = CreateObject("child", parent->Transform());
  EngineUtil::DestroyObject(parent);
  EXPECT_TRUE(parent);
  EXPECT_EQ(Platform::GameObject::Find("child"), child);  // still found this frame
  Step(1);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EngineUtil::DestroyObject(parent);  // a destroyed object is ignored
  EngineUtil::DestroyObject(nullptr);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(EngineUtilTest, DestroyObjectOnAComponentKeepsItsSceneObject) {
  Platform::Ref<Marker> marker = CreateWith<Marker>("holder");
  Platform::Ref<Platform::GameObject> holder = marker->GameObject();
  EngineUtil::DestroyObject(marker);
  Step(1);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(holder);
}

TEST_F(EngineUtilTest, DestroyWithGameObjectRemovesTheWholeObjectOfALiveComponent) {
  Platform::Ref<Marker> marker = CreateWith<Marker>("holder");
  Platform::Ref<Platform::GameObject> holder = marker->GameObject();
  Platform::Ref<Platform::GameObject> child = CreateObject("child", holder->Transform());
  EngineUtil::DestroyWithGameObject(marker);
  EXPECT_TRUE(holder);
  Step(1);
  EXPECT_FALSE(holder);
  EXPECT_FALSE(child);

  EngineUtil::DestroyWithGameObject(marker);  // destroyed: nothing
  EngineUtil::DestroyWithGameObject(Platform::Ref<Marker>());
  Step(1);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Quarn::Engine
