/*
 * Runs the current HttpClient against a scripted server on the loopback address and checks what
 * each response reports: state, status, headers, body and error kind. A reply is scripted first,
 * then the request is sent, and the fixture steps engine frames until the callback has stored its
 * response or a deadline passes. Failures come back through the same callback as replies, told
 * apart by state and error kind. The TLS tests add a second server with a freshly made
 * certificate, which the client refuses until the authority behind it is set as the trust root.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/testing/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificate.h"

namespace Platform::Net {
namespace {

using Testing::LoopbackServer;
using Testing::ScriptedReply;
using Fault = ScriptedReply::Fault;

class HttpClientTest : public Testing::EngineTest {
 protected:
  // Sends and steps frames until the callback ran (a bounded wait on the loopback transfer).
  std::optional<HttpResponse> Fetch(HttpRequest request) {
    // An empty optional tells the caller that no callback ran within StepUntil's limit; an error
    // response fills it just as a reply does.
    std::optional<HttpResponse> result;
    HttpClient::Current().Send(std::move(request), [&](HttpResponse r) { result = std::move(r); });
    StepUntil([&] { return result.has_value(); });
    return result;
  }
  void StepUntil(const std::function<bool()>& done) {
    // A steady clock keeps changes of the system time from stretching or cutting the wait. Running
    // out of time raises no failure here, so the caller has to check its own condition afterwards.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < limit) {
      Step();
      std::this_thread::yield();
    }
  }
  // The path brings its own leading slash and may carry a query. Method and timeout keep the
  // defaults of HttpRequest unless the test changes them.
  HttpRequest Get(const std::string& path) {
    HttpRequest request;
    request.url = server.BaseUrl() + path;
    return request;
  }

  // googletest builds a new fixture for each test, so scripts and request counts do not carry over
  // from one test to the next.
  LoopbackServer server;
};

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAndReadsTheWholeReply) {
  server.Script("PUT", "/thing",
                {ScriptedReply::Answer(201, "made")
                     .WithHeader("Set-Cookie", "a=1")
                     .WithHeader("set-cookie", "b=2")});
  HttpRequest request = Get("/thing?x=1");
  request.method = "PUT";
  request.headers.Add("X-Custom", "value");
  request.body = R"({"k":1})";
  const std::optional<HttpResponse> response = Fetch(request);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->state, HttpRequestState::Finished);
  EXPECT_EQ(response->status, 201);
  EXPECT_EQ(response->body, "made");
  // The two headers were scripted with different case and are asked for in a third, so this needs
  // lookup without regard to case, and both values kept in the order they were sent.
  EXPECT_EQ(response->headers.GetAll("SET-COOKIE"), (std::vector<std::string>{"a=1", "b=2"}));
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto seen = server.Requests()[0];
  EXPECT_EQ(seen.method, "PUT");
  // The target "/thing?x=1" is split at the question mark, and the server matches its script by
  // the path alone.
  EXPECT_EQ(seen.path, "/thing");
  EXPECT_EQ(seen.query, "x=1");
  EXPECT_EQ(seen.Header("x-custom"), "value");
  EXPECT_EQ(seen.body, R"({"k":1})");
  // With an Expect header a client may hold the body back until the server sends an interim reply;
  // the request has to go out without one.
  EXPECT_FALSE(seen.Header("Expect"));
}

TEST_F(HttpClientTest, HeadAndErrorStatusesAreFinishedReplies) {
  // In HTTP a reply to HEAD has no body even when its headers announce a length, so the client
  // must finish without waiting for the scripted text.
  server.Script("HEAD", "/", {ScriptedReply::Answer(200, "ignored")});
  server.Script("GET", "/missing", {ScriptedReply::Answer(500, "<html>oops</html>")});
  HttpRequest head = Get("/");
  head.method = "HEAD";
  const auto probe = Fetch(head);
  ASSERT_TRUE(probe);
  EXPECT_TRUE(probe->IsSuccess());
  EXPECT_EQ(probe->body, "");
  const auto failed = Fetch(Get("/missing"));
  ASSERT_TRUE(failed);
  // Finished means that a whole reply arrived, whatever its status. Success is a separate
  // question, and the error page stays readable in the body.
  EXPECT_EQ(failed->state, HttpRequestState::Finished);
  EXPECT_EQ(failed->status, 500);
  EXPECT_FALSE(failed->IsSuccess());
  EXPECT_EQ(failed->body, "<html>oops</html>");
}

// One way for a transfer to fail, with the state and error kind it must end in. The name becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores;
// PrintTo shows it in place of a dump of the struct.
struct FaultCase {
  const char* name;
  ScriptedReply reply;
  HttpRequestState state;
  std::string_view kind;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class HttpClientFaults : public HttpClientTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HttpClientFaults, EndWithoutAReply) {
  server.Script("GET", "/x", {GetParam().reply});
  HttpRequest request = Get("/x");
  // Silence can end only through this limit, so it is kept short. The other cases have to fail for
  // their own reason before the 500 ms are over.
  request.timeout = std::chrono::milliseconds(500);
  const auto response = Fetch(request);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->state, GetParam().state);
  EXPECT_EQ(response->errorKind, GetParam().kind);
  EXPECT_FALSE(response->errorText.empty());
  // Nothing of a half-received reply may show: CutBody delivers the start of a body and Oversized
  // a plain 200, yet both must report status 0, no body and no headers.
  EXPECT_EQ(response->status, 0);
  EXPECT_EQ(response->body, "");
  EXPECT_TRUE(response->headers.Empty());
}

// Oversized sends kMaxBodyBytes + 1 bytes, one past the limit, so an off-by-one in the size check
// would show.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpClientFaults,
    ::testing::Values(FaultCase{"Garbage", ScriptedReply::Broken(Fault::Garbage),
                                HttpRequestState::Error, HttpErrorKind::BadReply},
                      FaultCase{"Dropped", ScriptedReply::Broken(Fault::Drop),
                                HttpRequestState::Error, HttpErrorKind::BadReply},
                      FaultCase{"CutBody", ScriptedReply::Broken(Fault::ShortBody, "{\"par"),
                                HttpRequestState::Error, HttpErrorKind::BadReply},
                      FaultCase{"Silence", ScriptedReply::Broken(Fault::Silence),
                                HttpRequestState::TimedOut, HttpErrorKind::Timeout},
                      FaultCase{"Oversized",
                                ScriptedReply::Answer(200, std::string(kMaxBodyBytes + 1, 'x')),
                                HttpRequestState::Error, HttpErrorKind::BodyTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, RefusesWhatItDoesNotSpeak) {
  HttpRequest ftp;
  ftp.url = "ftp://127.0.0.1/file";
  const auto refused = Fetch(ftp);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->errorKind, HttpErrorKind::UnsupportedScheme);

  // A line break inside a header value would end that header and start another, here a second
  // Host. The request must be refused as a whole.
  HttpRequest injected = Get("/x");
  injected.headers.Add("X-Evil", "a\r\nHost: elsewhere");
  const auto bad = Fetch(injected);
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->errorKind, HttpErrorKind::BadRequest);

  HttpRequest nonsense;
  nonsense.url = "not a url";
  EXPECT_EQ(Fetch(nonsense)->errorKind, HttpErrorKind::BadRequest);
  // The request with the line break is the one addressed to this server, so a count of zero shows
  // that it was stopped before it was sent.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, FollowsAtMostFiveRedirects) {
  // Builds a chain in which /r0 leads to /r1 and so on up to /r6, which points at /r7.
  for (int i = 0; i < 7; ++i)
    server.Script(
        "GET", "/r" + std::to_string(i),
        {ScriptedReply::Answer(302).WithHeader("Location", "/r" + std::to_string(i + 1))});
  // Takes the place of the redirect at /r3, so the body is reached after three hops: r0 to r1, r1
  // to r2, r2 to r3.
  server.Script("GET", "/r3", {ScriptedReply::Answer(200, "here")});
  EXPECT_EQ(Fetch(Get("/r0"))->body, "here");
  // Restores the chain. Five hops now lead to /r5, whose own redirect would be the sixth.
  server.Script("GET", "/r3", {ScriptedReply::Answer(302).WithHeader("Location", "/r4")});
  const auto looping = Fetch(Get("/r0"));
  EXPECT_EQ(looping->errorKind, HttpErrorKind::TooManyRedirects);
}

TEST_F(HttpClientTest, AnUnreachablePortIsAConnectionFailure) {
  // The inner block starts a server just to learn a port number and destroys it again, so nothing
  // should be listening there when the request goes out.
  int port = 0;
  {
    LoopbackServer gone;
    port = gone.Port();
  }
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/";
  const auto response = Fetch(request);
  EXPECT_EQ(response->state, HttpRequestState::Error);
  EXPECT_EQ(response->errorKind, HttpErrorKind::ConnectionFailed);
}

TEST_F(HttpClientTest, TransfersRunConcurrently) {
  server.Script("GET", "/slow",
                {ScriptedReply::Answer(200, "late").After(std::chrono::milliseconds(300))});
  server.Script("GET", "/fast", {ScriptedReply::Answer(200, "early")});
  // The slow request is sent first. If transfers waited for one another the order would be late,
  // early; the reverse shows that they overlap.
  std::vector<std::string> order;
  HttpClient::Current().Send(Get("/slow"), [&](HttpResponse r) { order.push_back(r.body); });
  HttpClient::Current().Send(Get("/fast"), [&](HttpResponse r) { order.push_back(r.body); });
  StepUntil([&] { return order.size() == 2; });
  EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
}

TEST_F(HttpClientTest, NoCallbackAfterAbort) {
  server.Script("GET", "/slow",
                {ScriptedReply::Answer(200, "late").After(std::chrono::milliseconds(200))});
  server.Script("GET", "/after", {ScriptedReply::Answer(200, "after")});
  bool called = false;
  auto transfer = HttpClient::Current().Send(Get("/slow"), [&](HttpResponse) { called = true; });
  // No frame was stepped since Send, so the callback cannot have run yet, and the abort has to
  // suppress it altogether.
  transfer->Abort();
  EXPECT_TRUE(transfer->IsDone());
  // A later transfer's answer shows the worker went on; the aborted one stays silent.
  EXPECT_EQ(Fetch(Get("/after"))->body, "after");
  // Gives a callback that was still queued a few more frames in which it would show.
  Step(5);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CallbacksRunOnTheMainThreadInTheFrame) {
  server.Script("GET", "/x", {ScriptedReply::Answer(200, "x")});
  // A default-constructed id belongs to no thread, so it doubles as the mark that the callback has
  // not run.
  std::thread::id where;
  HttpClient::Current().Send(Get("/x"), [&](HttpResponse) { where = std::this_thread::get_id(); });
  StepUntil([&] { return where != std::thread::id(); });
  EXPECT_EQ(where, std::this_thread::get_id());
}

class HttpClientTls : public HttpClientTest {
 protected:
  // The certificate files have to exist before the server that uses them, which is why tls is an
  // optional filled here. TearDown goes the other way and stops the server before the base class
  // cleans up.
  void SetUp() override {
    HttpClientTest::SetUp();
    files = Testing::TestCertificate::Make(TempFolder() / "tls");
    tls.emplace(Testing::TlsFiles{files.certificate, files.key});
    tls->Script("GET", "/secret", {ScriptedReply::Answer(200, "hello")});
  }
  void TearDown() override {
    tls.reset();
    HttpClientTest::TearDown();
  }
  HttpRequest Secret() {
    HttpRequest request;
    request.url = tls->BaseUrl() + "/secret";
    return request;
  }
  Testing::TestCertificate files;
  std::optional<LoopbackServer> tls;
};

TEST_F(HttpClientTls, AnUntrustedCertificateIsRefused) {
  const auto refused = Fetch(Secret());
  EXPECT_EQ(refused->state, HttpRequestState::Error);
  EXPECT_EQ(refused->errorKind, HttpErrorKind::TlsFailure);
  // The client breaks off during the handshake, before it sends an HTTP request, so the server has
  // none to count.
  EXPECT_EQ(tls->RequestCount(), 0u);
}

TEST_F(HttpClientTls, ATrustedCertificateAnswers) {
  // Starts from a copy of the current options so that only the trust root changes. It names the
  // authority, not the server's own certificate.
  HttpClientOptions options = HttpClient::Current().Options();
  options.trustRoot = files.authority;
  HttpClient::Current().SetOptions(options);
  const auto response = Fetch(Secret());
  EXPECT_TRUE(response->IsSuccess()) << response->errorText;
  EXPECT_EQ(response->body, "hello");
}

}  // namespace
}  // namespace Platform::Net
