/*
 * Exercises the list binding without a generator: the first build, its reaction to the list's
 * change events, and the tidying of its content on waking. The fixture binds a list of three rows,
 * r0 to r2; tests edit that list and compare the binding's entries, their targets and their
 * sibling positions. Some tests bind other element types to reach sorting and elements that serve
 * as their own views. Views are destroyed with a delay, so Step must run before a handle is
 * checked for being gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/ListContainerSource.h"
#include "framework/binding/lists/ListElementSourceAndContextBehaviour.h"
#include "platform/ui/layout/LayoutElement.h"
#include "tests/framework/binding/lists/ListTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Lists::ItemView;
using Lists::ListBinding;
using Platform::GameObject;
using Platform::Ref;

class ListBindingTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    rows = Base::Bindit::Create<Rows>();
    rows->Items->AddRange(MakeRows(3));
  }

  // The names shown by the binding's views, in entry order ("-" for an empty entry).
  static std::string Shown(const ListBinding& binding) {
    std::string text;
    for (const ItemView& view : binding) {
      if (!text.empty()) text += " ";
      auto row = TargetOf(view).As<Row>();
      text += row ? *row->Name->Value() : "-";
    }
    return text;
  }

  std::shared_ptr<Rows> rows;
};

TEST_F(ListBindingTest, BuildsOneActiveCloneTargetedAtEachElementAndReportsEachOnce) {
  std::vector<std::string> events;
  // The listeners are attached in the setup callback so that they exist before the first build and
  // hear of all three rows. For each row OnCreateElement fires before OnItemCreated.
  Ref<ListBinding> binding = MakeListView(rows, "Items", [&](ListBinding& b) {
    b.OnCreateElement().AddListener([&](Ref<ListBinding>, ::Base::Any element, ItemView) {
      events.push_back("create " + *element.Cast<RowPtr>()->Name->Value());
    });
    b.OnItemCreated.Subscribe([&](ListBinding&, const ::Base::Any& element, const ItemView&) {
      events.push_back("created " + *element.Cast<RowPtr>()->Name->Value());
    });
  });
  EXPECT_EQ(Shown(*binding), "r0 r1 r2");
  EXPECT_EQ(events, (std::vector<std::string>{"create r0", "created r0", "create r1", "created r1",
                                              "create r2", "created r2"}));
  EXPECT_FALSE(itemTemplate->ActiveSelf());
  for (const ItemView& view : *binding) {
    EXPECT_TRUE(view->GameObject()->ActiveInHierarchy());
    EXPECT_EQ(view->Transform()->Parent(), content->Transform());
    EXPECT_NE(view->GameObject(), itemTemplate);
  }
}

// Added and removed elements touch their own views only. Removing index 1 destroys the view of r1
// but keeps that of r0, so no full rebuild took place.
TEST_F(ListBindingTest, ElementEventsPatchSingleViews) {
  Ref<ListBinding> binding = MakeListView(rows, "Items");
  // A copy of the handles, so a view can still be checked after the binding has dropped its entry.
  const std::vector<ItemView> built = binding->Items();
  rows->Items->Add(Base::Bindit::Create<Row>("added"));
  EXPECT_EQ(Shown(*binding), "r0 r1 r2 added");

  rows->Items->RemoveAt(1);
  Step();
  EXPECT_FALSE(built[1]);
  EXPECT_TRUE(built[0]);
  EXPECT_EQ(Shown(*binding), "r0 r2 added");

  rows->Items->Insert(0, Base::Bindit::Create<Row>("inserted"));
  EXPECT_EQ(binding->Items().size(), 3u);

  auto replacement = Base::Bindit::Create<Row>("changed");
  rows->Items->SetByIndex(2, replacement);
  EXPECT_EQ(TargetOf(binding->Items()[2]), Base::BinditRef(replacement));
}

// Neither a disable and enable nor a new sequence holding the same pointers may recreate views.
// The counter is attached after the first build, so it stays 0 unless something is rebuilt.
TEST_F(ListBindingTest, TheSameObjectsInTheSameOrderRebuildNothing) {
  Ref<ListBinding> binding = MakeListView(rows, "Items");
  const std::vector<ItemView> built = binding->Items();
  int created = 0;
  binding->OnItemCreated.Subscribe(
      [&](ListBinding&, const ::Base::Any&, const ItemView&) { ++created; });
  binding->SetEnabled(false);
  binding->SetEnabled(true);
  Lists::ListProperty<Row>::Sequence same;
  // Copies the pointers, not the rows; new rows with equal names would be different objects.
  for (const RowPtr& row : *rows->Items) same.push_back(row);
  rows->Items->SetValue(same);
  Step();
  EXPECT_EQ(created, 0);
  EXPECT_EQ(binding->Items(), built);
}

// After clearing, the cached elements are present but empty, which records a completed build of
// zero elements.
TEST_F(ListBindingTest, ClearingDestroysEveryViewAndRebuildsAnEmptyList) {
  Ref<ListBinding> binding = MakeListView(rows, "Items");
  const std::vector<ItemView> built = binding->Items();
  rows->Items->Clear();
  Step();
  EXPECT_TRUE(binding->Items().empty());
  for (const ItemView& view : built) EXPECT_FALSE(view);
  ASSERT_TRUE(binding->BuiltCachedElements().has_value());
  EXPECT_TRUE(binding->BuiltCachedElements()->empty());
}

// Set replaces all the views, whereas Move keeps the view object and changes its entry and its
// sibling index, here both from 0 to 1.
TEST_F(ListBindingTest, AResetRebuildsAndAMoveSetsTheSiblingIndex) {
  Ref<ListBinding> binding = MakeListView(rows, "Items");
  rows->Items->Set(MakeRows(2, "n"));
  EXPECT_EQ(Shown(*binding), "n0 n1");
  const ItemView first = binding->Items()[0];
  rows->Items->Move(0, 1);
  EXPECT_EQ(binding->Items()[1], first);
  EXPECT_EQ(first->Transform()->GetSiblingIndex(), 1);
}

TEST_F(ListBindingTest, ChangesAndMovesWithoutAnEntryAreOutOfRange) {
  Ref<ListBinding> binding = MakeListView(rows, "Items");
  // Leaves one entry for a list of three, so indices 1 and 2 are valid in the list but have no
  // view. The binding's exception then passes through the list call that raised the change.
  binding->TruncateItems(1);
  EXPECT_THROW(rows->Items->SetByIndex(2, Base::Bindit::Create<Row>()),
               ::Base::ArgumentOutOfRangeException);
  EXPECT_THROW(rows->Items->Move(0, 2), ::Base::ArgumentOutOfRangeException);
}

// The elements arrive with keys 3, 1, 2. Sorting the list must reorder the existing views to 1, 2,
// 3 and set sibling indices 0, 1, 2 to match.
TEST_F(ListBindingTest, AReorderSortsItemViewsByTheirElementsSortKeys) {
  auto source = Base::Bindit::Create<Lists::ListContainerSource<Element>>();
  for (int sort : {3, 1, 2}) source->Items->Add(Base::Bindit::Create<Element>(sort));
  Ref<ListBinding> binding = MakeListView(source, "Items", [&](ListBinding& b) {
    // The template's plain context is swapped for a behaviour that can hold an element and its
    // sort key. It goes immediately, so the clones carry just the new one.
    Platform::Object::DestroyImmediate(itemTemplate->GetComponent<Base::DynamicContextBehaviour>());
    itemTemplate->AddComponent<Lists::ListElementSourceAndContextBehaviour>();
    // The app gives each item view its element.
    b.OnItemCreated.Subscribe([](ListBinding&, const ::Base::Any& element, const ItemView& view) {
      view.As<Lists::ListElementSourceAndContextBehaviour>()->Init(
          element.Cast<std::shared_ptr<Element>>());
    });
  });
  source->Items->Sort();
  std::vector<int> order;
  for (const ItemView& view : *binding) {
    auto item = view.As<Lists::ListElementSourceAndContextBehaviour>();
    order.push_back(item->Data()->Sort());
    EXPECT_EQ(view->Transform()->GetSiblingIndex(), static_cast<int>(order.size()) - 1);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// The usual template's context offers no sort key, so the binding cannot order the views, and the
// exception surfaces from the list's Sort call.
TEST_F(ListBindingTest, ItemViewsWithoutAnOrderingCannotBeReordered) {
  auto source = Base::Bindit::Create<Lists::ListContainerSource<Element>>();
  for (int sort : {2, 1}) source->Items->Add(Base::Bindit::Create<Element>(sort));
  MakeListView(source, "Items");
  EXPECT_THROW(source->Items->Sort(), ::Base::InvalidOperationException);
}

// No template is cloned here: the entry is the component itself. The binding also takes over its
// lifetime, since dropping "A" from the list destroys it.
TEST_F(ListBindingTest, ElementsThatAreScriptedComponentsAreTheirOwnViews) {
  Ref<PanelContext> a = CreateWith<PanelContext>("A");
  Ref<PanelContext> b = CreateWith<PanelContext>("B");
  auto source = Base::Bindit::Create<Lists::ListContainerSource<PanelContext>>();
  source->Items->AddRange({a, b});
  Ref<ListBinding> binding = MakeListView(source, "Items");
  ASSERT_EQ(binding->Items().size(), 2u);
  EXPECT_EQ(binding->Items()[0], ItemView(a));
  source->Items->Set({b});
  Step();
  EXPECT_FALSE(a);
}

// With a template, other children are destroyed unless existing items are kept, in which case they
// stay active. Without a template they survive but are switched off, including the object named
// "Template". A child that ignores layout is left active in all three cases.
TEST_F(ListBindingTest, WakingPreparesTheContent) {
  struct Case {
    bool withTemplate;
    bool keepExisting;
    bool otherSurvives;
    bool otherActive;
  };
  for (const Case& c : {Case{true, false, false, false}, Case{true, true, true, true},
                        Case{false, false, true, false}}) {
    Ref<GameObject> view = CreateObject("View", {}, true);
    Ref<GameObject> templateObject = CreateObject("Template", view->Transform(), true);
    Ref<GameObject> other = CreateObject("Other", view->Transform(), true);
    Ref<GameObject> ignored = CreateObject("Ignored", view->Transform(), true);
    ignored->AddComponent<Platform::LayoutElement>()->SetIgnoreLayout(true);
    AddConfigured<ListBinding>(view, [&](ListBinding& b) {
      if (c.withTemplate) b.SetElementTemplate(templateObject);
      b.SetDoNotDestroyExistingItems(c.keepExisting);
    });
    Step();
    EXPECT_FALSE(templateObject->ActiveSelf());
    EXPECT_EQ(static_cast<bool>(other), c.otherSurvives);
    if (other) {
      EXPECT_EQ(other->ActiveSelf(), c.otherActive);
    }
    EXPECT_TRUE(ignored->ActiveSelf());
  }
}

// The property lookup must return the very same list object, and that list must know the source as
// its owner.
TEST_F(ListBindingTest, AListContainerSourceOffersItsListAsItems) {
  auto source = Base::Bindit::Create<Lists::ListContainerSource<Row>>();
  EXPECT_EQ(source->GetProperty(Base::PropertyID("Items")), source->Items);
  EXPECT_TRUE(source->Items->Owner().Is(source));
}

}  // namespace
}  // namespace UIBinding::Tests
