/*
 * Checks which LinqExt operators run at once and which wait until they are iterated, and how often
 * each one reads its source and calls its callbacks. Counting sources and call counters make
 * passes, reads and releases visible, because the results alone would not show an extra pass. Lazy
 * operators start afresh on each iteration, so the callbacks run again. Further tests cover casts
 * of boxed values and the two passes that ToArray makes over a lazy source.
 */
#include "framework/collections/LinqExt.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "tests/framework/collections/CountingSource.h"

namespace Quarn::Linq {
namespace {

using Collections::Testing::Counting;
using Collections::Testing::Probe;

TEST(LinqExt, EagerOperatorsReadOnlyAsFarAsNeeded) {
  Probe probe;
  const auto source = Counting(probe, std::vector<int>{1, 2, 3, 4});
  int calls = 0;
  // 1 passes and 2 fails, so the predicate is called twice and 3 and 4 are never read.
  EXPECT_FALSE(LinqExt::All(source, [&calls](int v) {
    ++calls;
    return v < 2;
  }));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(LinqExt::Any(source, [](int v) { return v == 3; }));
  // Each operator starts its own pass from the beginning: All read two elements and Any read three
  // before finding 3.
  EXPECT_EQ(probe.read, 2 + 3);
  EXPECT_EQ(probe.released, 2);  // early exits release the pass

  calls = 0;
  EXPECT_EQ(LinqExt::Count(source,
                           [&calls](int v) {
                             ++calls;
                             return v % 2 == 0;
                           }),
            2);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(LinqExt::Count(source), 4);
  EXPECT_EQ(LinqExt::FirstOrDefault(source), 1);
  EXPECT_EQ(LinqExt::FirstOrDefault(source, [](int v) { return v > 2; }), 3);
  EXPECT_EQ(LinqExt::FirstOrDefault(source, [](int v) { return v > 9; }), 0);
  // Passes that stop early must be released just like those that run to the end.
  EXPECT_EQ(probe.started, probe.released);

  const std::vector<int> empty;
  // With no elements All is true and Any is false, whatever the predicate returns.
  EXPECT_TRUE(LinqExt::All(empty, [](int) { return false; }));
  EXPECT_FALSE(LinqExt::Any(empty, [](int) { return true; }));
  EXPECT_EQ(LinqExt::Count(empty), 0);
  EXPECT_EQ(LinqExt::FirstOrDefault(empty), 0);
  EXPECT_TRUE(LinqExt::Any(std::vector<int>{4, 5}, [](int v) { return v == 5; }));
}

TEST(LinqExt, FirstOrDefaultOverBoxedValuesLooksAtTheFirstOnly) {
  const std::vector<Base::Any> values{Base::Any::From(std::string("x")), Base::Any::From(5)};
  // The first element is text, so asking for an int gives 0; the 5 behind it is not looked for.
  EXPECT_EQ(LinqExt::FirstOrDefault<int>(values), 0);
  EXPECT_EQ(LinqExt::FirstOrDefault<std::string>(values), "x");
  EXPECT_EQ(LinqExt::FirstOrDefault<int>(std::vector<Base::Any>{Base::Any()}), 0);
}

TEST(LinqExt, LazyOperatorsReadNothingUntilIterated) {
  Probe probe;
  int calls = 0;
  // The source refers to probe by reference, so probe must outlive every sequence built on it.
  auto selected = LinqExt::Select(Counting(probe, std::vector<int>{1, 2}), [&calls](int v) {
    ++calls;
    return v * 10;
  });
  auto filtered = LinqExt::Where(selected, [](int v) { return v > 10; });
  EXPECT_EQ(probe.started, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(filtered.ToVector(), std::vector<int>{20});
  EXPECT_EQ(selected.ToVector(), (std::vector<int>{10, 20}));
  // Each ToVector runs the whole chain over both elements, so the filtered pass and the selected
  // pass make two calls apiece.
  EXPECT_EQ(calls, 4);  // every pass calls the projection again
  EXPECT_EQ(probe.started, 2);
  EXPECT_EQ(probe.released, 2);

  std::function<bool(const int&)> none;
  auto withNone = LinqExt::Where(std::vector<int>{}, none);
  EXPECT_TRUE(withNone.ToVector().empty());  // a none callback is never called on no elements
  // Building the sequence with an empty callback succeeds; the failure comes when the first
  // element is tested.
  auto failing = LinqExt::Where(std::vector<int>{1}, none);
  EXPECT_THROW(failing.ToVector(), Base::NullReferenceException);
}

TEST(LinqExt, LeavingEarlyReleasesInnerBeforeSource) {
  std::vector<std::string> order;
  auto tracked = [&order](std::string name, std::vector<int> items) {
    // The captures belong to the lambda object and not to the coroutine frame, so the lambda must
    // stay alive while a pass runs. Release copies the name, so its destructor does not depend on
    // the capture.
    return Base::Sequence<int>([&order, name, items]() -> Base::Generator<int> {
      struct Release {
        std::vector<std::string>* order;
        std::string name;
        // Runs when the coroutine frame is destroyed, or earlier if the loop finishes, so order
        // records both kinds of ending.
        ~Release() { order->push_back(name); }
      } release{&order, name};
      for (int v : items) co_yield v;
    });
  };
  auto flattened = LinqExt::SelectMany(tracked("source", {1, 2}), [&tracked](int v) {
    return tracked("inner" + std::to_string(v), {v, v});
  });
  for (int v : flattened) {
    // By now inner1 has run to its end and been released. Leaving at the first 2 drops inner2
    // while it is suspended, and the source it came from goes last.
    if (v == 2) break;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"inner1", "inner2", "source"}));
}

TEST(LinqExt, SelectManyFlattensInOrder) {
  // Each n becomes n copies of itself, so the zeros add nothing and 0, 2, 0, 1 flattens to 2, 2,
  // 1.
  auto flattened = LinqExt::SelectMany(std::vector<int>{0, 2, 0, 1}, [](int n) {
    return std::vector<int>(static_cast<size_t>(n), n);
  });
  EXPECT_EQ(flattened.ToVector(), (std::vector<int>{2, 2, 1}));
  auto nullInner = LinqExt::SelectMany(std::vector<int>{1},
                                       [](int) { return std::shared_ptr<std::vector<int>>(); });
  // A null inner collection is an error, not an empty one, and it shows only on iteration.
  EXPECT_THROW(nullInner.ToVector(), Base::NullReferenceException);
}

// The virtual destructor makes the type polymorphic, which a dynamic cast from Animal to Bird
// requires.
struct Animal {
  virtual ~Animal() = default;
  int legs = 4;
};
struct Bird : Animal {
  Bird() { legs = 2; }
};

TEST(LinqExt, TypedWhereSkipsOtherKindsWithoutACall) {
  auto bird = std::make_shared<Bird>();
  const std::vector<std::shared_ptr<Animal>> animals{nullptr, std::make_shared<Animal>(), bird};
  int calls = 0;
  auto birds =
      LinqExt::Where<std::shared_ptr<Bird>>(animals, [&calls](const std::shared_ptr<Bird>& b) {
        ++calls;
        return b->legs == 2;
      });
  EXPECT_EQ(birds.ToVector(), (std::vector<std::shared_ptr<Bird>>{bird}));
  EXPECT_EQ(calls, 1);
}

// Boxed objects reach their base types through the upcasts recorded at registration.
class LinqExtBoxed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto& registry = Base::Reflection::Registry::Global();
    // A repeated suite setup in one process finds the types already in the global registry and
    // must not add them again.
    if (registry.FindType("Quarn.Tests.Animal") != nullptr) return;
    auto module = registry.AddModule({.fullName = "Quarn.LinqTests"});
    module.Class<Animal>("Quarn.Tests.Animal");
    module.Class<Bird>("Quarn.Tests.Bird").Base<Animal>();
  }
};

