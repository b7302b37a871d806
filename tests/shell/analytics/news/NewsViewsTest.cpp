// The news views: the bell's counter, the window's list growing in batches as its end comes into
// view, focusing one item, opening items, the gated action links and the update status line.

#include <gtest/gtest.h>

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/news/AccountNewsWidgetPresenter.h"
#include "shell/analytics/news/ActionsService.h"
#include "shell/analytics/news/INewsAnalytics.h"
#include "shell/analytics/news/INewsSettingsProvider.h"
#include "shell/analytics/news/NewsButtonController.h"
#include "shell/analytics/news/NewsItemController.h"
#include "shell/analytics/news/NewsListPresenter.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/analytics/news/NewsUpdateAvailableMessageDrawer.h"
#include "shell/analytics/news/NewsWindowController.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/backend/accountwindow/WidgetsGroupPresenter.h"
#include "shell/content/files/RemoteFileStorage.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::News {
namespace {

using Platform::Ref;
using Platform::Vector2;

// Stands in for the gate and holds the solved callback until the test calls Solve, so a test can
// look at the state in between. The other two callbacks are dropped, so a refused or closed gate
// cannot be played with it.
class RecordingGate final : public Quarn::Service::ServiceBase, public App::IParentalGate {
 public:
  void ShowParentalGate(Base::Action<> onSolved, Base::Action<>, Base::Action<>,
                        App::CallParentsReference reference) override {
    references.push_back(App::ToString(reference));
    pending = std::move(onSolved);
  }
  void CloseParentalGate() override {}
  // Forgets the callback after running it, so a second call does nothing, as does a call when the
  // gate was not asked for.
  void Solve() {
    if (pending) pending();
    pending = {};
  }
  std::vector<std::string> references;
  std::function<void()> pending;
};

// Derives from ServiceBase so that it can be added to a service layer, where the bell's controller
// finds it.
class RecordingNewsAnalytics final : public Quarn::Service::ServiceBase, public INewsAnalytics {
 public:
  void TrackNewsWindowOpened() override { ++opened; }
  int opened = 0;
};

// Reports an available update by default, the case in which the update button is shown.
class FixedUpdateSettings final : public INewsSettingsProvider {
 public:
  bool IsUpdateAvailable() override { return available; }
  Base::TimeSpan TimeToNextUpdate() override { return Base::TimeSpan::FromDays(3); }
  std::int32_t MaxDayTillUpdateShown() override { return 7; }
  std::string UpdateUrl() override { return "https://store.example/funvale"; }
  bool available = true;
};

// The day is padded to two digits, so 3 gives 2024-03-03, the form the provider can read. A higher
// day sorts earlier in the list.
NewsData Item(std::string id, int day, bool pinned = false, std::string type = "Standard") {
  NewsData item;
  item.Id = std::move(id);
  item.DateString = Base::Format("2024-03-{0:00}", day);
  item.Pinned = pinned;
  item.Type = std::move(type);
  return item;
}

class NewsViewsTest : public Rarerar::Testing::BackendTest {
 protected:
  // The provider is not initialized, so nothing is loaded from a server and the news are exactly
  // what SetNews puts in.
  void SetUp() override {
    BackendTest::SetUp();
    Configure();
    provider = std::make_shared<NewsProvider>("FV.News", nullptr, account);
    gate = std::make_shared<RecordingGate>();
    actions = std::make_shared<ActionsService>();
    actions->Initialize();
  }
  // The list is closed while the provider, the window and the frame event it uses still exist. It
  // may be null, since the bell tests make no list.
  void TearDown() override {
    if (list) list->Close();
    list.reset();
    provider.reset();
    BackendTest::TearDown();
  }
  // Writes into the model without raising NewsAdded, so it has to come before the list or the
  // bell's controller is made.
  void SetNews(std::vector<NewsData> news) { provider->Model().Value()->News = std::move(news); }

