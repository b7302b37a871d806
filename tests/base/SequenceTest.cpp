/*
 * Checks that a Base::Sequence is lazy and repeatable, with a new pass over its source each time
 * it is iterated. Counting builds a source that reports to a Probe, and the first tests read those
 * counters to see when a pass starts, reads and lets go. The others cover errors, copied against
 * shared data, and lifetime.
 */
#include "base/Sequence.h"

#include "base/Errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts how often a pass over the source started and how often it was released.
struct Probe {
  int started = 0;
  int released = 0;
  int read = 0;
};

// Lives inside the running generator, so its destructor counts a pass that finished, was abandoned
// or was ended by an error.
struct Release {
  Probe* probe;
  ~Release() { ++probe->released; }
};

Base::Sequence<int> Counting(Probe& probe, int count) {
  // The probe is held by reference and must outlive the passes; count is copied.
  return Base::Sequence<int>([&probe, count]() -> Base::Generator<int> {
    ++probe.started;
    Release guard{&probe};
    for (int i = 0; i < count; ++i) {
      ++probe.read;
      co_yield i;
    }
  });
}

TEST(Sequence, ReadsNothingUntilIterated) {
  Probe probe;
  auto seq = Counting(probe, 3);
  EXPECT_EQ(probe.started, 0);
  EXPECT_EQ(seq.ToVector(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(probe.started, 1);
}

TEST(Sequence, EveryIterationStartsAFreshPass) {
  Probe probe;
  auto seq = Counting(probe, 2);
  EXPECT_EQ(seq.ToVector(), seq.ToVector());
  EXPECT_EQ(probe.started, 2);
  EXPECT_EQ(probe.released, 2);
}

TEST(Sequence, SourceIsReleasedOnEarlyExitAndOnError) {
  Probe probe;
  auto seq = Counting(probe, 100);
  for (int v : seq)
    if (v == 1) break;
  // Only 0 and 1 were read: the break comes before 2 is produced.
  EXPECT_EQ(probe.read, 2);
  EXPECT_EQ(probe.released, 1);

  EXPECT_THROW(
      {
        for (int v : seq)
          if (v == 3) throw Base::InvalidOperationException();
      },
      Base::InvalidOperationException);
  EXPECT_EQ(probe.released, 2);
}

TEST(Sequence, ErrorsInsideTheSourceReachTheCaller) {
  Base::Sequence<int> seq([]() -> Base::Generator<int> {
    co_yield 1;
    throw Base::FormatException();
  });
  std::vector<int> seen;
  EXPECT_THROW(
      {
        for (int v : seq) seen.push_back(v);
      },
      Base::FormatException);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(Sequence, FromCopiesAndFromSharedIsALiveView) {
  std::vector<int> items{1, 2};
  auto copy = Base::Sequence<int>::From(items);
  auto shared = std::make_shared<std::vector<int>>(items);
  auto live = Base::Sequence<int>::FromShared(shared);
  // Both vectors change after the sequences were made, and only the shared one shows it.
  items.push_back(3);
  shared->push_back(4);
  EXPECT_EQ(copy.ToVector(), (std::vector<int>{1, 2}));
  EXPECT_EQ(live.ToVector(), (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(Base::Sequence<int>().ToVector().empty());
}

TEST(Sequence, APassOutlivesTheSequenceObject) {
  // The vector and the sequence are gone once the lambda returns, so the iterator must keep its
  // data alive.
  auto it = [] {
    std::vector<int> data{5, 6};
    return Base::Sequence<int>::From(data).begin();
  }();
  EXPECT_EQ(*it, 5);
  ++it;
  EXPECT_EQ(*it, 6);
}

}  // namespace
