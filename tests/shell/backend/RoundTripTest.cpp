// The real client against the real development backend (the funvale-devserver executable): a
// guest sign-up, a refresh, the e-mail flow and the account data; after both restart, the same
// account.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Engine.h"
#include "shell/ShellTypes.h"
#include "tests/shell/backend/BackendTest.h"
#include "tests/shell/backend/DevServerProcess.h"

namespace Velmoor::Rarerar::Testing {
namespace {

// One run of the client: an engine on the data folder (preferences on disk) and its services.
class ClientRun {
 public:
  // The order matters: the configuration is on disk before the services are made, and the loops
  // start last, once everything they use exists.
  ClientRun(const std::filesystem::path& folder, const std::string& url) {
    engine_ = MakeRunEngine(folder);
    WriteConfiguration(folder / "Resources", {url + "/api/"}, {url + "/"}, false);
    services = ClientServices::Make();
    services.StartLoops();
  }
  // The service layer is disposed while the engine still exists. The services member itself is
  // released only after this body, as members go after the destructor has run.
  ~ClientRun() {
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    engine_.reset();
  }
  // The server is another process and answers in real time, so the limit is by wall clock, while
  // each round still moves the engine on by a sixtieth of a second.
  bool StepUntil(const std::function<bool()>& done) {
    return StepUntilWallClock([this] { engine_->Tick(1.0f / 60.0f); }, done, 20,
                              std::chrono::milliseconds(1));
  }
  // Gives an empty string when no account data came, so callers compare against a known id or
  // check for empty. EXPECT is used because ASSERT cannot return from a function that has a
  // result.
  std::string AccountUserId() {
    bool ended = false;
    Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(
        services.remote->GetAccountV3Data([&](Remote::IRemoteCommand&) { ended = true; }));
    EXPECT_TRUE(StepUntil([&] { return ended; }));
    auto data = services.accountV3->ServerData();
    return data ? data->Parameters["userId"] : std::string();
  }

  ClientServices services;

 private:
  std::unique_ptr<Platform::Engine> engine_;
};

TEST(BackendRoundTrip, SignUpRefreshEmailFlowAndTheSameAccountAfterARestart) {
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
  // A random suffix keeps two runs, or the remains of an earlier one, from sharing accounts and
  // preferences.
  std::random_device device;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("funvale-roundtrip-" + std::to_string(device()));
  const std::string email = "parent@example.com";
  std::string userId;
  {
    // Declared before the client so that it is destroyed after it: the client never outlives its
    // server within the block.
    DevServerProcess server(folder / "server");
    const std::string url = server.Url();
    ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
    ClientRun client(folder / "client", url);
    auto& auth = *client.services.authInfo;
    ASSERT_TRUE(client.StepUntil([&] { return auth.AccessTokens().has_value(); }));
    const std::string firstRefresh = auth.RefreshToken().value_or("");
    // Dropping only the access tokens makes the client fetch new ones with its refresh token, and
    // the refresh token is replaced along the way.
    auth.SetAccessTokens(std::nullopt);
    ASSERT_TRUE(client.StepUntil([&] { return auth.AccessTokens().has_value(); }));
    EXPECT_NE(auth.RefreshToken(), firstRefresh);
    // The server's log comes through its output pipe, possibly after its answer.
    EXPECT_TRUE(
        client.StepUntil([&] { return server.Logged("GET /auth/v3/refreshTokens -> 200"); }));

    // Empty means the callback has not run yet, while an empty string inside means success. It is
    // reset before each further answer for that reason.
    std::optional<std::string> error;
    client.services.accountV3->StartSignUp(email, [&](const std::string& e, int) { error = e; });
    ASSERT_TRUE(client.StepUntil([&] { return error.has_value(); }));
    ASSERT_EQ(*error, "");
    const std::string code = server.CodeFor(email);
    ASSERT_EQ(code.size(), 6u);
    error.reset();
    // Picks a code sure to be wrong: 000000, unless that is the real one, in which case 999999.
    client.services.accountV3->SendAnswer(code == "000000" ? "999999" : "000000",
                                          [&](const std::string& e) { error = e; });
    ASSERT_TRUE(client.StepUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, "WrongCode");
    // The code is asked for again instead of reusing the first, so the test holds whether or not a
    // wrong answer changes it.
    const std::string second = server.CodeFor(email);
    error.reset();
    client.services.accountV3->SendAnswer(second, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(client.StepUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, "");
    EXPECT_TRUE(auth.LoggedIn());
    userId = client.AccountUserId();
    EXPECT_FALSE(userId.empty());
  }
  {
    // The same two folders as before, but a new process and a new address, so whatever is known
    // now was read back from disk.
    DevServerProcess server(folder / "server");
    ClientRun client(folder / "client", server.Url());
    auto& auth = *client.services.authInfo;
    // Checked before any frame is ticked, so the address comes from the stored preferences and not
    // from an answer.
    EXPECT_EQ(auth.AccountEmail(), email);
    ASSERT_TRUE(client.StepUntil([&] { return auth.AccessTokens().has_value(); }));
    // The server's log comes through its output pipe, possibly after its answer.
    EXPECT_TRUE(
        client.StepUntil([&] { return server.Logged("GET /auth/v3/refreshTokens -> 200"); }));
    // Looked up only after the refresh has appeared in the log, since a sign-up made before it
    // would have been logged by then.
    EXPECT_FALSE(server.Logged("POST /auth/v3/guestSignUp"));
    EXPECT_EQ(client.AccountUserId(), userId);
  }
  // The overload with an error code does not throw, so a folder that cannot be removed does not
  // fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
