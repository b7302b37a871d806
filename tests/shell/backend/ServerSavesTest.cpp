// Custom properties and server saves: what a read applies entry by entry, what an upload sends
// and records, the sources mirrored as properties, a game content's save container, and the
// debug read from a file.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>

#include "base/Clock.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/backend/account/AccountBaseWithUserProperties.h"
#include "shell/backend/commands/RemoteCommandCustomPropertiesLoad.h"
#include "shell/backend/commands/RemoteCommandUserPropertiesLoad.h"
#include "shell/backend/remote/CustomPropertySource.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using App::ServerSaveContainer;
using nlohmann::json;
using Platform::Testing::ScriptedReply;
using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;

// Reads and uploads share this path and differ only in method, so counts from RequestsTo include
// both. The 77 has to match the user given to StartAsUser.
constexpr const char* kProperties = "/funvale/userservice/api/user/77/properties";

ServerSaveContainer Container(std::int32_t version, std::vector<std::optional<std::string>> texts) {
  return ServerSaveContainer{version, std::move(texts)};
}

class ServerSavesTest : public AppBackendTest {
 protected:
  // The localizer's state is static and would carry over between tests, so it is reset here and
  // again in TearDown. Only two languages are listed, which makes any other name an unknown one.
  void SetUp() override {
    AppBackendTest::SetUp();
    Localizator::Reset();
    auto languages = std::make_shared<Localizator::LanguageList>();
    for (const char* name : {"English", "German"})
      languages->push_back(std::make_shared<LanguageInfo>(name, false, name));
    Localizator::SetLanguagesList(languages);
  }
  void TearDown() override {
    Localizator::Reset();
    AppBackendTest::TearDown();
  }
  // The services with user 77, tokens and the queue running.
  void Start(bool withGame = false) { StartAsUser("77", withGame); }
  // The read answered with this "data" map.
  void Read(const json& data) {
    // Wraps the entries in the envelope the server uses. Most values are strings that hold JSON
    // themselves, so a test writes them as text and not as nested objects.
    server.Script(
        "GET", kProperties,
        {ScriptedReply::Answer(
            200, json{{"lastUpdateTime", "2024-03-05T10:00:00Z"}, {"data", data}}.dump())});
    // Returns only when the load has ended, so a test can check its effects on the next line.
    Finish([&](Remote::CommandCallback done) { remote->CustomPropertiesLoad(std::move(done)); });
  }
  // Runs one operation that takes a completion callback to its end; gives the status.
  Remote::CommandStatus Finish(const std::function<void(Remote::CommandCallback)>& start) {
    // Being set tells that the callback ran, whatever the status was. If the wait runs out, the
    // expectation fails and the result is Unknown.
    std::optional<Remote::CommandStatus> status;
    start([&](Remote::IRemoteCommand& c) { status = c.Status(); });
    EXPECT_TRUE(StepUntil([&] { return status.has_value(); }));
    return status.value_or(Remote::CommandStatus::Unknown);
  }
  // Takes the last request to the path whatever its method, so call it after an upload and before
  // the next read. With no request at all it gives a JSON null.
  json LastUpload() const {
    const auto uploads = RequestsTo(kProperties);
    return uploads.empty() ? json() : json::parse(uploads.back().body);
  }
};

