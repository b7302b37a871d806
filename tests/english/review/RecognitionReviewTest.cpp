// The recognition review tool: its screen against the development backend on a loopback server
// (the outcomes uploaded as the game uploads them) and against scripted answers, and the
// records it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/review/OperationListController.h"
#include "english/review/RecognitionFailsOperationViewController.h"
#include "english/review/RecognitionFailsView.h"
#include "english/review/RecognitionFailsViewContext.h"
#include "english/review/RecognitionFailsViewController.h"
#include "english/review/ReviewTypes.h"
#include "english/review/UserListController.h"
#include "english/speech/AudioConvert.h"
#include "english/speech/SpeechServiceSettings.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Transform.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ControlTypes.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using nlohmann::json;
using Platform::Testing::ScriptedReply;

constexpr const char* kToken = "funvale-dev-review-token";

std::string Today() { return Base::Format("{0:yyyy-MM-dd}", Base::DateTime::Now()); }

// One outcome as the game uploads it, its V1 request carrying 800 samples of audio.
json Outcome(int status, int check, const std::string& tid) {
  const std::vector<float> samples(800, 0.25f);
  const json request = {
      {"config", {{"languageCode", "en-US"}, {"alternativeLanguageCodes", {"ru-RU"}}}},
      {"audio",
       {{"content", AudioConvert::ToBase64(samples, AudioEncoding::LINEAR16, 1, false, 1)}}}};
  const json response = {{"results", {{{"alternatives", {{{"transcript", "apple"}}}}}}}};
  return {{"operation",
           {{"client",
             {{"platform", "LinuxPlayer"},
              {"version", {{"major", 1}, {"minor", 2}, {"patch", 3}}},
              {"language", "English"}}},
            {"properties",
             {{"clientDate", 1798622100000},
              {"answerTids", {tid}},
              {"status", status},
              {"checkAnswer", check}}},
            {"request", {{"time", 1798622099000}, {"body", request.dump()}}},
            {"response", {{"time", 1798622100000}, {"body", response.dump()}}}}}};
}

class RecognitionReviewTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The rows are clones of their templates: their types are registered as the module does.
    Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
    Platform::RegisterUiTypes(registry);
    Platform::RegisterControlTypes(registry);
    Platform::RegisterAudioTypes(registry);
    // In the game's own module: a module of the tests' would hold the same types, and the
    // game's registration that a later test makes would find them taken.
    RegisterWordvaleGameTypes(registry);
    settings.resultsUrl = server.BaseUrl() + "/";
    settings.reviewToken = kToken;
    SpeechServiceSettings::SetCurrent(&settings);
  }
  void TearDown() override {
    SpeechServiceSettings::SetCurrent(nullptr);
    EngineTest::TearDown();
  }

  template <class Pred>
  bool StepUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Posts the outcomes to the service as the game does.
  void Upload(const std::vector<json>& outcomes) {
    int done = 0;
    for (const json& outcome : outcomes) {
      Platform::Net::HttpRequest request;
      request.method = "POST";
      request.url = server.BaseUrl() + "/operations/save";
      request.headers.Add("x-brisola-service-api-token", kToken);
      request.headers.Add("Content-Type", "application/json");
      request.body = outcome.dump();
      Platform::Net::HttpClient::Current().Send(std::move(request),
                                                [&done](Platform::Net::HttpResponse reply) {
                                                  EXPECT_EQ(reply.status, 200) << reply.body;
                                                  ++done;
                                                });
    }
    ASSERT_TRUE(StepUntil([&] { return done == static_cast<int>(outcomes.size()); }));
  }

  Platform::Ref<Platform::RichTextUI> Text(const char* name,
                                           const Platform::Ref<Platform::Transform>& parent) {
    return CreateObject(name, parent, true)->AddComponent<Platform::RichTextUI>();
  }
  template <class Row>
  Platform::Ref<ListWithUpdateButtonHierarchy> List(
      const char* name, const Platform::Ref<Platform::Transform>& parent) {
    const auto list =
        CreateObject(name, parent, true)->AddComponent<ListWithUpdateButtonHierarchy>();
    list->ItemPanel = CreateObject("Items", list->Transform(), true)->Transform();
    list->LoadButton =
        CreateObject("Load", list->ItemPanel, true)->AddComponent<Platform::Button>();
    const auto row = CreateObject("Row", list->Transform(), true)->AddComponent<Row>();
    const Platform::Ref<Platform::Transform> at = row->Transform();
    row->Button = row->GameObject()->template AddComponent<Platform::Button>();
    row->Text = Text("Text", at);
    row->Background = CreateObject("Background", at, true)->AddComponent<Platform::Image>();
    if constexpr (std::is_same_v<Row, RecognitionFailsRequestHierarchy>) {
      row->PlayRequestButton = CreateObject("Play", at, true)->AddComponent<Platform::Button>();
      row->TypeText = Text("Type", at);
      row->TidText = Text("Tid", at);
    }
    list->Prefab = row;
    return list;
  }
  Platform::Ref<Platform::RichTextInputField> Input(
      const char* name, const Platform::Ref<Platform::Transform>& parent) {
    const auto input =
        CreateObject(name, parent, true)->AddComponent<Platform::RichTextInputField>();
    input->SetTextComponent(Text("Text", input->Transform()));
    return input;
  }

  // The screen as the scene authors it; it starts in the next frame.
  Platform::Ref<RecognitionFailsView> MakeScreen() {
    const auto canvas = CreateObject("Canvas", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    const auto view =
        CreateObject("Review", canvas->Transform(), true)->AddComponent<RecognitionFailsView>();
    view->Date = Input("Date", view->Transform());
    view->UseProductionServer =
        CreateObject("Production", view->Transform(), true)->AddComponent<Platform::Toggle>();
    view->UserList = List<RecognitionFailsUserHierarchy>("Users", view->Transform());
    const auto operations =
        CreateObject("Operations", view->Transform(), true)->AddComponent<OperationListHierarchy>();
    operations->StatusFilter = CreateObject("Status", operations->Transform(), true)
                                   ->AddComponent<Platform::RichTextDropdown>();
    operations->TidFilter = Input("Tid", operations->Transform());
    operations->ListView = List<RecognitionFailsRequestHierarchy>("List", operations->Transform());
    view->operationList = operations;
    const auto detail = CreateObject("Detail", view->Transform(), true)
                            ->AddComponent<RecognitionFailsOperationViewHierarchy>();
    detail->Details = Text("Details", detail->Transform());
    detail->AudioSource = detail->GameObject()->AddComponent<Platform::AudioSource>();
    view->OperationView = detail;
    return view;
  }

  std::size_t RequestsTo(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == path ? 1 : 0;
    return count;
  }
  static std::vector<std::string> UserTexts(const UserListController& users) {
    std::vector<std::string> texts;
    for (const auto& row : users.Rows())
      if (row) texts.push_back(row->Text->Text());
    return texts;
  }
  static int VisibleOperations(const OperationListController& operations) {
    int visible = 0;
    for (const auto& view : operations.Rows())
      visible += view.Row->GameObject()->ActiveSelf() ? 1 : 0;
    return visible;
  }

  Platform::Testing::LoopbackServer server;
  SpeechServiceSettings settings;
};

