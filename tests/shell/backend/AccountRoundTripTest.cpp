// The app account against the real development backend (the funvale-devserver executable): a
// fresh app reaches an account with server settings and sends its game's save; after a restart
// of both, the same user, settings and save come back; a fresh data folder on the same machine
// is a new install, with a guest of its own that sees nothing of the others.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "shell/ShellTypes.h"
#include "shell/content/FunvaleConfig.h"
#include "tests/shell/backend/AppBackendTest.h"
#include "tests/shell/backend/DevServerProcess.h"

namespace Velmoor::Rarerar::Testing {
namespace {

// One run of the app: an engine on the data folder (preferences on disk), the app's backend
// client and the test game, and the loading pipeline's backend steps.
class AppRun {
 public:
  AppRun(const std::filesystem::path& folder, const std::string& url) {
    engine_ = MakeRunEngine(folder);
    Platform::Application::SetVersion("2.5.0");
    WriteConfiguration(folder / "Resources", {url + "/api/"}, {url + "/"}, false);
    WriteAppContent(folder / "Resources", true);
    services = AppServices::Make();
    game = App::FunvaleConfig::Instance()->GetContentBySaveName("TestGame").As<TestGameContent>();
  }
  ~AppRun() {
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    engine_.reset();
  }
  bool StepUntil(const std::function<bool()>& done) {
    return StepUntilWallClock([this] { engine_->Tick(1.0f / 60.0f); }, done, 20,
                              std::chrono::milliseconds(1));
  }
  bool Run(Platform::Routine routine) {
    return RunToEnd(std::move(routine), [this](const auto& done) { return StepUntil(done); });
  }
  // DoStartup, LoadCustomProperties, the upload loop and ApplySaves.
  bool StartUp() {
    auto context = std::make_shared<Remote::LoadingRemoteDataContext>();
    if (!Run(services.remote->DoStartup(context))) return false;
    if (!Run(services.remote->LoadCustomProperties(context))) return false;
    services.remote->ProcessUploadToServerUserDataAsync();
    return Run(services.remote->ApplySaves(context)) && !context->HasConnectionError();
  }
  // Runs the operation (given a completion callback) to its end; whether it is done.
  bool Finish(const std::function<void(Remote::CommandCallback)>& start) {
    std::optional<bool> done;
    start([&](Remote::IRemoteCommand& c) { done = c.IsDone(); });
    return StepUntil([&] { return done.has_value(); }) && *done;
  }

  AppServices services;
  Platform::Ref<TestGameContent> game;

 private:
  std::unique_ptr<Platform::Engine> engine_;
};

TEST(AccountRoundTrip, AFreshAppReachesItsAccountAndAfterARestartTheSameComesBack) {
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
  RegisterAccountTestTypes();
  std::random_device device;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("funvale-account-" + std::to_string(device()));
  std::filesystem::create_directories(folder);
  std::int64_t userId = 0;
  std::string settings, firstUrl;
  {
    DevServerProcess server(folder / "server");
    const std::string url = server.Url();
    firstUrl = url;
    ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
    AppRun app(folder / "client", url);
    App::FunvaleAccount& account = *app.services.account;
    EXPECT_FALSE(account.IsLoaded());
    ASSERT_TRUE(app.StartUp());
    EXPECT_TRUE(app.services.remote->IsFirstStart());
    ASSERT_TRUE(account.IsLoaded());
    userId = account.UserId();
    EXPECT_GT(userId, 0);
    ASSERT_TRUE(account.StoredServerSettings()->GetTestSet("MainMenuABTests"));
    EXPECT_TRUE(account.GetAbTestSelectedOptionBySetName("MainMenuABTests"));
    const auto order = account.GetGeneralOrderedList();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], App::GameContentId::Train);  // the locomotive leads the train
    EXPECT_EQ(order[1], App::GameContentId::Classroom);
    settings = Base::Json::Serialize(*account.StoredServerSettings());

    account.CommandSetChildAge(5.0f, true);
    app.game->Controller()->SetText("level 5");
    app.game->Controller()->FlushBuffers();
    ASSERT_TRUE(app.Finish([&](auto done) { app.services.remote->SaveUpdate(*app.game, done); }));
    EXPECT_NE(account.ServerSaves.GetServerSaveHash(*app.game), 0);
    ASSERT_TRUE(app.StepUntil([&] { return server.Logged("POST /funvale/userservice/v3/user/"); }));
  }
  {
    DevServerProcess server(folder / "server");
    AppRun app(folder / "client", server.Url());
    App::FunvaleAccount& account = *app.services.account;
    EXPECT_TRUE(account.IsLoaded());
    ASSERT_TRUE(app.StartUp());
    EXPECT_FALSE(app.services.remote->IsFirstStart());
    EXPECT_EQ(account.UserId(), userId);
    // The same settings, but for the addresses of the server's own news feed, videos and
    // bundles, which name it at its new address.
    const std::string oldNews = "\"newsUrl\":\"" + firstUrl + "/\"";
    ASSERT_NE(settings.find(oldNews), std::string::npos);
    for (std::size_t at = settings.find(firstUrl + "/"); at != std::string::npos;
         at = settings.find(firstUrl + "/", at + server.Url().size()))
      settings.replace(at, firstUrl.size(), server.Url());
    EXPECT_EQ(Base::Json::Serialize(*account.StoredServerSettings()), settings);
    EXPECT_EQ(account.GetUserPropertyStrValue("difficultySet", std::nullopt), "5");
    // The save is recorded as sent: unchanged, it is not sent again.
    EXPECT_EQ(account.ServerSaves.GetServerSaveHash(*app.game),
              app.game->GetSaveContainer()->GetSaveHash());
    // The local save lost, the server's copy brings it back.
    app.game->Controller()->Clear();
    EXPECT_EQ(app.game->Controller()->Text(), "");
    ASSERT_TRUE(app.Finish([&](auto done) { app.services.remote->CustomPropertiesLoad(done); }));
    EXPECT_EQ(app.game->Controller()->Text(), "level 5");
  }
  std::int64_t secondUserId = 0;
  {
    // A fresh data folder on the same machine is a new install: a new guest, without the first
    // install's save. It plays and sends a save of its own.
    DevServerProcess server(folder / "server");
    AppRun app(folder / "second-client", server.Url());
    App::FunvaleAccount& account = *app.services.account;
    ASSERT_TRUE(app.StartUp());
    EXPECT_TRUE(app.services.remote->IsFirstStart());
    secondUserId = account.UserId();
    EXPECT_GT(secondUserId, 0);
    EXPECT_NE(secondUserId, userId);
    EXPECT_EQ(app.game->Controller()->Text(), "");
    app.game->Controller()->SetText("level 2");
    app.game->Controller()->FlushBuffers();
    ASSERT_TRUE(app.Finish([&](auto done) { app.services.remote->SaveUpdate(*app.game, done); }));
  }
  {
    // A third install shares nothing with either.
    DevServerProcess server(folder / "server");
    AppRun app(folder / "third-client", server.Url());
    App::FunvaleAccount& account = *app.services.account;
    ASSERT_TRUE(app.StartUp());
    EXPECT_TRUE(app.services.remote->IsFirstStart());
    EXPECT_NE(account.UserId(), userId);
    EXPECT_NE(account.UserId(), secondUserId);
    EXPECT_EQ(app.game->Controller()->Text(), "");
    ASSERT_TRUE(app.Finish([&](auto done) { app.services.remote->CustomPropertiesLoad(done); }));
    EXPECT_EQ(app.game->Controller()->Text(), "");
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