TEST_F(ServerSavesTest, AReadHandsEachOwnerItsContainerAndAppliesTheLanguage) {
  Start();
  RecordingSave puzzles("Puzzles");
  account->ServerSaves.RegisterRemoteSave(puzzles);
  // JSON is nested in JSON here: the entry is a text holding the container, whose StringData items
  // are texts again. Reading undoes just the outer layer, so the owner gets {"level":4} as a
  // string. Language, in contrast, is a bare name without quotes of its own.
  Read({{"Save_Puzzles", R"({"SaveVersion":3,"StringData":["{\"level\":4}"]})"},
        {"Language", "German"}});
  ASSERT_EQ(puzzles.received.size(), 1u);
  EXPECT_EQ(puzzles.received[0], Container(3, {R"({"level":4})"}));
  EXPECT_EQ(Localizator::CurrentLanguage()->Name(), "German");
  EXPECT_EQ(account->GameLanguage().Value(), "German");
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ServerSavesTest, ABadEntryIsLoggedAndTheNextOneApplies) {
  Start();
  RecordingSave puzzles("Puzzles");
  account->ServerSaves.RegisterRemoteSave(puzzles);
  // The first value is a JSON object where a text is expected. The json type sorts its keys,
  // capitals before small letters, so on the wire ContentLanguages comes first and emails last,
  // not in the order written here.
  Read({{"Save_Puzzles", {{"SaveVersion", 3}}},
        {"ContentLanguages",
         R"({"ContentLanguageSettings":[{"ContentId":1,"MainLanguage":"German"}]})"},
        {"Save_Nobody", R"({"SaveVersion":1})"},
        {"Language", "Klingon"},
        {"emails", "not json"},
        {"Save_Cleared", nullptr}});
  EXPECT_TRUE(puzzles.received.empty());
  EXPECT_EQ(CountLog("Exception reading Save_Puzzles --> "), 1);
  ASSERT_TRUE(account->ContentLanguagesSetting().Value());
  EXPECT_EQ(account->ContentLanguagesSetting().Value()->ContentLanguageSettings.at(0).MainLanguage,
            "German");
  // The message says that a server save was found for an owner that does not exist; the next one
  // reports an unknown language from the server. The texts must match exactly.
  EXPECT_EQ(CountLog("Найден серверный сейв с именем Save_Nobody для не существующего saver"), 1);
  EXPECT_EQ(CountLog("Получен неизвестный язык от сервера Language = Klingon"), 1);
  EXPECT_EQ(CountLog("Exception reading emails --> "), 1);
  // A null entry is passed over in silence, even though no owner of that name is registered.
  EXPECT_EQ(CountLog("Save_Cleared"), 0);
}

TEST_F(ServerSavesTest, EMailsAreStoredAndKeptOutOfTheLog) {
  Start();
  Read({{"emails", R"(["parent@example.com","other@example.com"])"}});
  ASSERT_TRUE(account->EMails().Value());
  EXPECT_EQ(*account->EMails().Value(),
            (std::vector<std::string>{"parent@example.com", "other@example.com"}));
  // Both addresses share this domain, so one search covers them. The log gets just their number.
  EXPECT_EQ(CountLog("@example.com"), 0);
  EXPECT_TRUE(ExpectLog("2 e-mail address(es) received"));
}

TEST_F(ServerSavesTest, AnUnchangedSaveIsNotSentAndItsHashStays) {
  Start();
  server.Script("POST", kProperties, {ScriptedReply::Answer(200, "{}")});
  RecordingSave puzzles("Puzzles");
  puzzles.current = Container(3, {"a"});
  account->ServerSaves.RegisterRemoteSave(puzzles);

  EXPECT_EQ(Finish([&](auto done) { remote->SaveUpdate(puzzles, done); }),
            Remote::CommandStatus::Done);
  // The container is uploaded as a text inside the JSON body, in the same form in which a read
  // delivers it.
  EXPECT_EQ(LastUpload(), (json{{"Save_Puzzles", R"({"SaveVersion":3,"StringData":["a"]})"}}));
  const std::int32_t hash = puzzles.current->GetSaveHash();
  EXPECT_EQ(account->ServerSaves.GetServerSaveHash(puzzles), hash);

  // The container now has the hash recorded by the first upload, so its entry is left out. The
  // request still goes out with an empty object; had none been sent, LastUpload would return the
  // first body again.
  Finish([&](auto done) { remote->SaveUpdate(puzzles, done); });
  EXPECT_EQ(LastUpload(), json::object());
  EXPECT_EQ(account->ServerSaves.GetServerSaveHash(puzzles), hash);
  // Uploading a single save does not stamp the time, unlike clearing the saves.
  EXPECT_EQ(account->CustomPropertiesLastServerTime().Value(), std::nullopt);
}

