// The shipped pet world (tools/dino/make_dino_content.py writes it): the navigation the world
// bakes at its start leaves the egg to an obstacle of its own, so that the dinosaurs walk across
// its place once it has hatched and is hidden.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "games/dino/flow/DinoGameController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavMeshSurface.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino::WorldContentTesting {
namespace {

using Platform::Ref;
using Platform::Vector3;
namespace fs = std::filesystem;

class DinoWorldContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(
        "dino-content", fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "dino-content");
    bytes_ = std::move(packed.bytes);
    bundle_ = Platform::AssetBundle::LoadFromMemory(bytes_);
    ASSERT_TRUE(bundle_);
  }

  // The length of the shortest walk between the two points; negative without a path.
  static float Walk(const Vector3& from, const Vector3& to) {
    Platform::NavMeshPath path;
    if (!Platform::NavMesh::CalculatePath(from, to, path)) return -1.0f;
    float length = 0.0f;
    for (std::size_t i = 1; i < path.Corners().size(); ++i)
      length += Vector3::Distance(path.Corners()[i - 1], path.Corners()[i]);
    return length;
  }

  std::vector<std::uint8_t> bytes_;
  Ref<Platform::AssetBundle> bundle_;
};

TEST_F(DinoWorldContentTest, AHatchedEggLeavesItsPlaceToTheDinosaurs) {
  const Ref<Platform::GameObject> world = Platform::Object::Instantiate(
      bundle_->LoadAsset<Platform::GameObject>("Assets/AssetBundle/Dino/Prefabs/PetWorld.prefab"));
  ASSERT_TRUE(world);
  const auto controller = world->GetComponent<DinoGameController>();
  ASSERT_TRUE(controller);
  const Ref<Platform::GameObject> egg = controller->_dinoEgg;
  ASSERT_TRUE(egg);
  ASSERT_TRUE(egg->ActiveSelf()) << "a new child's world shows its egg";
  for (const auto& surface : controller->_navMeshSurfaces)
    if (surface) surface->BuildNavMesh();
  ASSERT_TRUE(Platform::NavMesh::HasData());

  const Vector3 at = egg->Transform()->Position();
  const Vector3 left = at + Vector3(-2.5f, 0.0f, 0.0f), right = at + Vector3(2.5f, 0.0f, 0.0f);
  const float around = Walk(left, right);
  ASSERT_GT(around, 0.0f);
  EXPECT_GT(around, 5.2f) << "while it is shown the dinosaurs walk around the egg";

  egg->SetActive(false);
  EXPECT_NEAR(Walk(left, right), 5.0f, 0.05f) << "hatched and hidden, its place is walkable";
}

}  // namespace
}  // namespace Velmoor::App::Dino::WorldContentTesting
