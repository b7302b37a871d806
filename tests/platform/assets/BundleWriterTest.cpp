/*
 * Packs small temporary folders into bundles and checks the results: hashes and dependencies in
 * the manifest, refused settings, the root under which files are addressed, valid bundle names and
 * the version derived from a manifest. The fixture writes a source folder, BundleWriter::Pack
 * turns it into bytes with a description, and Manifest joins several packed bundles into one text.
 * One test also writes the bytes to disk and opens them through AssetBundle.
 */
#include "platform/assets/BundleWriter.h"

#include "platform/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

class BundleWriterTest : public AssetsTest {
 protected:
  // Makes a source folder with one text file, whose name and contents both come from the bundle
  // name: "main" gives Bundles/main/Texts/main.txt holding "main". Different names therefore give
  // different contents.
  std::filesystem::path Folder(const std::string& name, const std::string& settings = {}) {
    const auto folder = TempFolder() / "Bundles" / name;
    WriteFile(folder / "Texts" / (name + ".txt"), name);
    if (!settings.empty()) WriteFile(folder / ".bundle.json", settings);
    return folder;
  }
};

TEST_F(BundleWriterTest, TheManifestNamesEachBundlesDependenciesWithTheirHashes) {
  BundleWriter::Packed main = BundleWriter::Pack("main", Folder("main", R"({"embedded": true})"));
  BundleWriter::Packed game =
      BundleWriter::Pack("game-content", Folder("game-content", R"({"dependencies": ["main"]})"));
  EXPECT_TRUE(main.embedded);
  EXPECT_FALSE(game.embedded);
  EXPECT_EQ(game.dependencies, (std::vector<std::string>{"main"}));

  // Items keep the order of the list passed in, so index 0 is main and index 1 is game-content.
  const auto manifest = nlohmann::json::parse(BundleWriter::Manifest({main, game}));
  ASSERT_EQ(manifest["Items"].size(), 2u);
  EXPECT_TRUE(manifest["Items"][0]["Dependencies"].empty());
  const auto& dependency = manifest["Items"][1]["Dependencies"][0];
  EXPECT_EQ(dependency["Name"], "main");
  EXPECT_EQ(dependency["Hash"], main.hash);

  // The settings file stays out of the archive, so it changes no hash.
  EXPECT_EQ(BundleWriter::Pack("main", Folder("main")).hash, main.hash);
  // Without main in the list there is no hash to write for the dependency, so the manifest is
  // refused.
  EXPECT_THROW(BundleWriter::Manifest({game}), Base::ArgumentException);
}

TEST_F(BundleWriterTest, SettingsThatAreNotAsDocumentedAreRefused) {
  // Covers a document that is no object, cut-off JSON, values of the wrong kind, an invalid
  // dependency name, an unknown key, and roots that lie outside Assets/, lack the closing slash,
  // or contain ".." or an empty folder name.
  for (const char* settings :
       {"[]", "{", R"({"embedded": 1})", R"({"dependencies": "main"})",
        R"({"dependencies": ["../x"]})", R"({"dependencies": [2]})", R"({"shipped": true})",
        R"({"root": "Other/"})", R"({"root": "Assets"})", R"({"root": "Assets/../x/"})",
        R"({"root": "Assets//"})", R"({"root": 1})"}) {
    EXPECT_THROW(BundleWriter::Pack("x", Folder("x", settings)), Base::FormatException) << settings;
  }
}

TEST_F(BundleWriterTest, AnotherRootPutsTheFilesUnderItsFolder) {
  BundleWriter::Packed usual = BundleWriter::Pack("usual", Folder("usual"));
  // The root is put before the path inside the source folder, so Texts/other.txt becomes
  // Assets/Game/Assets/Texts/other.txt.
  BundleWriter::Packed other =
      BundleWriter::Pack("other", Folder("other", R"({"root": "Assets/Game/Assets/"})"));
  EXPECT_EQ(usual.root, BundleWriter::kAssetRoot);
  EXPECT_EQ(other.root, "Assets/Game/Assets/");
  WriteFile(TempFolder() / "other.bundle", std::string(other.bytes.begin(), other.bytes.end()));
  Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(TempFolder() / "other.bundle");
  // The calls below go through this reference, so the test stops here if the bundle did not open.
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->Contains("Assets/Game/Assets/Texts/other.txt"));
  EXPECT_FALSE(bundle->Contains("Assets/AssetBundle/Texts/other.txt"));
  bundle->Unload(true);
}

TEST(BundleNames, OnlyNamesThatAreSafeAsFileNamesAndAddressesAreValid) {
  for (const char* good : {"main", "alphabet-content-loc-english", "a_b.c-1"})
    EXPECT_TRUE(AssetBundle::IsValidBundleName(good)) << good;
  // A single dot inside a name is accepted above, as in a_b.c-1, but a name of just a dot or one
  // with two dots in a row is not.
  for (const char* bad : {"", ".", "a/b", "a\\b", "..", "a..b", "a b", "ä", "x:y", "%2e"})
    EXPECT_FALSE(AssetBundle::IsValidBundleName(bad)) << bad;
}

TEST(BundleWriterVersions, TheVersionFollowsTheManifestText) {
  const std::string version = BundleWriter::ManifestVersion("{\"Items\": []}");
  // The whole text must match: "v1.", eight digits, a dash and four digits, with most digits
  // limited to a range.
  EXPECT_TRUE(std::regex_match(
      version, std::regex(R"(v1\.20[23][0-9][01][0-9][0-3][0-9]-[0-2][0-9][0-5][0-9])")))
      << version;
  // Equal text must give an equal version, so the result may not depend on when it is asked for.
  EXPECT_EQ(BundleWriter::ManifestVersion("{\"Items\": []}"), version);
  EXPECT_NE(BundleWriter::ManifestVersion("{\"Items\": [1]}"), version);
  // The second argument also takes part: a 1 there changes the version though the text is the
  // same.
  EXPECT_NE(BundleWriter::ManifestVersion("{\"Items\": []}", 1), version);
}

}  // namespace
}  // namespace Platform::Testing
