// The news feed: paging from the news server, the auto-read threshold, the country and language
// filter, the order, read state, the action links, and the round trip with the development
// backend and the shipped templates.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/CultureInfo.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "shell/analytics/news/ActionsService.h"
#include "shell/analytics/news/NewsLoader.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/analytics/news/NewsSettings.h"
#include "shell/analytics/news/NewsWindowInformer.h"
#include "shell/content/files/RemoteFileStorage.h"
#include "shell/content/files/Sprite2ImageAssigner.h"
#include "shell/content/files/Texture2DFileHandler.h"
#include "tests/shell/analytics/news/NewsTestAccount.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::News {
namespace {

using Platform::Testing::ScriptedReply;

// Gives milliseconds since the Unix epoch, the unit of AutoMarkReadDate, so a threshold can be
// written in a test as a plain date.
std::int64_t Ms(const std::string& date) {
  return Base::DateTime::ParseExact(date, "yyyy-MM-dd", Base::CultureInfo::InvariantCulture())
      .ToUnixTimeMilliseconds();
}

// Builds a record without going through the server's JSON. An empty country and language together
// mean no restriction, so such an item passes the filter for every player.
NewsData Item(std::string id, std::string date, bool pinned = false, std::string country = {},
              std::string language = {}) {
  NewsData item;
  item.Id = std::move(id);
  item.DateString = std::move(date);
  item.Pinned = pinned;
  item.Country = std::move(country);
  item.Language = std::move(language);
  item.Type = "Standard";
  return item;
}

// Builds one server answer. An empty lastKey leaves the last_key field out, which tells the loader
// that this is the final page. Texts go in unescaped, so ids, dates and keys must hold no quotes
// or backslashes.
std::string Page(const std::vector<std::pair<std::string, std::string>>& items,
                 const std::string& lastKey = {}) {
  std::string json = R"({"news":[)";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) json += ",";
    json += R"({"id":")" + items[i].first + R"(","news_date":")" + items[i].second +
            R"(","type":"Standard","pinned":false})";
  }
  json += "]";
  if (!lastKey.empty()) json += R"(,"last_key":")" + lastKey + "\"";
  return json + "}";
}

// Keeps the order of the list, so one comparison checks both which items are there and how they
// are sorted.
std::vector<std::string> Ids(const std::vector<NewsData>& news) {
  std::vector<std::string> ids;
  for (const NewsData& item : news) ids.push_back(item.Id);
  return ids;
}

class NewsProviderTest : public Rarerar::Testing::BackendTest {
 protected:
  // The provider is not made here: its first load starts in MakeProvider, and a test has to set
  // the news address, the settings file and the scripted answers before that.
  void SetUp() override {
    BackendTest::SetUp();
    Configure();
    GiveTokens();
    StartLoops();
    account = std::make_shared<Testing::NewsTestAccount>();
    account->Initialize();
  }
  // The provider goes before the account it works with and before the base fixture. It may be
  // null, as some tests never call MakeProvider.
  void TearDown() override {
    if (provider) provider->Dispose();
    provider.reset();
    account.reset();
    BackendTest::TearDown();
  }
  // Has to run before MakeProvider, because the first request already carries this id as its game
  // parameter. The id is written into the JSON unescaped.
  void WriteNewsSettings(const std::string& appId) {
    const auto folder = TempFolder() / "Resources" / "Configs";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "NewsSettings.asset.json")
        << R"({"type":"Velmoor.Rarerar.News.NewsSettings","fields":{"AppdId":")" << appId
        << R"("}})";
  }
  void MakeProvider() {
    provider = std::make_shared<NewsProvider>("FV.News", nullptr, account);
    // Subscribed before Initialize so that no page of the first load goes uncounted.
    provider->NewsAdded().Subscribe([this](const std::vector<NewsData>&) { ++added; });
    provider->Initialize();
  }

  std::shared_ptr<Testing::NewsTestAccount> account;
  std::shared_ptr<NewsProvider> provider;
  // Counts pages, not items, and is not reset between loads: after a load of two pages, the first
  // page of the next load makes it 3.
  int added = 0;
};

