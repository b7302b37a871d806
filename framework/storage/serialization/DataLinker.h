#pragma once
// The object stream's linker: objects that both the writing and the reading side already hold,
// so that a stream refers to them by a link instead of carrying their content. A linked
// object's BufferIndex is odd and stays so while it is linked, whatever streams are written.
//
//   permanent link n (in order of adding): BufferIndex 4n + 3, found by Get(2n + 1)
//   temporary link with id:                BufferIndex 4·id + 1, found by Get(2·id)
//
// Temporary ids must lie in [-2^29, 2^29) for 4·id + 1 to fit 32 bits; another id logs
// "Linker error. {0} is too big!" and is not linked (its link would resolve to another id).
// Removing a permanent link leaves a hole (a null entry of Objects()), so later links keep their
// numbers. Single-threaded.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/serialization/ISerializable.h"

namespace Quarn::Serialization {

template <class T>
class DataLinker final : public ISerializationLinker<T> {
 public:
  using ObjectPointer = std::shared_ptr<ISerializablePointer<T>>;

  static constexpr std::int32_t TemporaryObjectFlagOffset = 1;

  // The permanent links by number (removed ones are null).
  const std::vector<ObjectPointer>& Objects() const noexcept { return objects_; }

  // Links an object that is in no stream and no linker, then lets it link what it holds.
  void AddLink(const ObjectPointer& object) override {
    if (object == nullptr || object->BufferIndex() != 0) return;
    const auto position = static_cast<std::uint32_t>(objects_.size());
    if (position >= kMaxPermanent) {
      throw Base::InvalidOperationException("A linker holds at most 2^29 permanent links.");
    }
    object->SetBufferIndex(static_cast<std::int32_t>(position * 4u + 3u));
    objects_.push_back(object);
    if (auto serializable = std::dynamic_pointer_cast<ISerializable<T>>(object)) {
      serializable->CollectLinks(*this);
    }
  }
  // Links under a caller's id, replacing an earlier object under that id.
  void AddTemporaryLink(const ObjectPointer& object, std::int32_t id) {
    if (object == nullptr || object->BufferIndex() != 0) return;
    if (id < -kMaxTemporary || id >= kMaxTemporary) {
      LogUtil::LogError(Base::Format("Linker error. {0} is too big!", id));
      return;
    }
    object->SetBufferIndex(static_cast<std::int32_t>(static_cast<std::uint32_t>(id) * 4u + 1u));
    temporaryObjects_[id] = object;
  }
  void RemoveLink(const ObjectPointer& object) {
    if (object == nullptr) return;
    for (ObjectPointer& linked : objects_) {
      if (linked == object) linked = nullptr;
    }
    object->SetBufferIndex(0);
  }
  // Forgets the temporary links; their owners reset the objects' BufferIndex.
  void ClearTemporary() { temporaryObjects_.clear(); }

  // Bit 0 set: the permanent link at index >> 1; clear: the temporary link with id index >> 1.
  // An index that names no link is a Base::KeyNotFoundException.
  ObjectPointer Get(std::int32_t index) override {
    const std::int32_t key = index >> TemporaryObjectFlagOffset;
    if ((index & 1) == 0) {
      auto it = temporaryObjects_.find(key);
      if (it == temporaryObjects_.end()) {
        throw Base::KeyNotFoundException(Base::Format("No temporary link {0}.", key));
      }
      return it->second;
    }
    if (key < 0 || static_cast<std::size_t>(key) >= objects_.size() ||
        objects_[static_cast<std::size_t>(key)] == nullptr) {
      throw Base::KeyNotFoundException(Base::Format("No permanent link {0}.", key));
    }
    return objects_[static_cast<std::size_t>(key)];
  }

 private:
  static constexpr std::uint32_t kMaxPermanent = 1u << 29;
  static constexpr std::int32_t kMaxTemporary = 1 << 29;

  std::vector<ObjectPointer> objects_;
  std::unordered_map<std::int32_t, ObjectPointer> temporaryObjects_;
};

struct DataLinkerUtil {
  template <class T, class X>
  static void Add(ISerializationLinker<T>& linker, const std::vector<std::shared_ptr<X>>& objects) {
    for (const std::shared_ptr<X>& object : objects) linker.AddLink(object);
  }
};

}  // namespace Quarn::Serialization
