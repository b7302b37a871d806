// The download utilities: files into the data folder, blocking bodies, text documents compared
// with the copy on the device, local pictures, and the asset downloader component.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "base/Errors.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"
#include "shell/content/download/AssetDownloaderComponent.h"
#include "shell/content/download/AssetDownloaderUtil.h"
#include "shell/content/download/DownloadUtils.h"
#include "shell/content/download/FileDownloader.h"
#include "shell/content/download/detail/BlockingWebClient.h"
#include "tests/shell/backend/BackendTest.h"
#include "tests/shell/content/ContentTestFiles.h"

namespace Velmoor::Rarerar::Download {
namespace {

namespace fs = std::filesystem;
using Platform::Testing::ScriptedReply;

// Checks the download helpers against a scripted server and the real file system, with results
// landing in or under the data folder. The blocking helpers have their outcome ready on return,
// whereas file downloads and routines need frames: those tests start the work, step until a
// captured variable changes, and then read the file. Callbacks capture test locals by reference,
// so the work has to end before the test does.
class DownloadUtilsTest : public Testing::BackendTest {
 protected:
  // Gives the routine away to the main thread dispatcher. It goes on as frames are stepped, so
  // callers step before they check its results.
  void Run(Platform::Routine routine) {
    Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(std::move(routine));
  }
  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
  fs::path Data() const { return Platform::Application::PersistentDataPath(); }
};

TEST_F(DownloadUtilsTest, DownloadFileIntoAFolderWritesTheBodyAndCompletesWithNone) {
  server.Script("GET", "/apps/icon.png", {ScriptedReply::Answer(200, "body")});
  std::string path;
  // The outer optional tells whether the callback ran, the inner one holds its error. Success is
  // therefore an engaged outer value around an empty inner one, which a single optional could not
  // tell from "not called yet".
  std::optional<std::optional<std::string>> result;
  DownloadUtils::DownloadFile(
      Url("/apps/icon.png?size=2"), "Icons", [&](const std::string& p) { path = p; },
      [&](const std::optional<std::string>& error) { result = error; });
  // Checked before any step, so the path callback must run inside DownloadFile itself. The name
  // comes from the address without its query: icon.png?size=2 becomes icon.png.
  EXPECT_EQ(fs::path(path), Data() / "Icons" / "icon.png");
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, std::nullopt);
  EXPECT_EQ(Testing::ReadWholeFile(path), "body");
  EXPECT_TRUE(ExpectLog("DownloadFilePath: " + path));
}

TEST_F(DownloadUtilsTest, DownloadFileStartsNothingForAnExistingFileOrABadAddress) {
  Testing::WriteWholeFile(Data() / "have.txt", "old");
  struct Case {
    std::string url;
    bool checkForExist;
  };
  // The first case has a good address but a target that exists and is to be checked for. The
  // others cannot be requested at all: an empty address, a space in the host, and a percent sign
  // without two hex digits.
  for (const Case& c : std::vector<Case>{{Url("/have.txt"), true},
                                         {"", false},
                                         {"http://a b/c", false},
                                         {"http://x/%zz", false}}) {
    int calls = 0;
    // Starts with a text, so that an empty value afterwards can only come from the callback.
    std::optional<std::string> error = "unset";
    auto operation =
        DownloadUtils::DownloadFile(c.url, (Data() / "have.txt").string(), c.checkForExist,
                                    [&](const std::optional<std::string>& e) {
                                      ++calls;
                                      error = e;
                                    });
    // The null operation is what tells the caller that nothing was started. The callback still
    // runs once, before the call returns, and carries no error even for a bad address.
    EXPECT_EQ(operation, nullptr) << c.url;
    EXPECT_EQ(calls, 1) << c.url;
    EXPECT_EQ(error, std::nullopt) << c.url;
  }
  EXPECT_EQ(Testing::ReadWholeFile(Data() / "have.txt"), "old");
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DownloadUtilsTest, TheTextTableDownloaderPassesTheErrorText) {
  server.Script("GET", "/texts.csv", {ScriptedReply::Answer(404)});
  std::optional<std::optional<std::string>> result;
  FileDownloader downloader;
  downloader.DownloadFile(Url("/texts.csv"), (Data() / "texts.csv.tmp").string(), false,
                          [&](std::optional<std::string> error) { result = error; });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  // The outer check above only says that the callback ran; this one makes sure there is an error
  // text to search.
  ASSERT_TRUE(result->has_value());
  EXPECT_NE((*result)->find("404"), std::string::npos);
}

TEST_F(DownloadUtilsTest, DownloadBytesGivesTheBodyOrNoneWithTheErrorLogged) {
  // The length is given because a plain literal would end at the zero byte. A size of 3 below
  // shows that the body is handled as bytes.
  server.Script("GET", "/blob", {ScriptedReply::Answer(200, std::string("a\0b", 3))});
  server.Script("GET", "/missing", {ScriptedReply::Answer(404)});
  // No frames are stepped here: the call blocks until the body is complete, so the server has to
  // answer independently of the frame loop.
  const auto bytes = DownloadUtils::DownloadBytes(Url("/blob"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 3u);
  // A failed request gives none instead of throwing, and the status code appears only in the error
  // log. An address with another scheme gives none as well.
  EXPECT_FALSE(DownloadUtils::DownloadBytes(Url("/missing")));
  EXPECT_TRUE(ExpectLog("(404)", Platform::LogType::Error));
  EXPECT_FALSE(DownloadUtils::DownloadBytes("ftp://127.0.0.1/x"));
}

TEST_F(DownloadUtilsTest, ABlockingDownloadEndsAtItsTimeOut) {
  // The server accepts the script but sends no answer, so the 300 ms limit is the only thing that
  // can end the call.
  server.Script("GET", "/silent", {ScriptedReply::Broken(ScriptedReply::Fault::Silence)});
  EXPECT_THROW(detail::DownloadString(Url("/silent"), std::chrono::milliseconds(300)),
               Base::TimeoutException);
}

TEST_F(DownloadUtilsTest, TextDocumentsAreComparedWithTheirLineEndsNormalised) {
  server.Script("GET", "/doc.txt", {ScriptedReply::Answer(200, "a\nb\n")});
  const fs::path path = Data() / "Docs" / "doc.txt";
  struct Outcome {
    int updates = 0;
    int upToDate = 0;
    bool exists = false;
    std::string text;
  };
  // Both callbacks refer to the local outcome and run before DownloadTextDocument returns, so the
  // outcome is complete without stepping.
  auto run = [&](bool check) {
    Outcome outcome;
    AssetDownloaderUtil::DownloadTextDocument(
        Url("/doc.txt"), path.string(),
        [&](bool exists, const std::string& text) {
          ++outcome.updates;
          outcome.exists = exists;
          outcome.text = text;
        },
        [&] { ++outcome.upToDate; }, check);
    return outcome;
  };

  // With no copy on the device the text is reported as new, already with \r\n line ends. The Docs
  // folder is made although the document is not written, so the callback can write the file
  // straight away.
  Outcome missing = run(true);
  EXPECT_EQ(missing.updates, 1);
  EXPECT_FALSE(missing.exists);
  EXPECT_EQ(missing.text, "a\r\nb\r\n");
  EXPECT_TRUE(fs::is_directory(path.parent_path()));

  // The server sends \n and the copy has \r\n. Normalising the download before comparing makes
  // them equal; without it an unchanged document would be reported as an update on each check.
  Testing::WriteWholeFile(path, "a\r\nb\r\n");
  EXPECT_EQ(run(true).upToDate, 1);
  // With the check off, even an equal copy is reported as an update; exists still tells that a
  // file is there.
  Outcome unchecked = run(false);
  EXPECT_EQ(unchecked.updates, 1);
  EXPECT_TRUE(unchecked.exists);

  Testing::WriteWholeFile(path, "other");
  Outcome differing = run(true);
  EXPECT_EQ(differing.updates, 1);
  EXPECT_TRUE(differing.exists);
  EXPECT_EQ(Testing::ReadWholeFile(path), "other");  // nothing written here
}

TEST_F(DownloadUtilsTest, TheTextDocumentRoutineReportsNewChangedAndFailedDocuments) {
  server.Script("GET", "/r.txt", {ScriptedReply::Answer(200, "x\ny")});
  server.Script("GET", "/gone.txt", {ScriptedReply::Answer(404)});
  const fs::path path = Data() / "r.txt";
  std::vector<std::string> events;
  // Starts the routine with the check on and notes each callback as one text, so that a single
  // list shows which ones ran and in what order. The cast cuts the progress: anything below 1
  // reads "progress 0".
  auto start = [&](const std::string& url) {
    Run(AssetDownloaderUtil::DownloadTextDocumentRoutine(
        Url(url), path.string(),
        [&](bool exists, const std::string& text) {
          events.push_back(std::string(exists ? "update existing " : "update new ") + text);
        },
        [&](const std::string&) { events.push_back("up to date"); },
        [&](float progress) { events.push_back("progress " + std::to_string(int(progress))); },
        [&](const std::string& error) { events.push_back("error " + error); }, true));
  };
  start("/r.txt");
  ASSERT_TRUE(StepUntil([&] { return events.size() == 3; }));
  // Progress reaches 1 before the text is handed over. "x\ny" gains a \r at its one line break and
  // no line end at the close.
  EXPECT_EQ(events, (std::vector<std::string>{"progress 0", "progress 1", "update new x\r\ny"}));

  Testing::WriteWholeFile(path, "old");
  events.clear();
  start("/r.txt");
  ASSERT_TRUE(StepUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events[2], "update existing x\r\ny");

  events.clear();
  start("/gone.txt");
  // Two events here against three above: after a failure neither an update nor an up-to-date
  // report follows.
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events[1].rfind("error ", 0), 0u);
  EXPECT_NE(events[1].find("404"), std::string::npos);
}

TEST_F(DownloadUtilsTest, TheUserFolderRoutineWritesTheNewTextBeforeReporting) {
  server.Script("GET", "/u.txt", {ScriptedReply::Answer(200, "u")});
  bool written = false;
  // The existence test runs inside the update callback, so written turns true only if the file was
  // on disk before the report. The three other callbacks are empty, and the routine has to manage
  // without them.
  Run(AssetDownloaderUtil::DownloadTextDocumentInUserFolderRoutine(
      Url("/u.txt"), "Sub/u.txt",
      [&](bool, const std::string&) { written = fs::exists(Data() / "Sub" / "u.txt"); }, {}, {}, {},
      false));
  ASSERT_TRUE(StepUntil([&] { return written; }));
  EXPECT_EQ(Testing::ReadWholeFile(Data() / "Sub" / "u.txt"), "u");

  std::string error;
  // This relative path would climb out of the data folder. It is refused through the error
  // callback within one step, and nothing appears beside the folder.
  Run(AssetDownloaderUtil::DownloadTextDocumentInUserFolderRoutine(
      Url("/u.txt"), "../outside.txt", {}, {}, {}, [&](const std::string& e) { error = e; },
      false));
  Step();
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(Data().parent_path() / "outside.txt"));
}