TEST_F(ServerSavesTest, AFailedUploadKeepsTheOldHash) {
  Start();
  server.Script("POST", kProperties, {ScriptedReply::Answer(500, R"({"message":"down"})")});
  RecordingSave puzzles("Puzzles");
  puzzles.current = Container(3, {"new"});
  account->ServerSaves.RegisterRemoteSave(puzzles);
  // A recorded value that is easy to recognise: if it is still 11 afterwards, the failed upload
  // neither cleared it nor wrote the new container's hash.
  account->ServerSaves.SetServerSaveHash(puzzles, 11);
  EXPECT_EQ(Finish([&](auto done) { remote->SaveUpdate(puzzles, done); }),
            Remote::CommandStatus::Error);
  // The upload is tried twice before it ends as an error.
  EXPECT_EQ(RequestsTo(kProperties).size(), 2u);
  EXPECT_EQ(account->ServerSaves.GetServerSaveHash(puzzles), 11);
}

TEST_F(ServerSavesTest, ClearingEverySaveSendsNullsAndStampsTheTime) {
  Start();
  server.Script("POST", kProperties, {ScriptedReply::Answer(200, "{}")});
  // Dino gets no current container. It can still be cleared, but it has nothing to add when all
  // saves are uploaded.
  RecordingSave puzzles("Puzzles"), dino("Dino");
  puzzles.current = Container(3, {"a"});
  account->ServerSaves.RegisterRemoteSave(puzzles);
  account->ServerSaves.RegisterRemoteSave(dino);
  // Holds the clock still so that the stamped time can be compared exactly.
  Base::ClockOverride clock(Base::DateTime(2024, 3, 5, 12, 0, 0, Base::DateTimeKind::Utc));
  // A null owner means all registered ones; passing an owner clears that one alone.
  Finish([&](auto done) { remote->SaveClear(nullptr, done); });
  EXPECT_EQ(LastUpload(), (json{{"Save_Puzzles", nullptr}, {"Save_Dino", nullptr}}));
  EXPECT_EQ(account->CustomPropertiesLastServerTime().Value(),
            Base::DateTime(2024, 3, 5, 12, 0, 0, Base::DateTimeKind::Utc));
  // Clearing sets the recorded hash back to 0, so the unchanged container counts as changed in the
  // next upload.
  EXPECT_EQ(account->ServerSaves.GetServerSaveHash(puzzles), 0);

  Finish([&](auto done) { remote->SaveClear(&dino, done); });
  EXPECT_EQ(LastUpload(), (json{{"Save_Dino", nullptr}}));
  // The all-saves upload sends what changed, and stamps the time too.
  Finish([&](auto done) { remote->SavesUpdate(done); });
  // Puzzles is sent because its hash was cleared, and Dino is missing because it has no container.
  EXPECT_EQ(LastUpload(), (json{{"Save_Puzzles", R"({"SaveVersion":3,"StringData":["a"]})"}}));
  // Unlike SaveUpdate, the upload of all saves leaves the recorded hash as it was.
  EXPECT_EQ(account->ServerSaves.GetServerSaveHash(puzzles), 0);
}

