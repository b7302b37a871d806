/*
 * Checks list elements, the item view that shows one element, and a list panel. Elements are first
 * used without a view to test clicks, selection and sorting, then handed to a view through Init to
 * test property lookup, hover and teardown. The panel tests build a small scroll area, drive the
 * panel through its own calls and read back the layout height, the scroll state and the calls that
 * ElementPanel records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/binding/lists/ListElementSourceAndContextBehaviour.h"
#include "framework/binding/lists/ListProperty.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/layout/LayoutElement.h"
#include "tests/framework/binding/lists/ListTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Lists::ListElementBindit;
using Lists::ListElementSourceAndContextBehaviour;
using Platform::Ref;

class ListElementTest : public ListTest {};

TEST_F(ListElementTest, AClickSelectsOnceThenReportsTheClick) {
  auto element = Base::Bindit::Create<Element>();
  std::vector<std::string> events;
  // The subscribers all write to one vector, so the test checks the order across events and not
  // only how often each one fires.
  element->IsSelectedProperty()->OnValueChanged.Subscribe(
      [&](Base::Property<>&) { events.push_back("flag"); });
  element->OnSelectionChanged.Subscribe([&](ListElementBindit&) { events.push_back("selection"); });
  element->OnClick.Subscribe([&](ListElementBindit&) { events.push_back("click"); });
  element->OnSecondClick.Subscribe([&](ListElementBindit&) { events.push_back("second"); });
  // The first click turns the flag on and gives flag, selection, click. The second finds the
  // element already selected and gives only click, and the repeated SetSelection(true) gives
  // nothing.
  element->Click();
  element->Click();
  element->SetSelection(true);
  element->SecondClick();
  EXPECT_EQ(events, (std::vector<std::string>{"flag", "selection", "click", "click", "second"}));
  EXPECT_EQ(element->selectionHooks, 1);
  // The comparison is between pointers, so a lookup by name has to return the element's own
  // property object.
  EXPECT_EQ(element->GetProperty(Base::PropertyID("_isSelected")), element->IsSelectedProperty());
  EXPECT_EQ(element->GetProperty(Base::PropertyID("_isHovered")), element->IsHoveredProperty());
}

TEST_F(ListElementTest, ElementsSortByTheirSortKeys) {
  Lists::ListProperty<Element> list;
  for (int sort : {3, 1, 2}) list.Add(Base::Bindit::Create<Element>(sort));
  list.Sort();
  std::vector<int> order;
  for (const auto& element : list) order.push_back(element->Sort());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ListElementTest, AnItemViewServesItsElementOrItsDefault) {
  Ref<ListElementSourceAndContextBehaviour> view =
      CreateWith<ListElementSourceAndContextBehaviour>("Item");
  // With neither an element nor default data set, lookups give null instead of failing.
  EXPECT_EQ(view->GetProperties(), nullptr);
  EXPECT_EQ(view->GetProperty(Base::PropertyID("_isSelected")), nullptr);

  auto fallback = Base::Bindit::Create<Element>();
  // Default data answers lookups as long as no element has been set.
  view->SetDefaultData(fallback);
  EXPECT_EQ(view->GetProperty(Base::PropertyID("_isSelected")), fallback->IsSelectedProperty());

  auto element = Base::Bindit::Create<Element>();
  int changes = 0;
  // Subscribed after SetDefaultData, so the count covers Init alone.
  view->OnDataChanged.Subscribe([&] { ++changes; });
  view->Init(element);
  EXPECT_EQ(changes, 1);
  // The element now takes precedence, although the default data is still set.
  EXPECT_EQ(view->GetProperty(Base::PropertyID("_isSelected")), element->IsSelectedProperty());
  EXPECT_EQ(element->GameObject(), view->GameObject());
  // The button handler ends in the element, which becomes selected as it would by a direct click.
  view->ButtonClickHandler();
  EXPECT_TRUE(element->IsSelected());
}

TEST_F(ListElementTest, HoverFollowsThePointerAndClearsWhenDisabled) {
  Ref<ListElementSourceAndContextBehaviour> view =
      CreateWith<ListElementSourceAndContextBehaviour>("Item");
  auto element = Base::Bindit::Create<Element>();
  auto fallback = Base::Bindit::Create<Element>();
  view->Init(element);
  view->SetDefaultData(fallback);
  Platform::PointerEventData pointer(nullptr);
  view->OnPointerEnter(pointer);
  EXPECT_TRUE(element->IsHovered());
  // The default data is marked as hovered too, not just the element on show.
  EXPECT_TRUE(fallback->IsHovered());
  // No pointer exit is sent here, so disabling the view has to clear the hover state of both
  // objects by itself.
  view->SetEnabled(false);
  EXPECT_FALSE(element->IsHovered());
  EXPECT_FALSE(fallback->IsHovered());
}

TEST_F(ListElementTest, ADestroyedItemViewTellsItsElement) {
  // Records the teardown hook in a flag. The test holds the element itself, so the flag can still
  // be read once the view is gone.
  class Watched : public Element {
   public:
    bool told = false;
    void OnViewDestroyed() override { told = true; }
  };
  Ref<ListElementSourceAndContextBehaviour> view =
      CreateWith<ListElementSourceAndContextBehaviour>("Item");
  auto element = std::make_shared<Watched>();
  view->Init(element);
  Platform::Object::Destroy(view->GameObject());
  // Advances a frame before the check, so that teardown left for the end of the frame has run as
  // well.
  Step();
  EXPECT_TRUE(element->told);
}

// ---- list panel ----

class ListPanelTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    // The callback fills in the layout and scroll references while the panel is being added, so
    // they are set before the panel needs them.
    panel = AddConfigured<ElementPanel>(CreateObject("Panel", {}, true), [&](ElementPanel& p) {
      p.layout = p.GameObject()->AddComponent<Platform::LayoutElement>();
      p.scrollRect = p.GameObject()->AddComponent<Platform::ScrollRect>();
      p.GameObject()->Transform().As<Platform::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
      Ref<Platform::GameObject> items = CreateObject("Items", p.Transform(), true);
      // The items are 400 high in a panel 100 high, which leaves the scroll position room to move.
      items->Transform().As<Platform::RectTransform>()->SetSizeDelta({100.0f, 400.0f});
      p.scrollRect->SetContent(items->Transform().As<Platform::RectTransform>());
    });
  }
  Ref<ElementPanel> panel;
};

TEST_F(ListPanelTest, SizesItselfToItsItemsUpToTheMaximum) {
  struct Case {
    int items;
    float height;
    bool scrolls;
  };
  // Six items get a height of 272 with scrolling off. The seventh adds only 18 more, because the
  // height stops at 290, and scrolling turns on.
  for (const Case& c : {Case{6, 272.0f, false}, Case{7, 290.0f, true}}) {
    panel->UpdateContentHeight(c.items);
    EXPECT_EQ(panel->layout->PreferredHeight(), c.height) << c.items;
    EXPECT_EQ(panel->scrollRect->Enabled(), c.scrolls) << c.items;
  }
}

TEST_F(ListPanelTest, OpensWhenEnabledOnlyOnceInited) {
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_TRUE(panel->calls.empty());
  // From here on, enabling the panel first sets the selected index and then adds the items, and
  // the expected vector fixes that order. Disabling it records nothing.
  panel->Inited = true;
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"index", "items"}));
}

TEST_F(ListPanelTest, AppliesOnlySelectedElementsAndClampsTheScroll) {
  auto element = Base::Bindit::Create<Element>(4);
  std::vector<int> reported;
  panel->OnSelectionChanged.Subscribe(
      [&](const std::shared_ptr<Element>& e) { reported.push_back(e->Sort()); });
  // The element's event is wired to the panel by hand, because this test adds no items to the
  // panel.
  element->OnSelectionChanged.Subscribe(
      [this](ListElementBindit& e) { panel->OnSelectionChangedHandler(e); });
  element->SetSelection(true);
  // The handler passes on only an element that is selected, so switching it off adds neither a
  // report nor a second "change 4".
  element->SetSelection(false);
  EXPECT_EQ(reported, std::vector<int>{4});
  EXPECT_EQ(panel->calls, std::vector<std::string>{"change 4"});
  EXPECT_EQ(panel->GetProperty(Base::PropertyID("list")), panel->list);
  // 1.5 is clamped to 1 and -0.2 to 0.
  for (float value : {1.5f, -0.2f}) {
    panel->ScrollToPosition(value);
    EXPECT_FLOAT_EQ(panel->scrollRect->VerticalNormalizedPosition(), value > 1 ? 1.0f : 0.0f);
  }
}

}  // namespace
}  // namespace UIBinding::Tests