  Ref<Platform::RectTransform> Rect(const std::string& name, Ref<Platform::Transform> parent,
                                    Vector2 size) {
    auto rect = CreateObject(name, parent, true)->GetComponent<Platform::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  // The text component is added first, so it is already on the object when T is added.
  template <class T>
  Ref<T> Text(const std::string& name, Ref<Platform::Transform> parent) {
    auto object = CreateObject(name, parent, true);
    object->AddComponent<Platform::RichTextUI>();
    return object->AddComponent<T>();
  }

  // A window of a 400-high viewport whose list panel lays out 100-high items from its top.
  Ref<NewsWindowInformer> MakeWindow() {
    auto root = CreateObject("NewsView", nullptr, true);
    root->AddComponent<Platform::Canvas>();
    auto informer = root->AddComponent<NewsWindowInformer>();
    informer->ScrollViewPort = Rect("Viewport", root->Transform(), {1000, 400});
    informer->ItemsPanelRectTransform = Rect("Items", informer->ScrollViewPort, {1000, 400});
    // With anchors and pivot on the top edge, an anchored y of 0 shows the start of the list, and
    // a larger y moves the panel up by that many units.
    informer->ItemsPanelRectTransform->SetAnchorMin({0.5f, 1});
    informer->ItemsPanelRectTransform->SetAnchorMax({0.5f, 1});
    informer->ItemsPanelRectTransform->SetPivot({0.5f, 1});
    auto layout = informer->ItemsPanelRectTransform->GameObject()
                      ->AddComponent<Platform::VerticalLayoutGroup>();
    // Items keep their own height of 100. The scroll distances in the tests are worked out from
    // it, so stretching the items would make them wrong.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    informer->ScrollRect =
        informer->ScrollViewPort->GameObject()->AddComponent<Platform::ScrollRect>();
    informer->ScrollDownGameObject = CreateObject("ScrollDown", root->Transform(), true);
    informer->TitleStatus = Text<NewsWindowInformer::LocalizedText>("Status", root->Transform());
    // This is the template the list copies its items from. It lies in the items panel itself, yet
    // the positions expected by the tests leave no room for it.
    auto item = Rect("Item", informer->ItemsPanelRectTransform, {1000, 100});
    auto hierarchy = item->GameObject()->AddComponent<NewsItemHierarchy>();
    hierarchy->ItemButton = CreateObject("Button", item, true)->AddComponent<AdvancedButton>();
    hierarchy->TitleText = Text<NewsItemHierarchy::LocalizedText>("Title", item);
    // The button gets a parent of its own because the parent is what is shown or hidden, as the
    // checks on the action links read it.
    auto actionParent = CreateObject("ActionParent", item, true);
    hierarchy->BigImageActionButton =
        CreateObject("Action", actionParent->Transform(), true)->AddComponent<AdvancedButton>();
    auto customParent = CreateObject("CustomParent", item, true);
    hierarchy->BigImageCustomButton =
        CreateObject("Custom", customParent->Transform(), true)->AddComponent<AdvancedButton>();
    hierarchy->StandardPanel = CreateObject("Standard", item, true);
    hierarchy->BigPanel = CreateObject("Big", item, true);
    hierarchy->BigImageIcon = CreateObject("Icon", item, true)->AddComponent<Platform::Image>();
    hierarchy->EmbeddedImages = {
        {"logo", Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                          Platform::Rect(0, 0, 2, 2), {0.5f, 0.5f})}};
    informer->NewsItemPrefab = hierarchy;
    return informer;
  }
  // Builds a new window and replaces the list, so a test that opens twice closes the first list
  // itself. The settings are passed as they are now: null, unless the test has set them before.
  void Open(const std::optional<std::string>& focus = std::nullopt) {
    window = MakeWindow();
    list = std::make_shared<NewsListPresenter>(
        window, NewsListPresenter::Services{provider, settings, actions, gate, &updated});
    list->SetUp(focus);
  }
  // Frames with the per-frame event the views follow.
  void Frames(float seconds) {
    // Each round runs one frame of 0.05 seconds and then raises the event, so the views see the
    // state after that frame. Rounding of t may add a frame, which is why the waits in the tests
    // keep clear of the exact second.
    for (float t = 0; t < seconds; t += 0.05f) {
      Step(1, 0.05f);
      updated.Raise();
    }
  }
  // Moves the panel directly instead of dragging through the scroll view. A positive y brings
  // later items into view.
  void ScrollBy(float y) {
    auto position = window->ItemsPanelRectTransform->AnchoredPosition();
    position.y += y;
    window->ItemsPanelRectTransform->SetAnchoredPosition(position);
  }
  // Gives the ids in list order, not in the order in which the items were opened.
  std::vector<std::string> ExpandedIds() const {
    std::vector<std::string> ids;
    for (const auto& item : list->Items())
      if (item->IsExpanded()) ids.push_back(item->Data().Id);
    return ids;
  }

