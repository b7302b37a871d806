#pragma once
// The app account's test fixture: a headless engine whose preferences are a real store in the
// test's temporary folder, random numbers seeded, a loopback server, the configuration pointing
// at it and the app's backend client (AppServices.h). A test game content with a save file
// stands for a game module.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Routine.h"
#include "platform/testing/EngineTest.h"
#include "shell/backend/data/IDataController.h"
#include "shell/backend/remote/LoadingRemoteDataContext.h"
#include "shell/content/GameContentBase.h"
#include "tests/shell/backend/AppServices.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {

// One text kept in a JSON file, the way a game's save-data controller keeps its data.
class TextSaveController final : public Data::IDataController,
                                 public Data::IServerSerializableData {
 public:
  bool HasSavedData() override;
  Base::Event<>& Flushed() override { return flushed_; }
  void Initialize(std::string fileName,
                  std::shared_ptr<Quarn::Serialization::ISerializer> serializer) override;
  void Clear() override;
  void LoadDataToCache() override;
  void FlushBuffers() override;
  void Serialize(std::optional<std::string>& stringData) override;
  void Deserialize(const std::string& dataText) override;

  const std::string& Text();
  void SetText(std::string text) {
    Text();
    text_ = std::move(text);
  }
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::shared_ptr<Quarn::Serialization::ISerializer> serializer_;
  std::optional<std::string> text_;
  Base::Event<> flushed_;
};

// A game content whose save is one TextSaveController ("test_game.json").
class TestGameContent final : public App::GameContentBase {
 public:
  void RegisterContentData(App::FunvaleAccount& account) override;
  std::shared_ptr<TextSaveController> Controller();
};

// A server-save owner that records what it is given and offers a container the test sets.
class RecordingSave final : public App::IAccountServerSave {
 public:
  explicit RecordingSave(std::string name) : name_(std::move(name)) {}
  std::string ServerSaveName() const override { return name_; }
  void SaveFromServerSaveContainer(const App::ServerSaveContainer& container) override {
    received.push_back(container);
  }
  std::optional<App::ServerSaveContainer> GetSaveContainer() override { return current; }

  std::optional<App::ServerSaveContainer> current;
  std::vector<App::ServerSaveContainer> received;

 private:
  std::string name_;
};

// Registers the test game content (module "Tests.Account").
void RegisterAccountTestTypes();
// The app configuration in `resources` (made the resource root by WriteConfiguration): the
// difficulty sets from 2, 4 and 6 years and, with `withGame`, the test game ("TestGame", save
// version 3, "test_game.json").
void WriteAppContent(const std::filesystem::path& resources, bool withGame);

class AppBackendTest : public Platform::Testing::EngineTest, protected AppServices {
 protected:
  AppBackendTest();
  void SetUp() override;
  void TearDown() override;
  // Writes the configuration (the app configuration with difficulty sets from 2, 4 and 6 years
  // and, with `withGame`, the test game) and makes the services; each test calls it first.
  void Configure(bool offline = false, bool withGame = false,
                 const AccountFactory& account = nullptr);
  // A fresh start of a fresh install: the services gone, the preferences emptied, the server's
  // requests forgotten, then Configure.
  void Reconfigure(bool offline = false, bool withGame = false);
  // Configure, then the user `userId` stored, tokens given and the token queues running.
  void StartAsUser(const std::string& userId, bool withGame = false);
  // Unscripted requests go to the development backend with the content's server settings.
  void AttachDevBackend();
  bool StepUntil(const std::function<bool()>& done);
  // Runs the routine on the dispatcher to its end.
  bool Run(Platform::Routine routine);
  void GiveTokens() {
    authInfo->SetAccessTokens(Account::AccessTokensCollection{"access-1", "id-1", 3600});
  }
  std::string Api() const { return server.BaseUrl() + "/api/"; }
  std::vector<Platform::Testing::RecordedRequest> RequestsTo(const std::string& path) const;
  // A context whose failures may not be passed over unless `allowContinue`.
  static std::shared_ptr<Remote::LoadingRemoteDataContext> Context(bool allowContinue = false);
  // A user record as the backend sends it.
  static nlohmann::json User(const std::string& userId,
                             nlohmann::json extra = nlohmann::json::object());
  // A login reply with the user and server settings (`settings` goes under "deviceSettings").
  static std::string LoginReply(const nlohmann::json& user,
                                const nlohmann::json& settings = nlohmann::json::object());
  // A server settings document with one test per set: {set name, options}.
  static nlohmann::json SettingsWithTests(
      const std::vector<std::pair<std::string, std::vector<std::string>>>& sets);
  Platform::Ref<TestGameContent> Game() const { return game_; }

  Platform::Testing::LoopbackServer server;

 private:
  bool configured_ = false;
  Platform::Ref<TestGameContent> game_;
};

}  // namespace Velmoor::Rarerar::Testing
