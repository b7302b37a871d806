// The shipped safari scene (tools/safari writes it): the GUID registry finds every object a save
// names, the location's own GUID and the switched-off presents included, each once, so that a
// level stored in the middle resumes whole.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "games/safari/kit/GUIDStorage.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/GameObject.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

class SafariSceneContentTest : public ::Velmoor::App::Testing::ShellAppTest {};

TEST_F(SafariSceneContentTest, TheRegistryFindsTheLocationAndItsSwitchedOffPresents) {
  Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(
      "trekwood-content", fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "trekwood-content");
  const Ref<Platform::AssetBundle> bundle = Platform::AssetBundle::LoadFromMemory(packed.bytes);
  ASSERT_TRUE(bundle);
  const auto scene = bundle->LoadAsset<Platform::GameObject>(
      "Assets/AssetBundle/Safari/Prefabs/SafariScene.prefab");
  ASSERT_TRUE(scene);
  const Ref<Platform::GameObject> clone = Platform::Object::Instantiate(scene);
  ASSERT_TRUE(clone);
  const Ref<GUIDStorage> registry = clone->GetComponentInChildren<GUIDStorage>(true);
  ASSERT_TRUE(registry);
  registry->CollectGUIDs();
  const std::vector<std::string> named = {"safari-location", "safari-present-0",
                                          "safari-present-1", "safari-present-2",
                                          "safari-station"};
  for (const std::string& guid : named) EXPECT_TRUE(registry->Contains(guid)) << guid;
  EXPECT_EQ(CountLog("not unique"), 0) << "every GUID is collected once";
  const std::size_t guids = clone->GetComponentsInChildren<GUIDSystem>(true).size();
  EXPECT_EQ(registry->Count(), guids) << "every object with a GUID is found";
  bundle->Unload(true);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
