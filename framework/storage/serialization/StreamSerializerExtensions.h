#pragma once
// Loading bytes into a serializer and reading them back, and deep copies through the stream.
// A copy brings along every object the source refers to by table reference; linked objects it
// refers to stay shared.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/storage/serialization/StreamSerializer.h"

namespace Quarn::Serialization {

template <class S>
concept StreamSerializerClass = std::derived_from<S, StreamSerializer<S>>;

struct StreamSerializerExtensions {
  template <class T, StreamSerializerClass S>
  static std::shared_ptr<T> Deserialize(S& serializer, std::vector<std::uint8_t> bytes) {
    serializer.SetBytes(std::move(bytes));
    return serializer.template Deserialize<T>();
  }
  template <class T, StreamSerializerClass S>
  static std::optional<std::vector<std::shared_ptr<T>>> DeserializeArray(
      S& serializer, std::vector<std::uint8_t> bytes) {
    serializer.SetBytes(std::move(bytes));
    return serializer.template DeserializeArray<T>();
  }
  template <StreamSerializerClass S>
  static void DeserializeMembers(
      S& serializer, const std::type_identity_t<std::shared_ptr<ISerializable<S>>>& object,
      std::vector<std::uint8_t> bytes) {
    serializer.SetBytes(std::move(bytes));
    serializer.DeserializeMembers(object);
  }
  // The object written with force (a linked object is copied with its content), then read back.
  template <class T, StreamSerializerClass S>
  static std::shared_ptr<T> NewCopy(S& serializer, const std::shared_ptr<T>& object) {
    serializer.Serialize(object, true);
    return serializer.template Deserialize<T>();
  }
  template <class T, StreamSerializerClass S>
  static std::shared_ptr<T> NewCopy(const std::shared_ptr<T>& object, S& serializer) {
    return NewCopy(serializer, object);
  }
  // A null array copies to null.
  template <class T, StreamSerializerClass S>
  static std::optional<std::vector<std::shared_ptr<T>>> NewCopy(
      S& serializer, const std::vector<std::shared_ptr<T>>* array) {
    serializer.Reset();
    serializer.Serialize(array);
    return serializer.template DeserializeArray<T>();
  }
  template <class T, StreamSerializerClass S>
  static std::optional<std::vector<std::shared_ptr<T>>> NewCopy(
      S& serializer, const std::vector<std::shared_ptr<T>>& array) {
    return NewCopy(serializer, &array);
  }
};

}  // namespace Quarn::Serialization
