// The "Progress" tab over the app's own reset service and real saves: a reset clears the chosen
// game's save file and asks the backend to clear its server copy; the other games' files and
// every stored setting stay byte for byte as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferencesStore.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/accountwindow/AccountProgressWidgetPresenter.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/FunvaleConfig.h"
#include "tests/shell/app/TestAppContents.h"
#include "tests/shell/backend/AppBackendTest.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Quarn::Service::IService;

// Resets one of three games in the "Progress" tab and compares files, stored settings and server
// requests before and after. The game types are registered for reflection and written as content
// assets, so the app's own configuration loads them. SetUp then gives the app's account a user and
// tokens and starts the remote service. The test writes real saves, takes its snapshots, resets
// the first game and looks for any other change.
const std::vector<std::string> kGames = {"GameA", "GameB", "GameC"};

// A game whose save is one text file; one class per game, as the account keeps one save per
// descriptor class.
template <int N>
class SavedGame final : public App::GameContentBase {
 public:
  // N is not used in the body; it only makes each instance a separate class, so that the saves do
  // not share one entry in the account.
  void RegisterContentData(App::FunvaleAccount& account) override {
    RegisterContentDataInternal<TextSaveController>(account, SaveFilePath());
  }
};

// Gives Tests.AccountWindow.SavedGame0 to SavedGame2. The registration and the content assets both
// use it, so the names cannot drift apart.
std::string GameType(std::size_t index) {
  return "Tests.AccountWindow.SavedGame" + std::to_string(index);
}

void RegisterSavedGames() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global and outlives a test, so a second fixture in the same process must not
  // add the module again.
  if (registry.FindModule("Tests.AccountWindow") != nullptr) return;
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "Tests.AccountWindow", .references = {"App_Assembly"}});
  // Written out one by one because the template argument must be a compile-time constant, which a
  // loop index is not.
  m.Class<SavedGame<0>>(GameType(0)).Base<App::GameContentBase>().DefaultConstructor();
  m.Class<SavedGame<1>>(GameType(1)).Base<App::GameContentBase>().DefaultConstructor();
  m.Class<SavedGame<2>>(GameType(2)).Base<App::GameContentBase>().DefaultConstructor();
}

std::string Bytes(const std::filesystem::path& file) {
  // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
  // string, which the test below treats as not yet written.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AccountProgressResetSavesTest : public AccountWindowTest {
 protected:
  void AddServices() override {
    // The types are registered before the assets that name them are set up.
    RegisterSavedGames();
    std::vector<std::pair<std::string, nlohmann::json>> contents;
    // The ids run 100, 101, 102, and the save file is the save name plus ".json", the same name
    // the test builds when it reads the files.
    for (std::size_t i = 0; i < kGames.size(); ++i)
      contents.push_back({kGames[i],
                          {{"_id", 100 + static_cast<int>(i)},
                           {"_serverSaveName", kGames[i]},
                           {"_saveFileName", kGames[i] + ".json"},
                           {"_resetProgressIcon", {{"asset", "Sprites/News/Star"}}}}});
    App::Testing::UseAppContents(TempFolder(), GameType(0), contents, ContentDir());
    // Each game of its own class.
    for (std::size_t i = 1; i < kGames.size(); ++i)
      std::ofstream(TempFolder() / "Resources" / "Configs" / "Contents" /
                    (kGames[i] + ".asset.json"))
          << nlohmann::json{{"type", GameType(i)}, {"fields", contents[i].second}}.dump();
    App::Config::Instance()->EnvConfig()->UseBackend(server.BaseUrl() + "/api/");
    // The app's own account, so that the contents keep their saves with it.
    App::PermanentServicesCreator::AccountFactory = nullptr;
  }
  void SetUp() override {
    AccountWindowTest::SetUp();
    // Taken from the services, which exist only once the base SetUp has run.
    appAccount = IService::Get<App::FunvaleAccount>();
    auto user = std::make_shared<App::UserServerData>();
    // The same id appears in the path that Clears looks for and in the scripted answer; change all
    // three together.
    user->UserId = "77";
    appAccount->UserServerData().SetValue(user);
    IService::Get<Account::AuthInfoProvider>()->SetAccessTokens(
        Account::AccessTokensCollection{"access-1", "id-1", 3600});
    // The test starts the service's three processes itself, once the user and the tokens are in
    // place.
    const auto remote = IService::Get<App::FunvaleRemoteService>();
    remote->ProcessAccessTokenAsync();
    remote->ProcessCommandQueueV3Async();
    remote->ProcessDelayedCommandsAsync();
  }
  Platform::Ref<App::GameContentBase> Game(const std::string& name) {
    return App::FunvaleConfig::Instance()->GetContentBySaveName(name).As<App::GameContentBase>();
  }
  std::shared_ptr<TextSaveController> Save(const std::string& name) {
    // The cast gives null for a save of another class. Game is dereferenced without a check, so
    // callers must first know that the game exists.
    return std::dynamic_pointer_cast<TextSaveController>(Game(name)->GetContentData(*appAccount));
  }
  std::shared_ptr<Account::AccountProgressWidgetPresenter> Widget() {
    return ContentWidget<Account::AccountProgressWidgetPresenter>();
  }
  void ConfirmReset(const Platform::Ref<AdvancedButton>& button) {
    button->OnClick().Invoke();
    Step();
    const auto question = OpenForm("ResetProgressView");
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(question);
    question->CommandConfirm();
    Step();
  }
  // Every stored setting as the store reads it back.
  static std::map<std::string, std::string> Settings() {
    std::map<std::string, std::string> values;
    // The type of a stored value is not known from its key, so each key is read as text, integer
    // and float, and the three are joined. A change in any one of them shows.
    for (const std::string& key : Platform::PlayerPrefs::Store()->Keys())
      values[key] = Platform::PlayerPrefs::GetString(key) + "|" +
                    std::to_string(Platform::PlayerPrefs::GetInt(key)) + "|" +
                    std::to_string(Platform::PlayerPrefs::GetFloat(key));
    return values;
  }
  std::vector<Platform::Testing::RecordedRequest> Clears() const {
    std::vector<Platform::Testing::RecordedRequest> found;
    // Path and method must both match, so the service's other requests are not taken for a clear.
    for (const auto& request : server.Requests())
      if (request.path == "/funvale/userservice/api/user/77/properties" && request.method == "POST")
        found.push_back(request);
    return found;
  }

  Platform::Testing::LoopbackServer server;
  std::shared_ptr<App::FunvaleAccount> appAccount;
};

