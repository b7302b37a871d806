// The news feed and its pictures from the development backend, and the shipped news templates.

#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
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

class NewsRoundTripTest : public Rarerar::Testing::BackendTest {
 protected:
  // The base fixture has to be set up before the backend and the content folder are attached to
  // its server. Account and provider are left to the tests, as the template test needs neither.
  void SetUp() override {
    BackendTest::SetUp();
    Configure();
    GiveTokens();
    StartLoops();
    server.AttachBackend();
    server.ServeContent(FUNVALE_CONTENT_DIR);
  }
};

TEST_F(NewsRoundTripTest, TheFeedAndItsPicturesComeFromTheDevelopmentBackend) {
  auto account = std::make_shared<Testing::NewsTestAccount>();
  account->Initialize();
  // The trailing slash checks that joining the address with the request path still reaches the
  // backend.
  account->newsUrl = server.BaseUrl() + "/";
  auto provider = std::make_shared<NewsProvider>("FV.News", nullptr, account);
  int pages = 0;
  // The event comes once for each page. Subscribing before Initialize keeps the first page from
  // being missed.
  provider->NewsAdded().Subscribe([&](const std::vector<NewsData>&) { ++pages; });
  provider->Initialize();
  // All 14 items are there only after the second page, so the list is not read before that.
  ASSERT_TRUE(StepUntil([&] { return pages == 2; }));
  const std::vector<NewsData>& news = provider->FilteredNews();
  ASSERT_EQ(news.size(), 14u);
  EXPECT_EQ(news[0].Id, "welcome");  // pinned first
  EXPECT_EQ(news[0].IconUrl, server.BaseUrl() + "/files/News/welcome.png");

  auto image = CreateObject("Icon", nullptr, true)->AddComponent<Platform::Image>();
  auto assigner = provider->CreateSprite2ImageAssigner(news[0].IconUrl, image);
  bool assigned = false;
  // Has to precede Start, or a picture that is ready at once would go unnoticed and the wait below
  // would fail.
  assigner->SpriteAssigned().Subscribe([&](Files::Sprite2ImageAssigner&) { assigned = true; });
  assigner->Start();
  ASSERT_TRUE(StepUntil([&] { return assigned; }));
  ASSERT_TRUE(image->Sprite());
  EXPECT_EQ(image->Sprite()->Texture()->Width(), 200);
  assigner->Dispose();
  // The fixture does not know this provider, so the test disposes it itself, after the assigner
  // that was made from it.
  provider->Dispose();
}

TEST_F(NewsRoundTripTest, TheShippedTemplatesAndSettingsLoad) {
  // Makes the loads below read the shipped assets.
  Platform::Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  auto settings = Platform::Resources::Load<NewsSettings>(NewsSettings::ResourcePath);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->AppdId(), "funvale");
  EXPECT_TRUE(settings->AppSprite());

  auto view = Platform::Resources::Load<Platform::GameObject>("Prefabs/UI/NewsView");
  ASSERT_TRUE(view);
  auto informer = view->GetComponent<NewsWindowInformer>();
  // Stops the test here if the component is absent, because the checks that follow dereference it.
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
  // Stands at the end to catch errors logged by any of the loads above.
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::Rarerar::News
