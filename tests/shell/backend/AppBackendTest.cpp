/*
 * Supplies what the account tests run on: JSON assets the app loads its configuration from, a
 * one-string game save, and a fixture that joins a loopback server to the app's services. SetUp
 * registers the reflected types, then Configure writes the asset files and makes the services from
 * them, so that order must hold. The save controller caches its text, reads it from its file on
 * first use and writes it back on a flush. The static helpers at the end build the JSON that
 * scripted server replies carry.
 */
#include "tests/shell/backend/AppBackendTest.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/serialization/ISerializer.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/ShellTypes.h"
#include "shell/content/FunvaleConfig.h"

namespace Velmoor::Rarerar::Testing {

using nlohmann::json;
using Quarn::Service::ServiceContainer;

void RegisterAccountTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // SetUp calls this for each test while the registry is global, so every call after the first
  // must find the module and stop here.
  if (registry.FindModule("Tests.Account") != nullptr) return;
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "Tests.Account", .references = {"App_Assembly"}});
  // WriteAppContent writes this same name as the "type" of TestGame.asset.json; the two strings
  // must change together.
  m.Class<TestGameContent>("Tests.Account.TestGameContent")
      .Base<App::GameContentBase>()
      .DefaultConstructor();
}

namespace {
// The parent folder must exist, since an ofstream creates none. The temporary stream closes at the
// end of the statement, so the file is complete on return.
void WriteDocument(const std::filesystem::path& file, const json& document) {
  std::ofstream(file) << document.dump(2);
}
}  // namespace

void WriteAppContent(const std::filesystem::path& resources, bool withGame) {
  WriteDocument(resources / "Configs" / "DifficultySets.asset.json",
                {{"type", "Velmoor.App.DifficultySetsConfig"},
                 {"fields",
                  {{"Sets",
                    {{{"Name", "Toddler"}, {"StartingAge", 2}},
                     {{"Name", "Preschool"}, {"StartingAge", 4}},
                     {{"Name", "School"}, {"StartingAge", 6}}}}}}});
  // An explicit array, because a default json value is null and "_items" would then be written as
  // null when there is no game.
  json items = json::array();
  if (withGame) {
    WriteDocument(resources / "Configs" / "TestGame.asset.json",
                  {{"type", "Tests.Account.TestGameContent"},
                   {"fields",
                    {{"_id", 1},
                     {"_analyticName", "Puzzles"},
                     {"_saveVersion", 3},
                     {"_serverSaveName", "TestGame"},
                     {"_saveFileName", "test_game.json"}}}});
    // The reference leaves off the ".asset.json" of the file just written.
    items.push_back({{"asset", "Configs/TestGame"}});
  }
  WriteDocument(resources / "Configs" / "AppContents.asset.json",
                {{"type", "Velmoor.App.AppContentCollector"}, {"fields", {{"_items", items}}}});
  WriteDocument(resources / "Configs" / "FunvaleConfig.asset.json",
                {{"type", "Velmoor.App.FunvaleConfig"},
                 {"fields",
                  {{"_appContentsCollector", {{"asset", "Configs/AppContents"}}},
                   {"_difficultyDifficultySetsConfig", {{"asset", "Configs/DifficultySets"}}}}}});
}

// ---- the test save --------------------------------------------------------------------------

bool TextSaveController::HasSavedData() { return std::filesystem::exists(fileName_); }

// Must run before the other calls, which need the file name or the serializer. It loads nothing;
// the first Text() does.
void TextSaveController::Initialize(std::string fileName,
                                    std::shared_ptr<Quarn::Serialization::ISerializer> serializer) {
  fileName_ = std::move(fileName);
  serializer_ = std::move(serializer);
}

// The cache becomes an empty string rather than no value, so the next Text() returns "" without
// reading the file again.
void TextSaveController::Clear() {
  text_ = std::string();
  serializer_->Clear(fileName_);
}

void TextSaveController::LoadDataToCache() {
  text_ = serializer_->CreateFromFile<std::string>(fileName_);
}

// An empty optional means "not loaded yet", which differs from a loaded empty text. The reference
// points into the cache, so copy it to keep the old text past a SetText.
const std::string& TextSaveController::Text() {
  if (!text_) LoadDataToCache();
  return *text_;
}

// Going through Text() loads the file first if nothing was read yet, so flushing an untouched
// controller writes back what was there. The event follows the save, so listeners find the new
// file.
void TextSaveController::FlushBuffers() {
  serializer_->Save(fileName_, Text());
  flushed_.Raise();
}

// Leaves no value when no file exists: after SetText("level 5") in a fresh folder, nothing is
// offered until FlushBuffers has written it.
void TextSaveController::Serialize(std::optional<std::string>& stringData) {
  stringData.reset();
  if (!HasSavedData()) return;
  Quarn::Serialization::ISerializer::Bytes bytes;
  serializer_->Serialize(Text(), stringData, bytes);
}

