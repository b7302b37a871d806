// The safari account store over small records of its own kind: the default account when there
// is no file, the default child, broken and foreign files kept aside, the guards, and saves
// folded into one follow-up write.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "games/safari/kit/BaseAccount.h"
#include "games/safari/kit/BaseAccountManager.h"
#include "games/safari/kit/BaseConfig.h"
#include "games/safari/kit/FixedSizeQueue.h"
#include "games/safari/kit/KitExtensions.h"
#include "platform/engine/Application.h"
#include "tests/games/safari/kit/KitFixture.h"

namespace Velmoor::App::Safari::Testing {

// Runs the account manager over a small child and user type made for these tests. The fixture
// registers those types for reflection, builds the default user and child that serve as templates,
// and counts the loaded and saved events. A test then normally calls Init, loads, and perhaps
// saves. A save asked for in the background reports back while frames are stepped, so such tests
// step in a loop, whereas a save on the calling thread can be checked at once. The last tests
// cover small helpers that need no account.
class TestChild : public BaseChildAccount {
 public:
  std::optional<std::string> currentLevelID;
  int candiesCount = 0;
};

class TestUser : public BaseUserAccount<TestChild> {
 public:
  // The default user has this set to true, so a false after loading must have come from the file.
  bool registred = false;
};

class TestConfig : public BaseConfig<TestConfig> {};

// Passes itself as the first template argument, which lets the base hand out this concrete type
// from Instance.
class TestAccountManager final
    : public BaseAccountManager<TestAccountManager, TestUser, TestChild> {
 public:
  TestAccountManager() = default;
};

namespace {

void RegisterAccountTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global to the process while SetUp runs once per test, so every run after the
  // first has to stop here.
  if (registry.FindModule("Safari_Kit_Tests") != nullptr) return;
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "Safari_Kit_Tests", .references = {"Safari_Game_Assembly"}});
  // The field names are the keys in the account file: the JSON texts in the tests below use the
  // same spelling, so a change here must be made there too.
  m.Class<TestChild>("Velmoor.Tests.TestChild")
      .Base<BaseChildAccount>()
      .DefaultConstructor()
      .Field("currentLevelID", &TestChild::currentLevelID)
      .Field("candiesCount", &TestChild::candiesCount);
  // A template instance is a C++ type of its own and needs its own entry. It is registered before
  // TestUser, which names it as its base and gets the children and the current child's id from it.
  m.Class<BaseUserAccount<TestChild>>("Velmoor.Tests.BaseUserAccount`1")
      .Base<BaseAccount>()
      .DefaultConstructor()
      .Field("currentChildID", &BaseUserAccount<TestChild>::currentChildID)
      .Field("children", &BaseUserAccount<TestChild>::children);
  m.Class<TestUser>("Velmoor.Tests.TestUser")
      .Base<BaseUserAccount<TestChild>>()
      .DefaultConstructor()
      .Field("registred", &TestUser::registred);
  m.Class<TestAccountManager>("Velmoor.Tests.TestAccountManager")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

