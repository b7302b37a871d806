/*
 * Checks a binding that listens to several properties at once, one slot for each id. The fixture
 * sets a model as the target of a context, and widgets below that context look their ids up in it.
 * Tests then change properties, swap the target or edit the slots, and count the updates or
 * inspect which slots are filled. Slots may stay empty, so readers must expect null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/MultiBinding.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::Bindit;
using Base::PropertyID;
using Platform::Ref;

class MultiBindingTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    model = Bindit::Create<BaseModel>();
    context = CreateWith<Base::DynamicContextBehaviour>("View");
    context->SetTarget(model);
  }

  template <class B>
  Ref<B> AddMulti(std::vector<PropertyID> ids) {
    // The callback moves the ids out, so it can be run just once.
    return AddConfigured<B>(CreateObject("Widget", context->Transform()), [&](B& binding) {
      binding.SetPropertiesIds(std::move(ids));
      binding.SetContextComponent(context);
    });
  }

  std::shared_ptr<BaseModel> model;
  Ref<Base::DynamicContextBehaviour> context;
};

TEST_F(MultiBindingTest, AMissingIdLeavesItsSlotEmptyAndTheOthersStillUpdate) {
  auto scores = Bindit::Create<ScoreModel>();
  scores->Title->SetName("Total");
  context->SetTarget(scores);
  // Score (int), a missing id, and a text property the int binding refuses.
  Ref<CountingMultiBinding> binding = AddMulti<CountingMultiBinding>(
      {PropertyID("Score"), PropertyID("Missing"), PropertyID("Total")});
  ASSERT_EQ(binding->Properties().size(), 3u);
  EXPECT_EQ(binding->Properties()[0], scores->Score);
  EXPECT_EQ(binding->Properties()[1], nullptr);
  EXPECT_EQ(binding->Properties()[2], nullptr);
  // Attaching causes one update in total, not one for each slot.
  EXPECT_EQ(binding->updates, 1);
  scores->Score->SetValue(6);
  EXPECT_EQ(binding->updates, 2);
  std::vector<Base::Property<int>*> typed;
  // GetProperties() skips the empty slots: three slots yield one typed property.
  for (Base::Property<int>* property : binding->GetProperties()) typed.push_back(property);
  EXPECT_EQ(typed, (std::vector<Base::Property<int>*>{scores->Score.get()}));
  EXPECT_EQ(binding->GetPropertyValueAsString(0), "6");
  // An empty slot and an index past the end both answer with no text.
  EXPECT_EQ(binding->GetPropertyValueAsString(1), std::nullopt);
  EXPECT_EQ(binding->GetPropertyValueAsString(7), std::nullopt);
}

TEST_F(MultiBindingTest, ATargetChangeFindsThePropertiesAgainAndUpdatesOnce) {
  Ref<CountingMultiBinding> binding = AddMulti<CountingMultiBinding>({PropertyID("Value")});
  auto other = Bindit::Create<DerivedModel>();
  context->SetTarget(other);
  EXPECT_EQ(binding->Properties()[0], other->DerivedModel::Value);
  // One update came from attaching and one from the new target. The old model is no longer
  // listened to, so its change below adds none.
  EXPECT_EQ(binding->updates, 2);
  model->Value->SetValue(30);
  EXPECT_EQ(binding->updates, 2);
  binding->SetEnabled(false);
  // Disabling drops the slots altogether instead of leaving them as nulls.
  EXPECT_TRUE(binding->Properties().empty());
}

TEST_F(MultiBindingTest, AnAuthoringSlotBeyondTheIdsGrowsThemAndRemakesTheSlots) {
  Ref<CountingMultiBinding> binding =
      AddMulti<CountingMultiBinding>({PropertyID("Value"), PropertyID("Value")});
  ASSERT_NE(binding->Properties()[0], nullptr);
  auto extra = MakeProperty(4);
  extra->SetName("Extra");
  // Slot 4 lies beyond the two ids, so the ids grow to five: 2 and 3 stay blank and 4 takes the
  // property's name. The slots are made anew, which leaves slot 0 empty although it was bound
  // before.
  EXPECT_TRUE(binding->SetPropertyInternal(extra, 4));
  ASSERT_EQ(binding->PropertiesIds().size(), 5u);
  EXPECT_EQ(binding->PropertiesIds()[2].Name, "");
  EXPECT_EQ(binding->PropertiesIds()[4].Name, "Extra");
  ASSERT_EQ(binding->Properties().size(), 5u);
  EXPECT_EQ(binding->Properties()[0], nullptr);
  EXPECT_EQ(binding->Properties()[4], extra);
  EXPECT_EQ(binding->GetPropertyInternal(4), extra);
  // Setting the property a slot already holds reports that nothing changed.
  EXPECT_FALSE(binding->SetPropertyInternal(extra, 4));
}

TEST_F(MultiBindingTest, SlotCapacityGrowsToAPowerOfTwoBeyondTheIds) {
  Ref<CountingMultiBinding> binding = AddMulti<CountingMultiBinding>({PropertyID("Value")});
  // Room for 3 is rounded up to 4. A later, smaller request never shrinks the slots.
  binding->EnsureCapacity(3);
  EXPECT_EQ(binding->Properties().size(), 4u);
  binding->EnsureCapacity(2);
  EXPECT_EQ(binding->Properties().size(), 4u);
}

TEST_F(MultiBindingTest, FixedPairsReadTheirSlotsByType) {
  auto scores = Bindit::Create<ScoreModel>();
  context->SetTarget(scores);
  // The ids are matched with property names, not member names: the Title member answers to
  // Caption.
  Ref<PairBinding> inOrder = AddMulti<PairBinding>({PropertyID("Score"), PropertyID("Caption")});
  EXPECT_TRUE(inOrder->IsFixed());
  EXPECT_EQ(inOrder->Property0(), scores->Score.get());
  EXPECT_EQ(inOrder->Property1(), scores->Title.get());
  // Both ids are found and slot 0 is filled, but the types are now in the wrong places, so the
  // typed readers return null instead of a miscast pointer.
  Ref<PairBinding> reversed = AddMulti<PairBinding>({PropertyID("Caption"), PropertyID("Score")});
  EXPECT_NE(reversed->Properties()[0], nullptr);
  EXPECT_EQ(reversed->Property0(), nullptr);
  EXPECT_EQ(reversed->Property1(), nullptr);
}

}  // namespace
}  // namespace UIBinding::Tests
