/*
 * Tests how a source collects its property fields, names them, and finds them by name or custom
 * id, both directly and through a BinditHandler wrapped around another object. A lookup that
 * matches no collected field can still be answered by a public accessor of a simple type. The last
 * tests cover properties described from a type alone, with no source behind them, and the click
 * event of a text source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/TypeOf.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/BinditHandler.h"
#include "framework/binding/sources/TextBindit.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::Bindit;
using Base::PropertyID;
using Base::PropertyPtr;

// Keeps the list's order, so the comparisons below check the order of collection as well as its
// content. Entries must not be null.
std::vector<std::string> Names(const Base::PropertyList& properties) {
  std::vector<std::string> names;
  for (const PropertyPtr& property : properties) names.push_back(property->Name());
  return names;
}

class BinditTest : public BindingTest {};

TEST_F(BinditTest, ReadyMadeSourcesCollectMostDerivedFirst) {
  using Names_ = std::vector<std::string>;
  // The temporary source lives until the end of the full expression, long enough for Names to copy
  // the strings out.
  EXPECT_EQ(Names(*Bindit::Create<Sources::TextBindit>()->GetProperties()),
            (Names_{"Color", "Name"}));
  EXPECT_EQ(Names(*Bindit::Create<Sources::SelectableBindit>()->GetProperties()),
            (Names_{"IsSelected", "Color", "Name"}));
  EXPECT_EQ(Names(*Bindit::Create<Sources::SpriteSelectableBindit>()->GetProperties()),
            (Names_{"IsSelected", "Sprite", "Name"}));
}

TEST_F(BinditTest, PropertiesAreNamedAfterTheirFieldsUnlessNamedAndOwnedByTheSource) {
  auto model = Bindit::Create<ScoreModel>();
  // Unset is empty and stays out; Title keeps the name it was given.
  EXPECT_EQ(Names(*model->GetProperties()), (std::vector<std::string>{"Score", "Caption"}));
  EXPECT_EQ(model->GetProperty(PropertyID("Caption")), model->Title);
  // The constructor of ScoreModel named this property Caption, so its field name no longer finds
  // it.
  EXPECT_EQ(model->GetProperty(PropertyID("Title")), nullptr);
  EXPECT_TRUE(model->Score->Owner().Is(model));
}

TEST_F(BinditTest, ADerivedFieldShadowsTheBaseFieldOfTheSameName) {
  auto model = Bindit::Create<DerivedModel>();
  // Both Value properties stay in the list, the derived one first. The lookup by name below
  // therefore returns the one that starts at 2, not the base's 1.
  EXPECT_EQ(Names(*model->GetProperties()), (std::vector<std::string>{"Value", "Value", "Flag"}));
  EXPECT_EQ(model->GetProperty(PropertyID("Value")), model->DerivedModel::Value);
}

TEST_F(BinditTest, LookupsByCustomId) {
  auto model = Bindit::Create<BaseModel>();
  model->Flag->SetCustomID(4);
  EXPECT_EQ(model->GetProperty(PropertyID("", 4)), model->Flag);
  // A matching custom id is enough, even when the name belongs to no property.
  EXPECT_EQ(model->GetProperty(PropertyID("Other", 4)), model->Flag);
  // An id without a name that matches nothing is not tried as an accessor.
  EXPECT_EQ(model->GetProperty(PropertyID("", 9)), nullptr);
}

TEST_F(BinditTest, APublicAccessorIsWrappedAnewOnEveryLookup) {
  auto model = Bindit::Create<ScoreModel>();
  PropertyPtr first = model->GetProperty(PropertyID("Level"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetValue().Cast<int>(), 3);
  PropertyPtr second = model->GetProperty(PropertyID("Level"));
  EXPECT_NE(first, second);
  // A wrapper copies the accessor's value when it is made. Both were made while level was 3, so
  // raising it to 8 changes neither.
  model->level = 8;
  EXPECT_EQ(first->GetValue().Cast<int>(), 3);
  EXPECT_EQ(second->GetValue().Cast<int>(), 3);
  // A wrapper has no owner and does not join the collected list, which still holds just Score and
  // Caption.
  EXPECT_FALSE(first->Owner().IsAlive());
  EXPECT_EQ(model->GetProperties()->size(), 2u);
  // Only simple types are wrapped.
  EXPECT_EQ(model->GetProperty(PropertyID("Ratio")), nullptr);
  EXPECT_EQ(model->GetProperty(PropertyID("Items")), nullptr);
  EXPECT_EQ(model->GetProperty(PropertyID("level")), nullptr);  // case-sensitive
}

TEST_F(BinditTest, ASourceMadeWithoutCreateCollectsAtItsFirstLookup) {
  auto model = std::make_shared<NamedModel>();
  EXPECT_EQ(model->GetProperty(PropertyID("Amount")), model->Amount);
}

TEST_F(BinditTest, AHandlerOffersTheFieldsOfAnotherObjectAndRetriesWhenEmpty) {
  auto target = std::make_shared<NamedModel>();
  // The handler is given a weak reference, so the test's own pointer is what keeps the target
  // alive during the lookups.
  Base::BinditHandler handler{Base::WeakObject(target)};
  EXPECT_EQ(handler.GetProperty(PropertyID("Name")), target->Name);
  EXPECT_TRUE(target->Name->Owner().Is(target));
  EXPECT_EQ(handler.GetProperty(PropertyID("Level")), nullptr);

  auto empty = std::make_shared<EmptyModel>();
  Base::BinditHandler retrying{Base::WeakObject(empty)};
  EXPECT_TRUE(retrying.GetProperties()->empty());
  empty->Missing = MakeProperty(1);
  // An empty result is not final: the first call found nothing, and once Missing is assigned the
  // next call collects it.
  EXPECT_EQ(retrying.GetProperties()->size(), 1u);

  // Locking an empty weak pointer gives a null pointer, so this handler has no object behind it.
  // It still returns a list, an empty one.
  Base::BinditHandler gone{Base::WeakObject(std::weak_ptr<NamedModel>().lock())};
  EXPECT_TRUE(gone.GetProperties()->empty());
}

TEST_F(BinditTest, MockPropertiesDescribeASourceType) {
  std::vector<std::string> names;
  for (const PropertyPtr& property :
       Bindit::CreateMockMemberProperties(::Base::Reflection::TypeOf<ScoreModel>(), true)) {
    names.push_back(property->Name());
  }
  // No instance is involved, so Title keeps its field name, as no constructor has renamed it, and
  // Unset appears although it would be empty in a real source. Level is the one accessor of a
  // simple type; Ratio and Items stay out.
  EXPECT_EQ(names, (std::vector<std::string>{"Score", "Title", "Unset", "Level"}));
  EXPECT_EQ(Bindit::CreatePropertyForSimplePropertyType(::Base::Reflection::TypeOf<double>(), "x"),
            nullptr);
  PropertyPtr text =
      Bindit::CreatePropertyForSimplePropertyType(::Base::Reflection::TypeOf<std::string>(), "t");
  // The new text property starts with no text at all, which differs from an empty text.
  EXPECT_EQ(text->ValueToString(), std::nullopt);
  EXPECT_EQ(text->Name(), "t");
}

TEST_F(BinditTest, ATextSourceRaisesClickedOnlyToItsHandlers) {
  auto item = Bindit::Create<Sources::TextBindit>();
  item->OnClicked(CreateObject("Row"), item);  // no handlers: nothing
  int clicks = 0;
  item->Clicked.Subscribe([&](Sources::TextBindit& sender, Platform::Ref<Platform::GameObject> row,
                              const Base::BinditRef& shown) {
    EXPECT_EQ(&sender, item.get());
    EXPECT_EQ(row->Name(), "Row");
    EXPECT_EQ(shown, Base::BinditRef(item));
    ++clicks;
  });
  item->OnClicked(CreateObject("Row"), item);
  // The click raised before the subscription is not delivered later, so the count is 1 and not 2.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace UIBinding::Tests
