/*
 * Verifies the components that sit beside a list binding and link the widgets inside its item
 * views to the elements shown. Most tests build a list, add a callback component to the binding's
 * object, then invoke a widget's event and compare the recorded widget and element. Covered are
 * views that exist before the component is added, views added later, recycled views, and the
 * removal of listeners along with their component. The last test covers a component on the item
 * itself that reports clicks to the item's source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/binding/lists/ButtonOnClickedItemCaller.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/ListBindingItemCallback.h"
#include "framework/binding/lists/ListBindingPooledScroll.h"
#include "framework/binding/lists/ListBindingToggleGroupAuto.h"
#include "framework/binding/lists/ListContainerSource.h"
#include "framework/widgets/ui/ButtonWithEvents.h"
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/framework/binding/lists/ListTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Lists::ItemView;
using Lists::ListBinding;
using Lists::ListBindingButtonCallback;
using Platform::Button;
using Platform::GameObject;
using Platform::Ref;

class ListCallbacksTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    rows = Base::Bindit::Create<Rows>();
    rows->Items->AddRange(MakeRows(3));
  }
  // A list view whose item template carries a button.
  Ref<ListBinding> ButtonList(bool pooled = false) {
    return MakeListView(rows, "Items", [&](ListBinding& b) {
      // The button sits on a child of the item, so finding it requires a search below the view's
      // root, and its parent's name identifies the item.
      Ref<GameObject> face = CreateObject("Face", itemTemplate->Transform(), true);
      face->AddComponent<Button>();
      if (pooled) {
        layout = b.GameObject()->AddComponent<InfiniteScrollLayoutGroup>();
        // Two pooled views for the fixture's three rows leave exactly one row, r2, to recycle
        // into.
        b.GameObject()->AddComponent<Lists::ListBindingPooledScroll>()->SetPoolSize(2);
      }
    });
  }
  // Called after the list is built, so the callback has to wire views that already exist. Each
  // click is recorded as the item's name and its row's name, for example "Item r1".
  Ref<ListBindingButtonCallback> AddButtonCallback(const Ref<ListBinding>& binding) {
    Ref<ListBindingButtonCallback> callback =
        binding->GameObject()->AddComponent<ListBindingButtonCallback>();
    callback->OnClick().AddListener([this](Ref<Button> button, ::Base::Any element) {
      clicks.push_back(button->GameObject()->Transform()->Parent()->GameObject()->Name() + " " +
                       *element.Cast<RowPtr>()->Name->Value());
    });
    return callback;
  }
  static Ref<Button> ButtonOf(const ItemView& view) {
    return view->GetComponentInChildren<Button>();
  }

  std::shared_ptr<Rows> rows;
  Ref<InfiniteScrollLayoutGroup> layout;
  std::vector<std::string> clicks;
};

// Entry 1 existed before the callback was added and entry 3 came after it. Both must report their
// own element, so wiring cannot be limited to either moment.
TEST_F(ListCallbacksTest, AButtonCallbackWiresExistingAndLaterViewsWithTheirElements) {
  Ref<ListBinding> binding = ButtonList();
  AddButtonCallback(binding);
  rows->Items->Add(Base::Bindit::Create<Row>("late"));
  ButtonOf(binding->Items()[1])->OnClick().Invoke();
  ButtonOf(binding->Items()[3])->OnClick().Invoke();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Item r1", "Item late"}));
}

// The standard item template has no button, so the three views produce no listeners and no error.
TEST_F(ListCallbacksTest, ViewsWithoutTheWidgetAreSkipped) {
  Ref<ListBinding> binding = MakeListView(rows, "Items");
  Ref<ListBindingButtonCallback> callback = AddButtonCallback(binding);
  EXPECT_EQ(callback->ListenerCount(), 0u);
}

// The pool shows r0 and r1; recycling the first view gives it r2. One click must record r2 alone:
// a listener left over from r0 would add a second record. The count of 2 is one listener per
// pooled view.
TEST_F(ListCallbacksTest, ARecycledViewCarriesOneListenerForItsCurrentElement) {
  Ref<ListBinding> binding = ButtonList(true);
  Ref<ListBindingButtonCallback> callback = AddButtonCallback(binding);
  const ItemView first = binding->Items()[0];
  layout->OnRepositionAfter().Invoke(first->Transform().As<Platform::RectTransform>());
  ButtonOf(first)->OnClick().Invoke();
  EXPECT_EQ(clicks, std::vector<std::string>{"Item r2"});
  EXPECT_EQ(callback->ListenerCount(), 2u);
}

// The buttons outlive the callback component, so destroying it must also detach what it attached.
// Step lets the delayed destruction happen before the click.
TEST_F(ListCallbacksTest, ADestroyedCallbackTakesItsListenersAway) {
  Ref<ListBinding> binding = ButtonList();
  Ref<ListBindingButtonCallback> callback = AddButtonCallback(binding);
  Platform::Object::Destroy(callback);
  Step();
  ButtonOf(binding->Items()[0])->OnClick().Invoke();
  EXPECT_TRUE(clicks.empty());
}

// The pointer widget is on the item's root and the toggle on a child, and both are found. Events
// are raised on the second view only, so getting r1 shows that its own element is passed along.
TEST_F(ListCallbacksTest, PointerEnterAndToggleCallbacksForwardTheirEvents) {
  std::vector<std::string> events;
  Ref<ListBinding> binding = MakeListView(rows, "Items", [&](ListBinding&) {
    itemTemplate->AddComponent<Quarn::Engine::UI::ButtonWithEvents>();
    Ref<GameObject> check = CreateObject("Check", itemTemplate->Transform(), true);
    check->AddComponent<Platform::Toggle>();
  });
  auto enter =
      binding->GameObject()->AddComponent<Lists::ListBindingButtonOnPointerEnterCallback>();
  enter->OnPointerEnter().AddListener(
      [&](Ref<Quarn::Engine::UI::ButtonWithEvents>, ::Base::Any element) {
        events.push_back("enter " + *element.Cast<RowPtr>()->Name->Value());
      });
  auto toggles = binding->GameObject()->AddComponent<Lists::ListBindingToggleCallback>();
  toggles->OnValueChanged().AddListener([&](Ref<Platform::Toggle>, ::Base::Any element, bool on) {
    events.push_back("toggle " + *element.Cast<RowPtr>()->Name->Value() + (on ? " on" : " off"));
  });
  const ItemView second = binding->Items()[1];
  auto pointer = std::make_shared<Platform::PointerEventData>(Platform::EventSystem::Current());
  second->GetComponent<Quarn::Engine::UI::ButtonWithEvents>()->OnPointerEnter(*pointer);
  second->GetComponentInChildren<Platform::Toggle>()->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"enter r1", "toggle r1 on"}));
}

TEST_F(ListCallbacksTest, TheToggleGroupTakesEveryItemToggleAndFocusesOnlyTheFirst) {
  // Created before the toggle group component, which needs an event system to hold the selection
  // checked below.
  Ref<Platform::EventSystem> events = CreateWith<Platform::EventSystem>("EventSystem");
  Ref<ListBinding> binding = MakeListView(rows, "Items", [&](ListBinding& b) {
    itemTemplate->AddComponent<Platform::Toggle>();
    // Lets the group exist with no toggle on, so the first item can be focused without being
    // switched on, as the last check expects.
    b.GameObject()->AddComponent<Platform::ToggleGroup>()->SetAllowSwitchOff(true);
  });
  binding->GameObject()->AddComponent<Lists::ListBindingToggleGroupAuto>();
  // Added after the first item took the focus: the new toggle must join the group without taking
  // the selection.
  rows->Items->Add(Base::Bindit::Create<Row>("late"));
  Ref<Platform::ToggleGroup> group = binding->GetComponent<Platform::ToggleGroup>();
  for (const ItemView& view : *binding) {
    EXPECT_EQ(view->GetComponent<Platform::Toggle>()->Group(), group);
  }
  EXPECT_EQ(events->CurrentSelectedGameObject(), binding->Items()[0]->GameObject());
  EXPECT_FALSE(binding->Items()[0]->GetComponent<Platform::Toggle>()->IsOn());
}

// The caller is configured on the template with the template's button, yet a click on the clone's
// button reports the clone's object. The source receives that object together with itself as the
// item.
TEST_F(ListCallbacksTest, AnItemButtonReportsItsClickToTheSourceItShows) {
  auto texts = Base::Bindit::Create<Lists::ListContainerSource<Sources::TextBindit>>();
  auto clicked = Base::Bindit::Create<Sources::TextBindit>();
  texts->Items->Add(clicked);
  std::vector<Ref<GameObject>> reported;
  clicked->Clicked.Subscribe(
      [&](Sources::TextBindit&, Ref<GameObject> object, const Base::BinditRef& item) {
        reported.push_back(object);
        EXPECT_EQ(item, Base::BinditRef(clicked));
      });
  Ref<ListBinding> binding = MakeListView(texts, "Items", [&](ListBinding&) {
    Ref<Button> button = itemTemplate->AddComponent<Button>();
    itemTemplate->AddComponent<Lists::ButtonOnClickedItemCaller>()->SetButton(button);
  });
  binding->Items()[0]->GetComponent<Button>()->OnClick().Invoke();
  EXPECT_EQ(reported, std::vector<Ref<GameObject>>{binding->Items()[0]->GameObject()});

  // A source that does not want to hear of clicks is not told.
  Ref<ListBinding> plain = MakeListView(rows, "Items", [&](ListBinding&) {
    Ref<Button> button = itemTemplate->AddComponent<Button>();
    itemTemplate->AddComponent<Lists::ButtonOnClickedItemCaller>()->SetButton(button);
  });
  // The rows are a different kind of source, so this click must leave the count at the one report
  // made earlier.
  plain->Items()[0]->GetComponent<Button>()->OnClick().Invoke();
  EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace UIBinding::Tests
