#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/detail/BlockPool.h"

namespace Platform::detail {
namespace {

std::vector<char*> Take(BlockPool& pool, std::size_t count) {
  std::vector<char*> blocks;
  for (std::size_t i = 0; i < count; ++i) blocks.push_back(static_cast<char*>(pool.Allocate()));
  return blocks;
}

// More blocks than one chunk holds, so that the order holds across chunks too.
constexpr std::size_t kMany = 1500;

TEST(BlockPool, BlocksAreDistinctAlignedAndDoNotOverlap) {
  BlockPool pool(200, 16);
  std::vector<char*> blocks = Take(pool, kMany);
  std::vector<char*> sorted = blocks;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sorted[i]) % 16, 0u);
    if (i > 0) {
      EXPECT_GE(sorted[i] - sorted[i - 1], 200);
    }
  }
  for (char* block : blocks) std::fill(block, block + 200, 'x');  // each is fully usable
  for (char* block : blocks) pool.Deallocate(block);
}

// A run of blocks freed in any order is handed out again in the same memory, in the order it was
// first made: a tree made again lands where the last one was, in tree order.
TEST(BlockPool, FreedBlocksComeBackLowestFirstInTheOrderTheyWereMade) {
  BlockPool pool(96, 8);
  std::vector<char*> first = Take(pool, kMany);
  std::vector<char*> shuffled = first;
  std::reverse(shuffled.begin(), shuffled.begin() + kMany / 2);
  std::rotate(shuffled.begin(), shuffled.begin() + 123, shuffled.end());
  for (char* block : shuffled) pool.Deallocate(block);
  EXPECT_EQ(Take(pool, kMany), first);

  // A single free block, in an early chunk, is the next one handed out.
  pool.Deallocate(first[7]);
  pool.Deallocate(first[kMany - 3]);
  EXPECT_EQ(pool.Allocate(), first[7]);
  EXPECT_EQ(pool.Allocate(), first[kMany - 3]);
  char* fresh = static_cast<char*>(pool.Allocate());  // all taken: a block never handed out
  EXPECT_EQ(std::find(first.begin(), first.end(), fresh), first.end());
}

TEST(BlockPool, PoolAllocatorServesSharedObjectsAndGrowingVectors) {
  struct Payload {
    int value = 0;
    std::vector<int> more;
  };
  auto shared = std::allocate_shared<Payload>(PoolAllocator<Payload>(), Payload{7, {1, 2, 3}});
  std::weak_ptr<Payload> watch = shared;
  EXPECT_EQ(shared->value, 7);
  EXPECT_EQ(shared->more.size(), 3u);
  shared.reset();
  EXPECT_TRUE(watch.expired());

  // Short arrays come from the pools, longer ones from the heap; growing moves between them.
  std::vector<int, PoolAllocator<int>> list;
  for (int i = 0; i < 100; ++i) list.push_back(i);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
  list.erase(list.begin(), list.begin() + 98);
  list.shrink_to_fit();
  EXPECT_EQ(list, (std::vector<int, PoolAllocator<int>>{98, 99}));
}

}  // namespace
}  // namespace Platform::detail
