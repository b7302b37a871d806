// The English game's engine layers, their collision rows and the game camera, on the headless
// engine.

#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "english/state/WordvaleLayers.h"
#include "platform/assets/LayerTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/Physics2DRaycaster.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

class WordvaleLayersTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
  }
};

TEST_F(WordvaleLayersTest, TheGameFindsItsLayersByNameInTheProjectsTable) {
  Platform::LayerTables::EngineDefaults().Apply();
  EXPECT_EQ(WordvaleGameState::AvatarLayerIndex(), -1) << "the engine alone has none of them";
  EXPECT_EQ(WordvaleGameState::MarketBasketLayerMask(), 0);
  Platform::LayerMask::SetLayerName(20, "TrashContainer");
  Platform::LayerMask::SetLayerName(21, "Drag");
  Platform::LayerMask::SetLayerName(22, "HUD");
  Platform::LayerMask::SetLayerName(23, "Characters");
  EXPECT_EQ(WordvaleGameState::AvatarLayerIndex(), 20);
  EXPECT_EQ(WordvaleGameState::MarketItemsLayerIndex(), 21);
  EXPECT_EQ(WordvaleGameState::MarketCollectItemsLayerIndex(), 22);
  EXPECT_EQ(WordvaleGameState::MarketBasketLayerIndex(), 23);
  EXPECT_EQ(WordvaleGameState::MarketBasketLayerMask(), 1 << 23);
}

TEST_F(WordvaleLayersTest, ACollisionRowIsReadAndWrittenAsAMaskOfTheSymmetricMatrix) {
  Platform::LayerTables::EngineDefaults().Apply();
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(8), -1) << "every layer meets every layer";
  WordvaleLayers::SetLayerCollisionMask(8, 1 << 8);
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(8), 1 << 8);
  EXPECT_TRUE(Platform::Physics2D::GetIgnoreLayerCollision(3, 8));
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(3) & (1 << 8), 0) << "the other row follows";
  WordvaleLayers::SetLayerCollisionMask(8, -1);
  EXPECT_FALSE(Platform::Physics2D::GetIgnoreLayerCollision(3, 8));
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(-1), 0);
}

TEST_F(WordvaleLayersTest, TheGameCameraSeesItsLayersAndGivesItsMaskBack) {
  auto camera = CreateObject("Camera")->AddComponent<Platform::Camera>();
  camera->SetCullingMask(1 << 3);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->SetAspect(1.5f);
  Platform::LayerMask::SetLayerName(9, "Drag");
  Platform::LayerMask::SetLayerName(10, "HUD");
  Platform::LayerMask::SetLayerName(11, "Characters");
  auto service = std::make_shared<MainCamera>(camera);
  const int seen = camera->CullingMask();
  EXPECT_EQ(seen, (1 << 3) | Platform::LayerMask::GetMask(
                                 {"Default", "Water", "UI", "Drag", "HUD", "Characters"}));
  EXPECT_FLOAT_EQ(service->GetViewHeight(), 10.0f);
  EXPECT_FLOAT_EQ(service->GetViewWidth(), 15.0f);
  ASSERT_TRUE(service->Raycaster());
  EXPECT_TRUE(ExpectLog("No light at Assets/AssetBundle/Wordvale/General/Light.prefab"));
  service->Dispose();
  Step();
  EXPECT_EQ(camera->CullingMask(), 1 << 3);
  EXPECT_FALSE(camera->GameObject()->GetComponent<Platform::Physics2DRaycaster>());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
