// A sticker view's outline masks built into their mesh filters, and their reveal, on a view made
// in code (no level: no contour lines).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/numbers/sticker/NumbersStickerController.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/testing/EngineTest.h"
#include "tests/shell/app/TestModules.h"

namespace {

using namespace Velmoor::App::Numbers;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Builds a sticker view with a square silhouette and two overlapping masks, then drives it through
// a controller. SetUp wires the whole view before it creates the controller, and the mask tests
// call GenerateCountourAndMaskMeshes before they read a mesh or reveal a mask. Results are read
// back from the mask objects themselves: collider, material, mesh and active state.
class StickerEffectsTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Velmoor::App::Testing::RegisterTestModules();
    EngineTest::SetUp();
    view = CreateWith<NumbersStickerInformer>("Sticker");
    const auto root = view->Transform();
    view->_silhouetteCollider2D = CreateWith<Platform::PolygonCollider2D>("Silhouette", root);
    view->_silhouetteCollider2D->SetPoints({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    view->_visualGameObject = CreateObject("Visual", root);
    // The picture starts switched off, so the finish test can tell that the controller switched it
    // on.
    view->_visualGameObject->SetActive(false);
    // The first mask takes the left part; the second, one unit to the right, gets the rest.
    AddMask({{-3, -3}, {0.5f, -3}, {0.5f, 3}, {-3, 3}}, {0, 0, 0});
    // In world space this mask spans x -3 to 3, because its local points -4 to 2 are shifted by 1.
    // It overlaps the first mask everywhere left of 0.5.
    AddMask({{-4, -3}, {2, -3}, {2, 3}, {-4, 3}}, {1, 0, 0});
    controller = std::make_shared<NumbersStickerController>(view);
  }

  void AddMask(std::vector<Vector2> points, Vector3 position) {
    const auto mask = CreateWith<Platform::MeshRenderer>("Mask", view->Transform());
    mask->Transform()->SetPosition(position);
    mask->GameObject()->AddComponent<Platform::MeshFilter>();
    mask->GameObject()->AddComponent<Platform::PolygonCollider2D>()->SetPoints(std::move(points));
    mask->SetSharedMaterial(Platform::Material::Create(Ref<Platform::Shader>()));
    // Masks start inactive, so an active mask after ShowStickerMask is the work of that call.
    mask->GameObject()->SetActive(false);
    view->_stickerOulines.push_back({{0.0f, 0.5f}, false, mask});
  }

  Ref<Platform::MeshRenderer> Mask(int index) const { return view->_stickerOulines[index]._mask; }
  Ref<Platform::Mesh> MeshOf(int index) const {
    return Mask(index)->GameObject()->GetComponent<Platform::MeshFilter>()->SharedMesh();
  }

  Ref<NumbersStickerInformer> view;
  std::shared_ptr<NumbersStickerController> controller;
};

TEST_F(StickerEffectsTest, MasksAreBuiltInTheirOwnSpaceAndKeepOffEachOther) {
  controller->GenerateCountourAndMaskMeshes();
  EXPECT_TRUE(controller->CountourLineRenderers().empty());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Mask(i)->GameObject()->GetComponent<Platform::PolygonCollider2D>()->Enabled());
    EXPECT_EQ(Mask(i)->Material()->GetInt("_Stencil"), 0);
    EXPECT_EQ(Mask(i)->Material()->GetColor("_Color"), Platform::Color(0, 1, 0, 0));
    // Stops the test when no mesh was built, as the lines below dereference it.
    ASSERT_TRUE(MeshOf(i));
    EXPECT_FALSE(MeshOf(i)->Triangles().empty());
  }
  // World x: the first from the grown silhouette's edge to 0.5, the second from 0.5 on.
  EXPECT_NEAR(MeshOf(0)->Bounds().Min().x, -2.004f, 1e-4f);
  EXPECT_NEAR(MeshOf(0)->Bounds().Max().x, 0.5f, 1e-4f);
  // Mesh vertices are local to the mask, so its position of 1 is subtracted: world 0.5 to 2.004
  // becomes -0.5 to 1.004.
  EXPECT_NEAR(MeshOf(1)->Bounds().Min().x, 0.5f - 1.0f, 1e-4f);
  EXPECT_NEAR(MeshOf(1)->Bounds().Max().x, 2.004f - 1.0f, 1e-4f);
}

TEST_F(StickerEffectsTest, RevealWithoutAnimationShowsTheMaskAtOnce) {
  controller->GenerateCountourAndMaskMeshes();
  controller->ShowStickerMask(1, false);
  EXPECT_TRUE(Mask(1)->GameObject()->ActiveSelf());
  EXPECT_EQ(Mask(1)->Material()->GetInt("_Stencil"), 1);
  EXPECT_EQ(Mask(1)->Material()->GetColor("_Color"), Platform::Color(1, 1, 1, 0));
  EXPECT_FALSE(Mask(0)->GameObject()->ActiveSelf());
  // With two masks the valid indices are 0 and 1. One past the end and -1 must both pass without
  // an error in the log.
  controller->ShowStickerMask(2, false);
  controller->ShowStickerMask(-1, true);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(StickerEffectsTest, FinishWithoutDurationShowsThePictureAtOnce) {
  // No frame is stepped after the call, so the picture has to be active by the time it returns.
  controller->PlayObjectFinish(0.0f);
  EXPECT_TRUE(view->VisualGameObject()->ActiveSelf());
}

}  // namespace