TEST_F(AccountProgressResetSavesTest, AResetTouchesOnlyTheChosenGameLocallyAndOnTheServer) {
  server.Script("POST", "/funvale/userservice/api/user/77/properties",
                {Platform::Testing::ScriptedReply::Answer(200, "{}")});
  std::filesystem::create_directories(Platform::Application::PersistentDataPath());
  for (const std::string& name : kGames) {
    // The order matters, since Save would dereference a missing game.
    ASSERT_TRUE(Game(name) && Save(name)) << name;
    // The text names its game, so the three files differ and a mix-up would show.
    Save(name)->SetText("level 3 of " + name);
    Save(name)->FlushBuffers();
  }
  // These two values give the store something that a reset reaching too far would lose.
  appAccount->IsSoundEnabled().SetValue(false);
  appAccount->SetChildsAge(4.0f);
  Platform::PlayerPrefs::Save();
  const auto folder = Platform::Application::PersistentDataPath();
  // The files need not be on disk when FlushBuffers returns, so the test steps until none is empty
  // before it records their bytes.
  ASSERT_TRUE(StepUntil([&] {
    for (const std::string& name : kGames)
      if (Bytes(folder / (name + ".json")).empty()) return false;
    return true;
  })) << "the saves are written";
  std::map<std::string, std::string> files;
  for (const std::string& name : kGames) files[name] = Bytes(folder / (name + ".json"));
  ASSERT_FALSE(files["GameB"].empty());

  Open();
  SelectTab("Progress");
  ASSERT_TRUE(Widget());
  ASSERT_EQ(Widget()->Items().size(), kGames.size());
  // Taken after the tab is open, so anything that opening the window stores is in both snapshots
  // and only the reset can make them differ.
  const auto settings = Settings();
  // Selects the first item, which is GameA; the reset button acts on the selected one.
  Widget()->Items()[0]->View()->Button->OnClick().Invoke();
  ConfirmReset(Widget()
                   ->View()
                   ->GetComponent<Account::AccountProgressWidgetHierarchy>()
                   ->ResetSelectedButton);
  ASSERT_TRUE(StepUntil([&] { return !Clears().empty(); }));
  // The first clear has already arrived. The extra half second gives a second request or a late
  // write time to appear before the checks.
  StepSeconds(0.5f);
  Platform::PlayerPrefs::Save();

  EXPECT_FALSE(Game("GameA")->HasSavedData());
  // The reset also takes the mark off the item, so another press does not start from the old
  // choice.
  EXPECT_FALSE(Widget()->Items()[0]->Checked());
  for (const char* name : {"GameB", "GameC"}) {
    EXPECT_TRUE(Game(name)->HasSavedData()) << name;
    EXPECT_EQ(Bytes(folder / (std::string(name) + ".json")), files[name]) << name;
  }
  EXPECT_EQ(Settings(), settings);
  const auto clears = Clears();
  ASSERT_EQ(clears.size(), 1u);
  // The body holds a single key, "Save_" plus the save name, set to null. The other games must not
  // appear in it, not even with their current values.
  EXPECT_EQ(nlohmann::json::parse(clears[0].body), (nlohmann::json{{"Save_GameA", nullptr}}));
  EXPECT_EQ(CountLog("the game's progress on the server was not cleared"), 0);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
