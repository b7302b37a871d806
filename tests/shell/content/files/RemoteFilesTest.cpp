// Cached remote files: one handler per key, shared users, the download into the cache folder,
// retries, and the object made from the file.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "base/Hash.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/testing/EngineTest.h"
#include "shell/content/files/BinaryFileHandler.h"
#include "shell/content/files/FakeAssetBundleFileHandler.h"
#include "shell/content/files/KtxSpriteFileHandler.h"
#include "shell/content/files/RemoteFileStorage.h"
#include "shell/content/files/Texture2DFileHandler.h"
#include "tests/shell/backend/BackendTest.h"
#include "tests/shell/content/ContentTestFiles.h"

namespace Velmoor::Rarerar::Files {
namespace {

namespace fs = std::filesystem;
using Platform::Testing::ScriptedReply;
using Stage = FileHandler::FileReadyStage;

// Follows remote files from a scripted server through the cache folder to the object made from
// them. The storage hands out one shared handler per key; a start adds a user and moves it through
// Caching, Cached and Processing to ready, and the last MarkUnused frees the object and falls back
// to Cached. A failed download or an unreadable file can lead back to not started, with waiting
// callbacks kept. Tests place a file under the name derived from the address to skip the download,
// and step frames to let the work advance.
std::string PngBytes(int width, int height) {
  Platform::Texture2D texture(width, height);
  const std::vector<std::uint8_t> png = texture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

class RemoteFilesTest : public Testing::BackendTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, as the cache folder lies below the data path of the engine it
    // prepares. Each test gets a storage of its own, so no handler passes from one test to the
    // next.
    BackendTest::SetUp();
    storage =
        std::make_unique<RemoteFileStorage>(Platform::Application::PersistentDataPath() / "Cache");
  }
  void TearDown() override {
    // Released in reverse order: the storage goes while the engine and server it was used with are
    // still up.
    storage.reset();
    BackendTest::TearDown();
  }
  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
  fs::path CachePath(const std::string& name) const { return storage->CacheDirectory() / name; }