// Binary mode, so the text can be compared byte for byte with what a test wrote; a missing file
// gives an empty string.
std::string ReadAccountText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAccountText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class AccountStoreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    RegisterAccountTestTypes();
    Quarn::Threads::EngineMainThreadDispatcher::Instance();
    // Some tests write the account file themselves, and opening a stream for writing does not
    // create missing folders.
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
    config = Platform::ScriptableObject::CreateInstance<TestConfig>();
    defaultUser = std::make_shared<TestUser>();
    defaultUser->registred = true;
    defaultChild = std::make_shared<TestChild>();
    defaultChild->currentLevelID = "0_0";
    // A name that the store has to replace: the copied child is called "child1", while this
    // template must still say "template" after a load.
    defaultChild->name = "template";
    manager = TestAccountManager::Instance();
    manager->OnAccountLoaded.Subscribe([this](const std::shared_ptr<TestUser>&) { ++loads; });
    manager->OnAccountSaved.Subscribe([this](const std::shared_ptr<TestUser>&) { ++saves; });
  }

  std::filesystem::path AccountFile() const {
    return Platform::Application::PersistentDataPath() / "user_account.json";
  }
  // Kept out of SetUp so that the guard test can use the manager before it is initialised.
  void Init() { manager->Init(*config, defaultUser, defaultChild); }
  // Frames until the background writes are done (the worker's completion comes back through
  // the main-thread dispatcher); bounded, never a timing check.
  void WaitForSaves() {
    // At most 500 turns of 2 milliseconds plus a frame each. Step is what lets the finished write
    // report back, so sleeping alone would not end the wait.
    for (int i = 0; i < 500 && manager->SavingInProgress(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    // A failure here leaves this helper but not the test that called it, which goes on to its own
    // checks.
    ASSERT_FALSE(manager->SavingInProgress());
  }

  Platform::Ref<TestConfig> config;
  std::shared_ptr<TestUser> defaultUser;
  std::shared_ptr<TestChild> defaultChild;
  Platform::Ref<TestAccountManager> manager;
  int loads = 0;
  int saves = 0;
};

TEST_F(AccountStoreTest, NoFileGivesACopyOfTheDefaultWithOneChildAndWritesNothing) {
  Init();
  manager->LoadUserAccount();
  const std::shared_ptr<TestUser>& account = manager->userAccount();
  ASSERT_TRUE(account);
  // A different object from the default, so changes to the account during play don't reach the
  // template.
  EXPECT_NE(account, defaultUser);
  EXPECT_TRUE(account->registred);
  ASSERT_EQ(account->children.size(), 1u);
  const std::shared_ptr<TestChild>& child = account->children[0];
  EXPECT_NE(child, defaultChild);
  EXPECT_EQ(child->id, 0);
  // The copy keeps the template's level but gets its own id and name.
  EXPECT_EQ(child->name, "child1");
  EXPECT_EQ(child->currentLevelID, "0_0");
  // The save path is built from the new name, not from the template's.
  EXPECT_EQ(child->levelDataFile,
            Platform::Application::PersistentDataPath().string() + "/child1_save.json");
  EXPECT_EQ(account->currentChild(), child);
  EXPECT_EQ(defaultChild->name, "template");  // the default is untouched
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(ExpectLog("[AccountManager] User account was null. Assigning default one"));
  EXPECT_TRUE(ExpectLog("[AccountManager] Loaded user account"));
  // Loading the default leaves the disk alone; a file appears once a save is asked for.
  EXPECT_FALSE(std::filesystem::exists(AccountFile()));
}

TEST_F(AccountStoreTest, AFileIsReadBackAndAnEmptyChildListGetsTheDefaultChild) {
  Init();
  WriteAccountText(AccountFile(),
                   R"({"currentChildID":0,"children":[{"id":0,"name":"Mia","currentLevelID":"2_1",)"
                   R"("candiesCount":4}],"registred":false})");
  manager->LoadUserAccount();
  EXPECT_EQ(manager->userAccount()->currentChild()->name, "Mia");
  EXPECT_EQ(manager->userAccount()->currentChild()->candiesCount, 4);
  EXPECT_FALSE(manager->userAccount()->registred);

  // The first manager is destroyed and a frame is run before Instance is called again. The second
  // half needs a manager that is not initialised yet, because a repeated Init is refused.
  Platform::Object::Destroy(manager->GameObject());
  Step();
  manager = TestAccountManager::Instance();
  Init();
  // The file is valid but lists no children. The store then adds the default child, as it does
  // when there is no file.
  WriteAccountText(AccountFile(), R"({"currentChildID":0,"children":[]})");
  manager->LoadUserAccount();
  ASSERT_EQ(manager->userAccount()->children.size(), 1u);
  EXPECT_EQ(manager->userAccount()->children[0]->name, "child1");
}

TEST_F(AccountStoreTest, AnUnreadableFileIsKeptAsideAndTheDefaultIsUsed) {
  const std::vector<std::string> files = {
      R"({"currentChildID":0,"children":[{"id":0,)",  // cut in the middle
      R"({"currentChildID":"zero"})",                 // a member of the wrong kind
      // A kind tag naming something that is no account record.
      R"({"children":[{"$type":"Velmoor.Lib.Serialization.Data.Rigidbody2DData, Safari_Game_Assembly"}]})",
  };
  for (const std::string& text : files) {
    SCOPED_TRACE(text);
    // Every turn starts from a new manager, since the previous turn has already initialised and
    // loaded the old one.
    if (manager) Platform::Object::Destroy(manager->GameObject());
    Step();
    // Removes the file set aside by the previous turn, so the comparison below sees the text of
    // this case.
    std::filesystem::remove(AccountFile().string() + ".corrupt");
    manager = TestAccountManager::Instance();
    Init();
    ClearLog();
    WriteAccountText(AccountFile(), text);
    manager->LoadUserAccount();
    EXPECT_TRUE(
        ExpectLog("Exception while trying to load User Account: ", Platform::LogType::Error));
    ASSERT_TRUE(manager->userAccount());
    EXPECT_EQ(manager->userAccount()->children[0]->name, "child1");
    // The unreadable file has left its place, so the next load finds no file there, and its bytes
    // are kept unchanged beside it.
    EXPECT_FALSE(std::filesystem::exists(AccountFile()));
    EXPECT_EQ(ReadAccountText(AccountFile().string() + ".corrupt"), text);
  }
}

TEST_F(AccountStoreTest, GuardsRefuseLoadsAndSavesBeforeInit) {
  manager->LoadUserAccount();
  EXPECT_TRUE(
      ExpectLog("[AccountManager] Trying to load account, but Account Manager isn't inited yet",
                Platform::LogType::Error));
  manager->SaveUserAccount(false);
  EXPECT_TRUE(
      ExpectLog("[AccountManager] Trying to save account, but Account Manager isn't inited yet",
                Platform::LogType::Error));
  // Reading the account before Init gives null and a log line instead of an exception.
  EXPECT_FALSE(manager->userAccount());
  EXPECT_TRUE(ExpectLog("Trying to get user account, but AccountManager isn't intied yet"));
  // A refused load fires no event, so listeners don't hear of an account that is not there.
  EXPECT_EQ(loads, 0);
  Init();
  // The second call changes nothing that the test can see and leaves a log line.
  Init();
  EXPECT_TRUE(ExpectLog("[AccountManager] Alread inited ..."));
}

TEST_F(AccountStoreTest, SavesRequestedDuringASaveFoldIntoOneFollowUp) {
  Init();
  manager->LoadUserAccount();
  manager->userAccount()->currentChild()->candiesCount = 7;
  // True asks for a background write. It is still under way when the next two lines ask again,
  // because no frame has been stepped yet.
  manager->SaveUserAccount(true);
  manager->SaveUserAccount(true);  // folded
  manager->SaveUserAccount(true);  // folded into the same follow-up
  // Until the first write has come back: the follow-up then starts at once.
  for (int i = 0; i < 500 && saves == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Step();
  }
  ASSERT_EQ(saves, 1);
  // The follow-up is already running when the first write has reported back, so the store does not
  // look idle in between.
  EXPECT_TRUE(manager->SavingInProgress());
  manager->SaveUserAccount(true);  // during the follow-up: one more
  WaitForSaves();
  // Four requests end in three writes: the first, one for the two that were folded together, and
  // one for the request made during the follow-up.
  EXPECT_EQ(saves, 3);

  const std::shared_ptr<TestUser> back =
      TestAccountManager::DeserializeFile(AccountFile().string());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->currentChild()->candiesCount, 7);
  // The user and the child have exactly the kinds their places declare, so the file needs no type
  // tags.
  EXPECT_EQ(ReadAccountText(AccountFile()).find("$type"), std::string::npos);
}

