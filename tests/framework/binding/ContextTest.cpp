/*
 * Tests the contexts that lead a binding to its source, and the BindingUtil helpers that search
 * for both. A dynamic context receives its source through SetTarget, while a component context is
 * its own source. The helpers look upwards from an object to the nearest context's source, and
 * downwards from a root to the object that shows a given source. The last tests cover the value
 * types of properties and bindings and the matching of property ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/TypeOf.h"
#include "framework/binding/BindingUtil.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/lists/ListProperty.h"
#include "platform/engine/RectTransform.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::BindingUtil;
using Base::Bindit;
using Base::DynamicContextBehaviour;
using Base::PropertyID;
using Platform::GameObject;
using Platform::Ref;

class ContextTest : public BindingTest {
 protected:
  // The id is fixed to Score, which ScoreModel offers with 5 and PanelContext with 7. An empty
  // context is allowed and leaves the binding without one.
  Ref<LabelIntBinding> AddLabel(Ref<GameObject> object, Ref<Platform::Component> context) {
    return AddBinding<LabelIntBinding>(object, "Score", context);
  }
};

TEST_F(ContextTest, ADynamicContextRaisesOnEveryWriteAndItsBindingsFollowEachTime) {
  Ref<DynamicContextBehaviour> context = CreateWith<DynamicContextBehaviour>("View");
  auto model = Bindit::Create<ScoreModel>();
  std::vector<std::pair<bool, bool>> changes;  // (old present, new present)
  context->TargetChanged().Subscribe(
      [&](Base::IBindingContext& sender, const Base::TargetChange& change) {
        EXPECT_EQ(&sender, context.Get());
        changes.emplace_back(change.OldValue != nullptr, change.NewValue != nullptr);
      });
  Ref<LabelIntBinding> binding = AddLabel(CreateObject("Label", context->Transform()), context);
  int initialized = 0;
  // Subscribed before the first SetTarget, so that both initializations are counted.
  binding->Initialized.Subscribe([&](Base::BindingBase<>&) { ++initialized; });
  context->SetTarget(model);
  context->SetTarget(model);
  // Writing the same target again is not filtered out: the second change has a source on both
  // sides, and the binding initializes once more.
  EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
  EXPECT_EQ(initialized, 2);
  EXPECT_EQ(binding->value, 5);
  EXPECT_EQ(context->GetSource<ScoreModel>(), model);
  // The context does have a source, but of another type, so the typed getter returns null.
  EXPECT_EQ(context->GetSource<NamedModel>(), nullptr);
}

TEST_F(ContextTest, AComponentContextIsItsOwnSourceAndCollectsWhenItWakes) {
  Ref<GameObject> object = CreateObject("Panel");
  // The object is switched off first, so that adding the component does not wake it and the state
  // before collection can be seen.
  object->SetActive(false);
  Ref<PanelContext> panel = object->AddComponent<PanelContext>();
  // Not woken yet: a lookup finds nothing, while the list collects first.
  EXPECT_EQ(panel->GetProperty(PropertyID("Score")), nullptr);
  EXPECT_EQ(panel->GetProperties()->size(), 2u);
  // The same lookup now succeeds although the object is still inactive, because GetProperties has
  // collected the fields. The failing lookup above has to come before that call.
  EXPECT_EQ(panel->GetProperty(PropertyID("Score")), panel->Score);
  EXPECT_TRUE(panel->Score->Owner().Is(panel));
  EXPECT_FALSE(panel->IsTargetSettable());
  EXPECT_EQ(panel->Target().As<PanelContext>(), panel);
  int raised = 0;
  panel->TargetChanged().Subscribe([&](Base::IBindingContext&, const Base::TargetChange& change) {
    EXPECT_EQ(change.NewValue, nullptr);
    ++raised;
  });
  // A context that is its own source does not take the new target. The event is still raised once,
  // with no new value, and the panel remains its own target.
  panel->SetTarget(Bindit::Create<ScoreModel>());
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(panel->Target().As<PanelContext>(), panel);
}

TEST_F(ContextTest, DynamicPropertiesComeFirstAndCopyTheSourcesAccessors) {
  Ref<LevelPanel> panel = CreateWith<LevelPanel>("Levels");
  auto model = Bindit::Create<ScoreModel>();
  // The level is set before the source is handed over, so the panel's dynamic property goes from
  // its initial 0 to 12, the value of the accessor with the same name.
  model->level = 12;
  panel->SetDynamicSource(model);
  Base::PropertyPtr level = panel->GetProperty(PropertyID("Level"));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetValue().Cast<int>(), 12);
  EXPECT_EQ(panel->GetProperties()->front(), level);
}

TEST_F(ContextTest, TheSourceBehindAnObjectIsTheNearestContextsTarget) {
  Ref<DynamicContextBehaviour> outer = CreateWith<DynamicContextBehaviour>("Outer");
  outer->SetTarget(Bindit::Create<ScoreModel>());
  Ref<GameObject> row = CreateObject("Row", outer->Transform());
  Ref<DynamicContextBehaviour> inner = row->AddComponent<DynamicContextBehaviour>();
  auto named = Bindit::Create<NamedModel>();
  inner->SetTarget(named);
  Ref<GameObject> button = CreateObject("Button", row->Transform());
  // Going up from Button, the context on Row comes before the one on Outer, so the search ends at
  // the NamedModel.
  EXPECT_EQ(BindingUtil::GetSourceFromTransform<NamedModel>(button->Transform()), named);
  // The nearest context decides even when its source has the wrong type: the search does not go on
  // to Outer, whose ScoreModel would fit.
  EXPECT_EQ(BindingUtil::GetSourceFromTransform<ScoreModel>(button->Transform()), nullptr);
  EXPECT_EQ(BindingUtil::GetSourceFromTransform<ScoreModel>(Ref<Platform::Transform>()), nullptr);
  Ref<PanelContext> panel =
      CreateObject("Panel", button->Transform())->AddComponent<PanelContext>();
  // The search includes the starting object: the panel's own transform leads to the panel.
  EXPECT_EQ(BindingUtil::GetSourceFromTransform<PanelContext>(panel->Transform()), panel);
}

TEST_F(ContextTest, TheObjectShowingASourceIsFoundAmongActiveItemsUnlessAskedOtherwise) {
  Ref<GameObject> list = CreateObject("List", {}, true);
  auto shown = Bindit::Create<NamedModel>();
  Ref<GameObject> visible = CreateObject("Visible", list->Transform(), true);
  // This item shows another source of the same type, so the search has to compare the sources
  // themselves and not their types.
  visible->AddComponent<DynamicContextBehaviour>()->SetTarget(Bindit::Create<NamedModel>());
  Ref<GameObject> hidden = CreateObject("Hidden", list->Transform(), true);
  Ref<GameObject> item = CreateObject("Item", hidden->Transform(), true);
  item->AddComponent<DynamicContextBehaviour>()->SetTarget(shown);
  // Item is not switched off itself; its inactive parent is enough to keep it out of the default
  // search.
  hidden->SetActive(false);
  EXPECT_EQ(BindingUtil::GetTransform(shown, list->Transform()), nullptr);
  EXPECT_EQ(BindingUtil::GetTransform(shown, list->Transform(), true), item->Transform());
  EXPECT_EQ(BindingUtil::GetRectTransform(shown, list->Transform(), true),
            item->Transform().As<Platform::RectTransform>());
  Ref<GameObject> plain = CreateObject("Plain", list->Transform());
  auto other = Bindit::Create<NamedModel>();
  plain->AddComponent<DynamicContextBehaviour>()->SetTarget(other);
  EXPECT_EQ(BindingUtil::GetTransform(other, list->Transform()), plain->Transform());
  // Plain was created without the last argument that the other objects received. GetTransform
  // finds it, but there is no RectTransform to return.
  EXPECT_EQ(BindingUtil::GetRectTransform(other, list->Transform()), nullptr);
}

TEST_F(ContextTest, SetContextToChildrenSkipsTheRootAndInactiveObjects) {
  Ref<GameObject> root = CreateObject("Root");
  Ref<LabelIntBinding> onRoot = AddLabel(root, {});
  Ref<GameObject> child = CreateObject("Child", root->Transform());
  Ref<LabelIntBinding> onChild = AddLabel(child, {});
  Ref<GameObject> off = CreateObject("Off", root->Transform());
  Ref<LabelIntBinding> onInactive = AddLabel(off, {});
  // Switched off only after its binding was added and woken, so inactivity is the one thing that
  // sets it apart from Child.
  off->SetActive(false);
  Ref<DynamicContextBehaviour> context = CreateWith<DynamicContextBehaviour>("Context");
  context->SetTarget(Bindit::Create<ScoreModel>());
  BindingUtil::SetContextToChildren(context, root->Transform());
  // The binding was already awake without a context. Receiving one is enough for it to bind and
  // show the 5 of ScoreModel's Score.
  EXPECT_EQ(onChild->value, 5);
  EXPECT_EQ(onChild->Context(), Base::ContextRef(context));
  EXPECT_EQ(onRoot->Context(), nullptr);
  EXPECT_EQ(onInactive->ContextComponent(), nullptr);
}

TEST_F(ContextTest, TypeFactsForAuthoringTools) {
  Lists::ListProperty<std::string> names;
  // A list property reports the type of its elements, not a list type.
  EXPECT_EQ(BindingUtil::GetGenericPropertyType(&names), ::Base::Reflection::TypeOf<std::string>());
  EXPECT_EQ(BindingUtil::GetGenericPropertyType(MakeProperty(1).get()),
            ::Base::Reflection::TypeOf<int>());
  // Text is an optional string, and the optional part is dropped from the reported type.
  EXPECT_EQ(BindingUtil::GetGenericPropertyType(MakeProperty<Text>().get()),
            ::Base::Reflection::TypeOf<std::string>());
  EXPECT_EQ(BindingUtil::GetGenericPropertyType(nullptr), nullptr);
  // The int comes from the base class BindingBase<int>, as LabelIntBinding has no type argument
  // itself. Base::Binding has no value type to report, so the next check expects null.
  EXPECT_EQ(BindingUtil::GetGenericBindingType(::Base::Reflection::TypeOf<LabelIntBinding>()),
            ::Base::Reflection::TypeOf<int>());
  EXPECT_EQ(BindingUtil::GetGenericBindingType(::Base::Reflection::TypeOf<Base::Binding>()),
            nullptr);
  // With no context at all the answer is yes, while a context that is its own source counts as not
  // dynamic.
  EXPECT_TRUE(BindingUtil::IsDynamicType(nullptr));
  Ref<PanelContext> panel = CreateWith<PanelContext>("Panel");
  EXPECT_FALSE(BindingUtil::IsDynamicType(panel.Get()));
}

TEST_F(ContextTest, PropertyLookupsOfBindingsAndSources) {
  Ref<PanelContext> panel = CreateWith<PanelContext>("Panel");
  EXPECT_EQ(BindingUtil::GetProperty(panel.Get(), "Caption"), panel->Caption);
  EXPECT_EQ(BindingUtil::GetProperty(panel.Get(), "caption"), nullptr);
  Ref<LabelIntBinding> binding = AddLabel(CreateObject("Label"), panel);
  // The panel is both a source and a context, so the casts choose which of the two overloads is
  // called; each has to find the same property.
  EXPECT_EQ(BindingUtil::GetPropertyForBinding(static_cast<Base::IBindit*>(panel.Get()), *binding),
            panel->Score);
  EXPECT_EQ(BindingUtil::GetPropertyForBinding(static_cast<Base::IBindingContext*>(panel.Get()),
                                               *binding),
            panel->Score);
  EXPECT_EQ(
      BindingUtil::GetPropertyForBinding(static_cast<Base::IBindingContext*>(nullptr), *binding),
      nullptr);
  EXPECT_TRUE(BindingUtil::HasAnyPropertyID(binding.Get(), PropertyID("Score")));
  EXPECT_FALSE(BindingUtil::HasAnyPropertyID(binding.Get(), PropertyID("Caption")));
  EXPECT_FALSE(BindingUtil::HasAnyPropertyID(nullptr, PropertyID("Score")));
  Ref<GameObject> multiObject = CreateObject("Multi");
  Ref<CountingMultiBinding> multi = multiObject->AddComponent<CountingMultiBinding>();
  multi->SetPropertiesIds({PropertyID("A"), PropertyID("B", 2)});
  // The custom id 2 matches the second entry although the names C and B differ. Without that id, C
  // matches neither entry.
  EXPECT_TRUE(BindingUtil::HasAnyPropertyID(multi.Get(), PropertyID("C", 2)));
  EXPECT_FALSE(BindingUtil::HasAnyPropertyID(multi.Get(), PropertyID("C")));
}

}  // namespace
}  // namespace UIBinding::Tests
