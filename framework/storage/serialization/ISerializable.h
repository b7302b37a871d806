#pragma once
// The object stream's contract, parameterised by the concrete serializer class T (so that an
// object's Write and Read get the serializer with all its operations).
//
// An object's BufferIndex says where it stands: 0 in no stream; an even 2k the k-th entry
// (from 1) of the object table of the stream being written; an odd value a link in a linker
// (DataLinker). Objects are held by std::shared_ptr; the stream keeps them alive while it works.

#include <cstdint>
#include <functional>
#include <memory>

namespace Base::Reflection {
class Type;
}

namespace Quarn::Serialization {

template <class T>
class ISerializationLinker;

template <class T>
class ISerializablePointer {
 public:
  virtual ~ISerializablePointer() = default;
  virtual std::int32_t BufferIndex() const = 0;
  virtual void SetBufferIndex(std::int32_t value) = 0;
};

template <class T>
class ISerializable : public virtual ISerializablePointer<T> {
 public:
  // 1 or more: the registered type id. Below 1: the id is looked up by the object's exact
  // run-time type among the generic registrations of the type registry.
  virtual std::int32_t TypeID() const = 0;
  // Read must consume exactly what Write produced.
  virtual void Write(T& writer) = 0;
  virtual void Read(T& reader) = 0;
  // Called when the object is added to a linker, so that it can link the objects it holds.
  virtual void CollectLinks(ISerializationLinker<T>& linker) = 0;
};

// Objects that both the writing and the reading side already hold, referred to by link index.
template <class T>
class ISerializationLinker {
 public:
  virtual ~ISerializationLinker() = default;
  virtual void AddLink(const std::shared_ptr<ISerializablePointer<T>>& object) = 0;
  // The object of a linker index (the stream reference shifted right by one bit).
  virtual std::shared_ptr<ISerializablePointer<T>> Get(std::int32_t index) = 0;
};

// For objects that want a call after reading; the stream itself never calls it.
template <class T>
class ISerializationSubscriber {
 public:
  virtual ~ISerializationSubscriber() = default;
  virtual void OnReadingCompleted(T& reader) = 0;
};

template <class T>
class ITypeCreator {
 public:
  using Constructor = std::function<std::shared_ptr<ISerializable<T>>()>;
  using GenericStep = std::function<void(T& serializer, ISerializable<T>& object)>;

  virtual ~ITypeCreator() = default;
  virtual void AddType(std::int32_t typeId, const Base::Reflection::Type* type,
                       Constructor constructor) = 0;
  virtual void AddGenericType(std::int32_t typeId, const Base::Reflection::Type* type,
                              Constructor constructor, GenericStep write, GenericStep read) = 0;
};

}  // namespace Quarn::Serialization