// Flushes at once, so a text restored from the server is on disk too and HasSavedData sees it.
void TextSaveController::Deserialize(const std::string& dataText) {
  text_ = serializer_->Deserialize<std::string>(dataText, std::nullopt);
  FlushBuffers();
}

void TestGameContent::RegisterContentData(App::FunvaleAccount& account) {
  RegisterContentDataInternal<TextSaveController>(account, SaveFilePath());
}

// Null when the registered data is not a TextSaveController. Account() must be set, as it is
// dereferenced.
std::shared_ptr<TextSaveController> TestGameContent::Controller() {
  return std::dynamic_pointer_cast<TextSaveController>(GetContentData(*Account()));
}

// ---- the fixture ----------------------------------------------------------------------------

AppBackendTest::AppBackendTest() = default;

void AppBackendTest::SetUp() {
  EngineTest::SetUp();
  // A real store, in this test's own folder.
  std::filesystem::create_directories(Platform::Application::PersistentDataPath());
  Platform::PlayerPrefs::Open(Platform::Application::PersistentDataPath() / "prefs.sqlite");
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
  RegisterAccountTestTypes();
  Platform::Application::SetVersion("2.5.0");
}

void AppBackendTest::TearDown() {
  // A test that never configured has no services to dispose. Disposal comes before the base
  // fixture's teardown.
  if (configured_) ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  EngineTest::TearDown();
}

void AppBackendTest::Configure(bool offline, bool withGame, const AccountFactory& account) {
  const std::filesystem::path resources = TempFolder() / "Resources";
  WriteConfiguration(resources, {Api()}, {}, offline);
  WriteAppContent(resources, withGame);
  // Assigns only the AppServices base of the fixture, which replaces all the services at once and
  // lets tests use them by bare name.
  static_cast<AppServices&>(*this) = AppServices::Make(account);
  if (withGame)
    game_ = App::FunvaleConfig::Instance()->GetContentBySaveName("TestGame").As<TestGameContent>();
  configured_ = true;
}

// Also works as a test's first call, when there is nothing to dispose. The services go before the
// preferences are emptied, so nothing they store while closing survives. The account factory is
// always the default one.
void AppBackendTest::Reconfigure(bool offline, bool withGame) {
  if (configured_) ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  configured_ = false;
  Platform::PlayerPrefs::DeleteAll();
  Platform::PlayerPrefs::Save();
  server.ClearRequests();
  Configure(offline, withGame);
}

void AppBackendTest::AttachDevBackend() {
  server.AttachBackend(
      {}, std::filesystem::path(FUNVALE_CONTENT_DIR) / "Server" / "ServerSettings.json");
}

bool AppBackendTest::StepUntil(const std::function<bool()>& done) {
  return StepUntilWallClock([this] { Step(); }, done);
}

bool AppBackendTest::Run(Platform::Routine routine) {
  return RunToEnd(std::move(routine), [this](const auto& done) { return StepUntil(done); });
}

// User and tokens are in place before the queues start. The upload loop is not started here, so a
// test that expects scheduled user updates must start it.
void AppBackendTest::StartAsUser(const std::string& userId, bool withGame) {
  Configure(false, withGame);
  auto user = std::make_shared<App::UserServerData>();
  user->UserId = userId;
  account->UserServerData().SetValue(user);
  GiveTokens();
  remote->ProcessCommandQueueV3Async();
  remote->ProcessDelayedCommandsAsync();
}

std::vector<Platform::Testing::RecordedRequest> AppBackendTest::RequestsTo(
    const std::string& path) const {
  std::vector<Platform::Testing::RecordedRequest> found;
  for (auto& request : server.Requests())
    if (request.path == path) found.push_back(request);
  return found;
}

std::shared_ptr<Remote::LoadingRemoteDataContext> AppBackendTest::Context(bool allowContinue) {
  auto context = std::make_shared<Remote::LoadingRemoteDataContext>();
  context->AllowContinueAfterError = [allowContinue] { return allowContinue; };
  return context;
}

json AppBackendTest::User(const std::string& userId, json extra) {
  json user = {{"userId", userId},
               {"country", "US"},
               {"countryName", "United States"},
               {"tags", json::array()},
               {"userProperties", json::object()}};
  // The merge is shallow: a "userProperties" in `extra` replaces the whole default object.
  user.update(extra);
  return user;
}

std::string AppBackendTest::LoginReply(const json& user, const json& settings) {
  return json{{"settings",
               {{"platform", "Android"},
                {"version", "2.5.0"},
                {"test", false},
                {"deviceSettings", settings},
                {"crossPromoApps", json::array()}}},
              {"user", user}}
      .dump();
}

// For {"Tutorial", {"Tutorial_A"}} the entry is
// {"testSetName":"Tutorial","tests":[{"testOptions":["Tutorial_A"]}]}.
json AppBackendTest::SettingsWithTests(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& sets) {
  json tests = json::array();
  for (const auto& [name, options] : sets)
    tests.push_back({{"testSetName", name}, {"tests", {{{"testOptions", options}}}}});
  return {{"testSettings", tests}};
}

}  // namespace Velmoor::Rarerar::Testing