TEST_F(RecognitionReviewTest,
       TodaysUserAndAllPagesOfTheirOutcomesAreBrowsedAndOneIsShownAndPlayed) {
  server.AttachBackend();
  std::vector<json> outcomes;
  for (int i = 0; i < 45; ++i)
    outcomes.push_back(i % 3 == 0
                           ? Outcome(2, 0, "Word_Apple")
                           : Outcome(4, i % 3 == 1 ? 2 : 3, i < 10 ? "Word_Pear" : "Word_Apple"));
  Upload(outcomes);
  server.ClearRequests();

  const auto view = MakeScreen();
  Step();
  const auto controller = view->Controller();
  ASSERT_TRUE(controller);
  EXPECT_EQ(view->Date->Text(), Today());
  EXPECT_TRUE(ExpectLog("/operations/users?date=" + Today()));
  const auto users = controller->Users();
  ASSERT_TRUE(StepUntil([&] { return !users->Downloading(); }));
  EXPECT_EQ(UserTexts(*users), std::vector<std::string>{"User#guest [45]"});
  EXPECT_FALSE(view->UserList->LoadButton->GameObject()->ActiveSelf());
  EXPECT_EQ(server.Requests().at(0).Header("x-brisola-service-api-token"), kToken);
  // No host in the log: the service's address is a setting.
  for (const auto& line : LogLines())
    EXPECT_EQ(line.message.find(server.BaseUrl()), std::string::npos) << line.message;

  users->Rows().at(0)->Button->OnClick().Invoke();
  EXPECT_TRUE(ExpectLog("User selected guest"));
  const auto operations = controller->Operations();
  ASSERT_TRUE(StepUntil([&] { return !operations->Downloading(); }));
  ASSERT_EQ(operations->Rows().size(), 45u);
  EXPECT_EQ(RequestsTo("/operations/ops"), 3u);
  EXPECT_NE(server.Requests().back().query.find("limit=20&last_key="), std::string::npos);
  EXPECT_EQ(VisibleOperations(*operations), 45);

  // Filters hide rows, never remove them; a word filter decides alone.
  const auto status = view->operationList->StatusFilter;
  EXPECT_EQ(status->Options().size(), 4u);
  status->SetValue(static_cast<int>(StatusFilter::NoVoiceByGoogle));
  EXPECT_EQ(VisibleOperations(*operations), 15);
  status->SetValue(static_cast<int>(StatusFilter::SuccessNative));
  EXPECT_EQ(VisibleOperations(*operations), 15);
  view->operationList->TidFilter->SetText("Pear");
  EXPECT_EQ(VisibleOperations(*operations), 6);
  view->operationList->TidFilter->SetText("");
  status->SetValue(static_cast<int>(StatusFilter::All));
  EXPECT_EQ(VisibleOperations(*operations), 45);

  // The same user and date again: nothing is asked.
  users->Rows().at(0)->Button->OnClick().Invoke();
  EXPECT_TRUE(ExpectLog("Same user and date"));
  EXPECT_EQ(RequestsTo("/operations/ops"), 3u);

  // An outcome chosen twice while it loads: one request; then its detail, and its audio plays.
  // (The uploads went at once, so their order is the server's.)
  std::size_t native = 0;
  while (operations->Rows().at(native).Record.Operation.ResultProperties.Status != 4 ||
         operations->Rows().at(native).Record.Operation.ResultProperties.CheckAnswerResult != 2)
    ++native;
  const auto& second = operations->Rows().at(native);
  EXPECT_EQ(second.Row->TypeText->Text(), "SuccessNative");
  EXPECT_EQ(second.Row->TidText->Text(), RecognitionReviewRecords::FirstAnswerTid(second.Record));
  second.Row->Button->OnClick().Invoke();
  second.Row->Button->OnClick().Invoke();
  const auto details = view->OperationView->Details;
  EXPECT_EQ(details->Text(), "Loading...");
  EXPECT_EQ(second.Row->Background->Color(), (Platform::Color{0.9f, 0.9f, 0.9f, 1}));
  ASSERT_TRUE(StepUntil([&] { return details->Text() != "Loading..."; }));
  EXPECT_EQ(RequestsTo("/operations/operation"), 1u);
  EXPECT_EQ(details->Text().rfind("Language: English\r\nTime:", 0), 0u) << details->Text();
  EXPECT_NE(details->Text().find(
                "Request.Language: en-US\r\nRequest.Alternative ru-RU\r\nWords: apple\nResponse:{"),
            std::string::npos)
      << details->Text();
  second.Row->PlayRequestButton->OnClick().Invoke();
  EXPECT_TRUE(ExpectLog("operation played '"));
  EXPECT_EQ(RequestsTo("/operations/operation"), 1u);
  ASSERT_TRUE(view->OperationView->AudioSource->Clip());
  EXPECT_EQ(view->OperationView->AudioSource->Clip()->Samples(), 800);
  operations->Rows().at(native == 0 ? 1 : 0).Row->Button->OnClick().Invoke();
  EXPECT_EQ(second.Row->Background->Color(), Platform::Color::White());
}