// The threshold comes from the first page, here 2024-05-10. C is older and becomes read at once, A
// and B lie exactly on the threshold and stay unread, and D from the second page is newer but does
// not move it.
TEST_F(NewsProviderTest, PagesAreAppendedAndTheFirstDateBecomesTheReadThreshold) {
  // The blank and the ampersand check the escaping: they must arrive as %20 and %26, since a bare
  // ampersand would end the game parameter early.
  WriteNewsSettings("fun vale&kids");
  server.Script(
      "GET", "/news/get",
      {ScriptedReply::Answer(
           200, Page({{"A", "2024-05-10"}, {"B", "2024-05-10"}, {"C", "2024-04-01"}}, "k 2")),
       ScriptedReply::Answer(200, Page({{"D", "2024-06-01"}}))});
  // The path is there to be dropped: the requests below still arrive at /news/get, so only the
  // server part of the address counts.
  account->newsUrl = server.BaseUrl() + "/somewhere/else";
  MakeProvider();
  ASSERT_TRUE(StepUntil([&] { return added == 2; }));

  const auto requests = RequestsTo("/news/get");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].query, "platform=Android&game=fun%20vale%26kids");
  EXPECT_EQ(requests[1].query, "platform=Android&game=fun%20vale%26kids&last_key=k%202");
  EXPECT_EQ(requests[0].Header("x-brisola-access-token"), "access-1");

  // Held by reference and read again after the second load, so this relies on the provider
  // refilling the same model object instead of replacing it.
  NewsModelData& model = *provider->Model().Value();
  EXPECT_EQ(Ids(model.News), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(model.AutoMarkReadDate, Ms("2024-05-10"));
  EXPECT_EQ(model.ReadNewsIds, (std::vector<std::string>{"C"}));
  EXPECT_EQ(provider->NotReadNewsCount(), 3);
  // The model keeps the order of arrival, while this list is sorted newest first. A and B share a
  // date and stay in their order of arrival.
  EXPECT_EQ(Ids(provider->FilteredNews()), (std::vector<std::string>{"D", "A", "B", "C"}));

  // A new load replaces the items and keeps the read state and the threshold.
  server.Script("GET", "/news/get",
                {ScriptedReply::Answer(200, Page({{"E", "2024-07-01"}, {"C", "2024-04-01"}}))});
  // Starts again from the first page, so the next page event brings the count to 3.
  account->NewsSettingsChanged().Raise();
  ASSERT_TRUE(StepUntil([&] { return added == 3; }));
  EXPECT_EQ(Ids(model.News), (std::vector<std::string>{"E", "C"}));
  EXPECT_EQ(model.ReadNewsIds, (std::vector<std::string>{"C"}));
  EXPECT_EQ(model.AutoMarkReadDate, Ms("2024-05-10"));
  // Only E counts: C is still in the read list from the first load.
  EXPECT_EQ(provider->NotReadNewsCount(), 1);
}

// X comes first on the page, yet its dotted date does not fit the expected form. It is passed over
// for the threshold, falls below it and so counts as read, and sorts last.
TEST_F(NewsProviderTest, AnUnreadableDateIsTheOldestAndNeverTheThreshold) {
  server.Script("GET", "/news/get",
                {ScriptedReply::Answer(200, Page({{"X", "10.05.2024"}, {"A", "2024-05-10"}}))});
  account->newsUrl = server.BaseUrl();
  MakeProvider();
  ASSERT_TRUE(StepUntil([&] { return added == 1; }));
  EXPECT_EQ(provider->Model().Value()->AutoMarkReadDate, Ms("2024-05-10"));
  EXPECT_FALSE(provider->IsNotRead("X"));
  EXPECT_TRUE(provider->IsNotRead("A"));
  EXPECT_EQ(Ids(provider->FilteredNews()), (std::vector<std::string>{"A", "X"}));
}

// The second page repeats the key it was asked for with. Its item is still taken, but following
// the key again would fetch the same page without end.
TEST_F(NewsProviderTest, PagingStopsOnARepeatedKeyAndAFailedPageKeepsWhatCameBefore) {
  server.Script("GET", "/news/get",
                {ScriptedReply::Answer(200, Page({{"A", "2024-05-10"}}, "again")),
                 ScriptedReply::Answer(200, Page({{"B", "2024-05-09"}}, "again"))});
  account->newsUrl = server.BaseUrl();
  MakeProvider();
  ASSERT_TRUE(StepUntil([&] { return added == 2; }));
  // Gives a wrongly sent third request time to reach the server before the requests are counted.
  Step(5);
  EXPECT_TRUE(ExpectLog("The server repeated the page key again", Platform::LogType::Warning));
  EXPECT_EQ(RequestsTo("/news/get").size(), 2u);

  server.Script("GET", "/news/get",
                {ScriptedReply::Answer(200, Page({{"C", "2024-05-10"}}, "next")),
                 ScriptedReply::Answer(400, R"({"message":"down"})")});
  account->NewsSettingsChanged().Raise();
  ASSERT_TRUE(StepUntil([&] { return CountLog("Has error") > 0; }));
  // The first page of the new load has already replaced A and B, and the failure of the second
  // page does not take C away again.
  EXPECT_EQ(Ids(provider->Model().Value()->News), (std::vector<std::string>{"C"}));
}

