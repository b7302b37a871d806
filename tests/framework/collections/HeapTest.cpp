/*
 * Checks the pop order, clearing, growth and re-sifting of Heap and StructHeap, which both take an
 * equality callback and an ordering callback. The ordering decides which item leaves first, the
 * smallest, and UpdateItem uses equality to find the item whose place may have changed. The tests
 * also fix the order in which ties leave, so a change to the sifting steps shows up even if the
 * heap stays valid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/Heap.h"
#include "framework/collections/StructHeap.h"

namespace Quarn::Collections {
namespace {

struct Job {
  std::string name;
  int priority;
};
using JobRef = std::shared_ptr<Job>;

Heap<JobRef> JobHeap() {
  // Equality compares pointers, so UpdateItem needs the very object that was pushed; a copy with
  // the same name and priority does not match.
  return Heap<JobRef>([](JobRef a, JobRef b) { return a == b; },
                      [](JobRef a, JobRef b) { return a->priority - b->priority; });
}

// Takes the heap by reference and leaves it empty, which a later check relies on.
std::string PopAll(Heap<JobRef>& heap) {
  std::string order;
  while (heap.Count() > 0) order += heap.Pop()->name;
  return order;
}

TEST(Heap, PopsInSortOrder) {
  Heap<int> heap([](int a, int b) { return a == b; }, [](int a, int b) { return a - b; });
  for (int v : {5, 3, 8, 1}) heap.Push(v);
  std::vector<int> popped;
  while (heap.Count() > 0) popped.push_back(heap.Pop());
  EXPECT_EQ(popped, (std::vector<int>{1, 3, 5, 8}));
  EXPECT_EQ(heap.Pop(), 0);  // empty: the default value
  EXPECT_EQ(heap.Count(), 0);
  heap.Push(4);
  EXPECT_EQ(heap.Pop(), 4);
  EXPECT_EQ(heap.Count(), 0);
}

TEST(Heap, EqualPrioritiesPopInTheSiftOrder) {
  Heap<JobRef> heap = JobHeap();
  for (const char* name : {"A", "B", "C", "D"}) heap.Push(std::make_shared<Job>(Job{name, 1}));
  // The order fits a last item that moves to the root and sinks past equal children, the right one
  // first. When A leaves, D B C becomes C B D; when C leaves, D B becomes B D.
  EXPECT_EQ(PopAll(heap), "ACBD");
  EXPECT_EQ(heap.Pop(), nullptr);
}

TEST(Heap, ClearKeepsCapacityAndTheNextPushStartsAtTheRoot) {
  Heap<JobRef> heap = JobHeap();
  // The priorities run from 20 down to 1, so each push goes to the root, and the count passes
  // sixteen.
  for (int i = 0; i < 20; ++i)
    heap.Push(std::make_shared<Job>(Job{std::to_string(i % 10), 20 - i}));
  heap.Clear();
  EXPECT_EQ(heap.Count(), 0);
  // If Clear left older items in play, those with priorities 1 to 4 would pop before x with its 5.
  heap.Push(std::make_shared<Job>(Job{"x", 5}));
  EXPECT_EQ(heap.Pop()->name, "x");
}

TEST(Heap, GrowingPastSixteenKeepsTheOrder) {
  Heap<int> heap([](int a, int b) { return a == b; }, [](int a, int b) { return a - b; });
  for (int v : {9, 4, 17, 1, 12, 6, 15, 3, 11, 8, 2, 16, 5, 14, 7, 13, 10}) heap.Push(v);
  EXPECT_EQ(heap.Count(), 17);
  for (int expected = 1; expected <= 17; ++expected) EXPECT_EQ(heap.Pop(), expected);
}

TEST(Heap, UpdateItemResiftsAChangedItem) {
  Heap<JobRef> heap = JobHeap();
  std::vector<JobRef> jobs;
  for (int i = 0; i < 6; ++i) {
    jobs.push_back(std::make_shared<Job>(Job{std::string(1, static_cast<char>('a' + i)), 10 + i}));
    heap.Push(jobs.back());
  }
  // The heap does not notice a changed priority by itself. UpdateItem has to follow each change
  // before the next one, since sifting relies on all other items being in order.
  jobs[4]->priority = 0;  // lowered: pops next
  heap.UpdateItem(jobs[4]);
  jobs[0]->priority = 99;  // raised: moves toward the leaves
  heap.UpdateItem(jobs[0]);
  EXPECT_EQ(PopAll(heap), "ebcdfa");
  EXPECT_THROW(heap.UpdateItem(jobs[0]), Base::ArgumentException);  // not in the heap
}

TEST(Heap, EmptyCallbacksFailAtTheirFirstCall) {
  // Empty callbacks are accepted at construction. The first push has nothing to compare with, so
  // the second is the first to call one.
  Heap<int> heap(nullptr, nullptr);
  heap.Push(1);  // no comparison yet
  EXPECT_THROW(heap.Push(2), Base::NullReferenceException);
}

struct Cell {
  int cost;
  int id;
};

TEST(StructHeap, CallbacksSeeTheStorageByReference) {
  int comparisons = 0;
  // The parameters are non-const references, which cannot bind to temporaries, so the heap must
  // pass objects that it can name, including the argument of UpdateItem.
  StructHeap<Cell> heap([](Cell& a, Cell& b) { return a.id == b.id; },
                        [&comparisons](Cell& a, Cell& b) {
                          ++comparisons;
                          return a.cost - b.cost;
                        });
  for (int i = 0; i < 5; ++i) heap.Push(Cell{5 - i, i});
  EXPECT_GT(comparisons, 0);
  // The argument serves only as a search key. Its cost of 0 is not copied in: id 2 keeps its
  // stored cost of 3 and pops third, not first.
  heap.UpdateItem(Cell{0, 2});  // finds the stored item by id; its stored cost is unchanged
  std::vector<int> ids;
  while (heap.Count() > 0) ids.push_back(heap.Pop().id);
  EXPECT_EQ(ids, (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST(StructHeap, SiftsAndFailsAsHeapDoes) {
  StructHeap<Cell> heap([](Cell& a, Cell& b) { return a.id == b.id; },
                        [](Cell& a, Cell& b) { return a.cost - b.cost; });
  for (int id = 0; id < 4; ++id) heap.Push(Cell{1, id});
  EXPECT_THROW(heap.UpdateItem(Cell{1, 9}), Base::ArgumentException);
  // A failed update leaves all four items in place.
  EXPECT_EQ(heap.Count(), 4);
  std::vector<int> ids;
  while (heap.Count() > 0) ids.push_back(heap.Pop().id);
  EXPECT_EQ(ids, (std::vector<int>{0, 2, 1, 3}));  // the same tie order as Heap's "ACBD"
  EXPECT_EQ(heap.Pop().id, 0);                     // empty: the default value
}

}  // namespace
}  // namespace Quarn::Collections
