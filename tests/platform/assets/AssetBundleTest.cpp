/*
 * Checks content bundles from end to end: packing a folder into a hashed archive, loading it from
 * a file or from memory, finding assets by name and type, and unloading. The fixture writes a
 * small authored folder for the packer and can also build raw zip archives, for input the packer
 * would not produce. A loaded bundle is registered globally and its content can be loaded only
 * once at a time, so tests that load the same bundle again unload it first.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/DocumentLoader.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

// All files go below the test's temporary folder, so later checks can look there for anything
// written by mistake.
class AssetBundleTest : public AssetsTest {
 protected:
  // The authored folder of the bundle "menu".
  std::filesystem::path MenuFolder() {
    // Paths here lack the "Assets/AssetBundle/" prefix that the prefab's reference uses; packing
    // adds it. The reference names its own bundle, "menu".
    const auto folder = TempFolder() / "Bundles" / "menu";
    WriteFile(folder / "Menu" / "Confirm.prefab.json", R"({"components": [{"type": "Probe",
        "fields": {"icon": {"asset": "Assets/AssetBundle/Menu/Bell.png", "bundle": "menu"},
                   "label": "confirm"}}]})");
    WriteFile(folder / "Menu" / "Bell.png",
              std::string(reinterpret_cast<const char*>(Png(4, 4).data()), Png(4, 4).size()));
    // Import settings for the image beside it. They travel with Bell.png and do not become an
    // asset of their own.
    WriteFile(folder / "Menu" / "Bell.sprite.json", R"({"pixelsPerUnit": 4})");
    WriteFile(folder / "Config" / "MenuSettings.asset.json",
              R"({"type": "Settings", "fields": {"level": 3}})");
    WriteFile(folder / "Texts" / "Words.txt", "one two");
    // Files whose name starts with a dot must not be packed; the exact name list in a later test
    // would show this one.
    WriteFile(folder / ".hidden", "left out");
    return folder;
  }

  // A zip archive of (name, content) entries, as hostile input would be.
  static std::vector<std::uint8_t> Zip(
      const std::vector<std::pair<std::string, std::string>>& entries) {
    // The archive is built in memory with libzip, which writes entry names as given, so names that
    // no folder could yield can be tested.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // zip_close releases the archive's hold on the buffer. This extra reference keeps the buffer
    // alive so that its bytes can be read afterwards.
    zip_source_keep(buffer);
    for (const auto& [name, content] : entries) {
      // libzip reads the data only in zip_close, so each entry needs a copy that lasts until then.
      // The extra byte keeps the allocation from being empty for empty content.
      void* copy = std::malloc(content.size() + 1);
      std::memcpy(copy, content.data(), content.size());
      // The final 1 hands the copy to libzip, which frees it with free(); hence malloc and not
      // new.
      zip_source_t* source = zip_source_buffer(zip, copy, content.size(), 1);
      zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_RAW);
    }
    // The archive is written into the buffer at this point, so reading must wait until after it.
    zip_close(zip);
    zip_source_open(buffer);
    // Seeking to the end and asking for the position gives the size; the second seek goes back to
    // the start before reading.
    zip_source_seek(buffer, 0, SEEK_END);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // Drops the reference kept above, which is the last one.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
  }
};

// The hash is part of the archive's file name, so packing equal content twice must give equal
// bytes.
TEST_F(AssetBundleTest, PackingIsDeterministicAndNamesTheArchiveByItsHash) {
  const auto folder = MenuFolder();
  BundleWriter::Packed first = BundleWriter::Pack("menu", folder);
  // Only the file's time moves, by 48 hours. If the archive stored real times, the second hash
  // would differ.
  std::filesystem::last_write_time(
      folder / "Texts" / "Words.txt",
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
  BundleWriter::Packed second = BundleWriter::Pack("menu", folder);
  EXPECT_EQ(first.bytes, second.bytes);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.hash.size(), 32u);
  EXPECT_EQ(first.FileName(), "menu_" + first.hash + ".bundle");
  // One more word in one file is enough to change the hash.
  WriteFile(folder / "Texts" / "Words.txt", "one two three");
  EXPECT_NE(BundleWriter::Pack("menu", folder).hash, first.hash);

  auto manifest = nlohmann::json::parse(BundleWriter::Manifest({first}));
  EXPECT_EQ(manifest["Items"][0]["Description"]["Name"], "menu");
  EXPECT_EQ(manifest["Items"][0]["Description"]["Hash"], first.hash);
  // The prefab refers only to its own bundle, and that does not count as a dependency.
  EXPECT_TRUE(manifest["Items"][0]["Dependencies"].empty());
}

TEST_F(AssetBundleTest, PackedBundleServesItsAssetsByFullAndShortName) {
  BundleWriter::Packed packed = BundleWriter::Pack("menu", MenuFolder());
  const auto file = TempFolder() / packed.FileName();
  WriteFile(file, std::string(packed.bytes.begin(), packed.bytes.end()));
  Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(file);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Name(), "menu");
  // Names come lower-cased and sorted, and authored documents lose their ".json". The image's
  // settings and the hidden file are absent, leaving four of six files.
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{
                "assets/assetbundle/config/menusettings.asset", "assets/assetbundle/menu/bell.png",
                "assets/assetbundle/menu/confirm.prefab", "assets/assetbundle/texts/words.txt"}));
  // Paths keep the authored spelling and share their index with the names: 2 is the prefab in
  // both.
  EXPECT_EQ(bundle->GetAllAssetPaths()[2], "Assets/AssetBundle/Menu/Confirm.prefab");
  EXPECT_TRUE(bundle->Contains("Assets/AssetBundle/Menu/Confirm.prefab"));
  // A short name is the file name without folder or extension, and case does not matter.
  EXPECT_TRUE(bundle->Contains("CONFIRM"));
  EXPECT_FALSE(bundle->Contains("Assets/AssetBundle/Menu/Bell.sprite.json"));

  Ref<GameObject> confirm = bundle->LoadAsset<GameObject>("assets/assetbundle/menu/confirm.prefab");
  ASSERT_TRUE(confirm);
  // Both spellings lead to the same object, so an asset is created once per bundle however it is
  // named.
  EXPECT_TRUE(bundle->LoadAsset<GameObject>("Confirm") == confirm);
  // Asking a prefab for a component type returns the component on its template.
  Ref<Probe> probe = bundle->LoadAsset<Probe>("confirm");
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->label, "confirm");
  ASSERT_TRUE(probe->icon);
  // The prefab's icon and a direct load share one sprite, although one goes through a reference
  // and the other through the caller.
  EXPECT_TRUE(probe->icon == bundle->LoadAsset<Sprite>("Assets/AssetBundle/Menu/Bell.png"));
  EXPECT_FLOAT_EQ(probe->icon->PixelsPerUnit(), 4.0f);  // the sidecar came along
  EXPECT_EQ(bundle->LoadAsset<Texture2D>("bell")->Width(), 4);
  EXPECT_EQ(bundle->LoadAsset<Settings>("MenuSettings")->level, 3);
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("words")->Text(), "one two");
  // A wrong type and an unknown name both give none, and neither logs an error, as the check at
  // the end confirms.
  EXPECT_FALSE(bundle->LoadAsset<TextAsset>("confirm"));
  EXPECT_FALSE(bundle->LoadAsset<TextAsset>("nothing"));
  EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 1u);
  EXPECT_EQ(bundle->LoadAllAssets<Object>().size(), 5u);  // template, texture, sprite, asset, text

  // Even an asset that is already loaded completes no earlier than the next frame, so callers can
  // rely on the request being pending at first.
  auto request = bundle->LoadAssetAsync<TextAsset>("words");
  EXPECT_FALSE(request->IsDone());
  Step();
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(request->Asset() == bundle->LoadAsset<TextAsset>("words"));
  EXPECT_TRUE(ExpectNoErrors());
}

// As a program without the module that owns a bundle's asset meets it.
TEST_F(AssetBundleTest, AnAssetOfAnUnregisteredTypeIsNoneWhereReferencedWithOneWarning) {
  const auto folder = TempFolder() / "Bundles" / "plan";
  // No module registers this type name, so the document is well formed but cannot become an
  // object.
  WriteFile(folder / "Plan" / "Ghost.asset.json", R"({"type": "Elsewhere.GhostLevel"})");
  WriteFile(folder / "Plan" / "Kept.asset.json", R"({"type": "Settings", "fields": {"level": 2}})");
  WriteFile(folder / "Plan" / "Step.asset.json", R"({"type": "Settings", "fields": {"parts": [
      {"asset": "Assets/AssetBundle/Plan/Ghost.asset", "bundle": "plan"},
      {"asset": "Assets/AssetBundle/Plan/Kept.asset", "bundle": "plan"}]}})");
  Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(BundleWriter::Pack("plan", folder).bytes);
  ASSERT_TRUE(bundle);
  const auto step = bundle->LoadAsset<Settings>("Assets/AssetBundle/Plan/Step.asset");
  ASSERT_TRUE(step) << "the referring asset loads";
  // The unavailable entry stays in the list as none, so the ones after it keep their index.
  ASSERT_EQ(step->parts.size(), 2u);
  EXPECT_FALSE(step->parts[0]);
  EXPECT_TRUE(step->parts[1] && step->parts[1]->level == 2);
  EXPECT_FALSE(bundle->LoadAsset<ScriptableObject>("Assets/AssetBundle/Plan/Ghost.asset"));
  // Lets a caller tell an asset of an unknown type from a name that does not exist or a document
  // that loads.
  EXPECT_TRUE(bundle->HoldsUnregisteredType("Assets/AssetBundle/Plan/Ghost.asset"));
  EXPECT_FALSE(bundle->HoldsUnregisteredType("Assets/AssetBundle/Plan/Kept.asset"));
  // The asset was met twice, through the reference and through the direct load, but must be
  // reported once.
  EXPECT_EQ(CountLog("Plan/Ghost.asset: type 'Elsewhere.GhostLevel' is not a registered "
                     "ScriptableObject; it loads as none",
                     LogType::Warning),
            1);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AssetBundleTest, SecondLoadOfTheSameBundleIsRefused) {
  BundleWriter::Packed packed = BundleWriter::Pack("menu", MenuFolder());
  Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(packed.bytes);
  ASSERT_TRUE(bundle);
  const auto file = TempFolder() / packed.FileName();
  WriteFile(file, std::string(packed.bytes.begin(), packed.bytes.end()));
  // The first copy came from memory and this one from a file: what counts is the content, not
  // where it was read.
  EXPECT_FALSE(AssetBundle::LoadFromFile(file));
  EXPECT_TRUE(ExpectLog("The AssetBundle '" + file.string() +
                            "' can't be loaded because another AssetBundle with the same files is "
                            "already loaded.",
                        LogType::Error));
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
  // Unloading frees the bundle's place, so the same file loads afterwards even though false keeps
  // its assets.
  bundle->Unload(false);
  EXPECT_TRUE(AssetBundle::LoadFromFile(file));
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysWhatWasLoaded) {
  BundleWriter::Packed packed = BundleWriter::Pack("menu", MenuFolder());
  // Covers both modes in turn. Each round has to end with the bundle unloaded, or the next load
  // would be refused as a duplicate.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(packed.bytes);
    ASSERT_TRUE(bundle);
    Ref<GameObject> confirm = bundle->LoadAsset<GameObject>("confirm");
    Ref<TextAsset> words = bundle->LoadAsset<TextAsset>("words");
    ASSERT_TRUE(confirm && words);
    Ref<GameObject> copy = Object::Instantiate(confirm);
    bundle->Unload(destroy);
    // The bundle itself is gone in both modes, and the reference to it then tests false.
    EXPECT_FALSE(bundle);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // With false the assets outlive their bundle; with true they are destroyed along with it.
    EXPECT_EQ(static_cast<bool>(confirm), !destroy);
    EXPECT_EQ(static_cast<bool>(words), !destroy);
    EXPECT_TRUE(copy);  // instances are the scene's, not the bundle's
  }
}

TEST_F(AssetBundleTest, DamagedAndHostileArchivesLoadNothing) {
  std::vector<std::uint8_t> good = BundleWriter::Pack("menu", MenuFolder()).bytes;
  // A zip keeps its directory at the end, so the first half alone cannot be opened.
  std::vector<std::uint8_t> truncated(good.begin(),
                                      good.begin() + static_cast<long>(good.size() / 2));
  std::vector<std::uint8_t> flipped = good;
  // Changes one byte a third of the way in, leaving the length as it was.
  flipped[flipped.size() / 3] ^= 0xFF;
  const std::string meta = R"({"name": "evil"})";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  // The archives with odd entry names also hold a valid description, so the name is the only
  // reason to refuse them. The remaining ones fail earlier: on the archive itself, or on a
  // description that is absent, nameless or not JSON.
  const Case cases[] = {
      {"not an archive", {'h', 'e', 'l', 'l', 'o'}, "it is not a readable archive"},
      {"empty", {}, "could not be loaded"},
      {"truncated", truncated, "could not be loaded"},
      {"zip slip", Zip({{"AssetBundle.json", meta}, {"../../evil.txt", "x"}}),
       "entry '../../evil.txt' has an unsafe name"},
      {"absolute name", Zip({{"AssetBundle.json", meta}, {"/etc/evil.txt", "x"}}),
       "entry '/etc/evil.txt' has an unsafe name"},
      {"backslash name", Zip({{"AssetBundle.json", meta}, {"a\\..\\..\\evil.txt", "x"}}),
       "has an unsafe name"},
      {"no bundle description", Zip({{"Assets/AssetBundle/a.txt", "x"}}),
       "it is not a content bundle"},
      {"description without a name", Zip({{"AssetBundle.json", "{}"}}), "names no bundle"},
      {"malformed description", Zip({{"AssetBundle.json", "{"}}), "AssetBundle.json is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a message left by an earlier case could satisfy the check for this one.
    ClearLog();
    EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes));
    EXPECT_TRUE(ExpectLog(c.message, LogType::Error));
  }
  // A damaged entry body fails when that asset is read, not the whole bundle.
  ClearLog();
  // Whether the changed archive still opens is left open. If it does, reading every asset must get
  // past the damaged entry without bringing the test down.
  if (Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(flipped)) {
    bundle->LoadAllAssets<Object>();
    bundle->Unload(true);
  }
  // Holds on either path: a refused archive must not stay registered, and an opened one was
  // unloaded.
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

  EXPECT_FALSE(AssetBundle::LoadFromFile(TempFolder() / "missing.bundle"));
  // The path follows this text in the message, so only the fixed part is given.
  EXPECT_TRUE(ExpectLog("Unable to open archive file: ", LogType::Error));
  // Nothing was ever written beside or above the test folder.
  EXPECT_FALSE(std::filesystem::exists(TempFolder().parent_path() / "evil.txt"));
  EXPECT_FALSE(std::filesystem::exists(TempFolder() / "evil.txt"));
}

// The file is already on disk, yet the request must not finish within the call: the bundle stays
// none until a frame has passed.
TEST_F(AssetBundleTest, LoadFromFileAsyncCompletesInALaterFrame) {
  BundleWriter::Packed packed = BundleWriter::Pack("menu", MenuFolder());
  const auto file = TempFolder() / packed.FileName();
  WriteFile(file, std::string(packed.bytes.begin(), packed.bytes.end()));
  auto request = AssetBundle::LoadFromFileAsync(file);
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(request->AssetBundle());
  Step();
  ASSERT_TRUE(request->IsDone());
  ASSERT_TRUE(request->AssetBundle());
  EXPECT_EQ(request->AssetBundle()->Name(), "menu");
}

}  // namespace
}  // namespace Platform::Testing
