// The avatar as the English game's bundle ships it can have its teeth brushed: its head mesh
// renderer is a skinned mesh whose submesh 2 lies over the mouth.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/ToothCleaningController.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/english/avatar/AvatarFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Loads the avatar from the game's real content and checks that the tooth brushing finds teeth on
// its head mesh. Content finds that folder by going four levels up from the voices directory set
// at build time, so moving either directory breaks the path. The test packs the bundle folder in
// memory, instantiates the avatar prefab from it and hands the avatar to the tooth controller.
std::filesystem::path Content() {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content";
}

class ShippedAvatarTeethTest : public AvatarFixture {};

TEST_F(ShippedAvatarTeethTest, TheHeadMeshsTeethLieOverTheMouth) {
  Platform::Resources::SetRoot(Content() / "Resources");
  // Packed from the content folder at run time, so the test follows the assets as they are now and
  // needs no bundle built beforehand.
  const auto packed =
      Platform::BundleWriter::Pack("wordvale-content", Content() / "Bundles" / "wordvale-content")
          .bytes;
  const auto bundle = Platform::AssetBundle::LoadFromMemory(packed);
  ASSERT_TRUE(bundle);
  assets->Bundle = bundle;
  const auto avatarDescription = bundle->LoadAsset<AvatarDescription>(
      "Assets/AssetBundle/Wordvale/Avatar/AvatarDescription.asset");
  ASSERT_TRUE(avatarDescription);
  MakeLayer();
  const auto prefab = Quarn::Engine::AssetProvider::Get(avatarDescription->AvatarGameObject);
  ASSERT_TRUE(prefab);
  auto avatar = std::make_shared<AvatarController>(Platform::Object::Instantiate(prefab), false);
  const auto head = avatar->Hierarchy()->HeadMeshRenderer.As<Platform::SkinnedMeshRenderer>();
  ASSERT_TRUE(head);
  ASSERT_TRUE(head->SharedMesh());
  // The index must be below the submesh count before the triangles are asked for, hence an
  // assertion that ends the test.
  ASSERT_GT(head->SharedMesh()->SubMeshCount(), ToothCleaningController::TeethSubMesh);
  EXPECT_FALSE(head->SharedMesh()->GetTriangles(ToothCleaningController::TeethSubMesh).empty());

  auto h = CreateWith<ToothCleaningActivityHierarchy>("Teeth");
  auto teeth = std::make_shared<ToothCleaningController>(
      h, avatar, nullptr, Platform::ScriptableObject::CreateInstance<BathroomDescription>());
  const Platform::Vector3 mouth = head->Transform()->Position();
  EXPECT_TRUE(teeth->Clean({mouth.x, mouth.y}));
  // One unit above the head's position must miss, which shows that the hit area is limited and
  // Clean does not simply accept every point.
  EXPECT_FALSE(teeth->Clean({mouth.x, mouth.y + 1}));
  // The controller goes before the avatar it works on.
  teeth->Dispose();
  avatar->Dispose();
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
