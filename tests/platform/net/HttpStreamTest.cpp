/*
 * Checks streamed transfers, where SendStreamed reports a reply through several callbacks instead
 * of one. For a 2xx reply the first report is in state Processing and has the head, fragments of
 * the body follow, and a last report in another state closes the transfer. Start collects the
 * reports in order in a Streamed, and StepUntil steps frames until the awaited report is there or
 * 15 seconds are over. The tests vary how the server cuts and delays the body, and cover abort,
 * time-out and a refused fragment size.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Errors.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Platform::Net {
namespace {

using Testing::LoopbackServer;
using Testing::ScriptedReply;
using Fault = ScriptedReply::Fault;
using namespace std::chrono_literals;

// A body whose bytes tell their position, so that a reordered or lost fragment shows.
std::string Pattern(std::size_t size) {
  // The step of 7 shares no factor with 26, so 26 neighbouring bytes are all different: a, h, o,
  // v, c and so on. The term i / 251 moves the sequence on by one letter every 251 bytes, so byte
  // 251 is q where the plain cycle would give p.
  std::string body(size, '\0');
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return body;
}

class HttpStreamTest : public Testing::EngineTest {
 protected:
  struct Streamed {
    std::vector<HttpResponse> reports;  // every callback, in order
    // Processing is the one state that promises more reports; any other counts as final. With no
    // report yet the transfer has not ended.
    bool Ended() const {
      return !reports.empty() && reports.back().state != HttpRequestState::Processing;
    }
    // Gathers fragments alone. A reply that came whole in body, such as a 404, gives an empty
    // string here.
    std::string Joined() const {
      std::string all;
      for (const HttpResponse& r : reports)
        for (const std::string& f : r.fragments) all += f;
      return all;
    }
  };

  // The callback keeps a reference to into, so that object must outlive the transfer. The hook is
  // copied into the callback.
  std::shared_ptr<HttpTransfer> Start(const std::string& path, Streamed& into,
                                      std::size_t fragmentSize = kStreamFragmentSize,
                                      std::function<void(const HttpResponse&)> also = {}) {
    HttpRequest request;
    request.url = server.BaseUrl() + path;
    request.timeout = 10s;
    return HttpClient::Current().SendStreamed(std::move(request), fragmentSize,
                                              [&into, also](HttpResponse r) {
                                                // The hook has to run before the next line moves the
                                                // response away. It therefore sees the list without
                                                // the current report, which is still stored when the
                                                // hook aborts the transfer.
                                                if (also) also(r);
                                                into.reports.push_back(std::move(r));
                                              });
  }
  void StepUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + 15s;
    while (!done() && std::chrono::steady_clock::now() < limit) {
      Step();
      std::this_thread::yield();
    }
  }

  LoopbackServer server;
};

TEST_F(HttpStreamTest, A2xxBodyArrivesInWholeFragmentsAfterTheHead) {
  // Three full fragments and a rest of 1000 bytes, so four fragments are expected.
  const std::string body = Pattern(3 * kStreamFragmentSize + 1000);
  server.Script("GET", "/bundle",
                {ScriptedReply::Answer(200, body).WithHeader("X-Kind", "bundle").Paced(50000)});
  Streamed streamed;
  Start("/bundle", streamed);
  StepUntil([&] { return streamed.Ended(); });
  ASSERT_TRUE(streamed.Ended());

  const HttpResponse& head = streamed.reports.front();
  EXPECT_EQ(head.state, HttpRequestState::Processing);
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.reason, "OK");
  EXPECT_EQ(head.headers.Get("content-length"), std::to_string(body.size()));
  EXPECT_EQ(head.headers.Get("X-Kind"), "bundle");

  const HttpResponse& end = streamed.reports.back();
  EXPECT_EQ(end.state, HttpRequestState::Finished);
  EXPECT_EQ(end.status, 200);
  // The bytes were already handed out as fragments, and the closing report does not repeat them.
  EXPECT_TRUE(end.body.empty());
  EXPECT_EQ(streamed.Joined(), body);
  std::size_t count = 0;
  for (const HttpResponse& r : streamed.reports) {
    for (const std::string& f : r.fragments) {
      // Checks the size of the first three fragments. The fourth is the 1000-byte rest, which the
      // comparison of the joined body covers.
      if (++count < 4) {
        EXPECT_EQ(f.size(), kStreamFragmentSize);
      }
    }
  }
  EXPECT_EQ(count, 4u);
}

TEST_F(HttpStreamTest, AChunkedReplyStreamsWithoutAContentLength) {
  const std::string body = Pattern(5000);
  // Chunks of 700 do not line up with fragments of 1024, so already the first fragment has to be
  // put together from two chunks.
  server.Script("GET", "/chunked", {ScriptedReply::Answer(200, body).Chunked(700, 5ms)});
  Streamed streamed;
  Start("/chunked", streamed, 1024);
  StepUntil([&] { return streamed.Ended(); });
  ASSERT_TRUE(streamed.Ended());
  EXPECT_EQ(streamed.reports.back().state, HttpRequestState::Finished);
  EXPECT_FALSE(streamed.reports.front().headers.Has("Content-Length"));
  EXPECT_EQ(streamed.reports.front().headers.Get("Transfer-Encoding"), "chunked");
  EXPECT_EQ(streamed.Joined(), body);
}

TEST_F(HttpStreamTest, OtherStatusesComeWholeWithTheirMessage) {
  server.Script("GET", "/missing", {ScriptedReply::Answer(404, "<html>gone</html>").Paced(4)});
  Streamed streamed;
  Start("/missing", streamed);
  StepUntil([&] { return streamed.Ended(); });
  // One report means that no Processing head came first. The error page is kept out of the
  // fragments, so a caller that stores fragments does not store it as content.
  ASSERT_EQ(streamed.reports.size(), 1u);
  const HttpResponse& end = streamed.reports[0];
  EXPECT_EQ(end.state, HttpRequestState::Finished);
  EXPECT_EQ(end.status, 404);
  EXPECT_EQ(end.reason, "Not Found");
  EXPECT_EQ(end.body, "<html>gone</html>");
  EXPECT_TRUE(end.fragments.empty());
}

TEST_F(HttpStreamTest, ABodyCutShortEndsInAnErrorAfterItsHead) {
  server.Script("GET", "/cut",
                {ScriptedReply::Broken(Fault::ShortBody, Pattern(4000)).Paced(1000)});
  Streamed streamed;
  Start("/cut", streamed, 512);
  StepUntil([&] { return streamed.Ended(); });
  ASSERT_TRUE(streamed.Ended());
  // The head with its 200 was out before the body broke off, so the failure can only be told at
  // the end. Fragments received so far are not a complete body until Finished arrives.
  EXPECT_EQ(streamed.reports.front().state, HttpRequestState::Processing);
  const HttpResponse& end = streamed.reports.back();
  EXPECT_EQ(end.state, HttpRequestState::Error);
  EXPECT_EQ(end.errorKind, HttpErrorKind::BadReply);
  EXPECT_TRUE(end.fragments.empty());
}

TEST_F(HttpStreamTest, AbortFromAReportStopsEveryLaterCallback) {
  server.Script("GET", "/slow", {ScriptedReply::Answer(200, Pattern(8000)).Chunked(1000, 30ms)});
  server.Script("GET", "/after", {ScriptedReply::Answer(200, "x")});
  Streamed streamed;
  std::shared_ptr<HttpTransfer> transfer;
  // The hook reads transfer by reference. Callbacks run in a stepped frame, after Start has
  // returned and the pointer has been assigned.
  transfer = Start("/slow", streamed, 100, [&](const HttpResponse&) { transfer->Abort(); });
  StepUntil([&] { return !streamed.reports.empty(); });
  ASSERT_EQ(streamed.reports.size(), 1u);
  EXPECT_TRUE(transfer->IsDone());

  // A later transfer through the same worker ends; the aborted one stayed silent meanwhile.
  Streamed after;
  Start("/after", after);
  StepUntil([&] { return after.Ended(); });
  ASSERT_TRUE(after.Ended());
  // Leaves a few more frames for a report of the aborted transfer that might still be queued.
  Step(3);
  EXPECT_EQ(streamed.reports.size(), 1u);
}

TEST_F(HttpStreamTest, ASlowBodyEndsAtTheRequestTimeOut) {
  // In pieces of 100 bytes, 200 ms apart, the body would take about 30 * 200 ms = 6 s. Each gap is
  // shorter than the 300 ms allowed, so the limit must cover the whole transfer and not just the
  // silence between pieces.
  server.Script("GET", "/crawl", {ScriptedReply::Answer(200, Pattern(3000)).Paced(100, 200ms)});
  // Built by hand because Start sets its own limit of 10 s.
  HttpRequest request;
  request.url = server.BaseUrl() + "/crawl";
  request.timeout = 300ms;
  Streamed streamed;
  HttpClient::Current().SendStreamed(
      std::move(request), 64, [&](HttpResponse r) { streamed.reports.push_back(std::move(r)); });
  StepUntil([&] { return streamed.Ended(); });
  ASSERT_TRUE(streamed.Ended());
  EXPECT_EQ(streamed.reports.back().state, HttpRequestState::TimedOut);
}

TEST_F(HttpStreamTest, AFragmentSizeOfZeroIsRefused) {
  // The size is checked in the call itself, which throws to the caller instead of reporting
  // through a callback; here the callback is empty.
  EXPECT_THROW(HttpClient::Current().SendStreamed(HttpRequest{}, 0, {}),
               Base::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Platform::Net
