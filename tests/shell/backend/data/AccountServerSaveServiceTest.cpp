// A server-synchronised save service over the loopback server: its file, its one save, the
// upload only on a changed hash, and the server's copy by version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "platform/engine/Application.h"
#include "shell/backend/data/AccountServerSaveServiceBase.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using nlohmann::json;
using Platform::Testing::ScriptedReply;

constexpr const char* kProperties = "/funvale/userservice/api/user/77/properties";

// Builds a save as the server would hold it, with the whole data text as the single entry of the
// string list.
App::ServerSaveContainer Container(std::int32_t version, std::string text) {
  return App::ServerSaveContainer{version,
                                  std::vector<std::optional<std::string>>{std::move(text)}};
}

struct Quests {
  std::int32_t Done = 0;
};

// The one name shows up in several forms: the property "Save_DailyQuests", the file
// "dailyquests_data.json" in lower case, and the log lines. The using declaration makes Reset
// callable from the tests.
class QuestsService final : public Data::AccountServerSaveServiceBase<Quests> {
 public:
  std::string ServerSaveName() const override { return "DailyQuests"; }
  using AccountServerSaveServiceBase::Reset;
};

void RegisterQuests() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global and outlives a single test, so the module is added only by the first
  // SetUp in the process.
  if (registry.FindModule("Tests.SaveService") != nullptr) return;
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "Tests.SaveService", .references = {"App_Assembly"}});
  m.Class<Quests>("Tests.SaveService.Quests").DefaultConstructor().Field("Done", &Quests::Done);
}

class AccountServerSaveServiceTest : public AppBackendTest {
 protected:
  void SetUp() override {
    AppBackendTest::SetUp();
    RegisterQuests();
    StartAsUser("77");
    // The answer is scripted before the service exists, so an upload finds a reply waiting
    // whenever it is sent.
    server.Script("POST", kProperties, {ScriptedReply::Answer(200, "{}")});
    quests = std::make_shared<QuestsService>();
    quests->Initialize();
  }
  void TearDown() override {
    // The service is released first, while the account whose saves it joined is still there.
    quests.reset();
    AppBackendTest::TearDown();
  }
  // The count is cumulative over the test, so a second upload is seen as 2 and not as 1 again.
  std::size_t Uploads() const { return RequestsTo(kProperties).size(); }
  json FileContent() const {
    std::ifstream in(Platform::Application::PersistentDataPath() / "dailyquests_data.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
  }

  std::shared_ptr<QuestsService> quests;
};

TEST_F(AccountServerSaveServiceTest, AChangedSaveIsSentOnceUnderItsName) {
  EXPECT_EQ(quests->GetSaveContainer(), std::nullopt);  // no file yet
  quests->Data()->Done = 2;
  quests->SaveToServerIfNeeded();
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));
  // The property's value is itself JSON text, and the data inside it is text once more, hence the
  // escaped quotes around Done.
  EXPECT_EQ(json::parse(RequestsTo(kProperties).back().body),
            (json{{"Save_DailyQuests", R"({"SaveVersion":1,"StringData":["{\"Done\":2}"]})"}}));
  EXPECT_EQ(FileContent(), (json{{"Done", 2}}));
  // The server's hash is updated only some time after the request is seen. Without this wait the
  // next save could still find the hashes different and send the same data again.
  ASSERT_TRUE(StepUntil([&] {
    return account->ServerSaves.GetServerSaveHash(*quests) ==
           quests->GetSaveContainer()->GetSaveHash();
  }));

  // The data is unchanged and the hashes agree, so nothing is sent; the second of stepping gives
  // an unwanted upload time to appear.
  quests->SaveToServerIfNeeded();
  StepSeconds(1);
  EXPECT_EQ(Uploads(), 1u);
  EXPECT_TRUE(ExpectLog("progress saved"));

  // Reset writes the file at once, without a flush by the test. Done goes from 2 to 0, the hash
  // differs from the server's again, and the second upload follows.
  quests->Reset();
  EXPECT_EQ(FileContent(), (json{{"Done", 0}}));
  quests->SaveToServerIfNeeded();
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
}

TEST_F(AccountServerSaveServiceTest, TheServersCopyOfVersionOneReplacesTheFile) {
  // The text is the same as in the accepted copy below, so only version 2 can be the reason it is
  // ignored: Done stays 0 and no file is made.
  quests->SaveFromServerSaveContainer(Container(2, R"({"Done":9})"));
  EXPECT_EQ(quests->Data()->Done, 0);
  EXPECT_FALSE(std::filesystem::exists(Platform::Application::PersistentDataPath() /
                                       "dailyquests_data.json"));

  quests->SaveFromServerSaveContainer(Container(1, R"({"Done":9})"));
  EXPECT_EQ(quests->Data()->Done, 9);
  EXPECT_EQ(FileContent(), (json{{"Done", 9}}));
  EXPECT_TRUE(ExpectLog("Saved from server DailyQuests. StringData length:1"));
  EXPECT_TRUE(ExpectLog(
      "DailyQuests Loaded save data from server. (CustomPropertySaveName:DailyQuests Version:1)"));
  EXPECT_EQ(account->ServerSaves.TryGetRemoteSave("DailyQuests"), quests.get());
}

TEST_F(AccountServerSaveServiceTest, AServiceThatEndsLeavesTheSavesAndItsLastUploadStillGoes) {
  quests->Data()->Done = 3;
  // The upload must carry its own data, since the service is destroyed on the next line before the
  // request has gone out.
  quests->Dispose();  // its layer ends: the last upload is queued
  quests.reset();
  EXPECT_EQ(account->ServerSaves.TryGetRemoteSave("DailyQuests"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));
  EXPECT_EQ(json::parse(RequestsTo(kProperties).back().body),
            (json{{"Save_DailyQuests", R"({"SaveVersion":1,"StringData":["{\"Done\":3}"]})"}}));
  // The hash is looked up by name because no service object is left to pass, and is compared with
  // that of a container built by hand.
  ASSERT_TRUE(StepUntil([&] {
    return account->ServerSaves.GetServerSaveHash("DailyQuests") ==
           Container(1, R"({"Done":3})").GetSaveHash();
  }));

  // One that is only destroyed leaves too; no later pass reaches either.
  auto other = std::make_shared<QuestsService>();
  other->Initialize();
  other->Data()->Done = 4;
  // The flush puts Done 4 in the file, so there is a changed save that a later pass would send if
  // the destroyed service were still listed.
  other->DataController->FlushBuffers();
  other.reset();
  EXPECT_TRUE(account->ServerSaves.GetAll().empty());
  bool ended = false;
  // The callback marks the end of a full pass over the saves; its empty object as the body shows
  // that no service contributed to it.
  remote->SavesUpdate([&](Remote::IRemoteCommand&) { ended = true; });
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  EXPECT_EQ(json::parse(RequestsTo(kProperties).back().body), json::object());
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