  std::shared_ptr<NewsProvider> provider;
  std::shared_ptr<RecordingGate> gate;
  std::shared_ptr<ActionsService> actions;
  // Stays null unless a test sets it, so the list has to work without update settings.
  std::shared_ptr<INewsSettingsProvider> settings;
  Ref<NewsWindowInformer> window;
  std::shared_ptr<NewsListPresenter> list;
  // Declared last and so destroyed first, while the list was given its address. TearDown therefore
  // releases the list before the members go.
  Base::Event<> updated;
};

TEST_F(NewsViewsTest, TheListGrowsByTenAtMostOnceASecondAsItsEndComesIntoView) {
  std::vector<NewsData> news;
  // The days run from 28 down to 4 without repeats, so sorting by newest keeps the order of
  // creation.
  for (int i = 0; i < 25; ++i) news.push_back(Item("n" + std::to_string(i), 28 - i));
  SetNews(news);
  Open();
  // The first ten are made within SetUp, before any frame has run.
  EXPECT_EQ(list->Items().size(), 10u);
  Frames(0.2f);
  // Ten items are 1000 high and the viewport 400, so there is more below and the hint is shown.
  EXPECT_TRUE(window->ScrollDownGameObject->ActiveSelf());

  ScrollBy(700);  // the tenth item's lower edge is now inside the viewport
  Frames(0.5f);
  EXPECT_EQ(list->Items().size(), 10u);  // adding waits for the first second
  // Makes 1.3 seconds in all, past the first second, and the end of the list is still in view.
  Frames(0.6f);
  EXPECT_EQ(list->Items().size(), 20u);
  Frames(0.1f);
  EXPECT_TRUE(window->ScrollDownGameObject->ActiveSelf());

  // The viewport now covers 1700 to 2100, which takes in the lower edge of the twentieth item at
  // 2000.
  ScrollBy(1000);
  // Only about 0.9 seconds have passed since the last batch was added, so the end is in view but
  // the wait is not over.
  Frames(0.5f);
  EXPECT_EQ(list->Items().size(), 20u);
  Frames(0.6f);
  // Five items were left, so the last batch is a short one.
  EXPECT_EQ(list->Items().size(), 25u);
}

TEST_F(NewsViewsTest, APlainOpeningOpensThePinnedAndTheFirstUnpinnedItem) {
  SetNews({Item("P", 1, true), Item("A", 3), Item("B", 2)});
  // Taken before opening, because an item that is opened is marked as read at once.
  const int unread = provider->NotReadNewsCount();
  Open();
  EXPECT_EQ(ExpandedIds(), (std::vector<std::string>{"P", "A"}));
  EXPECT_FALSE(provider->IsNotRead("P"));
  EXPECT_FALSE(provider->IsNotRead("A"));
  EXPECT_TRUE(provider->IsNotRead("B"));
  EXPECT_EQ(provider->NotReadNewsCount(), unread - 2);

  // A tap opens a closed item and closes an open one.
  list->Items()[2]->Hierarchy()->ItemButton->OnClick().Invoke();
  // P is open from the start, so this tap closes it, while the tap before it opened B, the third
  // item.
  list->Items()[0]->Hierarchy()->ItemButton->OnClick().Invoke();
  EXPECT_EQ(ExpandedIds(), (std::vector<std::string>{"A", "B"}));
}

// Without a focus the first unpinned item would open. Here n0 stays closed, so a focus replaces
// the plain opening rather than adding to it.
TEST_F(NewsViewsTest, FocusOpensOnlyThatItemAndOnlyAmongTheFirstTen) {
  std::vector<NewsData> news;
  for (int i = 0; i < 15; ++i) news.push_back(Item("n" + std::to_string(i), 28 - i));
  SetNews(news);
  Open("n3");
  EXPECT_EQ(ExpandedIds(), (std::vector<std::string>{"n3"}));
  // Scrolled so that the fourth item's pivot meets the list's top: three items and a half.
  EXPECT_FLOAT_EQ(window->ItemsPanelRectTransform->AnchoredPosition().y, 350.0f);
  EXPECT_EQ(window->ScrollRect->GetMovementType(), Platform::ScrollRect::MovementType::Clamped);
  // Open replaces both window and list, so the first list is closed while its window is still
  // held.
  list->Close();

  // n11 is the twelfth item and not among the ten made at first. Nothing opens at all: the plain
  // opening does not step in for a focus that was not found.
  Open("n11");
  EXPECT_TRUE(ExpandedIds().empty());
}

TEST_F(NewsViewsTest, ActionLinksOpenOnlyAfterTheParentalGate) {
  NewsData big = Item("big", 5, false, "BigPicture");
  big.ActionUrl = "https://example.org/offer";
  big.IconUrl = "embedded://logo";
  SetNews({big});
  Open();
  auto hierarchy = list->Items()[0]->Hierarchy();
  // The item has an action link but no custom one, so of the two button parents only the first is
  // shown.
  EXPECT_TRUE(hierarchy->BigImageActionButton->Transform()->Parent()->GameObject()->ActiveSelf());
  EXPECT_FALSE(hierarchy->BigImageCustomButton->Transform()->Parent()->GameObject()->ActiveSelf());
  EXPECT_EQ(hierarchy->BigImageIcon->Sprite(), hierarchy->EmbeddedImages[0].Image);

  // The record of opened links is shared by the whole application and may hold entries already, so
  // the test compares against the count before the tap.
  const std::size_t opened = Platform::Application::OpenedUrls().size();
  hierarchy->BigImageActionButton->OnClick().Invoke();
  EXPECT_EQ(gate->references, (std::vector<std::string>{"News"}));
  // The tap has asked the gate but opened nothing yet. The link follows only when the gate is
  // solved.
  EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened);
  gate->Solve();
  ASSERT_EQ(Platform::Application::OpenedUrls().size(), opened + 1);
  EXPECT_EQ(Platform::Application::OpenedUrls().back(), "https://example.org/offer");
}