  std::unique_ptr<RemoteFileStorage> storage;
};

TEST_F(RemoteFilesTest, TwoStartsWhileDownloadingCallBothOnceAndTheLastReleaseFreesTheObject) {
  server.Script("GET", "/files/a.bin", {ScriptedReply::Answer(200, "hello")});
  auto handler = storage->GetFile<BinaryFileHandler>(Url("/files/a.bin"));
  int first = 0;
  int second = 0;
  handler->Start([&](IFileHandler&) { ++first; });
  // Joins the download already running: a second user and callback are added, but the request
  // count at the end stays 1.
  handler->Start([&](IFileHandler&) { ++second; });
  EXPECT_EQ(handler->ReadyStage(), Stage::Caching);

  ASSERT_TRUE(StepUntil([&] { return handler->IsReady(); }));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(std::string(handler->Data().begin(), handler->Data().end()), "hello");
  EXPECT_EQ(Testing::ReadWholeFile(CachePath("a.bin")), "hello");
  // The finished body must stand under its final name alone, with no .tmp file left beside it.
  EXPECT_FALSE(fs::exists(CachePath("a.bin.tmp")));
  EXPECT_EQ(handler->CachingProgress(), 1.0f);

  // Two starts made two users, so the first release leaves one and the data stays. The second
  // brings the count to zero and frees the data, but the stage is Cached because the file is still
  // on disk.
  handler->MarkUnused();
  EXPECT_TRUE(handler->IsReady());
  EXPECT_FALSE(handler->Data().empty());
  handler->MarkUnused();
  EXPECT_EQ(handler->ReadyStage(), Stage::Cached);
  EXPECT_TRUE(handler->Data().empty());
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(RemoteFilesTest, ACachedFileSkipsTheDownloadAndIsMadeAgainAfterTheLastRelease) {
  // The name matches the last part of the address below, so the handler finds this file and never
  // asks the server.
  Testing::WriteWholeFile(CachePath("b.bin"), "cached");
  auto handler = storage->GetFile<BinaryFileHandler>(Url("/files/b.bin"));
  int cachedEvents = 0;
  handler->Cached().Subscribe([&](IFileHandler&) { ++cachedEvents; });
  int ready = 0;
  handler->Start([&](IFileHandler&) { ++ready; });
  // The stage goes straight to Processing, yet the cached event still fires once, so subscribers
  // need not care whether a download took place.
  EXPECT_EQ(handler->ReadyStage(), Stage::Processing);
  ASSERT_TRUE(StepUntil([&] { return handler->IsReady(); }));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(cachedEvents, 1);

  handler->MarkUnused();
  EXPECT_EQ(handler->ReadyStage(), Stage::Cached);
  handler->Start([&](IFileHandler&) { ++ready; });
  ASSERT_TRUE(StepUntil([&] { return handler->IsReady(); }));
  // Callbacks run once per start: 1 from the first and 1 from the second. Had the first been kept,
  // this would be 3.
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(std::string(handler->Data().begin(), handler->Data().end()), "cached");
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(RemoteFilesTest, AClaimedNetworkErrorStopsTheRetry) {
  server.Script("GET", "/files/c.bin", {ScriptedReply::Answer(500, "no")});
  auto handler = storage->GetFile<BinaryFileHandler>(Url("/files/c.bin"));
  int errors = 0;
  handler->NetworkErrorOccured().Subscribe(
      [&](IFileHandler&, const std::string& error, bool& handled) {
        ++errors;
        EXPECT_NE(error.find("500"), std::string::npos);
        // The flag is passed by reference; setting it tells the handler that the subscriber deals
        // with the error.
        handled = true;
      });
  handler->Start();
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
  // Far longer than the first retry delays checked in the next test, so a retry would show as a
  // second error and request. The stage stays Caching: claiming the error stops the retry without
  // resetting the handler.
  StepSeconds(70.0f, 0.25f);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(handler->ReadyStage(), Stage::Caching);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(RemoteFilesTest, AnUnclaimedErrorRetriesWithGrowingDelaysThenWaitsForTheNextStart) {
  server.Script("GET", "/files/d.bin", {ScriptedReply::Answer(503)});
  storage->SetMaxDownloadAttempts(3);
  auto handler = storage->GetFile<BinaryFileHandler>(Url("/files/d.bin"));
  std::vector<double> errorTimes;
  handler->NetworkErrorOccured().Subscribe([&](IFileHandler&, const std::string&, bool&) {
    errorTimes.push_back(Platform::Time::UnscaledTime());
  });
  int ready = 0;
  handler->Start([&](IFileHandler&) { ++ready; });

  ASSERT_TRUE(StepUntil([&] { return errorTimes.size() == 3; }));
  // The first wait is at least 1 second and the second at least 2, so with the first error at 0
  // the third comes at 3 or later. Unscaled time is used, which a changed time scale does not
  // affect.
  EXPECT_GE(errorTimes[1] - errorTimes[0], 1.0);
  EXPECT_GE(errorTimes[2] - errorTimes[1], 2.0);
  // The third failure uses up the attempts and resets the handler, so no fourth error comes in the
  // ten seconds that follow.
  EXPECT_TRUE(handler->IsNotStarted());
  StepSeconds(10.0f, 0.25f);
  EXPECT_EQ(errorTimes.size(), 3u);
  EXPECT_EQ(ready, 0);

  // The waiting callback stays and runs once a later start succeeds.
  server.Script("GET", "/files/d.bin", {ScriptedReply::Answer(200, "late")});
  handler->Start([&](IFileHandler&) { ++ready; });
  ASSERT_TRUE(StepUntil([&] { return handler->IsReady(); }));
  // One call for the callback left from the failed start and one for the new start.
  EXPECT_EQ(ready, 2);
}

TEST_F(RemoteFilesTest, AFailedDownloadWithoutUsersReturnsToNotStarted) {
  server.Script("GET", "/files/e.bin", {ScriptedReply::Answer(404)});
  auto handler = storage->GetFile<BinaryFileHandler>(Url("/files/e.bin"));
  int errors = 0;
  handler->NetworkErrorOccured().Subscribe(
      [&](IFileHandler&, const std::string&, bool&) { ++errors; });
  // Cache downloads without adding a user. With nobody waiting, a failure raises no error event
  // and the handler just returns to not started, from where it can be tried again.
  handler->Cache();
  EXPECT_EQ(handler->ReadyStage(), Stage::Caching);
  ASSERT_TRUE(StepUntil([&] { return handler->IsNotStarted(); }));
  EXPECT_EQ(errors, 0);
}

TEST_F(RemoteFilesTest, ACachedFileThatIsNoPictureIsDeletedAndDownloadedAgain) {
  Testing::WriteWholeFile(CachePath("pic.png"), "not a picture");
  server.Script("GET", "/img/pic.png", {ScriptedReply::Answer(200, PngBytes(4, 2))});
  auto handler = storage->GetFile<SpriteFileHandler>(Url("/img/pic.png"));
  int ready = 0;
  handler->Start([&](IFileHandler&) { ++ready; });
  // The bad file is deleted and not fetched again by itself; the download waits for the next
  // start. Without the deletion that start would meet the same unreadable file.
  ASSERT_TRUE(StepUntil([&] { return handler->IsNotStarted(); }));
  EXPECT_FALSE(fs::exists(CachePath("pic.png")));
  EXPECT_TRUE(ExpectLog("Error loading texture from", Platform::LogType::Error));
  EXPECT_EQ(ready, 0);

  handler->Start([&](IFileHandler&) { ++ready; });
  ASSERT_TRUE(StepUntil([&] { return handler->IsReady(); }));
  // The callback of the failed start was kept, so both run now.
  EXPECT_EQ(ready, 2);
  ASSERT_TRUE(handler->Sprite());
  EXPECT_EQ(handler->Texture2D()->Width(), 4);
  // The pivot is in pixels at the centre: half of 4 by 2 is (2, 1).
  EXPECT_EQ(handler->Sprite()->Pivot(), Platform::Vector2(2.0f, 1.0f));

  Platform::Ref<Platform::Texture2D> texture = handler->Texture2D();
  // Two releases are needed, because the start that failed still counts as a user.
  handler->MarkUnused();
  handler->MarkUnused();
  Step();
  // The local reference does not keep the texture alive: it tests false once the object is
  // destroyed, so holders must not outlast their use of the handler.
  EXPECT_FALSE(texture);
  EXPECT_FALSE(handler->Sprite());
}

TEST_F(RemoteFilesTest, KtxHandlerReadsALocalFileAndNamesTheCodeOfAnotherKind) {
  // 1 x 1 RGBA KTX 1, then the same header with a compressed type.
  std::string ktx("\xABKTX 11\xBB\r\n\x1A\n", 12);
  // Appends the value in the machine's own byte order. The first word of a KTX header is an
  // endianness mark, from which a reader can tell that order.
  auto u32 = [&](std::uint32_t v) { ktx.append(reinterpret_cast<const char*>(&v), 4); };
  // Thirteen header words follow the 12-byte identifier; the last value, 4, is the byte size of
  // the image: one pixel of four channels.
  for (std::uint32_t v :
       {0x04030201u, 0x1401u, 1u, 0x1908u, 0x8058u, 0x1908u, 1u, 1u, 0u, 0u, 1u, 1u, 0u, 4u})
    u32(v);
  ktx += std::string("\xFF\x00\x00\xFF", 4);
  const fs::path good = TempFolder() / "good.ktx";
  Testing::WriteWholeFile(good, ktx);
  std::string compressed = ktx;
  // Offset 16 is the 12-byte identifier plus the 4-byte endianness mark. In KTX a glType of 0
  // marks compressed data.
  std::memset(compressed.data() + 16, 0, 4);  // glType 0
  const fs::path bad = TempFolder() / "bad.ktx";
  Testing::WriteWholeFile(bad, compressed);

  auto handler = storage->GetFile<KtxSpriteFileHandler>("file://" + good.string());
  handler->Start();
  ASSERT_TRUE(StepUntil([&] { return handler->IsReady(); }));
  // The pixel bytes FF 00 00 FF come out as opaque red, which also shows the channel order.
  EXPECT_EQ(handler->Texture2D()->GetPixel(0, 0), Platform::Color(1, 0, 0, 1));

  auto refused = storage->GetFile<KtxSpriteFileHandler>("file://" + bad.string());
  refused->Start();
  ASSERT_TRUE(StepUntil([&] { return refused->IsNotStarted(); }));
  EXPECT_TRUE(ExpectLog("Error loading texture:UnsupportedTextureType", Platform::LogType::Error));
  EXPECT_TRUE(fs::exists(bad));  // a file of the device is never deleted
}

TEST_F(RemoteFilesTest, HandlersAreSharedPerKeyAndOfOneKind) {
  const std::string url = Url("/img/x.png");
  auto ktx = storage->GetFile<KtxSpriteFileHandler>(url);
  EXPECT_EQ(storage->GetFile<KtxSpriteFileHandler>(url), ktx);
  // The address already belongs to a handler of another kind, so the result is null and not a
  // second handler on the same file. A caller that mixes kinds has to check for it.
  EXPECT_EQ(storage->GetFile<SpriteFileHandler>(url), nullptr);
  EXPECT_NE(storage->GetFile<KtxSpriteFileHandler>(url, "h1"), ktx);
  // The address alone and the address with "h1" are two keys; the refused request added none.
  EXPECT_EQ(storage->Handlers().size(), 2u);
}

TEST_F(RemoteFilesTest, AJarAddressCountsAsCachedWithoutAFile) {
  // A path inside an archive cannot be looked up as a plain file, so Check takes it as cached. The
  // remote address below has no file in the cache and stays not started.
  auto handler = storage->GetFile<BinaryFileHandler>("jar:file:///app.apk!/assets/x.bin");
  EXPECT_TRUE(handler->IsLocalFile());
  handler->Check();
  EXPECT_TRUE(handler->IsCached());
  auto remote = storage->GetFile<BinaryFileHandler>(Url("/files/none.bin"));
  remote->Check();
  EXPECT_TRUE(remote->IsNotStarted());
}

TEST_F(RemoteFilesTest, ClearLocalStorageDeletesTheFilesAndKeepsTheStages) {
  Testing::WriteWholeFile(CachePath("k.bin"), "k");
  auto handler = storage->GetFile<BinaryFileHandler>(Url("/files/k.bin"));
  handler->Check();
  storage->ClearLocalStorage();
  EXPECT_FALSE(fs::exists(CachePath("k.bin")));
  // The stage is not lowered when the files go, so IsCached does not prove that the file still
  // exists.
  EXPECT_TRUE(handler->IsCached());
}

TEST(FileHandlerNames, LocalNamesStayInsideTheFolder) {
  struct Case {
    std::string url;
    std::optional<std::string> hash;
    std::string expected;
  };
  const std::string digestOfDots = Base::Hash::Md5Hex(std::string_view("https://x/a/.."));
  // The hash goes before the last extension only, so pic.tar.gz becomes pic.tar_h.gz. Query and
  // fragment are cut off, slashes in a hash turn into underscores, and a last part of ".." is
  // replaced by the MD5 of the whole address, so no name can lead out of the folder.
  const std::vector<Case> cases = {
      {"https://x/a/pic.png", "h", "pic_h.png"},
      {"https://x/a/pic.png", std::nullopt, "pic.png"},
      {"https://x/a/pic", "h", "pic_h"},
      {"https://x/a/pic.tar.gz", "h", "pic.tar_h.gz"},
      {"https://x/a/pic.png?v=2#top", std::nullopt, "pic.png"},
      {"https://x/a/..", std::nullopt, digestOfDots},
      {"https://x/a/pic.png", "../../h", "pic_.._.._h.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileHandler::CreateLocalFileName(c.url, c.hash), c.expected) << c.url;
  // An address ending in a slash leaves no name, so the digest steps in: 32 hex digits.
  EXPECT_EQ(FileHandler::CreateLocalFileName("https://x/dir/", std::nullopt).size(), 32u);
}

TEST(FakeAssetBundleFileHandler, IsAlwaysCachedAndReadyWhileStarted) {
  FakeAssetBundleFileHandler fake;
  int ready = 0;
  fake.Start([&](IFileHandler&) { ++ready; });
  // The callback runs inside Start, with no frame stepped and no storage behind the handler.
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(fake.IsReady());
  EXPECT_TRUE(fake.IsCached());
  EXPECT_TRUE(fake.ContainsAssetWithName("anything"));
  // The fake claims to contain any name but loads nothing, so callers must still check the loaded
  // asset.
  EXPECT_FALSE(fake.LoadAsset<Platform::Texture2D>("anything"));
  fake.MarkUnused();
  EXPECT_FALSE(fake.IsReady());
}

}  // namespace
}  // namespace Velmoor::Rarerar::Files