TEST_F(RecognitionReviewTest, UsersComeInPagesByTheLoadButtonAndANewDateStartsOver) {
  server.Script("GET", "/operations/users",
                {ScriptedReply::Answer(200, R"({"users":{"b":2,"a":1},"last_key":"a"})"),
                 ScriptedReply::Answer(200, R"({"users":{"c":3},"last_key":null})")});
  const auto view = MakeScreen();
  Step();
  const auto users = view->Controller()->Users();
  ASSERT_TRUE(StepUntil([&] { return !users->Downloading(); }));
  EXPECT_EQ(UserTexts(*users), (std::vector<std::string>{"User#b [2]", "User#a [1]"}));
  const auto button = view->UserList->LoadButton;
  EXPECT_TRUE(button->GameObject()->ActiveSelf());
  EXPECT_EQ(button->Transform()->GetSiblingIndex(), view->UserList->ItemPanel->ChildCount() - 1);

  button->OnClick().Invoke();
  ASSERT_TRUE(StepUntil([&] { return !users->Downloading(); }));
  EXPECT_EQ(UserTexts(*users),
            (std::vector<std::string>{"User#b [2]", "User#a [1]", "User#c [3]"}));
  EXPECT_FALSE(button->GameObject()->ActiveSelf());
  EXPECT_NE(server.Requests().back().query.find("&last_key=a"), std::string::npos);

  // Typed character by character: every edit asks again; only the last answer's rows stay.
  for (const char* text : {"2", "20", "2026-01-02"}) view->Date->SetText(text);
  EXPECT_TRUE(ExpectLog("Date changed to 2026-01-02"));
  ASSERT_TRUE(StepUntil([&] { return !users->Downloading(); }));
  EXPECT_EQ(UserTexts(*users), std::vector<std::string>{"User#c [3]"});
  // The three asks run at once, so the server may see them in any order.
  const auto requests = server.Requests();
  EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                          [](const auto& request) { return request.query == "date=2026-01-02"; }));

  server.Script("GET", "/operations/users", {ScriptedReply::Answer(500, "{}")});
  view->Date->SetText("2026-01-03");
  ASSERT_TRUE(StepUntil([&] { return !users->Downloading(); }));
  EXPECT_TRUE(
      ExpectLog("webRequest.result=ProtocolError HTTP/1.1 500", Platform::LogType::Warning));
  EXPECT_FALSE(button->GameObject()->ActiveSelf());
}

TEST_F(RecognitionReviewTest, AFailedChoiceIsForgottenSoTheSameChoiceAsksAgain) {
  server.Script(
      "GET", "/operations/ops",
      {ScriptedReply::Answer(500, "{}"), ScriptedReply::Answer(200, R"({"operations":[]})")});
  server.Script("GET", "/operations/users", {ScriptedReply::Answer(200, R"({"users":{}})")});
  const auto view = MakeScreen();
  Step();
  const auto operations = view->Controller()->Operations();
  operations->ChangeUser("u 1", "2026-01-02");
  ASSERT_TRUE(StepUntil([&] { return !operations->Downloading(); }));
  EXPECT_TRUE(ExpectLog("isNetworkError=False HTTP/1.1 500", Platform::LogType::Warning));
  EXPECT_FALSE(operations->SelectedUser());
  operations->ChangeUser("u 1", "2026-01-02");
  ASSERT_TRUE(StepUntil([&] { return !operations->Downloading(); }));
  EXPECT_EQ(RequestsTo("/operations/ops"), 2u);
  EXPECT_EQ(server.Requests().back().query, "user_id=u%201&date=2026-01-02&limit=20");
  EXPECT_TRUE(ExpectLog("Downloaded user#u 1: "));
}

TEST_F(RecognitionReviewTest, ALateDetailShowsOnlyForTheOutcomeStillChosen) {
  server.Script("GET", "/operations/users", {ScriptedReply::Answer(200, R"({"users":{}})")});
  const auto record = [](const char* key, const char* language) {
    json outcome = Outcome(4, 1, "Word_Apple");
    outcome["key"] = key;
    outcome["operation"]["client"]["language"] = language;
    return outcome.dump();
  };
  // The first outcome's detail comes late, the second's at once; a failed one leaves no trace.
  server.Script(
      "GET", "/operations/operation",
      {ScriptedReply::Answer(200, record("a", "Slow")).After(std::chrono::milliseconds(400)),
       ScriptedReply::Answer(200, record("b", "Quick")), ScriptedReply::Answer(500, "{}"),
       ScriptedReply::Answer(200, record("c", "Again"))});
  const auto view = MakeScreen();
  Step();
  const auto details = view->Controller()->Details();
  const auto text = view->OperationView->Details;
  OperationRecord a, b, c;
  a.Key = "a";
  b.Key = "b";
  c.Key = "c";
  // The replies go in the order the requests arrive: the second is asked once the first is in.
  const std::size_t asked = server.RequestCount();
  details->ShowOperationInfo(a);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > asked; }));
  details->ShowOperationInfo(b);
  const auto cached = [&](const char* key) {
    return details->Cache().count(key) && details->Cache().at(key).has_value();
  };
  ASSERT_TRUE(StepUntil([&] { return cached("a") && cached("b"); }));
  EXPECT_EQ(text->Text().rfind("Language: Quick", 0), 0u) << text->Text();
  // Back to the first: from the cache, without a request.
  details->ShowOperationInfo(a);
  EXPECT_EQ(text->Text().rfind("Language: Slow", 0), 0u) << text->Text();
  EXPECT_EQ(RequestsTo("/operations/operation"), 2u);

  details->ShowOperationInfo(c);
  ASSERT_TRUE(StepUntil([&] { return details->Cache().count("c") == 0; }));
  EXPECT_TRUE(ExpectLog("isNetworkError=False HTTP/1.1 500", Platform::LogType::Warning));
  details->ShowOperationInfo(c);
  ASSERT_TRUE(StepUntil([&] { return text->Text().rfind("Language: Again", 0) == 0; }));
}

