#pragma once
// The framework's compact binary serializer, at two levels:
//  - a little-endian writer and reader of primitives over a growing buffer (write in a fixed
//    order, read back in the same order);
//  - an object-graph serializer: objects implementing ISerializable<T> are written once each, in
//    the order they are first referenced, followed by a table of their type ids; references are
//    int32 (0 null, 2k the k-th table entry, odd a linker object), so cycles round-trip.
//
// Stream layout of every top-level write: int32 H (offset of the table), the payload, the
// contents of every table entry with content in table order, then at H the int32 entry count N
// and N uint16 entries (type id in the low 15 bits, bit 15 "no content"). No magic, version or
// checksum: writer and reader agree on the contents.
//
// T is the concrete serializer class (CRTP), so that objects see all of its operations. Reading
// trusts nothing in the bytes: every count and reference is checked against the data that
// remains and the table that exists, only types registered in the type registry are created,
// and stored events bind only to methods registered there. Bad data raises
// Base::FormatException; no partial result is returned. One instance serves one operation at a
// time, on one thread.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Event.h"
#include "base/Format.h"
#include "framework/core/logging/ILogMessenger.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/MathUtil.h"
#include "framework/math/Scalar2.h"
#include "framework/storage/serialization/ISerializable.h"
#include "framework/storage/serialization/TypeCreatorStream.h"
#include "framework/storage/serialization/detail/Bytes.h"

namespace Quarn::Serialization {

// One handler of a stored event: the target object, the name its method is registered under in
// the type registry (TypeCreatorStream::AddEventMethod), and the callable.
template <class T, class... Args>
struct StreamHandler {
  std::shared_ptr<ISerializablePointer<T>> Target;
  std::string Method;
  std::function<void(Args...)> Function;
};

template <class T>
class StreamSerializer : public ILogMessenger {
 public:
  using ObjectPointer = std::shared_ptr<ISerializablePointer<T>>;
  using Object = std::shared_ptr<ISerializable<T>>;

  // A 16-bit table entry: the type id in the low 15 bits, bit 15 set for no content.
  struct ObjectData {
    std::uint16_t Value = 0;
    std::uint16_t ID() const { return static_cast<std::uint16_t>(Value & 0x7FFF); }
    void SetID(std::uint16_t id) { Value = static_cast<std::uint16_t>(Value | (id & 0x7FFF)); }
    bool NoContent() const { return (Value & 0x8000) != 0; }
    void SetNoContent(bool noContent) {
      Value = static_cast<std::uint16_t>(noContent ? (Value | 0x8000) : (Value & 0x7FFF));
    }
  };

  static constexpr std::string_view LogPrefix = "Serializer";
  static constexpr std::int32_t ObjectNullValue = 0;
  static constexpr std::int32_t LinkerIndexByteCount = 1;
  static constexpr std::int32_t LinkerMask = 1;

  // Raised when an object enters the table of a stream being written (not for the root of a
  // members write).
  Base::Event<T&, const ObjectPointer&> OnObjectAddedToSerialization;