// An owner may end without unregistering (a descriptor reloaded, a service torn down with its
// layer): the account must not reach it afterwards, and its name is free again.
TEST_F(ServerSavesTest, AnOwnerThatEndedIsNeitherReachedNorSentAndItsNameIsFree) {
  Start();
  server.Script("POST", kProperties, {ScriptedReply::Answer(200, "{}")});
  RecordingSave dino("Dino");
  dino.current = Container(2, {"d"});
  account->ServerSaves.RegisterRemoteSave(dino);
  {
    // Held by a unique_ptr in an inner scope so that the owner is destroyed while still
    // registered.
    auto puzzles = std::make_unique<RecordingSave>("Puzzles");
    puzzles->current = Container(3, {"a"});
    account->ServerSaves.RegisterRemoteSave(*puzzles);
    ASSERT_EQ(account->ServerSaves.GetAll().size(), 2u);
  }
  // Its memory taken over by something else, as a later allocation would.
  auto reuse = std::make_unique<std::array<char, sizeof(RecordingSave)>>();
  // The block has the size of the ended owner, so the allocator may well hand out the same memory.
  // A pointer kept by mistake would then meet these bytes and not the old object's intact remains.
  reuse->fill('\x5a');
  EXPECT_EQ(account->ServerSaves.TryGetRemoteSave("Puzzles"), nullptr);
  EXPECT_EQ(account->ServerSaves.GetAll(), std::vector<App::IAccountServerSave*>{&dino});
  Finish([&](auto done) { remote->SavesUpdate(done); });
  EXPECT_EQ(LastUpload(), (json{{"Save_Dino", R"({"SaveVersion":2,"StringData":["d"]})"}}));
  // A save for the ended owner is handled like one for a name that was never registered, with the
  // same log line.
  Read({{"Save_Puzzles", R"({"SaveVersion":3,"StringData":["x"]})"}});
  EXPECT_EQ(CountLog("для не существующего saver"), 1);

  // The count below must cover only the new registration under the old name.
  ClearLog();
  auto next = std::make_unique<RecordingSave>("Puzzles");
  account->ServerSaves.RegisterRemoteSave(*next);
  EXPECT_EQ(account->ServerSaves.TryGetRemoteSave("Puzzles"), next.get());
  EXPECT_EQ(CountLog("a second server save owner"), 0);
  // A copy has a life of its own: the registered original's end is still seen.
  const RecordingSave copy(*next);
  next.reset();
  // The copy is still alive here. If it shared the original's sign of life, the account would go
  // on finding an owner that has ended.
  EXPECT_EQ(account->ServerSaves.TryGetRemoteSave("Puzzles"), nullptr);
}

TEST_F(ServerSavesTest, SourcesAreMirroredBothWays) {
  Start();
  server.Script("POST", kProperties, {ScriptedReply::Answer(200, "{}")});
  auto colour = std::make_shared<Remote::CustomPropertySource<std::string>>("Colour", "Test.Colour",
                                                                            std::string("red"));
  remote->CustomPropertySources().Add(colour);
  // The value is JSON text with its own quotes, so the setting holds blue without them.
  Read({{"Colour", R"("blue")"}});
  EXPECT_EQ(colour->Setting().Value(), "blue");
  // Applying a value from the server must not send it back: the last request is still the read.
  EXPECT_TRUE(RequestsTo(kProperties).empty() || RequestsTo(kProperties).back().method == "GET");
  colour->Setting().SetValue("green");
  // Two requests in all: the read above and one upload caused by the local change.
  ASSERT_TRUE(StepUntil([&] { return RequestsTo(kProperties).size() == 2; }));
  EXPECT_EQ(LastUpload(), (json{{"Colour", R"("green")"}}));
  remote->CustomPropertySources().Remove(colour);
  colour->Setting().SetValue("grey");
  // Leaves time for an upload to show up, as it did after the earlier change. A removed source
  // must cause none.
  StepSeconds(0.2f);
  EXPECT_EQ(RequestsTo(kProperties).size(), 2u);
}

TEST_F(ServerSavesTest, AValueASourceCannotReadIsLoggedByTheLoaderAndTheNextEntryApplies) {
  Start();
  // The third argument is the value the setting starts with. It has to survive a text that cannot
  // be read as a number.
  auto age = std::make_shared<Remote::CustomPropertySource<std::int32_t>>("Age", "Test.Age", 5);
  auto colour =
      std::make_shared<Remote::CustomPropertySource<std::string>>("Colour", "Test.Colour");
  remote->CustomPropertySources().Add(age);
  remote->CustomPropertySources().Add(colour);
  // Keys are sorted, so Age comes before Colour and the failure happens before the entry that must
  // still apply.
  Read({{"Age", "not a number"}, {"Colour", R"("blue")"}});
  EXPECT_EQ(age->Setting().Value(), 5);
  EXPECT_EQ(colour->Setting().Value(), "blue");
  EXPECT_EQ(CountLog("Exception reading Age --> ", Platform::LogType::Error), 1);
  // Together with the check above, this rules out a second error line from the source itself.
  EXPECT_EQ(CountLog("Age", Platform::LogType::Error), 1) << "one line, the loader's";
}

