#pragma once
// Fixed-size blocks for the engine's scene objects, handed out lowest free address first.
//
// Scene objects come and go by the thousand (a large template cloned and dropped). From the heap,
// a tree made again after one was freed is scattered wherever the freed pieces happen to sit, and
// every later walk of it jumps about memory. Here the blocks sit in large chunks and the lowest
// free block is always taken first, so a tree made after one was freed lands in the same memory,
// in the order it is made (tree order), and walks run through memory in order.
//
// Chunks are kept for the life of the process (an engine object is allocated on the main thread,
// like the handle table's slots). Under AddressSanitizer a free block is poisoned, so using a
// freed object is still reported.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FUNVALE_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define FUNVALE_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define FUNVALE_POISON(address, size) ((void)(address), (void)(size))
#define FUNVALE_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Platform::detail {

class BlockPool {
 public:
  BlockPool(std::size_t size, std::size_t align)
      : stride_((std::max(size, align) + align - 1) / align * align),
        first_((sizeof(Chunk) + align - 1) / align * align),
        perChunk_(std::min<std::size_t>((kChunkBytes - first_) / stride_, kWords * 64)) {}
  // The blocks go with the pool, taken or not (the engine's pools are never destroyed).
  ~BlockPool() {
    for (Chunk* chunk : chunks_) std::free(chunk);
  }
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* Allocate() {
    while (lowest_ < chunks_.size() && chunks_[lowest_]->freeCount == 0) ++lowest_;
    if (lowest_ == chunks_.size()) AddChunk();
    Chunk* chunk = chunks_[lowest_];
    std::size_t word = 0;
    while (chunk->free[word] == 0) ++word;
    const std::size_t bit = static_cast<std::size_t>(std::countr_zero(chunk->free[word]));
    chunk->free[word] &= chunk->free[word] - 1;
    --chunk->freeCount;
    char* block = reinterpret_cast<char*>(chunk) + first_ + (word * 64 + bit) * stride_;
    FUNVALE_UNPOISON(block, stride_);
    // Objects are mostly made in runs (a clone), and the next block is most often the next one
    // taken: have it on its way, for writing, while this one is filled.
    __builtin_prefetch(block + stride_, 1);
    return block;
  }

  void Deallocate(void* pointer) noexcept {
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(pointer) &
                                           ~std::uintptr_t{kChunkBytes - 1});
    const std::size_t index =
        static_cast<std::size_t>(static_cast<char*>(pointer) - reinterpret_cast<char*>(chunk) -
                                 static_cast<std::ptrdiff_t>(first_)) /
        stride_;
    chunk->free[index / 64] |= std::uint64_t{1} << (index % 64);
    ++chunk->freeCount;
    lowest_ = std::min<std::size_t>(lowest_, chunk->ordinal);
    FUNVALE_POISON(pointer, stride_);
  }

 private:
  static constexpr std::size_t kChunkBytes = std::size_t{1} << 18;  // aligned to its size
  static constexpr std::size_t kWords = 16;

  struct Chunk {
    std::uint32_t ordinal;
    std::uint32_t freeCount;
    std::uint64_t free[kWords];  // a set bit is a free block
  };

  void AddChunk() {
    void* memory = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (memory == nullptr) throw std::bad_alloc();
    auto* chunk = new (memory) Chunk{
        static_cast<std::uint32_t>(chunks_.size()), static_cast<std::uint32_t>(perChunk_), {}};
    for (std::size_t i = 0; i < perChunk_; ++i) chunk->free[i / 64] |= std::uint64_t{1} << (i % 64);
    FUNVALE_POISON(static_cast<char*>(memory) + first_, kChunkBytes - first_);
    chunks_.push_back(chunk);
  }

  std::size_t stride_;
  std::size_t first_;  // where the first block sits in a chunk
  std::size_t perChunk_;
  std::vector<Chunk*> chunks_;  // in the order they were made
  std::size_t lowest_ = 0;      // no chunk before it has a free block
};

// Hands out blocks of a BlockPool for std::allocate_shared and for the short arrays of small
// vectors (up to kPooledCount elements): one pool per type and count, alive for the whole process.
template <class T>
struct PoolAllocator {
  using value_type = T;
  static constexpr std::size_t kPooledCount = 4;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    if (n == 0 || n > kPooledCount) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(Pool(n).Allocate());
  }
  void deallocate(T* pointer, std::size_t n) noexcept {
    if (n == 0 || n > kPooledCount) {
      ::operator delete(pointer);
      return;
    }
    Pool(n).Deallocate(pointer);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static BlockPool& Pool(std::size_t n) {
    static BlockPool* pools[kPooledCount] = {};
    BlockPool*& pool = pools[n - 1];
    if (pool == nullptr) pool = new BlockPool(n * sizeof(T), alignof(T));
    return *pool;
  }
};

}  // namespace Platform::detail

#undef FUNVALE_POISON
#undef FUNVALE_UNPOISON