TEST_F(AccountStoreTest, ASaveOnTheCallingThreadWritesAtOnce) {
  Init();
  manager->LoadUserAccount();
  manager->SaveUserAccount(false);
  // The saved event has fired and the file exists when the call returns, without a frame or a
  // wait.
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(manager->SavingInProgress());
  EXPECT_TRUE(std::filesystem::exists(AccountFile()));
}

TEST_F(AccountStoreTest, AFailedWriteIsLoggedAndFreesTheStore) {
  // A file can't be opened for writing where a folder has the same name, which makes the save fail
  // on purpose.
  std::filesystem::create_directories(AccountFile());  // a folder where the file should be
  Init();
  manager->LoadUserAccount();
  ClearLog();
  manager->SaveUserAccount(false);
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(manager->SavingInProgress());
  EXPECT_TRUE(
      ExpectLog("[AccountManager] Failed to save the user account", Platform::LogType::Error));
  // The failed save must not leave the store marked as busy: a second load still goes through and
  // brings the count to 2.
  manager->LoadUserAccount();
  EXPECT_EQ(loads, 2);
}

TEST(SafariKitUtil, FixedSizeQueueDropsTheOldest) {
  FixedSizeQueue<int> queue(3);
  for (int i = 1; i <= 4; ++i) queue.Enqueue(i);
  // With room for 3, adding 4 pushes out the 1, and the rest keep their order. The queue stays
  // full after that.
  EXPECT_EQ(queue.Items(), (std::deque<int>{2, 3, 4}));
  EXPECT_TRUE(queue.isFull());
}

TEST(SafariKitUtil, ToStringFormatsEachPair) {
  // In the default form every pair ends with a space, the last one too. A caller's own format puts
  // the key at {0} and the value at {1}, with nothing added between pairs.
  EXPECT_EQ(Extensions::ToString({{"a", "1"}, {"b", "2"}}), "a='1' b='2' ");
  EXPECT_EQ(Extensions::ToString({{"a", "1"}}, "{0}:{1};"), "a:1;");
}

using ExtensionsTest = KitTest;

TEST_F(ExtensionsTest, GetFullPathJoinsTheAncestors) {
  auto level = CreateObject("Level");
  auto train = CreateObject("Train", level->Transform());
  auto cargo = CreateObject("Cargo", train->Transform());
  // The path runs from the topmost ancestor down to the object itself, joined by slashes, though
  // the lookup starts at the lowest one.
  EXPECT_EQ(Extensions::GetFullPath(cargo->Transform()), "Level/Train/Cargo");
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