TEST_F(ServerSavesTest, AServerNullWritesTheTypesDefaultAndIsNotSentBack) {
  Start();
  // The source is used on its own and not added to the service, so its event can be counted
  // directly.
  Remote::CustomPropertySource<std::int32_t> stars("Stars", "Test.Stars", 5);
  int changes = 0;
  stars.ValueChanged().Subscribe([&](Remote::ICustomPropertySource&) { ++changes; });
  stars.SetPropertyValue("7");
  EXPECT_EQ(stars.Setting().Value(), 7);
  // A server null gives 0, the default of the type, and not the 5 this source was made with.
  stars.SetPropertyValue("null");
  EXPECT_EQ(stars.Setting().Value(), 0);
  // Neither value from the server raised the event. Only the local change further down does, which
  // is what keeps a read from turning into an upload.
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(ExpectLog("CustomPropertySource[Stars] set 'null'"));
  EXPECT_EQ(stars.PropertyValue(), "0");
  EXPECT_TRUE(ExpectLog("CustomPropertySource[Stars] get '0'"));
  stars.Setting().SetValue(3);
  EXPECT_EQ(changes, 1);
}

TEST_F(ServerSavesTest, AGameContentsContainerAndTheServersCopy) {
  Start(true);
  std::shared_ptr<TextSaveController> controller = Game()->Controller();
  // Before anything is saved there is no container at all, as opposed to an empty one.
  EXPECT_EQ(Game()->GetSaveContainer(), std::nullopt);
  controller->SetText("level 2");
  controller->FlushBuffers();
  const std::optional<ServerSaveContainer> container = Game()->GetSaveContainer();
  ASSERT_TRUE(container);
  // Each text is stored as JSON, so level 2 appears with quotes around it.
  EXPECT_EQ(*container, Container(3, {R"("level 2")"}));
  // The hash is the version combined by exclusive or with the text's hash, so a change in either
  // one alters it.
  EXPECT_EQ(container->GetSaveHash(), 3 ^ ServerSaveContainer::StringHash(R"("level 2")"));

  int flushes = 0;
  // Subscribed after the test's own flush, so the counter sees only flushes caused by server data.
  controller->Flushed().Subscribe([&] { ++flushes; });
  // Version 4 does not match the game's 3: the container is ignored, with no change to the text
  // and no flush. The read below carries version 3 and is taken.
  Game()->SaveFromServerSaveContainer(Container(4, {R"("level 9")"}));
  EXPECT_EQ(controller->Text(), "level 2");
  EXPECT_EQ(flushes, 0);
  Read({{"Save_TestGame", Container(3, {R"("level 7")"}).ToCompactJson()}});
  EXPECT_EQ(controller->Text(), "level 7");
  EXPECT_EQ(flushes, 1);
  EXPECT_TRUE(ExpectLog("Saved from server TestGame. StringData length:1"));
}

TEST_F(ServerSavesTest, TheDebugReadFromAFileTouchesNoSource) {
  Start();
  RecordingSave puzzles("Puzzles");
  account->ServerSaves.RegisterRemoteSave(puzzles);
  auto colour =
      std::make_shared<Remote::CustomPropertySource<std::string>>("Colour", "Test.Colour");
  remote->CustomPropertySources().Add(colour);
  const std::filesystem::path file = TempFolder() / "properties.json";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the command opens it.
  std::ofstream(file)
      << json{{"data",
               {{"Save_Puzzles", json::object()}, {"Colour", R"("blue")"}, {"Save_Puzzles2", "x"}}}}
             .dump();
  RecordingSave other("Puzzles2");
  account->ServerSaves.RegisterRemoteSave(other);
  Remote::CommandParameters parameters;
  parameters.emplace("FileName", Base::Any::From(file.string()));
  bool ended = false;
  remote->CreateAndStartRemoteCommand<App::RemoteCommandCustomPropertiesLoadFromFile>(
      std::move(parameters), [&](Remote::IRemoteCommand&) { ended = true; });
  // True without stepping a frame: the command reads the file and ends within the call that starts
  // it.
  EXPECT_TRUE(ended);
  // The file does hold a Colour entry, but this way of reading hands nothing to the sources, so
  // the setting keeps its empty start value.
  EXPECT_EQ(colour->Setting().Value(), "");
  // The spelling is part of the matched text. The arrow right after the name keeps this search
  // from also counting the Save_Puzzles2 line.
  EXPECT_EQ(CountLog("Exeption reading Save_Puzzles -->", Platform::LogType::Log), 1);
  EXPECT_EQ(CountLog("Exeption reading Save_Puzzles2 -->", Platform::LogType::Log), 1);
}

