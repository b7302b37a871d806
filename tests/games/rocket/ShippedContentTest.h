#pragma once
// The rocket tests over the shipped content: "space-content" packed from the content folder as
// the build packs it, loaded on the app shell's fixture, and its configuration.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Zorbit::Testing {

class ShippedContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  static constexpr const char* kConfigPath = "Assets/AssetBundle/Space/Configs/ZorbitConfig.asset";

  void SetUp() override {
    ShellAppTest::SetUp();
    const std::filesystem::path folder =
        std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "space-content";
    packed_ = Platform::BundleWriter::Pack("space-content", folder).bytes;
    bundle = Platform::AssetBundle::LoadFromMemory(packed_);
    ASSERT_TRUE(bundle);
    config = bundle->LoadAsset<ZorbitConfig>(kConfigPath);
    ASSERT_TRUE(config);
  }

  std::vector<std::uint8_t> packed_;
  Platform::Ref<Platform::AssetBundle> bundle;
  Platform::Ref<ZorbitConfig> config;
};

}  // namespace Velmoor::App::Zorbit::Testing
