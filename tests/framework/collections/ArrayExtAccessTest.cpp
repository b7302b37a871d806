/*
 * Checks the ArrayExt methods that look things up: index access with clamping, shifting or
 * looping, searches, best matches, sums and visiting. Cases run on vectors, with some repeated on
 * the framework's own Array. Bad input either gives a default value or throws, depending on the
 * method, and the tests fix which one applies. A few methods that also change their collection,
 * such as FirstOrCreate and TryDequeue, are covered here as well.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/ArrayExt.h"
#include "tests/framework/collections/CountingSource.h"

namespace Quarn::Collections {
namespace {

using Strings = std::vector<std::string>;
// Shared by the tests and const, so no call can change it for the next one.
const Strings kAbc{"a", "b", "c"};

TEST(ArrayExtAccess, RangeAndSafeAccess) {
  EXPECT_FALSE(ArrayExt::IsInRange(Strings{}, 0));
  EXPECT_FALSE(ArrayExt::IsInRange(kAbc, -1));
  EXPECT_TRUE(ArrayExt::IsInRange(kAbc, 2));
  EXPECT_FALSE(ArrayExt::IsInRange(kAbc, 3));

  EXPECT_EQ(ArrayExt::GetSafeWithClamp(kAbc, 7), "c");
  EXPECT_EQ(ArrayExt::GetSafeWithClamp(kAbc, -4), "a");
  // An empty collection has no nearest item to clamp to, so the result is a default value.
  EXPECT_EQ(ArrayExt::GetSafeWithClamp(Strings{}, 0), "");
  Array<std::string> array(kAbc);
  EXPECT_EQ(ArrayExt::GetSafeWithClamp(array, 9), "c");

  EXPECT_EQ(ArrayExt::GetSafeOrDefault(kAbc, 1), "b");
  EXPECT_EQ(ArrayExt::GetSafeOrDefault(kAbc, 3), "");
  EXPECT_EQ(ArrayExt::GetSafeOrDefault(array, -1), "");

  // Only an index past the end gives the default here. A negative one throws, unlike with
  // GetSafeOrDefault above.
  EXPECT_EQ(ArrayExt::GetIndexOrDefault(kAbc, 3), "");
  EXPECT_THROW(ArrayExt::GetIndexOrDefault(kAbc, -1), Base::IndexOutOfRangeException);
}

TEST(ArrayExtAccess, ShiftedAccess) {
  // The shift is added to the index: 2 + 1 = 3 is out of range and gives the default, while 2 - 2
  // = 0 gives "a".
  EXPECT_EQ(ArrayExt::GetShifted(kAbc, 2, 1), "");
  EXPECT_EQ(ArrayExt::GetShifted(kAbc, 2, -2), "a");
  EXPECT_EQ(ArrayExt::GetShifted(kAbc, 0, -1), "");
  EXPECT_EQ(ArrayExt::GetShifted(kAbc, INT_MAX, 1), "");  // wraps to a negative index
  EXPECT_EQ(ArrayExt::GetShifted(Array<std::string>(kAbc), 1, 1), "c");
}

TEST(ArrayExtAccess, LoopingAccess) {
  // The index is taken modulo the count: 4 gives 1 and 8 gives 2.
  EXPECT_EQ(ArrayExt::GetLooping(kAbc, 4), "b");
  EXPECT_EQ(ArrayExt::GetLooping(kAbc, 8), "c");
  // Negative indexes are not wrapped to the end, and an empty collection throws the same exception
  // instead of dividing by zero.
  EXPECT_THROW(ArrayExt::GetLooping(kAbc, -1), Base::IndexOutOfRangeException);
  EXPECT_THROW(ArrayExt::GetLooping(Strings{}, 0), Base::IndexOutOfRangeException);

  struct Case {
    std::int32_t start;
    const char* element;
    std::int32_t after;
  };
  // The index is raised first and goes to 0 if it is then past the end: 2 becomes 3 and then 0,
  // and 5 becomes 6 and then 0. A start of -1 simply becomes 0.
  for (const Case& c : {Case{2, "a", 0}, {-1, "a", 0}, {5, "a", 0}, {0, "b", 1}}) {
    std::int32_t index = c.start;
    EXPECT_EQ(ArrayExt::GetNextLooping(kAbc, &index), c.element) << c.start;
    EXPECT_EQ(index, c.after) << c.start;
    EXPECT_EQ(ArrayExt::GetNextLooping(kAbc, c.start), c.element) << c.start;  // by value
  }
  // -3 becomes -2. Only the upper end wraps, so the read fails.
  std::int32_t belowMinusOne = -3;
  EXPECT_THROW(ArrayExt::GetNextLooping(kAbc, &belowMinusOne), Base::IndexOutOfRangeException);
  EXPECT_EQ(belowMinusOne, -2);  // written before the read fails
  std::int32_t onArray = 2;
  EXPECT_EQ(ArrayExt::GetNextLooping(Array<std::string>(kAbc), &onArray), "a");

  // The mirror case: the index is lowered first, and a negative result goes to the last item. 0
  // becomes -1 and then 2, -7 becomes -8 and then 2, while 3 becomes 2 without wrapping.
  for (const Case& c : {Case{0, "c", 2}, {3, "c", 2}, {-7, "c", 2}, {2, "b", 1}}) {
    std::int32_t index = c.start;
    EXPECT_EQ(ArrayExt::GetPreviousLooping(kAbc, &index), c.element) << c.start;
    EXPECT_EQ(index, c.after) << c.start;
    EXPECT_EQ(ArrayExt::GetPreviousLooping(kAbc, c.start), c.element) << c.start;
  }
  // 5 becomes 4, which is still past the end and is not wrapped, so the read throws after the
  // index has been written.
  std::int32_t pastEnd = 5;
  EXPECT_THROW(ArrayExt::GetPreviousLooping(kAbc, &pastEnd), Base::IndexOutOfRangeException);
  EXPECT_EQ(pastEnd, 4);
}

TEST(ArrayExtAccess, FirstLastAndDequeue) {
  EXPECT_EQ(ArrayExt::Last(kAbc), "c");
  EXPECT_EQ(ArrayExt::Last(Strings{}), "");
  // The second argument counts back from the end. With three items, 1 reads index 1, while 3 and
  // -1 would read indexes -1 and 3 and so give the default.
  EXPECT_EQ(ArrayExt::Last(kAbc, 0), "c");
  EXPECT_EQ(ArrayExt::Last(kAbc, 1), "b");
  EXPECT_EQ(ArrayExt::Last(kAbc, 3), "");
  EXPECT_EQ(ArrayExt::Last(kAbc, -1), "");
  EXPECT_EQ(ArrayExt::LastIndex(Strings{}), -1);
  EXPECT_EQ(ArrayExt::LastOrDefault(Strings{}), "");

  std::queue<int> queue;
  EXPECT_EQ(ArrayExt::TryDequeue(queue), 0);
  int result = 7;
  // An empty queue also resets the output, here from 7 to 0, so a caller that ignores the return
  // value does not keep an old result.
  EXPECT_FALSE(ArrayExt::TryDequeue(queue, result));
  EXPECT_EQ(result, 0);
  queue.push(4);
  queue.push(5);
  EXPECT_EQ(ArrayExt::TryDequeue(queue), 4);
  EXPECT_TRUE(ArrayExt::TryDequeue(queue, result));
  EXPECT_EQ(result, 5);
  EXPECT_TRUE(queue.empty());
}

TEST(ArrayExtAccess, IndexSearches) {
  std::int32_t index = 9;
  EXPECT_FALSE(ArrayExt::TryGetIndex(
      kAbc, [](const std::string& s) { return s == "x"; }, index));
  // A miss overwrites the earlier 9 with -1.
  EXPECT_EQ(index, -1);
  // The value to look for is passed through to the predicate, so the lambda needs no capture.
  EXPECT_TRUE(ArrayExt::TryIndexOf(
      kAbc, std::string("c"), [](const std::string& s, const std::string& c) { return s == c; },
      index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(ArrayExt::IndexOf(kAbc, "b"), 1);
  // Both "b" and "c" match and the first one wins. The next call searches for the last match,
  // where "a" and "b" qualify and "b" wins.
  EXPECT_EQ(ArrayExt::IndexOf(kAbc, [](const std::string& s) { return s > "a"; }), 1);
  EXPECT_EQ(ArrayExt::LastIndexOf(kAbc, [](const std::string& s) { return s < "c"; }), 1);
  EXPECT_EQ(ArrayExt::LastOrDefault(kAbc, [](const std::string& s) { return s < "c"; }), "b");
  // One result for each searched value, in the order of the search values, with -1 for a missing
  // one.
  EXPECT_EQ(ArrayExt::IndexesOf(kAbc, Strings{"c", "x", "a"}),
            (std::vector<std::int32_t>{2, -1, 0}));
  EXPECT_TRUE(ArrayExt::IndexesOf(kAbc, Strings{}).empty());
  EXPECT_TRUE(ArrayExt::Contains(kAbc, "a"));
  EXPECT_FALSE(ArrayExt::Contains(kAbc, "x"));
}

// Has no equality operator, so shared pointers to it can only be matched by address.
struct Plain {
  int id;
};

TEST(ArrayExtAccess, ReferenceElementsMatchByIdentity) {
  auto a = std::make_shared<Plain>(Plain{1});
  // Both items hold id 1, so finding the second one at index 1 proves that the pointers are
  // compared and not the contents.
  const std::vector<std::shared_ptr<Plain>> items{std::make_shared<Plain>(Plain{1}), a};
  EXPECT_EQ(ArrayExt::IndexOf(items, a), 1);
  EXPECT_FALSE(ArrayExt::Contains(items, std::make_shared<Plain>(Plain{1})));
  EXPECT_EQ(ArrayExt::IndexOf(std::vector<int>{5, 6}, 6), 1);
}

TEST(ArrayExtAccess, FirstMatches) {
  EXPECT_EQ(ArrayExt::FirstOrDefault(kAbc, [](const std::string& s) { return s != "a"; }), "b");
  // The extra argument reaches the predicate by reference and keeps its changes between calls: 2
  // drops to 1 at "a" and to 0 at "b".
  EXPECT_EQ(ArrayExt::FirstOrDefault(kAbc, 2, [](const std::string&, int& n) { return --n == 0; }),
            "b");
  Array<int> array(std::vector<int>{1, 2, 3});
  EXPECT_EQ(ArrayExt::FirstOrDefault(array, 1, [](int v, int limit) { return v > limit; }), 2);
  EXPECT_TRUE(ArrayExt::Any(array, [](int v) { return v == 3; }));
  EXPECT_FALSE(ArrayExt::Any(array, 5, [](int v, int limit) { return v > limit; }));

  // The probe shows that the search is lazy: it reads "a" and "b", never reaches "c", and still
  // releases the source once.
  Testing::Probe probe;
  std::string first;
  EXPECT_TRUE(ArrayExt::TryGetFirst(
      Testing::Counting(probe, kAbc), [](const std::string& s) { return s == "b"; }, first));
  EXPECT_EQ(first, "b");
  EXPECT_EQ(probe.read, 2);
  EXPECT_EQ(probe.released, 1);
  // A miss resets the output, which held "b" until now.
  EXPECT_FALSE(ArrayExt::TryGetFirst(
      kAbc, [](const std::string&) { return false; }, first));
  EXPECT_EQ(first, "");
}

TEST(ArrayExtAccess, FirstOrCreateAppendsOnce) {
  std::vector<std::shared_ptr<Plain>> list{std::make_shared<Plain>(Plain{1})};
  int made = 0;
  // Makes items with id 9, the id the predicate looks for, so a second call can find what the
  // first one appended.
  auto make = [&made] {
    ++made;
    return std::make_shared<Plain>(Plain{9});
  };
  auto created = ArrayExt::FirstOrCreate(
      list, [](const auto& p) { return p->id == 9; }, make);
  EXPECT_EQ(made, 1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.back(), created);
  // Finds the appended item and returns the same pointer without calling the factory again.
  EXPECT_EQ(ArrayExt::FirstOrCreate(
                list, [](const auto& p) { return p->id == 9; }, make),
            created);
  EXPECT_EQ(made, 1);
  Array<std::shared_ptr<Plain>> array;
  ArrayExt::FirstOrCreate(
      array, [](const auto&) { return false; }, make);
  EXPECT_EQ(array.Count, 1);
}

TEST(ArrayExtAccess, Next) {
  EXPECT_EQ(ArrayExt::Next(kAbc, "b"), "c");
  EXPECT_EQ(ArrayExt::Next(kAbc, "c"), "a");
  // A value that is not found gives the first item, the same result as stepping on from index -1.
  // With duplicates, as in the next line, the first occurrence counts.
  EXPECT_EQ(ArrayExt::Next(kAbc, "x"), "a");
  EXPECT_EQ(ArrayExt::Next(Strings{"a", "b", "a", "c"}, "a"), "b");
  EXPECT_THROW(ArrayExt::Next(Strings{}, "a"), Base::ArgumentException);
  const std::vector<std::shared_ptr<Plain>> refs{std::make_shared<Plain>(Plain{1})};
  try {
    // A null current value is rejected, although a missing one is accepted. The exception's
    // message is the name of the offending argument.
    ArrayExt::Next(refs, nullptr);
    FAIL();
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "current");
  }
  try {
    ArrayExt::Next(std::vector<std::shared_ptr<Plain>>{}, nullptr);  // checked before current
    FAIL();
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "collection");
  }
}

TEST(ArrayExtAccess, FindBestByKeyLeavesTiesToTheComparator) {
  // The key 5 occurs twice, so the comparator alone decides which of the two pairs wins.
  const std::vector<std::pair<int, char>> keyed{{3, 'a'}, {5, 'b'}, {5, 'c'}, {1, 'd'}};
  int selections = 0;
  auto key = [&selections](const std::pair<int, char>& p) {
    ++selections;
    return p.first;
  };
  // With a strict comparison the later 5 does not replace the earlier one, so 'b' stays. With >=
  // below, 'c' replaces it.
  EXPECT_EQ(ArrayExt::FindBest(keyed, key, [](int best, int k) { return k > best; }).second, 'b');
  // Four items need four key selections, so the key of the current best is kept and not computed
  // again.
  EXPECT_EQ(selections, 4);
  EXPECT_EQ(ArrayExt::FindBest(keyed, key, [](int best, int k) { return k >= best; }).second, 'c');
  // The extra argument turns the order round: 10 minus each key gives 7, 5, 5 and 9, so 'd' wins.
  EXPECT_EQ(ArrayExt::FindBest(
                keyed, 10, [](const std::pair<int, char>& p, int& bias) { return bias - p.first; },
                [](int best, int k) { return k > best; })
                .second,
            'd');
  selections = 0;
  // On an empty collection the selector never runs, and the result is a default pair, whose
  // character is '\0'.
  EXPECT_EQ(
      ArrayExt::FindBest(std::vector<std::pair<int, char>>{}, key, [](int, int) { return true; })
          .second,
      '\0');
  EXPECT_EQ(selections, 0);
}

struct Animal {
  // The virtual destructor makes the type polymorphic, which a checked cast from Animal to Cat
  // depends on.
  virtual ~Animal() = default;
  int size = 0;
};
struct Cat : Animal {};
struct Dog : Animal {};

TEST(ArrayExtAccess, FindBestByCallback) {
  Array<std::shared_ptr<Animal>> animals;
  auto small = std::make_shared<Cat>();
  small->size = 2;
  auto big = std::make_shared<Cat>();
  big->size = 7;
  animals.Add(nullptr);
  animals.Add(std::make_shared<Dog>());
  animals.Add(small);
  animals.Add(big);
  int calls = 0;
  int largest = 0;
  // The callback both judges and remembers: returning true makes the cat the current best, and the
  // reference carries the largest size on. Size 2 beats 0, then 7 beats 2.
  auto best = ArrayExt::FindBest<std::shared_ptr<Cat>>(
      animals, largest, [&calls](std::shared_ptr<Cat> cat, int& biggest) {
        ++calls;
        if (cat->size <= biggest) return false;
        biggest = cat->size;
        return true;
      });
  EXPECT_EQ(best, big);
  EXPECT_EQ(calls, 2);  // none and the dog were skipped
  EXPECT_EQ(largest, 7);

  int result = 0;
  // Takes a fixed limit as well as a running result. Only the cat of size 2 is below 3, but the
  // counter rises for both cats.
  EXPECT_EQ(
      (ArrayExt::FindBest<std::shared_ptr<Cat>>(animals, 3, result,
                                                [](std::shared_ptr<Cat> cat, int limit, int& seen) {
                                                  ++seen;
                                                  return cat->size < limit;
                                                })),
      small);
  EXPECT_EQ(result, 2);

  // Callback object that keeps the best value in itself instead of in an argument. It accepts 3
  // and 9 and refuses 4, so the last accepted value is the answer.
  class Larger : public FuncCallback<int, bool> {
   public:
    bool Invoke(int value) override {
      if (value <= best_) return false;
      best_ = value;
      return true;
    }

   private:
    int best_ = 0;
  } larger;
  Array<int> numbers(std::vector<int>{3, 9, 4});
  EXPECT_EQ(ArrayExt::FindBest(numbers, larger), 9);
}

TEST(ArrayExtAccess, Aggregation) {
  const std::vector<int> values{1, 2, 3, 4};
  int calls = 0;
  EXPECT_EQ(ArrayExt::Count(values,
                            [&calls](int v) {
                              ++calls;
                              return v > 0;
                            }),
            4);
  EXPECT_EQ(calls, 4);  // no early stop
  EXPECT_EQ(ArrayExt::Count(values), 4);
  EXPECT_EQ(ArrayExt::Sum(values, [](int v) { return v * 10; }), 100);
  // The int sum wraps on overflow: INT_MAX + 1 gives INT_MIN and no exception.
  EXPECT_EQ(ArrayExt::Sum(std::vector<int>{INT_MAX, 1}, [](int v) { return v; }), INT_MIN);
  // The result type follows the selector, so the halves are kept: 0.5 + 1 + 1.5 + 2 = 5.
  EXPECT_FLOAT_EQ(ArrayExt::Sum(values, [](int v) { return v * 0.5f; }), 5.0f);
  // The selector would throw if called, so this also proves that an empty collection never calls
  // it.
  EXPECT_EQ(ArrayExt::Sum(std::vector<int>{}, [](int) -> double { throw 1; }), 0.0);
}

TEST(ArrayExtAccess, ForEachVisitsAppendedItems) {
  std::vector<int> list{1, 2};
  std::vector<int> seen;
  // The callback appends during the visit, which can reallocate the vector. ForEach therefore has
  // to keep no iterator across the call and to check the size again at each step, or the 3 would
  // be missed.
  ArrayExt::ForEach(list, [&](int v) {
    seen.push_back(v);
    if (v == 1) list.push_back(3);
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Quarn::Collections
