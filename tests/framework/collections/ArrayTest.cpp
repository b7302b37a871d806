/*
 * Checks the storage rules of Array: slots whose number is a power of two, a public Count of live
 * items, and leftovers beyond it that some operations keep and others clear. Many tests build a
 * small array with Abc, run an operation and compare Layout, which prints live and leftover slots
 * together. Others set Count or single slots directly, as callers can, and expect an index error
 * or a visible leftover. Enumeration and Select are checked while the array changes under them.
 */
#include "framework/collections/Array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/core/events/FuncCallback.h"

namespace Quarn::Collections {
namespace {

using Strings = std::vector<std::string>;

// The storage as text: live items, "|", then the slots beyond Count ("" for default).
std::string Layout(const Array<std::string>& array) {
  std::string text;
  // Walks the whole capacity, so leftovers show. An empty item prints as an underscore, which
  // makes a cleared slot and a stored empty string look alike.
  for (std::int32_t i = 0; i < array.Capacity(); ++i) {
    if (i == array.Count) text += "|";
    text += array.Items[i].empty() ? "_" : array.Items[i];
  }
  // The loop puts the bar before slot Count. A full array has no such slot, so its bar is added
  // here.
  if (array.Count == array.Capacity()) text += "|";
  return text;
}

// With the default capacity one slot stays free, and Layout gives "abc|_".
Array<std::string> Abc(std::int32_t capacity = 4) {
  Array<std::string> array(capacity);
  array.Add("a");
  array.Add("b");
  array.Add("c");
  return array;
}

TEST(Array, StorageIsAPowerOfTwoOfAtLeastOne) {
  struct Case {
    std::int32_t capacity;
    std::int32_t slots;
  };
  for (const Case& c : {Case{0, 1}, {1, 1}, {-5, 1}, {3, 4}, {16, 16}, {17, 32}}) {
    EXPECT_EQ(Array<int>(c.capacity).Capacity(), c.slots) << c.capacity;
  }
  EXPECT_EQ(Array<int>().Capacity(), 16);
  Array<int> fromFive(std::vector<int>{1, 2, 3, 4, 5});
  EXPECT_EQ(fromFive.Capacity(), 8);
  EXPECT_EQ(fromFive.Count, 5);
  Array<int> fromEmpty(std::vector<int>{});
  EXPECT_EQ(fromEmpty.Capacity(), 1);
  EXPECT_EQ(fromEmpty.Count, 0);
  EXPECT_EQ(Array<int>(3).Items.size(), 4u);  // always at full length
  // The next power of two would be 2147483648, which std::int32_t cannot hold.
  EXPECT_THROW(Array<int>((1 << 30) + 1), Base::OverflowException);
}

TEST(Array, GrowthRules) {
  Array<int> sixteen;
  for (int i = 0; i < 16; ++i) sixteen.Add(i);
  EXPECT_EQ(sixteen.Capacity(), 16);
  sixteen.Add(16);  // the 17th Add doubles
  EXPECT_EQ(sixteen.Capacity(), 32);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(sixteen[i], i);

  Array<int> eight(8);
  for (int i = 0; i < 8; ++i) eight.Add(i);
  eight.Insert(3, 99);
  EXPECT_EQ(eight.Capacity(), 16);
  EXPECT_EQ(eight.ToArray(), (std::vector<int>{0, 1, 2, 99, 3, 4, 5, 6, 7}));

  Array<int> ten;
  for (int i = 0; i < 10; ++i) ten.Add(i);
  ten.AddRange(std::vector<int>(30, 7));  // grows once to the smallest fitting power of two
  EXPECT_EQ(ten.Capacity(), 64);
  EXPECT_EQ(ten.Count, 40);

  Array<int> self(4);
  self.Add(1);
  self.Add(2);
  self.Add(3);
  // The source is the array itself while it grows from 4 to 8 slots. Just the three items present
  // at the start are added, and none may be lost with the old storage.
  self.AddRange(self);
  EXPECT_EQ(self.ToArray(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(self.Capacity(), 8);
  // Six live items plus all eight slots make 14.
  self.AddRange(self.Items);  // the whole storage, leftovers included
  EXPECT_EQ(self.Count, 14);
}

TEST(Array, AddOfAnItemHeldInTheStorageSurvivesGrowth) {
  Array<std::string> array(2);
  array.Add("first");
  array.Add("second");
  // The argument refers to a slot of the full storage that this Add replaces, so its value must be
  // taken before the old storage goes.
  array.Add(array.Items[0]);
  EXPECT_EQ(array.ToArray(), (Strings{"first", "second", "first"}));
}

TEST(Array, CapacityRulesDropOrKeepItems) {
  // EnsureCapacity: a new default storage, the items are gone; Increase keeps them.
  Array<std::string> ensured = Abc(16);
  // 20 needs 32 slots, so the storage is replaced. Count stays 3 but now covers default items.
  ensured.EnsureCapacity(20);
  EXPECT_EQ(ensured.Capacity(), 32);
  EXPECT_EQ(ensured.Count, 3);
  EXPECT_EQ(ensured[0], "");
  Array<std::string> increased = Abc(16);
  increased.Increase(20);
  EXPECT_EQ(increased.Capacity(), 32);
  EXPECT_EQ(increased.ToArray(), (Strings{"a", "b", "c"}));
  ensured.EnsureCapacity(8);  // long enough: nothing
  EXPECT_EQ(ensured.Capacity(), 32);

  Array<int> resized;
  for (int i = 0; i < 10; ++i) resized.Add(i);
  // Shrinking lowers Count and nothing else. Growing to 40 below also raises Count, over slots
  // that were never filled.
  resized.Resize(3);
  EXPECT_EQ(resized.Count, 3);
  EXPECT_EQ(resized.Capacity(), 16);
  EXPECT_EQ(resized[9], 9);  // the storage is unchanged
  resized.Resize(40);
  EXPECT_EQ(resized.Capacity(), 64);
  EXPECT_EQ(resized.Count, 40);
  EXPECT_EQ(resized[0], 0);

  Array<std::string> setCapacity = Abc(4);
  setCapacity.SetCapacity(4);  // always replaces the storage
  EXPECT_EQ(Layout(setCapacity), "___|_");
  EXPECT_THROW(setCapacity.SetCapacity(2), Base::IndexOutOfRangeException);  // below Count
  // With Count at 0 a capacity of 0 is no longer below it, so the refusal shows a separate lower
  // limit.
  setCapacity.Count = 0;
  EXPECT_THROW(setCapacity.SetCapacity(0), Base::IndexOutOfRangeException);

  Array<std::string> clearRest = Abc(4);
  clearRest.Pop();
  // Four slots are enough, so a and b stay and the popped c is cleared. Asking for 5 below needs 8
  // slots, and the new storage loses a and b too.
  clearRest.EnsureCapacityAndClearRest(4);
  EXPECT_EQ(Layout(clearRest), "ab|__");
  clearRest.EnsureCapacityAndClearRest(5);
  EXPECT_EQ(Layout(clearRest), "__|______");
}

TEST(Array, EnsureSizeAndInitializeConstructsFromCount) {
  Array<std::string> array = Abc(4);
  array.Pop();  // slot 2 keeps "c"
  int made = 0;
  auto make = [&made] { return "n" + std::to_string(made++); };
  // Six needs 8 slots. The live a and b are carried over, slots 2 to 5 get made items in place of
  // the old c, and slots 6 and 7 stay default. Count is not raised.
  array.EnsureSizeAndInitialize(6, make);
  EXPECT_EQ(made, 4);  // slots 2..5
  EXPECT_EQ(array.Count, 2);
  EXPECT_EQ(Layout(array), "ab|n0n1n2n3__");

  array.EnsureSizeAndInitialize(5, make);  // long enough, keep unused
  EXPECT_EQ(made, 4);
  // With true, the slots beyond Count are cleared even though the storage is long enough.
  array.EnsureSizeAndInitialize(5, make, true);
  EXPECT_EQ(Layout(array), "ab|______");
}

TEST(Array, IndexerChecksTheStorageNotCount) {
  Array<int> array;
  array.Add(1);
  array.Add(2);
  array.Add(3);
  // Slot 12 is past Count but inside the 16 slots, so it can be read and written without moving
  // Count.
  EXPECT_EQ(array[12], 0);
  array[12] = 5;
  EXPECT_EQ(array.Items[12], 5);
  EXPECT_EQ(array.Count, 3);
  EXPECT_THROW(array[16], Base::IndexOutOfRangeException);
  EXPECT_THROW(array[-1], Base::IndexOutOfRangeException);
  EXPECT_THROW(array.Swap(0, 16), Base::IndexOutOfRangeException);
  array.Swap(0, 12);
  EXPECT_EQ(array[0], 5);
}

TEST(Array, LimitsTheCallerBreaksRaiseIndexErrors) {
  Array<std::string> array = Abc(4);
  EXPECT_THROW(array.Insert(4, "x"), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.Insert(-1, "x"), Base::IndexOutOfRangeException);
  // Unlike the indexer, removal checks Count: slot 3 exists in the storage, but there are only
  // three items.
  EXPECT_THROW(array.RemoveAt(3), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.SwapRemove(-1), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.Resize(-1), Base::IndexOutOfRangeException);
  // None of the refused calls has changed the array.
  EXPECT_EQ(Layout(array), "abc|_");
  array.Count = 9;  // a Count outside the storage is refused, not read past
  EXPECT_THROW(array.IndexOf("a"), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.Add("d"), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.Clear(), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.ToArray(), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.Pop(), Base::IndexOutOfRangeException);
  array.Count = -1;
  EXPECT_THROW(array.Add("d"), Base::IndexOutOfRangeException);
  EXPECT_THROW(array.Last(), Base::IndexOutOfRangeException);
  // Last throws when there is no item, whereas Pop on an empty array returns a default one.
  array.Count = 0;
  EXPECT_THROW(array.Last(), Base::IndexOutOfRangeException);
}

TEST(Array, PopAndLast) {
  Array<std::string> empty(2);
  EXPECT_EQ(empty.Pop(), "");
  EXPECT_EQ(empty.Count, 0);
  Array<std::string> array = Abc(4);
  EXPECT_EQ(array.Last(), "c");
  EXPECT_EQ(array.Pop(), "c");
  EXPECT_EQ(Layout(array), "ab|c_");  // the popped slot keeps its item
  array.Add("d");
  EXPECT_EQ(Layout(array), "abd|_");
}

TEST(Array, RemovalsAndWhatTheyClear) {
  struct Case {
    const char* name;
    void (*remove)(Array<std::string>&);
    const char* layout;
  };
  // RemoveAt and SwapRemove by index clear the freed slot; SwapRemove by item leaves the old c
  // there. Clear empties the live slots and keeps the leftover d, ClearItems does the same without
  // changing Count, and Reset changes Count but no slot. Reverse(2, 2) takes a start and a length
  // and may pass Count: it exchanges c with the free slot 3.
  const Case cases[] = {
      {"RemoveAt 0", [](Array<std::string>& a) { a.RemoveAt(0); }, "bc|__"},
      {"Remove b", [](Array<std::string>& a) { EXPECT_TRUE(a.Remove("b")); }, "ac|__"},
      {"Remove absent", [](Array<std::string>& a) { EXPECT_FALSE(a.Remove("x")); }, "abc|_"},
      {"SwapRemove index 0", [](Array<std::string>& a) { a.SwapRemove(0); }, "cb|__"},
      {"SwapRemove item a", [](Array<std::string>& a) { a.SwapRemove(std::string("a")); }, "cb|c_"},
      {"SwapRemove absent", [](Array<std::string>& a) { a.SwapRemove(std::string("x")); }, "abc|_"},
      {"Reverse", [](Array<std::string>& a) { a.Reverse(); }, "cba|_"},
      {"Reverse range", [](Array<std::string>& a) { a.Reverse(2, 2); }, "ab_|c"},
      {"Clear", [](Array<std::string>& a) { a.Clear(); }, "|___d"},
      {"Clear startIndex", [](Array<std::string>& a) { a.Clear(3); }, "|____"},
      {"ClearAll", [](Array<std::string>& a) { a.ClearAll(); }, "|____"},
      {"ClearItems", [](Array<std::string>& a) { a.ClearItems(); }, "___|d"},
      {"Reset", [](Array<std::string>& a) { a.Reset(); }, "|abcd"},
      {"ClearUnused", [](Array<std::string>& a) { a.ClearUnused(); }, "abc|_"},
  };
  for (const Case& c : cases) {
    Array<std::string> array = Abc(4);
    // The case name decides the setup, so renaming a case can change what it runs on.
    if (std::string(c.name).starts_with("Clear") || c.name == std::string("Reset")) {
      array.Items[3] = "d";  // left over beyond Count
    }
    c.remove(array);
    EXPECT_EQ(Layout(array), c.layout) << c.name;
  }
  Array<std::string> range = Abc(4);
  // Start 3 plus length 2 ends at 5, past the four slots.
  EXPECT_THROW(range.Reverse(3, 2), Base::ArgumentException);
  EXPECT_THROW(range.Reverse(-1, 2), Base::ArgumentOutOfRangeException);
}

TEST(Array, StartIsKeptForTheUsers) {
  Array<int> array;
  array.Start = 5;
  array.Add(1);
  array.RemoveAt(0);
  EXPECT_EQ(array.Start, 5);
  // Clone does not carry Start over, and CopyTo below leaves the destination its own value.
  EXPECT_EQ(array.Clone()->Start, 0);
  Array<int> destination;
  destination.Start = 7;
  array.CopyTo(destination);
  EXPECT_EQ(destination.Start, 7);
  array.Reset();
  EXPECT_EQ(array.Start, 0);
}

TEST(Array, FlushToAndCopyTo) {
  Array<std::string> source = Abc(4);
  Array<std::string> shortDestination(2);
  // Two slots cannot take three items. The error comes before any change, so both arrays stay as
  // they were.
  EXPECT_THROW(source.FlushTo(shortDestination), Base::ArgumentException);
  EXPECT_EQ(source.Count, 3);
  EXPECT_EQ(Layout(shortDestination), "|__");

  source.CopyTo(shortDestination);  // grows the destination first
  EXPECT_EQ(shortDestination.Capacity(), 4);
  EXPECT_EQ(Layout(shortDestination), "abc|_");
  EXPECT_EQ(source.Count, 3);

  Array<std::string> destination(4);
  source.FlushTo(destination);
  EXPECT_EQ(Layout(destination), "abc|_");
  EXPECT_EQ(Layout(source), "|abc_");  // only Count moved

  auto clone = Abc(8).Clone();
  EXPECT_EQ(clone->Capacity(), 8);
  EXPECT_EQ(clone->ToArray(), (Strings{"a", "b", "c"}));
}

// Has no operator==, so pointers to it match by address alone. Valued below brings its own, and
// pointers to equal values match.
struct Thing {
  int id;
};
struct Valued {
  int id;
  friend bool operator==(const Valued&, const Valued&) = default;
};

TEST(Array, SearchesUseValueEquality) {
  Array<std::shared_ptr<Thing>> things;
  auto thing = std::make_shared<Thing>(Thing{1});
  things.Add(std::make_shared<Thing>(Thing{1}));
  things.Add(nullptr);
  things.Add(thing);
  EXPECT_EQ(things.IndexOf(thing), 2);  // identity: the equal-looking first one is not it
  EXPECT_EQ(things.IndexOf(nullptr), 1);
  EXPECT_FALSE(things.Contains(std::make_shared<Thing>(Thing{1})));

  Array<std::shared_ptr<Valued>> valued;
  valued.Add(std::make_shared<Valued>(Valued{1}));
  EXPECT_TRUE(valued.Contains(std::make_shared<Valued>(Valued{1})));  // its own ==

  Array<double> numbers;
  numbers.Add(1.0);
  numbers.Add(std::nan(""));
  // NaN is unequal to itself under ==, so finding it takes an equality that treats two NaN values
  // as equal.
  EXPECT_EQ(numbers.IndexOf(std::nan("")), 1);
}

TEST(Array, PredicateSearches) {
  Array<int> array;
  for (int v : {4, 7, 9, 7}) array.Add(v);
  int calls = 0;
  EXPECT_EQ(array.IndexOf([&calls](int v) {
    ++calls;
    return v == 7;
  }),
            1);
  EXPECT_EQ(calls, 2);  // stops at the first match
  // The 8 reaches the predicate as limit; 4 and 7 are not above it, but 9 at index 2 is.
  EXPECT_EQ(array.IndexOf(8, [](int v, int limit) { return v > limit; }), 2);
  // Starts at 5 to show that a failed search overwrites it with -1.
  std::int32_t index = 5;
  EXPECT_FALSE(array.TryIndexOf([](int v) { return v > 100; }, index));
  EXPECT_EQ(index, -1);

  class Above : public FuncCallback<int, bool> {
   public:
    explicit Above(int limit) : limit_(limit) {}
    bool Invoke(int value) override { return value > limit_; }

   private:
    int limit_;
  } above(5);
  EXPECT_TRUE(array.TryIndexOf(above, index));
  EXPECT_EQ(index, 1);
  std::function<bool(const int&)> none;
  // An empty function is reported as a null reference, not as std::bad_function_call.
  EXPECT_THROW(array.IndexOf(none), Base::NullReferenceException);
}

TEST(Array, ToArrayWithLength) {
  Array<std::string> array = Abc(4);
  array.Items[3] = "d";
  EXPECT_EQ(array.ToArray(), (Strings{"a", "b", "c"}));
  EXPECT_EQ(array.ToArray(4), (Strings{"a", "b", "c", "d"}));
  // The length may exceed Count but not the four slots.
  EXPECT_THROW(array.ToArray(5), Base::ArgumentException);
}

TEST(Array, EnumerationReadsCountAtEveryStep) {
  Array<int> array(2);
  array.Add(1);
  array.Add(2);
  std::vector<int> seen;
  // The items 1, 2 and 3 append 3, 4 and 5. The storage grows from 2 to 8 slots meanwhile, so the
  // enumerator cannot rely on a pointer into it.
  for (int v : array) {
    seen.push_back(v);
    if (v < 4) array.Add(v + 2);  // appended items are visited
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));

  Array<int> removing;
  for (int v : {1, 2, 3, 4}) removing.Add(v);
  seen.clear();
  for (int v : removing) {
    seen.push_back(v);
    // Removing 2 moves 3 into slot 1, which is already visited; the walk goes on at slot 2 and
    // finds 4.
    if (v == 2) removing.RemoveAt(1);  // the next item moves into the visited slot
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));
}

TEST(Array, EnumerationRefusesACountBeyondTheStorageWhereItGetsThere) {
  Array<int> array(4);
  for (int v : {1, 2, 3}) array.Add(v);
  // The walk still returns slot 3 with its default 0 and fails on reaching slot 4, whereas IndexOf
  // refuses such a Count at once.
  array.Count = 6;  // set by a caller past the 4 slots
  std::vector<int> seen;
  EXPECT_THROW(
      {
        for (int v : array) seen.push_back(v);
      },
      Base::IndexOutOfRangeException);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));

