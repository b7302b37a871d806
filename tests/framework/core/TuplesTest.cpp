/*
 * Checks small value holders with public fields: Pair to Penta, the identity wrapper Pointer, and
 * Segment, a window over a shared array. In the tuples an index outside the range falls on the
 * last field instead of failing. Where the field types differ, values pass through Base::Any,
 * which demands the exact type. Segment shares its array until it has to grow; then it takes a new
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "framework/core/utilities/Pair.h"
#include "framework/core/utilities/Penta.h"
#include "framework/core/utilities/Pointer.h"
#include "framework/core/utilities/Quat.h"
#include "framework/core/utilities/RefPointer.h"
#include "framework/core/utilities/Segment.h"
#include "framework/core/utilities/Trio.h"
#include "framework/core/utilities/Tuple.h"

namespace Quarn {
namespace {

// Has an equality of its own, so pairs holding references to it compare by value; Plain has none
// and shows comparison by identity.
struct Named {
  std::string name;
  friend bool operator==(const Named&, const Named&) = default;
};
struct Plain {};

TEST(Pair, IndexAddressesBForEveryIndexButZero) {
  Pair<int> pair(1, 2);
  EXPECT_EQ(pair[0], 1);
  for (int index : {1, 2, 3, -1, 99}) EXPECT_EQ(pair[index], 2) << index;
  // The index gives a reference, so an assignment through any index but 0 lands in B.
  pair[7] = 9;
  EXPECT_EQ(pair.B, 9);
  EXPECT_EQ(pair.A, 1);
}

TEST(Pair, EqualityComparesComponents) {
  EXPECT_EQ(Pair<int>(1, 2), Pair<int>(1, 2));
  EXPECT_NE(Pair<int>(1, 2), Pair<int>(2, 1));
  // The extra parentheses keep the commas between template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((Pair<int, std::string>(1, "a").Equals(Pair<int, std::string>(1, "a"))));
  // Empty references are equal; references with an equality of their own compare by value,
  // others by identity.
  using Refs = Pair<std::shared_ptr<Named>, std::shared_ptr<Plain>>;
  EXPECT_EQ(Refs(nullptr, nullptr), Refs(nullptr, nullptr));
  EXPECT_EQ(Refs(std::make_shared<Named>(Named{"x"}), nullptr),
            Refs(std::make_shared<Named>(Named{"x"}), nullptr));
  EXPECT_NE(Refs(nullptr, std::make_shared<Plain>()), Refs(nullptr, std::make_shared<Plain>()));
  EXPECT_NE(Refs(std::make_shared<Named>(Named{"x"}), nullptr), Refs(nullptr, nullptr));
}

TEST(Pair, HashIsAx397XorB) {
  // 1 * 397 = 397, whose bit of value 2 is clear, so the XOR with 2 gives 399. Below, true hashes
  // as 1 and an empty reference as 0.
  EXPECT_EQ((Pair<int, int>(1, 2).GetHashCode()), 399);
  EXPECT_EQ(Pair<int>(0, 5).GetHashCode(), 5);
  EXPECT_EQ((Pair<bool, int>(true, 0).GetHashCode()), 397);
  EXPECT_EQ((Pair<std::shared_ptr<Plain>, int>(nullptr, 3).GetHashCode()), 3);
  // The order of the components matters: {2, 1} is a separate entry, while the repeated {1, 2} is
  // dropped.
  std::unordered_set<Pair<int, int>> set{{1, 2}, {1, 2}, {2, 1}};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Trio, IndexSearchAndClear) {
  Trio<int> trio(4, 7, 7);
  EXPECT_EQ(trio[0], 4);
  EXPECT_EQ(trio[1], 7);
  EXPECT_EQ(trio[2], 7);
  EXPECT_EQ(trio[-1], 7);
  trio[5] = 8;
  EXPECT_EQ(trio.C, 8);
  // Makes B and C equal again, so that IndexOf has two matches and must report the first.
  trio.C = 7;
  EXPECT_EQ(trio.IndexOf(7), 1);
  EXPECT_EQ(trio.IndexOf(5), -1);
  EXPECT_TRUE(trio.Contains(4));
  EXPECT_FALSE(trio.Contains(5));
  trio.Clear();
  EXPECT_EQ(trio.A, 0);
  EXPECT_EQ(trio.B, 0);
  EXPECT_EQ(trio.C, 0);
}

TEST(Quat, IndexAddressesDForEveryOtherIndex) {
  Quat<int> quat(1, 2, 3, 4);
  EXPECT_EQ(quat[2], 3);
  EXPECT_EQ(quat[3], 4);
  EXPECT_EQ(quat[-2], 4);
}

TEST(Quat, TypedIndexGoesThroughBoxedValues) {
  auto quat = Quat<>::New(1, std::string("b"), 2.5f, true);
  EXPECT_EQ(quat[1].Cast<std::string>(), "b");
  EXPECT_EQ(quat[9].Cast<bool>(), true);
  // The fields differ in type, so the index hands out a boxed value and writing goes through Set.
  quat.Set(0, Base::Any::From(5));
  EXPECT_EQ(quat.A, 5);
  // 1.0 is a double and C is a float: unboxing does not convert between number types, and the
  // failed call leaves C as it was.
  EXPECT_THROW(quat.Set(2, Base::Any::From(1.0)), Base::InvalidCastException);
  EXPECT_EQ(quat.C, 2.5f);
}

TEST(Penta, IndexGivesEForFourAndBeyond) {
  Penta<int, int, int, std::string, char> penta(1, 2, 3, "d", 'e');
  EXPECT_EQ(penta[3].Cast<std::string>(), "d");
  EXPECT_EQ(penta[4].Cast<char>(), 'e');
  EXPECT_EQ(penta[9].Cast<char>(), 'e');
  EXPECT_THROW(penta.Set(4, Base::Any::From(std::string("x"))), Base::InvalidCastException);
  EXPECT_EQ(penta.E, 'e');
  // A negative index also falls on the last field, for writing as for reading.
  penta.Set(-1, Base::Any::From('z'));
  EXPECT_EQ(penta.E, 'z');
}

TEST(Tuple, NewInfersTheTypes) {
  // The number of arguments picks the holder. The explicit std::string matters, since a bare
  // literal would not give that type.
  auto pair = Tuple::New(1, std::string("a"));
  static_assert(std::is_same_v<decltype(pair), Pair<int, std::string>>);
  auto trio = Tuple::New(1, 2.0, 'c');
  static_assert(std::is_same_v<decltype(trio), Trio<int, double, char>>);
  EXPECT_EQ(trio.C, 'c');
}

TEST(Pointer, ComparesByIdentity) {
  auto a = std::make_shared<Named>(Named{"x"});
  auto b = std::make_shared<Named>(Named{"x"});
  // Pointer ignores the equality that Named defines, which Pair above does use.
  EXPECT_NE(Pointer(a), Pointer(b));  // equal objects, different identities
  EXPECT_EQ(Pointer(a), Pointer(a));
  EXPECT_EQ(Pointer<std::shared_ptr<Named>>(), Pointer<std::shared_ptr<Named>>());
  EXPECT_EQ(Pointer<std::shared_ptr<Named>>().GetHashCode(), 0);
  EXPECT_EQ(Pointer(a).GetHashCode(), Pointer(a).GetHashCode());
  RefPointer<std::shared_ptr<Named>> box;
  EXPECT_EQ(box.Item, nullptr);
}

TEST(Segment, OverAnArrayShares) {
  auto array = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Segment<int> segment(array);
  EXPECT_EQ(segment.Count, 10);
  EXPECT_EQ(segment.Start, 0);
  EXPECT_EQ(segment.Array, array);
  segment.Start = 2;
  segment.Count = 3;
  // Takes Count elements from Start, here indexes 2 to 4. CountFromStart ignores Count and gives
  // what the array holds from there on, 10 - 2 = 8.
  EXPECT_EQ(segment.ToArray(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(segment.CountFromStart(), 8);
  // Start and Count can be set without a check; the error comes when they are used, as 2 + 9 runs
  // past the 10 elements.
  segment.Count = 9;
  EXPECT_THROW(segment.ToArray(), Base::ArgumentException);
}

TEST(Segment, GrowsByTheMissingRoomOnly) {
  // The number is the room to allocate, not elements in use, so Count starts at 0.
  Segment<int> fresh(4);
  EXPECT_EQ(fresh.Array->size(), 4u);
  EXPECT_EQ(fresh.Count, 0);

  auto array = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Segment<int> segment(array);
  segment.Start = 8;
  // From index 8 there is room for 2 and 5 are wanted, so the array grows to 13 and not to some
  // doubled size. Growth makes a new array, so other holders of the old one stop sharing; elements
  // are carried over, the new ones are zero, and Start and Count stay.
  segment.EnsureCapacityFromStart(5);
  ASSERT_EQ(segment.Array->size(), 13u);
  EXPECT_NE(segment.Array, array);
  EXPECT_EQ((*segment.Array)[9], 9);
  EXPECT_EQ((*segment.Array)[12], 0);
  EXPECT_EQ(segment.Start, 8);
  EXPECT_EQ(segment.Count, 10);
  auto before = segment.Array;
  segment.EnsureCapacityFromStart(5);  // room enough now
  EXPECT_EQ(segment.Array, before);
  // Counts from the beginning of the array, whatever Start is.
  segment.EnsureCapacity(16);
  EXPECT_EQ(segment.Array->size(), 16u);
  EXPECT_EQ((*segment.Array)[9], 9);

  Segment<int> none;
  EXPECT_THROW(none.CountFromStart(), Base::NullReferenceException);
  EXPECT_THROW(Segment<int>(-1), Base::OverflowException);
}

}  // namespace
}  // namespace Quarn