  std::optional<std::string> LogName() const override { return std::string(LogPrefix); }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 0.0f, 1.0f, 1.0f);
  }

  const std::shared_ptr<ISerializationLinker<T>>& Linker() const noexcept { return linker_; }
  void SetLinker(std::shared_ptr<ISerializationLinker<T>> linker) { linker_ = std::move(linker); }
  const std::shared_ptr<TypeCreatorStream<T>>& TypeCreator() const noexcept { return typeCreator_; }

  // The whole buffer (its length is the capacity); the meaningful bytes are 0 .. Length() - 1.
  const std::vector<std::uint8_t>& Buffer() const noexcept { return buffer_; }
  void SetBuffer(std::vector<std::uint8_t> buffer) {
    buffer_ = std::move(buffer);
    length_ = buffer_.size();
    currentIndex_ = 0;
  }
  std::size_t Length() const noexcept { return length_; }
  std::int32_t CurrentIndex() const noexcept { return currentIndex_; }
  void SetCurrentIndex(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) > buffer_.size()) {
      throw Base::ArgumentOutOfRangeException("index", "An index inside the buffer.");
    }
    currentIndex_ = index;
  }

  // ---- buffer management ---------------------------------------------------------------------
  // Grows (to the next power of two of twice the length, repeatedly) until n more bytes fit.
  void EnsureSpace(std::int32_t n) {
    if (!CheckSpace(n)) Increase(n);
  }
  bool CheckSpace(std::int32_t n) const {
    return n >= 0 && static_cast<std::uint64_t>(currentIndex_) + static_cast<std::uint64_t>(n) <=
                         buffer_.size();
  }
  void Skip(std::int32_t n) {
    EnsureSpace(n);
    Advance(n);
  }
  void Reset() {
    ResetObjects();
    currentIndex_ = 0;
  }
  std::vector<std::uint8_t> GetBytes() const {
    return std::vector<std::uint8_t>(buffer_.begin(), buffer_.begin() + currentIndex_);
  }
  // Loads bytes to read: copied into the buffer when they fit, else they become the buffer.
  T& SetBytes(std::vector<std::uint8_t> bytes) {
    ClearTable();
    currentIndex_ = 0;
    if (bytes.size() <= buffer_.size()) {
      std::copy(bytes.begin(), bytes.end(), buffer_.begin());
      length_ = bytes.size();
    } else {
      SetBuffer(std::move(bytes));
    }
    return Self();
  }

  // ---- primitives ----------------------------------------------------------------------------
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  bool ReadBool() { return ReadByte() == 1; }
  void WriteByte(std::uint8_t value) {
    EnsureSpace(1);
    buffer_[static_cast<std::size_t>(currentIndex_)] = value;
    Advance(1);
  }
  std::uint8_t ReadByte() {
    const std::size_t at = ReadAt(1);
    currentIndex_ += 1;
    return buffer_[at];
  }
  void WriteShort(std::int16_t value) { WriteUshort(static_cast<std::uint16_t>(value)); }
  std::int16_t ReadShort() { return static_cast<std::int16_t>(ReadUShort()); }
  void WriteUshort(std::uint16_t value) {
    EnsureSpace(2);
    detail::Put16(At(), value);
    Advance(2);
  }
  std::uint16_t ReadUShort() {
    const std::size_t at = ReadAt(2);
    currentIndex_ += 2;
    return detail::Get16(buffer_.data() + at);
  }
  void WriteInt(std::int32_t value) { WriteUint(static_cast<std::uint32_t>(value)); }
  std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadUInt()); }
  void WriteUint(std::uint32_t value) {
    EnsureSpace(4);
    detail::Put32(At(), value);
    Advance(4);
  }
  std::uint32_t ReadUInt() {
    const std::size_t at = ReadAt(4);
    currentIndex_ += 4;
    return detail::Get32(buffer_.data() + at);
  }
  void WriteLong(std::int64_t value) {
    EnsureSpace(8);
    detail::Put64(At(), static_cast<std::uint64_t>(value));
    Advance(8);
  }
  std::int64_t ReadLong() {
    const std::size_t at = ReadAt(8);
    currentIndex_ += 8;
    return static_cast<std::int64_t>(detail::Get64(buffer_.data() + at));
  }
  // The raw int64 of the fixed-point number.
  void WriteScalar(FInt value) { WriteLong(value.RawValue); }
  FInt ReadScalar() { return FInt::FromRaw(ReadLong()); }
  void Write(const Scalar2& value) {
    EnsureSpace(16);
    WriteScalar(value.X);
    WriteScalar(value.Y);
  }
  Scalar2 ReadScalar2() {
    ReadAt(16);
    const FInt x = ReadScalar();
    return Scalar2(x, ReadScalar());
  }
  void Write(const Integer2& value) {
    EnsureSpace(8);
    WriteInt(value.X);
    WriteInt(value.Y);
  }
  Integer2 ReadInteger2() {
    ReadAt(8);
    const std::int32_t x = ReadInt();
    return Integer2(x, ReadInt());
  }
  // uint16 L (0 null, else the byte count + 1), then the UTF-16LE text.
  void WriteString(std::optional<std::string_view> text) {
    if (!text) {
      WriteUshort(0);
      return;
    }
    const std::u16string units = detail::ShortStringUnits(*text);
    const auto byteCount = static_cast<std::int32_t>(units.size() * 2);
    EnsureSpace(2 + byteCount);
    WriteUshort(static_cast<std::uint16_t>(byteCount + 1));
    std::uint8_t* p = At();
    for (std::size_t i = 0; i < units.size(); ++i) detail::Put16(p + 2 * i, units[i]);
    Advance(byteCount);
  }
  std::optional<std::string> ReadString() {
    const std::uint16_t prefix = ReadUShort();
    if (prefix == 0) return std::nullopt;
    const std::size_t at = ReadAt(prefix - 1);
    currentIndex_ += prefix - 1;
    return detail::DecodeUtf16Le(buffer_.data() + at, static_cast<std::size_t>(prefix - 1));
  }

  // ---- objects -------------------------------------------------------------------------------
  // Static link tests of a reference or BufferIndex.
  static constexpr std::int32_t CreateIndexForLinker(std::int32_t linkerIndex) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(linkerIndex) * 2u + 1u);
  }
  static bool IsInLinker(const ISerializablePointer<T>& object) {
    return (object.BufferIndex() & LinkerMask) != 0;
  }

  // The reference for the object: a new table entry for a serializable object in no stream and
  // no linker, else its BufferIndex unchanged.
  std::int32_t AddObject(const ObjectPointer& object, bool linkOnly, bool membersWrite) {
    if (object == nullptr) return ObjectNullValue;
    const std::int32_t index = object->BufferIndex();
    if (index == 0) {  // negative odd indices are temporary links, not free objects
      if (Object serializable = std::dynamic_pointer_cast<ISerializable<T>>(object)) {
        if (!membersWrite) OnObjectAddedToSerialization.Raise(Self(), object);
        if (serializedObjects_.size() >= kMaxTableEntries) {
          throw Base::InvalidOperationException("A stream holds at most 2^30 objects.");
        }
        serializedObjects_.push_back({std::move(serializable), linkOnly});
        const auto reference = static_cast<std::int32_t>(2 * serializedObjects_.size());
        object->SetBufferIndex(reference);
        return reference;
      }
    }
    return index;
  }
  // The object of table entry `index` (from 1).
  const Object& GetObject(std::int32_t index) const {
    if (index < 1 || static_cast<std::size_t>(index) > serializedObjects_.size()) {
      throw Base::IndexOutOfRangeException(Base::Format("No stream object {0}.", index));
    }
    return serializedObjects_[static_cast<std::size_t>(index - 1)].first;
  }
  std::size_t ObjectCount() const noexcept { return serializedObjects_.size(); }

  // The link-only flag is not passed on: every object written by reference gets its content.
  void WriteObject(const ObjectPointer& value, bool linkOnly = false) {
    (void)linkOnly;
    WriteInt(value == nullptr ? ObjectNullValue : AddObject(value, false, false));
  }
  // Reads a reference: null, a table object or a linker object.
  ObjectPointer Read() { return Resolve(ReadInt()); }
  // The same, as a TO; an object of another type is a FormatException.
  template <class TO>
  std::shared_ptr<TO> Read() {
    ObjectPointer object = Read();
    if (object == nullptr) return nullptr;
    std::shared_ptr<TO> typed = std::dynamic_pointer_cast<TO>(object);
    if (typed == nullptr) {
      const ISerializablePointer<T>& value = *object;
      throw Base::FormatException(
          Base::Format("A stream reference names a {0}, not a {1}.",
                       Base::Reflection::Registry::Global().TypeOf(typeid(value))->FullName(),
                       Base::Reflection::TypeOf<TO>()->FullName()));
    }
    return typed;
  }

  // int32 count (-1 for a null array), then each element through `writer(serializer, element)`.
  template <class A, class W>
  void WriteArray(const std::vector<A>* array, W&& writer) {
    if (array == nullptr) {
      WriteInt(-1);
      return;
    }
    if (array->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      throw Base::ArgumentOutOfRangeException("array", "Too many elements for a stream array.");
    }
    WriteInt(static_cast<std::int32_t>(array->size()));
    for (const A& element : *array) writer(Self(), element);
  }
  template <class A, class W>
  void WriteArray(const std::vector<A>& array, W&& writer) {
    WriteArray(&array, std::forward<W>(writer));
  }
  // Elements are read by `reader(serializer)`; a negative count is a null array. Every element
  // takes at least one byte, so a count beyond the remaining bytes is bad data.
  template <class A, class R>
  std::optional<std::vector<A>> ReadArray(R&& reader) {
    const std::int32_t count = ReadInt();
    if (count < 0) return std::nullopt;
    if (static_cast<std::size_t>(count) > Remaining()) {
      throw Base::FormatException(
          Base::Format("A stream array of {0} elements is longer than the data.", count));
    }
    std::vector<A> array;
    array.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) array.push_back(reader(Self()));
    return array;
  }

  // uint16 count, then per handler whose target is a stream object: its reference and the
  // method name. Other handlers are skipped and not counted.
  template <class... Args>
  void WriteEvent(const std::vector<StreamHandler<T, Args...>>* handlers) {
    EnsureSpace(2);
    const std::int32_t countAt = currentIndex_;
    Advance(2);
    std::uint16_t count = 0;
    if (handlers != nullptr) {
      for (const StreamHandler<T, Args...>& handler : *handlers) {
        if (std::dynamic_pointer_cast<ISerializable<T>>(handler.Target) == nullptr) continue;
        if (count == 0xFFFF) throw Base::InvalidOperationException("Too many event handlers.");
        WriteObject(handler.Target);
        WriteString(handler.Method);
        ++count;
      }
    }
    detail::Put16(buffer_.data() + countAt, count);
  }
  template <class... Args>
  void WriteEvent(const std::vector<StreamHandler<T, Args...>>& handlers) {
    WriteEvent(&handlers);
  }
  // The handlers again, each bound through the type registry's event methods; an empty list
  // for no handlers. A method the registry does not know for its target is a FormatException.
  template <class... Args>
  std::vector<StreamHandler<T, Args...>> ReadEvent() {
    const std::uint16_t count = ReadUShort();
    std::vector<StreamHandler<T, Args...>> handlers;
    for (std::uint16_t i = 0; i < count; ++i) {
      ObjectPointer target = Read();
      std::optional<std::string> method = ReadString();
      if (target == nullptr || !method) {
        throw Base::FormatException("A stored event handler has no target or no method.");
      }
      std::function<void(Args...)> function;
      if (typeCreator_ != nullptr) {
        function = typeCreator_->template BindEventMethod<Args...>(target, *method);
      }
      if (!function) {
        throw Base::FormatException(
            Base::Format("The event method \"{0}\" is not registered for its target.", *method));
      }
      handlers.push_back({std::move(target), std::move(*method), std::move(function)});
    }
    return handlers;
  }

  // ---- top-level operations ------------------------------------------------------------------
  // With `force`, an object registered in a linker is written with its content. The object gets
  // its BufferIndex back afterwards.
  std::vector<std::uint8_t> Serialize(const ObjectPointer& object, bool force = false) {
    const std::int32_t before = object == nullptr ? 0 : object->BufferIndex();
    IndexRestore restore{object, before};
    if (force && object != nullptr) object->SetBufferIndex(0);
    Serialize(object,
              [](const ObjectPointer& root, T& serializer) { serializer.WriteObject(root); });
    return GetBytes();
  }
  // Reset, the 4-byte header offset, the write step (context, serializer), then the contents
  // and the table.
  template <class C, class F>
  requires std::invocable<F&, const C&, T&>
  void Serialize(const C& context, F&& writeStep) {
    Reset();
    length_ = 0;
    try {
      const std::int32_t header = SkipHeadersPointer();
      writeStep(context, Self());
      WriteObjectsContentsThenHeader(header);
    } catch (...) {
      ResetObjects();  // no object may keep the index of a stream that was never finished
      throw;
    }
  }
  // The object as the first table entry, without a reference in the payload.
  std::vector<std::uint8_t> SerializeMembers(const Object& object) {
    if (object == nullptr) throw Base::ArgumentNullException("object");
    IndexRestore restore{object, object->BufferIndex()};
    object->SetBufferIndex(0);
    Serialize(object,
              [](const Object& root, T& serializer) { serializer.AddObject(root, false, true); });
    return GetBytes();
  }
  // An array of references; a null array is the count -1.
  template <class A>
  std::vector<std::uint8_t> Serialize(const std::vector<std::shared_ptr<A>>* array) {
    Serialize(array, [](const std::vector<std::shared_ptr<A>>* items, T& serializer) {
      serializer.WriteArray(
          items, [](T& s, const std::shared_ptr<A>& element) { s.WriteObject(element); });
    });
    return GetBytes();
  }
  template <class A>
  std::vector<std::uint8_t> Serialize(const std::vector<std::shared_ptr<A>>& array) {
    return Serialize(&array);
  }

  // Reset, the table read from the header (objects created), the read step, the contents.
  // The created objects stay in the table until the next reset.
  template <class F>
  requires std::invocable<F&, T&>
  auto Deserialize(F&& readStep) -> std::invoke_result_t<F&, T&> {
    Reset();
    try {
      ReadHeaderAndCreateObjects(0);
      auto result = readStep(Self());
      ReadObjectsContents();
      return result;
    } catch (...) {
      ClearTable();
      throw;
    }
  }
  template <class S>
  std::shared_ptr<S> Deserialize() {
    return Deserialize([](T& serializer) { return serializer.template Read<S>(); });
  }
  template <class A>
  std::optional<std::vector<std::shared_ptr<A>>> DeserializeArray() {
    return Deserialize([](T& serializer) {
      return serializer.template ReadArray<std::shared_ptr<A>>(
          [](T& s) { return s.template Read<A>(); });
    });
  }
  // Reads a members write into an existing object (table entry 1).
  void DeserializeMembers(const Object& object) {
    if (object == nullptr) throw Base::ArgumentNullException("object");
    ClearTable();
    currentIndex_ = 0;
    try {
      serializedObjects_.push_back({object, false});
      ReadHeaderAndCreateObjects(1);
      ReadObjectsContents();
    } catch (...) {
      ClearTable();
      currentIndex_ = 0;
      throw;
    }
    ClearTable();
    currentIndex_ = 0;
  }

  // ---- stream parts --------------------------------------------------------------------------
  std::int32_t SkipHeadersPointer() {
    const std::int32_t index = currentIndex_;
    Skip(4);
    return index;
  }
  void WriteObjectsContentsThenHeader() { WriteObjectsContentsThenHeader(SkipHeadersPointer()); }
  void WriteObjects(std::int32_t headerPointer) { WriteObjectsContentsThenHeader(headerPointer); }
  void WriteObjectsContentsThenHeader(std::int32_t headerPointer) {
    // Entries appended while contents are written are visited too.
    for (std::size_t i = 0; i < serializedObjects_.size(); ++i) {
      if (serializedObjects_[i].second) continue;
      Object object = serializedObjects_[i].first;
      if (object == nullptr) continue;
      object->Write(Self());
      if (typeCreator_ != nullptr) {
        if (const auto* write = typeCreator_->GetWriteGenericFunc(*object)) {
          (*write)(Self(), *object);
        } else if (typeCreator_->IsGenericInstance(*object)) {
          throw Base::InvalidOperationException(
              Base::Format("Can not find WriteFunc for generic type {0}", TypeName(*object)));
        }
      }
    }
    if (headerPointer < 0 || static_cast<std::size_t>(headerPointer) + 4 > buffer_.size()) {
      throw Base::ArgumentOutOfRangeException("headerPointer", "A reserved 4-byte slot.");
    }
    detail::Put32(buffer_.data() + headerPointer, static_cast<std::uint32_t>(currentIndex_));
    WriteInt(static_cast<std::int32_t>(serializedObjects_.size()));
    EnsureSpace(static_cast<std::int32_t>(2 * serializedObjects_.size()));
    for (const auto& [object, linkOnly] : serializedObjects_) {
      ObjectData data;
      data.SetID(TypeIdForTable(*object));
      data.SetNoContent(linkOnly);
      WriteUshort(data.Value);
    }
    ResetObjects();
  }
  // Table objects that are not linked get BufferIndex 0 again; the table is emptied.
  void ResetObjects() {
    for (const auto& entry : serializedObjects_) {
      if (entry.first != nullptr && !IsInLinker(*entry.first)) entry.first->SetBufferIndex(0);
    }
    serializedObjects_.clear();
  }
  void ReadHeaderAndCreateObjects(std::int32_t firstToCreate) {
    const std::int32_t header = ReadInt();
    const std::int32_t after = currentIndex_;
    ReadAndCreateObjects(header, firstToCreate);
    currentIndex_ = after;
  }
  void ReadAndCreateObjects(std::int32_t headerStart, std::int32_t firstToCreate) {
    if (headerStart < 0 || static_cast<std::size_t>(headerStart) > length_) {
      throw Base::FormatException(
          Base::Format("The object table offset {0} is outside the data.", headerStart));
    }
    currentIndex_ = headerStart;
    const std::int32_t count = ReadInt();
    if (count < 0 || static_cast<std::size_t>(count) * 2 > Remaining()) {
      throw Base::FormatException(
          Base::Format("The object table count {0} does not fit the data.", count));
    }
    for (std::int32_t i = 0; i < count; ++i) {
      ObjectData data;
      data.Value = ReadUShort();
      if (i < firstToCreate) continue;
      serializedObjects_.push_back({Create(data.ID()), data.NoContent()});
    }
  }
  void ReadObjectsContents() {
    for (std::size_t i = 0; i < serializedObjects_.size(); ++i) {
      if (serializedObjects_[i].second) continue;
      Object object = serializedObjects_[i].first;
      object->Read(Self());
      if (typeCreator_ != nullptr) {
        if (const auto* read = typeCreator_->GetReadGenericFunc(*object)) {
          (*read)(Self(), *object);
        } else if (typeCreator_->IsGenericInstance(*object)) {
          throw Base::FormatException(
              Base::Format("Can not find ReadFunc for generic type {0}", TypeName(*object)));
        }
      }
    }
  }
  void ReadObjects() {
    ReadHeaderAndCreateObjects(0);
    ReadObjectsContents();
  }

 protected:
  StreamSerializer(std::shared_ptr<TypeCreatorStream<T>> typeCreator, std::int32_t size)
      : typeCreator_(std::move(typeCreator)) {
    if (size < 0 || size > kMaxBuffer / 2) {
      throw Base::ArgumentOutOfRangeException("size", "A buffer size from 0 to 2^29.");
    }
    buffer_.resize(static_cast<std::size_t>(MathUtil::NextPowerOfTwo(size * 2)));
  }
  ~StreamSerializer() override { ResetObjects(); }

  T& Self() { return static_cast<T&>(*this); }
  // The write position; the caller ensured room.
  std::uint8_t* At() { return buffer_.data() + currentIndex_; }
  void Advance(std::int32_t n) {
    currentIndex_ += n;
    length_ = std::max(length_, static_cast<std::size_t>(currentIndex_));
  }
  // The read position, when n bytes of data remain there.
  std::size_t ReadAt(std::int64_t n) const { return detail::CheckRead(currentIndex_, n, length_); }
  std::size_t Remaining() const {
    return static_cast<std::size_t>(currentIndex_) >= length_
               ? 0
               : length_ - static_cast<std::size_t>(currentIndex_);
  }

 private:
  static constexpr std::int64_t kMaxBuffer = std::int64_t{1} << 30;
  static constexpr std::size_t kMaxTableEntries = std::size_t{1} << 30;

  // Gives an object its BufferIndex back when a top-level write ends, also by an error.
  struct IndexRestore {
    ObjectPointer object;
    std::int32_t index;
    ~IndexRestore() {
      if (object != nullptr) object->SetBufferIndex(index);
    }
  };

  void Increase(std::int32_t n) {
    const std::int64_t needed = std::int64_t{currentIndex_} + n;
    if (n < 0 || needed > kMaxBuffer) {
      throw Base::InvalidOperationException("A stream buffer grows to at most 1 GiB.");
    }
    std::int64_t length = std::max<std::int64_t>(static_cast<std::int64_t>(buffer_.size()), 1);
    while (length < needed) length = std::min<std::int64_t>(length * 2, kMaxBuffer);
    buffer_.resize(static_cast<std::size_t>(length));
  }

  void ClearTable() { serializedObjects_.clear(); }

  ObjectPointer Resolve(std::int32_t reference) {
    if (reference == ObjectNullValue) return nullptr;
    if ((reference & LinkerMask) != 0) {
      if (linker_ == nullptr) {
        throw Base::FormatException("A stream refers to a linked object but has no linker.");
      }
      ObjectPointer object = linker_->Get(reference >> LinkerIndexByteCount);
      if (object == nullptr) {
        throw Base::FormatException(Base::Format("No linked object for reference {0}.", reference));
      }
      return object;
    }
    const std::int32_t entry = reference / 2;
    if (entry < 1 || static_cast<std::size_t>(entry) > serializedObjects_.size()) {
      throw Base::FormatException(
          Base::Format("The stream reference {0} names no object of its table.", reference));
    }
    return serializedObjects_[static_cast<std::size_t>(entry - 1)].first;
  }

  Object Create(std::uint16_t typeId) {
    const auto* constructor =
        typeCreator_ == nullptr ? nullptr : typeCreator_->GetConstructor(typeId);
    if (constructor == nullptr) {
      throw Base::FormatException(Base::Format("Stream type id {0} is not registered.", typeId));
    }
    Object object = (*constructor)();
    if (object == nullptr) {
      throw Base::FormatException(Base::Format("Stream type id {0} made no object.", typeId));
    }
    return object;
  }

  std::uint16_t TypeIdForTable(const ISerializable<T>& object) const {
    const std::int32_t id =
        typeCreator_ != nullptr ? typeCreator_->GetTypeID(object) : object.TypeID();
    if (id < 1 || id > 0x7FFF) {
      throw Base::InvalidOperationException(
          Base::Format("{0} has no stream type id from 1 to 32767.", TypeName(object)));
    }
    return static_cast<std::uint16_t>(id);
  }

  static std::string TypeName(const ISerializable<T>& object) {
    return Base::Reflection::Registry::Global().TypeOf(typeid(object))->FullName();
  }

  std::shared_ptr<TypeCreatorStream<T>> typeCreator_;
  std::shared_ptr<ISerializationLinker<T>> linker_;
  std::vector<std::uint8_t> buffer_;
  std::size_t length_ = 0;
  std::int32_t currentIndex_ = 0;
  std::vector<std::pair<Object, bool>> serializedObjects_;
};

}  // namespace Quarn::Serialization
