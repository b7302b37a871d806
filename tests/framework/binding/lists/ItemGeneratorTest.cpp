/*
 * Checks how a list binding obtains the views for its elements through three components: one
 * reuses children already in the content, one picks a template by element type, and one recycles a
 * small pool of views. A fixture per component derives from ItemGeneratorTest and has a Build
 * method that adds the component inside MakeListView's setup callback. The tests then edit the
 * bound rows or raise layout events, and mostly read the outcome back as names through Shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/binding/BindingUtil.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/ListBindingPooledScroll.h"
#include "framework/binding/lists/ListContainerSource.h"
#include "framework/binding/lists/MapToExistingItemGenerator.h"
#include "framework/binding/lists/TypeTemplateSelectorItemGenerator.h"
#include "framework/engine/assets/TypeReference.h"
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "platform/ui/controls/ScrollRect.h"
#include "tests/framework/binding/lists/ListTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Lists::ItemView;
using Lists::ListBinding;
using Platform::GameObject;
using Platform::Ref;
using TypeSetting = Lists::TypeTemplateSelectorItemGenerator::TypeSetting;

// Starts with an empty list, so a test must add its rows before building if the first build is to
// show them.
class ItemGeneratorTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    rows = Base::Bindit::Create<Rows>();
  }

  // The names shown by the binding's entries ("-" for none).
  static std::vector<std::string> Shown(const ListBinding& binding) {
    std::vector<std::string> names;
    for (const ItemView& view : binding) {
      // An empty entry yields a null row and becomes "-", so an element without a view still holds
      // its place in the result.
      auto row = TargetOf(view).As<Row>();
      names.push_back(row ? *row->Name->Value() : "-");
    }
    return names;
  }

  std::shared_ptr<Rows> rows;
};

// ---- map to existing ----

class MapToExistingTest : public ItemGeneratorTest {
 protected:
  Ref<ListBinding> Build() {
    return MakeListView(rows, "Items", [&](ListBinding& binding) {
      binding.SetElementTemplate(nullptr);
      // Removed at once rather than at the next Step, so the generator finds just the three
      // children made below; the warning expected for a fourth element gives a child count of 3.
      Platform::Object::DestroyImmediate(itemTemplate);
      for (int i = 0; i < 3; ++i) {
        children.push_back(CreateObject("Child" + std::to_string(i), content->Transform(), true));
        children.back()->AddComponent<Base::DynamicContextBehaviour>();
        // Inactive from the start, so an active child later proves that the generator switched it
        // on.
        children.back()->SetActive(false);
      }
      binding.GameObject()->AddComponent<Lists::MapToExistingItemGenerator>();
    });
  }
  Base::BinditRef TargetOfChild(int i) const {
    return children[static_cast<std::size_t>(i)]
        ->GetComponent<Base::DynamicContextBehaviour>()
        ->Target();
  }

  std::vector<Ref<GameObject>> children;
};

// Two rows meet three children. Entries 0 and 1 are the children themselves, not clones, while
// child 2 stays inactive with a null target.
TEST_F(MapToExistingTest, ShowsTheElementsInTheExistingChildren) {
  rows->Items->AddRange(MakeRows(2));
  Ref<ListBinding> binding = Build();
  EXPECT_EQ(Shown(*binding), (std::vector<std::string>{"r0", "r1"}));
  EXPECT_TRUE(children[0]->ActiveSelf());
  EXPECT_TRUE(children[1]->ActiveSelf());
  EXPECT_FALSE(children[2]->ActiveSelf());
  EXPECT_EQ(TargetOfChild(2), nullptr);
  EXPECT_EQ(binding->Items()[1]->GameObject(), children[1]);
}

// Goes from three rows to three others, then to one. The entries shrink to match, and the children
// left over are switched off but not destroyed.
TEST_F(MapToExistingTest, ARebuildReplacesTheEntriesInsteadOfAppending) {
  rows->Items->AddRange(MakeRows(3));
  Ref<ListBinding> binding = Build();
  rows->Items->Set(MakeRows(3, "n"));
  EXPECT_EQ(Shown(*binding), (std::vector<std::string>{"n0", "n1", "n2"}));
  rows->Items->Set(MakeRows(1, "m"));
  EXPECT_EQ(Shown(*binding), (std::vector<std::string>{"m0"}));
  EXPECT_TRUE(children[0]->ActiveSelf());
  EXPECT_FALSE(children[1]->ActiveSelf());
  EXPECT_FALSE(children[2]->ActiveSelf());
}

// The fourth row, index 3, is past the last child. Its entry is kept but empty, so the entries
// still line up with the elements.
TEST_F(MapToExistingTest, SurplusElementsGetNoViewAndWarn) {
  rows->Items->AddRange(MakeRows(4));
  Ref<ListBinding> binding = Build();
  EXPECT_EQ(Shown(*binding), (std::vector<std::string>{"r0", "r1", "r2", "-"}));
  EXPECT_TRUE(ExpectLog("Trying to get item out of bounds forgenerator. Index:3 ChildCount is:3"));
}

// ---- type templates ----

class TypeTemplateTest : public ItemGeneratorTest {
 protected:
  // The settings are tried in the order given. With the element template cleared, an element that
  // no setting accepts ends up without a view. The settings are moved out, so the setup callback
  // may run once only.
  Ref<ListBinding> Build(std::vector<TypeSetting> settings) {
    return MakeListView(rows, "Items", [&](ListBinding& binding) {
      binding.SetElementTemplate(nullptr);
      binding.GameObject()
          ->AddComponent<Lists::TypeTemplateSelectorItemGenerator>()
          ->SetTypeTemplates(std::move(settings));
    });
  }
  Ref<GameObject> Template(const std::string& name) {
    Ref<GameObject> object = CreateObject(name, {}, true);
    object->AddComponent<Base::DynamicContextBehaviour>();
    return object;
  }
  // Tells which template was used, where Shown tells which element is displayed: a clone carries
  // its template's name unchanged.
  static std::vector<std::string> Names(const ListBinding& binding) {
    std::vector<std::string> names;
    for (const ItemView& view : binding) names.push_back(view ? view->GameObject()->Name() : "-");
    return names;
  }
};

// Order beats closeness of match: a SpecialRow is also a Row, so the Row entry listed first takes
// "special" before the more exact entry is considered.
TEST_F(TypeTemplateTest, TheFirstEntryThatAcceptsTheElementWins) {
  rows->Items->Add(Base::Bindit::Create<SpecialRow>("special"));
  rows->Items->Add(Base::Bindit::Create<Row>("plain"));
  Ref<ListBinding> binding =
      Build({TypeSetting(Quarn::Engine::TypeReference("UIBinding.ListTests.Row"), "",
                         Template("RowView")),
             TypeSetting(Quarn::Engine::TypeReference("UIBinding.ListTests.SpecialRow"), "",
                         Template("SpecialView"))});
  EXPECT_EQ(Names(*binding), (std::vector<std::string>{"RowView", "RowView"}));
  EXPECT_EQ(Shown(*binding), (std::vector<std::string>{"special", "plain"}));
}

// The first setting's type does not resolve by reference or by name, so it accepts nothing. The
// second resolves by name alone and takes "special" but not "plain", whose entry stays empty.
TEST_F(TypeTemplateTest, TypeNamesResolveOnlyThroughTheRegistry) {
  rows->Items->Add(Base::Bindit::Create<SpecialRow>("special"));
  rows->Items->Add(Base::Bindit::Create<Row>("plain"));
  Ref<ListBinding> binding =
      Build({TypeSetting(Quarn::Engine::TypeReference("UIBinding.ListTests.Nothing"),
                         "UIBinding.ListTests.Nothing", Template("Unknown")),
             TypeSetting({}, "UIBinding.ListTests.SpecialRow", Template("ByName"))});
  EXPECT_EQ(Names(*binding), (std::vector<std::string>{"ByName", "-"}));
}

// A null element has no type to compare, so the entry with a resolved type reference is passed
// over. A type given as a name only does not count as resolved here.
TEST_F(TypeTemplateTest, AMissingElementTakesTheFirstEntryWithoutAResolvedType) {
  auto source = Base::Bindit::Create<Lists::ListContainerSource<Row>>();
  source->Items->Add(nullptr);
  Ref<ListBinding> binding = MakeListView(source, "Items", [&](ListBinding& b) {
    b.SetElementTemplate(nullptr);
    b.GameObject()->AddComponent<Lists::TypeTemplateSelectorItemGenerator>()->SetTypeTemplates(
        {TypeSetting(Quarn::Engine::TypeReference("UIBinding.ListTests.Row"), "",
                     Template("RowView")),
         TypeSetting({}, "UIBinding.ListTests.Row", Template("Fallback"))});
  });
  EXPECT_EQ(Names(*binding), (std::vector<std::string>{"Fallback"}));
}

// Both objects are children of the content. The one listed in the settings survives but is hidden;
// the unlisted one is destroyed, so its handle tests false after Step.
TEST_F(TypeTemplateTest, TemplatesInTheContentAreSwitchedOffNotDestroyed) {
  Ref<GameObject> inContent;
  Ref<GameObject> stray;
  MakeListView(rows, "Items", [&](ListBinding& b) {
    inContent = CreateObject("RowView", content->Transform(), true);
    inContent->AddComponent<Base::DynamicContextBehaviour>();
    stray = CreateObject("Stray", content->Transform(), true);
    b.GameObject()->AddComponent<Lists::TypeTemplateSelectorItemGenerator>()->SetTypeTemplates(
        {TypeSetting(Quarn::Engine::TypeReference("UIBinding.ListTests.Row"), "", inContent)});
  });
  Step();
  ASSERT_TRUE(inContent);
  EXPECT_FALSE(inContent->ActiveSelf());
  EXPECT_FALSE(stray);
}

// The list's own template expects the list's element type, Row, while a template listed in the
// generator expects the type of its setting, SpecialRow. The cause output tells the two apart.
TEST_F(TypeTemplateTest, AnItemContextExpectsItsTemplatesTypeOrTheListsElementType) {
  using Cause = Base::BindingUtil::DynamicBindingTypeCause;
  Ref<GameObject> special;
  Ref<ListBinding> binding = MakeListView(rows, "Items", [&](ListBinding& b) {
    special = CreateObject("SpecialView", content->Transform(), true);
    special->AddComponent<Base::DynamicContextBehaviour>();
    b.GameObject()->AddComponent<Lists::TypeTemplateSelectorItemGenerator>()->SetTypeTemplates(
        {TypeSetting(Quarn::Engine::TypeReference("UIBinding.ListTests.SpecialRow"), "", special)});
  });
  Cause cause = Cause::None;
  const Base::IBindingContext* plain =
      itemTemplate->GetComponent<Base::DynamicContextBehaviour>().Get();
  EXPECT_EQ(Base::BindingUtil::FindTypeOfDynamicBinding(plain, cause),
            ::Base::Reflection::TypeOf<Row>());
  EXPECT_EQ(cause, Cause::ParentListBindingType);
  EXPECT_EQ(Base::BindingUtil::FindTypeOfDynamicBinding(
                special->GetComponent<Base::DynamicContextBehaviour>().Get(), cause),
            ::Base::Reflection::TypeOf<SpecialRow>());
  EXPECT_EQ(cause, Cause::ParentListBindingTypeWithItemGenerator);
  // The view's own context is not under a list's content.
  cause = Cause::None;
  EXPECT_EQ(Base::BindingUtil::FindTypeOfDynamicBinding(context.Get(), cause), nullptr);
  EXPECT_EQ(cause, Cause::None);
  (void)binding;
}

// ---- pooled scroll ----

class PooledScrollTest : public ItemGeneratorTest {
 protected:
  // Adds the rows before building, so the first window already covers them. The pool size is left
  // at its default, and the tests count on 10.
  Ref<ListBinding> Build(int count) {
    rows->Items->AddRange(MakeRows(count));
    Ref<ListBinding> binding = MakeListView(rows, "Items", [&](ListBinding& b) {
      scroll = CreateWith<Platform::ScrollRect>("Scroll");
      layout = b.GameObject()->AddComponent<InfiniteScrollLayoutGroup>();
      pooled = b.GameObject()->AddComponent<Lists::ListBindingPooledScroll>();
      pooled->SetScroll(scroll);
    });
    return binding;
  }
  // The layout moves the first view to the back.
  void RecycleFirstToTheBack(const ListBinding& binding) {
    // Raises the layout's event by hand in place of real scrolling, passing the view at the low
    // end of the window.
    layout->OnRepositionAfter().Invoke(FirstShown(binding));
  }
  Ref<Platform::RectTransform> FirstShown(const ListBinding& binding) const {
    for (const ItemView& view : binding) {
      // Matches on the element at CurrentMin, because after recycling the lowest element shown
      // need not be in entry 0.
      if (TargetOf(view).As<Row>() == rows->Items->GetByIndex(pooled->CurrentMin())) {
        return view->Transform().As<Platform::RectTransform>();
      }
    }
    return nullptr;
  }

  Ref<Platform::ScrollRect> scroll;
  Ref<InfiniteScrollLayoutGroup> layout;
  Ref<Lists::ListBindingPooledScroll> pooled;
};

// With 25 rows the window starts at 0..9, and one recycle moves it to 1..10. The view that showed
// r0 is retargeted to r10 and reported as created, while the entry count stays 10.
TEST_F(PooledScrollTest, BuildsThePoolAndRecyclesAViewInPlaceOfItsEntry) {
  Ref<ListBinding> binding = Build(25);
  ASSERT_EQ(binding->Items().size(), 10u);
  EXPECT_EQ(Shown(*binding).front(), "r0");
  EXPECT_EQ(Shown(*binding).back(), "r9");
  // Taken before the recycle, because afterwards FirstShown would look for the view of r1.
  const Ref<Platform::RectTransform> moved = FirstShown(*binding);
  std::vector<std::string> reported;
  binding->OnItemCreated.Subscribe([&](ListBinding&, const ::Base::Any& element, const ItemView&) {
    reported.push_back(*element.Cast<RowPtr>()->Name->Value());
  });

  RecycleFirstToTheBack(*binding);
  EXPECT_EQ(pooled->CurrentMin(), 1);
  EXPECT_EQ(pooled->CurrentMax(), 10);
  EXPECT_EQ(reported, std::vector<std::string>{"r10"});
  EXPECT_EQ(TargetOf(moved->GetComponent<Base::DynamicContextBehaviour>()),
            Base::BinditRef(rows->Items->GetByIndex(10)));
  EXPECT_EQ(binding->Items().size(), 10u);
  EXPECT_FALSE(layout->DisableRepositioningBefore);
}

// With 12 rows the window can move twice, from 0..9 to 2..11. Index 11 is the last row, so a third
// event changes nothing. One event the other way gives 1..10 and allows moves towards the end
// again.
TEST_F(PooledScrollTest, TheWindowStopsAtTheEndsOfTheList) {
  Ref<ListBinding> binding = Build(12);
  EXPECT_TRUE(layout->DisableRepositioningBefore);
  EXPECT_FALSE(layout->DisableRepositioningAfter);
  RecycleFirstToTheBack(*binding);
  RecycleFirstToTheBack(*binding);
  EXPECT_EQ(pooled->CurrentMax(), 11);
  EXPECT_TRUE(layout->DisableRepositioningAfter);
  RecycleFirstToTheBack(*binding);  // past the end: ignored
  EXPECT_EQ(pooled->CurrentMax(), 11);
  layout->OnRepositionBefore().Invoke(
      binding->Items().back()->Transform().As<Platform::RectTransform>());
  EXPECT_EQ(pooled->CurrentMin(), 1);
  EXPECT_FALSE(layout->DisableRepositioningAfter);
}

// Begins with a moved window, 1..10, so the return to 0 is visible. Three rows give the window
// 0..2, which touches both ends, so both directions are disabled.
TEST_F(PooledScrollTest, ARebuildStartsTheWindowAgainWithinAShortList) {
  Ref<ListBinding> binding = Build(25);
  RecycleFirstToTheBack(*binding);
  rows->Items->Set(MakeRows(3, "n"));
  EXPECT_EQ(Shown(*binding), (std::vector<std::string>{"n0", "n1", "n2"}));
  EXPECT_EQ(pooled->CurrentMin(), 0);
  EXPECT_EQ(pooled->CurrentMax(), 2);
  EXPECT_TRUE(layout->DisableRepositioningBefore);
  EXPECT_TRUE(layout->DisableRepositioningAfter);
  RecycleFirstToTheBack(*binding);
  EXPECT_EQ(pooled->CurrentMax(), 2);
}

// At the top, velocities -5 and 0 bring the sensitivity to 0, and 5 brings it to 1. After one
// recycle the window starts at 1, and the test's own 0.5 is left alone.
TEST_F(PooledScrollTest, AtTheTopTheScrollViewStopsUnlessItMovesDown) {
  Ref<ListBinding> binding = Build(25);
  struct Case {
    float velocity;
    float sensitivity;
  };
  for (const Case& c : {Case{-5.0f, 0.0f}, Case{0.0f, 0.0f}, Case{5.0f, 1.0f}}) {
    // Set again for each case to a value no case expects, so the result must come from this Step.
    scroll->SetScrollSensitivity(0.5f);
    scroll->SetVelocity({0.0f, c.velocity});
    Step();
    EXPECT_EQ(scroll->ScrollSensitivity(), c.sensitivity) << c.velocity;
  }
  RecycleFirstToTheBack(*binding);
  scroll->SetScrollSensitivity(0.5f);
  scroll->SetVelocity({0.0f, -5.0f});
  Step();
  EXPECT_EQ(scroll->ScrollSensitivity(), 0.5f);
}

}  // namespace
}  // namespace UIBinding::Tests
