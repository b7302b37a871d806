// One HTTP download into memory or a file: what it ends in for the server's replies, what it
// keeps, and a cancel that ends it without a callback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "shell/content/download/CurrentDownloadToFileOperationStateHttpPro.h"
#include "shell/content/download/CurrentDownloadToMemoryOperationStateHttpPro.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::Rarerar::Download {
namespace {

using Platform::Testing::ScriptedReply;

// Drives single HTTP downloads against a scripted server and checks the status, the error text,
// the kept bytes and how often the end callback fires. An operation gets its callback first, then
// its address, then the start; after that the tests step frames until the status leaves
// Downloading. The reply table and the byte tests share that path, while the cancel test drives
// the operation by hand, because a cancelled one never leaves Downloading.
class DownloadOperationsTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  // Runs the operation to its end; the end callback's texts in order.
  std::vector<std::optional<std::string>> Run(ICurrentDownloadOperationState& operation,
                                              const std::string& path) {
    std::vector<std::optional<std::string>> ends;
    // The callback writes into this function's local vector, so the operation must have ended for
    // good before Run returns.
    operation.SetOnEndDownload(
        [&](const std::optional<std::string>& error) { ends.push_back(error); });
    operation.Init(server.BaseUrl() + path).DownloadAsync();
    // EXPECT and not ASSERT, since gtest's fatal assertions can only stand in a function that
    // returns void.
    EXPECT_TRUE(StepUntil([&] { return operation.Status() != OperationStatus::Downloading; }));
    // Two more steps give a second end callback the chance to show up, which the size check on the
    // returned list would then catch.
    Step(2);
    return ends;
  }
};

// errorPart is looked for inside the error text and need not be all of it. A Done case never reads
// it.
struct ReplyCase {
  const char* label;
  ScriptedReply reply;
  OperationStatus status;
  const char* errorPart;
};

class DownloadReplyTest : public DownloadOperationsTest,
                          public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(DownloadReplyTest, EndsOnceWithTheRepliesOutcome) {
  server.Script("GET", "/file", {GetParam().reply});
  auto operation = std::make_shared<CurrentDownloadToMemoryOperationStateHttpPro>();
  const auto ends = Run(*operation, "/file");
  EXPECT_EQ(operation->Status(), GetParam().status);
  // Fatal on purpose: the lines below index ends[0].
  ASSERT_EQ(ends.size(), 1u);
  if (GetParam().status == OperationStatus::Done) {
    EXPECT_FALSE(ends[0].has_value());
    EXPECT_TRUE(operation->Error().empty());
  } else {
    ASSERT_TRUE(ends[0].has_value());
    EXPECT_NE(ends[0]->find(GetParam().errorPart), std::string::npos) << *ends[0];
    EXPECT_EQ(*ends[0], operation->Error());
  }
}

// NoLength shows that status 200 is not enough: a chunked reply carries no content-length and ends
// in Error. The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, DownloadReplyTest,
    ::testing::Values(ReplyCase{"Ok", ScriptedReply::Answer(200, "hello"), OperationStatus::Done,
                                ""},
                      ReplyCase{"NoLength", ScriptedReply::Answer(200, "hello").Chunked(2),
                                OperationStatus::Error, "content-length"},
                      ReplyCase{"NotFound", ScriptedReply::Answer(404, "missing"),
                                OperationStatus::Error, "404"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DownloadOperationsTest, MemoryKeepsExactlyTheBytesAndAFileStartsEmpty) {
  std::string body(300 * 1024, '\0');
  // As 7 is odd, i * 7 cut to a byte runs through all 256 values before repeating, so the body
  // holds zero bytes and line ends that a text-minded copy would damage.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
  server.Script("GET", "/blob", {ScriptedReply::Answer(200, body).Paced(64 * 1024)});
  auto memory = std::make_shared<CurrentDownloadToMemoryOperationStateHttpPro>();
  Run(*memory, "/blob");
  const std::vector<std::uint8_t> bytes = memory->GetBytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), body);
  EXPECT_EQ(memory->DownloadedBites(), static_cast<std::int64_t>(body.size()));
  EXPECT_FLOAT_EQ(memory->Progress(), 1.0f);

  const std::filesystem::path file = TempFolder() / "download.bin";
  // Leaves 512000 old bytes in the target. The unnamed stream closes at the end of this statement,
  // so they are on disk before the operation opens the file.
  std::ofstream(file) << std::string(500 * 1024, 'x');
  server.Script("GET", "/small", {ScriptedReply::Answer(200, "abc")});
  auto toFile = std::make_shared<CurrentDownloadToFileOperationStateHttpPro>(file.string());
  Run(*toFile, "/small");
  std::ifstream in(file, std::ios::binary);
  // Three bytes and no trailing 'x' show that the old content was dropped. The operation object is
  // still alive here, so its output must reach the disk when the download ends, not in the
  // destructor.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "abc");
}

TEST_F(DownloadOperationsTest, CancelDetachesTheRequestWithoutACallback) {
  server.Script("GET", "/slow",
                {ScriptedReply::Answer(200, std::string(64 * 1024, 'a'))
                     .Paced(1024, std::chrono::milliseconds(50))});
  auto operation = std::make_shared<CurrentDownloadToMemoryOperationStateHttpPro>();
  int ends = 0;
  operation->SetOnEndDownload([&](const std::optional<std::string>&) { ++ends; });
  operation->Init(server.BaseUrl() + "/slow").DownloadAsync();
  // Lets the request get under way, so that the cancel meets a running download.
  Step(2);
  operation->CancelDownloadAsync();
  // The request is detached: nothing more arrives and the status stays as it was.
  for (int i = 0; i < 20; ++i) {
    Step();
    // Steps alone would pass in no time. The 20 sleeps add up to at least 200 ms in which a
    // request still attached could deliver more.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(operation->Status(), OperationStatus::Downloading);
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Download
