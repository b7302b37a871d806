/*
 * Tests the sliding panel of the city screen without a running game: its states, the order of its
 * callbacks, the buttons it builds and the hint hand. The fixture wires the view by hand with a
 * few mini-game entries, and the tests call the view directly and step time across the edges of
 * the half-second slide and the four-second wait for the hand. Buttons are matched to their data
 * by address, so the lists they came from must stay in place while a test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameTypes.h"
#include "games/city/building/BlockStyle.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/world/CitylifePanelItem.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Citylife::WorldTesting {
namespace {

using Platform::Ref;

// The screen built in code as its template lays it out: exit and back buttons, the panel shown
// at height 220 with its row, a button template (an image with the item) and a hand template.
class CityScreenPanelTest : public Platform::Testing::EngineTest {
 public:
  // Runs once, ahead of the first test's SetUp, so the game's types are registered before
  // components are added.
  static void SetUpTestSuite() { RegisterCitylifeGameTypes(Base::Reflection::Registry::Global()); }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Ref<Platform::GameObject> root = CreateObject("CityView", {}, true);
    // Inactive while the fields are filled in: activating the root at the end lets the view read
    // the panel's height of 220 and move it out of sight.
    root->SetActive(false);
    view = root->AddComponent<CitylifeViewInformer>();
    view->_exitButton = CreateObject("ExitButton", root->Transform(), true);
    view->_backButton = CreateObject("BackButton", root->Transform(), true);
    Ref<Platform::GameObject> panel = CreateObject("ConstructionPanel", root->Transform(), true);
    panel->Transform().As<Platform::RectTransform>()->SetAnchoredPosition({0, 220});
    view->_constructionPanel = panel->Transform().As<Platform::RectTransform>();
    view->_itemsContainer = CreateObject("Items", panel->Transform(), true)->Transform();
    Ref<Platform::GameObject> templates = CreateObject("Templates", root->Transform(), true);
    // The inactive parent keeps the templates themselves off the screen.
    templates->SetActive(false);
    Ref<Platform::GameObject> item = CreateObject("Item", templates->Transform(), true);
    Ref<CitylifePanelItem> itemInformer = item->AddComponent<CitylifePanelItem>();
    itemInformer->_image = item->AddComponent<Platform::Image>();
    grey = Platform::Material::Create(Platform::Shader::Find("UI/Default"));
    itemInformer->_grayScaleMaterial = grey;
    view->_itemTemplate = itemInformer;
    view->_blockStyleItemTemplate = itemInformer;
    view->_tutorHandTemplate = CreateObject("Hand", templates->Transform(), true);
    root->SetActive(true);

    // The entry at index 1 gets no informer, so the three buttons expected later stand for entries
    // 0, 2 and 3.
    for (const char* name : {"Excavator", "NoView", "Mixer", "Crane"}) {
      MiniGameConfig entry;
      if (std::string(name) != "NoView") entry.MiniGameInformer = CreateObject(name);
      entries.push_back(entry);
    }
  }

  float PanelY() const { return view->_constructionPanel->AnchoredPosition().y; }
  // The pointers lead into `entries`, so that vector must not grow after this call.
  std::vector<const MiniGameConfig*> Entries() const {
    std::vector<const MiniGameConfig*> result;
    for (const MiniGameConfig& entry : entries) result.push_back(&entry);
    return result;
  }

  Ref<CitylifeViewInformer> view;
  Ref<Platform::Material> grey;
  std::vector<MiniGameConfig> entries;
};

TEST_F(CityScreenPanelTest, PanelStartsOutOfSightAndSlidesInAndOutInHalfASecondEach) {
  // No frame has run yet: the view stored the height and moved the panel when the root was
  // activated.
  EXPECT_FLOAT_EQ(view->ConstructionPanelInitialY(), 220.0f);
  EXPECT_FLOAT_EQ(PanelY(), -220.0f);
  std::vector<std::string> calls;
  view->Show([&] { calls.push_back("before"); }, [&] { calls.push_back("shown"); });
  // The first callback runs inside Show itself, the second only when the slide ends.
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  EXPECT_EQ(view->State(), BarState::Showing);
  EXPECT_TRUE(view->_constructionPanel->GameObject()->ActiveSelf());
  // 0.45 s and then 0.55 s bracket the half second from both sides.
  StepSeconds(0.45f);
  EXPECT_EQ(view->State(), BarState::Showing);
  StepSeconds(0.1f);
  EXPECT_EQ(view->State(), BarState::Showed);
  EXPECT_FLOAT_EQ(PanelY(), 220.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "shown"}));

  view->Hide([&] { calls.push_back("hidden"); });
  EXPECT_EQ(view->State(), BarState::Hiding);
  StepSeconds(0.55f);
  EXPECT_EQ(view->State(), BarState::Hidden);
  EXPECT_FLOAT_EQ(PanelY(), -220.0f);
  EXPECT_FALSE(view->_constructionPanel->GameObject()->ActiveSelf());
  EXPECT_EQ(calls.back(), "hidden");

  // Hiding a hidden panel runs no callback.
  const Platform::Tween none = view->Hide([&] { calls.push_back("again"); });
  // The returned tween is empty, so there is nothing to wait for. The count of three below proves
  // that "again" was never added.
  EXPECT_FALSE(none);
  StepSeconds(0.6f);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(CityScreenPanelTest, ShowingAShownPanelChangesItsButtonsOutOfSight) {
  std::vector<std::string> calls;
  view->Show([&] { calls.push_back("first"); });
  StepSeconds(0.55f);
  // The height is recorded inside the callback, which shows where the panel was when its buttons
  // changed. Out and in again takes about a second, so "shown" comes only after the second slide.
  view->Show([&] { calls.push_back("second " + std::to_string(PanelY())); },
             [&] { calls.push_back("shown"); });
  EXPECT_EQ(view->State(), BarState::Hiding);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  StepSeconds(0.55f);
  ASSERT_EQ(calls.size(), 2u);
  // std::to_string prints a float with six decimals, so the match needs exactly -220.
  EXPECT_EQ(calls[1], "second -220.000000") << "changed while out of sight";
  EXPECT_EQ(view->State(), BarState::Showing);
  StepSeconds(0.55f);
  EXPECT_EQ(view->State(), BarState::Showed);
  EXPECT_EQ(calls.back(), "shown");
}

TEST_F(CityScreenPanelTest, OnlyTheFirstUnfinishedMiniGameIsActiveWithTheHandAfterFourSeconds) {
  // No placement is given, so no mini-game counts as finished and the first entry with a view is
  // the active one.
  view->ShowMinigames({}, Entries());
  EXPECT_FALSE(view->_exitButton->ActiveSelf());
  EXPECT_TRUE(view->_backButton->ActiveSelf());
  const auto items = view->Items();
  ASSERT_EQ(items.size(), 3u) << "the entry without a view is left out";
  EXPECT_TRUE(items[0]->IsEnabled());
  EXPECT_FALSE(items[1]->IsEnabled());
  EXPECT_FALSE(items[2]->IsEnabled());
  EXPECT_EQ(items[1]->Image()->Material(), grey);
  EXPECT_NE(items[0]->Image()->Material(), grey);
  EXPECT_EQ(items[0]->MiniGame(), &entries[0]);

  StepSeconds(3.9f);
  EXPECT_FALSE(view->TutorHand());
  // 3.9 s and 0.2 s put the check just past four seconds after the buttons were shown.
  StepSeconds(0.2f);
  ASSERT_TRUE(view->TutorHand());
  EXPECT_EQ(view->TutorHand()->Transform()->Position(), items[0]->Transform()->Position());

  // A grey button does nothing; an active one hides the hand at once.
  int clicked = 0;
  // Handlers go on all three buttons, so a click let through by a grey one would be counted.
  for (const auto& item : items) item->Clicked.Subscribe([&](CitylifePanelItem&) { ++clicked; });
  items[1]->OnClicked();
  EXPECT_EQ(clicked, 0);
  EXPECT_TRUE(view->TutorHand());
  items[0]->OnClicked();
  EXPECT_EQ(clicked, 1);
  EXPECT_FALSE(view->TutorHand());
}

TEST_F(CityScreenPanelTest, ButtonsStopReactingOnceThePanelSlidesOut) {
  view->ShowMinigames({}, Entries());
  StepSeconds(0.55f);
  const auto items = view->Items();
  int clicked = 0;
  items[0]->Clicked.Subscribe([&](CitylifePanelItem&) { ++clicked; });
  view->HideConstructionPanel();
  // Clicked while the panel is still sliding: the button is cut off when hiding starts, not when
  // it ends.
  items[0]->OnClicked();
  EXPECT_EQ(clicked, 0);
  EXPECT_FALSE(view->TutorHand());
  // Five seconds outlast the four-second wait, so a hint still pending would have appeared by now.
  StepSeconds(5.0f);
  EXPECT_FALSE(view->TutorHand()) << "the hint went with the panel";
}

TEST_F(CityScreenPanelTest, BlockLooksAreTheHostsStylesAndChangeInPlaceWhileShown) {
  Ref<BuildingInformer> host = CreateWith<BuildingInformer>("House");
  // The buttons follow the order of the block's styles, not the host's. Wood, Glass, Brick becomes
  // host entries 1 and 0, with Glass dropped and logged; the roof's Red, Wood starts with entry 2.
  host->BlockStyles = {{"Brick", {}}, {"Wood", {}}, {"Red", {}}};
  Ref<BuildingBlockBehaviour> floor = CreateWith<BuildingBlockBehaviour>("Floor");
  floor->Styles = {{"Wood"}, {"Glass"}, {"Brick"}};
  Ref<BuildingBlockBehaviour> roof = CreateWith<BuildingBlockBehaviour>("Roof");
  roof->Styles = {{"Red"}, {"Wood"}};

  view->ShowBlockVariants(nullptr, host, floor);
  auto items = view->Items();
  ASSERT_EQ(items.size(), 2u) << "a look the host lacks is left out";
  EXPECT_EQ(items[0]->Style(), &host->BlockStyles[1]);
  EXPECT_EQ(items[1]->Style(), &host->BlockStyles[0]);
  EXPECT_TRUE(items[0]->IsEnabled());
  EXPECT_EQ(CountLog("Glass", Platform::LogType::Error), 1);
  StepSeconds(0.55f);
  ASSERT_EQ(view->State(), BarState::Showed);

  // The next block's looks replace these at once, without sliding.
  view->ShowBlockVariants(nullptr, host, roof);
  // Unlike a second Show, which starts by hiding, the state stays Showed and the new items can be
  // read without a step.
  EXPECT_EQ(view->State(), BarState::Showed);
  items = view->Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->Style(), &host->BlockStyles[2]);
  StepSeconds(4.1f);
  EXPECT_TRUE(view->TutorHand()) << "the hand over one of the looks";
}

TEST_F(CityScreenPanelTest, ModesShowTheButtonsTheySay) {
  view->SetCityMode();
  EXPECT_TRUE(view->_exitButton->ActiveSelf());
  EXPECT_FALSE(view->_backButton->ActiveSelf());
  view->SetMinigameMode();
  EXPECT_FALSE(view->_exitButton->ActiveSelf());
  EXPECT_TRUE(view->_backButton->ActiveSelf());
  view->DisableAllButtons();
  EXPECT_FALSE(view->_exitButton->ActiveSelf());
  EXPECT_FALSE(view->_backButton->ActiveSelf());
  // None of the three calls brings the panel in; they touch the two buttons alone.
  EXPECT_EQ(view->State(), BarState::Hidden);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::WorldTesting
