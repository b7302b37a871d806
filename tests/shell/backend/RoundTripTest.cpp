// The real client against the real development backend (the funvale-devserver executable): a
// guest sign-up, a refresh, the e-mail flow and the account data; after both restart, the same
// account.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Engine.h"
#include "shell/ShellTypes.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

// funvale-devserver in a child process; its output lines are collected.
class DevServer {
 public:
  explicit DevServer(const std::filesystem::path& dataDir) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execl(FUNVALE_DEVSERVER, FUNVALE_DEVSERVER, "--port", "0", "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    reader_ = std::thread([this, fd = out[0]] {
      std::string pending;
      char buffer[4096];
      ssize_t n;
      while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
          std::lock_guard lock(mutex_);
          lines_.push_back(pending.substr(0, end));
          pending.erase(0, end + 1);
          changed_.notify_all();
        }
      }
      ::close(fd);
    });
  }
  ~DevServer() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reader_.join();
  }

  // The address from the first line ("listening on http://127.0.0.1:<port>").
  std::string Url() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !lines_.empty(); });
    const std::string prefix = "listening on ";
    return !lines_.empty() && lines_[0].starts_with(prefix) ? lines_[0].substr(prefix.size()) : "";
  }
  // The newest e-mail code for the address, waiting for it a little.
  std::string CodeFor(const std::string& email) {
    std::unique_lock lock(mutex_);
    const std::string prefix = "[devserver] e-mail code for " + email + ": ";
    std::string code;
    changed_.wait_for(lock, std::chrono::seconds(10), [&] {
      for (const std::string& line : lines_)
        if (line.starts_with(prefix)) code = line.substr(prefix.size());
      return !code.empty();
    });
    return code;
  }
  bool Logged(const std::string& text) {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// One run of the client: an engine on the data folder (preferences on disk) and its services.
class ClientRun {
 public:
  ClientRun(const std::filesystem::path& folder, const std::string& url) {
    Platform::EngineOptions options;
    options.persistentDataPath = folder / "persistent";
    options.extensions = ::App::PlatformExtensions();
    engine_ = std::make_unique<Platform::Engine>(options);
    WriteConfiguration(folder / "Resources", {url + "/api/"}, {url + "/"}, false);
    services = ClientServices::Make();
    services.StartLoops();
  }
  ~ClientRun() {
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    engine_.reset();
  }
  bool StepUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      engine_->Tick(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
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
  std::random_device device;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("funvale-roundtrip-" + std::to_string(device()));
  const std::string email = "parent@example.com";
  std::string userId;
  {
    DevServer server(folder / "server");
    const std::string url = server.Url();
    ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
    ClientRun client(folder / "client", url);
    auto& auth = *client.services.authInfo;
    ASSERT_TRUE(client.StepUntil([&] { return auth.AccessTokens().has_value(); }));
    const std::string firstRefresh = auth.RefreshToken().value_or("");
    auth.SetAccessTokens(std::nullopt);
    ASSERT_TRUE(client.StepUntil([&] { return auth.AccessTokens().has_value(); }));
    EXPECT_NE(auth.RefreshToken(), firstRefresh);
    EXPECT_TRUE(server.Logged("GET /auth/v3/refreshTokens -> 200"));

    std::optional<std::string> error;
    client.services.accountV3->StartSignUp(email, [&](const std::string& e, int) { error = e; });
    ASSERT_TRUE(client.StepUntil([&] { return error.has_value(); }));
    ASSERT_EQ(*error, "");
    const std::string code = server.CodeFor(email);
    ASSERT_EQ(code.size(), 6u);
    error.reset();
    client.services.accountV3->SendAnswer(code == "000000" ? "999999" : "000000",
                                          [&](const std::string& e) { error = e; });
    ASSERT_TRUE(client.StepUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, "WrongCode");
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
    DevServer server(folder / "server");
    ClientRun client(folder / "client", server.Url());
    auto& auth = *client.services.authInfo;
    EXPECT_EQ(auth.AccountEmail(), email);
    ASSERT_TRUE(client.StepUntil([&] { return auth.AccessTokens().has_value(); }));
    EXPECT_TRUE(server.Logged("GET /auth/v3/refreshTokens -> 200"));
    EXPECT_FALSE(server.Logged("POST /auth/v3/guestSignUp"));
    EXPECT_EQ(client.AccountUserId(), userId);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
