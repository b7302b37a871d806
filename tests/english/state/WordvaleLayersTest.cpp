// The English game's engine layers, their collision rows and the game camera, on the headless
// engine.

#include <gtest/gtest.h>

#include <string_view>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "english/state/WordvaleLayers.h"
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

// The four indices are resolved through the layer table at the time of the call. The second half
// proves this by moving a name to another index: a cached index would still give the old one.
TEST_F(WordvaleLayersTest, TheGameFindsItsLayersByNameInTheProjectsTable) {
  using Platform::LayerMask;
  // Every engine has the shipped table, which names each layer the game looks up.
  for (const std::string_view name : {WordvaleLayers::Avatar, WordvaleLayers::MarketItems,
                                      WordvaleLayers::MarketCollectItems,
                                      WordvaleLayers::MarketBasket})
    EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
  // The game's names for its layers differ from those in the table: the avatar's is
  // "TrashContainer", and the market's items, collected items and basket are "Drag", "HUD" and
  // "Characters".
  EXPECT_EQ(WordvaleGameState::AvatarLayerIndex(), LayerMask::NameToLayer("TrashContainer"));
  EXPECT_EQ(WordvaleGameState::MarketItemsLayerIndex(), LayerMask::NameToLayer("Drag"));
  EXPECT_EQ(WordvaleGameState::MarketCollectItemsLayerIndex(), LayerMask::NameToLayer("HUD"));
  EXPECT_EQ(WordvaleGameState::MarketBasketLayerIndex(), LayerMask::NameToLayer("Characters"));
  // A layer moved in the table is found where it now is.
  const int basket = LayerMask::NameToLayer("Characters");
  const int free = 31;
  // The move needs an unnamed target, so the test stops here if the table ever comes to use this
  // index.
  ASSERT_EQ(LayerMask::LayerToName(free), "");
  // The old entry is cleared first, so the name stands at one index when it is looked up again.
  LayerMask::SetLayerName(basket, "");
  LayerMask::SetLayerName(free, "Characters");
  EXPECT_EQ(WordvaleGameState::MarketBasketLayerIndex(), free);
  EXPECT_EQ(WordvaleGameState::MarketBasketLayerMask(), 1 << free);
}

// In a row's mask, bit n is set when the layer collides with layer n. The engine's matrix stores
// the opposite, whether a pair is ignored, hence the negation in the comparison.
TEST_F(WordvaleLayersTest, ACollisionRowIsReadAndWrittenAsAMaskOfTheSymmetricMatrix) {
  const int shipped = WordvaleLayers::GetLayerCollisionMask(8);
  for (int layer = 0; layer < 32; ++layer)
    EXPECT_EQ((shipped & (1 << layer)) != 0,
              !Platform::Physics2D::GetIgnoreLayerCollision(8, layer))
        << "the shipped row, at layer " << layer;
  // Leaves layer 8 colliding with itself alone: the write clears the bits that are absent from the
  // mask as well as setting those that are present.
  WordvaleLayers::SetLayerCollisionMask(8, 1 << 8);
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(8), 1 << 8);
  EXPECT_TRUE(Platform::Physics2D::GetIgnoreLayerCollision(3, 8));
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(3) & (1 << 8), 0) << "the other row follows";
  // -1 has all 32 bits set, so this also undoes the ignored pairs made above.
  WordvaleLayers::SetLayerCollisionMask(8, -1);
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(8), -1) << "every layer meets layer 8";
  EXPECT_FALSE(Platform::Physics2D::GetIgnoreLayerCollision(3, 8));
  // A negative index, as a failed name lookup gives, reads as a row without collisions.
  EXPECT_EQ(WordvaleLayers::GetLayerCollisionMask(-1), 0);
}

TEST_F(WordvaleLayersTest, TheGameCameraSeesItsLayersAndGivesItsMaskBack) {
  auto camera = CreateObject("Camera")->AddComponent<Platform::Camera>();
  // Layer 3 is not among those the game adds. It shows that the camera's earlier mask is extended
  // rather than replaced, and that disposal restores exactly this value.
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
  // The orthographic size is half the view's height, so 5 gives 10, and the aspect of 1.5 makes
  // the width 15.
  EXPECT_FLOAT_EQ(service->GetViewHeight(), 10.0f);
  EXPECT_FLOAT_EQ(service->GetViewWidth(), 15.0f);
  ASSERT_TRUE(service->Raycaster());
  // The light prefab does not exist here. The service logs that and carries on, and the test
  // accepts the message as expected.
  EXPECT_TRUE(ExpectLog("No light at Assets/AssetBundle/Wordvale/General/Light.prefab"));
  service->Dispose();
  // The raycaster's removal is complete only after a frame. The camera was handed in from outside,
  // so it stays alive and just gets its mask back.
  Step();
  EXPECT_EQ(camera->CullingMask(), 1 << 3);
  EXPECT_FALSE(camera->GameObject()->GetComponent<Platform::Physics2DRaycaster>());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
