// The language list made in code: its entries, the second language's title and "Empty" entry,
// and the scroll to the selected entry on the third frame.
#include <gtest/gtest.h>

#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/RectTransform.h"
#include "shell/app/language/LanguageSelectController.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;

// Runs the language list's controller over a view built object by object, with three known
// languages in the localiser. Make() returns the controller and leaves the view in the fixture,
// where the tests read its title, its panel's children and the panel's position. A test calls
// Initialize() to fill the list, then steps frames one at a time, because the scroll to the
// selected entry comes on the third.
class LanguageSelectControllerTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    Localizator::Reset();
    auto languages = std::make_shared<Localizator::LanguageList>();
    for (const char* name : {"English", "German", "French"})
      languages->push_back(std::make_shared<LanguageInfo>(name, false, name));
    Localizator::SetLanguagesList(languages);
  }
  void TearDown() override {
    Localizator::Reset();
    ShellAppTest::TearDown();
  }
  // A view 200 wide at the origin; its entries, 100 wide, stand at `entryX`.
  std::shared_ptr<LanguageSelectController> Make(float entryX, bool withTitle) {
    auto root = CreateObject("Languages", {}, true);
    root->GetComponent<Platform::RectTransform>()->SetSizeDelta({200, 100});
    auto panel = CreateObject("Items", root->Transform(), true);
    // The template hangs under the root and not under the panel, so the panel's child count covers
    // the created entries alone.
    auto entry = CreateObject("Entry", root->Transform(), true);
    entry->GetComponent<Platform::RectTransform>()->SetSizeDelta({100, 50});
    entry->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({entryX, 0});
    entry->AddComponent<LanguageSelectItemInformer>();
    view = root->AddComponent<LanguageSelectViewInformer>();
    view->ItemTemplate = entry;
    view->ItemsPanel = panel->GetComponent<Platform::RectTransform>();
    // Without the title the informer's field stays unset, and Initialize() has to cope with that.
    if (withTitle)
      view->TitleMessageText = CreateObject("Title", root->Transform(), true)
                                   ->AddComponent<Quarn::Engine::Localization::LocalizedRichText>();
    return std::make_shared<LanguageSelectController>(view);
  }

  // The view of the latest Make(); a second call in the same test replaces it.
  Platform::Ref<LanguageSelectViewInformer> view;
};

TEST_F(LanguageSelectControllerTest, ASecondLanguageListStartsWithEmptyUnderItsTitle) {
  auto controller = Make(0, true);
  // Three names with German twice leave two, and the second-language flag adds "Empty": 2 + 1 = 3
  // entries.
  controller->Initialize(GameContentId::Unknown, "German", {"German", "English", "German"}, true);
  EXPECT_EQ(view->TitleMessageText->Key(), "LanguageSelect_Title_Secondary");
  ASSERT_EQ(controller->Items().size(), 3u) << "Empty, English and German once";
  EXPECT_TRUE(controller->Items().count("Empty"));
  // Items() is looked up by name here, so the order is checked on the static sort.
  EXPECT_EQ(LanguageSelectController::SortedLanguages({"German", "English", "Empty"}).front(),
            "Empty");
  EXPECT_EQ(controller->Items().at("German")->GameObject()->ActiveSelf(), true);
  EXPECT_EQ(view->ItemsPanel->ChildCount(), 3);
}

TEST_F(LanguageSelectControllerTest,
       TheSelectedEntryIsScrolledIntoViewOnTheThirdFrameOnlyPastTheEdge) {
  struct Case {
    float entryX;
    bool scrolls;
  };
  for (const Case& c : {Case{-80, false}, Case{300, true}}) {
    auto controller = Make(c.entryX, false);
    controller->Initialize(GameContentId::Unknown, "German", {"English", "German"}, false);
    // Read after the list is filled and before a frame is stepped, so a later difference comes
    // from the scroll.
    const float start = view->ItemsPanel->Position().x;
    Step();
    Step();
    EXPECT_EQ(view->ItemsPanel->Position().x, start) << "the layout settles for two frames";
    Step();
    EXPECT_EQ(view->ItemsPanel->Position().x != start, c.scrolls) << "entry at " << c.entryX;
    controller->Close();
    Step();
  }
}

TEST_F(LanguageSelectControllerTest, WithoutTheSelectedLanguageNothingScrolls) {
  auto controller = Make(300, false);
  // The entry stands at 300, where a selected one would scroll, so the panel staying still shows
  // that an unlisted selection is passed over. Four frames go one past the third, on which the
  // scroll would come.
  controller->Initialize(GameContentId::Unknown, "Klingon", {"English", "German"}, false);
  const float start = view->ItemsPanel->Position().x;
  for (int frame = 0; frame < 4; ++frame) Step();
  EXPECT_EQ(view->ItemsPanel->Position().x, start);
}

}  // namespace
}  // namespace Velmoor::App::Testing
