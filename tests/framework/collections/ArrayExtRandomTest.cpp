/*
 * Checks which numbers the picking, removing and shuffling operations of ArrayExt draw, within
 * which bounds, and what they return for them. Tests queue fixed numbers in Platform::Random
 * through Draws, run the operation, then call AllDrawsUsed, which takes the next number and
 * empties the queue. The script lives outside the fixture object, so each Draws needs its
 * AllDrawsUsed before the next Draws. Where a bounds error is expected, the test scripts the
 * numbers directly and clears them itself after the throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/ArrayExt.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/collections/CountingSource.h"

namespace Quarn::Collections {
namespace {

using Strings = std::vector<std::string>;

// Scripts the expected draws followed by a sentinel: afterwards the next draw must be the
// sentinel, so an operation that drew fewer numbers leaves a scripted one in the way and one
// that drew more took the sentinel (which fails its bounds).
class ArrayExtRandom : public Platform::Testing::EngineTest {
 protected:
  // Larger than every index and bound used in these tests, so an operation that takes it cannot
  // accept it as a position.
  static constexpr int kSentinel = 999;
  void Draws(std::initializer_list<int> values) {
    // Each call adds to the script, so the values come out in the order given. Draws({}) queues
    // the sentinel alone, for operations that must not draw.
    for (int v : values) Platform::Random::Script({v});
    Platform::Random::Script({kSentinel});
  }
  ::testing::AssertionResult AllDrawsUsed() {
    // The upper bound is exclusive, hence the + 1. A smaller leftover is also within 0 to 999 and
    // is reported below instead of throwing.
    const int next = Platform::Random::Range(0, kSentinel + 1);
    Platform::Random::ClearScript();
    if (next == kSentinel) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a scripted draw was left: " << next;
  }
};

TEST_F(ArrayExtRandom, RandomPicksDrawOnceFromTheCount) {
  Draws({0});
  EXPECT_EQ(ArrayExt::Random(Strings{"only"}), "only");  // one element still draws
  EXPECT_TRUE(AllDrawsUsed());
  Draws({});
  // An empty vector gives the default string, while the empty Array in the next test throws.
  EXPECT_EQ(ArrayExt::Random(Strings{}), "");
  EXPECT_TRUE(AllDrawsUsed());
  Draws({2});
  EXPECT_EQ(ArrayExt::Random(Strings{"a", "b", "c"}), "c");
  EXPECT_TRUE(AllDrawsUsed());
  Platform::Random::Script({3});  // the bound is the count
  EXPECT_THROW(ArrayExt::Random(Strings{"a", "b", "c"}), Base::InvalidOperationException);
  Platform::Random::ClearScript();
}

TEST_F(ArrayExtRandom, RandomOnAnArrayAndOnASequence) {
  Array<std::string> array(Strings{"a", "b"});
  Draws({1});
  EXPECT_EQ(ArrayExt::Random(array), "b");
  EXPECT_TRUE(AllDrawsUsed());
  // The message is checked as well as the type, which EXPECT_THROW alone would not do.
  try {
    ArrayExt::Random(Array<std::string>());
    FAIL();
  } catch (const Base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Can not get a random element from an empty enumerable!");
  }
  Testing::Probe probe;
  Draws({});
  EXPECT_EQ(ArrayExt::Random(Testing::Counting(probe, Strings{"x"})), "x");  // no draw
  // One pass is enough; the source is not walked a second time to count it.
  EXPECT_EQ(probe.started, 1);
  EXPECT_TRUE(AllDrawsUsed());
  Draws({1});
  EXPECT_EQ(ArrayExt::Random(Testing::Counting(probe, Strings{"x", "y"})), "y");
  EXPECT_TRUE(AllDrawsUsed());
}

TEST_F(ArrayExtRandom, RandomExceptLeavesOutBeforeDrawing) {
  Draws({});
  EXPECT_EQ(ArrayExt::RandomExcept(Strings{"a", "a", "b"}, Strings{"b"}), "a");  // one candidate
  EXPECT_TRUE(AllDrawsUsed());
  for (int draw : {0, 1}) {
    Draws({draw});
    // Duplicates are one candidate: the bound is 2.
    EXPECT_EQ(ArrayExt::RandomExcept(Strings{"a", "a", "b", "c"}, Strings{"c"}),
              draw == 0 ? "a" : "b");
    EXPECT_TRUE(AllDrawsUsed());
  }
  // Only a and b are candidates among the four items, so 2 is already out of bounds.
  Platform::Random::Script({2});
  EXPECT_THROW(ArrayExt::RandomExcept(Strings{"a", "a", "b", "c"}, Strings{"c"}),
               Base::InvalidOperationException);
  Platform::Random::ClearScript();

  Draws({});
  EXPECT_EQ(ArrayExt::RandomExcept(Strings{"a", "b"}, [](const std::string&) { return true; }), "");
  EXPECT_TRUE(AllDrawsUsed());
  int calls = 0;
  Draws({1});
  EXPECT_EQ(ArrayExt::RandomExcept(Strings{"a", "b", "c"},
                                   [&calls](const std::string& s) {
                                     ++calls;
                                     return s == "a";
                                   }),
            "c");
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(AllDrawsUsed());
}

TEST_F(ArrayExtRandom, RandomExceptAnItemUsesIdentity) {
  auto a = std::make_shared<std::string>("a");
  auto b = std::make_shared<std::string>("b");
  const std::vector<std::shared_ptr<std::string>> list{a, b};
  Draws({1});
  EXPECT_EQ(ArrayExt::RandomExcept(list, std::make_shared<std::string>("a")), b);  // not in list
  EXPECT_TRUE(AllDrawsUsed());
  Draws({});
  // The stored pointer does exclude its item, and b is left alone without a draw.
  EXPECT_EQ(ArrayExt::RandomExcept(list, a), b);
  EXPECT_TRUE(AllDrawsUsed());
}

TEST_F(ArrayExtRandom, RandomRangePicksWithoutRepeats) {
  Draws({});
  // Asking for more than the list holds returns the items in their own order.
  EXPECT_EQ(ArrayExt::RandomRange(Strings{"a", "b"}, 3), (Strings{"a", "b"}));
  EXPECT_TRUE(AllDrawsUsed());
  Draws({1, 1});  // bounds 3 and 2; the last pick has one candidate
  // Draw 1 of a, b, c takes b; draw 1 of the remaining a, c takes c; a is left.
  EXPECT_EQ(ArrayExt::RandomRange(Strings{"a", "b", "c"}, 3), (Strings{"b", "c", "a"}));
  EXPECT_TRUE(AllDrawsUsed());
  Draws({0});  // a, then only b is left, then nothing
  EXPECT_EQ(ArrayExt::RandomRange(Strings{"a", "a", "b"}, 3), (Strings{"a", "b", ""}));
  EXPECT_TRUE(AllDrawsUsed());
  EXPECT_TRUE(ArrayExt::RandomRange(Strings{"a"}, 0).empty());
}

TEST_F(ArrayExtRandom, RemoveRandomRemovesTheFirstEqualItem) {
  Strings list{"x", "y", "x"};
  Draws({2});
  // Draw 2 selects the last x, but removal goes by equality and takes the x at index 0.
  EXPECT_EQ(ArrayExt::RemoveRandom(list), "x");
  EXPECT_EQ(list, (Strings{"y", "x"}));
  EXPECT_TRUE(AllDrawsUsed());
  Strings empty;
  Draws({});
  EXPECT_EQ(ArrayExt::RemoveRandom(empty), "");
  EXPECT_TRUE(AllDrawsUsed());
}

TEST_F(ArrayExtRandom, RemoveRandomExceptWithoutCandidatesRemovesNothing) {
  Strings list{"", "b"};
  Draws({});
  // The default returned for "no candidate" equals the item in slot 0, so it must not be looked up
  // and removed.
  EXPECT_EQ(ArrayExt::RemoveRandomExcept(list, Strings{"", "b"}), "");
  EXPECT_EQ(list, (Strings{"", "b"}));  // the default-valued item stays
  EXPECT_TRUE(AllDrawsUsed());
  Draws({1});
  EXPECT_EQ(ArrayExt::RemoveRandomExcept(list, Strings{"q"}), "b");
  EXPECT_EQ(list, (Strings{""}));
  EXPECT_TRUE(AllDrawsUsed());
}

TEST_F(ArrayExtRandom, ShuffleDrawsFromCountDownToTwo) {
  Strings shuffled{"a", "b", "c"};
  // With bound 3, draw 0 exchanges slots 2 and 0, giving c, b, a; with bound 2, draw 0 exchanges
  // slots 1 and 0, giving b, c, a.
  Draws({0, 0});
  ArrayExt::Shuffle(shuffled);
  EXPECT_EQ(shuffled, (Strings{"b", "c", "a"}));
  EXPECT_TRUE(AllDrawsUsed());
  Strings unchanged{"a", "b", "c"};
  // Both draws are the highest index within their bound, so each item is exchanged with itself.
  Draws({2, 1});
  ArrayExt::Shuffle(unchanged);
  EXPECT_EQ(unchanged, (Strings{"a", "b", "c"}));
  EXPECT_TRUE(AllDrawsUsed());
  Platform::Random::Script({2, 2});  // the second bound is 2
  EXPECT_THROW(ArrayExt::Shuffle(unchanged), Base::InvalidOperationException);
  Platform::Random::ClearScript();

  Strings one{"a"};
  Draws({});
  ArrayExt::Shuffle(one);
  Strings none;
  ArrayExt::Shuffle(none);
  EXPECT_TRUE(AllDrawsUsed());

  Array<std::string> array(Strings{"a", "b", "c"});
  // Three items lie in four slots. Two draws show that the shuffle goes by Count, since four slots
  // would need a third.
  Draws({0, 0});
  ArrayExt::Shuffle(array);
  EXPECT_EQ(array.ToArray(), (Strings{"b", "c", "a"}));
  EXPECT_TRUE(AllDrawsUsed());
}

}  // namespace
}  // namespace Quarn::Collections
