/*
 * Hands out and retires the slots behind object handles, and passes destruction, searches and
 * asset adoption to the current world. Constructing an Object takes a slot from one process-wide
 * table; releasing it raises the slot's generation, so handles taken earlier test dead. Static
 * calls that take a handle resolve it first and do nothing when it is empty or dead.
 */
#include "platform/engine/Object.h"

#include <atomic>

#include "base/Errors.h"
#include "platform/engine/detail/World.h"

namespace Platform {

namespace detail {
namespace {

// Free slots form a list through link; index 0 is never handed out (the empty handle).
struct HandleTableState {
  std::uint32_t used = 1;
  std::uint32_t freeHead = 0;
};
HandleTableState gTable;

HandleSlot& SlotAt(std::uint32_t index) { return HandleSlotAt(index); }

std::uint32_t AllocateSlot(Object* object, std::uint32_t& generation) {
  std::uint32_t index;
  if (gTable.freeHead != 0) {
    // The last freed slot is reused first, with the generation ReleaseSlot raised: freed at 1, it
    // returns at 2.
    index = gTable.freeHead;
    gTable.freeHead = SlotAt(index).link;
  } else {
    index = gTable.used++;
    // With 12 chunk bits, index 5000 falls in chunk 1 at offset 904.
    std::uint32_t chunk = index >> kHandleChunkBits;
    if (chunk >= kHandleMaxChunks)
      throw Base::InvalidOperationException("Too many engine objects.");
    if (gHandleChunks[chunk] == nullptr) gHandleChunks[chunk] = new HandleSlot[kHandleChunkSize];
    if (index == 1) SlotAt(0).generation = 0;
  }
  HandleSlot& slot = SlotAt(index);
  slot.object = object;
  slot.link = 0;
  generation = slot.generation;
  return index;
}

void ReleaseSlot(std::uint32_t index) {
  HandleSlot& slot = SlotAt(index);
  slot.object = nullptr;
  // Generation 0 means an empty handle, so a wrapped counter skips it.
  if (++slot.generation == 0) slot.generation = 1;
  slot.link = gTable.freeHead;
  gTable.freeHead = index;
}

std::atomic<int> gNextInstanceId{1};

}  // namespace

void ThrowDeadHandle(bool wasEverSet) {
  if (wasEverSet)
    throw Base::NullReferenceException(
        "The object has been destroyed but you are still trying to access it.");
  throw Base::NullReferenceException();
}

}  // namespace detail

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name)) {
  instanceId_ = detail::gNextInstanceId.fetch_add(1, std::memory_order_relaxed);
  handleIndex_ = detail::AllocateSlot(this, handleGeneration_);
}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() noexcept {
  if (handleIndex_ == 0) return;
  detail::ReleaseSlot(handleIndex_);
  // Makes a second call return early; otherwise the slot would enter the free list twice and go to
  // two objects.
  handleIndex_ = 0;
}

void Object::Destroy(Ref<Object> object, float delaySeconds) {
  if (Object* o = object.Get()) detail::CurrentWorld().Destroy(o, delaySeconds);
}

void Object::DestroyImmediate(Ref<Object> object) {
  if (Object* o = object.Get()) detail::CurrentWorld().DestroyNow(o);
}

void Object::DontDestroyOnLoad(Ref<Object> object) {
  if (Object* o = object.Get()) detail::CurrentWorld().DontDestroyOnLoad(o);
}

void Object::FindObjects(bool (*match)(const Object*), bool includeInactive, bool firstOnly,
                         std::vector<Object*>& out) {
  detail::CurrentWorld().FindObjects(match, includeInactive, firstOnly, out);
}

Object* Object::AdoptAsset(std::shared_ptr<Object> asset) {
  return detail::CurrentWorld().AdoptAsset(std::move(asset));
}

}  // namespace Platform