TEST_F(NewsViewsTest, TheUpdateButtonOpensTheStorePageOnlyAfterTheParentalGate) {
  settings = std::make_shared<FixedUpdateSettings>();
  // Does the steps of Open by hand, because the update button has to be on the window before the
  // list is set up.
  window = MakeWindow();
  window->UpdateButton =
      CreateObject("Update", window->Transform(), false)->AddComponent<AdvancedButton>();
  list = std::make_shared<NewsListPresenter>(
      window, NewsListPresenter::Services{provider, settings, actions, gate, &updated});
  list->SetUp(std::nullopt);
  EXPECT_TRUE(window->UpdateButton->GameObject()->ActiveSelf());

  const std::size_t opened = Platform::Application::OpenedUrls().size();
  window->UpdateButton->OnClick().Invoke();
  EXPECT_TRUE(ExpectLog("[News] Click on update button"));
  // The update button passes the same reference to the gate as the action links do.
  EXPECT_EQ(gate->references, (std::vector<std::string>{"News"}));
  EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened);
  gate->Solve();
  ASSERT_EQ(Platform::Application::OpenedUrls().size(), opened + 1);
  EXPECT_EQ(Platform::Application::OpenedUrls().back(), "https://store.example/funvale");
}

// Three things show that the address went no further: the picture is switched off, an error is
// logged, and the image cache holds no handler for it.
TEST_F(NewsViewsTest, PictureAddressesOfOtherSchemesAreRefused) {
  NewsData item = Item("s", 5, false, "BigPicture");
  item.IconUrl = "file:///etc/passwd";
  SetNews({item});
  Open();
  EXPECT_FALSE(list->Items()[0]->Hierarchy()->BigImageIcon->Enabled());
  EXPECT_TRUE(ExpectLog("Picture address refused: file:///etc/passwd", Platform::LogType::Error));
  EXPECT_TRUE(provider->ImageCache().Handlers().empty());
}