TEST(ServerSaveContainer, TheStringHashIsTheLegacyOne) {
  // For an empty text both accumulators stay at 5381. The sum is taken in unsigned 32-bit
  // arithmetic, where overflow wraps in a defined way, and gives 371857150.
  EXPECT_EQ(ServerSaveContainer::StringHash(""),
            static_cast<std::int32_t>(5381u + 5381u * 1566083941u));
  // "ab": 'a' into the first accumulator, 'b' into the second.
  const std::uint32_t first = (5381u * 33u) ^ 'a';
  const std::uint32_t second = (5381u * 33u) ^ 'b';
  // 5381 times 33 is 177573; exclusive or with 'a' (97) gives 177604 and with 'b' (98) gives
  // 177607. The second is multiplied and added to the first, and the result wraps at 32 bits.
  EXPECT_EQ(ServerSaveContainer::StringHash("ab"),
            static_cast<std::int32_t>(first + second * 1566083941u));
  // The length is passed because a plain literal would end at the zero character. The hash stops
  // there, so what follows has no effect.
  EXPECT_EQ(ServerSaveContainer::StringHash(std::string("ab\0cd", 5)),
            ServerSaveContainer::StringHash("ab"));
  EXPECT_EQ(Container(2, {}).GetSaveHash(), 2);
  // A missing text adds nothing, so the hash is the bare version, as for a container without
  // texts.
  EXPECT_EQ(Container(2, {std::nullopt}).GetSaveHash(), 2);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing

namespace Velmoor::Rarerar::Testing {
namespace {

// The app's account keeping a user-properties record too, as accounts of the account library may.
class AccountWithProperties final : public App::FunvaleAccount,
                                    public Account::IAccountWithUserProperties {
 public:
  // The record is created with the account and lives as long as it does, so the reference given
  // out by UserProperties is valid for that time.
  AccountWithProperties()
      : record_(MakeSetting<std::shared_ptr<Account::UserProperties>>("Account.UserProperties")) {}
  Quarn::Engine::Settings::StoredSetting<std::shared_ptr<Account::UserProperties>>& UserProperties()
      override {
    return *record_;
  }
  Base::Event<>& UserPropertiesLoaded() override { return loaded_; }
  void UserPropertiesLoadedInvoke() override { loaded_.Raise(); }

 private:
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<Account::UserProperties>>>
      record_;
  Base::Event<> loaded_;
};

class UserPropertiesRecordTest : public AppBackendTest {
 protected:
  // The services over an account with a user-properties record, with tokens and the queue
  // running.
  std::shared_ptr<AccountWithProperties> StartWithProperties() {
    std::shared_ptr<AccountWithProperties> withProperties;
    // The function both returns the account and keeps it in the local, as the tests need the
    // derived type. The local is filled only when Configure calls it.
    Configure(false, false,
              [&] { return withProperties = std::make_shared<AccountWithProperties>(); });
    GiveTokens();
    remote->ProcessCommandQueueV3Async();
    return withProperties;
  }
};

TEST_F(UserPropertiesRecordTest, ReadsANewerRecordAndWritesTheSourcesValues) {
  const std::shared_ptr<AccountWithProperties> withProperties = StartWithProperties();
  const std::string path = "/funvale/userservice/v3/user/properties";
  // The Colour value is JSON text inside a JSON string, hence the escaped quotes. The date d1 is
  // what a later load compares against.
  server.Script(
      "GET", path,
      {ScriptedReply::Answer(
          200, R"({"userLongId":77,"lastModifiedDate":"d1","data":{"Colour":"\"blue\""}})")});
  server.Script(
      "POST", path,
      {ScriptedReply::Answer(200, R"({"userLongId":77,"lastModifiedDate":"d2","data":{}})")});
  auto colour =
      std::make_shared<Remote::CustomPropertySource<std::string>>("Colour", "Test.Colour");
  remote->CustomPropertySources().Add(colour);
  int loaded = 0;
  withProperties->UserPropertiesLoaded().Subscribe([&] { ++loaded; });
  // The argument serves only to name the command type, which decltype reads back; the object
  // passed in is never run.
  const auto run = [&](auto tag) {
    bool ended = false;
    remote->CreateAndStartRemoteCommand<decltype(tag)>(
        {}, [&](Remote::IRemoteCommand&) { ended = true; });
    EXPECT_TRUE(StepUntil([&] { return ended; }));
  };
  run(Remote::RemoteCommandUserPropertiesLoad{});
  EXPECT_EQ(colour->Setting().Value(), "blue");
  EXPECT_EQ(loaded, 1);
  // The reply still says d1, the date already kept, so the record is not applied again and the
  // event stays at one.
  run(Remote::RemoteCommandUserPropertiesLoad{});
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ExpectLog("User properties loaded d1 no update needed"));

  colour->Setting().SetValue("green");
  run(Remote::RemoteCommandUserPropertiesUpdate{});
  const auto written = RequestsTo(path);
  ASSERT_EQ(written.back().method, "POST");
  // The upload is a flat map from source name to JSON text, without the data envelope of the
  // replies.
  EXPECT_EQ(json::parse(written.back().body), (json{{"Colour", R"("green")"}}));
  EXPECT_EQ(written.back().Header("x-jwt-token").has_value(), true);
  // The date from the write's reply replaces d1, so the account knows the record it has just
  // written.
  EXPECT_EQ(withProperties->UserProperties().Value()->LastModifiedDate, "d2");
}

TEST_F(UserPropertiesRecordTest, AValueASourceCannotReadIsLoggedAndTheOtherSourcesStillApply) {
  StartWithProperties();
  // Age is valid JSON, but its text x is no number. Colour is readable and must still be applied.
  server.Script("GET", "/funvale/userservice/v3/user/properties",
                {ScriptedReply::Answer(200, R"({"userLongId":77,"lastModifiedDate":"d1",)"
                                            R"("data":{"Age":"x","Colour":"\"blue\""}})")});
  auto colour =
      std::make_shared<Remote::CustomPropertySource<std::string>>("Colour", "Test.Colour");
  auto age = std::make_shared<Remote::CustomPropertySource<std::int32_t>>("Age", "Test.Age");
  // The failing source is added first, so the other one is reached only if the error does not end
  // the loop.
  remote->CustomPropertySources().Add(age);
  remote->CustomPropertySources().Add(colour);
  bool ended = false;
  remote->CreateAndStartRemoteCommand<Remote::RemoteCommandUserPropertiesLoad>(
      {}, [&](Remote::IRemoteCommand&) { ended = true; });
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  EXPECT_EQ(colour->Setting().Value(), "blue");
  EXPECT_EQ(age->Setting().Value(), 0);
  EXPECT_EQ(CountLog("Exception reading Age --> ", Platform::LogType::Error), 1);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing

namespace Velmoor::Rarerar::Testing {
namespace {

// Takes over the helpers of ServerSavesTest and adds a parameter pair: the HTTP status of the
// reply and the outcome expected for it.
class ContentServerClearTest : public ServerSavesTest,
                               public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(ContentServerClearTest, AGamesServerClearReportsItsOutcome) {
  Start(true);
  const auto [status, cleared] = GetParam();
  server.Script("POST", kProperties, {ScriptedReply::Answer(status, "{}")});
  // Stays empty until the callback runs, so a reported false is not mistaken for no report.
  std::optional<bool> outcome;
  Game()->ClearServerData([&](bool done) { outcome = done; });
  EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(outcome, cleared);
  // The body is the same in both cases, a null under the game's name; only the reply's status
  // decides the outcome.
  EXPECT_EQ(LastUpload(), (json{{"Save_TestGame", nullptr}}));
}

// A 200 must be reported as true and a 500 as false.
INSTANTIATE_TEST_SUITE_P(Replies, ContentServerClearTest,
                         ::testing::Values(std::pair{200, true}, std::pair{500, false}));

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
