/*
 * Checks which events a list property raises for each kind of change, in what order, and whether
 * the list has already changed when they arrive. The fixture subscribes to the list's events and
 * writes each one down as text together with the count at that moment. Tests fill the list
 * silently, make a change, and compare the recorded texts with the expected ones. The same list is
 * also driven through its untyped interface, where elements travel as Any.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/binding/lists/ListProperty.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Lists::ListProperty;

// Sorts by rank, which deliberately differs from the order of the names: s, q, r, p, x.
struct Item {
  std::string name;
  int rank = 0;
  friend bool operator<(const Item& a, const Item& b) { return a.rank < b.rank; }
};
using ItemPtr = std::shared_ptr<Item>;
using Items = ListProperty<Item>::Sequence;

// Has no operator<, so a list of it has no default order. It also serves as the wrong element type
// for the untyped list.
struct Other {};

// A list that writes down its events as texts ("removed 2 r count 3").
class ListPropertyTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    // The name shows up in the warning about a wrong element type, which the untyped test looks
    // for.
    list.SetName("Items");
    list.OnElementAdded().Subscribe([this](const ::Base::Any& e) { Note("added " + Name(e)); });
    list.OnElementRemoved().Subscribe([this](int i, const ::Base::Any& e) {
      Note("removed " + std::to_string(i) + " " + Name(e));
    });
    list.OnElementChanged().Subscribe([this](int i, const ::Base::Any& e) {
      Note("changed " + std::to_string(i) + " " + Name(e));
    });
    list.OnElementMoved().Subscribe([this](int from, int to) {
      Note("moved " + std::to_string(from) + " " + std::to_string(to));
    });
    list.OnFullReorder().Subscribe([this] { Note("reorder"); });
    list.OnFullReset().Subscribe([this] { Note("reset"); });
    list.OnValueChanged.Subscribe([this](Base::Property<>&) { Note("value"); });
  }

  static std::string Name(const ::Base::Any& element) { return element.Cast<ItemPtr>()->name; }
  // The count is read while the event is being raised, so it tells whether the change came before
  // or after the event.
  void Note(std::string text) { events.push_back(text + " count " + std::to_string(list.Count())); }
  // Fills the list without events.
  void Fill(const Items& items) {
    // Set() raises a reset event, which must be dropped or it would head the expected events of
    // the test.
    list.Set(items);
    events.clear();
  }
  std::string Names() const {
    std::string names;
    for (const ItemPtr& item : list) names += item->name;
    return names;
  }

  ItemPtr p = std::make_shared<Item>(Item{"p", 3});
  ItemPtr q = std::make_shared<Item>(Item{"q", 1});
  ItemPtr r = std::make_shared<Item>(Item{"r", 2});
  ItemPtr s = std::make_shared<Item>(Item{"s", 0});
  // Not part of any Fill(), so tests use it as the newcomer or as an element that is absent.
  ItemPtr x = std::make_shared<Item>(Item{"x", 9});
  ListProperty<Item> list;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ListPropertyTest, ClearRemovesFromTheLastWithTheElementsStillThere) {
  // Clearing an empty list raises nothing, not even the value event.
  list.Clear();
  EXPECT_TRUE(events.empty());
  Fill({p, q, r});
  // All three removals report count 3: the elements leave the list after the last of these events,
  // and the value event follows at count 0.
  list.Clear();
  EXPECT_EQ(events, (Events{"removed 2 r count 3", "removed 1 q count 3", "removed 0 p count 3",
                            "value count 0"}));
}

TEST_F(ListPropertyTest, TheValueSetterPatchesAFilledListAndSwapsOtherwise) {
  // An empty list takes the new value whole, with one value event and no added events.
  list.SetValue(Items{p, q});
  EXPECT_EQ(events, (Events{"value count 2"}));
  EXPECT_EQ(Names(), "pq");

  Fill({p, q, r});
  // Positions are compared one by one: p stays without an event, q is replaced by x, and the
  // surplus r is removed. No value event follows such a patch.
  list.SetValue(Items{p, x});
  EXPECT_EQ(events, (Events{"changed 1 x count 3", "removed 2 r count 2"}));

  Fill({p, q});
  list.SetValue(Items{p, q, r});
  EXPECT_EQ(events, (Events{"added r count 3"}));

  events.clear();
  list.SetValue(Items{p, q, r});
  EXPECT_TRUE(events.empty());

  Fill({p, q});
  // An empty value on a filled list behaves like Clear().
  list.SetValue(Items{});
  EXPECT_EQ(events, (Events{"removed 1 q count 2", "removed 0 p count 2", "value count 0"}));

  events.clear();
  // Unlike Clear(), setting an empty value on an empty list still raises the value event.
  list.SetValue(Items{});
  EXPECT_EQ(events, (Events{"value count 0"}));
  EXPECT_THROW(list.SetValue(std::shared_ptr<const Items>()), ::Base::ArgumentNullException);
}

TEST_F(ListPropertyTest, TheSurplusOfAShorterValueIsRemovedFromItsFirstPosition) {
  Fill({p, q, r, s});
  // After x replaces p, the surplus starts at position 1. Each removal shifts the rest down, so q,
  // r and s all leave from 1, and the count has already fallen when the event comes.
  list.SetValue(Items{x});
  EXPECT_EQ(events, (Events{"changed 0 x count 4", "removed 1 q count 3", "removed 1 r count 2",
                            "removed 1 s count 1"}));
}

TEST_F(ListPropertyTest, SetAndSortRaiseOnlyTheirWholeListEvent) {
  Fill({p, q, r});
  list.Set({x, s});
  EXPECT_EQ(events, (Events{"reset count 2"}));
  Fill({p, q, r});
  list.Sort();
  EXPECT_EQ(events, (Events{"reorder count 3"}));
  EXPECT_EQ(Names(), "qrp");
  list.Sort([](const ItemPtr& a, const ItemPtr& b) { return a->name > b->name; });
  EXPECT_EQ(Names(), "rqp");

  ListProperty<Other> unordered;
  // Sort() compiles for a type without operator< and throws when called; such a list needs a
  // comparison passed in.
  unordered.Add(std::make_shared<Other>());
  EXPECT_THROW(unordered.Sort(), ::Base::InvalidOperationException);
}

TEST_F(ListPropertyTest, MovesWithinTheListOnly) {
  Fill({p, q, r});
  // The element is taken out first and then put in at the target, so p ends up last: pqr becomes
  // qrp.
  list.Move(0, 2);
  EXPECT_EQ(Names(), "qrp");
  // A move onto its own position still raises an event, whereas the next three calls, with a
  // position outside the list or an absent element, are ignored.
  list.Move(1, 1);
  list.Move(0, 3);
  list.Move(-1, 0);
  list.Move(x, 0);
  list.Move(p, 0);
  EXPECT_EQ(events, (Events{"moved 0 2 count 3", "moved 1 1 count 3", "moved 2 0 count 3"}));
  EXPECT_EQ(Names(), "pqr");
}

TEST_F(ListPropertyTest, RemoveAllReportsEachAtItsOldPositionFromTheLast) {
  Fill({p, q, r, s});
  // Walking from the end keeps the positions still to be visited valid: s leaves from 3, then q
  // from 1, both under their original positions.
  list.RemoveAll([this](const ItemPtr& item) { return item == q || item == s; });
  EXPECT_EQ(events, (Events{"removed 3 s count 3", "removed 1 q count 2"}));
  EXPECT_EQ(Names(), "pr");
  list.RemoveAll(::Base::Func<bool, const ::Base::Any&>(
      [this](const ::Base::Any& e) { return e.Cast<ItemPtr>() == p; }));
  EXPECT_EQ(Names(), "r");
}

TEST_F(ListPropertyTest, SingleElementChangesAndTheirGuards) {
  Fill({p, q, r});
  list.RemoveAt(-1);
  list.RemoveAt(3);
  list.SetByIndex(3, x);
  list.SetByIndex(0, p);  // the same object: nothing
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(list[3], nullptr);
  EXPECT_EQ(list.GetByIndex(-1), nullptr);

  // Insert() changes the list without raising any of the recorded events, unlike Add(). It also
  // throws for a position beyond the end, where RemoveAt() and SetByIndex() do nothing.
  list.Insert(0, x);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Names(), "xpqr");
  EXPECT_THROW(list.Insert(9, x), ::Base::ArgumentOutOfRangeException);

  list.Remove(x);
  list.Remove(s);
  // With x gone the list is p, q, r again, so position 1 holds q and s replaces it. Removing the
  // absent s before that left no event.
  list.SetByIndex(1, s);
  list.AddRange({x});
  EXPECT_EQ(events, (Events{"removed 0 x count 3", "changed 1 s count 3", "added x count 4"}));
  EXPECT_EQ(list.Value(), nullptr);  // the list never writes its own single value
}

TEST_F(ListPropertyTest, Queries) {
  Fill({p, q, r});
  EXPECT_EQ(list.IndexOf(q), 1);
  EXPECT_EQ(list.IndexOf(x), -1);
  EXPECT_EQ(list.IndexOf([](const ItemPtr& i) { return i->rank == 2; }), 2);
  EXPECT_TRUE(list.Contains(r));
  // Both p and r have a rank above 1; Find() returns the first of them.
  EXPECT_EQ(list.Find([](const ItemPtr& i) { return i->rank > 1; }), p);
  EXPECT_EQ(list.FindAll([](const ItemPtr& i) { return i->rank > 1; }), (Items{p, r}));
  EXPECT_FALSE(list.Exists([](const ItemPtr& i) { return i->rank > 5; }));
  std::vector<int> indexes;
  list.ForEach([&](const ItemPtr&, int index) { indexes.push_back(index); });
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
}

TEST_F(ListPropertyTest, AChangeDuringAWalkEndsIt) {
  Fill({p, q, r});
  EXPECT_THROW(list.ForEach([this](const ItemPtr&) { list.Add(x); }),
               ::Base::InvalidOperationException);
  // The indexed walk reads the count anew at every step.
  int steps = 0;
  // The Add() above took effect before the throw, so this walk starts with four elements. Removing
  // the first leaves three, and the walk ends after indexes 0, 1 and 2, having passed over q.
  list.ForEach([&](const ItemPtr&, int) {
    if (++steps == 1) list.RemoveAt(0);
  });
  EXPECT_EQ(steps, 3);
}

TEST_F(ListPropertyTest, TheUntypedListServesBindingsThatDoNotKnowTheType) {
  Lists::IListProperty& untyped = list;
  // The untyped Add() returns the position of the new element, or -1 for a wrong type or an empty
  // Any.
  EXPECT_EQ(untyped.Add(::Base::Any::From(p)), 0);
  EXPECT_EQ(untyped.Add(::Base::Any::From(std::make_shared<Other>())), -1);
  EXPECT_TRUE(ExpectLog("[Items ] Trying to add object of wrong type! Required type:",
                        Platform::LogType::Warning));
  EXPECT_EQ(untyped.Add(::Base::Any()), -1);
  EXPECT_EQ(untyped.Count(), 1);
  EXPECT_EQ(untyped.IndexOf(::Base::Any::From(p)), 0);
  EXPECT_EQ(untyped.IndexOf(::Base::Any::From(3)), -1);
  EXPECT_EQ(untyped.GetAt(0).Cast<ItemPtr>(), p);
  EXPECT_FALSE(untyped.GetAt(5).HasValue());
  untyped.SetAt(0, ::Base::Any::From(q));
  EXPECT_EQ(list[0], q);
  // SetAt() throws on a wrong type, while Add() refuses it with a warning and IndexOf() answers
  // -1.
  EXPECT_THROW(untyped.SetAt(0, ::Base::Any::From(1)), ::Base::InvalidCastException);
  std::vector<::Base::Any> copy(2);
  // Copying starts at slot 1 of the target, which must already be large enough.
  untyped.CopyTo(copy, 1);
  EXPECT_EQ(copy[1].Cast<ItemPtr>(), q);
  EXPECT_THROW(untyped.Contains(::Base::Any::From(q)), ::Base::NotImplementedException);
  EXPECT_THROW(untyped.Insert(0, ::Base::Any::From(q)), ::Base::NotImplementedException);
  EXPECT_THROW(untyped.Remove(::Base::Any::From(q)), ::Base::NotImplementedException);
  EXPECT_FALSE(untyped.IsReadOnly());
  EXPECT_EQ(events, (Events{"added p count 1", "changed 0 q count 1"}));
}

}  // namespace
}  // namespace UIBinding::Tests