  // A negative Count ends the walk before the first item instead of throwing.
  array.Count = -1;
  for (int v : array) ADD_FAILURE() << v;
}

TEST(Array, SelectTakesCountAtItsFirstStep) {
  Array<int> array;
  array.Add(1);
  array.Add(2);
  int calls = 0;
  auto doubled = array.Select([&calls](int v) {
    ++calls;
    return v * 2;
  });
  EXPECT_EQ(calls, 0);  // lazy
  std::vector<int> seen;
  // The two Adds do not lengthen this pass, because Count was 2 at its first step. A plain loop
  // over the array would visit them.
  for (int v : doubled) {
    seen.push_back(v);
    array.Add(9);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 4}));
  EXPECT_EQ(doubled.ToVector().size(), 4u);  // a new pass sees the new Count
  // Two calls in the first pass and four in the second.
  EXPECT_EQ(calls, 6);
}

TEST(Array, BoolItemsWork) {
  Array<bool> flags(2);
  flags.Add(true);
  flags.Add(false);
  flags.Add(true);
  // The last true moves into slot 0, which leaves true, false.
  flags.SwapRemove(0);
  EXPECT_EQ(flags.ToArray(), (std::vector<bool>{true, false}));
  EXPECT_EQ(flags.IndexOf(false), 1);
}

}  // namespace
}  // namespace Quarn::Collections