TEST_F(DownloadUtilsTest, LoadTextureGivesNoneForAMissingFile) {
  int calls = 0;
  // Begins with a real texture, so that an empty reference at the end proves the callback passed
  // none, and that it was not just left untouched.
  Platform::Ref<Platform::Texture2D> texture =
      Platform::Object::CreateAsset<Platform::Texture2D>(1, 1);
  Run(DownloadUtils::LoadTexture((TempFolder() / "none.png").string(),
                                 [&](Platform::Ref<Platform::Texture2D> t) {
                                   ++calls;
                                   texture = t;
                                 }));
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(texture);

  // Encodes a picture of its own instead of relying on a stored one; the width of 3 shows that the
  // file's size was read.
  Platform::Texture2D picture(3, 1);
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  Testing::WriteWholeFile(TempFolder() / "p.png", std::string(png.begin(), png.end()));
  Run(DownloadUtils::LoadTexture((TempFolder() / "p.png").string(),
                                 [&](Platform::Ref<Platform::Texture2D> t) { texture = t; }));
  Step(3);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
}

TEST_F(DownloadUtilsTest, TheAssetDownloaderWritesChangedDocumentsAndStopsAtAFailure) {
  server.Script("GET", "/one.json", {ScriptedReply::Answer(200, "{}")});
  server.Script("GET", "/bad.json", {ScriptedReply::Answer(500)});
  server.Script("GET", "/three.json", {ScriptedReply::Answer(200, "3")});
  Platform::Ref<AssetDownloaderComponent> component = AssetDownloaderComponent::Instance();
  // The order matters: a good document before the failing one shows what is kept, a good one after
  // it shows that the run stops.
  component->AssetEntries = {{"one.json", Url("/one.json")},
                             {"bad.json", Url("/bad.json")},
                             {"three.json", Url("/three.json")}};
  // The result counts the documents written: one.json makes 1, then the 500 for bad.json ends the
  // run before three.json.
  EXPECT_EQ(component->DownloadAll(), 1);
  EXPECT_EQ(Testing::ReadWholeFile(Data() / "Data" / "one.json"), "{}");
  EXPECT_FALSE(fs::exists(Data() / "Data" / "three.json"));
  EXPECT_TRUE(ExpectLog("(500)", Platform::LogType::Error));
  // bad.json still fails on this second run, so 0 means that the unchanged one.json was compared
  // and not written again.
  EXPECT_EQ(component->DownloadAll(), 0);  // up to date now
}

}  // namespace
}  // namespace Velmoor::Rarerar::Download