TEST_F(NewsViewsTest, TheBellCountsTheUnreadItems) {
  auto bell = CreateObject("Bell", nullptr, true);
  auto hierarchy = bell->AddComponent<NewsButtonHierarchy>();
  hierarchy->Badge = CreateObject("Badge", bell->Transform(), true);
  hierarchy->BadgeLabel =
      CreateObject("Label", bell->Transform(), true)->AddComponent<Platform::RichTextUI>();
  SetNews({Item("a", 1), Item("b", 2), Item("c", 3)});
  // The count is set in the constructor, and later changes follow the provider's event at once, so
  // the test runs no frames.
  NewsButtonController controller(hierarchy, provider);
  EXPECT_TRUE(hierarchy->Badge->ActiveSelf());
  EXPECT_EQ(hierarchy->BadgeLabel->Text(), "3");
  provider->MarkRead("a");
  EXPECT_EQ(hierarchy->BadgeLabel->Text(), "2");
  provider->MarkRead("b");
  provider->MarkRead("c");
  // At zero the badge is hidden and the label emptied instead of showing a 0.
  EXPECT_FALSE(hierarchy->Badge->ActiveSelf());
  EXPECT_EQ(hierarchy->BadgeLabel->Text(), "");
}

TEST_F(NewsViewsTest, ABellWithoutAProviderFollowsTheDataLayers) {
  using Quarn::Service::ServiceContainer;
  SetNews({Item("a", 1), Item("b", 2)});
  // Added before the controller is made, which gets no provider and has to find this one among the
  // data services.
  ASSERT_TRUE(ServiceContainer::DataServices()->Add(provider));
  auto bell = CreateObject("Bell", nullptr, true);
  auto hierarchy = bell->AddComponent<NewsButtonHierarchy>();
  // The badge is left unset here, so the controller must also manage without one.
  hierarchy->BadgeLabel = bell->AddComponent<Platform::RichTextUI>();
  NewsButtonController controller(hierarchy);
  EXPECT_EQ(hierarchy->BadgeLabel->Text(), "2");
  // The layers are shared by the whole process, so the provider is taken out again before the next
  // test.
  ServiceContainer::Dispose(ServiceContainer::DataLayerId);
}

TEST_F(NewsViewsTest, OpeningFromTheBellIsAnnouncedAndSentToAnalyticsOnce) {
  using Quarn::Service::ServiceContainer;
  // A layer of its own: the fixture's is started and takes no more services.
  ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  auto analytics = std::make_shared<RecordingNewsAnalytics>();
  // Registered under the interface, the type by which it is looked up, and before the controller
  // is made.
  ASSERT_TRUE(ServiceContainer::PermanentServices()->Add<INewsAnalytics>(analytics));
  auto bell = CreateObject("Bell", nullptr, true);
  auto hierarchy = bell->AddComponent<NewsButtonHierarchy>();
  NewsButtonController controller(hierarchy, provider);
  std::vector<bool> opened;
  controller.OnNewsWindowOpened = [&opened](bool open) { opened.push_back(open); };
  int clicked = 0;
  controller.Clicked().Subscribe([&clicked] { ++clicked; });
  controller.ShowWindowOnNews(std::nullopt);
  EXPECT_EQ(clicked, 1);
  // A single true means that the opening was announced once and no closing was.
  EXPECT_EQ(opened, std::vector<bool>{true});
  EXPECT_EQ(analytics->opened, 1);
}

