/*
 * Exercises growth, identity search, removal, copying and slot reuse in ArrayP, InitializerArray
 * and FixedArray3, plus the debug view over an Array. Shared pointers to small named items let a
 * test tell the same object from an equal one. Several checks read slots at or past Count on
 * purpose, because what removal leaves there differs between operations. Each test builds its own
 * containers, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/ArrayP.h"
#include "framework/collections/FixedArray3.h"
#include "framework/collections/InitializerArray.h"
#include "framework/collections/detail/ArrayDebugView.h"

namespace Quarn::Collections {
namespace {

// Two items made with one name are equal as values but live at different addresses, so a search
// that compared values would find the wrong one.
struct Item {
  std::string name;
  friend bool operator==(const Item&, const Item&) = default;  // ignored by identity searches
};
using ItemRef = std::shared_ptr<Item>;

ItemRef Make(const char* name) { return std::make_shared<Item>(Item{name}); }

TEST(ArrayP, AddRangeGrowsToThePowerOfTwoThatFits) {
  ArrayP<ItemRef> array(4);
  array.Add(Make("a"));
  array.Add(Make("b"));
  const std::vector<ItemRef> more{Make("c"), Make("d"), Make("e")};
  array.AddRange(more);
  // Two items plus three need 5 slots, more than the initial 4, so the capacity becomes 8, the
  // next power of two.
  EXPECT_EQ(array.Capacity(), 8);
  EXPECT_EQ(array.Count, 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(array[2 + i].Item, more[static_cast<size_t>(i)]);
}

TEST(ArrayP, SearchesCompareByIdentity) {
  ArrayP<ItemRef> array;
  const ItemRef a = Make("a");
  array.Add(a);
  array.Add(nullptr);
  EXPECT_FALSE(array.Remove(Make("a")));  // equal, but another object
  EXPECT_EQ(array.IndexOf(nullptr), 1);
  EXPECT_TRUE(array.Contains(a));
  EXPECT_EQ(array.IndexOf([](const ItemRef& item) { return item == nullptr; }), 1);
  EXPECT_TRUE(array.Remove(a));
  EXPECT_EQ(array.Count, 1);
  EXPECT_EQ(array[1].Item, nullptr);  // the freed slot is cleared
}

TEST(ArrayP, SwapRemoveOfAnItemKeepsTheLastSlot) {
  ArrayP<ItemRef> array(4);
  const ItemRef a = Make("a");
  const ItemRef b = Make("b");
  const ItemRef c = Make("c");
  array.Add(a);
  array.Add(b);
  array.Add(c);
  // The last live item, c, is copied over a in slot 0 and Count drops from 3 to 2. Unlike Remove,
  // this does not clear the vacated slot 2.
  array.SwapRemove(a);
  EXPECT_EQ(array.Count, 2);
  EXPECT_EQ(array[0].Item, c);
  EXPECT_EQ(array[1].Item, b);
  EXPECT_EQ(array[2].Item, c);
  array.SwapRemove(c);  // c in slot 0 goes; slot 2 still holds c beyond Count
  array.SwapRemove(Make("x"));
  array.Count = 1;
  array.SwapRemove(c);  // c lies only beyond Count: nothing
  EXPECT_EQ(array.Count, 1);
}

TEST(ArrayP, CopyToWritesUnwrappedItemsUntilTheDestinationEnds) {
  ArrayP<ItemRef> array;
  const ItemRef a = Make("a");
  const ItemRef b = Make("b");
  array.Add(a);
  array.Add(b);
  std::vector<ItemRef> four(4);
  array.CopyTo(four, 2);
  EXPECT_EQ(four[2], a);
  EXPECT_EQ(four[3], b);
  // Only index 2 is free from the start position: a is written there, then b would need index 3
  // and the call throws. There is no check up front and no rollback.
  std::vector<ItemRef> three(3);
  EXPECT_THROW(array.CopyTo(three, 2), Base::IndexOutOfRangeException);
  EXPECT_EQ(three[2], a);  // what fitted was written
}

TEST(ArrayP, EnumeratesTheItemsAndChecksAddUnchecked) {
  ArrayP<ItemRef> array(2);
  const ItemRef a = Make("a");
  array.AddUnchecked(a);
  array.AddUnchecked(nullptr);
  // Both slots are in use, and AddUnchecked throws rather than growing the storage.
  EXPECT_THROW(array.AddUnchecked(a), Base::IndexOutOfRangeException);
  std::vector<ItemRef> seen;
  for (const ItemRef& item : array) seen.push_back(item);
  EXPECT_EQ(seen, (std::vector<ItemRef>{a, nullptr}));
  // Insert does grow a full array, and it shifts a from slot 0 to slot 1.
  array.Insert(0, nullptr);
  EXPECT_EQ(array.Count, 3);
  EXPECT_EQ(array[1].Item, a);
}

TEST(InitializerArray, ReusesObjectsLeftBeyondCount) {
  int made = 0;
  InitializerArray<ItemRef> array([&made] { return Make(std::to_string(made++).c_str()); }, 2);
  const ItemRef first = array.AddInitialize();
  const ItemRef second = array.AddInitialize();
  const ItemRef third = array.AddInitialize();
  EXPECT_EQ(made, 3);
  EXPECT_EQ(array.Capacity(), 4);
  // Reset sets the array back to no live items but leaves the objects in their slots, so the next
  // three calls hand out the same pointers without running the factory.
  array.Reset();
  EXPECT_EQ(array.AddInitialize(), first);
  EXPECT_EQ(array.AddInitialize(), second);
  EXPECT_EQ(array.AddInitialize(), third);
  EXPECT_EQ(made, 3);
  // The fourth slot has never held an object, so the factory runs again.
  array.AddInitialize();
  EXPECT_EQ(made, 4);
  array.Clear();
  array.AddInitialize();
  array.AddInitialize();
  EXPECT_EQ(made, 6);  // Clear emptied the live slots
}

TEST(FixedArray3, IndexAndIdentitySearches) {
  FixedArray3<ItemRef> slots;
  EXPECT_TRUE(slots.Contains(nullptr));
  const ItemRef a = Make("a");
  slots[1] = a;
  slots[2] = a;
  // With a in slots 1 and 2, the lowest index is returned.
  EXPECT_EQ(slots.IndexOf(a), 1);
  EXPECT_EQ(slots.IndexOf(Make("a")), -1);
  EXPECT_THROW(slots[3], Base::IndexOutOfRangeException);
  EXPECT_THROW(slots[-1] = a, Base::IndexOutOfRangeException);
  FixedArray3<ItemRef> copy = slots;  // a value
  slots.Clear();
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_EQ(copy[1], a);
}

TEST(ArrayDebugView, ShowsTheLiveItems) {
  auto array = std::make_shared<Array<int>>();
  array->Add(1);
  array->Add(2);
  array->Add(3);
  EXPECT_EQ(detail::ArrayDebugView<int>(array).Items(), (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(detail::ArrayDebugView<int>(nullptr), Base::ArgumentNullException);
}

}  // namespace
}  // namespace Quarn::Collections
