/*
 * Checks the ArrayExt operations that sort, convert, filter and print collections, on vectors,
 * maps, Array and lazily read sources. The sorting tests look at comparer calls and at the order
 * of equal items, so they pin the algorithm and not just a sorted result. The view tests read the
 * counters of Testing::Probe, which tell when a source is started, read and released. Tests on
 * Array write to slots beyond Count to show which operations stop there and which go on into the
 * storage.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "framework/collections/ArrayExt.h"
#include "tests/framework/collections/CountingSource.h"

namespace Quarn::Collections {
namespace {

using Strings = std::vector<std::string>;
using Tagged = std::pair<int, char>;

// Compares the number alone, so items that differ only in their letter are ties. Subtraction is
// enough here because such small values cannot overflow.
int ByNumber(const Tagged& a, const Tagged& b) { return a.first - b.first; }

std::string Tags(const std::vector<Tagged>& items) {
  std::string text;
  for (const Tagged& t : items) text += std::to_string(t.first) + t.second + " ";
  return text;
}

TEST(Quicksort, SortsWithTheFrameworkTieOrder) {
  std::vector<int> numbers{3, 1, 2};
  ArrayExt::Quicksort(numbers, [](int a, int b) { return a - b; });
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

  std::vector<Tagged> ties{{1, 'A'}, {1, 'B'}, {0, 'C'}};
  ArrayExt::Quicksort(ties, ByNumber);
  // A stable sort would give 0C 1A 1B. Here 1A and 0C have in effect traded places, which puts 1B
  // ahead of 1A.
  EXPECT_EQ(Tags(ties), "0C 1B 1A ");
  std::vector<Tagged> pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
  ArrayExt::Quicksort(pairs, ByNumber);
  EXPECT_EQ(Tags(pairs), "1d 1b 2a 2c ");
}

TEST(Quicksort, ComparerCallsAndRanges) {
  std::vector<std::pair<int, int>> calls;
  auto record = [&calls](int a, int b) {
    calls.emplace_back(a, b);
    return a - b;
  };
  std::vector<int> one{7};
  ArrayExt::Quicksort(one, record);
  // A single item still costs two calls with equal arguments, so a comparer must return 0 for
  // them.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{7, 7}, {7, 7}}));  // element against itself

  calls.clear();
  std::vector<int> empty;
  ArrayExt::Quicksort(empty, record);
  Array<int> noItems;
  ArrayExt::Quicksort(noItems, record);
  EXPECT_TRUE(calls.empty());

  std::vector<int> part{9, 5, 4, 3, 0};
  // Slots 1 to 3 are sorted in place; 9 and 0 stay where they are.
  ArrayExt::Quicksort(part, 1, 3, [](int a, int b) { return a - b; });
  EXPECT_EQ(part, (std::vector<int>{9, 3, 4, 5, 0}));

  Array<int> array(8);
  for (int v : {4, 2, 3}) array.Add(v);
  array.Items[3] = -1;  // beyond Count: not sorted
  ArrayExt::Quicksort(array, [](int a, int b) { return a - b; });
  // Length 4 reads one slot past Count and shows that -1 was not moved to the front.
  EXPECT_EQ(array.ToArray(4), (std::vector<int>{2, 3, 4, -1}));

  std::vector<int> broken{2, 1};
  // The comparer never returns 0 or more, so nothing stops a scan that waits for such a result. An
  // index error is expected instead of a read outside the storage.
  EXPECT_THROW(ArrayExt::Quicksort(broken, [](int, int) { return -1; }),
               Base::IndexOutOfRangeException);  // the scan runs off the range
  std::vector<int> outside{1, 2};
  EXPECT_THROW(ArrayExt::Quicksort(outside, 0, 5, [](int a, int b) { return a - b; }),
               Base::IndexOutOfRangeException);
}

TEST(ArrayExtConversion, ArraysListsAndMaps) {
  const Strings abc{"a", "b", "c"};
  // Compares addresses: the vector comes back by reference and is not copied, so the result lives
  // only as long as abc.
  EXPECT_EQ(&ArrayExt::ToArray(abc), &abc);
  EXPECT_EQ(ArrayExt::ToList(abc), abc);
  EXPECT_EQ(&ArrayExt::Empty<int>(), &ArrayExt::Empty<int>());
  EXPECT_TRUE(ArrayExt::Empty<int>().empty());

  auto byFirst = ArrayExt::ToDictionary(abc, [](const std::string& s) { return s[0]; });
  EXPECT_EQ(byFirst.at('b'), "b");
  auto lengths = ArrayExt::ToDictionary(
      abc, [](const std::string& s) { return s; }, [](const std::string& s) { return s.size(); });
  EXPECT_EQ(lengths.at("c"), 1u);
  // Both items have the key 'a'. A duplicate key is an error and does not overwrite the first
  // entry.
  EXPECT_THROW(
      ArrayExt::ToDictionary(Strings{"ab", "ac"}, [](const std::string& s) { return s[0]; }),
      Base::ArgumentException);

  EXPECT_EQ(ArrayExt::ConvertAll(abc, [](const std::string& s) { return s + s; }),
            (Strings{"aa", "bb", "cc"}));
  EXPECT_EQ(ArrayExt::Clone(abc, 5), (Strings{"a", "b", "c", "", ""}));
  EXPECT_EQ(ArrayExt::Clone(abc, 2), (Strings{"a", "b"}));
}

TEST(ArrayExtConversion, CloneOfAnArray) {
  Array<int> array(8);
  for (int v : {1, 2, 3}) array.Add(v);
  // Fills a slot past Count, which stays 3, so the clones below can show whether they read it.
  array.Items[3] = 40;
  auto doubled = ArrayExt::Clone(array, [](int v) { return v * 2; });
  EXPECT_EQ(doubled->Capacity(), 8);
  EXPECT_EQ(doubled->ToArray(), (std::vector<int>{2, 4, 6}));
  auto two = ArrayExt::Clone(array, 2, [](int v) { return v; });
  EXPECT_EQ(two->Count, 2);
  auto past = ArrayExt::Clone(array, 4, [](int v) { return v; });
  EXPECT_EQ(past->ToArray(), (std::vector<int>{1, 2, 3, 40}));  // slots past Count as they lie
  // The storage limits the length, not Count: 4 was accepted with three items, but 9 exceeds the 8
  // slots.
  EXPECT_THROW(ArrayExt::Clone(array, 9, [](int v) { return v; }), Base::IndexOutOfRangeException);
}

// The virtual destructor makes the type polymorphic, which a run-time check for Cat or Dog behind
// an Animal pointer needs.
struct Animal {
  virtual ~Animal() = default;
};
struct Cat : Animal {};
struct Dog : Animal {};

TEST(ArrayExtConversion, CastAndTypeFilters) {
  auto cat = std::make_shared<Cat>();
  const std::vector<std::shared_ptr<Animal>> mixed{nullptr, cat};
  // Cast keeps the null in its place, whereas Where below leaves out both the null and the Dog.
  EXPECT_EQ(ArrayExt::Cast<std::shared_ptr<Cat>>(mixed),
            (std::vector<std::shared_ptr<Cat>>{nullptr, cat}));
  const std::vector<std::shared_ptr<Animal>> withDog{cat, std::make_shared<Dog>()};
  EXPECT_THROW(ArrayExt::Cast<std::shared_ptr<Cat>>(withDog), Base::InvalidCastException);

  const std::vector<std::shared_ptr<Animal>> animals{cat, nullptr, std::make_shared<Dog>()};
  EXPECT_EQ(ArrayExt::Where<std::shared_ptr<Cat>>(animals).ToVector(),
            (std::vector<std::shared_ptr<Cat>>{cat}));
  const std::vector<Base::Any> boxed{Base::Any::From(cat), Base::Any(), Base::Any::From(3)};
  // SafeCast skips the empty Any and the int without an error.
  EXPECT_EQ(ArrayExt::SafeCast<std::shared_ptr<Cat>>(boxed).ToVector(),
            (std::vector<std::shared_ptr<Cat>>{cat}));
}

TEST(ArrayExtConversion, GetListCreatesOnce) {
  std::unordered_map<int, std::vector<int>> lists;
  // A missing key gets a new list inside the map. The returned reference is that list, so the 5 is
  // found under the key afterwards.
  ArrayExt::GetList(lists, 1).push_back(5);
  EXPECT_EQ(&ArrayExt::GetList(lists, 1), &lists.at(1));
  EXPECT_EQ(lists.at(1), (std::vector<int>{5}));

  std::map<std::string, std::shared_ptr<std::vector<int>>> shared{{"none", nullptr}};
  // The presence of the key decides, not its value: a stored null is returned and not replaced.
  EXPECT_EQ(ArrayExt::GetList(shared, "none"), nullptr);
  auto made = ArrayExt::GetList(shared, "new");
  EXPECT_EQ(ArrayExt::GetList(shared, "new"), made);
}

TEST(ArrayExtViews, AreLazyAndWalkTheSourceEachPass) {
  Testing::Probe probe;
  int calls = 0;
  // The 10 is state that reaches the callback by reference. The callback leaves it unchanged, so
  // both passes add 10.
  auto view = ArrayExt::Select(Testing::Counting(probe, std::vector<int>{1, 2}), 10,
                               [&calls](int v, int& offset) {
                                 ++calls;
                                 return v + offset;
                               });
  EXPECT_EQ(probe.started, 0);
  EXPECT_EQ(view.ToVector(), (std::vector<int>{11, 12}));
  EXPECT_EQ(view.ToVector(), (std::vector<int>{11, 12}));
  // Two items in two passes: results are not cached, and the source is started again each time.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(probe.started, 2);
  EXPECT_EQ(probe.released, 2);

  const Strings abcd{"a", "b", "c", "d"};
  EXPECT_EQ(
      ArrayExt::WhereIndexed(abcd, [](int i, const std::string&) { return i % 2 == 0; }).ToVector(),
      (Strings{"a", "c"}));
  EXPECT_EQ(
      ArrayExt::SelectIndexed(Strings{"x", "y"},
                              [](int i, const std::string& s) { return std::to_string(i) + s; })
          .ToVector(),
      (Strings{"0x", "1y"}));

  Testing::Probe early;
  for (int v : ArrayExt::WhereIndexed(Testing::Counting(early, std::vector<int>{1, 2, 3, 4}),
                                      [](int, int) { return true; })) {
    if (v == 2) break;
  }
  // Leaving the loop at 2 means 3 and 4 are not read, yet the source is still released.
  EXPECT_EQ(early.read, 2);
  EXPECT_EQ(early.released, 1);
}

TEST(ArrayExtViews, ReleaseTheSourceWhenACallbackFails) {
  Testing::Probe probe;
  auto view = ArrayExt::SelectIndexed(Testing::Counting(probe, std::vector<int>{1, 2, 3}),
                                      [](int i, int v) {
                                        // Fails on the second of three items, so the release
                                        // cannot come from reaching the end.
                                        if (i == 1) throw Base::FormatException();
                                        return v;
                                      });
  EXPECT_THROW(view.ToVector(), Base::FormatException);
  EXPECT_EQ(probe.released, 1);
}

TEST(ArrayExtLogString, JoinsStandardTexts) {
  EXPECT_EQ(ArrayExt::ToLogString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
  EXPECT_EQ(ArrayExt::ToLogString(std::vector<int>{}, ", "), "");
  const std::vector<std::shared_ptr<std::string>> withNone{nullptr,
                                                           std::make_shared<std::string>("x")};
  // A null item prints as empty text but keeps its separator.
  EXPECT_EQ(ArrayExt::ToLogString(withNone, ", "), ", x");
  EXPECT_EQ(ArrayExt::ToLogStringWithComma(std::vector<bool>{true, false}), "True, False");
  EXPECT_EQ(ArrayExt::ToLogString(
                std::vector<int>{1, 2}, [](int v) { return "<" + std::to_string(v) + ">"; }, ""),
            "<1><2>");
  // An empty function selects the standard texts. Calling it would throw std::bad_function_call.
  std::function<std::string(const int&)> none;
  EXPECT_EQ(ArrayExt::ToLogString(std::vector<int>{1, 2}, none, "-"), "1-2");
  // Null texts count as empty, so just the separator between the two items remains.
  EXPECT_EQ(ArrayExt::ToLogString(
                std::vector<int>{1, 2}, [](int) -> const char* { return nullptr; }, ","),
            ",");
  Testing::Probe probe;
  EXPECT_EQ(ArrayExt::ToLogString(Testing::Counting(probe, std::vector<int>{4, 5}), "+"), "4+5");
  EXPECT_EQ(probe.started, 1);
  const std::vector<Base::Any> loose{Base::Any::From(1), Base::Any(), Base::Any::From(3)};
  EXPECT_EQ(ArrayExt::ToLogStringWithComma(loose), "1, , 3");
  EXPECT_EQ(ArrayExt::ToLogString(std::vector<double>{0.5, 2.0}, ";"), "0.5;2");
}

}  // namespace
}  // namespace Quarn::Collections
