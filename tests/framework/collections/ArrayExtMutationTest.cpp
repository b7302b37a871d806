/*
 * Checks the ArrayExt methods that change collections. Const or temporary vectors act as plain
 * arrays, whose methods return the result, while modifiable vectors act as lists and are changed
 * in place, as is the framework's Array. The same method name can behave differently in the two
 * forms, which the tests show side by side. The last test covers elements that store their own
 * position, which each change has to keep in step with the slot they occupy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/ArrayExt.h"
#include "framework/collections/IArrayElement.h"

namespace Quarn::Collections {
namespace {

using Strings = std::vector<std::string>;
const Strings kLetters{"a", "b", "c"};

TEST(ArrayExtMutation, PlainArraysComeBackResized) {
  EXPECT_EQ(ArrayExt::Add(Strings{}, "x"), (Strings{"x"}));
  EXPECT_EQ(ArrayExt::Add(kLetters, "d"), (Strings{"a", "b", "c", "d"}));
  EXPECT_EQ(ArrayExt::InsertFirst(Strings{}, "x"), (Strings{"x"}));
  EXPECT_EQ(ArrayExt::InsertFirst(kLetters, "z"), (Strings{"z", "a", "b", "c"}));
  EXPECT_EQ(ArrayExt::AddRange(kLetters, Strings{"d", "e"}), (Strings{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(ArrayExt::AddUnique(kLetters, "a"), kLetters);
  EXPECT_EQ(ArrayExt::AddUnique(kLetters, "d"), (Strings{"a", "b", "c", "d"}));

  struct Removal {
    std::int32_t index;
    Strings expected;
  };
  // An index outside the array is not an error: 3 and 7 drop the last item, and -1 drops the
  // first.
  for (const Removal& r : {Removal{1, {"a", "c"}},
                           {3, {"a", "b"}},
                           {7, {"a", "b"}},
                           {-1, {"b", "c"}},
                           {0, {"b", "c"}}}) {
    EXPECT_EQ(ArrayExt::RemoveAt(kLetters, r.index), r.expected) << r.index;
  }
  // There is nothing to drop, and the length less one would be negative, so an empty array throws
  // instead of coming back unchanged.
  EXPECT_THROW(ArrayExt::RemoveAt(Strings{}, 0), Base::OverflowException);

  const Strings five{"a", "b", "c", "d", "e"};
  EXPECT_EQ(ArrayExt::RemoveRange(five, 1, 2), (Strings{"a", "d", "e"}));
  EXPECT_THROW(ArrayExt::RemoveRange(kLetters, 2, 2), Base::IndexOutOfRangeException);
  EXPECT_EQ(ArrayExt::GetRange(kLetters, 1, 2), (Strings{"b", "c"}));
  EXPECT_THROW(ArrayExt::GetRange(kLetters, 2, 2), Base::IndexOutOfRangeException);
}

TEST(ArrayExtMutation, SetRangeWritesOverOrMakesANewArray) {
  Strings four{"a", "b", "c", "d"};
  // Two items from index 1 fit into four, so the array passed in is written over and handed back.
  four = ArrayExt::SetRange(std::move(four), Strings{"x", "y"}, 1);
  EXPECT_EQ(four, (Strings{"a", "x", "y", "d"}));
  const Strings two{"a", "b"};
  // 1 + 2 needs three slots and there are two, so a new array is made. The old items are not
  // carried over: slot 0 is empty and not "a".
  EXPECT_EQ(ArrayExt::SetRange(two, Strings{"x", "y"}, 1), (Strings{"", "x", "y"}));
  EXPECT_EQ(two, (Strings{"a", "b"}));
  // A source longer than the target comes back as the result. A shorter one, as in the next case,
  // is written over the front.
  EXPECT_EQ(ArrayExt::SetRangeOrReturnIfBigger(two, Strings{"x", "y", "z"}),
            (Strings{"x", "y", "z"}));
  EXPECT_EQ(ArrayExt::SetRangeOrReturnIfBigger(kLetters, Strings{"x"}), (Strings{"x", "b", "c"}));
}

TEST(ArrayExtMutation, ReserveResizeAndEnsure) {
  // The capacity 5 is rounded up to 8.
  EXPECT_EQ(ArrayExt::EnsureCapacity(kLetters, 5), Strings(8));  // nothing copied
  EXPECT_EQ(ArrayExt::EnsureCapacity(kLetters, 2), kLetters);
  // Rounds up to 8 as well, but keeps the existing items.
  EXPECT_EQ(ArrayExt::ReservePowerOfTwo(kLetters, 5), (Strings{"a", "b", "c", "", "", "", "", ""}));
  // Grows to exactly the requested size and, as the next line shows, never shrinks. Resize below
  // does both.
  EXPECT_EQ(ArrayExt::Reserve(kLetters, 5), (Strings{"a", "b", "c", "", ""}));
  EXPECT_EQ(ArrayExt::Reserve(kLetters, 2), kLetters);
  EXPECT_EQ(ArrayExt::Resize(kLetters, 3), kLetters);
  EXPECT_EQ(ArrayExt::Resize(kLetters, 2), (Strings{"a", "b"}));
  EXPECT_EQ(ArrayExt::EnsureSize(kLetters, 2), kLetters);
  EXPECT_EQ(ArrayExt::EnsureSize(kLetters, 4), (Strings{"a", "b", "c", ""}));
}

TEST(ArrayExtMutation, InPlaceOnArraysAndLists) {
  Strings filled{"a", "b"};
  ArrayExt::Fill(filled, "z");
  EXPECT_EQ(filled, (Strings{"z", "z"}));
  Strings swapped = kLetters;
  ArrayExt::Swap(swapped, 0, 2);
  EXPECT_EQ(swapped, (Strings{"c", "b", "a"}));
  EXPECT_THROW(ArrayExt::Swap(swapped, 0, 3), Base::IndexOutOfRangeException);

  struct Move {
    std::int32_t from;
    std::int32_t to;
    Strings expected;
  };
  const Strings five{"a", "b", "c", "d", "e"};
  // The item ends up at index "to" and those in between close the gap: moving 0 to 3 shifts "b",
  // "c" and "d" left, and moving 4 to 1 shifts them right.
  for (const Move& m : {Move{0, 3, {"b", "c", "d", "a", "e"}},
                        {4, 1, {"a", "e", "b", "c", "d"}},
                        {0, 1, {"b", "a", "c", "d", "e"}},
                        {2, 2, five}}) {
    Strings list = five;
    ArrayExt::Reorder(list, m.from, m.to);
    EXPECT_EQ(list, m.expected) << m.from << "->" << m.to;
  }

  Strings list{"a", "b"};
  EXPECT_FALSE(ArrayExt::AddUnique(list, "a"));  // the list form changes the list itself
  EXPECT_TRUE(ArrayExt::AddUnique(list, "c"));
  EXPECT_EQ(list, kLetters);
  Strings two{"a", "b"};
  ArrayExt::EnsureCapacity(two, 4);  // the list form grows the item count
  EXPECT_EQ(two, (Strings{"a", "b", "", ""}));
  ArrayExt::EnsureCapacity(two, 1);
  EXPECT_EQ(two.size(), 4u);

  Strings removing{"a", "b", "c", "d"};
  // The last item fills the freed slot, so "d" lands at index 0 and the order is not kept.
  ArrayExt::SwapRemove(removing, 0);
  EXPECT_EQ(removing, (Strings{"d", "b", "c"}));
  ArrayExt::SwapRemove(removing, std::string("b"));
  EXPECT_EQ(removing, (Strings{"d", "c"}));
  ArrayExt::SwapRemove(removing, std::string("x"));
  EXPECT_EQ(removing, (Strings{"d", "c"}));
  std::vector<int> numbers{5, 6, 7};
  ArrayExt::SwapRemove(numbers, 0);  // a number is an index
  EXPECT_EQ(numbers, (std::vector<int>{7, 6}));

  // "b" and "c" both match, but only the first match is removed.
  EXPECT_TRUE(ArrayExt::RemoveFirst(list, [](const std::string& s) { return s > "a"; }));
  EXPECT_EQ(list, (Strings{"a", "c"}));
  EXPECT_FALSE(ArrayExt::RemoveFirst(list, [](const std::string&) { return false; }));
  EXPECT_EQ(ArrayExt::RemoveLast(list), "c");
  EXPECT_EQ(list, (Strings{"a"}));
  Strings empty;
  // An empty list gives a default value instead of an exception.
  EXPECT_EQ(ArrayExt::RemoveLast(empty), "");
}

TEST(ArrayExtMutation, OnTheFrameworkArray) {
  Array<std::string> array(4);
  EXPECT_TRUE(ArrayExt::AddUnique(array, "a"));
  EXPECT_FALSE(ArrayExt::AddUnique(array, "a"));
  array.Add("b");
  // Slot 3 lies beyond the count of 2, so its text shows whether Fill stops at the count.
  array.Items[3] = "left";
  ArrayExt::Fill(array, "f");
  // Asks for four items to see past the count: slot 2 is untouched and slot 3 keeps its text.
  EXPECT_EQ(array.ToArray(4), (Strings{"f", "f", "", "left"}));
  array.Add("c");
  // Of "f", "f", "c" only the first "f" goes, and "c" moves into its place.
  ArrayExt::SwapRemove(array, "f");
  EXPECT_EQ(array.ToArray(), (Strings{"c", "f"}));
  EXPECT_TRUE(ArrayExt::RemoveFirst(array, [](const std::string& s) { return s == "f"; }));
  EXPECT_FALSE(ArrayExt::RemoveFirst(
      array, std::string("z"), [](const std::string& s, const std::string& z) { return s == z; }));
  EXPECT_EQ(array.ToArray(), (Strings{"c"}));
}

// Stores the position that ArrayExt assigns through SetArrayIndex, with -1 until it has been
// added. There is one index for each element, so it describes only the collection that set it
// last.
class Element : public IArrayElement {
 public:
  explicit Element(std::string name) : name(std::move(name)) {}
  std::int32_t ArrayIndex() const override { return index_; }
  void SetArrayIndex(std::int32_t value) override { index_ = value; }
  std::string name;

 private:
  std::int32_t index_ = -1;
};
using ElementRef = std::shared_ptr<Element>;

std::vector<ElementRef> Elements(int count) {
  std::vector<ElementRef> elements;
  for (int i = 0; i < count; ++i)
    elements.push_back(std::make_shared<Element>("e" + std::to_string(i)));
  return elements;
}

// Joins each name with the stored index in slot order, so one comparison checks both the order and
// the positions.
std::string Names(const Array<ElementRef>& array) {
  std::string text;
  for (const ElementRef& e : array) text += e->name + "@" + std::to_string(e->ArrayIndex()) + " ";
  return text;
}

TEST(ArrayExtMutation, ElementsKnowTheirPositions) {
  auto e = Elements(4);
  Array<ElementRef> array;
  for (int i = 0; i < 3; ++i) ArrayExt::AddElement(array, e[static_cast<size_t>(i)]);
  EXPECT_EQ(Names(array), "e0@0 e1@1 e2@2 ");
  // "e2" moves from the end into slot 0, and its stored index has to change from 2 to 0.
  ArrayExt::SwapRemoveElement(array, e[0]);
  EXPECT_EQ(Names(array), "e2@0 e1@1 ");
  EXPECT_EQ(array.Items[2], nullptr);  // cleared by the removal
  // Exchanges the two slots and the two stored indexes together.
  ArrayExt::SwapElement(array, e[2], e[1]);
  EXPECT_EQ(Names(array), "e1@0 e2@1 ");

  Array<ElementRef> four;
  // Adds the same elements to a second array, which overwrites the indexes left by the first.
  for (const auto& element : e) ArrayExt::AddElement(four, element);
  // Keeps the order, unlike the swapping form: "e3" shifts from 3 to 2 and its index follows.
  ArrayExt::RemoveElement(four, e[2]);
  EXPECT_EQ(Names(four), "e0@0 e1@1 e3@2 ");

  std::vector<ElementRef> list;
  for (const auto& element : e) ArrayExt::AddElement(list, element);
  // "e3" is last and takes slot 1, so both the slot and its stored index are checked below.
  ArrayExt::SwapRemoveElement(list, e[1]);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1], e[3]);
  EXPECT_EQ(e[3]->ArrayIndex(), 1);
  ArrayExt::SwapRemoveElement(list, e[2]);  // the last one: nothing moves
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
}  // namespace Quarn::Collections