TEST_F(NewsViewsTest, TheAccountTabShowsTheListOnceItsViewExistsAndDestroysItWhenDisposed) {
  SetNews({Item("P", 1, true), Item("A", 3), Item("B", 2)});
  auto templateObject = CreateObject("Tab", nullptr, true);
  // The template itself stays hidden. What the player sees is a copy made when the tab is first
  // selected.
  templateObject->SetActive(false);
  auto informerView = MakeWindow();
  // Placed under the template so that it is copied along with it.
  informerView->Transform()->SetParent(templateObject->Transform(), false);
  templateObject->AddComponent<AccountNewsWidgetHierarchy>()->Informer = informerView;

  auto tab = std::make_shared<AccountNewsWidgetPresenter>(
      templateObject, "News",
      NewsListPresenter::Services{provider, nullptr, actions, gate, &updated});
  Account::WidgetsGroupPresenter group(CreateObject("Window", nullptr, true)->Transform());
  group.Add(tab);
  // Selecting another tab must not make the view or the list, which are put off until this tab is
  // needed.
  tab->HandleTabSelected("Account");
  EXPECT_FALSE(tab->List());
  EXPECT_FALSE(tab->View());
  tab->HandleTabSelected("News");
  ASSERT_TRUE(tab->List());
  // Kept from before Dispose, so that the end of the object can be checked through it.
  auto view = tab->View();
  EXPECT_EQ(tab->List()->Items().size(), 3u);
  // The copy must point to its own informer. If it still pointed to the template's, the list would
  // be filled into the hidden template.
  EXPECT_NE(view->GetComponent<AccountNewsWidgetHierarchy>()->Informer, informerView);
  tab->Dispose();
  // Destruction takes effect with the next frame, so the reference reads as gone only after this
  // step.
  Step();
  EXPECT_FALSE(view);
  EXPECT_TRUE(ExpectLog("[News] NewsWindow Closed"));
}

// Needs no fixture, since Compose works from its three arguments alone.
TEST(NewsUpdateStatusLine, KeysByDaysAndHours) {
  using Drawer = NewsUpdateAvailableMessageDrawer;
  using Base::TimeSpan;
  struct Case {
    TimeSpan left;
    bool available;
    int limit;
    Drawer::Message expected;
  };
  // The number in a key names a plural form, not the count: 21 takes form 1, 22 form 3 and 12 form
  // 5. Part days are cut, so 1.5 gives 1. Ten days exceed the limit of 7 and give the last-version
  // text. 500 days are first capped to 100, which is within the limit of 200. A negative time is
  // raised to one hour, and an available update wins over the time left.
  const std::vector<Case> cases = {
      {TimeSpan::FromHours(12), false, 7, {"NewsUpdateComingRight5Hours", 12}},
      {TimeSpan::FromHours(22), false, 7, {"NewsUpdateComingRight3Hours", 22}},
      {TimeSpan::FromHours(21), false, 7, {"NewsUpdateComingRight1Hour", 21}},
      {TimeSpan::FromDays(3), false, 7, {"NewsUpdateComingRight3Days", 3}},
      {TimeSpan::FromDays(1.5), false, 7, {"NewsUpdateComingRight1Day", 1}},
      {TimeSpan::FromDays(6), false, 7, {"NewsUpdateComingRight5Days", 6}},
      {TimeSpan::FromDays(10), false, 7, {"News_YouHaveLastVersion", std::nullopt}},
      {TimeSpan::FromDays(500), false, 200, {"NewsUpdateComingRight5Days", 100}},
      {TimeSpan::FromHours(-30), false, 7, {"NewsUpdateComingRight1Hour", 1}},
      {TimeSpan::FromDays(3), true, 7, {"News_NewVersionAvailable", std::nullopt}},
  };
  // The key is printed on failure because the cases have no names of their own.
  for (const Case& c : cases)
    EXPECT_EQ(Drawer::Compose(c.left, c.available, c.limit), c.expected) << c.expected.key;
}

}  // namespace
}  // namespace Velmoor::Rarerar::News
