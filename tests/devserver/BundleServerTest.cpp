// The development backend's bundle server: the packed folder under its versioned root.
#include "devserver/BundleServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "devserver/Backend.h"

namespace Devserver {
namespace {

namespace fs = std::filesystem;

// Packs a folder holding one bundle, hands it to a backend with ServeBundles and asks for paths
// through Backend::Handle, to check that the content answers only under the version last packed.
// SetUp packs the first version before the test body runs, but each test calls ServeBundles
// itself, as the fixture's backend starts without a folder. Pack can run again on the same folder
// to play a repack while the backend keeps serving.
class BundleServerTest : public ::testing::Test {
 protected:
  // The test's name in the path keeps tests that run side by side apart; removing the folder first
  // clears what a run that never reached TearDown left.
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("funvale-bundle-server-" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    Pack("v1.20240101-1000", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "first archive");
  }
  void TearDown() override { fs::remove_all(folder); }

  // What the packer leaves: one bundle "main", the manifest and the version.
  void Pack(const std::string& version, const std::string& hash, const std::string& bytes) {
    Write("main_" + hash + ".bundle", bytes);
    Write("Android.manifest.json", R"({"Items": [{"Description": {"Name": "main", "Hash": ")" +
                                       hash + R"("}, "Dependencies": []}]})");
    Write("ManifestVersion.txt", version + "\n");
    // A repack within the same second still shows as a change.
    fs::last_write_time(
        folder / "Android.manifest.json",
        fs::last_write_time(folder / "Android.manifest.json") + std::chrono::seconds(++packs));
  }
  // Truncating replaces the manifest and version on a repack, but a bundle under another hash is a
  // new file, so the old one stays beside it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
  }
  Reply Get(const std::string& path, const std::string& method = "GET") {
    return backend.Handle({method, path, {}, {{"Host", "127.0.0.1:4000"}}, {}});
  }

  fs::path folder;
  // Counts the packs: the manifest's time moves on one second for the first and two for the
  // second, so packs at 10:00:00 show as 10:00:01 and 10:00:02.
  int packs = 0;
  Backend backend{{}, {}};
};

TEST_F(BundleServerTest, ServesTheManifestAndBundlesByNameUnderTheCurrentVersion) {
  backend.ServeBundles(folder);
  const Exchange settings{"POST", "/x", {}, {{"Host", "127.0.0.1:4000"}}, {}};
  EXPECT_EQ(backend.BundlesUpdateUrl(settings), "http://127.0.0.1:4000/bundles/v1.20240101-1000/");

  // The manifest is asked for by its file name, the bundle by its name in the manifest, without
  // the hash.
  const Reply manifest = Get("/bundles/v1.20240101-1000/Android/Android.manifest.json");
  EXPECT_EQ(manifest.status, 200);
  EXPECT_NE(manifest.body.find("aaaaaaaa"), std::string::npos);
  const Reply bundle = Get("/bundles/v1.20240101-1000/Android/main");
  EXPECT_EQ(bundle.status, 200);
  EXPECT_EQ(bundle.body, "first archive");

  // The connection probe still answers anywhere.
  EXPECT_EQ(Get("/bundles/v1.20240101-1000/Android/main", "HEAD").status, 200);
}

TEST_F(BundleServerTest, RefusesWhatIsNotACurrentBundle) {
  backend.ServeBundles(folder);
  // An old version, an unlisted name, a path with "..", the hashed file name although that file
  // exists, another platform, and paths that stop short.
  for (const char* path :
       {"/bundles/v1.20230101-1000/Android/main", "/bundles/v1.20240101-1000/Android/other",
        "/bundles/v1.20240101-1000/Android/../Android/main",
        "/bundles/v1.20240101-1000/Android/main_aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bundle",
        "/bundles/v1.20240101-1000/iOS/main", "/bundles/", "/bundles/v1.20240101-1000/Android/"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
  EXPECT_EQ(Get("/bundles/v1.20240101-1000/Android/main", "POST").status, 405);
}

TEST_F(BundleServerTest, ARepackIsServedUnderItsNewVersionWithoutARestart) {
  backend.ServeBundles(folder);
  // Asking before the repack makes sure the first version was being served, so the 404 below comes
  // from the change.
  ASSERT_EQ(Get("/bundles/v1.20240101-1000/Android/main").status, 200);
  Pack("v1.20240101-1001", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "second archive");
  EXPECT_EQ(Get("/bundles/v1.20240101-1000/Android/main").status, 404);
  const Reply bundle = Get("/bundles/v1.20240101-1001/Android/main");
  EXPECT_EQ(bundle.status, 200);
  EXPECT_EQ(bundle.body, "second archive");
}

TEST_F(BundleServerTest, NothingPackedServesNothing) {
  backend.ServeBundles(folder / "missing");
  EXPECT_EQ(Get("/bundles/v1.20240101-1000/Android/Android.manifest.json").status, 404);
  EXPECT_FALSE(backend.BundlesUpdateUrl({"POST", "/x", {}, {{"Host", "h"}}, {}}));
  Backend plain{{}, {}};
  EXPECT_EQ(plain.Handle({"GET", "/bundles/v1.20240101-1000/Android/main", {}, {}, {}}).status,
            404);
}

}  // namespace
}  // namespace Devserver
