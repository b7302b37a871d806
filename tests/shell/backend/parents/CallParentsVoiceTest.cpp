// The call-parents voice ships in the menu's bundle where the menu looks for it: a localized
// sound whose entry's clip loads from the same bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "platform/audio/AudioClip.h"
#include "tests/shell/content/bundles/BundlesFixture.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Brisola::Funvale::AssetBundles::Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVoice = "MainMenu/Sounds/Parents/CallParentsVoicing";

// A shipped file of the "main-menu" bundle, by its path below the bundle's asset folder.
std::string ShippedMenuFile(const std::string& path) {
  std::ifstream in(fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "main-menu" / path,
                   std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class CallParentsVoiceTest : public BundlesTest {};

TEST_F(CallParentsVoiceTest, TheMenuBundleHoldsTheVoiceAndItsClip) {
FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  const std::string asset = std::string(kVoice) + ".asset.json";
  const std::string clip = std::string(kVoice) + ".wav";
FUNVALE_GCC12_STRING_BOUNDS_END
  Pack({{"main-menu", {{asset, ShippedMenuFile(asset)}, {clip, ShippedMenuFile(clip)}}, {}, true}});
  StartServices();
  auto bundle = Manager()->GetLastCachedBundleAndLoadIfNeeded("main-menu", false);
  ASSERT_TRUE(bundle);

  auto voice = bundle->LoadAsset<Quarn::Sound::LocalizedAudioClipSound>(
      "Assets/AssetBundle/MainMenu/Sounds/Parents/CallParentsVoicing.asset", true);
  ASSERT_TRUE(voice);
  auto* entry = voice->GetSoundData();
  ASSERT_NE(entry, nullptr) << "every language falls back to the first entry";
  EXPECT_EQ(entry->ClipReference().BundleName(), "main-menu");
  auto audio = bundle->LoadAsset<Platform::AudioClip>(entry->ClipReference().Path(), true);
  ASSERT_TRUE(audio) << entry->ClipReference().Path();
  EXPECT_GT(audio->Length(), 0.5f);
  EXPECT_LT(audio->Length(), 3.0f) << "a short clip";
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles::Testing