TEST_F(LinqExtBoxed, CastProducesUntilTheFirstMismatch) {
  const std::vector<Base::Any> values{Base::Any::From(1), Base::Any::From(2),
                                      Base::Any::From(std::string("three"))};
  std::vector<int> seen;
  EXPECT_THROW(
      {
        for (int v : LinqExt::Cast<int>(values)) seen.push_back(v);
      },
      Base::InvalidCastException);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_THROW(LinqExt::Cast<int>(std::vector<Base::Any>{Base::Any()}).ToVector(),
               Base::NullReferenceException);
  auto bird = std::make_shared<Bird>();
  // For a pointer target none becomes null, where the int cast above throws.
  EXPECT_EQ(LinqExt::Cast<std::shared_ptr<Animal>>(
                std::vector<Base::Any>{Base::Any(), Base::Any::From(bird)})
                .ToVector(),
            (std::vector<std::shared_ptr<Animal>>{nullptr, bird}));
}

TEST(LinqExt, ToArrayCountsThenFillsForLazySources) {
  int calls = 0;
  auto lazy = LinqExt::Where(std::vector<int>{1, 2, 3}, [&calls](int v) {
    ++calls;
    return v != 2;
  });
  // The first pass counts the matches to size the result and the second fills it, so the predicate
  // runs 3 + 3 times. ToList needs a single pass, which brings calls to 9.
  EXPECT_EQ(LinqExt::ToArray(lazy), (std::vector<int>{1, 3}));
  EXPECT_EQ(calls, 6);  // two passes
  EXPECT_EQ(LinqExt::ToList(lazy), (std::vector<int>{1, 3}));
  EXPECT_EQ(calls, 9);

  Collections::Array<int> array;
  array.Add(5);
  array.Add(6);
  EXPECT_EQ(LinqExt::ToArray(array), (std::vector<int>{5, 6}));
  const std::map<int, char> map{{1, 'a'}, {2, 'b'}};
  EXPECT_EQ(LinqExt::ToArray(map).size(), 2u);

  int passes = 0;
  // Pass n yields n elements: the counting pass finds one, then the filling pass brings two, and
  // the second does not fit.
  Base::Sequence<int> growing([&passes]() -> Base::Generator<int> {
    ++passes;
    for (int i = 0; i < passes; ++i) co_yield i;
  });
  EXPECT_THROW(LinqExt::ToArray(growing), Base::IndexOutOfRangeException);
  int shrinking = 3;
  // The counting pass yields three elements and the filling pass two, so the last place keeps its
  // default 0. The decrement comes after the loop, so it takes effect only when a pass runs to its
  // end.
  Base::Sequence<int> fewer([&shrinking]() -> Base::Generator<int> {
    for (int i = 0; i < shrinking; ++i) co_yield i + 1;
    --shrinking;
  });
  EXPECT_EQ(LinqExt::ToArray(fewer), (std::vector<int>{1, 2, 0}));
}

}  // namespace
}  // namespace Quarn::Linq