TEST_F(NewsProviderTest, AServerThatNeverEndsIsLeftAfterAHundredPages) {
  std::vector<ScriptedReply> pages;
  // Runs to kMaxPages inclusive, so 101 answers are ready for 100 requests and the limit ends the
  // paging, not a lack of answers. Each key differs, which keeps the repeated-key check out of
  // play.
  for (int i = 0; i <= NewsLoader::kMaxPages; ++i)
    pages.push_back(ScriptedReply::Answer(
        200, Page({{"N" + std::to_string(i), "2024-05-10"}}, "key" + std::to_string(i))));
  server.Script("GET", "/news/get", std::move(pages));
  account->newsUrl = server.BaseUrl();
  MakeProvider();
  ASSERT_TRUE(StepUntil([&] { return CountLog("Stopped after 100 pages") > 0; }));
  Step(5);
  EXPECT_EQ(RequestsTo("/news/get").size(), 100u);
  EXPECT_EQ(provider->Model().Value()->News.size(), 100u);
}

TEST_F(NewsProviderTest, WithoutANewsAddressOrItsServerNothingLoadsAndTheStoreStays) {
  MakeProvider();
  // Placed straight in the model, so anything that cleared the store at the start of a load would
  // show.
  provider->Model().Value()->News = {Item("kept", "2024-01-01")};
  provider->Model().Save();
  account->NewsSettingsChanged().Raise();
  Step(10);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Ids(provider->FilteredNews()), (std::vector<std::string>{"kept"}));

  // The connection now breaks before any page arrives. Old items are replaced when a page comes
  // in, not when a load begins, so the kept one remains.
  server.Script("GET", "/news/get", {ScriptedReply::Broken(ScriptedReply::Fault::Drop)});
  account->newsUrl = server.BaseUrl();
  account->NewsSettingsChanged().Raise();
  ASSERT_TRUE(StepUntil([&] { return CountLog("Has error") > 0; }));
  EXPECT_EQ(Ids(provider->Model().Value()->News), (std::vector<std::string>{"kept"}));
}

// The player is in DE and plays in German. A match of either country or language is enough, so the
// US item passes by its language. Parts are neither trimmed nor case-folded: " DE" with its blank
// and "de" both fail.
TEST_F(NewsProviderTest, TheFilterComparesCommaPartsAsTheyAreAndSortsPinnedThenNewest) {
  account->GameLanguage().SetValue(std::string("German"));
  MakeProvider();
  provider->Model().Value()->News = {
      Item("all", "2024-01-01"),
      Item("country", "2024-02-01", false, "FR,DE"),
      Item("blank", "2024-03-01", false, "FR, DE"),
      Item("language", "2024-04-01", false, "US", "English,German"),
      Item("lower", "2024-05-01", false, "de"),
      Item("pinnedOld", "2023-01-01", true),
      Item("pinnedNew", "2023-06-01", true),
  };
  EXPECT_EQ(Ids(provider->FilteredNews()),
            (std::vector<std::string>{"pinnedNew", "pinnedOld", "language", "country", "all"}));
  EXPECT_TRUE(ExpectLog("NewsIgnored: 2024-03-01 FR, DE "));
  // Only the items that pass the filter are counted: seven are stored, and the two refused ones
  // are left out.
  EXPECT_EQ(provider->NotReadNewsCount(), 5);

  // The country is read at each build; only a language change drops the built list.
  account->country = "US";
  // Still the list built for DE. Built anew for US it would lose the FR,DE item and have four.
  EXPECT_EQ(provider->FilteredNews().size(), 5u);
  account->GameLanguage().SetValue(std::string("English"));
  EXPECT_EQ(Ids(provider->FilteredNews()),
            (std::vector<std::string>{"pinnedNew", "pinnedOld", "language", "all"}));
}

// The second MarkRead for the same id changes nothing and raises no event. Reset forgets the read
// ids and announces that once, so both items are unread again.
TEST_F(NewsProviderTest, MarkReadSavesAndAnnouncesOnce) {
  MakeProvider();
  provider->Model().Value()->News = {Item("a", "2024-01-01"), Item("b", "2024-01-02")};
  int marked = 0;
  provider->NewsMarkedRead().Subscribe([&] { ++marked; });
  EXPECT_TRUE(provider->IsNotRead("a"));
  provider->MarkRead("a");
  provider->MarkRead("a");
  EXPECT_EQ(marked, 1);
  EXPECT_FALSE(provider->IsNotRead("a"));
  EXPECT_EQ(provider->NotReadNewsCount(), 1);
  provider->Reset();
  EXPECT_EQ(marked, 2);
  EXPECT_EQ(provider->NotReadNewsCount(), 2);
}