TEST(RecognitionReviewRecordsTest, TypeTextsFiltersAndAnswersThatAreNotWhatTheyShouldBe) {
  const auto record = [](int status, int check, std::string tid) {
    OperationRecord r;
    r.Operation.ResultProperties.Status = status;
    r.Operation.ResultProperties.CheckAnswerResult = check;
    if (!tid.empty()) r.Operation.ResultProperties.AnswerTids = {tid};
    return r;
  };
  const struct {
    OperationRecord record;
    std::string type;
    bool noVoice, native, wrong;
  } cases[] = {
      {record(4, 2, "Word_Apple"), "SuccessNative", false, true, false},
      {record(4, 3, "Word_Apple"), "FailedWordNotRecognized", false, false, true},
      {record(4, 1, "Word_Apple"), "Success", false, false, false},
      {record(2, 2, "Word_Apple"), "ServiceNoVoiceDetected", true, false, false},
      {record(1, 0, ""), "Network", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(RecognitionReviewRecords::GetTypeText(c.record), c.type);
    EXPECT_TRUE(RecognitionReviewRecords::Passes(c.record, StatusFilter::All, ""));
    EXPECT_EQ(RecognitionReviewRecords::Passes(c.record, StatusFilter::NoVoiceByGoogle, ""),
              c.noVoice);
    EXPECT_EQ(RecognitionReviewRecords::Passes(c.record, StatusFilter::SuccessNative, ""),
              c.native);
    EXPECT_EQ(RecognitionReviewRecords::Passes(c.record, StatusFilter::WordNotRecognized, ""),
              c.wrong);
    // The word filter alone decides, case-sensitive.
    EXPECT_EQ(RecognitionReviewRecords::Passes(c.record, StatusFilter::SuccessNative, "Apple"),
              c.type != "Network");
    EXPECT_FALSE(RecognitionReviewRecords::Passes(c.record, StatusFilter::All, "apple"));
  }

  EXPECT_FALSE(GetUsersResponse::Parse("<html>"));
  EXPECT_FALSE(GetOperationsResponse::Parse("[]"));
  const auto users = GetUsersResponse::Parse(R"({"users":{"z":1,"a":"x"},"last_key":5})");
  ASSERT_TRUE(users && users->Users);
  EXPECT_EQ(*users->Users, (std::vector<std::pair<std::string, int>>{{"z", 1}, {"a", 0}}));
  EXPECT_FALSE(users->LastKey);
  const auto page = GetOperationsResponse::Parse(
      R"({"operations":[{"key":"7","operation":{"properties":[]}}, 3]})");
  ASSERT_TRUE(page && page->Items);
  ASSERT_EQ(page->Items->size(), 1u);
  EXPECT_EQ(page->Items->at(0).Key, "7");
  EXPECT_FALSE(page->Items->at(0).Operation.Request.Body);
  EXPECT_FALSE(RecognitionFailsOperationViewController::DecodeRecordedAudio(
      R"({"audio":{"content":"not base64!"}})"));
  EXPECT_FALSE(RecognitionFailsOperationViewController::DecodeRecordedAudio(
      R"({"audio":{"content":"UklGRg=="}})"));
}

TEST(RecognitionReviewContextTest, StagingUnlessTheToggleSaysProduction) {
  RecognitionFailsViewContext context(
      {"https://staging.example/", "stagingtkn", "https://prod.example", std::string(40, 'p')});
  EXPECT_EQ(context.ServerAddress(), "https://staging.example");
  EXPECT_EQ(context.ApiToken(), "stagingtkn");
  context.SetUseProductionServer(true);
  EXPECT_EQ(context.ServerAddress(), "https://prod.example");
  EXPECT_EQ(context.ApiToken(), std::string(40, 'p'));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