TEST_F(NewsProviderTest, ActionLinksGoToTheFirstMatchingPrefix) {
  ActionsService actions;
  actions.Initialize();
  std::vector<std::string> custom;
  // The handler is given the whole link, prefix included, and the reference of the caller. The
  // https link below has no handler from this test, so the service brings its own.
  actions.RegisterAction("brisola-fv://", [&](const std::string& url, const std::string& ref) {
    custom.push_back(url + " " + ref);
  });
  actions.InvokeAction("https://example.org/page", "News");
  actions.InvokeAction("brisola-fv://params", "News");
  actions.InvokeAction("mailto:someone@example.org", "News");
  ASSERT_FALSE(Platform::Application::OpenedUrls().empty());
  // The mailto link came after this one, so finding the https link last also shows that the
  // unmatched link was not opened.
  EXPECT_EQ(Platform::Application::OpenedUrls().back(), "https://example.org/page");
  EXPECT_EQ(custom, (std::vector<std::string>{"brisola-fv://params News"}));
  EXPECT_TRUE(ExpectLog("Action handler for 'mailto:someone@example.org' not defined",
                        Platform::LogType::Error));
}

// The news feed and its pictures from the development backend, and the shipped news templates.
class NewsRoundTripTest : public NewsProviderTest {
 protected:
  // Loading begins in MakeProvider, so attaching the backend after the base SetUp is still early
  // enough.
  void SetUp() override {
    NewsProviderTest::SetUp();
    server.AttachBackend();
    server.ServeContent(FUNVALE_CONTENT_DIR);
  }
};

TEST_F(NewsRoundTripTest, TheFeedAndItsPicturesComeFromTheDevelopmentBackend) {
  account->newsUrl = server.BaseUrl() + "/";
  MakeProvider();
  // The feed takes two pages. Waiting for the first alone would leave fewer than the 14 items
  // checked next.
  ASSERT_TRUE(StepUntil([&] { return added == 2; }));
  const std::vector<NewsData>& news = provider->FilteredNews();
  ASSERT_EQ(news.size(), 14u);
  EXPECT_EQ(news[0].Id, "welcome");  // pinned first
  EXPECT_EQ(news[0].IconUrl, server.BaseUrl() + "/files/News/welcome.png");

  auto image = CreateObject("Icon", nullptr, true)->AddComponent<Platform::Image>();
  auto assigner = provider->CreateSprite2ImageAssigner(news[0].IconUrl, image);
  bool assigned = false;
  // Subscribed before Start, so the event cannot be missed even if the picture is ready at once.
  assigner->SpriteAssigned().Subscribe([&](Files::Sprite2ImageAssigner&) { assigned = true; });
  assigner->Start();
  ASSERT_TRUE(StepUntil([&] { return assigned; }));
  ASSERT_TRUE(image->Sprite());
  EXPECT_EQ(image->Sprite()->Texture()->Width(), 200);
  assigner->Dispose();
}

TEST_F(NewsRoundTripTest, TheShippedTemplatesAndSettingsLoad) {
  // Points loading at the shipped content, so the assets below are the real ones and not files
  // written by a test.
  Platform::Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  auto settings = Platform::Resources::Load<NewsSettings>(NewsSettings::ResourcePath);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->AppdId(), "funvale");
  EXPECT_TRUE(settings->AppSprite());

  auto view = Platform::Resources::Load<Platform::GameObject>("Prefabs/UI/NewsView");
  ASSERT_TRUE(view);
  auto informer = view->GetComponent<NewsWindowInformer>();
  ASSERT_TRUE(informer);
  EXPECT_TRUE(informer->NewsItemPrefab);
  EXPECT_TRUE(informer->ScrollRect);
  EXPECT_TRUE(informer->ItemsPanelRectTransform);
  EXPECT_EQ(informer->NewsItemPrefab->EmbeddedImages.size(), 2u);
  EXPECT_TRUE(informer->NewsItemPrefab->BigImageCustomButtonTitle);

  auto tab =
      Platform::Resources::Load<Platform::GameObject>("Prefabs/UI/Account/AccountNewsWidget");
  ASSERT_TRUE(tab);
  auto hierarchy = tab->GetComponent<AccountNewsWidgetHierarchy>();
  ASSERT_TRUE(hierarchy);
  EXPECT_TRUE(hierarchy->Informer);
  // Checked last so that it covers every load above: a problem that is logged as an error fails
  // the test even where the object itself was returned.
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::Rarerar::News
